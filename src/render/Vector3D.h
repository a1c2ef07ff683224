#pragma once
// A point of three doubles, as the scene keeps the vertices it hands the tessellator.

class CVector3D {
 public:
  CVector3D() = default;
  CVector3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
  virtual ~CVector3D() = default;

  // Index 0, 1 or 2 for x, y or z; any other index changes nothing.
  void SetComponent(const int& index, const double& value) {
    if (index == 0) x = value;
    if (index == 1) y = value;
    if (index == 2) z = value;
  }
  double x = 0.0, y = 0.0, z = 0.0;
};
