/*
 * Converts points between window pixels and world coordinates at one fixed depth, writing the
 * outputs only when the conversion succeeds.
 */
#include "view/WindowProjection.h"

namespace {

constexpr double kMiddleDepth = 0.5;

}  // namespace

bool WindowToWorld(const CProjectionMatrices& matrices, int clientHeight, double x, double y,
                   double* worldX, double* worldY, double* worldZ) {
  double wx, wy, wz;
  // With a client height of 600, row 0 at the top becomes 600 and row 600 becomes 0.
  if (!UnProjectFromWindow(matrices, x, clientHeight - y, kMiddleDepth, wx, wy, wz)) return false;
  *worldX = wx;
  *worldY = wy;
  *worldZ = wz;
  return true;
}

bool WorldToWindow(const CProjectionMatrices& matrices, double x, double y, double* windowX,
                   double* windowY, double* windowZ) {
  double sx, sy, sz;
  if (!ProjectToWindow(matrices, x, y, kMiddleDepth, sx, sy, sz)) return false;
  *windowX = sx;
  *windowY = sy;
  *windowZ = sz;
  return true;
}
