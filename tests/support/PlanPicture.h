#pragma once
// Drawings read back as pixels: a QOpenGLWidget that clears to white and looks straight down on
// the model plane, so many model units across its width from (0, 0) at the bottom left, and the
// picture it grabs, read at model points. The rasteriser puts a line on either side of a pixel
// boundary and smooth lines cover their pixels only partly, so lines are looked for near a
// point, never exactly at it.

#include <GL/gl.h>

#include <QColor>
#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <utility>

#include "render/DrawingResources.h"

// Whether each channel of a differs from b's by at most the tolerance; 6 absorbs the rounding
// of a shaded colour through the pipeline.
inline bool IsNear(const QColor& a, const QColor& b, int tolerance = 6) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether the pixel shows a line of the colour over white: smooth lines of a few pixels cover
// their pixels partly, so the pixel lies on the way from white to the colour, well away from white.
inline bool ShowsLine(const QColor& pixel, const QColor& colour) {
  const int channels[3][2] = {
      {pixel.red(), colour.red()}, {pixel.green(), colour.green()}, {pixel.blue(), colour.blue()}};
  double coverage = 0.0;
  int counted = 0;
  for (const auto& [seen, full] : channels)
    if (full < 200) coverage += (255.0 - seen) / (255.0 - full), ++counted;
  if (counted == 0) return false;
  coverage /= counted;
  if (coverage < 0.3) return false;
  for (const auto& [seen, full] : channels)
    if (std::abs(seen - (255.0 + coverage * (full - 255.0))) > 30.0) return false;
  return true;
}

// One grabbed picture and the model units across it.
class CPlanImage {
 public:
  CPlanImage(QImage image, double units) : m_image(std::move(image)), m_units(units) {}

  const QImage& Image() const { return m_image; }
  bool IsNull() const { return m_image.isNull(); }

  // The pixel at model point (x, y), y up.
  QColor At(double x, double y) const {
    const double scale = m_image.width() / m_units;
    return m_image.pixelColor(static_cast<int>(x * scale),
                              m_image.height() - 1 - static_cast<int>(y * scale));
  }

  // Whether a pixel within `reach` pixels of (x, y) has the colour within the tolerance.
  bool HasColourNear(double x, double y, const QColor& colour, int tolerance, int reach = 1) const {
    return AnyNear(x, y, reach,
                   [&](const QColor& pixel) { return IsNear(pixel, colour, tolerance); });
  }

  // Whether a pixel within `reach` pixels of (x, y) shows a line of the colour over white.
  bool ShowsLineNear(double x, double y, const QColor& colour, int reach = 2) const {
    return AnyNear(x, y, reach, [&](const QColor& pixel) { return ShowsLine(pixel, colour); });
  }

 private:
  template <typename Test>
  bool AnyNear(double x, double y, int reach, const Test& test) const {
    const double pixel = m_units / m_image.width();
    for (int dx = -reach; dx <= reach; ++dx)
      for (int dy = -reach; dy <= reach; ++dy)
        if (test(At(x + dx * pixel, y + dy * pixel))) return true;
    return false;
  }

  QImage m_image;
  double m_units;
};

// A fixed-size window over the model plane: width x height pixels, `units` model units across
// the width (as many per pixel up the height), z kept within +-depth.
class CPlanPicture : public QOpenGLWidget {
 public:
  CPlanPicture(int width, int height, double units, double depth = 10.0)
      : m_units(units), m_unitsUp(units * height / width), m_depth(depth) {
    setFixedSize(width, height);
  }

  // Shows the window and waits for it: whether its context is ready to draw into.
  [[nodiscard]] bool Open() {
    show();
    return QTest::qWaitForWindowExposed(this) && isValid();
  }

  // Projection and view in place of the plan view for the pictures that follow; empty for the
  // plan view again. It starts from identity matrices with the model view current.
  void SetView(std::function<void()> view) { m_view = std::move(view); }

  // One frame of what draw draws. The drawing is dropped afterwards, so what it refers to need
  // not outlive the call.
  CPlanImage Picture(std::function<void()> draw) {
    m_draw = std::move(draw);
    QImage image = grabFramebuffer();
    m_draw = nullptr;
    return CPlanImage(std::move(image), m_units);
  }

 protected:
  void paintGL() override {
    const qreal ratio = devicePixelRatio();
    glViewport(0, 0, static_cast<GLsizei>(width() * ratio), static_cast<GLsizei>(height() * ratio));
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (m_view) {
      m_view();
    } else {
      glMatrixMode(GL_PROJECTION);
      glOrtho(0.0, m_units, 0.0, m_unitsUp, -m_depth, m_depth);
      glMatrixMode(GL_MODELVIEW);
    }
    if (m_draw) m_draw();
  }

 private:
  double m_units, m_unitsUp, m_depth;
  std::function<void()> m_view;
  std::function<void()> m_draw;
};

// A widget the scene draws into as the view does: every frame is cleared to white and then
// `draw` sets its own viewport and projection.
class CSceneFrameWidget : public QOpenGLWidget {
 public:
  std::function<void()> draw;

 protected:
  void paintGL() override {
    ClearView(1.0f, 1.0f, 1.0f);
    if (draw) draw();
  }
};
