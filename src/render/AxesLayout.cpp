/*
 * Works out the numbers behind the axes: tick places in the window, the map window of the plot
 * area, tick values with their decimals, and the 3D box. Ticks stand a fifth of the plot apart,
 * and TickX, TickY and TickValue count from the same kFirstSpanningTick, so that places and values
 * belong together. Nothing is stored between calls.
 */
#include "render/AxesLayout.h"

#include <algorithm>
#include <cmath>

#include "io/NumberFormat.h"

double TickX(const AxesWindow& window, int offsetX, int n) {
  return window.left + offsetX + 0.2 * window.PlotWidth() * (n - kFirstSpanningTick);
}

double TickY(const AxesWindow& window, int offsetY, int n) {
  return window.bottom - offsetY + 0.2 * window.PlotHeight() * (n - kFirstSpanningTick);
}

WorldWindow ComputeWorldWindow(double x1, double y1, double x2, double y2, const MapTransform& map,
                               double pixelWidth, double pixelHeight, const AxesWindow& window) {
  double mapX1, mapY1, mapX2, mapY2;
  map.ToMap(x1, y1, mapX1, mapY1);
  map.ToMap(x2, y2, mapX2, mapY2);
  // A size truncating to 0 pixels (or not a number of pixels at all) is unknown.
  const auto known = [](double pixels) { return std::isfinite(pixels) && std::fabs(pixels) >= 1; };
  if (!known(pixelWidth) || !known(pixelHeight)) return {mapX1, mapY1, mapX2, mapY2};
  const double cx = (mapX1 + mapX2) / 2, cy = (mapY1 + mapY2) / 2;
  // Scales the displayed extent about its centre to the size of the plot: 1000 map units shown
  // over 500 pixels with a plot 400 wide give 400 units to either side.
  const double halfWidth = 0.5 * (mapX2 - mapX1) * window.PlotWidth() / pixelWidth;
  const double halfHeight = 0.5 * (mapY2 - mapY1) * window.PlotHeight() / pixelHeight;
  return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

int TickDecimals(double span) {
  const double s = std::fabs(span);
  if (s <= 0.01) return 5;
  if (s <= 1) return 4;
  if (s <= 10) return 3;
  if (s <= 100) return 2;
  return 1;
}

double TickValue(double minimum, double maximum, int n) {
  return minimum + (n - kFirstSpanningTick) * 0.2 * (maximum - minimum);
}

std::string TickText(double minimum, double maximum, int n) {
  return FormatFixed(TickValue(minimum, maximum, n), TickDecimals(maximum - minimum));
}

AxesBox ComputeAxesBox(double xMin, double xMax, double yMin, double yMax, double zMin,
                       double zMax) {
  AxesBox box;
  box.dx = xMax - xMin;
  box.dy = yMax - yMin;
  box.dz = zMax - zMin;
  // A flat model gets height 0 below, with bottom and top at the same z; depth then stands in for
  // dz, so that offsets and decimals still have a size to go by.
  box.depth = box.dz < 1e-15 ? 0.01 * std::min(box.dx, box.dy) : box.dz;
  box.height = std::min(20 * box.dz, std::max(box.dx, box.dy));
  box.x0 = xMin - 0.05 * box.dx;
  box.x1 = box.x0 + 1.1 * box.dx;
  box.y1 = yMax + 0.05 * box.dy;
  box.y0 = box.y1 - 1.1 * box.dy;
  box.zBottom = (zMin + zMax) / 2 - box.height / 2;
  box.zTop = box.zBottom + box.height;
  box.floorZ = box.zBottom + 0.05 * box.depth;
  box.leftX = box.x0 + 0.001 * box.dx;
  box.backY = box.y1 - 0.001 * box.dy;
  return box;
}
