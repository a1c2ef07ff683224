/*
 * Switches what the scene shows: the view's turn and height scale, the mouse tools, the current
 * plot layer's style, the legend, titles, axes and points. Register binds each command to its
 * handler and, except for Add Text, to an update handler that enables and checks it. A typical
 * handler reads the present value from the scene, layer, settings or tool state, writes the
 * opposite one and redraws. The update handlers read that same state, so no separate record of the
 * switches is kept. Keys and text label placement act on the scene directly, outside the command
 * routing.
 */
#include "view/DisplayToggles.h"

#include <cmath>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/PlaneLayers.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"

namespace {

// Margins in pixels, top, bottom, left and right: the plain frame, and the frame with room for
// the tick values of the plan view.
constexpr int kPlainMargins[4] = {50, 10, 10, 10};
constexpr int kTickMargins[4] = {50, 50, 100, 10};

// The view's turn as it enters the 3D view, in degrees.
constexpr double k3DRotationX = -45.0;
constexpr double k3DRotationZ = -30.0;

// The two helpers differ for values other than 0 and 1: Toggled(2) gives 0, ToggledExactly(2)
// gives 1. Each must match the test in the update handler of its command, nonzero or exactly 1, or
// the check mark and the next click would disagree.
int Toggled(int value) { return value != 0 ? 0 : 1; }
int ToggledExactly(int value) { return value == 1 ? 0 : 1; }

}  // namespace

void CDisplayToggles::Register(CCommandRouter& router) {
  // The stored lambdas keep this object's address and a copy of the member pointers, so this
  // object must outlive the router's use of them. The helper itself captures by reference, which
  // is enough because it is used only during this call.
  auto add = [&](int id, void (CDisplayToggles::*handler)(),
                 void (CDisplayToggles::*update)(CCmdUI&) const) {
    router.Register(
        id, [this, handler] { (this->*handler)(); },
        [this, update](CCmdUI& ui) { (this->*update)(ui); });
  };
  add(kViewSelect, &CDisplayToggles::OnViewSelect, &CDisplayToggles::OnUpdateViewSelect);
  add(kView3D, &CDisplayToggles::OnView3D, &CDisplayToggles::OnUpdateView3D);
  add(kViewRotate, &CDisplayToggles::OnViewRotate, &CDisplayToggles::OnUpdateViewRotate);
  // Both height-scale commands share one update handler, since neither has an on or off state to
  // check.
  add(kViewIncreaseZScale, &CDisplayToggles::OnViewIncreaseZScale,
      &CDisplayToggles::OnUpdateViewZScale);
  add(kViewDecreaseZScale, &CDisplayToggles::OnViewDecreaseZScale,
      &CDisplayToggles::OnUpdateViewZScale);
  add(kViewLightEffect, &CDisplayToggles::OnViewLightEffect,
      &CDisplayToggles::OnUpdateViewLightEffect);
  add(kViewTextureEffect, &CDisplayToggles::OnViewTextureEffect,
      &CDisplayToggles::OnUpdateViewTextureEffect);
  add(kView3DFrame, &CDisplayToggles::OnView3DFrame, &CDisplayToggles::OnUpdateView3DFrame);
  add(kShowHideBCVectors, &CDisplayToggles::OnShowHideBCVectors,
      &CDisplayToggles::OnUpdateShowHideBCVectors);
  add(kShowHideMesh, &CDisplayToggles::OnShowHideMesh, &CDisplayToggles::OnUpdateShowHideMesh);
  add(kShowHideDryArea, &CDisplayToggles::OnShowHideDryArea,
      &CDisplayToggles::OnUpdateShowHideDryArea);
  add(kShowHideVelocityField, &CDisplayToggles::OnShowHideVelocityField,
      &CDisplayToggles::OnUpdateShowHideVelocityField);
  add(kShowUniformVelocityField, &CDisplayToggles::OnShowUniformVelocityField,
      &CDisplayToggles::OnUpdateShowUniformVelocityField);
  add(kShowHideContourLine, &CDisplayToggles::OnShowHideContourLine,
      &CDisplayToggles::OnUpdateShowHideContourLine);
  add(kShowContourLinesVariedColors, &CDisplayToggles::OnShowContourLinesVariedColors,
      &CDisplayToggles::OnUpdateShowContourLinesVariedColors);
  add(kAddContourLabel, &CDisplayToggles::OnAddContourLabel,
      &CDisplayToggles::OnUpdateAddContourLabel);
  add(kDeleteContourLabel, &CDisplayToggles::OnDeleteContourLabel,
      &CDisplayToggles::OnUpdateDeleteContourLabel);
  add(kShowHideColorShading, &CDisplayToggles::OnShowHideColorShading,
      &CDisplayToggles::OnUpdateShowHideColorShading);
  add(kShowHideFloodedContour, &CDisplayToggles::OnShowHideFloodedContour,
      &CDisplayToggles::OnUpdateShowHideFloodedContour);
  add(kShowContourFloodAndLine, &CDisplayToggles::OnShowContourFloodAndLine,
      &CDisplayToggles::OnUpdateShowContourFloodAndLine);
  add(kShowHideLegend, &CDisplayToggles::OnShowHideLegend,
      &CDisplayToggles::OnUpdateShowHideLegend);
  add(kShowHideTitle, &CDisplayToggles::OnShowHideTitle, &CDisplayToggles::OnUpdateShowHideTitle);
  add(kShowHideSimulationTime, &CDisplayToggles::OnShowHideSimulationTime,
      &CDisplayToggles::OnUpdateShowHideSimulationTime);
  add(kShowHideXYZAxis, &CDisplayToggles::OnShowHideXYZAxis,
      &CDisplayToggles::OnUpdateShowHideXYZAxis);
  add(kShowHidePoints, &CDisplayToggles::OnShowHidePoints,
      &CDisplayToggles::OnUpdateShowHidePoints);
  add(kSwitchXAxisToDistance, &CDisplayToggles::OnSwitchXAxisToDistance,
      &CDisplayToggles::OnUpdateSwitchXAxisToDistance);
  // Add Text keeps the shared needs-data rule already given to it.
  router.Register(kAddText, [this] { OnAddText(); });
}

// --- Helpers -----------------------------------------------------------------------------------

CPlotLayer* CDisplayToggles::CurrentLayer() const {
  // Null both without a scene and without a current layer, so one test in a handler covers both. A
  // non-null result also proves that the scene is there.
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

// The settings and the surface are used without a null test throughout, so the context must have
// both before any command or update runs; the scene and the data store may be null.
bool CDisplayToggles::DataLoaded() const { return m_context.settings->dataLoaded != 0; }

// A missing scene counts as plan view, which keeps the commands that need the 3D view disabled
// without a test of their own.
bool CDisplayToggles::InPlanView() const {
  return !m_context.scene || m_context.scene->GetPlanView() != 0;
}

// The check mark is written only for an enabled command; for a disabled one SetCheck is not called
// at all.
void CDisplayToggles::Apply(CCmdUI& ui, bool enabled, bool check) {
  ui.Enable(enabled);
  if (enabled) ui.SetCheck(check ? 1 : 0);
}

// Without a current layer there is nothing the command could switch, whatever is loaded (a
// shapefile alone, say): it stays disabled.
void CDisplayToggles::UpdateLayerSwitch(CCmdUI& ui, bool extra, bool check) const {
  // The extra condition is for switches that depend on another one, such as the arrow type, which
  // needs the arrows shown.
  Apply(ui, DataLoaded() && CurrentLayer() && extra, check);
}

// The settings number their margins, so the order is fixed here: 1 top, 2 bottom, 3 left, 4 right.
// The constant arrays are passed in the same order.
void CDisplayToggles::SetMargins(int top, int bottom, int left, int right) {
  CGlobalSettings& settings = *m_context.settings;
  settings.margin1 = top;
  settings.margin2 = bottom;
  settings.margin3 = left;
  settings.margin4 = right;
}

void CDisplayToggles::SetPlainMargins() {
  SetMargins(kPlainMargins[0], kPlainMargins[1], kPlainMargins[2], kPlainMargins[3]);
}

// The background image holds a height scale of its own and must get the same value, or it would no
// longer match the scene. The scene is not tested here; both callers return early without one.
void CDisplayToggles::SetZScale(double zScale) {
  CScene& scene = *m_context.scene;
  scene.SetZScale(zScale);
  if (CBackgroundImage* image = scene.GetBackgroundImage()) image->SetZScale(zScale);
}

// One field holds the active tool, so choosing a tool drops the one before it, and choosing the
// active tool again goes back to kToolNone.
void CDisplayToggles::ToggleToolMode(int mode) {
  m_toolState.m_nToolMode = m_toolState.m_nToolMode == mode ? kToolNone : mode;
}

void CDisplayToggles::Redraw() { m_context.surface->Redraw(); }

// --- Mouse tools -------------------------------------------------------------------------------

void CDisplayToggles::OnViewSelect() { ToggleToolMode(kToolSelect); }

void CDisplayToggles::OnUpdateViewSelect(CCmdUI& ui) const {
  Apply(ui, DataLoaded(), m_toolState.m_nToolMode == kToolSelect);
}

void CDisplayToggles::OnViewRotate() { ToggleToolMode(kToolRotate); }

void CDisplayToggles::OnUpdateViewRotate(CCmdUI& ui) const {
  // Turning by mouse is offered in the 3D view only.
  Apply(ui, DataLoaded() && !InPlanView(), m_toolState.m_nToolMode == kToolRotate);
}

// Unlike the select and rotate tools, this one is set and not toggled: choosing it twice leaves it
// active. The two contour label tools behave the same way.
void CDisplayToggles::OnAddText() { m_toolState.m_nToolMode = kToolAddText; }

void CDisplayToggles::OnAddContourLabel() { m_toolState.m_nToolMode = kToolAddContourLabel; }

void CDisplayToggles::OnUpdateAddContourLabel(CCmdUI& ui) const {
  Apply(ui, DataLoaded(), m_toolState.m_nToolMode == kToolAddContourLabel);
}

void CDisplayToggles::OnDeleteContourLabel() { m_toolState.m_nToolMode = kToolDeleteContourLabel; }

void CDisplayToggles::OnUpdateDeleteContourLabel(CCmdUI& ui) const {
  Apply(ui, DataLoaded(), m_toolState.m_nToolMode == kToolDeleteContourLabel);
}

// --- Plan and 3D view --------------------------------------------------------------------------

void CDisplayToggles::OnView3D() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  CGlobalSettings& settings = *m_context.settings;
  if (scene->GetPlanView() != 0) {
    // Lighting is switched on here for every model and taken back at the end for the 3D model, so
    // that last test has to stay after both branches.
    scene->SetLighting(1);
    scene->SetRotationX(k3DRotationX);
    scene->SetRotationZ(k3DRotationZ);
    scene->SetPlanView(0);
    SetPlainMargins();
  } else {
    scene->SetLighting(0);
    scene->SetRotationX(0.0);
    scene->SetRotationY(0.0);
    // Back in plan view the tilt returns to 0, but the turn about Z returns to the image angle
    // from the settings, not to 0.
    scene->SetRotationZ(settings.imageAngle);
    scene->SetPlanView(1);
    // The margins follow the axes switch, because axes switched on during the 3D view got plain
    // margins there and need room for tick values now.
    if (settings.showAxes == 0)
      SetPlainMargins();
    else
      SetMargins(kTickMargins[0], kTickMargins[1], kTickMargins[2], kTickMargins[3]);
    m_zoom.OnViewZoomToFullSize();
  }
  // The 3D model is never lit, in either view.
  if (IsThreeD(ModelModeOf(settings.modelMode))) scene->SetLighting(0);
  Redraw();
}

void CDisplayToggles::OnUpdateView3D(CCmdUI& ui) const {
  Apply(ui, DataLoaded() && m_context.scene, !InPlanView());
}

void CDisplayToggles::OnViewIncreaseZScale() {
  if (!m_context.scene) return;
  // The 3D model moves in steps of 1.0 and the others in steps of 0.5; the decrease uses the same
  // steps, so one undoes the other as long as the lower limit is not met.
  const double step = IsThreeD(ModelModeOf(m_context.settings->modelMode)) ? 1.0 : 0.5;
  SetZScale(m_context.scene->GetZScale() + step);
  Redraw();
}

void CDisplayToggles::OnViewDecreaseZScale() {
  if (!m_context.scene) return;
  const double step = IsThreeD(ModelModeOf(m_context.settings->modelMode)) ? 1.0 : 0.5;
  double zScale = m_context.scene->GetZScale() - step;
  // Without a lower limit, repeated steps would run 1.0, 0.5, 0.0, -0.5 and turn the heights over.
  // A result below kSmallestZScale is raised to it.
  if (zScale < kSmallestZScale) zScale = kSmallestZScale;
  SetZScale(zScale);
  Redraw();
}

void CDisplayToggles::OnUpdateViewZScale(CCmdUI& ui) const {
  ui.Enable(DataLoaded() && !InPlanView());
}

void CDisplayToggles::OnViewLightEffect() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  scene->SetLighting(scene->GetLighting() == 1 ? 0 : 1);
  Redraw();
}

void CDisplayToggles::OnUpdateViewLightEffect(CCmdUI& ui) const {
  Apply(ui, DataLoaded() && !InPlanView(), m_context.scene && m_context.scene->GetLighting() == 1);
}

void CDisplayToggles::OnViewTextureEffect() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  scene->SetTexturing(scene->GetTexturing() == 1 ? 0 : 1);
  Redraw();
}

void CDisplayToggles::OnUpdateViewTextureEffect(CCmdUI& ui) const {
  // Texturing is offered in plan view too, but not in the 3D model.
  Apply(ui,
        DataLoaded() && m_context.scene && !IsThreeD(ModelModeOf(m_context.settings->modelMode)),
        m_context.scene && m_context.scene->GetTexturing() == 1);
}

void CDisplayToggles::OnView3DFrame() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  scene->SetFrame3D(ToggledExactly(scene->GetFrame3D()));
  Redraw();
}

void CDisplayToggles::OnUpdateView3DFrame(CCmdUI& ui) const {
  Apply(ui, DataLoaded() && !InPlanView(), m_context.scene && m_context.scene->GetFrame3D() == 1);
}

// --- The current plot layer --------------------------------------------------------------------

// The boundary-condition vectors are the layer's marker table, the switch the variable display
// also sets.
void CDisplayToggles::OnShowHideBCVectors() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  layer->RecordTable().SetVisible(Toggled(layer->GetRecordTable().GetVisible()));
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideBCVectors(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(ui, true, layer && layer->GetRecordTable().GetVisible() != 0);
}

void CDisplayToggles::OnShowHideMesh() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  layer->Style().meshLines = Toggled(layer->GetStyle().meshLines);
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideMesh(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(ui, true, layer && layer->GetStyle().meshLines != 0);
}

void CDisplayToggles::OnShowHideDryArea() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  // Each lookup makes what it finds the current group and layer.
  CPlotLayerGroup* meshGroup = scene->GetLayerGroupByNumber(0);
  CPlotLayer* meshLayer =
      meshGroup ? meshGroup->GetLayer(m_context.settings->projectBasePath) : nullptr;
  // These lookups are made for their side effect, and their results are dropped on purpose. The
  // mesh lookup above has just made the mesh layer current; this makes the working plane of the
  // present orientation current again. For orientation 1 that is "Working Plane_JK" in group
  // "Plane_JK".
  if (IsThreeD(ModelModeOf(m_context.settings->modelMode))) {
    static constexpr const char* kPlanes[3][2] = {{"Plane_IJ", "Working Plane_IJ"},
                                                  {"Plane_JK", "Working Plane_JK"},
                                                  {"Plane_KI", "Working Plane_KI"}};
    const int kind = m_planes.State().m_nPlaneOrientation;
    if (kind >= 0 && kind < 3)
      if (CPlotLayerGroup* group = scene->GetLayerGroup(kPlanes[kind][0]))
        group->GetLayer(kPlanes[kind][1]);
  }
  // Has to be read after the lookups, since they change which layer is current.
  CPlotLayer* current = CurrentLayer();
  if (!current) return;
  // The new value is taken from the current layer and given to both, so that they end up alike:
  // with the mesh layer at 1 and the current one at 0, both become 1.
  const int dry = current->GetStyle().dryArea != 0 ? 0 : 1;
  if (meshLayer) meshLayer->Style().dryArea = dry;
  current->Style().dryArea = dry;
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideDryArea(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  Apply(ui, DataLoaded(), layer && layer->GetStyle().dryArea != 0);
}

void CDisplayToggles::OnShowHideVelocityField() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  layer->Style().vectors = Toggled(layer->GetStyle().vectors);
  // The scene needs no test here, because a current layer was found through it.
  if (CAxesFrame* axes = m_context.scene->GetAxesFrame()) axes->SetPosition(0, 0);
  // The velocities may have been read since the layer was bound (a new time step, say).
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  CDataSet* dataSet =
      caseData ? caseData->GetDataSet(m_context.settings->projectBasePath) : nullptr;
  if (dataSet) {
    CVariable* u = dataSet->GetVariable("U Velocity (x)");
    CVariable* v = dataSet->GetVariable("V Velocity (y)");
    // The layer is bound again only when both components exist; otherwise it keeps the field it
    // had. The third component is null, so the arrows are given in the plane only.
    if (u && v) layer->SetVectorField(u, v, nullptr);
  }
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideVelocityField(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(ui, true, layer && layer->GetStyle().vectors != 0);
}

void CDisplayToggles::OnShowUniformVelocityField() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  layer->Style().vectorType = Toggled(layer->GetStyle().vectorType);
  Redraw();
}

void CDisplayToggles::OnUpdateShowUniformVelocityField(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  // The mark stands for vector type 0, so the first switch away from 0 clears it. The command is
  // enabled only while the arrows are shown.
  UpdateLayerSwitch(ui, layer && layer->GetStyle().vectors != 0,
                    layer && layer->GetStyle().vectorType == 0);
}

void CDisplayToggles::OnShowHideContourLine() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  // Contour lines, flooded bands and both together share the one contourType field, so switching
  // one on replaces another. From flooded bands, one click here gives lines with contour 1, and a
  // second gives kNoContour with contour 0. Shading is left as it is.
  PlotLayerStyle& style = layer->Style();
  if (style.contourType == kContourLines) {
    style.contour = 0;
    style.contourType = kNoContour;
  } else {
    style.contour = 1;
    style.contourType = kContourLines;
  }
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideContourLine(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(ui, true, layer && layer->GetStyle().contourType == kContourLines);
}

void CDisplayToggles::OnShowContourLinesVariedColors() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  layer->Style().contourColourMode = Toggled(layer->GetStyle().contourColourMode);
  Redraw();
}

void CDisplayToggles::OnUpdateShowContourLinesVariedColors(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  // Line colours can be varied only while the contour flag is on, so the command is disabled
  // otherwise.
  UpdateLayerSwitch(ui, layer && layer->GetStyle().contour != 0,
                    layer && layer->GetStyle().contourColourMode != 0);
}

void CDisplayToggles::OnShowHideColorShading() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  PlotLayerStyle& style = layer->Style();
  if (style.shading != 0) {
    style.shading = 0;
  } else {
    // Shading and contours give way to each other: switching shading on clears the contour flag,
    // and the two flooded commands clear shading when they are switched on.
    style.shading = 1;
    style.contour = 0;
  }
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideColorShading(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(ui, true, layer && layer->GetStyle().shading != 0);
}

void CDisplayToggles::OnShowHideFloodedContour() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  PlotLayerStyle& style = layer->Style();
  if (style.contourType == kFloodedBands) {
    style.contour = 0;
    style.contourType = kNoContour;
  } else {
    style.contour = 1;
    style.contourType = kFloodedBands;
    style.shading = 0;
  }
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideFloodedContour(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(ui, true, layer && layer->GetStyle().contourType == kFloodedBands);
}

void CDisplayToggles::OnShowContourFloodAndLine() {
  CPlotLayer* layer = CurrentLayer();
  if (!layer) return;
  PlotLayerStyle& style = layer->Style();
  if (style.contourType == kFloodedBandsAndLines) {
    style.contour = 0;
    style.contourType = kNoContour;
  } else {
    style.contour = 1;
    style.contourType = kFloodedBandsAndLines;
    style.shading = 0;
    // The lines over the bands start in colour mode 0, even if varied colours were on before; the
    // varied colours command can switch them on again afterwards.
    style.contourColourMode = 0;
  }
  Redraw();
}

void CDisplayToggles::OnUpdateShowContourFloodAndLine(CCmdUI& ui) const {
  const CPlotLayer* layer = CurrentLayer();
  UpdateLayerSwitch(
      ui, true,
      layer && layer->GetStyle().contourType == kFloodedBandsAndLines && layer->GetStyle().contour);
}

// --- Legend, titles, axes and points -----------------------------------------------------------

namespace {

// Label 0 of "Title" is the title, 1 the simulation time; null when the scene has no such label.
CTextLabel* TitleLabel(CScene* scene, int number) {
  if (!scene || !scene->FindTextLabelList("Title")) return nullptr;
  return scene->GetTextLabelList("Title")->GetLabel(number);
}

}  // namespace

void CDisplayToggles::OnShowHideLegend() {
  CColorLegend* legend = m_context.scene ? m_context.scene->GetColorLegend() : nullptr;
  if (!legend) return;
  legend->SetVisible(ToggledExactly(legend->GetVisible()));
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideLegend(CCmdUI& ui) const {
  const CColorLegend* legend = m_context.scene ? m_context.scene->GetColorLegend() : nullptr;
  Apply(ui, DataLoaded() && legend, legend && legend->GetVisible() == 1);
}

void CDisplayToggles::OnShowHideTitle() {
  CTextLabel* title = TitleLabel(m_context.scene, 0);
  if (!title) return;
  title->SetShown(ToggledExactly(title->GetShown()));
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideTitle(CCmdUI& ui) const {
  const CTextLabel* title = TitleLabel(m_context.scene, 0);
  Apply(ui, DataLoaded() && title, title && title->GetShown() == 1);
}

void CDisplayToggles::OnShowHideSimulationTime() {
  CTextLabel* time = TitleLabel(m_context.scene, 1);
  if (!time) return;
  time->SetShown(ToggledExactly(time->GetShown()));
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideSimulationTime(CCmdUI& ui) const {
  const CTextLabel* time = TitleLabel(m_context.scene, 1);
  Apply(ui, DataLoaded() && time, time && time->GetShown() == 1);
}

void CDisplayToggles::OnShowHideXYZAxis() {
  CGlobalSettings& settings = *m_context.settings;
  // The tick values are drawn in the plan view only, so only there do they get room.
  if (InPlanView() && settings.showAxes != 1) {
    settings.showAxes = 1;
    SetMargins(kTickMargins[0], kTickMargins[1], kTickMargins[2], kTickMargins[3]);
  } else {
    // In plan view this is reached only with the axes on, so it switches them off. In the 3D view
    // it goes either way, and the margins stay plain even when the axes come on; OnView3D gives
    // them room on the return to plan view.
    settings.showAxes = settings.showAxes == 1 ? 0 : 1;
    SetPlainMargins();
  }
  Redraw();
}

void CDisplayToggles::OnUpdateShowHideXYZAxis(CCmdUI& ui) const {
  Apply(ui, DataLoaded(), m_context.settings->showAxes == 1);
}

void CDisplayToggles::OnShowHidePoints() {
  CScene* scene = m_context.scene;
  if (!scene) return;
  scene->SetNumberOrShowFlag(Toggled(scene->GetScatterShown()));
  Redraw();
}

void CDisplayToggles::OnUpdateShowHidePoints(CCmdUI& ui) const {
  Apply(ui, DataLoaded() && m_context.scene,
        m_context.scene && m_context.scene->GetScatterShown() != 0);
}

// --- The cross-section plot --------------------------------------------------------------------

void CDisplayToggles::OnSwitchXAxisToDistance() {
  // Works only while the flag is 0 or 1: 0 becomes 1 and 1 becomes 0, but 2 would become -1. The
  // redraw is left to the cross-section commands, which are told after the flag has changed.
  m_state.m_bXAxisDistance = 1 - m_state.m_bXAxisDistance;
  m_sections.OnDistanceAxisSwitched();
}

void CDisplayToggles::OnUpdateSwitchXAxisToDistance(CCmdUI& ui) const {
  // Distances mean something only along a cross section, not for the hydrographs and curves.
  Apply(ui, DataLoaded() && m_state.m_nXYDataType == 0, m_state.m_bXAxisDistance == 1);
}

// --- Keys and the Add Text dialog --------------------------------------------------------------

void CDisplayToggles::OnKeyDown(int key) {
  CScene* scene = m_context.scene;
  // The arrow keys must not turn the plan view, whose rotation is set by OnView3D.
  if (!DataLoaded() || !scene || scene->GetPlanView() != 0) return;
  switch (key) {
    case kKeyLeft:
      // Each key press turns the view by one degree, and the angle is not wrapped: 400 presses of
      // the right key from -30 give 370.
      scene->SetRotationZ(scene->GetRotationZ() - 1.0);
      break;
    case kKeyRight:
      scene->SetRotationZ(scene->GetRotationZ() + 1.0);
      break;
    case kKeyUp:
      scene->SetRotationX(scene->GetRotationX() - 1.0);
      break;
    case kKeyDown:
      scene->SetRotationX(scene->GetRotationX() + 1.0);
      break;
    default:
      // Returns before the redraw, so that other keys cost nothing.
      return;
  }
  Redraw();
}

void CDisplayToggles::OnDeleteKey() {
  CScene* scene = m_context.scene;
  if (scene && scene->FindTextLabelList("Text")) {
    CTextLabelList* texts = scene->GetTextLabelList("Text");
    // Looking a label up moves it to the head, so the labels are visited by number, never by
    // walking the list.
    for (int n = 0; n < texts->GetCount(); ++n) {
      CTextLabel* label = texts->GetLabel(n);
      if (!label || label->GetSelected() == 0) continue;
      // The question is asked once for each selected label, and a No skips only that one. A Yes
      // hides the label and leaves it in the list, so the count and the numbers stay valid while
      // the loop runs.
      if (ShowMessage("Are you sure you want to delete the selected text?", "QOVA-GUI-Question",
                      MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes)
        label->SetShown(0);
    }
  }
  Redraw();
}

void CDisplayToggles::OnTextLabelChanged(CTextLabel* edited) {
  CScene* scene = m_context.scene;
  if (!scene || !scene->FindTextLabelList("Text")) return;
  CTextLabelList* texts = scene->GetTextLabelList("Text");
  // A null argument means the label added last, which has the highest number: with 3 labels,
  // number 2.
  CTextLabel* newest = edited ? edited : texts->GetLabel(texts->GetCount() - 1);
  if (!newest) return;
  IViewSurface& surface = *m_context.surface;
  const int height = surface.ClientHeight();
  const Corners& box = newest->GetWindowCorners();
  for (int i = 0; i < 4; ++i) {
    // The box is in window pixels with y up; the surface counts rows down.
    double worldX = 0.0, worldY = 0.0;
    // Subtracting from the client height turns the y axis over: in a window 600 high, a corner at
    // y 580 lies in row 20. Rounding takes the nearest pixel, where a plain cast would cut 20.6
    // down to 20.
    surface.ScreenToWorld(static_cast<int>(std::lround(box.x[i])),
                          height - static_cast<int>(std::lround(box.y[i])), worldX, worldY);
    // The corner is stored in world coordinates, so it has to be worked out while the surface
    // still has the view in which the box was measured.
    newest->SetCorner(worldX, worldY, i);
  }
  Redraw();
}
