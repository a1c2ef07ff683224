/*
 * Puts freshly loaded 3D results on the plane layers. Bind serves a newly shown kind of result: it
 * sets the shown variable, binds the three working planes through BindPlane, spreads one arrow
 * scale over the planes and ends with the titles. Rebind is the narrower path, used after
 * concentration is loaded, and touches only layers already showing that quantity. Both find plane
 * data by quantity name plus a suffix of orientation and plane index, and take layers and current
 * planes from the shared CPlaneLayers.
 */
#include "view/PlaneResultsBinding.h"

#include <algorithm>

#include "model/CaseData.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "render/SimulationTime.h"
#include "view/PlaneLayers.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kFlowKind = 7, kConcentrationKind = 8, kSuspendedKind = 9;

// What each kind shows: the plane values' variable (for the suspended load the field whose
// first component is class 1) and the name its working planes carry.
const char* ShownQuantity(int kind) {
  // A kind outside these three gives null, which makes Bind return before it changes anything.
  switch (kind) {
    case kFlowKind:
      return "Velocity Magnitude";
    case kConcentrationKind:
      return "Concentration";
    case kSuspendedKind:
      return kSuspendedLoadParent;
    default:
      return nullptr;
  }
}

std::string Suffix(int orientation, int k) {
  const PlaneFamily* family = FindPlaneFamily(orientation);
  return family ? family->infix + std::to_string(k) : std::string();
}

}  // namespace

// Suspended load is stored as a field, so its first component stands in for the variable; the
// other kinds are looked up directly by name.
CVariable* CPlaneResultsBinding::PlaneValues(int kind, const std::string& suffix,
                                             CDataSet& data) const {
  const char* quantity = ShownQuantity(kind);
  if (!quantity) return nullptr;
  if (kind == kSuspendedKind) {
    CField* field = data.PeekField(quantity + suffix);
    return field ? field->GetComponent(0) : nullptr;
  }
  return data.PeekVariable(quantity + suffix);
}

// k is a plane index from 0. The result tells whether values were found; when they were not, the
// layer keeps the values it had, while bed and, for flow, arrows are still handled.
bool CPlaneResultsBinding::BindPlane(CPlotLayer& layer, int kind, int orientation, int k,
                                     CDataSet& data) {
  const std::string suffix = Suffix(orientation, k);
  if (kind == kFlowKind)
    layer.SetVectorField(data.PeekVariable("U Velocity (x)" + suffix),
                         data.PeekVariable("V Velocity (y)" + suffix),
                         data.PeekVariable("W Velocity (z)" + suffix));
  CVariable* values = PlaneValues(kind, suffix, data);
  if (values) layer.SetVariableValues(values);
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  const CDataSet* beds = caseData ? caseData->PeekDataSetById(0) : nullptr;
  if (const CVariable* bed = beds ? beds->PeekVariable(kPlaneBedVariable + suffix) : nullptr)
    layer.SetElevationValues(bed);
  return values != nullptr;
}

// Planes that were never added have null table entries and are skipped, so count may cover the
// whole orientation.
void CPlaneResultsBinding::ScaleAddedPlanes(int orientation, int count) {
  for (int n = 1; n <= count; ++n)
    if (CPlotLayer* layer = m_planes.TableEntry(orientation, n))
      layer->SetVectorScaling(m_planes.State().m_dPlaneFactors);
}

void CPlaneResultsBinding::Bind(int kind, CDataSet& data) {
  const char* quantity = ShownQuantity(kind);
  CGlobalSettings* settings = m_context.settings;
  CScene* scene = m_context.scene;
  if (!quantity || !settings || !scene) return;
  // "Class 1" matches component 0, which PlaneValues takes for suspended load. WriteTitles later
  // reads this name for the first title, so it must be set before.
  settings->variableName = kind == kSuspendedKind ? "Class 1" : quantity;
  if (kind == kSuspendedKind) settings->variableParent = kSuspendedLoadParent;

  // The group lookup at the end changes what is current, so the user's group and layer are
  // remembered by name here and selected again once binding is done.
  const CPlotLayerGroup* currentGroup = scene->GetFirstLayerGroup();
  const std::string groupName = currentGroup ? currentGroup->GetName() : std::string();
  const CPlotLayer* currentLayer = scene->GetCurrentPlotLayer();
  const std::string layerName = currentLayer ? currentLayer->GetName() : std::string();

  const bool flow = kind == kFlowKind;
  if (CPlotLayer* ij = m_planes.WorkingPlane(0)) {
    // The top plane's arrows give the scale of every plane.
    BindPlane(*ij, kind, 0, m_planes.PlaneCount(0) - 1, data);
    ij->SetVariableName(quantity);
    m_planes.State().m_dPlaneFactors = ij->GetVectorScaling();
    BindPlane(*ij, kind, 0, m_planes.State().m_nPlaneIJ - 1, data);
    // Sets the top plane's factors again now that the layer holds the slider's plane.
    if (flow) ij->SetVectorScaling(m_planes.State().m_dPlaneFactors);
  }
  if (flow) {
    // Looked at without reordering: the current layer stays as it was.
    const std::string& meshName = settings->projectBasePath;
    CPlotLayerGroup* meshGroup =
        scene->LayerGroups().PeekFirst([](const CPlotLayerGroup& g) { return g.GetId() == 0; });
    CPlotLayer* mesh = meshGroup ? meshGroup->Layers().PeekFirst([&meshName](const CPlotLayer& l) {
      return l.GetName() == meshName;
    })
                                 : nullptr;
    // The layer named after the project's base path also gets the flow's water depth, with its
    // dry-area style switched on.
    if (mesh) {
      mesh->SetWaterDepthValues(data.PeekVariable("Water Depth"));
      mesh->Style().dryArea = 1;
    }
    ScaleAddedPlanes(0, m_planes.PlaneCount(0) - 1);
  }
  // These follow the I-J plane because they use the factors taken from it; without an I-J working
  // plane the factors already in the plane state are used.
  for (int orientation : {1, 2}) {
    CPlotLayer* working = m_planes.WorkingPlane(orientation);
    if (!working) continue;
    BindPlane(*working, kind, orientation, *m_planes.CurrentPlane(orientation) - 1, data);
    ScaleAddedPlanes(orientation, m_planes.PlaneCount(orientation));
    working->SetVectorScaling(m_planes.State().m_dPlaneFactors);
    working->SetVariableName(quantity);
  }

  if (CPlotLayerGroup* group = scene->GetLayerGroup(groupName)) group->GetLayer(layerName);
  WriteTitles(kind, data);
}

// Relies on Bind having checked scene and settings. The time comes from the values of the current
// orientation's plane; if that plane has none, the time shown before is kept and written again.
void CPlaneResultsBinding::WriteTitles(int kind, CDataSet& data) {
  const int orientation = m_planes.State().m_nPlaneOrientation;
  const int* current = m_planes.CurrentPlane(orientation);
  const CVariable* shown =
      current ? PlaneValues(kind, Suffix(orientation, *current - 1), data) : nullptr;
  if (shown) m_state.m_dShownTime = shown->GetTime();
  CTextLabelList* titles = m_context.scene->GetTextLabelList("Title");
  if (!titles) return;
  if (CTextLabel* label = titles->GetLabel(0)) label->SetText(m_context.settings->variableName);
  if (CTextLabel* label = titles->GetLabel(1))
    label->SetText(FormatSimulationTime(m_state.m_dShownTime));
}

// Layers showing another quantity are left alone, so loading results in the background does not
// change what the user sees. Only variables are looked up, not field components.
void CPlaneResultsBinding::Rebind(const std::string& quantity, CDataSet& data) {
  for (int orientation = 0; orientation < kPlaneOrientationCount; ++orientation) {
    const auto rebind = [&](CPlotLayer* layer, int k) {
      if (!layer || layer->GetVariableName() != quantity) return;
      if (CVariable* values = data.PeekVariable(quantity + Suffix(orientation, k)))
        layer->SetVariableValues(values);
    };
    rebind(m_planes.WorkingPlane(orientation), *m_planes.CurrentPlane(orientation) - 1);
    // Four times the count reaches the whole I-J table. The other tables have room for twice the
    // count, so with 10 planes numbers 21 to 40 give null and are skipped.
    const int room = 4 * std::max(1, m_planes.PlaneCount(orientation));
    for (int n = 1; n <= room; ++n) rebind(m_planes.TableEntry(orientation, n), n - 1);
  }
}

// Returns 0 when the context, the project or the load itself fails, and nothing is rebound then.
// Rebinding has to follow the load, so that the layers take the variables the data set holds
// afterwards. A missing data set still counts as success.
int Load3DConcentrationResults(CViewContext& context, CViewState& state, CPlaneLayers& planes,
                               const std::string& path) {
  if (!context.settings || !context.projects || !context.dataStore) return 0;
  CProject* project = context.projects->GetProject(context.settings->projectBasePath);
  if (!project || project->Load3DConcentrationResults(path) == 0) return 0;
  CCaseData* caseData = context.dataStore->GetCaseData(0);
  if (CDataSet* data =
          caseData ? caseData->PeekDataSet(context.settings->projectBasePath) : nullptr)
    CPlaneResultsBinding(context, state, planes).Rebind("Concentration", *data);
  return 1;
}
