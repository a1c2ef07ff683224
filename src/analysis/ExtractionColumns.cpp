/*
 * Turns a probe source into an ordered list of output columns, ties those columns to the arrays of
 * a data set and writes them as TAB-separated text. ExtractionColumnsOf assembles the list from
 * the constant tables, BindColumns resolves each source name to a span, and WriteLineExtraction
 * walks the nodes of one grid line, reading the spans by node index. Header and value lines follow
 * the same separator and end rule, so they stay aligned while both come from one set. The spans
 * borrow the data set's memory, so it must outlive them and keep its arrays in place.
 */
#include "analysis/ExtractionColumns.h"

#include <algorithm>

#include "io/ReplacementFile.h"
#include "io/TextWriter.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"

namespace {

// One row of the tables below. The header text and the lookup name are separate strings, so a
// heading can be reworded without changing which variable is read.
struct FixedColumn {
  const char* name;
  // Decides how the value is obtained, and with it whether the source name is used.
  ColumnValue value;
  // Empty for the coordinates and the bed, which are taken from the node and not looked up.
  const char* source;
};

// Per-class or per-layer columns: one group of `count` columns per field, named by the prefix
// and the class or layer number from 1.
struct ComponentGroup {
  // The number is appended directly, so the prefix must carry its own separator:
  // "Sus_Concentration_Class-" becomes "Sus_Concentration_Class-1" for component 0.
  const char* prefix;
  // The name looked up in the data set; all columns of the group share it and differ in the
  // component.
  const char* field;
};

// These lead the set of every valid source, so the columns of a source start at the fourth place.
constexpr FixedColumn kCommon[] = {
    {"X_Coordinate_(m)", ColumnValue::WorldX, ""},
    {"Y_Coordinate_(m)", ColumnValue::WorldY, ""},
    {"Ini_Bed_Elevation_(m)", ColumnValue::BedElevation, ""},
};

constexpr FixedColumn kInitialConditions[] = {
    {"Ini_Water_Surface_(m)", ColumnValue::Variable, "Initial Water Surface"},
    {"Bed_Roughness", ColumnValue::Variable, "Bed Roughness"},
};

// The depth names the water surface as its source because it is worked out from that surface and
// the bed while writing, not read from a variable of its own.
constexpr FixedColumn kFlowResults[] = {
    {"Water_Surface_(m)", ColumnValue::Variable, "Water Surface"},
    {"Water_Depth", ColumnValue::WaterDepth, "Water Surface"},
    {"U_Velocity_(m/s)", ColumnValue::Variable, "U Velocity (x)"},
    {"V_Velocity_(m/s)", ColumnValue::Variable, "V Velocity (y)"},
    {"Velocity_Magnitude_(m/s)", ColumnValue::Variable, "Velocity Magnitude"},
    {"U_Specific_Discharge_(m^2/s)", ColumnValue::Variable, "U Specific Discharge"},
    {"V_Specific_Discharge_(m^2/s)", ColumnValue::Variable, "V Specific Discharge"},
    {"Total_Specific_Discharge_(m^2/s)", ColumnValue::Variable, "Total Specific Discharge"},
    {"X_Shear_Stress_(N/m^2)", ColumnValue::Variable, "X Shear Stress"},
    {"Y_Shear_Stress_(N/m^2)", ColumnValue::Variable, "Y Shear Stress"},
    {"Total_Shear_Stress_(N/m^2)", ColumnValue::Variable, "Total Shear Stress"},
    {"Eddy_Viscosity_(m^2/s)", ColumnValue::Variable, "Eddy Viscosity"},
    {"Froude_Number)", ColumnValue::Variable, "Froude Number"},
};

constexpr FixedColumn kSedimentResults[] = {
    {"Final_Bed_Elevation_(m)", ColumnValue::Variable, "Bed Elevation"},
    {"Bed_Change_(m)", ColumnValue::Variable, "Bed Change"},
    {"D50_Distribution (m)", ColumnValue::Variable, "D50 Distribution"},
    {"Suspendedload_Concentration_(kg/m^3)", ColumnValue::Variable, "Suspended Load Concentration"},
    {"Bedload_Transport_Rate_(kg/m/s)", ColumnValue::Variable, "Bed Load Transport Rate"},
};

// Each group is written out in full before the next one starts, so the order here is the order of
// the blocks in the file.
constexpr ComponentGroup kSizeClassGroups[] = {
    {"Sus_Concentration_Class-", "Suspended Load Fractional Concentration"},
    {"Bedload_Transport_Rate_Class-", "Bed Load Fractional Transport Rate"},
    {"Ini_Bed_Composition_Class-", "Initial Bed Composition"},
    {"Final_Bed_Composition_Class-", "Final Bed Composition"},
};

constexpr FixedColumn kWaterQualityResults[] = {
    {"Ammonia Nitrogen (NH3) (mg/l)", ColumnValue::Variable, "Ammonia Nitrogen (NH3)"},
    {"Nitrate Nitrogen (NO3) (mg/l)", ColumnValue::Variable, "Nitrate Nitrogen (NO3)"},
    {"Inorganic Phosphorus (PO4) (mg/l)", ColumnValue::Variable, "Inorganic Phosphorus (PO4)"},
    {"Phytoplankton (PHYTO) (mg C/l)", ColumnValue::Variable, "Phytoplankton (PHYTO)"},
    {"Carbonaceous BOD (CBOD) (mg/l)", ColumnValue::Variable, "Carbonaceous BOD (CBOD)"},
    {"Dissolved Oxygen (DO) (mg/l)", ColumnValue::Variable, "Dissolved Oxygen (DO)"},
    {"Organic Nitrogen (ON) (mg/l)", ColumnValue::Variable, "Organic Nitrogen (ON)"},
    {"Organic Phosphorus (OP) (mg/l)", ColumnValue::Variable, "Organic Phosphorus (OP)"},
};

constexpr FixedColumn kChemicalResults[] = {
    {"Concentration in mg/l (water)", ColumnValue::Variable, "Concentration in mg/l (water)"},
    {"Dissolved Fraction (water)", ColumnValue::Variable, "Dissolved Fraction (water)"},
    {"Particulate Fraction (water)", ColumnValue::Variable, "Particulate Fraction (water)"},
    {"Concentration in mg/l/s (water)", ColumnValue::Variable, "Concentration in mg/l/s (water)"},
    {"Dissolved Fraction (bed)", ColumnValue::Variable, "Dissolved Fraction (bed)"},
    {"Particulate Fraction (bed)", ColumnValue::Variable, "Particulate Fraction (bed)"},
};

constexpr ComponentGroup kBedLayerGroups[] = {
    {"Concentration in mg/l (bed)-Lay_", "Concentration in mg/l (bed)"},
    {"Concentration in mg/kg (bed)-Lay_", "Concentration in mg/kg (bed)"},
    {"Concentration in mg/l/s (bed)-Lay_", "Concentration in mg/l/s (bed)"},
};

// Keeps the table's order, which becomes the order in the file. The component stays 0, as it is
// read just for Component columns.
void AddFixed(ExtractionColumnSet& set, std::span<const FixedColumn> columns) {
  for (const FixedColumn& column : columns)
    set.columns.push_back({column.name, column.value, column.source, 0});
}

// The end TAB is switched on before the loops, so it depends on the source and not on the count: a
// set with 0 classes or layers still ends its lines with a TAB.
void AddGroups(ExtractionColumnSet& set, std::span<const ComponentGroup> groups, int count) {
  set.trailingTab = true;
  for (const ComponentGroup& group : groups)
    for (int k = 0; k < count; ++k)
      set.columns.push_back(
          {group.prefix + std::to_string(k + 1), ColumnValue::Component, group.field, k});
}

// Gives an empty span as soon as the data set, the field or the component is missing, which
// BoundColumn::At then reads as 0. The component counts from 0, unlike the number in the heading.
std::span<const double> ComponentValues(const CDataSet* dataSet, const std::string& name,
                                        int component) {
  CField* field = dataSet ? dataSet->PeekField(name) : nullptr;
  const CVariable* values = field ? field->GetComponent(component) : nullptr;
  if (!values) return {};
  return {values->GetValues().data(), values->GetValues().size()};
}

// The node of the line's k-th place (from 0).
std::size_t LineNode(const CMeshBlock& mesh, GridLine line, int index, int k) {
  const int i = line == GridLine::I ? index - 1 : k;
  const int j = line == GridLine::I ? k : index - 1;
  return static_cast<std::size_t>(j) * static_cast<std::size_t>(mesh.ni) +
         static_cast<std::size_t>(i);
}

// Needs a mesh that is not null and a line that IsLineInMesh has accepted, because the nodes are
// indexed here without a check.
void WriteLineNodes(CTextWriter& writer, const LineExtraction& request,
                    const ExtractionColumnSet& set) {
  const CMeshBlock& mesh = *request.mesh;
  const std::vector<BoundColumn> bound = BindColumns(set, request.dataSet);
  // One buffer serves all nodes. No value carries over from the node before, since the switch sets
  // a slot for each kind of column.
  std::vector<double> values(bound.size());
  const int count = request.line == GridLine::I ? mesh.nj : mesh.ni;
  for (int k = 0; k < count; ++k) {
    const std::size_t node = LineNode(mesh, request.line, request.index, k);
    const CMeshNode& at = mesh.Nodes()[node];
    double worldX = 0.0, worldY = 0.0;
    // Only the horizontal position is transformed; z is written as the node holds it.
    request.transform.ToMap(at.x, at.y, worldX, worldY);
    for (std::size_t c = 0; c < bound.size(); ++c) {
      switch (bound[c].value) {
        case ColumnValue::WorldX:
          values[c] = worldX;
          break;
        case ColumnValue::WorldY:
          values[c] = worldY;
          break;
        case ColumnValue::BedElevation:
          values[c] = at.z;
          break;
        case ColumnValue::WaterDepth:
          // The bound array holds the water surface here. A surface of 3.2 over a bed at 1.0 gives
          // 2.2, and over a bed at 4.0 it gives 0.
          values[c] = DepthAbove(bound[c].At(node), at.z);
          break;
        case ColumnValue::Variable:
        case ColumnValue::Component:
          values[c] = bound[c].At(node);
          break;
      }
    }
    WriteExtractionValues(writer, values, set.trailingTab);
  }
}

}  // namespace

ExtractionColumnSet ExtractionColumnsOf(int source, int sizeClassCount, int bedLayerCount) {
  ExtractionColumnSet set;
  // An unknown source gets no columns at all, not even the common ones.
  if (source < 0 || source >= kProbeSourceCount) return set;
  AddFixed(set, kCommon);
  switch (source) {
    case kInitialConditionsSource:
      AddFixed(set, kInitialConditions);
      break;
    case kFlowResultsSource:
      AddFixed(set, kFlowResults);
      break;
    case kSedimentResultsSource:
      AddFixed(set, kSedimentResults);
      // With 2 size classes the set has 3 common, 5 fixed and 4 x 2 class columns, 16 in all.
      AddGroups(set, kSizeClassGroups, std::max(sizeClassCount, 0));
      break;
    case kWaterQualityResultsSource:
      AddFixed(set, kWaterQualityResults);
      break;
    case kChemicalResultsSource:
      AddFixed(set, kChemicalResults);
      // With 3 bed layers the set has 3 common, 6 fixed and 3 x 3 layer columns, 18 in all.
      AddGroups(set, kBedLayerGroups, std::max(bedLayerCount, 0));
      break;
    default:
      break;
  }
  return set;
}

void WriteExtractionHeader(CTextWriter& writer, const ExtractionColumnSet& set) {
  for (std::size_t c = 0; c < set.columns.size(); ++c) {
    if (c > 0) writer.Tab();
    writer.Text(set.columns[c].name);
  }
  // Must match the end rule in WriteExtractionValues, or the header and the value lines would
  // differ in their number of fields.
  if (set.trailingTab) writer.Tab();
  writer.EndLine();
}

// The values are matched to headings by position alone, so the caller must pass one for each
// column of the set.
void WriteExtractionValues(CTextWriter& writer, std::span<const double> values, bool trailingTab) {
  for (std::size_t c = 0; c < values.size(); ++c) {
    if (c > 0) writer.Tab();
    writer.Scientific8(values[c]);
  }
  if (trailingTab) writer.Tab();
  writer.EndLine();
}

std::span<const double> VariableValues(const CDataSet* dataSet, const std::string& name) {
  const CVariable* variable = dataSet ? dataSet->PeekVariable(name) : nullptr;
  if (!variable) return {};
  return {variable->GetValues().data(), variable->GetValues().size()};
}

// The result has one entry per column, in the same order, so that an index into it is also an
// index into the line's values. Coordinates and bed keep an empty span, as the writers work them
// out themselves.
std::vector<BoundColumn> BindColumns(const ExtractionColumnSet& set, const CDataSet* dataSet) {
  std::vector<BoundColumn> bound;
  bound.reserve(set.columns.size());
  for (const ExtractionColumn& column : set.columns) {
    BoundColumn entry{column.value, {}};
    if (column.value == ColumnValue::Variable || column.value == ColumnValue::WaterDepth)
      entry.values = VariableValues(dataSet, column.source);
    else if (column.value == ColumnValue::Component)
      entry.values = ComponentValues(dataSet, column.source, column.component);
    bound.push_back(entry);
  }
  return bound;
}

bool IsLineInMesh(const CMeshBlock& mesh, GridLine line, int index) {
  const int extent = line == GridLine::I ? mesh.ni : mesh.nj;
  if (index < 1 || index > extent) return false;
  // Every node of the line must be in the node array, however the sizes were set.
  const long long nodes = static_cast<long long>(mesh.ni) * mesh.nj;
  // The index test proves only the size it was compared with to be positive. The other could be 0
  // or negative, and the product would then pass the comparison with the array's size.
  return mesh.ni > 0 && mesh.nj > 0 && nodes <= static_cast<long long>(mesh.Nodes().size());
}

bool WriteLineExtraction(const std::string& path, const LineExtraction& request) {
  // Checked before the file is opened, so a refused request never starts a replacement.
  if (!request.mesh || !IsLineInMesh(*request.mesh, request.line, request.index)) return false;
  const ExtractionColumnSet set =
      ExtractionColumnsOf(request.source, request.sizeClassCount, request.bedLayerCount);
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  WriteExtractionHeader(file.Writer(), set);
  WriteLineNodes(file.Writer(), request, set);
  return file.Commit();
}
