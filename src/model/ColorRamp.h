#pragma once
// The one rule that turns a value into a colour, for everything that colours by value: the plot
// layers, the legend, the markers, the arrows, scatter points and shapes. Each of them keeps its
// own map type and reverse flag and passes them in.

// Colour map types, as the display pages offer them.
constexpr int kGrayColorMap = 0;       // "Gray Color Map"
constexpr int kBlueToRedColorMap = 1;  // "Blue to Red Color Map"

// The grey map's dark end: the legend and most objects run from black, the plot layers from a
// dark grey so that the lowest cells stay visible against the black mesh lines.
constexpr double kFullGreyFloor = 0.0;
constexpr double kLayerGreyFloor = 0.2;

// Blue to red (any type other than 0): blue at and below min, then cyan, green and yellow at the
// quarter points, red above max; reversed, red and blue change places. Grey: greyFloor at and
// below min, rising evenly to 0.9 at max, 0.9 above; reversed, each component c is 0.9 - c.
// The rules are tried in a fixed order, so an inverted range (min > max) gives red above max and
// blue (or greyFloor) at or below it; no interval of zero width is ever divided.
void ValueToRampColor(double value, double min, double max, int mapType, int reverse, float& red,
                      float& green, float& blue, double greyFloor = kFullGreyFloor);
