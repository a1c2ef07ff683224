#include "view/WindowProjection.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

constexpr double kMiddleDepth = 0.5;

using Matrix = std::array<double, 16>;  // column-major: element (row, column) at column * 4 + row

Matrix Multiply(const double* a, const double* b) {
  Matrix product{};
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
      product[column * 4 + row] = sum;
    }
  return product;
}

std::array<double, 4> Transform(const double* m, const std::array<double, 4>& v) {
  std::array<double, 4> out{};
  for (int row = 0; row < 4; ++row)
    out[row] = m[row] * v[0] + m[4 + row] * v[1] + m[8 + row] * v[2] + m[12 + row] * v[3];
  return out;
}

// Gauss-Jordan elimination with partial pivoting; false for a singular matrix.
bool Invert(const Matrix& m, Matrix& inverse) {
  double work[4][8];
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      work[row][column] = m[column * 4 + row];
      work[row][column + 4] = row == column ? 1.0 : 0.0;
    }
  for (int column = 0; column < 4; ++column) {
    int pivot = column;
    for (int row = column + 1; row < 4; ++row)
      if (std::fabs(work[row][column]) > std::fabs(work[pivot][column])) pivot = row;
    if (work[pivot][column] == 0.0) return false;
    if (pivot != column) std::swap(work[pivot], work[column]);
    const double scale = 1.0 / work[column][column];
    for (double& value : work[column]) value *= scale;
    for (int row = 0; row < 4; ++row) {
      if (row == column) continue;
      const double factor = work[row][column];
      if (factor == 0.0) continue;
      for (int k = 0; k < 8; ++k) work[row][k] -= factor * work[column][k];
    }
  }
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) inverse[column * 4 + row] = work[row][column + 4];
  return true;
}

}  // namespace

bool ProjectToWindow(const CProjectionMatrices& matrices, double x, double y, double z,
                     double& windowX, double& windowY, double& windowZ) {
  const auto eye = Transform(matrices.modelView, {x, y, z, 1.0});
  const auto clip = Transform(matrices.projection, eye);
  if (clip[3] == 0.0) return false;
  const int* viewport = matrices.viewport;
  windowX = viewport[0] + viewport[2] * (clip[0] / clip[3] + 1.0) / 2.0;
  windowY = viewport[1] + viewport[3] * (clip[1] / clip[3] + 1.0) / 2.0;
  windowZ = (clip[2] / clip[3] + 1.0) / 2.0;
  return true;
}

bool UnProjectFromWindow(const CProjectionMatrices& matrices, double windowX, double windowY,
                         double windowZ, double& x, double& y, double& z) {
  const int* viewport = matrices.viewport;
  if (viewport[2] == 0 || viewport[3] == 0) return false;
  Matrix inverse;
  if (!Invert(Multiply(matrices.projection, matrices.modelView), inverse)) return false;
  const std::array<double, 4> normalised = {(windowX - viewport[0]) / viewport[2] * 2.0 - 1.0,
                                            (windowY - viewport[1]) / viewport[3] * 2.0 - 1.0,
                                            windowZ * 2.0 - 1.0, 1.0};
  const auto world = Transform(inverse.data(), normalised);
  if (world[3] == 0.0) return false;
  x = world[0] / world[3];
  y = world[1] / world[3];
  z = world[2] / world[3];
  return true;
}

bool WindowToWorld(const CProjectionMatrices& matrices, int clientHeight, double x, double y,
                   double* worldX, double* worldY, double* worldZ) {
  double wx, wy, wz;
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
