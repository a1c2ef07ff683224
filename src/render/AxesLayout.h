#pragma once
// The geometry of the axes, in plain code: where the tick labels of the plan view sit in the
// window, which part of the map the plot area shows, the values and decimals of the ticks, and
// the box of the 3D view.
//
// Ticks are numbered 0 to count - 1; 47 to 52 span the plot area from its lower-left corner to
// its right (or upper) end, lower and higher numbers carry on beyond it so that ticks remain
// when the picture is panned.

#include <string>

#include "model/MapTransform.h"

constexpr int kFirstSpanningTick = 47;
constexpr int kLastSpanningTick = 52;

// The client area and its margins, framebuffer pixels.
struct AxesWindow {
  int width = 0, height = 0;
  int left = 10, right = 10, top = 50, bottom = 10;

  double PlotWidth() const { return width - right - left; }
  // The plot area's own height, so that the Y values name the picture's coordinates.
  double PlotHeight() const { return height - top - bottom; }
  bool HoldsX(double x) const { return left <= x && x <= width - right; }
  bool HoldsY(double y) const { return bottom <= y && y <= height - top; }
};

// Window position of tick n along X (its label's x; the label's y is bottom - 30) and along Y
// (its label's y; the label's x is left), moved by the frame's position (x to the right, y
// downwards).
double TickX(const AxesWindow& window, int offsetX, int n);
double TickY(const AxesWindow& window, int offsetY, int n);
constexpr int kXLabelDrop = 30;

struct WorldWindow {
  double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
};

// The map window of the plot area, from the displayed extent's corners in model coordinates.
// With the displayed extent's size in pixels known (both truncating to non-zero), the window is
// centred on the mapped extent and scaled to the plot area; otherwise it is the mapped corners.
WorldWindow ComputeWorldWindow(double x1, double y1, double x2, double y2, const MapTransform& map,
                               double pixelWidth, double pixelHeight, const AxesWindow& window);

// Decimals of the tick values for an axis of the given span: 5 up to 0.01, 4 up to 1, 3 up to
// 10, 2 up to 100, then 1.
int TickDecimals(double span);
// Tick n's value: minimum at tick 47, maximum at tick 52.
double TickValue(double minimum, double maximum, int n);
std::string TickText(double minimum, double maximum, int n);

// The 3D box around the model extent (model coordinates).
struct AxesBox {
  double dx = 0.0, dy = 0.0, dz = 0.0;
  double depth = 0.0;  // the z span, or a hundredth of the smaller plan span for a flat model
  double height = 0.0;
  double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0, zBottom = 0.0, zTop = 0.0;
  double floorZ = 0.0;  // the level of the floor grid
  double leftX = 0.0;   // the left wall
  double backY = 0.0;   // the back wall
};
AxesBox ComputeAxesBox(double xMin, double xMax, double yMin, double yMax, double zMin,
                       double zMax);
