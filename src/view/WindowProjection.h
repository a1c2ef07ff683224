#pragma once
// Between window pixels and world coordinates through the matrices of the last projection, the
// way the view's mouse tools and zooms ask for them.

#include "render/ProjectionMatrices.h"

// A window point (pixels from the top-left corner) to world coordinates, at the middle depth.
// The row is turned over by the client height itself, not by height - 1.
bool WindowToWorld(const CProjectionMatrices& matrices, int clientHeight, double x, double y,
                   double* worldX, double* worldY, double* worldZ);
// A point of the model plane to the window as OpenGL gives it: y from the bottom.
bool WorldToWindow(const CProjectionMatrices& matrices, double x, double y, double* windowX,
                   double* windowY, double* windowZ);
