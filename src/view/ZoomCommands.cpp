#include "view/ZoomCommands.h"

#include "model/GlobalSettings.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr double kZoomFraction = 0.1;

}  // namespace

void ZoomStep(double& xMin, double& xMax, double& yMin, double& yMax, int direction) {
  const double dx = direction * kZoomFraction * (xMax - xMin);
  const double dy = direction * kZoomFraction * (yMax - yMin);
  xMin += dx;
  xMax -= dx;
  yMin += dy;
  yMax -= dy;
}

void ExtentSizeInPixels(IViewSurface& surface, double xMin, double xMax, double yMin, double yMax,
                        double& width, double& height) {
  int leftX, bottomY, rightX, rightY, topX, topY;
  surface.WorldToScreen(xMin, yMin, leftX, bottomY);
  surface.WorldToScreen(xMax, yMin, rightX, rightY);
  surface.WorldToScreen(xMin, yMax, topX, topY);
  width = rightX - leftX;
  // Window rows grow downwards: the top corner has the smaller row.
  height = bottomY - topY;
}

void CZoomCommands::Register(CCommandRouter& router) {
  auto update = [this](CCmdUI& ui) { OnUpdateViewZoomToFullSize(ui); };
  router.Register(
      kViewIncreasinglyZoomIn, [this] { OnViewIncreasinglyZoomIn(); }, update);
  router.Register(
      kViewIncreasinglyZoomOut, [this] { OnViewIncreasinglyZoomOut(); }, update);
  router.Register(
      kViewZoomToFullSize, [this] { OnViewZoomToFullSize(); }, update);
}

void CZoomCommands::OnUpdateViewZoomToFullSize(CCmdUI& ui) const {
  const CGlobalSettings& settings = *m_context.settings;
  ui.Enable(settings.dataLoaded != 0 || settings.imageLoaded != 0);
}

void CZoomCommands::Zoom(int direction) {
  CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  ZoomStep(s.m_dXMin, s.m_dXMax, s.m_dYMin, s.m_dYMax, direction);
  settings.extentChanged = 1;
  settings.viewXMax = settings.originX + s.m_dXMax;
  settings.viewXMin = settings.originX + s.m_dXMin;
  settings.viewYMax = settings.originY + s.m_dYMax;
  settings.viewYMin = settings.originY + s.m_dYMin;
  // The scene's axes frame, once there is one, takes ExtentSizeInPixels of the new extent.
  if (settings.imageLoaded != 0) {
    auto& image = s.m_dImageRect;
    ZoomStep(image[0], image[1], image[2], image[3], direction);
  }
  m_context.surface->Redraw();
}

void CZoomCommands::OnViewZoomToFullSize() {
  CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  s.m_dXMin = settings.modelXMin - settings.originX;
  s.m_dXMax = settings.modelXMax - settings.originX;
  s.m_dYMin = settings.modelYMin - settings.originY;
  s.m_dYMax = settings.modelYMax - settings.originY;
  settings.viewXMax = settings.modelXMax;
  settings.viewYMax = settings.modelYMax;
  settings.viewXMin = settings.modelXMin;
  settings.viewYMin = settings.modelYMin;
  if (CAxesFrame* axes = m_context.scene ? m_context.scene->GetAxesFrame() : nullptr) {
    double width = 0.0, height = 0.0;
    ExtentSizeInPixels(*m_context.surface, s.m_dXMin, s.m_dXMax, s.m_dYMin, s.m_dYMax, width,
                       height);
    axes->SetXYPair(width, height);
    axes->SetPosition(0, 0);
    axes->MoveBy(0, 0, 0);
  }
  s.m_dImageRect = s.m_dImageExtent;
  m_context.surface->Redraw();
}
