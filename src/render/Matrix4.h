#pragma once
// 4 x 4 matrices in OpenGL's layout (column by column), and the point conversions of the GL
// utility library done over given matrices, so that nothing here needs a drawing context.

#include <array>
#include <optional>

struct Matrix4 {
  std::array<double, 16> m{};  // element (row r, column c) at m[4 * c + r]

  static Matrix4 Identity();
  // glOrtho's matrix; the caller makes sure the three spans are not zero.
  static Matrix4 Ortho(double left, double right, double bottom, double top, double nearPlane,
                       double farPlane);
  static Matrix4 Translation(double x, double y, double z);
  // glRotated's matrix: `degrees` about the axis (x, y, z), which need not be of unit length.
  static Matrix4 Rotation(double degrees, double x, double y, double z);
  static Matrix4 Scaling(double x, double y, double z);

  double At(int row, int column) const { return m[4 * column + row]; }
  Matrix4 operator*(const Matrix4& right) const;
  std::array<double, 4> operator*(const std::array<double, 4>& v) const;
  // None when the matrix is singular.
  std::optional<Matrix4> Inverse() const;
};

// The pixel rectangle of glViewport: x, y, width, height.
using Viewport = std::array<int, 4>;

struct Point3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

// gluProject: an object point to window pixels (y up) and depth 0 to 1. None when the point
// projects to infinity.
std::optional<Point3> ProjectToWindow(const Point3& object, const Matrix4& modelView,
                                      const Matrix4& projection, const Viewport& viewport);
// gluUnProject: a window point and depth back to object coordinates. None when the matrices
// cannot be inverted or the point lies at infinity.
std::optional<Point3> UnProjectFromWindow(const Point3& window, const Matrix4& modelView,
                                          const Matrix4& projection, const Viewport& viewport);
