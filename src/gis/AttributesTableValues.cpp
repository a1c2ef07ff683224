/*
 * Holds a shape file's attribute table as text cells, and serves its sorting, record selection,
 * plotting and text export. The constructor reads the fields and records into a grid with a
 * heading row and a column of record numbers. Sorting rearranges that grid alone, so the record
 * number in column 0 is the link back to the file, whose own order plotting and export follow.
 * Plotting goes from OnInitPlot through a choice of X and of Y to OnAddSeries, and the axis ranges
 * widen as fields are chosen. Number cells are formatted straight from their digits where
 * possible, with a full parse as the fallback.
 */
#include "gis/AttributesTableValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

#include "dialogs/Graph2D.h"
#include "formats/ShapeFile.h"
#include "io/CodePages.h"
#include "io/ReplacementFile.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

namespace {

std::string WholeText(std::int64_t value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

// As "%.15g" writes it, from the shortest digits that give the value back: a value read from a
// decimal of up to 15 significant digits has no more, and finding them is quicker than rounding.
std::string FractionText(double value) {
  char text[48];
  char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const char* e = std::find(text, end, 'e');
  if (e == end) return std::string(text, end - text);  // inf, nan
  char digits[24];
  int count = 0;
  // Keeps the digits alone: -1.5e+02 gives 15, with the sign and the exponent handled apart.
  for (const char* c = text; c < e; ++c)
    if (*c >= '0' && *c <= '9' && count < 24) digits[count++] = *c;
  int exponent = 0;
  // from_chars takes a minus but no plus, so the plus is stepped over.
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
  if (count > 15) {
    end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    return std::string(text, end - text);
  }
  // These are the limits at which "%.15g" turns to an exponent. The scientific text already has
  // that form, as in 1e+15, and is returned as it is.
  if (exponent < -4 || exponent >= 15) return std::string(text, end - text);
  char out[48];
  char* o = out;
  if (text[0] == '-') *o++ = '-';
  if (exponent < 0) {
    *o++ = '0';
    *o++ = '.';
    // 0.0025 is 2.5e-03: two zeros after the point, then 25.
    for (int k = 0; k < -exponent - 1; ++k) *o++ = '0';
    for (int k = 0; k < count; ++k) *o++ = digits[k];
  } else {
    // 1545.25 has the digits 154525 and exponent 3, so four go before the point and 25 after it.
    // 1500 has just 15, and zeros fill the other two places.
    const int whole = exponent + 1;
    for (int k = 0; k < whole; ++k) *o++ = k < count ? digits[k] : '0';
    if (count > whole) {
      *o++ = '.';
      for (int k = whole; k < count; ++k) *o++ = digits[k];
    }
  }
  return std::string(out, o - out);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A plain decimal of the file ("  1545.250000000000000", "-0012") as "%.15g" or "%lld" writes
// its value, straight from its digits: the parse and the formatting are left to the values
// that need them (an exponent, more than 15 significant digits, a magnitude "%g" writes with an
// exponent). Nothing for those.
std::optional<std::string> PlainDecimalText(std::string_view text, bool whole) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t point = text.find('.');
  std::string_view integer = text.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (integer.empty() && fraction.empty()) return std::nullopt;
  if (whole && point != std::string_view::npos) return std::nullopt;
  for (std::string_view part : {integer, fraction})
    for (char c : part)
      if (!IsDigit(c)) return std::nullopt;
  while (!integer.empty() && integer.front() == '0') integer.remove_prefix(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  if (integer.empty() && fraction.empty())
    return std::string(negative && !whole ? "-0" : "0");  // a double keeps its zero's sign
  // Any 18 digits fit in 64 bits; beyond 15 digits "%.15g" would round or use an exponent.
  if (integer.size() > (whole ? 18u : 15u)) return std::nullopt;
  char out[40];
  char* o = out;
  if (negative) *o++ = '-';
  if (integer.empty()) {
    std::size_t zeros = 0;
    while (zeros < fraction.size() && fraction[zeros] == '0') ++zeros;
    // 0.0001 has three zeros and still prints plainly, while 0.00001 would print as 1e-05. Zeros
    // right after the point do not count toward the 15 digits.
    if (zeros > 3 || fraction.size() - zeros > 15) return std::nullopt;
    *o++ = '0';
    *o++ = '.';
    o = std::copy(fraction.begin(), fraction.end(), o);
    return std::string(out, static_cast<std::size_t>(o - out));
  }
  std::size_t significant = integer.size() + fraction.size();
  if (fraction.empty())
    while (significant > 1 && integer[significant - 1] == '0') --significant;
  // 123456789012345.6 has 16 digits and needs rounding, so it goes to the full conversion.
  if (!whole && significant > 15) return std::nullopt;
  o = std::copy(integer.begin(), integer.end(), o);
  if (!fraction.empty()) {
    *o++ = '.';
    o = std::copy(fraction.begin(), fraction.end(), o);
  }
  return std::string(out, static_cast<std::size_t>(o - out));
}

// A cell's number for sorting; nothing for a blank or a text.
std::optional<double> SortKey(const std::string& text) { return ParseNumber(text); }

}  // namespace

CAttributesTableValues::CAttributesTableValues(const CShapeFile* file, int selectedRecord,
                                               std::string layerName, IGraph2D* graph)
    : m_file(file),
      m_graph(graph),
      m_layerName(std::move(layerName)),
      m_selectedRecord(selectedRecord) {
  if (m_file) Fill();
}

CAttributesTableValues::Kind CAttributesTableValues::FieldKind(int field) const {
  return field >= 0 && field < m_fieldCount ? m_kinds[field] : Kind::Text;
}

void CAttributesTableValues::Fill() {
  m_fieldCount = std::max(m_file->FieldCount(), 0);
  m_recordCount = std::max(m_file->RecordCount(), 0);
  for (int f = 0; f < m_fieldCount; ++f) {
    const ShapeField field = m_file->Field(f);
    m_fieldNames.push_back(field.name);
    m_kinds.push_back(field.IsWholeNumber() ? Kind::Whole
                      : field.IsNumeric()   ? Kind::Fraction
                                            : Kind::Text);
  }
  m_cells = CCellGrid(m_recordCount + 1, m_fieldCount + 1, 1, 1);
  m_cells.SetText(0, 0, " Record # ");
  for (int f = 0; f < m_fieldCount; ++f) m_cells.SetText(0, f + 1, m_fieldNames[f]);
  for (int r = 0; r < m_recordCount; ++r) {
    // Counted from 1, and carried along with its row by a sort; OnGridNotify reads it back.
    m_cells.SetText(r + 1, 0, WholeText(r + 1));
    for (int f = 0; f < m_fieldCount; ++f) m_cells.SetText(r + 1, f + 1, CellValue(r, f));
  }
}

std::string CAttributesTableValues::CellValue(int record, int field) const {
  if (!m_file) return {};
  const std::string_view raw = m_file->ReadRaw(record, field);
  switch (FieldKind(field)) {
    case Kind::Whole:
      if (auto text = PlainDecimalText(raw, true)) return std::move(*text);
      if (const auto value = ParseWholeNumber(raw)) return WholeText(*value);
      // A number field whose text cannot be read gives an empty cell, which SortKey then takes as
      // no number.
      return {};
    case Kind::Fraction:
      if (auto text = PlainDecimalText(raw, false)) return std::move(*text);
      if (const auto value = ParseNumber(raw)) return FractionText(*value);
      return {};
    case Kind::Text:
      break;
  }
  return ToUtf8(raw, m_file->CodePage());
}

void CAttributesTableValues::SortByColumn(int column, bool ascending) {
  if (column < 0 || column > m_fieldCount || m_recordCount < 2) return;
  const bool numeric = column == 0 || FieldKind(column - 1) != Kind::Text;
  std::vector<int> order(m_recordCount);
  std::iota(order.begin(), order.end(), 1);
  std::vector<std::optional<double>> keys;
  if (numeric) {
    // One entry more than there are records, so that a key has the index of its grid row; entry 0
    // stays unused.
    keys.resize(m_recordCount + 1);
    for (int row = 1; row <= m_recordCount; ++row) keys[row] = SortKey(m_cells.Text(row, column));
  }
  const auto before = [&](int a, int b) {
    if (numeric) {
      // Blanks come before all numbers when ascending. Two blanks compare equal, as a strict
      // ordering requires.
      if (!keys[a] || !keys[b]) return !keys[a] && keys[b];
      return *keys[a] < *keys[b];
    }
    return m_cells.Text(a, column) < m_cells.Text(b, column);
  };
  // Descending order swaps the arguments rather than reversing the result, so equal rows keep
  // their present order both ways; sorting by one column and then another leaves the first as the
  // tie-breaker.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return ascending ? before(a, b) : before(b, a); });
  CCellGrid sorted(m_cells.Rows(), m_cells.Columns(), 1, 1);
  for (int c = 0; c < m_cells.Columns(); ++c) sorted.SetText(0, c, m_cells.Text(0, c));
  for (int row = 1; row <= m_recordCount; ++row)
    for (int c = 0; c < m_cells.Columns(); ++c)
      sorted.SetText(row, c, m_cells.Text(order[row - 1], c));
  m_cells = std::move(sorted);
}

void CAttributesTableValues::OnGridNotify(int row) {
  if (row < 1 || row > m_recordCount) return;
  // After a sort the row no longer tells the record. With five records sorted by number
  // descending, row 1 holds record 5, and 5 is stored, still counted from 1.
  const std::optional<std::int64_t> record = ParseWholeNumber(m_cells.Text(row, 0));
  if (!record) return;
  m_selectedRecord = static_cast<int>(*record);
  if (g_pGlobalSettings) g_pGlobalSettings->selectedShape = m_selectedRecord;
}

void CAttributesTableValues::OnInitPlot() {
  if (!CanPlot() || !m_graph) return;
  m_graph->ClearGraph();
  m_graph->SetGraphTitle(m_layerName);
  // With both at -1, OnAddSeries does nothing until an X and a Y have been chosen.
  m_xField = m_yField = -1;
}

std::vector<std::string> CAttributesTableValues::XChoices() const {
  // The extra first entry puts field f at index f + 1, whereas the Y list has no such shift.
  std::vector<std::string> choices{"RECORD NO."};
  choices.insert(choices.end(), m_fieldNames.begin(), m_fieldNames.end());
  return choices;
}

std::vector<std::string> CAttributesTableValues::YChoices() const { return m_fieldNames; }

double CAttributesTableValues::PlotValue(int record, int field) const {
  if (FieldKind(field) == Kind::Text || !m_file) return record + 1.0;
  // A cell without a number is plotted as 0, and so also pulls the axis range to 0.
  return m_file->ReadNumber(record, field).value_or(0.0);
}

void CAttributesTableValues::GrowRange(std::pair<double, double>& range, int field) const {
  // Record numbers and text fields run from 1 to the record count, the values PlotValue gives
  // them, so no records need reading.
  if (field < 0 || FieldKind(field) == Kind::Text) {
    range.first = std::min(range.first, 1.0);
    range.second = std::max(range.second, static_cast<double>(m_recordCount));
    return;
  }
  for (int r = 0; r < m_recordCount; ++r) {
    const double value = PlotValue(r, field);
    // The range is widened and not reset here, so series drawn from earlier choices still fit.
    range.first = std::min(range.first, value);
    range.second = std::max(range.second, value);
  }
}

void CAttributesTableValues::OnXValuesChanged(int index) {
  if (index < 0 || index > m_fieldCount) return;
  m_xField = index;
  m_xChosen = true;
  if (m_graph) m_graph->SetXAxisTitle(index == 0 ? "Record No." : m_fieldNames[index - 1]);
  GrowRange(m_xRange, index - 1);
}

void CAttributesTableValues::OnYValuesChanged(int index) {
  if (index < 0 || index >= m_fieldCount) return;
  m_yField = index;
  m_yChosen = true;
  if (m_graph) {
    m_graph->SetYAxisTitle("Value");
    m_graph->InvokeMethod15("Value");
  }
  GrowRange(m_yRange, index);
}

void CAttributesTableValues::OnAddSeries() {
  if (m_xField < 0 || m_yField < 0 || !m_graph) return;
  std::vector<double> x(m_recordCount), y(m_recordCount);
  for (int r = 0; r < m_recordCount; ++r) {
    x[r] = m_xField == 0 ? r + 1.0 : PlotValue(r, m_xField - 1);
    y[r] = PlotValue(r, m_yField);
  }
  // Series are numbered from 0; past the palette's end the colours start again.
  const int n = m_seriesShown++;
  m_graph->AddSeries(m_fieldNames[m_yField], n, m_recordCount, x.data(), y.data());
  m_graph->InvokeMethod22(n, 0);
  m_graph->InvokeMethod4(m_yRange.first, m_yRange.second);
  m_graph->InvokeMethod14(m_yRange.first, m_yRange.second);
  m_graph->InvokeMethod3(m_xRange.first, m_xRange.second);
  m_graph->SetSeriesColor(n, kSeriesPalette[n % kSeriesPalette.size()]);
  m_graph->InvokeMethod55(1);
  m_graph->InvokeMethod58(0);
  m_graph->RefreshGraph();
}

void CAttributesTableValues::OnDeleteAll() {
  // The next series starts again at 0. The X and Y choices stay, so OnAddSeries can be called at
  // once.
  m_seriesShown = 0;
  if (!m_graph) return;
  m_graph->ClearGraph();
  m_graph->RefreshGraph();
}

bool CAttributesTableValues::OnPlotToggle() {
  m_expanded = !m_expanded;
  if (m_graph) m_graph->RefreshGraph();
  return m_expanded;
}

std::string CAttributesTableValues::ExportText() const {
  std::string text;
  for (const std::string& name : m_fieldNames) text += name + "\t";
  text += "\n";
  for (int r = 0; r < m_recordCount; ++r) {
    // A tab follows the last field too, and the record number column is left out.
    for (int f = 0; f < m_fieldCount; ++f) text += CellValue(r, f) + "\t";
    text += "\n";
  }
  return text;
}

void CAttributesTableValues::OnExport() {
  FileDialogRequest request;
  request.title = "Export as Text File";
  request.filter = "Text Files (*.txt)|*.txt||";
  request.defaultName = "*.txt";
  request.defaultExtension = "TXT";
  const std::optional<std::string> path = AskSaveFileName(request);
  if (!path) return;
  CReplacementFile file(*path);
  bool written = file.IsOpen();
  if (written) {
    file.Writer().Text(ExportText());
    // The text takes its place at the path only on Commit; failing to open or to commit leads to
    // the same message.
    written = file.Commit();
  }
  if (!written)
    ShowMessage(*path + " could not be written.", "QOVA_GUI-File Save Error", MessageButtons::Ok,
                MessageIcon::Exclamation);
}
