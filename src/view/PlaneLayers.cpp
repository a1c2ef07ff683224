/*
 * Binds planes of the 3D mesh to plot layers and keeps the view's plane state behind lookups by
 * orientation. RenewPlaneState has to run for a mesh before the tables hold entries: it sizes
 * them, empties the added-plane lists and finds the working planes in the scene. BuildPlaneLayer
 * goes from an orientation's name family to the scene layer, the mesh block and the plane's
 * variables, matching them by names that end in the plane index. The tables take plane numbers
 * instead, so number n there is index n - 1 in a name.
 */
#include "view/PlaneLayers.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/IdList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Indexed by orientation, so the row order must stay I-J, J-K, K-I like the switches below.
const PlaneFamily kFamilies[kPlaneOrientationCount] = {
    {"Plane_IJ", "Working Plane_IJ", 55555, "Plane_IJ_", "Mesh_IJ_", "_IJ_", 1},
    {"Plane_JK", "Working Plane_JK", 66666, "Plane_JK_", "Mesh_JK_", "_JK_", 5},
    {"Plane_KI", "Working Plane_KI", 77777, "Plane_KI_", "Mesh_KI_", "_KI_", 5},
};

std::string Numbered(const char* prefix, int k) { return prefix + std::to_string(k); }

// Room in the plane layer tables per orientation, in planes of the mesh as it is loaded:
// lines and levels inserted later still find their entries.
constexpr int kTableRoom[kPlaneOrientationCount] = {4, 2, 2};

}  // namespace

const PlaneFamily* FindPlaneFamily(int orientation) {
  if (orientation < 0 || orientation >= kPlaneOrientationCount) return nullptr;
  return &kFamilies[orientation];
}

// The number is read after the first blank only: "Class 3" gives 3 - 1 = 2, but in "Fine Class 3"
// the text after that blank is "Class 3", which atoi reads as 0, and the result is 0.
int SuspendedClassIndex(const std::string& variableName) {
  const std::string name =
      variableName.find("Class") == std::string::npos ? std::string("Class 1") : variableName;
  const std::size_t blank = name.find(' ');
  if (blank == std::string::npos) return 0;
  const int index = std::atoi(name.c_str() + blank + 1) - 1;
  return index < 0 ? 0 : index;
}

// k is the plane index from 0, so a caller holding a slider number passes that number minus 1. The
// grid is bound first, then values, bed and velocities, and a step whose data is missing is passed
// over without undoing the earlier ones.
void CPlaneLayers::BuildPlaneLayer(const int& k, const std::string& variableName,
                                   const int& orientation, const int& mode) {
  const PlaneFamily* family = FindPlaneFamily(orientation);
  CScene* scene = m_context.scene;
  CGlobalSettings* settings = m_context.settings;
  // These checks come before the scene lookups, so a call refused here leaves the current group
  // and layer as they were.
  if (!family || !scene || !settings || !m_context.dataStore) return;
  if (mode != kWorkingPlaneMode && mode != kAddedPlaneMode) return;
  CCaseData* caseData = m_context.dataStore->GetCaseData(0);
  if (!caseData) return;

  CPlotLayerGroup* group = scene->GetLayerGroup(family->group);
  if (!group) return;
  // The single working layer is found by its fixed number because it shows changing planes; an
  // added layer belongs to one plane and carries the index in its name, as in "Plane_JK_4".
  CPlotLayer* layer = mode == kWorkingPlaneMode ? group->GetLayerByNumber(family->workingNumber)
                                                : group->GetLayer(Numbered(family->layerPrefix, k));
  if (!layer) return;
  // A plane the mesh does not have binds nothing: values of another plane on the old grid
  // would be shown as this one.
  const CMeshBlock* mesh = caseData->PeekMeshBlock(Numbered(family->meshPrefix, k));
  if (!mesh) return;
  layer->SetGrid(mesh->Nodes().data(), mesh->ni, mesh->nj, mesh->nk);
  layer->SetNodeCodes(mesh->normalCode, mesh->deadCode, mesh->specialCode);
  layer->SetCells(&mesh->cells, mesh->cellCount);

  // For orientation 1 and k = 4 this is "_JK_4", so "Pressure" is looked up as "Pressure_JK_4".
  const std::string suffix = family->infix + std::to_string(k);
  CDataSet* main = caseData->PeekDataSet(settings->projectBasePath);
  // Suspended-load classes are components of one field per plane, not variables of their own. With
  // "Class 3" chosen on level index 2, the variable lookup fails and component 2 of "Suspended
  // Load Concentration_IJ_2" is taken instead.
  CVariable* variable = main ? main->PeekVariable(variableName + suffix) : nullptr;
  if (!variable && main && settings->variableParent == kSuspendedLoadParent &&
      settings->sediment3DResultStage != 0) {
    // A class beyond the field's components is no variable: GetComponent gives none.
    if (CField* field = main->PeekField(settings->variableParent + suffix))
      variable = field->GetComponent(SuspendedClassIndex(variableName));
  }
  if (variable) {
    layer->SetVariableValues(variable);
    layer->SetDisplayRange(variable->GetValueMin(), variable->GetValueMax());
  }

  // The bed comes from the data set with id 0, while the results above come from the one named by
  // the project's base path.
  const CDataSet* beds = caseData->PeekDataSetById(0);
  if (const CVariable* bed = beds ? beds->PeekVariable(kPlaneBedVariable + suffix) : nullptr)
    layer->SetElevationValues(bed);

  // The arrow scaling is set even when the plane has no velocity, so the arrows it keeps still
  // follow the view's common factors.
  if (settings->flow3DResultStage != 0 && main) {
    const CVariable* w = main->PeekVariable("W Velocity (z)" + suffix);
    const CVariable* v = main->PeekVariable("V Velocity (y)" + suffix);
    const CVariable* u = main->PeekVariable("U Velocity (x)" + suffix);
    // A plane without any velocity keeps the arrows it had; a missing component counts as 0.
    if (u || v || w) layer->SetVectorField(u, v, w);
    layer->SetVectorScaling(m_planes->m_dPlaneFactors);
  }
}

// Run this again whenever the plane counts come from another mesh. It drops the added-plane lists
// and clears the table pointers without deleting the layers they pointed to; pointers to the old
// lists are invalid afterwards.
void CPlaneLayers::RenewPlaneState() {
  m_planes->m_pPlaneListIJ = std::make_unique<CIdList>();
  m_planes->m_pPlaneListJK = std::make_unique<CIdList>();
  m_planes->m_pPlaneListKI = std::make_unique<CIdList>();
  CPlotLayer** working[kPlaneOrientationCount] = {
      &m_planes->m_pWorkingPlaneIJ, &m_planes->m_pWorkingPlaneJK, &m_planes->m_pWorkingPlaneKI};
  for (int o = 0; o < kPlaneOrientationCount; ++o) {
    const int count = PlaneCount(o);
    // With 10 levels the I-J table gets 4 * 10 = 40 empty entries; with 10 planes the J-K table
    // gets 20. Entries beyond that are ignored by SetTableEntry.
    Table(o)->assign(static_cast<std::size_t>(kTableRoom[o] * count), nullptr);
    int& current = *CurrentPlane(o);
    // The upper bound is at least 1 because std::clamp needs its low bound not above its high one.
    // Plane 12 of 8 becomes 8, and without planes the number becomes 1.
    current = std::clamp(current, 1, std::max(1, count));
    // Looked at without reordering: the activation decides which group is current.
    CPlotLayer* layer = nullptr;
    // Without a scene, group or layer the working plane becomes null, which also clears a pointer
    // left from an earlier mesh.
    if (m_context.scene) {
      const char* name = kFamilies[o].group;
      const int number = kFamilies[o].workingNumber;
      if (CPlotLayerGroup* group = m_context.scene->LayerGroups().PeekFirst(
              [name](const CPlotLayerGroup& g) { return g.GetName() == name; }))
        layer = group->Layers().PeekFirst(
            [number](const CPlotLayer& l) { return l.GetNumber() == number; });
    }
    *working[o] = layer;
  }
  m_planes->m_bPlanesShown = 1;
}

// Negative counts are raised to 0, so callers can use the result as a loop bound or a table size
// without checking it.
int CPlaneLayers::PlaneCount(int orientation) const {
  const CGlobalSettings* settings = m_context.settings;
  if (!settings) return 0;
  switch (orientation) {
    case 0:
      return std::max(0, settings->levelCount);
    case 1:
      return std::max(0, settings->planeCountJK);
    case 2:
      return std::max(0, settings->planeCountKI);
    default:
      return 0;
  }
}

// Points into the plane state itself: writing through it moves the current plane, which
// RenewPlaneState relies on.
int* CPlaneLayers::CurrentPlane(int orientation) const {
  switch (orientation) {
    case 0:
      return &m_planes->m_nPlaneIJ;
    case 1:
      return &m_planes->m_nPlaneJK;
    case 2:
      return &m_planes->m_nPlaneKI;
    default:
      return nullptr;
  }
}

// The plane state owns the list, and RenewPlaneState replaces it, so fetch it anew instead of
// keeping the pointer.
CIdList* CPlaneLayers::AddedPlanes(int orientation) const {
  switch (orientation) {
    case 0:
      return m_planes->m_pPlaneListIJ.get();
    case 1:
      return m_planes->m_pPlaneListJK.get();
    case 2:
      return m_planes->m_pPlaneListKI.get();
    default:
      return nullptr;
  }
}

CPlotLayer* CPlaneLayers::WorkingPlane(int orientation) const {
  switch (orientation) {
    case 0:
      return m_planes->m_pWorkingPlaneIJ;
    case 1:
      return m_planes->m_pWorkingPlaneJK;
    case 2:
      return m_planes->m_pWorkingPlaneKI;
    default:
      return nullptr;
  }
}

std::vector<CPlotLayer*>* CPlaneLayers::Table(int orientation) const {
  switch (orientation) {
    case 0:
      return &m_planes->m_ppPlaneLayersIJ;
    case 1:
      return &m_planes->m_ppPlaneLayersJK;
    case 2:
      return &m_planes->m_ppPlaneLayersKI;
    default:
      return nullptr;
  }
}

// Testing n < 1 before the cast matters: a negative number converted to size_t would become huge.
// Number 1 is entry 0.
CPlotLayer* CPlaneLayers::TableEntry(int orientation, int n) const {
  const std::vector<CPlotLayer*>* table = Table(orientation);
  if (!table || n < 1 || static_cast<std::size_t>(n) > table->size()) return nullptr;
  return (*table)[static_cast<std::size_t>(n - 1)];
}

// The table only refers to layers: overwriting an entry deletes nothing, and null marks the plane
// as having no added layer.
void CPlaneLayers::SetTableEntry(int orientation, int n, CPlotLayer* layer) {
  std::vector<CPlotLayer*>* table = Table(orientation);
  if (!table || n < 1 || static_cast<std::size_t>(n) > table->size()) return;
  (*table)[static_cast<std::size_t>(n - 1)] = layer;
}

// A base path "p/river" with the mesh run "a" gives "p/river_a/river.fuz". Without settings the
// result is empty.
std::string CPlaneLayers::VerticalLayerFile() const {
  const CGlobalSettings* settings = m_context.settings;
  if (!settings) return std::string();
  std::string projectName;
  SplitPath(settings->projectBasePath, projectName, 1);
  return settings->projectBasePath + "_" + settings->meshRunName + "/" + projectName + ".fuz";
}
