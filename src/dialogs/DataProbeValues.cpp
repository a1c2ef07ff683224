/*
 * Turns a node number and a data source into the rows of the probe's two lists, and moves that
 * node by steps, by a typed G or by the nearest point. Constant tables say which label and value
 * pairs a source shows; ShowNodeValues finds the mesh, reads the node's position and bed once and
 * formats the cells from them. The node operations change only g, i and j, and a change of source
 * only the source and the second list's columns, so ShowNodeValues has to run afterwards for the
 * rows to follow. The extractions hand the same source, data set and transform to the file
 * writers.
 */
#include "dialogs/DataProbeValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "analysis/NearestNode.h"
#include "analysis/PolylineExtraction.h"
#include "analysis/PolylineFile.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "model/NodeList.h"
#include "platform/Platform.h"

namespace {

// --- The value list -----------------------------------------------------------------------

enum class ProbeValue {
  None,      // an empty pair
  WorldX,    // the node's map X
  WorldY,    // the node's map Y
  Bed,       // "Flw Bed Elevation" where the data set has it, else "Initial Bed Elevation"
  Depth,     // "Water Surface" less the bed, never below 0
  Variable,  // the named variable
};

// The variable name counts only for ProbeValue::Variable; the other kinds are worked out from the
// NodeReading.
struct ProbeCell {
  const char* label = "";
  ProbeValue value = ProbeValue::None;
  const char* variable = "";
};

// Two pairs side by side fill the four columns of the value list; a row with a single pair has
// kNone as its second.
struct ProbeRowSpec {
  ProbeCell first;
  ProbeCell second;
};

constexpr ProbeCell Var(const char* label, const char* variable) {
  return {label, ProbeValue::Variable, variable};
}
// The water-quality and chemical rows are labelled with the variable's own name.
constexpr ProbeCell Named(const char* name) { return {name, ProbeValue::Variable, name}; }

constexpr ProbeCell kWorldX{"X Coord (m)", ProbeValue::WorldX, ""};
constexpr ProbeCell kWorldY{"Y Coord (m)", ProbeValue::WorldY, ""};
constexpr ProbeCell kBed{"Z Coord (m)", ProbeValue::Bed, ""};
constexpr ProbeCell kNone{};

// The bed is read straight from "Initial Bed Elevation" here, whereas kBed in the result tables
// prefers "Flw Bed Elevation" when the data set has it.
constexpr ProbeRowSpec kInitialConditionRows[] = {
    {kWorldX, kNone},
    {kWorldY, kNone},
    {Var("Z Coord (m)", "Initial Bed Elevation"), kNone},
    {Var("Int. Water Level (m)", "Initial Water Surface"), kNone},
    {Var("Roughness", "Bed Roughness"), kNone},
};

constexpr ProbeRowSpec kFlowRows[] = {
    {kWorldX, kWorldY},
    {kBed, Var("Water Surface (m)", "Water Surface")},
    {{"Water Depth (m)", ProbeValue::Depth, ""}, Var("Velocity Mag.(m/s)", "Velocity Magnitude")},
    {Var("X Velocity (m/s)", "U Velocity (x)"), Var("Y Velocity (m/s)", "V Velocity (y)")},
    {Var("X Sp. Discharge (m^2/s)", "U Specific Discharge"),
     Var("Y Sp. Discharge (m^2/s)", "V Specific Discharge")},
    {Var("Sp. Discharge (m^2/s)", "Total Specific Discharge"),
     Var("X Shear Stress(N/m^2)", "X Shear Stress")},
    {Var("Y Shear Stress(N/m^2)", "Y Shear Stress"),
     Var("Shear Stress(N/m^2)", "Total Shear Stress")},
    {Var("Eddy Viscosity(m^2/s)", "Eddy Viscosity"), Var("Froude Number", "Froude Number")},
};

constexpr ProbeRowSpec kSedimentRows[] = {
    {kWorldX, kWorldY},
    {kBed, Var("Bed Elevation (m)", "Bed Elevation")},
    {Var("Bed Change (m)", "Bed Change"), Var("D50 Distribution (m)", "D50 Distribution")},
    {Var("Suspended Load Concentration (kg/m^3)", "Suspended Load Concentration"),
     Var("Bed Load Transport Rate (kg/m/s", "Bed Load Transport Rate")},
};

constexpr ProbeRowSpec kWaterQualityRows[] = {
    {kWorldX, kWorldY},
    {kBed, Named("Ammonia Nitrogen (NH3)")},
    {Named("Nitrate Nitrogen (NO3)"), Named("Inorganic Phosphorus (PO4)")},
    {Named("Phytoplankton (PHYTO)"), Named("Carbonaceous BOD (CBOD)")},
    {Named("Dissolved Oxygen (DO)"), Named("Organic Nitrogen (ON)")},
    {Named("Organic Phosphorus (OP)"), kNone},
};

constexpr ProbeRowSpec kChemicalRows[] = {
    {kWorldX, kWorldY},
    {kBed, Named("Concentration in mg/l (water)")},
    {Named("Dissolved Fraction (water)"), Named("Particulate Fraction (water)")},
    {Named("Concentration in mg/l/s (water)"), Named("Dissolved Fraction (bed)")},
    {Named("Particulate Fraction (bed)"), kNone},
};

// The spans point at the constant tables above, so they stay valid after the return. A number that
// matches no result source gets the initial condition rows.
std::span<const ProbeRowSpec> RowsOf(int source) {
  switch (source) {
    case kFlowResultsSource:
      return kFlowRows;
    case kSedimentResultsSource:
      return kSedimentRows;
    case kWaterQualityResultsSource:
      return kWaterQualityRows;
    case kChemicalResultsSource:
      return kChemicalRows;
    default:
      return kInitialConditionRows;
  }
}

// --- The second list ----------------------------------------------------------------------

constexpr const char* kSizeClassFields[] = {"Initial Bed Composition", "Final Bed Composition",
                                            "Suspended Load Fractional Concentration",
                                            "Bed Load Fractional Transport Rate"};
// These names stand in the order of ChemicalColumns, as kSizeClassFields does for SedimentColumns.
// FillSecondRows makes one cell per name, so a name added or moved here needs its column added or
// moved too.
constexpr const char* kBedLayerFields[] = {
    "Concentration in mg/l (bed)", "Concentration in mg/kg (bed)", "Concentration in mg/l/s (bed)"};

std::vector<ProbeListColumn> BlankColumns() {
  return std::vector<ProbeListColumn>(4, {"    ", 80});
}

std::vector<ProbeListColumn> SedimentColumns() {
  return {{"Int.Bed.Comp.", 130},
          {"Fin.Bed.Comp.", 130},
          {"Susp.Concent.", 130},
          {"Bedload.Tran.", 130}};
}

std::vector<ProbeListColumn> ChemicalColumns() {
  return {{"Concentration in mg/l (bed)", 170},
          {"Concentration in mg/kg (bed)", 170},
          {"Concentration in mg/l/s (bed)", 170}};
}

// --- Reading the settings -----------------------------------------------------------------

int ResultStage(const CGlobalSettings& settings, int source) {
  switch (source) {
    case kFlowResultsSource:
      return settings.flowResultStage;
    case kSedimentResultsSource:
      return settings.sedimentResultStage;
    case kWaterQualityResultsSource:
      return settings.wqResultStage;
    case kChemicalResultsSource:
      return settings.chemResultStage;
    default:
      // A source without a stage of its own counts as loaded, since OnSelchangeDataSource refuses
      // on 0.
      return 1;
  }
}

// The path and the two counts are read from the settings at each call, not kept, so a change of
// project takes effect at the next operation.
std::string BasePath() { return g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : ""; }
int SizeClassCount() { return g_pGlobalSettings ? g_pGlobalSettings->sizeClassCount : 0; }
int BedLayerCount() { return g_pGlobalSettings ? g_pGlobalSettings->chemBedLayerCount : 0; }

// --- Values at a node ---------------------------------------------------------------------

double ValueAt(const CDataSet* dataSet, const std::string& name, int node) {
  const BoundColumn column{ColumnValue::Variable, VariableValues(dataSet, name)};
  return column.At(static_cast<std::size_t>(node));
}

// Component `component` of the field at the node; 0 where the field, the component or the
// node's value is missing.
double ComponentAt(CField* field, int component, int node) {
  const CVariable* values = field ? field->GetComponent(component) : nullptr;
  // A component shorter than the mesh gives 0 instead of a read past its end. A negative node
  // would turn into a huge size_t and fail the same test.
  if (!values || static_cast<std::size_t>(node) >= values->GetValues().size()) return 0.0;
  return values->GetValues()[static_cast<std::size_t>(node)];
}

// What the rows of one node read: its world point and its bed.
struct NodeReading {
  const CDataSet* dataSet = nullptr;
  int node = 0;
  double worldX = 0.0;
  double worldY = 0.0;
  // Chosen once per node, so that the bed cell and the depth cell rest on the same elevation.
  double bed = 0.0;
};

std::string CellValue(const ProbeCell& cell, const NodeReading& at) {
  switch (cell.value) {
    case ProbeValue::None:
      return std::string();
    case ProbeValue::WorldX:
      return FormatGeneral(at.worldX);
    case ProbeValue::WorldY:
      return FormatGeneral(at.worldY);
    case ProbeValue::Bed:
      return FormatGeneral(at.bed);
    case ProbeValue::Depth:
      // With a water surface of 12.5 and a bed of 10 the cell shows 2.5; with a bed of 13 it shows
      // 0.
      return FormatGeneral(DepthAbove(ValueAt(at.dataSet, "Water Surface", at.node), at.bed));
    case ProbeValue::Variable:
      return FormatGeneral(ValueAt(at.dataSet, cell.variable, at.node));
  }
  return std::string();
}

// --- The edits ----------------------------------------------------------------------------

// Nine significant digits bring every float back unchanged.
std::string FloatEditText(float value) {
  // Nine digits with sign, point and exponent, as in -1.17549435e-38, take 15 characters, so the
  // conversion fits and its error code need not be looked at.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 9);
  // to_chars writes no terminating zero; the end pointer it returns sets the length. 0.1f comes
  // out as 0.100000001.
  return std::string(buffer, result.ptr);
}

std::optional<ExchangeFailure> ReadFloat(const std::string& text, float& value) {
  // Read as a double first, so that 1e39, a valid double but above the largest float of about
  // 3.4e38, is refused before the narrowing cast. `value` is written only after both tests.
  double number = 0.0;
  if (auto failure = ReadNumber(text, number)) return failure;
  // A float holds no more; the data exchange turns such a number down.
  if (std::fabs(number) > std::numeric_limits<float>::max())
    return ExchangeFailure{"Please enter a number."};
  value = static_cast<float>(number);
  return std::nullopt;
}

// The step rules: a step within the line moves G by `delta`, held to the mesh's nodes; a step
// past the edge leaves the index on the edge and G where it was. The sums are taken wide, so
// that a typed index at the edge of the int range steps like any other.
void Step(int& index, int& g, int extent, int direction, int delta, int nodeCount) {
  const long long stepped = static_cast<long long>(index) + direction;
  // On a mesh of NI 10 and NJ 5, stepping up in J from I 3, J 2, G 13 uses a delta of 10 and gives
  // J 3 and G 23. From J 5 the sum is 6, past the extent, so J stays 5 and G stays as it is.
  if (stepped >= 1 && stepped <= extent) {
    index = static_cast<int>(stepped);
    // The clamp matters when the typed numbers disagree: with 50 nodes, J 2 and G 48 step up to J
    // 3 and G 50, not 58.
    g = static_cast<int>(
        std::clamp(static_cast<long long>(g) + static_cast<long long>(delta) * direction, 1LL,
                   static_cast<long long>(nodeCount)));
  } else {
    // The edge is picked by the direction alone. With an extent of 10, stepping up from a typed 40
    // gives 10 and stepping down from -5 gives 1.
    index = direction > 0 ? extent : 1;
  }
}

}  // namespace

// The position in this array is the source number: OnSelchangeDataSource uses the combo's index
// both to find the entry and as the new source. The order must therefore match the source
// constants.
const std::array<ProbeSourceEntry, kProbeSourceCount>& ProbeSources() {
  static const std::array<ProbeSourceEntry, kProbeSourceCount> sources{{
      {"Initial Conditions", nullptr},
      {"Flow Results", "Flow results are not available !"},
      {"Sediment Results", "Sediment results are not available !"},
      {"Water Quality Results", "Water quality results are not available !"},
      {"Chemical Results", "Chemical results are not available !"},
  }};
  return sources;
}

const std::array<ProbeListColumn, 4>& ProbeValueColumns() {
  static const std::array<ProbeListColumn, 4> columns{
      {{"Variable", 150}, {"Value", 90}, {"Variable", 150}, {"Value", 90}}};
  return columns;
}

// In g(g) the outer name is the member and the inner one the argument. The start node is not
// checked against a mesh here; ShownNode does that when rows are wanted. Both lists stay without
// rows until ShowNodeValues runs.
CDataProbeValues::CDataProbeValues(CCaseData* caseData, CNodeList* polyline, int i, int j, int g)
    : g(g),
      i(i),
      j(j),
      m_caseData(caseData),
      m_polyline(polyline),
      m_secondColumns(BlankColumns()) {}

ProbeEditTexts CDataProbeValues::EditTexts() const {
  // The order must follow ProbeEdit, by which ReadEdits indexes the same array.
  return {EditText(g), EditText(i), EditText(j), FloatEditText(x), FloatEditText(y)};
}

std::optional<ProbeEditRefusal> CDataProbeValues::ReadEdits(const ProbeEditTexts& texts) {
  int* const integers[] = {&g, &i, &j};
  for (int edit = kProbeGEdit; edit <= kProbeJEdit; ++edit)
    if (auto failure = ReadInteger(texts[static_cast<std::size_t>(edit)], *integers[edit]))
      return ProbeEditRefusal{static_cast<ProbeEdit>(edit), *failure};
  if (auto failure = ReadFloat(texts[kProbeXEdit], x))
    return ProbeEditRefusal{kProbeXEdit, *failure};
  if (auto failure = ReadFloat(texts[kProbeYEdit], y))
    return ProbeEditRefusal{kProbeYEdit, *failure};
  return std::nullopt;
}

CMeshBlock* CDataProbeValues::Mesh() const {
  return m_caseData ? m_caseData->PeekMeshBlock(BasePath()) : nullptr;
}

CDataSet* CDataProbeValues::DataSet() const {
  return m_caseData ? m_caseData->PeekDataSet(BasePath()) : nullptr;
}

bool CDataProbeValues::CanSelectNodes() const {
  const CMeshBlock* mesh = Mesh();
  // The node operations rely on this test: a positive NI keeps the division and remainder in
  // OnEnter and OnProbe defined, and a positive node count keeps the lower bound of their clamps
  // from exceeding the upper.
  return mesh && mesh->ni > 0 && mesh->nj > 0 && mesh->LayerNodeCount() > 0;
}

int CDataProbeValues::ShownNode(const CMeshBlock& mesh) const {
  return g >= 1 && g <= mesh.LayerNodeCount() ? g - 1 : -1;
}

void CDataProbeValues::ShowNodeValues() {
  if (!m_caseData) return;
  const CMeshBlock* mesh = Mesh();
  const int node = mesh ? ShownNode(*mesh) : -1;
  // Cleared before the node is tested, so that a G outside the mesh leaves an empty list and not
  // the rows of the node shown before.
  m_valueRows.clear();
  // Only these two sources touch the second list; under the others it keeps the rows it last had.
  const bool secondList = m_source == kSedimentResultsSource || m_source == kChemicalResultsSource;
  if (secondList) m_secondRows.clear();
  if (node < 0) return;
  const CDataSet* dataSet = DataSet();
  FillValueRows(*mesh, dataSet, node);
  if (secondList) FillSecondRows(dataSet, node);
}

void CDataProbeValues::FillValueRows(const CMeshBlock& mesh, const CDataSet* dataSet, int node) {
  NodeReading at;
  at.dataSet = dataSet;
  at.node = node;
  // The index needs no test here, because ShowNodeValues passes on only a node that ShownNode
  // found within the mesh.
  const CMeshNode& meshNode = mesh.Nodes()[static_cast<std::size_t>(node)];
  MapTransform::Of(g_pGlobalSettings).ToMap(meshNode.x, meshNode.y, at.worldX, at.worldY);
  const bool flowBed = dataSet && dataSet->PeekVariable("Flw Bed Elevation");
  at.bed = ValueAt(dataSet, flowBed ? "Flw Bed Elevation" : "Initial Bed Elevation", node);
  // Rows are appended, so the caller must have emptied the list. A kNone pair becomes two empty
  // strings.
  for (const ProbeRowSpec& row : RowsOf(m_source))
    m_valueRows.push_back(
        {row.first.label, CellValue(row.first, at), row.second.label, CellValue(row.second, at)});
}

void CDataProbeValues::FillSecondRows(const CDataSet* dataSet, int node) {
  const bool sediment = m_source == kSedimentResultsSource;
  // The fields are looked up once, ahead of the rows. A missing one keeps its place as a null,
  // which ComponentAt reads as 0, so the values after it stay under their own columns.
  std::vector<CField*> fields;
  for (const char* name : sediment ? std::span<const char* const>(kSizeClassFields)
                                   : std::span<const char* const>(kBedLayerFields))
    fields.push_back(dataSet ? dataSet->PeekField(name) : nullptr);
  // A negative count in the settings is treated as none and gives no rows.
  const int count = std::max(sediment ? SizeClassCount() : BedLayerCount(), 0);
  for (int k = 0; k < count; ++k) {
    std::vector<std::string> row;
    row.reserve(fields.size());
    // Row k holds component k of each field: three size classes give three rows of four values for
    // the sediment source.
    for (CField* field : fields) row.push_back(FormatGeneral(ComponentAt(field, k, node)));
    m_secondRows.push_back(std::move(row));
  }
}

bool CDataProbeValues::OnNextI() {
  const CMeshBlock* mesh = CanSelectNodes() ? Mesh() : nullptr;
  if (!mesh) return false;
  Step(i, g, mesh->ni, +1, 1, mesh->LayerNodeCount());
  return true;
}

bool CDataProbeValues::OnNextJ() {
  const CMeshBlock* mesh = CanSelectNodes() ? Mesh() : nullptr;
  if (!mesh) return false;
  // Nodes are stored one row of NI after another, so the neighbour along J lies NI elements away.
  // The extent is NJ, as it is J that must stay on its line.
  Step(j, g, mesh->nj, +1, mesh->ni, mesh->LayerNodeCount());
  return true;
}

bool CDataProbeValues::OnPreviousI() {
  const CMeshBlock* mesh = CanSelectNodes() ? Mesh() : nullptr;
  if (!mesh) return false;
  Step(i, g, mesh->ni, -1, 1, mesh->LayerNodeCount());
  return true;
}

bool CDataProbeValues::OnPreviousJ() {
  const CMeshBlock* mesh = CanSelectNodes() ? Mesh() : nullptr;
  if (!mesh) return false;
  Step(j, g, mesh->nj, -1, mesh->ni, mesh->LayerNodeCount());
  return true;
}

bool CDataProbeValues::OnEnter() {
  const CMeshBlock* mesh = CanSelectNodes() ? Mesh() : nullptr;
  if (!mesh) return false;
  g = std::clamp(g, 1, mesh->LayerNodeCount());
  i = (g - 1) % mesh->ni + 1;
  j = (g - 1) / mesh->ni + 1;
  return true;
}

bool CDataProbeValues::OnProbe() {
  CMeshBlock* mesh = CanSelectNodes() ? Mesh() : nullptr;
  if (!mesh) return false;
  const MapTransform transform = MapTransform::Of(g_pGlobalSettings);
  // False is returned only for a missing mesh. A transform that cannot be undone, like a search
  // that finds no node, returns true with g, i and j unchanged.
  if (!transform.IsInvertible()) return true;
  double modelX = 0.0, modelY = 0.0;
  // The typed point is in map coordinates while the nodes are stored in model coordinates, so it
  // is taken back before the search; FillValueRows goes the other way.
  transform.ToModel(x, y, modelX, modelY);
  const int nearest = NearestNodeOf(*mesh, modelX, modelY);
  if (nearest < 0) return true;
  // The index found counts from 0, so nothing is taken off as in OnEnter: with NI 10, 22 gives I
  // 3, J 3 and G 23.
  i = nearest % mesh->ni + 1;
  j = nearest / mesh->ni + 1;
  g = nearest + 1;
  return true;
}

bool CDataProbeValues::OnSelchangeDataSource(int index) {
  // An index of -1, as from a combo without a selection, is turned down without a message.
  if (index < 0 || index >= kProbeSourceCount) return false;
  const ProbeSourceEntry& entry = ProbeSources()[static_cast<std::size_t>(index)];
  // Without settings no stage can be read, so the sources that have a refusal text are refused;
  // the initial conditions have none and pass.
  if (entry.refusal && (!g_pGlobalSettings || ResultStage(*g_pGlobalSettings, index) == 0)) {
    ShowMessage(entry.refusal, kProbeErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    return false;
  }
  // The columns change only for the two sources that fill the second list; the others leave the
  // present ones standing.
  if (index == kSedimentResultsSource) m_secondColumns = SedimentColumns();
  if (index == kChemicalResultsSource) m_secondColumns = ChemicalColumns();
  m_source = index;
  return true;
}

void CDataProbeValues::OnExtractFromFile() {
  FileDialogRequest request;
  request.title = "Open a Polyline File";
  request.filter = "Polyline Files (*.txt)|*.txt||";
  request.defaultExtension = "txt";
  const std::optional<std::string> path = AskOpenFileName(request);
  if (!path) return;
  const PolylineFileContent file = ReadPolylineFile(*path);
  // A short file is not rejected: after the message, the points that were read are still added
  // below.
  if (file.status == PolylineFileStatus::Short)
    ShowMessage("The polyline file " + *path + " holds fewer points than it announces.",
                kProbeErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
  for (std::size_t k = 0; k < file.points.size(); ++k) {
    const int number = static_cast<int>(k);
    // Numbers start at 0 for each file, so the third point is "Poly_2", and a point already listed
    // under that name and number is updated. The id argument carries the count of points between
    // this one and the one before it.
    AddPolylinePoint(kPolylinePointPrefix + std::to_string(number), number, kFilePointsBetween,
                     file.points[k].x, file.points[k].y, 0.0);
  }
}

void CDataProbeValues::OnExtractAlongI() { ExtractAlong(GridLine::I); }

void CDataProbeValues::OnExtractAlongJ() { ExtractAlong(GridLine::J); }

void CDataProbeValues::ExtractAlong(GridLine line) {
  const CMeshBlock* mesh = m_caseData ? Mesh() : nullptr;
  if (!mesh) return;
  const bool alongI = line == GridLine::I;
  const int index = alongI ? i : j;
  // ReadEdits checks only that the index is an integer, so its range is tested here, before a file
  // name is asked for.
  if (!IsLineInMesh(*mesh, line, index)) {
    const std::string axis = alongI ? "I" : "J";
    ShowMessage(axis + " = " + std::to_string(index) + " lies outside the mesh (1 to " +
                    std::to_string(alongI ? mesh->ni : mesh->nj) + ") !",
                kProbeErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  FileDialogRequest request;
  request.title =
      alongI ? "Export Data from I Line to a File" : "Export Data from J Line to a File";
  request.filter = "All Files (*.txt)|*.txt||";
  request.defaultExtension = "txt";
  const std::optional<std::string> path = AskSaveFileName(request);
  // Cancel ends the extraction without a file and without a message.
  if (!path) return;
  LineExtraction extraction;
  extraction.mesh = mesh;
  extraction.dataSet = DataSet();
  extraction.transform = MapTransform::Of(g_pGlobalSettings);
  extraction.source = m_source;
  extraction.sizeClassCount = SizeClassCount();
  extraction.bedLayerCount = BedLayerCount();
  extraction.line = line;
  extraction.index = index;
  if (!WriteLineExtraction(*path, extraction))
    ShowMessage(*path + " could not be written.", kProbeSaveErrorCaption, MessageButtons::Ok,
                MessageIcon::Exclamation);
}

bool CDataProbeValues::OnSavePolylineData() {
  CMeshBlock* mesh = m_caseData ? Mesh() : nullptr;
  // Without a list or a mesh there is nothing to export; the question is skipped and the method
  // still ends with true.
  if (m_polyline && mesh) {
    FileDialogRequest request;
    request.title = "Export Polyline Data to a File";
    request.filter = "All Files (*.txt)|*.txt||";
    request.defaultExtension = "txt";
    // Cancel skips only the writing; control goes on to RemoveAll below.
    if (const std::optional<std::string> path = AskSaveFileName(request)) {
      PolylineExtraction extraction;
      extraction.mesh = mesh;
      extraction.dataSet = DataSet();
      extraction.transform = MapTransform::Of(g_pGlobalSettings);
      extraction.source = m_source;
      extraction.sizeClassCount = SizeClassCount();
      extraction.bedLayerCount = BedLayerCount();
      extraction.vertices = PolylineVertices(*m_polyline);
      if (!WritePolylineExtraction(*path, extraction)) {
        ShowMessage(*path + " could not be written.", kProbeSaveErrorCaption, MessageButtons::Ok,
                    MessageIcon::Exclamation);
        // Returning ahead of RemoveAll is what keeps the points for another try.
        return false;
      }
    }
  }
  if (m_polyline) m_polyline->RemoveAll();
  return true;
}

void CDataProbeValues::AddPolylinePoint(const std::string& name, int number, int id, double pointX,
                                        double pointY, double pointZ) {
  if (!m_polyline) return;
  m_polyline->AddNamedNode(name, number);
  // Looked up by name after the add, so a new point and one already in the list take the same
  // path; when the lookup finds none, nothing is set.
  if (CNodePoint* point = m_polyline->GetNamedNode(name, number))
    point->SetXYZ(pointX, pointY, pointZ);
  if (CNodePoint* point = m_polyline->GetNamedNode(name, number)) point->SetId(id);
}
