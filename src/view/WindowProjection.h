#pragma once
// Between window pixels and world coordinates through the matrices of the last projection,
// the way gluProject and gluUnProject do it, so that no drawing context is needed.

#include "render/ProjectionMatrices.h"

// Window coordinates of a world point: x and y in device pixels from the bottom-left corner of
// the viewport, z the depth from 0 to 1. False (outputs untouched) when the point lies in the
// eye's plane.
bool ProjectToWindow(const CProjectionMatrices& matrices, double x, double y, double z,
                     double& windowX, double& windowY, double& windowZ);
// The world point at those window coordinates. False (outputs untouched) when the matrices
// cannot be inverted or the viewport is empty.
bool UnProjectFromWindow(const CProjectionMatrices& matrices, double windowX, double windowY,
                         double windowZ, double& x, double& y, double& z);

// A window point (pixels from the top-left corner) to world coordinates, at the middle depth.
// The row is turned over by the client height itself, not by height - 1.
bool WindowToWorld(const CProjectionMatrices& matrices, int clientHeight, double x, double y,
                   double* worldX, double* worldY, double* worldZ);
// A point of the model plane to the window as OpenGL gives it: y from the bottom.
bool WorldToWindow(const CProjectionMatrices& matrices, double x, double y, double* windowX,
                   double* windowY, double* windowZ);
