/*
 * Fits a flat textured rectangle into a client area, draws it with its control points and converts
 * points between its plane and the window. Each of these goes through ProjectionOf, which combines
 * an image window, a client area and an angle with the extent, z range, z scale and turns held at
 * that moment. ComputeProjection keeps its three inputs, and the two point conversions work from
 * them, so it has to run before they can match a view. Draw takes its window from its arguments
 * instead and leaves the kept values alone.
 */
#include "render/BackgroundImage.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "formats/BitmapFile.h"
#include "platform/Platform.h"
#include "render/SceneTextures.h"
#include "render/WindowProjection.h"

namespace {

void Notify(const std::string& text) { ShowError(text, "QOVA_GUI"); }

}  // namespace

// The count follows the last index set, not the number of points ever set. Setting 0 and then 1
// gives a count of 2 and both are drawn; setting 0 again brings it back to 1, and point 1 keeps
// its coordinates but is no longer drawn. Indices below 0 count as 0.
void CBackgroundImage::SetControlPoint(const int& index, const double& x, const double& y) {
  const int point = index > 0 ? 1 : 0;
  m_controlX[point] = x;
  m_controlY[point] = y;
  m_controlPointCount = point + 1;
}

int CBackgroundImage::LoadBitmapFile(const std::string& path) {
  const BitmapRead bitmap = ReadBitmapFile(path);
  if (bitmap.status == BitmapStatus::Unreadable) {
    Notify("Error: unable to load bitmap file");
    m_shown = 0;
    return 0;
  }
  if (bitmap.status == BitmapStatus::NotTwentyFourBit) {
    Notify("Error: bitmap must be 24 bit");
    m_shown = 0;
    return 0;
  }
  // A 640 x 480 bitmap gives the extent 0 to 640 by 0 to 480. This replaces an extent set earlier,
  // so a geo-referenced one has to be set after loading. The failure paths above return before
  // this line and leave the extent as it was.
  m_extent = {0.0, static_cast<double>(bitmap.image.width), 0.0,
              static_cast<double>(bitmap.image.height)};
  UploadBitmapTexture(m_textureName, bitmap.image, true);
  m_shown = 1;
  return 1;
}

CSceneProjection CBackgroundImage::ProjectionOf(const std::array<double, 4>& imageWindow,
                                                const WindowMargins& window,
                                                double imageAngle) const {
  CSceneProjection projection;
  projection.SetWindow(window);
  // The scene's fitting, with the depth range of the image: its extent and its z range.
  ProjectionRequest request;
  request.xMin = imageWindow[0], request.xMax = imageWindow[1];
  request.yMin = imageWindow[2], request.yMax = imageWindow[3];
  request.modelWidth = m_extent[1] - m_extent[0];
  request.modelHeight = m_extent[3] - m_extent[2];
  request.dataZMin = m_zMin, request.dataZMax = m_zMax;
  request.rotationX = m_rotationX;
  request.rotationY = m_rotationY;
  request.rotationZ = imageAngle + m_rotationZ;
  request.zScale = m_zScale;
  projection.Compute(request);
  return projection;
}

void CBackgroundImage::ComputeProjection(const double& xMin, const double& xMax, const double& yMin,
                                         const double& yMax, const WindowMargins& window,
                                         const double& imageAngle) {
  m_lastWindow = {xMin, xMax, yMin, yMax};
  m_lastClient = window;
  m_lastAngle = imageAngle;
  m_projection = ProjectionOf(m_lastWindow, window, imageAngle);
}

int CBackgroundImage::WorldToScreen(const double& imageX, const double& imageY, double& windowX,
                                    double& windowY) {
  // Worked out afresh from the kept window, client area and angle, so that an extent, z range or z
  // scale set since ComputeProjection counts in the result.
  m_projection = ProjectionOf(m_lastWindow, m_lastClient, m_lastAngle);
  const std::optional<Point3> window = m_projection.WorldToWindow({imageX, imageY, 0.5});
  if (!window) return 0;
  windowX = window->x;
  windowY = window->y;
  return 1;
}

int CBackgroundImage::ScreenToWorld(const double& windowX, const double& windowY, double& imageX,
                                    double& imageY) {
  m_projection = ProjectionOf(m_lastWindow, m_lastClient, m_lastAngle);
  // The window height as the projection raised it: at least one pixel.
  const double height = m_projection.Window().height;
  // The y axis is turned over here: in a client area 600 pixels high, a point 100 from the top
  // goes in as 500 from the bottom.
  const std::optional<Point3> image = m_projection.WindowToWorld({windowX, height - windowY, 0.0});
  if (!image) return 0;
  imageX = image->x;
  imageY = image->y;
  return 1;
}

void CBackgroundImage::Draw(const FrameSettings& frame, const double& xMin, const double& xMax,
                            const double& yMin, const double& yMax) const {
  // A local projection, so drawing never changes the one the point conversions use. For picking to
  // agree with the picture, ComputeProjection must have been given the same window, client area
  // and angle.
  const CSceneProjection projection =
      ProjectionOf({xMin, xMax, yMin, yMax}, frame.window, frame.imageAngle);
  LoadProjection(projection.GetViewport(), projection.GetProjection(), projection.GetModelView());
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // Under GL's default modulate environment the current colour multiplies the texture, so anything
  // but white would tint the picture.
  glColor3f(1.0f, 1.0f, 1.0f);
  glBindTexture(GL_TEXTURE_2D, m_textureName);
  const double x0 = m_extent[0], x1 = m_extent[1], y0 = m_extent[2], y1 = m_extent[3];
  glBegin(GL_QUADS);
  glTexCoord2d(0.0, 0.0), glVertex3d(x0, y0, 0.0);
  glTexCoord2d(1.0, 0.0), glVertex3d(x1, y0, 0.0);
  glTexCoord2d(1.0, 1.0), glVertex3d(x1, y1, 0.0);
  glTexCoord2d(0.0, 1.0), glVertex3d(x0, y1, 0.0);
  glEnd();
  // The control points go on top: drawn first, the picture would cover them wherever they lie
  // on it, which is where they are picked.
  if (m_controlPointsShown && m_controlPointCount > 0) {
    // Both values start at 1 so that they are usable if a query writes nothing. The point size is
    // 40 steps above the smallest: a smallest size of 1 with steps of 0.125 gives 6 pixels.
    GLfloat range[2] = {1.0f, 1.0f}, step = 1.0f;
    glGetFloatv(GL_POINT_SIZE_RANGE, range);
    glGetFloatv(GL_POINT_SIZE_GRANULARITY, &step);
    // With texturing on, the points would take their colour from the picture as well.
    glDisable(GL_TEXTURE_2D);
    glPointSize(range[0] + 40 * step);
    glColor3f(1.0f, 0.0f, 1.0f);
    glBegin(GL_POINTS);
    for (int i = 0; i < m_controlPointCount; ++i) glVertex3d(m_controlX[i], m_controlY[i], 0.0);
    glEnd();
    glEnable(GL_TEXTURE_2D);
  }
}
