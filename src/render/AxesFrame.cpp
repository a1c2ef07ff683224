#include "render/AxesFrame.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "io/NumberFormat.h"
#include "model/GlobalSettings.h"
#include "render/GlSizes.h"
#include "render/WindowProjection.h"

namespace {

constexpr const char* kListNames[3] = {"X Axis", "Y Axis", "Z Axis"};
constexpr int kNameLabel = 5;  // in the 3D box, the axis name; labels 0 to 4 carry its values

void Line(double x0, double y0, double z0, double x1, double y1, double z1) {
  glVertex3d(x0, y0, z0);
  glVertex3d(x1, y1, z1);
}

}  // namespace

CTextLabelList* CAxesFrame::GetLabelList(int axis) const {
  return axis >= 0 && axis < 3 ? m_lists[axis].get() : nullptr;
}

void CAxesFrame::BuildTickLabels(const int& count) {
  m_tickCount = count;
  const int height = 16;
  for (int axis = 0; axis < 3; ++axis) {
    m_lists[axis] = std::make_unique<CTextLabelList>(kListNames[axis]);
    for (int n = 0; n < count; ++n) {
      CTextLabel* label = m_lists[axis]->AddLabel(m_fonts, "", n);
      label->SetWorldCoordinates(kWindowPosition);
      label->SetFontHeight(height);
    }
  }
}

void CAxesFrame::MoveBy(const int& first, const int& dx, const int& dy) {
  if (first == 0) {
    m_offsetX = dx;
    m_offsetY = dy;
  } else {
    m_offsetX += dx;
    m_offsetY += dy;
  }
}

void CAxesFrame::UpdateLayout() {
  m_positionX = m_baseX + m_offsetX;
  m_positionY = m_baseY + m_offsetY;
  LayoutTickLabels(m_positionX, m_positionY);
}

AxesWindow CAxesFrame::Window() const {
  AxesWindow window;
  if (!g_pGlobalSettings) return window;
  const CGlobalSettings& settings = *g_pGlobalSettings;
  window.width = settings.clientWidth;
  window.height = settings.clientHeight;
  window.top = settings.margin1;
  window.bottom = settings.margin2;
  window.left = settings.margin3;
  window.right = settings.margin4;
  return window;
}

void CAxesFrame::LayoutTickLabels(const int& x, const int& y) {
  const AxesWindow window = Window();
  if (m_lists[0])
    for (auto& label : m_lists[0]->Labels())
      label->SetPosition(TickX(window, x, label->GetNumber()), window.bottom - kXLabelDrop, 0.0);
  if (m_lists[1])
    for (auto& label : m_lists[1]->Labels())
      label->SetPosition(window.left, TickY(window, y, label->GetNumber()), 0.0);
}

void CAxesFrame::SetWorldWindow(const double& x1, const double& y1, const double& x2,
                                const double& y2) {
  m_world = ComputeWorldWindow(x1, y1, x2, y2, MapTransform::Of(g_pGlobalSettings), m_pixelWidth,
                               m_pixelHeight, Window());
}

void CAxesFrame::FormatTickValue() {
  if (m_lists[0])
    for (auto& label : m_lists[0]->Labels())
      label->SetText(TickText(m_world.xMin, m_world.xMax, label->GetNumber()));
  if (m_lists[1])
    for (auto& label : m_lists[1]->Labels())
      label->SetText(TickText(m_world.yMin, m_world.yMax, label->GetNumber()));
}

void CAxesFrame::DrawTickLabels() {
  glDisable(GL_BLEND);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  if (g_pGlobalSettings && g_pGlobalSettings->showAxes == 1) {
    const CGlobalSettings& settings = *g_pGlobalSettings;
    UpdateLayout();
    SetWorldWindow(settings.viewXMin, settings.viewYMin, settings.viewXMax, settings.viewYMax);
    FormatTickValue();
    SetWindowOrtho();
    const AxesWindow window = Window();
    const double w = window.width, h = window.height;

    glColor3f(0.85f, 0.85f, 0.85f);
    glLineWidth(2.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2d(window.left, window.bottom);
    glVertex2d(w - window.right, window.bottom);
    glVertex2d(w - window.right, h - 10);
    glVertex2d(window.left, h - 10);
    glEnd();

    glColor3f(0.0f, 0.0f, 0.0f);
    glLineWidth(3.0f);
    glBegin(GL_LINES);
    Line(window.left, window.bottom, 0, w - window.right, window.bottom, 0);
    Line(window.left, h - window.top, 0, window.left, window.bottom, 0);
    glEnd();

    DrawTicks(window, LineWidthOfSteps(1), LineWidthOfSteps(10));
    DrawTickTexts(window);
  }
  glColor3f(1.0f, 1.0f, 1.0f);
  glEnable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_POINT_SMOOTH);
}

void CAxesFrame::DrawTicks(const AxesWindow& window, float thinnest, float major) {
  const int ox = m_positionX, oy = m_positionY;
  glLineWidth(thinnest);
  glBegin(GL_LINES);
  for (int n = 0; n + 1 < m_tickCount; ++n)
    for (int k = 1; k <= 4; ++k) {
      const double x =
          TickX(window, ox, n) + k / 5.0 * (TickX(window, ox, n + 1) - TickX(window, ox, n));
      if (window.HoldsX(x)) Line(x, window.bottom, 0, x, window.bottom - 7, 0);
      const double y =
          TickY(window, oy, n) + k / 5.0 * (TickY(window, oy, n + 1) - TickY(window, oy, n));
      if (window.HoldsY(y)) Line(window.left, y, 0, window.left - 7, y, 0);
    }
  glEnd();

  glLineWidth(major);
  glBegin(GL_LINES);
  for (int n = 0; n < m_tickCount; ++n) {
    const double x = TickX(window, ox, n);
    if (window.HoldsX(x)) Line(x, window.bottom, 0, x, window.bottom - 15, 0);
    const double y = TickY(window, oy, n);
    if (window.HoldsY(y)) Line(window.left, y, 0, window.left - 15, y, 0);
  }
  glEnd();
}

void CAxesFrame::DrawTickTexts(const AxesWindow& window) {
  glDisable(GL_LINE_STIPPLE);
  const unsigned int base = m_block.Base();
  BuildGlyphLists(m_fonts, FontSpec{"HELVETICA", 16, 100}, GlyphStyle::Bitmap, base);
  glColor3f(0.0f, 0.0f, 0.0f);
  if (m_lists[0])
    for (const auto& label : m_lists[0]->Labels()) {
      if (!window.HoldsX(label->GetX())) continue;
      const std::string codes = ToGlyphCodes(label->GetText());
      glRasterPos2d(label->GetX() - 4.0 * codes.size(), label->GetY());
      CallGlyphLists(base, codes);
    }
  if (m_lists[1])
    for (const auto& label : m_lists[1]->Labels()) {
      if (!window.HoldsY(label->GetY())) continue;
      const std::string codes = ToGlyphCodes(label->GetText());
      const double width = std::min(10.0 * codes.size() + 5.0, 100.0);
      glRasterPos2d(label->GetX() - width, label->GetY() - 4);
      CallGlyphLists(base, codes);
    }
}

void CAxesFrame::DrawFrame() {
  if (!g_pGlobalSettings || g_pGlobalSettings->showAxes != 1) return;
  const CGlobalSettings& settings = *g_pGlobalSettings;
  const AxesBox box = ComputeAxesBox(settings.modelXMin, settings.modelXMax, settings.modelYMin,
                                     settings.modelYMax, settings.modelZMin, settings.modelZMax);
  const unsigned int base = m_block.Base();
  BuildGlyphLists(m_fonts, FontSpec{"HELVETICA", 16, 400}, GlyphStyle::Outline, base);

  glDisable(GL_BLEND);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0.0f, 0.0f, 0.0f, 0.5f);
  glLineWidth(LineWidthOfSteps(10));

  // The box is worked out in model coordinates; GL gets them less the origin.
  glPushMatrix();
  glTranslated(-settings.originX, -settings.originY, -settings.originZ);
  const double floorZ = box.zBottom + 0.01 * box.depth;
  glBegin(GL_LINE_LOOP);
  glVertex3d(box.x0, box.y1, floorZ);
  glVertex3d(box.x1, box.y1, floorZ);
  glVertex3d(box.x1, box.y0, floorZ);
  glVertex3d(box.x0, box.y0, floorZ);
  glEnd();
  glBegin(GL_LINE_LOOP);
  glVertex3d(box.x0, box.backY, box.zBottom);
  glVertex3d(box.x0, box.backY, box.zTop);
  glVertex3d(box.x1, box.backY, box.zTop);
  glVertex3d(box.x1, box.backY, box.zBottom);
  glEnd();
  glBegin(GL_LINE_LOOP);
  glVertex3d(box.leftX, box.y1, box.zBottom);
  glVertex3d(box.leftX, box.y0, box.zBottom);
  glVertex3d(box.leftX, box.y0, box.zTop);
  glVertex3d(box.leftX, box.y1, box.zTop);
  glEnd();
  glPopMatrix();

  for (int axis = 0; axis < 3; ++axis) DrawBoxAxis(axis, box, base);
  glEnable(GL_DEPTH_TEST);
}

void CAxesFrame::DrawBoxAxis(int axis, const AxesBox& box, unsigned int base) {
  CTextLabelList* list = m_lists[axis].get();
  if (!list || !g_pGlobalSettings) return;
  const CGlobalSettings& settings = *g_pGlobalSettings;
  const MapTransform map = MapTransform::Of(&settings);
  const double ox = settings.originX, oy = settings.originY, oz = settings.originZ;
  const int decimals = TickDecimals(axis == 0 ? box.dx : axis == 1 ? box.dy : box.depth);

  // Every label of the box is world-placed outline text in the frame's own glyphs.
  const auto prepare = [&](int number) -> CTextLabel* {
    CTextLabel* label = list->GetLabel(number);
    if (!label) return nullptr;
    label->SetWorldCoordinates(kWorldPosition);
    label->SetReverseOrBoxStyle(kNoBox);
    label->SetColorMapOrFontType(kOutlineFont);
    label->SetHeightOrScale(1.5);
    label->SetDisplayListBase(base);
    label->SetBoxStyleOrFontDirty(0);
    return label;
  };
  const auto place = [&](CTextLabel* label, double x, double y, double z) {
    label->SetWorldPosition(x - ox, y - oy, z - oz);
    label->Draw();
  };

  static constexpr const char* kNames[3] = {"+X", "-Y", "+Z"};
  static constexpr int kColours[3] = {0x00ff00, 0xff0000, 0x0000ff};
  if (CTextLabel* name = prepare(kNameLabel)) {
    name->SetText(kNames[axis]);
    name->SetTextColorOrOrientation(kColours[axis]);
    if (axis == 0)
      place(name, box.x1 + 0.05 * box.dx, box.y1 + 0.05 * box.dy, box.zBottom);
    else if (axis == 1)
      place(name, box.x0, box.y0 - 0.1 * box.dy, box.zBottom);
    else
      place(name, box.x0, box.y1, box.zTop + 0.3 * box.depth);
  }

  for (int k = 0; k <= 4; ++k) {
    // Grid lines in the colour the last label left current, as the axis name's or the values'.
    glPushMatrix();
    glTranslated(-ox, -oy, -oz);
    glBegin(GL_LINES);
    double value = 0.0, x = 0.0, y = 0.0, z = 0.0;
    if (axis == 0) {
      const double xk = box.x0 + k * (box.x1 - box.x0) / 4;
      Line(xk, box.backY, box.floorZ, xk, box.backY, box.zTop);
      Line(xk, box.backY, box.floorZ, xk, box.y0, box.floorZ);
      value = xk * map.cosine - box.y0 * map.sine + map.x0;
      x = xk - 0.05 * box.dx, y = box.y0 - 0.05 * box.dy, z = box.floorZ;
    } else if (axis == 1) {
      const double yk = box.y1 + k * (box.y0 - box.y1) / 4;
      Line(box.leftX, yk, box.floorZ, box.leftX, yk, box.zTop);
      Line(box.leftX, yk, box.floorZ, box.x1, yk, box.floorZ);
      value = box.x1 * map.sine + yk * map.cosine + map.y0;
      x = box.x1, y = yk - 0.02 * box.dy, z = box.floorZ;
    } else {
      const double zk = box.zBottom + k * box.height / 4;
      Line(box.leftX, box.backY, zk, box.x1, box.backY, zk);
      Line(box.leftX, box.backY, zk, box.leftX, box.y0 - 0.001 * box.dy, zk);
      value = zk;
      x = box.leftX - 0.1 * box.dx, y = box.y0 - 0.001 * box.dy, z = zk;
    }
    glEnd();
    glPopMatrix();
    if (CTextLabel* label = prepare(k)) {
      label->SetText(FormatFixed(value, decimals));
      place(label, x, y, z);
    }
  }
}
