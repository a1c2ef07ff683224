/*
 * Draws the plan view's axes with ticks and values, and the 3D view's box with grid lines and
 * labels. FitToWindow writes places and texts into the kept labels, while the draw methods work
 * them out afresh from the FrameSettings they are given and leave those labels unchanged. Both
 * paths share the label lists, base position, drag offset and displayed pixel size.
 * BuildTickLabels must run before any text can appear, and the two draws load their glyphs into
 * one shared block.
 */
#include "render/AxesFrame.h"

#include <GL/gl.h>

#include <algorithm>
#include <optional>
#include <string>

#include "io/NumberFormat.h"
#include "render/GlSizes.h"
#include "render/WindowProjection.h"

namespace {

constexpr const char* kListNames[3] = {"X Axis", "Y Axis", "Z Axis"};
constexpr int kNameLabel = 5;  // in the 3D box, the axis name; labels 0 to 4 carry its values

void Line(double x0, double y0, double z0, double x1, double y1, double z1) {
  glVertex3d(x0, y0, z0);
  glVertex3d(x1, y1, z1);
}

AxesWindow AxesWindowOf(const WindowMargins& margins) {
  AxesWindow window;
  window.width = margins.width;
  window.height = margins.height;
  window.top = margins.top;
  window.bottom = margins.bottom;
  window.left = margins.left;
  window.right = margins.right;
  return window;
}

}  // namespace

CTextLabelList* CAxesFrame::GetLabelList(int axis) const {
  return axis >= 0 && axis < 3 ? m_lists[axis].get() : nullptr;
}

// Assigning new lists destroys the old ones, so pointers taken earlier from GetLabelList go stale.
// The font source is handed to each label here, which is why SetDC comes first. The 3D box asks
// for numbers 0 to 5, so a count below 6 can leave texts out.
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

// Changes only the offset: the kept labels, GetPositionX and GetPositionY follow at the next
// UpdateLayout, while the drawing adds the offset itself.
void CAxesFrame::MoveBy(const int& first, const int& dx, const int& dy) {
  if (first == 0) {
    m_offsetX = dx;
    m_offsetY = dy;
  } else {
    m_offsetX += dx;
    m_offsetY += dy;
  }
}

void CAxesFrame::UpdateLayout(const WindowMargins& window) {
  m_positionX = m_baseX + m_offsetX;
  m_positionY = m_baseY + m_offsetY;
  LayoutTickLabels(m_positionX, m_positionY, window);
}

void CAxesFrame::LayoutTickLabels(const int& x, const int& y, const WindowMargins& margins) {
  const AxesWindow window = AxesWindowOf(margins);
  if (m_lists[0])
    for (auto& label : m_lists[0]->Labels())
      label->SetPosition(TickX(window, x, label->GetNumber()), window.bottom - kXLabelDrop, 0.0);
  if (m_lists[1])
    for (auto& label : m_lists[1]->Labels())
      label->SetPosition(window.left, TickY(window, y, label->GetNumber()), 0.0);
}

void CAxesFrame::SetWorldWindow(const double& x1, const double& y1, const double& x2,
                                const double& y2, const MapTransform& map,
                                const WindowMargins& window) {
  m_world =
      ComputeWorldWindow(x1, y1, x2, y2, map, m_pixelWidth, m_pixelHeight, AxesWindowOf(window));
}

// Reads the window stored by SetWorldWindow, so it has to run after it; otherwise the labels show
// the values of the earlier extent.
void CAxesFrame::FormatTickValue() {
  if (m_lists[0])
    for (auto& label : m_lists[0]->Labels())
      label->SetText(TickText(m_world.xMin, m_world.xMax, label->GetNumber()));
  if (m_lists[1])
    for (auto& label : m_lists[1]->Labels())
      label->SetText(TickText(m_world.yMin, m_world.yMax, label->GetNumber()));
}

void CAxesFrame::FitToWindow(const FrameSettings& frame) {
  if (frame.showAxes != 1) return;
  UpdateLayout(frame.window);
  SetWorldWindow(frame.viewXMin, frame.viewYMin, frame.viewXMax, frame.viewYMax, frame.Map(),
                 frame.window);
  FormatTickValue();
}

// The same calculation as in SetWorldWindow, but returned instead of stored so that const draw
// methods can use it. The two must stay alike, or drawn and kept values would differ.
WorldWindow CAxesFrame::WorldWindowOf(const FrameSettings& frame) const {
  return ComputeWorldWindow(frame.viewXMin, frame.viewYMin, frame.viewXMax, frame.viewYMax,
                            frame.Map(), m_pixelWidth, m_pixelHeight, AxesWindowOf(frame.window));
}

std::vector<CAxesFrame::PlacedTick> CAxesFrame::TickTextsOf(int axis,
                                                            const FrameSettings& frame) const {
  std::vector<PlacedTick> ticks;
  const CTextLabelList* list = m_lists[axis].get();
  if (!list) return ticks;
  const AxesWindow window = AxesWindowOf(frame.window);
  const WorldWindow world = WorldWindowOf(frame);
  const int x = m_baseX + m_offsetX, y = m_baseY + m_offsetY;
  for (const auto& label : list->Labels()) {
    const int n = label->GetNumber();
    if (axis == 0)
      ticks.push_back({TickX(window, x, n), window.bottom - double(kXLabelDrop),
                       TickText(world.xMin, world.xMax, n)});
    else
      ticks.push_back(
          {double(window.left), TickY(window, y, n), TickText(world.yMin, world.yMax, n)});
  }
  return ticks;
}

// Left and bottom serve as positions, while right and top are margins taken off w and h. The state
// at the end, white with blending and smoothing on, is set even when the axes are off.
void CAxesFrame::DrawTickLabels(const FrameSettings& frame) const {
  glDisable(GL_BLEND);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  if (frame.showAxes == 1) {
    LoadWindowProjection(frame.window.width, frame.window.height);
    const AxesWindow window = AxesWindowOf(frame.window);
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
    DrawTickTexts(window, frame);
  }
  glColor3f(1.0f, 1.0f, 1.0f);
  glEnable(GL_BLEND);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_POINT_SMOOTH);
}

void CAxesFrame::DrawTicks(const AxesWindow& window, float thinnest, float major) const {
  const int ox = m_baseX + m_offsetX, oy = m_baseY + m_offsetY;
  glLineWidth(thinnest);
  glBegin(GL_LINES);
  // Each gap between neighbouring major ticks gets four minor ones at fifths: majors at 100 and
  // 150 give 110, 120, 130 and 140. The last tick has no successor, hence n + 1.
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
    // The default 100 ticks stand a fifth of the plot apart, so most of them fall outside it and
    // are dropped here.
    if (window.HoldsX(x)) Line(x, window.bottom, 0, x, window.bottom - 15, 0);
    const double y = TickY(window, oy, n);
    if (window.HoldsY(y)) Line(window.left, y, 0, window.left - 15, y, 0);
  }
  glEnd();
}

void CAxesFrame::DrawTickTexts(const AxesWindow& window, const FrameSettings& frame) const {
  glDisable(GL_LINE_STIPPLE);
  const unsigned int base = m_block.Base();
  // DrawFrame fills the same lists with outline glyphs, so the bitmap font has to be asked for
  // again at each draw.
  BuildGlyphLists(m_fonts, FontSpec{"HELVETICA", 16, 100}, GlyphStyle::Bitmap, base);
  // Set before glRasterPos2d, which latches the current colour for the bitmaps that follow.
  glColor3f(0.0f, 0.0f, 0.0f);
  for (const PlacedTick& tick : TickTextsOf(0, frame)) {
    if (!window.HoldsX(tick.x)) continue;
    const std::string codes = ToGlyphCodes(tick.text);
    // Starting 4 units left per character centres a text whose characters average 8 units wide:
    // five characters start 20 left of the tick. Only the tick was tested, so a text may reach
    // past the plot's edge.
    glRasterPos2d(tick.x - 4.0 * codes.size(), tick.y);
    CallGlyphLists(base, codes);
  }
  for (const PlacedTick& tick : TickTextsOf(1, frame)) {
    if (!window.HoldsY(tick.y)) continue;
    const std::string codes = ToGlyphCodes(tick.text);
    // Allows 10 units per character and a gap of 5 to the left of the axis, so 6 characters start
    // 65 left of it. From ten characters on the shift stays at 100.
    const double width = std::min(10.0 * codes.size() + 5.0, 100.0);
    glRasterPos2d(tick.x - width, tick.y - 4);
    CallGlyphLists(base, codes);
  }
}

void CAxesFrame::DrawFrame(const FrameSettings& frame, const TextLabelFrame& text) const {
  if (frame.showAxes != 1) return;
  const AxesBox box = ComputeAxesBox(frame.modelXMin, frame.modelXMax, frame.modelYMin,
                                     frame.modelYMax, frame.modelZMin, frame.modelZMax);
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
  glTranslated(-frame.originX, -frame.originY, -frame.originZ);
  // The floor outline lies 0.01 of the depth above the bottom, under the grid lines, which use
  // box.floorZ at 0.05: for a depth of 10 that is 0.1 against 0.5.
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

  for (int axis = 0; axis < 3; ++axis) DrawBoxAxis(axis, box, base, frame, text);
  glEnable(GL_DEPTH_TEST);
}

void CAxesFrame::DrawBoxAxis(int axis, const AxesBox& box, unsigned int base,
                             const FrameSettings& frame, const TextLabelFrame& text) const {
  const CTextLabelList* list = m_lists[axis].get();
  if (!list) return;
  const MapTransform map = frame.Map();
  const double ox = frame.originX, oy = frame.originY, oz = frame.originZ;
  // The decimals follow the whole span of the axis, not the step between grid lines: a span of 50
  // gives 2.
  const int decimals = TickDecimals(axis == 0 ? box.dx : axis == 1 ? box.dy : box.depth);

  // Every label of the box is world-placed outline text in the frame's own glyphs, drawn from
  // a copy that takes this frame's text and place.
  const auto prepare = [&](int number) -> std::optional<CTextLabel> {
    const CTextLabel* source = list->PeekLabel(number);
    if (!source) return std::nullopt;
    CTextLabel label(*source);
    label.SetWorldCoordinates(kWorldPosition);
    label.SetReverseOrBoxStyle(kNoBox);
    label.SetColorMapOrFontType(kOutlineFont);
    label.SetHeightOrScale(1.5);
    label.SetDisplayListBase(base);
    label.SetBoxStyleOrFontDirty(0);
    return label;
  };
  // Labels are drawn outside the translated matrix, so the origin comes off here; with the
  // translation still in force it would be subtracted twice.
  const auto place = [&](CTextLabel& label, double x, double y, double z) {
    label.SetWorldPosition(x - ox, y - oy, z - oz);
    label.Draw(text);
  };

  static constexpr const char* kNames[3] = {"+X", "-Y", "+Z"};
  static constexpr int kColours[3] = {0x00ff00, 0xff0000, 0x0000ff};
  if (std::optional<CTextLabel> name = prepare(kNameLabel)) {
    name->SetText(kNames[axis]);
    name->SetTextColorOrOrientation(kColours[axis]);
    if (axis == 0)
      place(*name, box.x1 + 0.05 * box.dx, box.y1 + 0.05 * box.dy, box.zBottom);
    else if (axis == 1)
      place(*name, box.x0, box.y0 - 0.1 * box.dy, box.zBottom);
    else
      place(*name, box.x0, box.y1, box.zTop + 0.3 * box.depth);
  }

  for (int k = 0; k <= 4; ++k) {
    // Grid lines in the colour the last label left current, as the axis name's or the values'.
    glPushMatrix();
    // Applied and undone for every k because the value label, drawn before the next grid lines,
    // must not be translated as well.
    glTranslated(-ox, -oy, -oz);
    glBegin(GL_LINES);
    double value = 0.0, x = 0.0, y = 0.0, z = 0.0;
    if (axis == 0) {
      const double xk = box.x0 + k * (box.x1 - box.x0) / 4;
      Line(xk, box.backY, box.floorZ, xk, box.backY, box.zTop);
      Line(xk, box.backY, box.floorZ, xk, box.y0, box.floorZ);
      // The map x of the grid line's front end (xk, y0). With a rotated map it depends on y0 too;
      // with cosine 1, sine 0 and map.x0 1000, an xk of 50 reads 1050.
      value = xk * map.cosine - box.y0 * map.sine + map.x0;
      x = xk - 0.05 * box.dx, y = box.y0 - 0.05 * box.dy, z = box.floorZ;
    } else if (axis == 1) {
      // Counted from y1 down to y0, so k = 0 lies at the back wall and k = 4 at the front.
      const double yk = box.y1 + k * (box.y0 - box.y1) / 4;
      Line(box.leftX, yk, box.floorZ, box.leftX, yk, box.zTop);
      Line(box.leftX, yk, box.floorZ, box.x1, yk, box.floorZ);
      value = box.x1 * map.sine + yk * map.cosine + map.y0;
      x = box.x1, y = yk - 0.02 * box.dy, z = box.floorZ;
    } else {
      // Steps through the height of the box, not of the model: z from 0 to 10 with dx 100 and dy
      // 80 gives a height of 100 and the values -45, -20, 5, 30 and 55.
      const double zk = box.zBottom + k * box.height / 4;
      Line(box.leftX, box.backY, zk, box.x1, box.backY, zk);
      Line(box.leftX, box.backY, zk, box.leftX, box.y0 - 0.001 * box.dy, zk);
      value = zk;
      x = box.leftX - 0.1 * box.dx, y = box.y0 - 0.001 * box.dy, z = zk;
    }
    glEnd();
    glPopMatrix();
    if (std::optional<CTextLabel> label = prepare(k)) {
      label->SetText(FormatFixed(value, decimals));
      place(*label, x, y, z);
    }
  }
}
