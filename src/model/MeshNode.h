#pragma once
// One node of a structured mesh or one loose survey point: plane position, bed elevation and
// node code.

class CMeshNode {
 public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;  // bed elevation
  int code = 0;

  void Set(double newX, double newY, double newZ, int newCode) {
    x = newX;
    y = newY;
    z = newZ;
    code = newCode;
  }
  // Copies the four node fields only, also from a cross-section point.
  void CopyFrom(const CMeshNode& other) { Set(other.x, other.y, other.z, other.code); }
  void SetX(double newX) { x = newX; }
  void SetY(double newY) { y = newY; }
};
