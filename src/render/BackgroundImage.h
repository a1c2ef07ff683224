#pragma once
// The geo-referenced picture (a map, an aerial photograph) that can lie behind the mesh in the
// plan view, as the scene keeps it: whether it is shown, the rectangle it spans in its own plane
// (image units, pixels for a freshly loaded image), the window of its last projection, the two
// control points of the georeferencing, and its projection values. The scene makes a new, empty
// one whenever it is initialised.
//
// Its projection is the scene's fitting applied to the image window, with the image's own depth
// range and turns; the point conversions work out the same projection without a drawing context,
// for the window the view last worked it out for. Loading and drawing need one.

#include <array>
#include <string>

#include "render/FrameSettings.h"
#include "render/SceneProjection.h"

class CBackgroundImage {
 public:
  CBackgroundImage() = default;
  virtual ~CBackgroundImage() = default;

  void SetShowFlagOrItemNumber(const int& shown) { m_shown = shown; }
  void SetShowControlPoints(const int& shown) { m_controlPointsShown = shown; }
  // Index 0 or 1 (anything larger counts as 1); the count becomes index + 1.
  void SetControlPoint(const int& index, const double& x, const double& y);
  void SetExtent(const double& x0, const double& x1, const double& y0, const double& y1) {
    m_extent = {x0, x1, y0, y1};
  }
  void SetZScale(const double& zScale) { m_zScale = zScale; }
  void SetZRange(const double& zMin, const double& zMax) {
    m_zMin = zMin;
    m_zMax = zMax;
  }

  static constexpr int kTextureSlot = 2;
  // The texture object of slot 2, which the scene hands its image.
  void SetTextureName(unsigned int name) { m_textureName = name; }
  unsigned int GetTextureName() const { return m_textureName; }

  // A 24-bit bitmap file into the image's texture object; the image extent becomes its pixel
  // size and the image is shown. On failure its message, the image is hidden and the texture
  // keeps what it held. 1 or 0.
  int LoadBitmapFile(const std::string& path);

  // Works out the projection of the image window (image units) in the client area `window`,
  // turned by the image angle (degrees), and keeps all three for the point conversions.
  void ComputeProjection(const double& xMin, const double& xMax, const double& yMin,
                         const double& yMax, const WindowMargins& window, const double& imageAngle);
  // An image point to window pixels (y from the bottom), and a window point (y from the top
  // of the client area) back to the image plane, by the projection of the last window; 0 when
  // the point cannot be converted (the outputs stay).
  int WorldToScreen(const double& imageX, const double& imageY, double& windowX, double& windowY);
  int ScreenToWorld(const double& windowX, const double& windowY, double& imageX, double& imageY);
  const CSceneProjection& GetProjection() const { return m_projection; }
  // With the projection of the image window in the frame's window loaded, the textured image
  // over its extent at z 0 and then the control points while they are shown; texturing is
  // left on for the scene to switch off. The image itself does not change.
  void Draw(const FrameSettings& frame, const double& xMin, const double& xMax, const double& yMin,
            const double& yMax) const;

  int GetShown() const { return m_shown; }
  // x0, x1, y0, y1
  const std::array<double, 4>& GetExtent() const { return m_extent; }
  const std::array<double, 4>& GetLastWindow() const { return m_lastWindow; }
  int GetControlPointsShown() const { return m_controlPointsShown; }
  int GetControlPointCount() const { return m_controlPointCount; }
  double GetControlPointX(int index) const { return m_controlX[index > 0 ? 1 : 0]; }
  double GetControlPointY(int index) const { return m_controlY[index > 0 ? 1 : 0]; }
  double GetZScale() const { return m_zScale; }
  double GetZMin() const { return m_zMin; }
  double GetZMax() const { return m_zMax; }

 private:
  CSceneProjection ProjectionOf(const std::array<double, 4>& imageWindow,
                                const WindowMargins& window, double imageAngle) const;

  int m_shown = 0;
  unsigned int m_textureName = 0;
  std::array<double, 4> m_extent{0.0, 100.0, 0.0, 100.0};
  std::array<double, 4> m_lastWindow{0.0, 100.0, 0.0, 100.0};
  WindowMargins m_lastClient;
  double m_lastAngle = 0.0;
  std::array<double, 2> m_controlX{}, m_controlY{};
  int m_controlPointsShown = 0;
  int m_controlPointCount = 0;
  double m_zScale = 1.0;
  double m_zMin = -1.0, m_zMax = 1.0;
  // Nothing turns the image yet; the settings' image angle adds to the turn about z.
  double m_rotationX = 0.0, m_rotationY = 0.0, m_rotationZ = 0.0;
  CSceneProjection m_projection;
};
