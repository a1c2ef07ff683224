/*
 * Each drag works out the whole shift from the press instead of adding to the last move, so
 * rounding does not build up. The view moves first when it is part of the target, then the image
 * by its own ScreenToWorld. The release of a view pan hands the total pixel shift to the axes
 * frame and ends interactive mode.
 */
#include "view/tools/PanTool.h"

#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

void CPanTool::OnDrag(const CToolEvent& event) {
  if (event.window == m_tools.m_ptPress) return;
  m_tools.m_ptLast = event.window;
  if (m_target == kViewAndImage) MoveView();
  MoveImage();
  if (m_context.scene) m_context.scene->SetInteractive(1);
  m_context.surface->Redraw();
}

void CPanTool::MoveView() {
  const CPixelPoint& press = m_tools.m_ptPress;
  const CPixelPoint& last = m_tools.m_ptLast;
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  m_context.surface->ScreenToWorld(press.x, press.y, x0, y0);
  m_context.surface->ScreenToWorld(last.x, last.y, x1, y1);
  const auto& saved = m_tools.m_dPressExtent;
  // The extent moves against the drag: from 0 to 100, a drag 10 world units right gives -10 to 90.
  m_view.m_dXMin = saved[0] - (x1 - x0);
  m_view.m_dXMax = saved[1] - (x1 - x0);
  m_view.m_dYMin = saved[2] - (y1 - y0);
  m_view.m_dYMax = saved[3] - (y1 - y0);
  if (CAxesFrame* axes = m_context.scene ? m_context.scene->GetAxesFrame() : nullptr)
    axes->SetPosition(last.x - press.x, last.y - press.y);
}

void CPanTool::MoveImage() {
  CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr;
  const CPixelPoint& press = m_tools.m_ptPress;
  const CPixelPoint& last = m_tools.m_ptLast;
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
  // Without an image, or when either point does not convert, both image rectangles stay as they
  // were.
  if (!image || !image->ScreenToWorld(press.x, press.y, x0, y0) ||
      !image->ScreenToWorld(last.x, last.y, x1, y1))
    return;
  const double ex = x1 - x0, ey = y1 - y0;
  const auto& window = m_tools.m_dPressImageRect;
  m_image.m_dImageRect = {window[0] - ex, window[1] - ex, window[2] - ey, window[3] - ey};
  if (m_target != kImageOnly) return;
  const auto& home = m_tools.m_dPressImageExtent;
  m_image.m_dImageExtent = {home[0] - ex, home[1] - ex, home[2] - ey, home[3] - ey};
}

bool CPanTool::OnRelease(const CToolEvent& event) {
  if (m_target == kImageOnly || event.window == m_tools.m_ptPress) return true;
  if (CAxesFrame* axes = m_context.scene ? m_context.scene->GetAxesFrame() : nullptr) {
    // The temporary drag offset goes back to zero before the same shift is passed to MoveBy.
    axes->SetPosition(0, 0);
    axes->MoveBy(1, m_tools.m_ptLast.x - m_tools.m_ptPress.x,
                 m_tools.m_ptLast.y - m_tools.m_ptPress.y);
  }
  if (m_context.scene) m_context.scene->SetInteractive(0);
  m_context.surface->Redraw();
  // False skips the common tail; an unmoved release and the image-only pan returned true above.
  return false;
}
