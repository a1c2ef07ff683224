/*
 * Builds and combines 4 x 4 matrices and carries points between object and window coordinates with
 * them. Entries lie column by column, and vectors stand on the right, so the right factor of a
 * product acts first. ProjectToWindow applies model view, projection, division by w and viewport
 * in that order; UnProjectFromWindow undoes the viewport step and then applies the inverse of the
 * combined matrix. A case without an answer comes back as an empty optional.
 */
#include "render/Matrix4.h"

#include <cmath>
#include <numbers>
#include <utility>

Matrix4 Matrix4::Identity() {
  Matrix4 identity;
  for (int k = 0; k < 4; ++k) identity.m[5 * k] = 1.0;
  return identity;
}

// Maps each range onto -1 to 1, so the two bounds of a pair must differ. With left 0 and right 10
// the scale is 0.2 and the shift -1, which takes x = 10 to 1.
Matrix4 Matrix4::Ortho(double left, double right, double bottom, double top, double nearPlane,
                       double farPlane) {
  Matrix4 ortho = Identity();
  ortho.m[0] = 2.0 / (right - left);
  ortho.m[5] = 2.0 / (top - bottom);
  ortho.m[10] = -2.0 / (farPlane - nearPlane);
  ortho.m[12] = -(right + left) / (right - left);
  ortho.m[13] = -(top + bottom) / (top - bottom);
  ortho.m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
  return ortho;
}

Matrix4 Matrix4::Translation(double x, double y, double z) {
  Matrix4 translation = Identity();
  translation.m[12] = x;
  translation.m[13] = y;
  translation.m[14] = z;
  return translation;
}

// Turns about an axis through the origin by the right-hand rule: 90 degrees about z takes (1, 0,
// 0) to (0, 1, 0).
Matrix4 Matrix4::Rotation(double degrees, double x, double y, double z) {
  const double length = std::sqrt(x * x + y * y + z * z);
  // An axis of no length has no direction and would divide by zero below.
  if (length == 0.0) return Identity();
  x /= length, y /= length, z /= length;
  const double radians = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(radians), s = std::sin(radians), t = 1.0 - c;
  Matrix4 rotation = Identity();
  rotation.m[0] = x * x * t + c;
  rotation.m[1] = y * x * t + z * s;
  rotation.m[2] = x * z * t - y * s;
  rotation.m[4] = x * y * t - z * s;
  rotation.m[5] = y * y * t + c;
  rotation.m[6] = y * z * t + x * s;
  rotation.m[8] = x * z * t + y * s;
  rotation.m[9] = y * z * t - x * s;
  rotation.m[10] = z * z * t + c;
  return rotation;
}

Matrix4 Matrix4::Scaling(double x, double y, double z) {
  Matrix4 scaling = Identity();
  scaling.m[0] = x;
  scaling.m[5] = y;
  scaling.m[10] = z;
  return scaling;
}

Matrix4 Matrix4::operator*(const Matrix4& right) const {
  Matrix4 product;
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += At(row, k) * right.At(k, column);
      product.m[4 * column + row] = sum;
    }
  return product;
}

std::array<double, 4> Matrix4::operator*(const std::array<double, 4>& v) const {
  std::array<double, 4> out{};
  for (int row = 0; row < 4; ++row)
    out[row] = At(row, 0) * v[0] + At(row, 1) * v[1] + At(row, 2) * v[2] + At(row, 3) * v[3];
  return out;
}

std::optional<Matrix4> Matrix4::Inverse() const {
  // Gauss-Jordan elimination with partial pivoting, on rows of [A | I].
  double a[4][8];
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      a[row][column] = At(row, column);
      a[row][column + 4] = row == column ? 1.0 : 0.0;
    }
  for (int column = 0; column < 4; ++column) {
    // The largest remaining entry becomes the pivot, which limits the growth of rounding errors.
    int pivot = column;
    for (int row = column + 1; row < 4; ++row)
      if (std::fabs(a[row][column]) > std::fabs(a[pivot][column])) pivot = row;
    // Only an exact zero counts as singular; a nearly singular matrix is still inverted.
    if (a[pivot][column] == 0.0) return std::nullopt;
    if (pivot != column)
      for (int k = 0; k < 8; ++k) std::swap(a[pivot][k], a[column][k]);
    const double scale = 1.0 / a[column][column];
    for (int k = 0; k < 8; ++k) a[column][k] *= scale;
    // Rows above the pivot are cleared as well as those below, so no back substitution is needed.
    for (int row = 0; row < 4; ++row) {
      if (row == column || a[row][column] == 0.0) continue;
      // Copied first, because the loop overwrites a[row][column] on its way along the row.
      const double factor = a[row][column];
      for (int k = 0; k < 8; ++k) a[row][k] -= factor * a[column][k];
    }
  }
  Matrix4 inverse;
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) inverse.m[4 * column + row] = a[row][column + 4];
  return inverse;
}

std::optional<Point3> ProjectToWindow(const Point3& object, const Matrix4& modelView,
                                      const Matrix4& projection, const Viewport& viewport) {
  const std::array<double, 4> clip =
      projection * (modelView * std::array{object.x, object.y, object.z, 1.0});
  if (clip[3] == 0.0) return std::nullopt;
  const double x = clip[0] / clip[3], y = clip[1] / clip[3], z = clip[2] / clip[3];
  // From -1 to 1 into the viewport, depth into 0 to 1: x = 0.5 in a viewport 800 wide starting at
  // 0 gives 1.5 * 800 / 2 = 600.
  return Point3{viewport[0] + (1.0 + x) * viewport[2] / 2.0,
                viewport[1] + (1.0 + y) * viewport[3] / 2.0, (1.0 + z) / 2.0};
}

std::optional<Point3> UnProjectFromWindow(const Point3& window, const Matrix4& modelView,
                                          const Matrix4& projection, const Viewport& viewport) {
  if (viewport[2] == 0 || viewport[3] == 0) return std::nullopt;
  // The factors must stand in this order to match the forward path, where the model view acts
  // first.
  const std::optional<Matrix4> inverse = (projection * modelView).Inverse();
  if (!inverse) return std::nullopt;
  // The viewport step backwards: 600 / 800 * 2 - 1 = 0.5. The unknown w is taken as 1, and the
  // division at the end removes the scale this leaves.
  const std::array<double, 4> normalised{(window.x - viewport[0]) / viewport[2] * 2.0 - 1.0,
                                         (window.y - viewport[1]) / viewport[3] * 2.0 - 1.0,
                                         window.z * 2.0 - 1.0, 1.0};
  const std::array<double, 4> object = *inverse * normalised;
  if (object[3] == 0.0) return std::nullopt;
  return Point3{object[0] / object[3], object[1] / object[3], object[2] / object[3]};
}
