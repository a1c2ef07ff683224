/*
 * Handles the commands that show, add and delete the I-J, J-K and K-I planes of a 3D result. The
 * orientation kept in the view state selects the plane family, and with it the layer group, the
 * current plane and the list of added planes that the other commands work on. Moving the slider
 * rebuilds one working plane per orientation, while adding a plane gives the current plane a layer
 * of its own and an entry in the combo. Plane numbers count from 1 in the bar and the lists, but
 * from 0 in layer, mesh and variable names.
 */
#include "view/PlaneCommands.h"

#include <cstdlib>
#include <iterator>

#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/IdList.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/PlaneBarHost.h"
#include "view/PlaneLayers.h"
#include "view/PlaneRebuildHost.h"
#include "view/VerticalDistributionHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// The 3D variables with an entry of their own in the settings' 3D colour and range tables.
const char* const kTableNames[] = {
    "Water Surface",  "Water Depth",
    "U Velocity (x)", "V Velocity (y)",
    "W Velocity (z)", "Velocity Magnitude",
    "X Shear Stress", "Y Shear Stress",
    "Z Shear Stress", "Total Shear Stress",
    "Eddy Viscosity", "Pressure",
    "Concentration",  "Suspended Load Concentration",
};
// The index of "Suspended Load Concentration" in kTableNames, counted from 0. The table's order is
// also the order of the settings' colour and range arrays, so moving an entry would pair a
// variable with another one's colours and limits.
constexpr int kSuspendedLoadEntry = 13;

// -1 for a name without an entry. The readers keep the flow bed's range in the entry of the
// suspended load, which only the I-J planes show it with.
int TableEntryOf(const std::string& name, int orientation) {
  // Only an exact match counts: "U Velocity (x)" gives 2, but the same name with a plane suffix
  // gives no entry.
  for (int i = 0; i < static_cast<int>(std::size(kTableNames)); ++i)
    if (name == kTableNames[i]) return i;
  if (orientation == 0 && name == "Flw Bed Elevation") return kSuspendedLoadEntry;
  return -1;
}

}  // namespace

void CPlaneCommands::Register(CCommandRouter& router) {
  // The handlers and rules capture this object, so it has to outlive the router's use of them.
  auto planeRule = [this](CCmdUI& ui) { OnUpdatePlaneCommands(ui); };
  router.Register(
      kPlaneIJ, [this] { OnPlaneIJ(); }, [this](CCmdUI& ui) { OnUpdatePlaneIJ(ui); });
  router.Register(
      kPlaneJK, [this] { OnPlaneJK(); }, [this](CCmdUI& ui) { OnUpdatePlaneJK(ui); });
  router.Register(
      kPlaneKI, [this] { OnPlaneKI(); }, [this](CCmdUI& ui) { OnUpdatePlaneKI(ui); });
  // Registered without an enabling rule; the handler itself checks for the layer file, the bar and
  // the settings.
  router.Register(kPlaneNumber, [this] { OnChangePlaneNumber(); });
  router.Register(
      kAddAPlane, [this] { OnAddAPlane(); }, planeRule);
  router.Register(
      kDeleteAPlane, [this] { OnDeleteAPlane(); }, planeRule);
  router.Register(
      kVerticalDistribution, [this] { OnVerticalDistribution(); }, planeRule);
}

bool CPlaneCommands::Is3DDataLoaded() const {
  const CGlobalSettings* settings = m_context.settings;
  return settings && settings->dataLoaded != 0 && IsThreeD(ModelModeOf(settings->modelMode));
}

void CPlaneCommands::OnUpdatePlaneCommands(CCmdUI& ui) const { ui.Enable(Is3DDataLoaded()); }

void CPlaneCommands::OnUpdateOrientation(CCmdUI& ui) const {
  // The orientation buttons need the vertical layer file as well, since OnChangePlaneNumber
  // refuses to build a plane without it.
  ui.Enable(Is3DDataLoaded() && FileExists(m_planes.VerticalLayerFile()) != 0);
}

// Shows the working plane of one orientation and hides those of the others; an orientation without
// a working plane is skipped. With boundaries false the boundary styles stay as they are, which is
// how ChooseOrientation switches without altering them.
void CPlaneCommands::ShowWorkingPlane(int shown, bool boundaries) {
  for (int o = 0; o < kPlaneOrientationCount; ++o) {
    CPlotLayer* working = m_planes.WorkingPlane(o);
    if (!working) continue;
    working->SetVisible(o == shown ? 1 : 0);
    if (boundaries) working->Style().boundary = o == shown ? 1 : 0;
  }
}

// An unknown orientation is turned away before anything changes. The new orientation has to be
// stored before FillPlaneCombo runs, because that method takes it from the state to pick the list.
void CPlaneCommands::ChooseOrientation(int orientation) {
  const PlaneFamily* family = FindPlaneFamily(orientation);
  if (!family) return;
  m_planes.State().m_nPlaneOrientation = orientation;
  if (m_bar) {
    // Only the slider is set: the number beside it keeps its text until the user moves it,
    // and the working plane stays on the plane it shows.
    m_bar->SetPlaneSliderRange(1, m_planes.PlaneCount(orientation));
    m_bar->SetPlaneSliderTicks(family->tickFrequency);
    // The range is set before the position, so that the position falls within the new
    // orientation's range and not the previous one's. The family lookup above vouches for the
    // orientation, so the current plane is read without a null check.
    m_bar->SetPlaneSliderPos(*m_planes.CurrentPlane(orientation));
    for (int o = 0; o < kPlaneOrientationCount; ++o)
      m_bar->SetPlaneButtonCheck(o, o == orientation);
  }
  FillPlaneCombo();
  if (m_context.scene) m_context.scene->GetLayerGroup(family->group);
  ShowWorkingPlane(orientation, false);
}

// Takes the plane from the slider, not from the number field. The number is kept as the
// orientation's current plane, which OnAddAPlane later uses.
void CPlaneCommands::OnChangePlaneNumber() {
  const std::string fuz = m_planes.VerticalLayerFile();
  if (!FileExists(fuz)) {
    ShowMessage("Warning: The vertical distribution file \n" + fuz + " can't be found! ",
                "QOVA-GUI-Error", MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  const int orientation = m_planes.State().m_nPlaneOrientation;
  int* current = m_planes.CurrentPlane(orientation);
  if (!current || !m_bar || !m_context.settings) return;
  const int n = m_bar->GetPlaneSliderPos();
  *current = n;
  // The slider counts from 1 and the builder from 0: position 1 builds plane 0, position 5 builds
  // plane 4.
  m_planes.BuildPlaneLayer(n - 1, m_context.settings->variableName, orientation, kWorkingPlaneMode);
  ShowWorkingPlane(orientation, true);
  m_planes.State().m_bPlanesShown = 1;
  if (m_context.surface) m_context.surface->Redraw();
}

// Rebuilds the combo from the current orientation's list of added planes, so callers change the
// list first and then call this. Without a bar or loaded data the combo keeps its old entries.
void CPlaneCommands::FillPlaneCombo() {
  if (!m_bar || !m_context.settings || m_context.settings->dataLoaded == 0) return;
  m_bar->ResetPlaneCombo();
  if (const CIdList* added = m_planes.AddedPlanes(m_planes.State().m_nPlaneOrientation))
    for (int n : added->values) m_bar->AddPlaneComboEntry(std::to_string(n));
  // A selection set by code notifies nobody, so OnSelchangePlaneCombo does not run here and the
  // name field and settings keep their values.
  m_bar->SetPlaneComboSelection(0);
}

// Makes the chosen added plane's variable the current one and gives its layer the matching colour,
// range and vectors. True is returned only when the layer was found.
bool CPlaneCommands::OnSelchangePlaneCombo() {
  CGlobalSettings* settings = m_context.settings;
  if (!m_bar || !settings || settings->dataLoaded == 0) return false;
  const int orientation = m_planes.State().m_nPlaneOrientation;
  const PlaneFamily* family = FindPlaneFamily(orientation);
  const int selected = m_bar->GetPlaneComboSelection();
  if (!family || selected < 0) return false;
  // The entry text holds the number counted from 1: "5" gives k = 4, and the layer name ends in 4.
  const int k = std::atoi(m_bar->GetPlaneComboText(selected).c_str()) - 1;
  // OnChangePlaneNumber sets this flag and choosing an added plane clears it, even if the layer is
  // then not found.
  m_planes.State().m_bPlanesShown = 0;

  CPlotLayerGroup* group =
      m_context.scene ? m_context.scene->GetLayerGroup(family->group) : nullptr;
  CPlotLayer* layer = group ? group->GetLayer(family->layerPrefix + std::to_string(k)) : nullptr;
  if (!layer) return false;
  layer->Style().boundary = 1;

  if (settings->flow3DResultStage != 0) {
    CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
    CDataSet* main = caseData ? caseData->PeekDataSet(settings->projectBasePath) : nullptr;
    if (main) {
      // Each plane's variables are stored under the plain name followed by the family's infix and
      // the plane index, so the three velocity components must share this suffix.
      const std::string suffix = family->infix + std::to_string(k);
      layer->SetVectorField(main->PeekVariable("U Velocity (x)" + suffix),
                            main->PeekVariable("V Velocity (y)" + suffix),
                            main->PeekVariable("W Velocity (z)" + suffix));
      layer->SetVectorScaling(m_planes.State().m_dPlaneFactors);
    }
  }

  const std::string name = layer->GetVariableName();
  m_bar->SetPlaneNameText(name);
  // Later slider moves and added planes take their variable from this setting, so they follow the
  // plane chosen here.
  settings->variableName = name;
  // A variable without an entry keeps the layer's present line colour and range.
  const int entry = TableEntryOf(name, orientation);
  if (entry >= 0) {
    // Packs the colour with red in the lowest byte: red 255, green 128 and blue 0 give 255 + 128 *
    // 256 = 33023.
    const int colour = (settings->planeColorRed[entry] & 0xff) |
                       (settings->planeColorGreen[entry] & 0xff) << 8 |
                       (settings->planeColorBlue[entry] & 0xff) << 16;
    layer->Style().boundaryLineColour = colour;
    layer->SetDisplayRange(settings->value3DMin[entry], settings->value3DMax[entry]);
  }
  return true;
}

// Gives the current plane a layer that stays when the slider moves on. The mesh and group are
// checked before the list is touched, so a failed add leaves no combo entry.
void CPlaneCommands::OnAddAPlane() {
  const int orientation = m_planes.State().m_nPlaneOrientation;
  const PlaneFamily* family = FindPlaneFamily(orientation);
  CGlobalSettings* settings = m_context.settings;
  if (!family || !settings || !m_context.scene || !m_context.dataStore) return;
  CCaseData* caseData = m_context.dataStore->GetCaseData(0);
  const int n = *m_planes.CurrentPlane(orientation);
  const int k = n - 1;
  // A plane the mesh does not have gets no layer and no entry.
  const CMeshBlock* mesh =
      caseData ? caseData->PeekMeshBlock(family->meshPrefix + std::to_string(k)) : nullptr;
  CPlotLayerGroup* group = m_context.scene->GetLayerGroup(family->group);
  if (!mesh || !group) return;

  const std::string name = family->layerPrefix + std::to_string(k);
  CPlotLayer* layer = group->AddLayer(name, k);
  // When AddLayer returns null, a layer already under this name is used and set up again.
  if (!layer) layer = group->GetLayer(name);
  if (!layer) return;
  // The list takes the number counted from 1, and adding the same plane twice leaves a single
  // entry.
  if (CIdList* added = m_planes.AddedPlanes(orientation)) added->AddIfAbsent(n);
  layer->Initialize(name, orientation, k);
  m_planes.SetTableEntry(orientation, n, layer);

  layer->SetGrid(mesh->Nodes().data(), mesh->ni, mesh->nj, mesh->nk);
  layer->SetNodeCodes(mesh->normalCode, mesh->deadCode, mesh->specialCode);
  layer->SetCells(&mesh->cells, mesh->cellCount);
  const std::string suffix = family->infix + std::to_string(k);
  const CDataSet* beds = caseData->PeekDataSetById(0);
  // Bed and variable values are both optional; a missing one leaves its setter uncalled and the
  // layer is still added.
  if (const CVariable* bed = beds ? beds->PeekVariable(kPlaneBedVariable + suffix) : nullptr)
    layer->SetElevationValues(bed);
  CDataSet* main = caseData->PeekDataSet(settings->projectBasePath);
  if (CVariable* values = main ? main->PeekVariable(settings->variableName + suffix) : nullptr)
    layer->SetVariableValues(values);
  // The range comes from the layer's own data, so this has to follow SetVariableValues. Choosing
  // the plane in the combo later may replace it with the settings' range.
  layer->SetDisplayRange(layer->GetDataMin(), layer->GetDataMax());

  // The new layer copies the working plane's mesh lines, vectors and variable name.
  // OnSelchangePlaneCombo reads that name back to find the colour and range.
  if (const CPlotLayer* working = m_planes.WorkingPlane(orientation)) {
    layer->Style().meshLines = working->GetStyle().meshLines;
    layer->Style().vectors = working->GetStyle().vectors;
    layer->SetVariableName(working->GetVariableName());
  }
  group->GetLayerByNumber(family->workingNumber);
  FillPlaneCombo();
}

// Removes the plane selected in the combo, which need not be the one on the slider, and makes its
// number the current plane. The list, the layer, the table entry and the combo all have to be
// updated together.
void CPlaneCommands::OnDeleteAPlane() {
  const int orientation = m_planes.State().m_nPlaneOrientation;
  const PlaneFamily* family = FindPlaneFamily(orientation);
  if (!family || !m_bar) return;
  const int selected = m_bar->GetPlaneComboSelection();
  if (selected < 0) return;
  const int n = std::atoi(m_bar->GetPlaneComboText(selected).c_str());
  *m_planes.CurrentPlane(orientation) = n;
  if (CIdList* added = m_planes.AddedPlanes(orientation)) added->RemoveValue(n);
  if (CPlotLayerGroup* group =
          m_context.scene ? m_context.scene->GetLayerGroup(family->group) : nullptr) {
    const std::string name = family->layerPrefix + std::to_string(n - 1);
    if (group->FindLayer(name)) {
      // A layer that has been drawn frees its lists with the view's context current.
      if (m_context.surface) m_context.surface->MakeCurrent();
      group->RemoveLayer(name);
    }
    group->GetLayerByNumber(family->workingNumber);
  }
  // Clears the table's pointer to the layer, which would otherwise outlast the removed layer.
  m_planes.SetTableEntry(orientation, n, nullptr);
  FillPlaneCombo();
}

// Asks for a change to the vertical levels and rebuilds the planes to match. A cancelled dialog,
// or a choice that does not apply, changes nothing.
void CPlaneCommands::OnVerticalDistribution() {
  CGlobalSettings* settings = m_context.settings;
  if (!settings || !m_verticalDialog || !m_planeEdits) return;
  const std::string fuz = m_planes.VerticalLayerFile();
  if (!FileExists(fuz)) {
    ShowMessage("Warning: The vertical distribution file can't be found! ", "QOVA-GUI-Error",
                MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  const std::optional<VerticalDistributionChoice> choice =
      m_verticalDialog->AskVerticalDistribution(settings->levels);
  if (!choice || !choice->applies) return;
  const int fresh = 0;
  switch (choice->action) {
    case 1:
      // The new level count is stored before the rebuild starts. The rebuild gets pointers into
      // choice and to a local, which are valid only until this method returns.
      settings->levels = choice->levels;
      m_planeEdits->Rebuild3DPlanesAfterAddSurface(&choice->picked, &choice->fraction, &fresh);
      break;
    case 2:
      settings->levels = choice->levels;
      m_planeEdits->Rebuild3DPlanesAfterDeleteSurface(&choice->picked, &choice->fraction, &fresh);
      break;
    case 0:
      // Here the layer file is written first, and the planes are rebuilt only if the write
      // succeeded; the level count in the settings is not changed.
      if (CProject* project = m_context.projects
                                  ? m_context.projects->GetProject(settings->projectBasePath)
                                  : nullptr)
        if (project->WriteVerticalLayers(fuz, static_cast<int>(choice->exponent), choice->deviation,
                                         choice->scale))
          m_planeEdits->Rebuild3DPlanesAfterNewLevels();
      break;
    default:
      break;
  }
}
