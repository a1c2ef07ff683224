/*
 * Changes the visible extent on menu and wheel commands and switches the mouse tools on and off.
 * Menu steps and wheel turns both end in Zoom, which alters the extent in the view state, passes
 * it on to the settings and the axes, and then redraws. The mouse tools are owned here and handed
 * to the tool table, while the mode number in the shared tool state says which one is current.
 */
#include "view/ZoomCommands.h"

#include "model/GlobalSettings.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/tools/PanTool.h"
#include "view/tools/RotateTool.h"
#include "view/tools/ToolTable.h"
#include "view/tools/ZoomBoxTool.h"

namespace {

constexpr double kZoomFraction = 0.1;

}  // namespace

void ZoomStep(double& xMin, double& xMax, double& yMin, double& yMax, int direction) {
  // Both steps are measured before any side moves, which keeps the centre in place. For x from 0
  // to 100, direction 1 gives 10 to 90 and direction -1 gives -10 to 110.
  const double dx = direction * kZoomFraction * (xMax - xMin);
  const double dy = direction * kZoomFraction * (yMax - yMin);
  xMin += dx;
  xMax -= dx;
  yMin += dy;
  yMax -= dy;
}

CZoomCommands::CZoomCommands(CViewContext& context, CViewState& state, CImagePlacement& image,
                             CToolState& tools)
    : m_context(context),
      m_state(state),
      m_image(image),
      m_tools(tools),
      m_zoomBox(std::make_unique<CZoomBoxTool>(context, state, image, tools)),
      m_pan(std::make_unique<CPanTool>(context, state, image, tools, CPanTool::kViewAndImage)),
      m_panImage(std::make_unique<CPanTool>(context, state, image, tools, CPanTool::kImageOnly)),
      m_rotate(std::make_unique<CRotateTool>(context, tools)) {}

// Defined here because the header only forward-declares the tools, and unique_ptr needs their
// complete types to delete them.
CZoomCommands::~CZoomCommands() = default;

void CZoomCommands::Register(CCommandRouter& router) {
  router.Register(
      kViewZoom, [this] { OnViewZoom(); }, [this](CCmdUI& ui) { OnUpdateViewZoom(ui); });
  router.Register(
      kViewPan, [this] { OnViewPan(); }, [this](CCmdUI& ui) { OnUpdateViewPan(ui); });
  auto update = [this](CCmdUI& ui) { OnUpdateViewZoomToFullSize(ui); };
  router.Register(
      kViewIncreasinglyZoomIn, [this] { OnViewIncreasinglyZoomIn(); }, update);
  router.Register(
      kViewIncreasinglyZoomOut, [this] { OnViewIncreasinglyZoomOut(); }, update);
  router.Register(
      kViewZoomToFullSize, [this] { OnViewZoomToFullSize(); }, update);
}

void CZoomCommands::RegisterTools(CToolTable& table) {
  table.Register(kToolZoomBox, *m_zoomBox);
  table.Register(kToolPan, *m_pan);
  table.Register(kToolPanImage, *m_panImage);
  table.Register(kToolRotate, *m_rotate);
}

bool CZoomCommands::DataOrImageLoaded() const {
  const CGlobalSettings& settings = *m_context.settings;
  return settings.dataLoaded != 0 || settings.imageLoaded != 0;
}

void CZoomCommands::ToggleToolMode(int mode) {
  m_tools.m_nToolMode = m_tools.m_nToolMode == mode ? kToolNone : mode;
}

void CZoomCommands::OnViewZoom() { ToggleToolMode(kToolZoomBox); }

void CZoomCommands::OnViewPan() { ToggleToolMode(kToolPan); }

void CZoomCommands::OnUpdateViewZoom(CCmdUI& ui) const {
  ui.Enable(DataOrImageLoaded());
  ui.SetCheck(m_tools.m_nToolMode == kToolZoomBox);
}

void CZoomCommands::OnUpdateViewPan(CCmdUI& ui) const {
  ui.Enable(DataOrImageLoaded());
  ui.SetCheck(m_tools.m_nToolMode == kToolPan);
}

void CZoomCommands::OnUpdateViewZoomToFullSize(CCmdUI& ui) const { ui.Enable(DataOrImageLoaded()); }

void CZoomCommands::OnMouseWheel(int delta) {
  if (m_context.settings->dataLoaded == 0 || delta == 0) return;
  // Without a scene this stays false, and Zoom relies on that: it uses the scene pointer unchecked
  // when interactive is set.
  const bool interactive = m_context.scene && !m_context.scene->GetPlanView();
  Zoom(delta > 0 ? kZoomIn : kZoomOut, interactive);
}

void CZoomCommands::Zoom(int direction, bool interactive) {
  CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  ZoomStep(s.m_dXMin, s.m_dXMax, s.m_dYMin, s.m_dYMax, direction);
  settings.extentChanged = 1;
  // The recorded extent and the axes are derived from the view state, so the step above has to
  // come first.
  RecordDisplayedExtent(m_context, s);
  UpdateAxesSize(m_context, s);
  if (settings.imageLoaded != 0) {
    // The rectangle is in the order ZoomStep expects, and it moves by a tenth of its own size, not
    // of the view's.
    auto& image = m_image.m_dImageRect;
    ZoomStep(image[0], image[1], image[2], image[3], direction);
  }
  if (interactive) m_context.scene->SetInteractive(1);
  m_context.surface->Redraw();
}

void CZoomCommands::OnViewZoomToFullSize() {
  CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  // The view state holds coordinates relative to the origin, the settings absolute ones. A model
  // from 5000 to 6000 with origin 5000 gives 0 to 1000 here and stays 5000 to 6000 in the settings
  // below.
  s.m_dXMin = settings.modelXMin - settings.originX;
  s.m_dXMax = settings.modelXMax - settings.originX;
  s.m_dYMin = settings.modelYMin - settings.originY;
  s.m_dYMax = settings.modelYMax - settings.originY;
  settings.viewXMax = settings.modelXMax;
  settings.viewYMax = settings.modelYMax;
  settings.viewXMin = settings.modelXMin;
  settings.viewYMin = settings.modelYMin;
  UpdateAxesSize(m_context, s);
  ResetAxesOffset(m_context);
  m_image.m_dImageRect = m_image.m_dImageExtent;
  m_context.surface->Redraw();
}
