#pragma once
// The logic of "Attributes Table: <layer>": the ".dbf" records of one layer as a grid (filled
// once at opening), the selected record, one field plotted against another through the 2D graph,
// and the table exported as TAB-separated text.
//
// Numbers are shown as they are: whole numbers in 64 bits, fractions with 15 significant digits
// (an "N" field with decimals holds fractions too).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/pages/CellGrid.h"

class CShapeFile;
class IGraph2D;

// A fraction of the attribute table as "%.15g" writes it.
std::string FractionText(double value);

class CAttributesTableValues {
 public:
  static constexpr std::array<std::uint32_t, 14> kSeriesPalette = {
      0xff0000, 0xff,   0xff00,   0x9664c8, 0xffff,   0xff00ff, 0xffff00,
      0x9b,     0x9b00, 0x9b0000, 0x9b9b,   0x9b009b, 0x9b9b00, 0xb9b9b9};

  // The shapefile is open and stays open (and owned by the caller) while the table is shown.
  CAttributesTableValues(const CShapeFile* file, int selectedRecord, std::string layerName,
                         IGraph2D* graph);

  std::string Caption() const { return "Attributes Table: " + m_layerName; }

  // --- The grid: one header row and one column of record numbers.
  const CCellGrid& Cells() const { return m_cells; }
  CCellGrid& Cells() { return m_cells; }
  int FieldCount() const { return m_fieldCount; }
  int RecordCount() const { return m_recordCount; }
  // A header click: numeric columns (the record numbers and "N" and "F" fields) by value, the
  // others by their text; a blank value comes first.
  void SortByColumn(int column, bool ascending);
  // A cell of `row` was clicked: the record is the number in column 0 of that row (sorted or
  // not); it becomes the selected record here and in the settings.
  void OnGridNotify(int row);
  int SelectedRecord() const { return m_selectedRecord; }
  // "Highlight the selected object".
  void SetHighlightHandler(std::function<void()> handler) { m_onHighlight = std::move(handler); }
  void OnHighlight() const {
    if (m_onHighlight) m_onHighlight();
  }

  // --- The plot.
  // At least 2 fields and 2 records.
  bool CanPlot() const { return m_fieldCount >= 2 && m_recordCount >= 2; }
  // Clears the graph and titles it with the layer name (only when plotting is possible).
  void OnInitPlot();
  std::vector<std::string> XChoices() const;  // "RECORD NO.", then every field
  std::vector<std::string> YChoices() const;  // every field
  void OnXValuesChanged(int index);
  void OnYValuesChanged(int index);
  bool BothChosen() const { return m_xChosen && m_yChosen; }
  void OnAddSeries();
  void OnDeleteAll();
  std::pair<double, double> XRange() const { return m_xRange; }
  std::pair<double, double> YRange() const { return m_yRange; }
  // "Plot >>" / "Close Plot <<": true while the plot is shown.
  bool OnPlotToggle();
  bool Expanded() const { return m_expanded; }
  std::string PlotButtonText() const { return m_expanded ? "Close Plot <<" : "Plot >>"; }

  // --- The export.
  // "Export as Text File", then the text written beside the target and moved over it; a file
  // that cannot be written is reported ("<path> could not be written.").
  void OnExport();
  // Field names each followed by a TAB, then one line per record, every value followed by a
  // TAB; lines end in LF.
  std::string ExportText() const;

  // The value of record r, field f as the grid shows it.
  std::string CellValue(int record, int field) const;

 private:
  enum class Kind { Text, Whole, Fraction };
  Kind FieldKind(int field) const;
  // What record r (0-based) gives the plot in field f: numbers as they are (0 when blank),
  // r + 1 for a field that holds no numbers.
  double PlotValue(int record, int field) const;
  void GrowRange(std::pair<double, double>& range, int field) const;
  void Fill();

  const CShapeFile* m_file;
  IGraph2D* m_graph;
  std::string m_layerName;
  int m_selectedRecord;
  int m_fieldCount = 0, m_recordCount = 0;
  std::vector<Kind> m_kinds;
  std::vector<std::string> m_fieldNames;
  CCellGrid m_cells;
  std::function<void()> m_onHighlight;
  int m_xField = -1, m_yField = -1;
  bool m_xChosen = false, m_yChosen = false;
  std::pair<double, double> m_xRange{1e10, -1e10}, m_yRange{1e10, -1e10};
  int m_seriesShown = 0;
  bool m_expanded = false;
};
