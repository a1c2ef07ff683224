#pragma once
// The matrices and viewport that turn model coordinates into window pixels, as OpenGL holds
// them (column-major, viewport in device pixels from the bottom-left corner).

struct CProjectionMatrices {
  double modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // x, y, width, height; an empty viewport until something has been drawn.
  int viewport[4] = {0, 0, 0, 0};
};

// Those of the current OpenGL context.
CProjectionMatrices ReadCurrentProjection();

// The conversions of render/Matrix4 over kept matrices: they need no drawing context, so a
// picture's matrices serve after it has been drawn. Window coordinates of a world point: x and y in
// device pixels from the bottom-left corner of the viewport, z the depth from 0 to 1. False
// (outputs untouched) when the point lies in the eye's plane.
bool ProjectToWindow(const CProjectionMatrices& matrices, double x, double y, double z,
                     double& windowX, double& windowY, double& windowZ);
// The world point at those window coordinates. False (outputs untouched) when the matrices
// cannot be inverted or the viewport is empty.
bool UnProjectFromWindow(const CProjectionMatrices& matrices, double windowX, double windowY,
                         double windowZ, double& x, double& y, double& z);
