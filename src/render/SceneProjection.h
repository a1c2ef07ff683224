#pragma once
// The scene's one orthographic projection, worked out in plain code: the viewport inside the
// window margins, the displayed extent squared and fitted to the viewport's shape, the depth
// range from the model's size, and the 3D turn and vertical exaggeration about the centre of
// the fitted extent. GL only loads the result; the view's point conversions use the stored
// matrices, so they need no drawing context.

#include <optional>

#include "render/Matrix4.h"

// The window and its margins in framebuffer pixels, as the view hands them over every frame.
struct WindowMargins {
  int width = 10;
  int height = 10;
  int left = 10;
  int right = 10;
  int bottom = 0;
  int top = 0;
  bool operator==(const WindowMargins&) const = default;
};

struct ProjectionRequest {
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;  // the displayed extent
  // The depth range: the largest of the model's width and height and the data's z range.
  double modelWidth = 0.0, modelHeight = 0.0;
  double dataZMin = 1e20, dataZMax = -1e20;
  double rotationX = 0.0, rotationY = 0.0, rotationZ = 0.0;  // degrees
  double zScale = 1.0;
};

struct FittedExtent {
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
};

class CSceneProjection {
 public:
  void SetWindow(const WindowMargins& window) { m_window = window; }
  const WindowMargins& Window() const { return m_window; }

  // Works out viewport, fitted extent and matrices. A window side of 0 becomes 1 and is kept;
  // a viewport side below one pixel becomes one pixel. Where glOrtho would refuse the extent
  // (a side or the depth range of zero) the projection stays the identity, as GL leaves it.
  void Compute(const ProjectionRequest& request);

  const Viewport& GetViewport() const { return m_viewport; }
  const FittedExtent& GetFittedExtent() const { return m_fitted; }
  const Matrix4& GetProjection() const { return m_projection; }
  const Matrix4& GetModelView() const { return m_modelView; }
  // The larger side of the fitted extent.
  double VisibleWorldSize() const { return m_visibleWorldSize; }

  // World point to window pixels (y up, depth 0 to 1) and back, over the last computed matrices.
  std::optional<Point3> WorldToWindow(const Point3& world) const;
  std::optional<Point3> WindowToWorld(const Point3& window) const;

 private:
  WindowMargins m_window;
  Viewport m_viewport{0, 0, 1, 1};
  FittedExtent m_fitted;
  Matrix4 m_projection = Matrix4::Identity();
  Matrix4 m_modelView = Matrix4::Identity();
  double m_visibleWorldSize = 0.0;
};
