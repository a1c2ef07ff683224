/*
 * Turns the record's bed samples into grid texts and back, matching fractions to size classes by
 * diameter. A sample travels between the steps as one vector, its n fractions first and its
 * porosity at index n, while the grid shows the porosity before the fractions. Load and Refresh
 * end in Build, which replaces the grid, the column diameters and the number of samples shown
 * together. Store goes the other way through Carry, and writes to the record only when no sample
 * fails the sum check.
 */
#include "dialogs/pages/BedSampleValues.h"

#include <algorithm>
#include <cstddef>

#include "formats/ModelParameterSet.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/BedSample.h"
#include "model/GlobalSettings.h"

namespace {

constexpr int kPorosityColumn = 1;
constexpr int kFirstFractionColumn = 2;

// The classes the record's samples are counted in.
std::vector<double> RecordDiameters(const CModelParameterSet& record) {
  // A negative class count gives no classes, and one larger than the diameter table is cut to the
  // table, so the range below stays inside it.
  const std::size_t count = static_cast<std::size_t>(std::clamp(
      record.numberOfSizeClasses, 0, static_cast<int>(record.sizeClassDiameters.size())));
  return {record.sizeClassDiameters.begin(),
          record.sizeClassDiameters.begin() + static_cast<std::ptrdiff_t>(count)};
}

int SampleTableSize(const CModelParameterSet& record) {
  return static_cast<int>(record.bedSamples.size());
}

// Two diameters are one class when the class list shows them alike.
bool SameClass(double a, double b) { return FormatFixed8(a) == FormatFixed8(b); }

// A record's sample as n fractions then its porosity: a sample counted in other classes keeps
// only its porosity, one never given values has the new sample's porosity.
std::vector<double> SampleValues(const CBedSample& sample, int n) {
  // The fractions start at 0 and the porosity at its default, which is what a sample without
  // values of its own returns.
  std::vector<double> values(static_cast<std::size_t>(n) + 1, 0.0);
  values[static_cast<std::size_t>(n)] = CBedSample::kDefaultPorosity;
  const std::vector<double>& own = sample.GetValues();
  const int classes = sample.GetClassCount();
  // The porosity sits at the index equal to the sample's class count, so a sample with no value
  // there has none to give.
  if (classes < 0 || static_cast<std::size_t>(classes) >= own.size()) return values;
  values[static_cast<std::size_t>(n)] = own[static_cast<std::size_t>(classes)];
  // Fractions are copied only when the counts agree: for n = 3, a sample of two classes holding
  // 0.5, 0.5, 0.35 becomes 0, 0, 0, 0.35.
  if (classes == n) std::copy(own.begin(), own.begin() + n, values.begin());
  return values;
}

}  // namespace

std::string FractionSumMessage(int sampleNumber) {
  return "The sum of the fractions of Sample " + std::to_string(sampleNumber) + " should be 1.";
}

void CBedSampleValues::Load(const CModelParameterSet& record) {
  const std::vector<double> diameters = RecordDiameters(record);
  const int n = static_cast<int>(diameters.size());
  const int shown = std::clamp(record.sampleCount, 0, SampleTableSize(record));
  std::vector<std::vector<double>> samples;
  samples.reserve(static_cast<std::size_t>(shown));
  for (int s = 0; s < shown; ++s)
    samples.push_back(SampleValues(record.bedSamples[static_cast<std::size_t>(s)], n));
  Build(diameters, samples);
}

void CBedSampleValues::Refresh(const CModelParameterSet& record) {
  const std::vector<double> diameters = RecordDiameters(record);
  // With the same classes the record wins, and cell texts not yet stored are replaced. The
  // comparison is exact, so a slight change of a diameter goes through Carry instead.
  if (diameters == m_columnDiameters) {
    Load(record);
    return;
  }
  // Carry reads the old grid and its column diameters, so it has to finish before Build overwrites
  // both.
  Build(diameters, Carry(diameters));
}

void CBedSampleValues::Build(const std::vector<double>& diameters,
                             const std::vector<std::vector<double>>& samples) {
  const int n = static_cast<int>(diameters.size());
  const int shown = static_cast<int>(samples.size());
  // Three samples give 2 + 98 = 100 rows, 120 samples give 122.
  const int rows = kBedSampleFixedRows + std::max(kBedSampleMinimumRows, shown);
  m_grid = CCellGrid(rows, n + kFirstFractionColumn, kBedSampleFixedRows, kBedSampleFixedColumns);
  m_grid.SetText(0, 0, "Sample");
  m_grid.SetText(0, kPorosityColumn, "Porosity");
  for (int k = 0; k < n; ++k) {
    m_grid.SetText(0, kFirstFractionColumn + k, "Size Class-" + std::to_string(k + 1));
    m_grid.SetText(1, kFirstFractionColumn + k,
                   "(" + FormatGeneral(diameters[static_cast<std::size_t>(k)]) + ")");
  }
  for (int r = kBedSampleFixedRows; r < rows; ++r)
    m_grid.SetText(r, 0, std::to_string(r - kBedSampleFixedRows + 1));
  // The diameters must be set before the rows are written, because WriteRow takes its class count
  // from them.
  m_columnDiameters = diameters;
  m_samplesShown = shown;
  for (int s = 0; s < shown; ++s) WriteRow(s, samples[static_cast<std::size_t>(s)]);
}

void CBedSampleValues::WriteRow(int sample, const std::vector<double>& values) {
  const int row = kBedSampleFixedRows + sample;
  const int n = ClassCount();
  m_grid.SetText(row, kPorosityColumn, FormatGeneral(values[static_cast<std::size_t>(n)]));
  for (int k = 0; k < n; ++k)
    m_grid.SetText(row, kFirstFractionColumn + k,
                   FormatGeneral(values[static_cast<std::size_t>(k)]));
}

void CBedSampleValues::TakeCells(const CCellGrid& cells) {
  const int rows = std::min(cells.Rows(), m_grid.Rows());
  const int columns = std::min(cells.Columns(), m_grid.Columns());
  // Cells beyond either grid are skipped. The number of samples shown does not change, so text in
  // a row below them is not read by Carry.
  for (int r = kBedSampleFixedRows; r < rows; ++r)
    for (int c = kBedSampleFixedColumns; c < columns; ++c) m_grid.SetText(r, c, cells.Text(r, c));
}

bool CBedSampleValues::CanAddSample() const {
  return ClassCount() > 0 && m_samplesShown < SBedSampleTable::kSampleTableSize;
}

bool CBedSampleValues::AddSample() {
  if (!CanAddSample()) return false;
  const int row = kBedSampleFixedRows + m_samplesShown;
  // The grid starts with at least 98 sample rows, so with 98 samples shown in such a grid the next
  // one needs row index 100, which is added and labelled 99.
  if (row >= m_grid.Rows()) {
    m_grid.Resize(row + 1, m_grid.Columns());
    m_grid.SetText(row, 0, std::to_string(m_samplesShown + 1));
  }
  const int n = ClassCount();
  // CanAddSample has made sure that n is above 0. Four classes get 0.25 each.
  std::vector<double> values(static_cast<std::size_t>(n), 1.0 / n);
  values.push_back(CBedSample::kDefaultPorosity);
  WriteRow(m_samplesShown, values);
  ++m_samplesShown;
  return true;
}

void CBedSampleValues::Reset() {
  // The rows and their numbers in column 0 stay; only porosity and fractions are emptied.
  for (int s = 0; s < m_samplesShown; ++s)
    for (int c = kPorosityColumn; c < m_grid.Columns(); ++c)
      m_grid.SetText(kBedSampleFixedRows + s, c, std::string());
  m_samplesShown = 0;
}

std::vector<std::vector<double>> CBedSampleValues::Carry(
    const std::vector<double>& diameters) const {
  // The grid column each class takes its fraction from, -1 for a class the grid has not.
  std::vector<int> source(diameters.size(), -1);
  // A grid column feeds one class at most, so two classes of the same diameter take their
  // fractions from two columns, in order, instead of both reading the first.
  std::vector<bool> taken(m_columnDiameters.size(), false);
  for (std::size_t k = 0; k < diameters.size(); ++k)
    for (std::size_t j = 0; j < m_columnDiameters.size(); ++j)
      if (!taken[j] && SameClass(diameters[k], m_columnDiameters[j])) {
        source[k] = static_cast<int>(j);
        taken[j] = true;
        break;
      }
  std::vector<std::vector<double>> samples;
  samples.reserve(static_cast<std::size_t>(m_samplesShown));
  for (int s = 0; s < m_samplesShown; ++s) {
    const int row = kBedSampleFixedRows + s;
    // A class without a source column keeps 0. With columns 0.1 and 0.2 and classes 0.2 and 0.3, a
    // sample of 0.3 and 0.7 becomes 0.7 and 0.
    std::vector<double> values(diameters.size() + 1, 0.0);
    for (std::size_t k = 0; k < diameters.size(); ++k)
      if (source[k] >= 0)
        values[k] = ParseDouble(m_grid.Text(row, kFirstFractionColumn + source[k]));
    values.back() = ParseDouble(m_grid.Text(row, kPorosityColumn));
    samples.push_back(std::move(values));
  }
  return samples;
}

std::vector<int> CBedSampleValues::Store(CModelParameterSet& record, CGlobalSettings* settings) {
  const std::vector<double> diameters = RecordDiameters(record);
  const int n = static_cast<int>(diameters.size());
  const std::vector<std::vector<double>> carried = Carry(diameters);
  std::vector<CBedSample> read(carried.size());
  std::vector<int> failing;
  for (std::size_t s = 0; s < carried.size(); ++s) {
    read[s].SetSizeClassCount(n);
    // The loop includes n, the index of the porosity.
    for (int v = 0; v <= n; ++v) read[s].SetValue(v, carried[s][static_cast<std::size_t>(v)]);
    if (!read[s].IsFractionSumOne()) failing.push_back(static_cast<int>(s) + 1);
  }
  // This comes before the refusal below, so the sample numbers reported refer to a grid that
  // already has the record's columns.
  if (diameters != m_columnDiameters) Build(diameters, carried);
  if (!failing.empty()) return failing;
  // Samples beyond the record's table are not stored, and the count written is the limited one.
  const int shown = std::min(m_samplesShown, SampleTableSize(record));
  for (int s = 0; s < shown; ++s)
    record.bedSamples[static_cast<std::size_t>(s)] = read[static_cast<std::size_t>(s)];
  record.sampleCount = shown;
  if (settings) settings->bedSampleCount = shown;
  return failing;
}
