/*
 * Carries a new colour range and legend look from the current plot layer to whatever else shows
 * the same variable. Both entry points read the range from that layer, so it must already hold the
 * new values, and without a current layer they do nothing. The step after Apply writes the
 * variable's range and the legend's level count. The step after OK also chooses which of the
 * variable's ranges to write, takes the legend's colours into the layer and, in the 3D model,
 * spreads range, arrows and colours over the planes.
 */
#include "view/DisplayOptionsFollowUp.h"

#include <algorithm>
#include <string>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "model/Variable.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"

namespace {

constexpr int kWaterQualityData = 4;

// Histories and water-quality results played on one fixed range keep it in the third pair, so
// that the range of the frames shown one by one stays untouched.
bool KeepsRangeForPlayback(const CGlobalSettings& settings, int historyRangeMode) {
  // Stages 3 and 4 count as a history for any data kind, and water quality counts at any stage.
  // Kind 2 at stage 3 with range mode 1 gives true; at stage 1 it gives false, whatever the mode.
  const bool history =
      settings.dataKind == kWaterQualityData || settings.dataStage == 3 || settings.dataStage == 4;
  return history && historyRangeMode == kGlobalHistoryRange;
}

void CopyVectorSettings(const PlotLayerStyle& from, PlotLayerStyle& to) {
  to.iStep = from.iStep;
  to.jStep = from.jStep;
  to.vectorType = from.vectorType;
  to.vectorScale = from.vectorScale;
  to.headAngle = from.headAngle;
  to.headLength = from.headLength;
  to.vectorColourMode = from.vectorColourMode;
  to.vectorColour = from.vectorColour;
  to.arrowLineWidth = from.arrowLineWidth;
  to.headType = from.headType;
}

// The view's arrays may be shorter than the plane counts in the settings (or longer): only the
// planes both know of are reached.
template <typename Apply>
void ForEachPlaneLayer(const std::vector<CPlotLayer*>& layers, int count, Apply apply) {
  // A negative count is raised to 0 before the cast, because as an unsigned size it would become
  // huge. With 5 layers, a count of 3 reaches the first 3 and a count of 8 reaches all 5.
  const std::size_t reach = std::min(layers.size(), static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t i = 0; i < reach; ++i)
    if (layers[i]) apply(*layers[i]);
}

// An orientation other than 1 or 2 gives the IJ array, so CurrentPlaneLayer rejects values outside
// 0 to 2 before it calls this.
const std::vector<CPlotLayer*>& LayersOf(const PlaneLayers& planes, int orientation) {
  switch (orientation) {
    case 1:
      return planes.jk;
    case 2:
      return planes.ki;
    default:
      return planes.ij;
  }
}

CPlotLayer* CurrentPlaneLayer(const PlaneLayers& planes) {
  if (planes.orientation < 0 || planes.orientation > 2) return nullptr;
  const std::vector<CPlotLayer*>& layers = LayersOf(planes, planes.orientation);
  // Plane numbers start at 1 and entries at 0, so plane 3 is entry 2. Plane 0 gives -1, which must
  // be refused before the cast to an unsigned size.
  const int index = planes.currentPlane[static_cast<std::size_t>(planes.orientation)] - 1;
  if (index < 0 || static_cast<std::size_t>(index) >= layers.size()) return nullptr;
  return layers[static_cast<std::size_t>(index)];
}

void SpreadOverPlaneLayers(const CScene& scene, const CPlotLayer& current,
                           const CGlobalSettings& settings, const PlaneLayers& planes) {
  const double lo = scene.GetDisplayMin(), hi = scene.GetDisplayMax();
  CColorLegend* legend = scene.GetColorLegend();
  if (legend) legend->SetRange(lo, hi);
  // The range goes to the current plane and the working planes only, while arrows and colours
  // below go to all planes within the counts.
  if (CPlotLayer* plane = CurrentPlaneLayer(planes)) plane->SetDisplayRange(lo, hi);
  for (CPlotLayer* working : planes.workingPlanes)
    if (working) working->SetDisplayRange(lo, hi);

  // Held as a copy, so the source stays fixed even if the current layer is among those written.
  const PlotLayerStyle source = current.GetStyle();
  auto copy = [&](CPlotLayer& layer) {
    PlotLayerStyle& style = layer.Style();
    CopyVectorSettings(source, style);
    if (legend) {
      style.colorMapType = legend->GetColorMapType();
      style.reverse = legend->GetReverse();
    }
  };
  ForEachPlaneLayer(planes.ij, settings.levelCount, copy);
  ForEachPlaneLayer(planes.jk, settings.planeCountJK, copy);
  ForEachPlaneLayer(planes.ki, settings.planeCountKI, copy);
  for (CPlotLayer* working : planes.workingPlanes)
    if (working) copy(*working);
}

}  // namespace

// A plain variable wins over a component of the same name. When name and parent name are equal, no
// field is searched. The component flag is true only together with a found variable.
DisplayedVariable FindDisplayedVariable(CCaseDataList& cases, const CGlobalSettings& settings) {
  CCaseData* caseData = cases.GetCaseData(0);
  CDataSet* dataSet = caseData ? caseData->GetDataSet(settings.projectBasePath) : nullptr;
  if (!dataSet) return {};
  if (CVariable* variable = dataSet->GetVariable(settings.variableName)) return {variable, false};
  if (settings.variableName == settings.variableParent) return {};
  CField* field = dataSet->GetField(settings.variableParent);
  if (!field) return {};
  CVariable* component = field->GetComponent(settings.variableName);
  return {component, component != nullptr};
}

void AfterDisplayOptionsApplied(CScene& scene, CCaseDataList& cases,
                                const CGlobalSettings& settings) {
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  if (!layer) return;
  const double lo = layer->GetDisplayMin(), hi = layer->GetDisplayMax();
  if (CVariable* variable = FindDisplayedVariable(cases, settings).variable)
    variable->SetRange(lo, hi);
  if (CColorLegend* legend = scene.GetColorLegend())
    legend->SetLevelCount(layer->GetStyle().contourLevels);
}

void AfterDisplayOptionsAccepted(CScene& scene, CCaseDataList& cases, CGlobalSettings& settings,
                                 int historyRangeMode, const PlaneLayers& planes) {
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  if (!layer) return;
  const std::string name = settings.variableName;
  const double lo = layer->GetDisplayMin(), hi = layer->GetDisplayMax();
  CColorLegend* legend = scene.GetColorLegend();

  if (layer->GetStyle().keepRange) settings.keepRangeName = name;

  const DisplayedVariable displayed = FindDisplayedVariable(cases, settings);
  if (displayed.variable) {
    if (KeepsRangeForPlayback(settings, historyRangeMode))
      displayed.variable->SetInitialRange(lo, hi);
    else
      displayed.variable->SetRange(lo, hi);
    if (legend) legend->SetRange(lo, hi);
    // A field's component that happens to bear this name must not change the elevation range,
    // hence the test of the flag.
    if (!displayed.component && name == "Initial Bed Elevation")
      layer->SetElevationDisplayRange(lo, hi);
  }

  // Colours go from legend to layer here, but the level count goes from layer to legend.
  if (legend) {
    layer->Style().colorMapType = legend->GetColorMapType();
    layer->Style().reverse = legend->GetReverse();
    legend->SetLevelCount(layer->GetStyle().contourLevels);
  }

  if (IsThreeD(ModelModeOf(settings.modelMode)))
    SpreadOverPlaneLayers(scene, *layer, settings, planes);
}
