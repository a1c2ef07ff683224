/*
 * Follows the pointer during a drag, outlines the box from press to pointer, and at the release
 * makes that box the new view extent. The extent is set first, then recorded and used for the axes
 * size, and the background image gets the same pixel box in its own coordinates.
 */
#include "view/tools/ZoomBoxTool.h"

#include <algorithm>
#include <cmath>

#include "render/Scene.h"
#include "view/ExtentSteps.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/OverlayPainter.h"

namespace {

// A box thinner than this, in world units, is no box.
constexpr double kSmallestBox = 1e-10;

}  // namespace

void CZoomBoxTool::OnDrag(const CToolEvent& event) { m_tools.m_ptLast = event.window; }

void CZoomBoxTool::DrawOverlay(IOverlayPainter& painter) const {
  if (m_tools.m_bLButtonDown != 1) return;
  const CPixelPoint& press = m_tools.m_ptPress;
  const CPixelPoint& last = m_tools.m_ptLast;
  painter.DrawDashedRectangle(press.x, press.y, last.x, last.y);
}

bool CZoomBoxTool::OnRelease(const CToolEvent& event) {
  // A click without movement keeps the extent and skips the redraw here.
  if (event.window == m_tools.m_ptPress) return true;
  m_tools.m_ptLast = event.window;
  ZoomToBox(m_tools.m_ptPress, m_tools.m_ptLast);
  ResetAxesOffset(m_context);
  m_context.surface->Redraw();
  return true;
}

void CZoomBoxTool::ZoomToBox(const CPixelPoint& from, const CPixelPoint& to) {
  IViewSurface& surface = *m_context.surface;
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  surface.ScreenToWorld(from.x, from.y, x0, y0);
  surface.ScreenToWorld(to.x, to.y, x1, y1);
  // Checked before anything is written, so a flat box leaves both extent and image rectangle
  // alone.
  if (std::fabs(x1 - x0) <= kSmallestBox || std::fabs(y1 - y0) <= kSmallestBox) return;
  // A drag from right to left may give x0 8 and x1 2; min and max store 2 to 8.
  m_view.m_dXMin = std::min(x0, x1);
  m_view.m_dXMax = std::max(x0, x1);
  m_view.m_dYMin = std::min(y0, y1);
  m_view.m_dYMax = std::max(y0, y1);
  RecordDisplayedExtent(m_context, m_view);
  UpdateAxesSize(m_context, m_view);
  CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr;
  double i0x = 0.0, i0y = 0.0, i1x = 0.0, i1y = 0.0;
  // The view has already changed by now; a failed conversion leaves only the image rectangle as it
  // was.
  if (!image || !image->ScreenToWorld(from.x, from.y, i0x, i0y) ||
      !image->ScreenToWorld(to.x, to.y, i1x, i1y))
    return;
  m_image.m_dImageRect = {std::min(i0x, i1x), std::max(i0x, i1x), std::min(i0y, i1y),
                          std::max(i0y, i1y)};
}
