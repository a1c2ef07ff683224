#pragma once
// Line widths and point sizes are kept in steps of the driver's granularity above its smallest
// size; these turn steps into the size GL takes (a current context is needed to ask).

float LineWidthOfSteps(float steps);
float PointSizeOfSteps(float steps);
