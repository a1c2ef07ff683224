#pragma once
// The columns of the data probe's extraction files, one set per data source: the names in
// their order, the TAB rule at the end of a line, and what each column holds at a mesh node.
// The line extraction writes them for the nodes of one I or J grid line; the polyline
// extraction (PolylineExtraction.h) writes the same sets for samples between the nodes.
//
// Every value is looked up once per file: a column is bound to its value array, and a missing
// variable, field or component, or an array shorter than the mesh, reads as 0.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "model/MapTransform.h"

class CDataSet;
class CMeshBlock;
class CTextWriter;

// The data sources of the probe, in the order of its combo box.
enum ProbeSource : int {
  kInitialConditionsSource = 0,
  kFlowResultsSource = 1,
  kSedimentResultsSource = 2,
  kWaterQualityResultsSource = 3,
  kChemicalResultsSource = 4,
};
inline constexpr int kProbeSourceCount = 5;

enum class ColumnValue {
  WorldX,        // the map X of the point
  WorldY,        // the map Y of the point
  BedElevation,  // the node's z
  Variable,      // the named variable
  Component,     // one component of the named field
  WaterDepth,    // "Water Surface" less the bed, never below 0
};

struct ExtractionColumn {
  std::string name;
  ColumnValue value = ColumnValue::Variable;
  std::string source;  // the variable or field; for the depth the water surface
  int component = 0;   // counted from 0
};

struct ExtractionColumnSet {
  std::vector<ExtractionColumn> columns;
  // The sets with size classes or bed layers end every line with a TAB, header included.
  bool trailingTab = false;
};

// The set of a source (kProbeSourceCount or beyond: an empty set). The counts of size classes
// and chemical bed layers are the settings'; one below 0 counts as 0.
ExtractionColumnSet ExtractionColumnsOf(int source, int sizeClassCount, int bedLayerCount);

// The column names TAB-separated with the set's end rule, and the line end.
void WriteExtractionHeader(CTextWriter& writer, const ExtractionColumnSet& set);
// Values of one line, in the set's order and with its end rule, and the line end.
void WriteExtractionValues(CTextWriter& writer, std::span<const double> values, bool trailingTab);

// One column with its value array found in the data set; empty when missing.
struct BoundColumn {
  ColumnValue value = ColumnValue::Variable;
  std::span<const double> values;

  // The array's value at a node; 0 past its end.
  double At(std::size_t node) const { return node < values.size() ? values[node] : 0.0; }
};

// The arrays of the set's columns in the data set (null: none), in column order.
std::vector<BoundColumn> BindColumns(const ExtractionColumnSet& set, const CDataSet* dataSet);
// The array of the named variable; empty when the data set or the variable is missing.
std::span<const double> VariableValues(const CDataSet* dataSet, const std::string& name);

// The depth a water surface gives above a bed: 0 where it is not above it.
inline double DepthAbove(double waterSurface, double bed) {
  const double depth = waterSurface - bed;
  return depth > 0.0 ? depth : 0.0;
}

enum class GridLine { I, J };

struct LineExtraction {
  const CMeshBlock* mesh = nullptr;
  const CDataSet* dataSet = nullptr;
  MapTransform transform;
  int source = kInitialConditionsSource;
  int sizeClassCount = 0;
  int bedLayerCount = 0;
  GridLine line = GridLine::I;
  // The line's I (an I line) or J (a J line), counted from 1.
  int index = 1;
};

// Whether the line lies in the mesh.
bool IsLineInMesh(const CMeshBlock& mesh, GridLine line, int index);

// The header and one line per node of the grid line (J = 1..NJ for an I line, I = 1..NI for a
// J line), dead nodes included, into a new file that replaces `path` once complete. False,
// with an existing file left whole, when the line lies outside the mesh or the file could not
// be written.
bool WriteLineExtraction(const std::string& path, const LineExtraction& request);
