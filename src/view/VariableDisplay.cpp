#include "view/VariableDisplay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "model/Variable.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "render/SimulationTime.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/DisplayOptionsFollowUp.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kNoColour = -1;
constexpr const char* kSuspendedLoad = "Suspended Load Concentration";
constexpr const char* kSuspendedLoadUnit = "(kg/m^3)";
constexpr int kSuspendedLoadColour = 13;

// A unit is appended exactly as written here, with or without its blank; the colour entry of
// the settings' 3D colour table marks the variable's plane in the 3D model.
struct UnitRow {
  std::string_view name;
  const char* unit;
  int colour;
};
constexpr std::array<UnitRow, 34> kUnits{{
    {"Initial Bed Elevation", " (m)", kNoColour},
    {"Initial Water Surface", " (m)", kNoColour},
    {"Maximum Deposition Thickness", " (m)", kNoColour},
    {"Maximum Erosion Thickness", " (m)", kNoColour},
    {"Water Surface", " (m)", 0},
    {"Flw Bed Elevation", " (m)", 13},
    {"Water Depth", " (m)", 1},
    {"U Velocity (x)", " (m/s)", 2},
    {"V Velocity (y)", " (m/s)", 3},
    {"W Velocity (z)", " (m/s)", 4},
    {"Velocity Magnitude", " (m/s)", 5},
    {"U Specific Discharge", " (m^2/s)", kNoColour},
    {"V Specific Discharge", " (m^2/s)", kNoColour},
    {"Total Specific Discharge", " (m^2/s)", kNoColour},
    {"X Shear Stress", " (N/m^2)", 6},
    {"Y Shear Stress", " (N/m^2)", 7},
    {"Z Shear Stress", " (N/m^2)", 8},
    {"Total Shear Stress", " (N/m^2)", 9},
    {"Eddy Viscosity", " (m^2/s)", 10},
    {"Bed Elevation", " (m)", kNoColour},
    {"Bed Change", " (m)", kNoColour},
    {"D50 Distribution", " (m)", kNoColour},
    {"Suspended Load Concentration", " (kg/m^3)", kNoColour},
    {"Bed Load Transport Rate", " (kg/s)", kNoColour},
    {"Ammonia Nitrogen (NH3)", "(mg/l)", kNoColour},
    {"Nitrate Nitrogen (NO3)", "(mg/l)", kNoColour},
    {"Inorganic Phosphorus (PO4)", "(mg/l)", kNoColour},
    {"Phytoplankton (PHYTO)", "(mg C/l)", kNoColour},
    {"Carbonaceous BOD (CBOD)", "(mg/l)", kNoColour},
    {"Dissolved Oxygen (DO)", "(mg/l)", kNoColour},
    {"Organic Nitrogen (ON)", "(mg/l)", kNoColour},
    {"Organic Phosphorus (OP)", "(mg/l)", kNoColour},
    {"Pressure", "(Pa)", 11},
    {"Concentration", "(mg/l)", 12},
}};

struct FieldUnitRow {
  std::string_view parent;
  const char* unit;
};
constexpr std::array<FieldUnitRow, 3> kFieldUnits{{
    {"Suspended Load Fractional Concentration", " (kg/m^3)"},
    {"Bed Load Fractional Transport Rate", " (kg/s)"},
    {"Layer Thickness", " (m)"},
}};

// The variables of the mesh itself, which the value-editing tools change.
constexpr std::array<std::string_view, 6> kMeshProperties{
    "Initial Bed Elevation", "Initial Water Surface",        "Bed Roughness",
    "Bed Erodibility",       "Maximum Deposition Thickness", "Maximum Erosion Thickness"};

bool IsMeshProperty(const std::string& name) {
  return std::find(kMeshProperties.begin(), kMeshProperties.end(), name) != kMeshProperties.end();
}

// Shown on the top I-J plane: what belongs to the water surface.
bool ShownOnTopPlane(const std::string& name) {
  return name == "Water Surface" || name == "Water Depth";
}

// Shown on the bottom I-J plane: what belongs to the bed.
bool ShownOnBottomPlane(const std::string& name) {
  return name == "X Shear Stress" || name == "Y Shear Stress" || name == "Z Shear Stress" ||
         name == "Total Shear Stress" || name == "Flw Bed Elevation";
}

// The names of one orientation's planes: mesh blocks, variable infix, scene group, added plane
// layers and the working plane; each but the group and the working plane is followed by the
// 0-based plane index.
struct PlaneNames {
  const char* mesh;
  const char* infix;
  const char* group;
  const char* layer;
  const char* working;
};
constexpr std::array<PlaneNames, 3> kPlaneNames{{
    {"Mesh_IJ_", "_IJ_", "Plane_IJ", "Plane_IJ_", "Working Plane_IJ"},
    {"Mesh_JK_", "_JK_", "Plane_JK", "Plane_JK_", "Working Plane_JK"},
    {"Mesh_KI_", "_KI_", "Plane_KI", "Plane_KI_", "Working Plane_KI"},
}};
constexpr int kIJ = 0;

// "Class 3" is size class index 2: the number after the first blank, less one, never below 0
// (and 0 when there is no number).
int SizeClassIndex(const std::string& name) {
  const std::size_t blank = name.find(' ');
  if (blank == std::string::npos) return 0;
  const char* first = name.data() + blank + 1;
  const char* last = name.data() + name.size();
  while (first != last && std::isspace(static_cast<unsigned char>(*first))) ++first;
  if (first != last && *first == '+') ++first;
  int number = 0;
  if (std::from_chars(first, last, number).ec != std::errc()) return 0;
  return std::max(number - 1, 0);
}

bool HistoryShown(const CGlobalSettings& settings) {
  return settings.flowResultStage == 4 || settings.sedimentResultStage == 3 ||
         settings.sedimentResultStage == 4 || settings.wqResultStage == 3 ||
         settings.chemResultStage == 3;
}

void SetTitleLabel(CScene* scene, int number, const std::string& text) {
  if (!scene) return;
  CTextLabelList* titles = scene->GetTextLabelList("Title");
  if (CTextLabel* label = titles ? titles->GetLabel(number) : nullptr) label->SetText(text);
}

}  // namespace

// One run of the refresh: the copies of the two names (units are appended to these, never to
// the settings), and what the steps pass on to each other.
struct CVariableDisplay::Refresh {
  explicit Refresh(CGlobalSettings& shownSettings) : settings(shownSettings) {}

  CGlobalSettings& settings;
  CScene* scene = nullptr;
  CCaseData* caseData = nullptr;
  CDataSet* dataSet = nullptr;
  std::string name, parent;
  bool model3D = false;
  CVariable* variable = nullptr;
  // The plane layer that shows the variable besides the current layer (3D model only).
  CPlotLayer* planeLayer = nullptr;
  // The mesh whose sections the XY plot runs along.
  CMeshBlock* profileMesh = nullptr;

  CPlotLayer* CurrentLayer() const { return scene ? scene->GetCurrentPlotLayer() : nullptr; }
};

CPlaneLayers& CVariableDisplay::PlaneLayers() const { return m_planeCommands.Layers(); }

CPlaneState& CVariableDisplay::Planes() const { return PlaneLayers().State(); }

void CVariableDisplay::Register(CCommandRouter& router) {
  router.Register(kPlaneCombo, [this] { OnSelchangePlaneCombo(); });
}

void CVariableDisplay::OnSelchangePlaneCombo() {
  if (m_planeCommands.OnSelchangePlaneCombo()) RefreshVariableDisplay();
}

void CVariableDisplay::RefreshVariableDisplay() {
  CGlobalSettings& settings = *m_context.settings;
  Refresh refresh{settings};
  refresh.scene = m_context.scene;
  refresh.name = settings.variableName;
  refresh.parent = settings.variableParent;
  refresh.model3D = IsThreeD(ModelModeOf(settings.modelMode));
  refresh.caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  if (refresh.caseData) {
    refresh.dataSet = refresh.caseData->PeekDataSet(settings.projectBasePath);
    refresh.profileMesh = refresh.caseData->PeekMeshBlock(settings.projectBasePath);
  }
  if (refresh.dataSet) refresh.variable = refresh.dataSet->PeekVariable(refresh.name);

  // The mesh's own variables are drawn on the nodes' z; results on their elevation values.
  if (CPlotLayer* layer = refresh.CurrentLayer()) {
    const int onElevation = IsMeshProperty(refresh.name) ? 0 : 1;
    layer->Style().meshLinesOnSurface = onElevation;
    layer->Style().shadingOnSurface = onElevation;
  }

  if (refresh.model3D && refresh.scene) ShowOnPlane(refresh);

  if (refresh.variable) {
    if (!refresh.model3D)
      if (CPlotLayer* layer = refresh.CurrentLayer()) layer->SetVariableValues(refresh.variable);
    ApplyRange(refresh, *refresh.variable, true);
    WriteXYPlot(refresh, false);
    WriteTimeLabel(*refresh.variable);
    WriteVariableTitle(refresh);
  } else if (refresh.dataSet && refresh.name != refresh.parent) {
    // A component of the field the parent names; a parent node itself shows nothing new.
    CField* field = refresh.dataSet->PeekField(refresh.parent);
    if (CVariable* component = field ? field->GetComponent(refresh.name) : nullptr) {
      if (CPlotLayer* layer = refresh.CurrentLayer()) layer->SetVariableValues(component);
      refresh.planeLayer = nullptr;
      ApplyRange(refresh, *component, false);
      WriteXYPlot(refresh, true);
      WriteTimeLabel(*component);
      WriteComponentTitle(refresh, *component);
    }
  }

  SetEditingSwitches();
  if (m_context.surface) m_context.surface->Redraw();
}

void CVariableDisplay::ShowOnPlane(Refresh& refresh) {
  if (ShownOnTopPlane(refresh.name))
    ShowOnIJPlane(refresh, std::max(refresh.settings.levelCount, 1));
  else if (ShownOnBottomPlane(refresh.name))
    ShowOnIJPlane(refresh, 1);
  else
    ShowOnCurrentPlane(refresh);
}

void CVariableDisplay::ShowOnIJPlane(Refresh& refresh, int planeNumber) {
  if (Planes().m_nPlaneOrientation != kIJ) m_planeCommands.OnPlaneIJ();
  Planes().m_nPlaneIJ = planeNumber;
  m_host.SetPlaneSliderPosition(Planes().m_nPlaneIJ);
  m_planeCommands.OnChangePlaneNumber();
  // The surface and bed quantities are 2D variables, shown on an I-J plane as they are.
  refresh.variable = refresh.dataSet ? refresh.dataSet->PeekVariable(refresh.name) : nullptr;
  BindPlaneLayers(refresh, kIJ, Planes().m_nPlaneIJ - 1, refresh.name);
}

void CVariableDisplay::ShowOnCurrentPlane(Refresh& refresh) {
  const int orientation = Planes().m_nPlaneOrientation;
  if (orientation < 0 || orientation >= static_cast<int>(kPlaneNames.size())) return;
  CGlobalSettings& settings = refresh.settings;
  const bool suspendedLoad = refresh.parent == kSuspendedLoad;
  int sizeClass = 0;
  if (suspendedLoad) {
    // The field's node itself shows its first class.
    if (refresh.name.find("Class") == std::string::npos) {
      refresh.name = "Class 1";
      settings.variableName = refresh.name;
    }
    sizeClass = SizeClassIndex(refresh.name);
  }

  const PlaneNames& names = kPlaneNames[static_cast<std::size_t>(orientation)];
  const int planeNumber = orientation == kIJ ? Planes().m_nPlaneIJ
                          : orientation == 1 ? Planes().m_nPlaneJK
                                             : Planes().m_nPlaneKI;
  const std::string index = std::to_string(planeNumber - 1);
  refresh.profileMesh =
      refresh.caseData ? refresh.caseData->PeekMeshBlock(names.mesh + index) : nullptr;

  refresh.variable = nullptr;
  if (refresh.dataSet) {
    if (suspendedLoad && settings.sediment3DResultStage != 0) {
      // A class beyond the field's components has no values to show.
      CField* field = refresh.dataSet->PeekField(std::string(kSuspendedLoad) + names.infix + index);
      refresh.variable = field ? field->GetComponent(sizeClass) : nullptr;
    } else {
      refresh.variable = refresh.dataSet->PeekVariable(refresh.name + names.infix + index);
    }
  }
  BindPlaneLayers(refresh, orientation, planeNumber - 1,
                  suspendedLoad ? refresh.parent : refresh.name);

  m_host.SetPlaneSliderPosition(planeNumber);
  m_planeCommands.OnChangePlaneNumber();
}

void CVariableDisplay::BindPlaneLayers(Refresh& refresh, int orientation, int k,
                                       const std::string& shownName) {
  const PlaneNames& names = kPlaneNames[static_cast<std::size_t>(orientation)];
  CPlotLayerGroup* group = refresh.scene->GetLayerGroup(names.group);
  if (!group) return;
  if (refresh.variable) {
    refresh.planeLayer = group->GetLayer(names.layer + std::to_string(k));
    if (refresh.planeLayer) {
      refresh.planeLayer->SetVariableValues(refresh.variable);
      refresh.planeLayer->SetVariableName(shownName);
    }
    const std::array<CPlotLayer*, 3> working{Planes().m_pWorkingPlaneIJ, Planes().m_pWorkingPlaneJK,
                                             Planes().m_pWorkingPlaneKI};
    CPlotLayer* workingPlane = working[static_cast<std::size_t>(orientation)];
    if (Planes().m_bPlanesShown && workingPlane) {
      workingPlane->SetVariableValues(refresh.variable);
      workingPlane->SetVariableName(shownName);
      refresh.planeLayer = workingPlane;
    }
    m_host.SetPlaneNameText(shownName);
  }
  // The working plane becomes the current layer again, as the slider's plane is the one shown.
  if (Planes().m_bPlanesShown) group->GetLayer(names.working);
}

void CVariableDisplay::ApplyRange(Refresh& refresh, CVariable& variable, bool waterDepthRule) {
  const CGlobalSettings& settings = refresh.settings;
  double minimum = variable.GetRangeMin(), maximum = variable.GetRangeMax();
  // A depth below the bed is a wet-dry artefact, not a value to colour.
  if (waterDepthRule && refresh.name == "Water Depth" && minimum < 0.0) minimum = 0.0;

  CPlotLayer* layer = refresh.CurrentLayer();
  CColorLegend* legend = refresh.scene ? refresh.scene->GetColorLegend() : nullptr;
  auto showRange = [&](double lo, double hi) {
    if (layer) layer->SetDisplayRange(lo, hi);
    if (legend) legend->SetRange(lo, hi);
    if (refresh.planeLayer) refresh.planeLayer->SetDisplayRange(lo, hi);
  };
  const bool keepRange =
      layer && layer->GetStyle().keepRange != 0 && settings.variableName == settings.keepRangeName;
  if (!keepRange) showRange(minimum, maximum);

  m_state.m_pValues = variable.GetValues().data();
  m_state.m_pVariable = &variable;
  m_state.m_dValueMin = layer ? layer->GetDisplayMin() : minimum;
  m_state.m_dValueMax = layer ? layer->GetDisplayMax() : maximum;

  if (HistoryShown(settings) && m_state.m_nHistoryRange == kGlobalHistoryRange) {
    m_state.m_dValueMin = variable.GetInitialMin();
    m_state.m_dValueMax = variable.GetInitialMax();
    showRange(m_state.m_dValueMin, m_state.m_dValueMax);
  }
}

void CVariableDisplay::WriteXYPlot(const Refresh& refresh, bool component) {
  if (m_host.GetXYSeriesCount() < 1) m_host.AddXYSeries("CS", 0);
  // Only the cross-section plot follows the variable; the other plots keep their own titles.
  if (m_state.m_nXYDataType != 0) return;
  const int direction = m_state.m_nSectionDirection;
  if (direction != 0 && direction != 1) return;

  const CGlobalSettings& settings = refresh.settings;
  const std::string across = direction == 0 ? " in I Direction" : " in J Direction";
  const std::string& valueTitle = component ? settings.variableParent : settings.variableName;
  m_host.SetXYGraphTitle(settings.variableName + across);
  m_host.SetXYYAxisTitle(valueTitle);
  m_host.SetXYRightAxisTitle(valueTitle);
  const bool distance = m_state.m_bXAxisDistance != 0;
  m_host.SetXYXAxisTitle((distance ? "Distance" : "Cross Section Number") + across);

  // A plane without its mesh has no sections to measure.
  const CMeshBlock* mesh = refresh.profileMesh;
  if (!mesh) return;
  const int points = direction == 0 ? mesh->nj : mesh->ni;
  const double length = direction == 0 ? mesh->longestILine : mesh->longestJLine;
  m_host.SetXYRanges(0.0, distance ? length : static_cast<double>(points), m_state.m_dValueMin,
                     m_state.m_dValueMax);
  m_host.SetXYPointCount(0, points);
  // Else the old variable's curve would stand under the new title.
  if (m_sections) m_sections->RedrawLiveSection();
}

void CVariableDisplay::WriteTimeLabel(const CVariable& variable) {
  SetTitleLabel(m_context.scene, 1, FormatSimulationTime(variable.GetTime()));
}

void CVariableDisplay::WriteVariableTitle(Refresh& refresh) {
  const CGlobalSettings& settings = refresh.settings;
  CColorLegend* legend = refresh.scene ? refresh.scene->GetColorLegend() : nullptr;
  // In the 3D model the legend's title and the plane's lines take the variable's colour.
  auto markPlane = [&](int entry, const std::string& title) {
    if (!refresh.model3D || entry < 0 || entry >= CGlobalSettings::kPaletteSize) return;
    const int red = settings.planeColorRed[entry], green = settings.planeColorGreen[entry],
              blue = settings.planeColorBlue[entry];
    if (legend) {
      legend->SetTitleColor(red / 255.0, green / 255.0, blue / 255.0);
      legend->SetTitle(title);
    }
    if (refresh.planeLayer)
      refresh.planeLayer->Style().meshLineColour = red | (green << 8) | (blue << 16);
  };

  std::string title = refresh.name;
  for (const UnitRow& row : kUnits)
    if (title == row.name) {
      title += row.unit;
      if (row.colour != kNoColour) markPlane(row.colour, title);
      break;
    }
  if (refresh.parent == kSuspendedLoad)
    markPlane(kSuspendedLoadColour, refresh.parent + kSuspendedLoadUnit);
  SetTitleLabel(refresh.scene, 0, title);
}

void CVariableDisplay::WriteComponentTitle(const Refresh& refresh, const CVariable& component) {
  std::string title = refresh.parent;
  for (const FieldUnitRow& row : kFieldUnits)
    if (title == row.parent) {
      title += row.unit;
      break;
    }
  // Bed layers are titled by the layer the field gave back.
  const std::string& shown =
      refresh.parent == "Layer Thickness" ? component.GetName() : refresh.name;
  SetTitleLabel(refresh.scene, 0, title + ": " + shown);
}

void CVariableDisplay::SetEditingSwitches() {
  CScene* scene = m_context.scene;
  CPlotLayer* layer = scene ? scene->GetCurrentPlotLayer() : nullptr;
  if (!layer) return;
  const CGlobalSettings& settings = *m_context.settings;
  // While a value of the mesh or the bed is shown the editing tools need every node and the
  // boundary markers; results hide the markers.
  if (IsMeshProperty(settings.variableName) || settings.variableParent == "Layer Thickness" ||
      settings.variableParent == "Layer Sample") {
    layer->Style().dryArea = 0;
    layer->RecordTable().SetVisible(1);
  } else {
    layer->RecordTable().SetVisible(0);
  }
}
