/*
 * Turns the cohesive curves of a record into two text grids, and the edited grids back into
 * curves. A series holds one value per sample; a field's components are classes, layers or both,
 * with bed fractions at layer * classes + class. Load must come first, as the other methods work
 * on the curves pointer and counts it keeps. TakeGrids brings in the user's texts and has to
 * precede SelectSample, AddSample or Store for those to use them. Load and Store reshape the
 * fields before they touch cells, because the layout decides which component a cell belongs to.
 */
#include "dialogs/pages/CohesiveSampleValues.h"

#include <algorithm>
#include <array>
#include <memory>

#include "formats/ModelParameterSet.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/DataSet.h"

namespace {

// Entry n of the fields, the headings and the units describes layer grid column n + 1, so the
// three tables must keep the same order.
constexpr std::array<const char*, 4> kLayerFields = {kDryDensityField, kShearStrengthField,
                                                     kLayerAgeField, kLayerThicknessField};
constexpr std::array<const char*, 4> kLayerHeadings = {"Dry Density", "Shear.Stren", "Layer Age",
                                                       "Layer Thickness"};
constexpr std::array<const char*, 4> kLayerUnits = {"kg/m^3", "N/m^2", "Day", "m"};
// Paired with kSampleHeadings in the same way; the units of columns 2 and 3 are written out in
// FillSampleGrid and depend on this order as well.
constexpr std::array<const char*, 3> kSampleSeries = {kFirstLayerSeries, kDepositionStressSeries,
                                                      kSuspendedConcentrationSeries};
constexpr std::array<const char*, 3> kSampleHeadings = {"1st Layer No.", "Cri.Shear.Depo",
                                                        "Ini.Tol.Sus.Con"};

// Value s of a field's component, 0 past what the field holds.
double FieldValue(CField* field, int component, int s) {
  return SeriesValue(field ? field->GetComponent(component) : nullptr, s);
}

// A cell's text into value s of a series; past the series' own values nothing is written.
void StoreCell(CVariable* series, int s, const std::string& text) {
  if (series) series->SetValue(s, ParseDouble(text));
}
void StoreCell(CField* field, int component, int s, const std::string& text) {
  StoreCell(field ? field->GetComponent(component) : nullptr, s, text);
}

// The length of component 0 stands for the whole field: a reshaped field gets this many values in
// each component. A field without components counts 0.
int ValueCountOf(CField& field) {
  return field.GetComponentCount() > 0 ? SeriesLength(field.GetComponent(0)) : 0;
}

// The values of every component, kept while the field is set up anew.
std::vector<std::vector<double>> ComponentValues(CField& field) {
  std::vector<std::vector<double>> values;
  for (int c = 0; c < field.GetComponentCount(); ++c) {
    const CVariable::Values& one = field.GetComponent(c)->GetValues();
    values.emplace_back(one.begin(), one.end());
  }
  return values;
}

// Gives 0 outside the copy, which is what makes the values of an added layer start at 0 in
// ReshapeCohesiveFields.
double OldValue(const std::vector<std::vector<double>>& old, int component, int s) {
  if (component < 0 || component >= static_cast<int>(old.size())) return 0.0;
  const std::vector<double>& values = old[static_cast<std::size_t>(component)];
  return s >= 0 && s < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(s)] : 0.0;
}

// The field set up anew with `components` components of its own number of values; value s of
// component c is `value(c, s)`.
template <typename Value>
void SetUpField(CField& field, int components, int n, Value value) {
  // The set-up comes before the first call of value, so a function that needs the former numbers
  // must read a copy taken beforehand, as from ComponentValues.
  field.SetUpSeries(field.GetName(), field.GetId(), components, n);
  for (int c = 0; c < components; ++c) {
    CVariable* component = field.GetComponent(c);
    for (int s = 0; s < n; ++s) component->SetValue(s, value(c, s));
  }
}

// A series of n values: the first `kept` keep what they held, the others take `fresh`. A missing
// series is made (any of that name removed first, its id the present number of variables) with
// every value `fresh`.
void LengthenVariable(CDataSet& curves, const char* name, int n, double fresh) {
  CVariable* series = curves.PeekVariable(name);
  if (!series) {
    curves.RemoveVariableByName(name);
    curves.AddSeriesVariable(name, curves.GetVariableCount(), n);
    series = curves.PeekVariable(name);
    if (!series) return;
    for (int s = 0; s < n; ++s) series->SetValue(s, fresh);
    return;
  }
  const CVariable::Values& values = series->GetValues();
  // Copied before SetUpSeries so that the old numbers are still at hand to be written back.
  const std::vector<double> old(values.begin(), values.end());
  series->SetUpSeries(series->GetName(), series->GetId(), n);
  // The last value is fresh even when the series already had one there. After a cancelled Add
  // Sample the series may hold 4 values for 3 samples; adding again calls this with n = 4, keeps
  // values 0 to 2 and resets value 3, so the leftover does not show up in the new sample.
  for (int s = 0; s < n; ++s)
    series->SetValue(s, s < n - 1 && s < static_cast<int>(old.size()) ? old[s] : fresh);
}

// Does for each component what LengthenVariable does for one series. It also brings the field to
// `components` components, and those it did not have before are `fresh` for every sample.
void LengthenField(CDataSet& curves, const char* name, int components, int n, double fresh) {
  CField* field = curves.PeekField(name);
  if (!field) {
    curves.RemoveFieldByName(name);
    curves.AddSeriesField(name, curves.GetFieldCount(), components, n);
    field = curves.PeekField(name);
    if (!field) return;
    SetUpField(*field, components, n, [&](int, int) { return fresh; });
    return;
  }
  const auto old = ComponentValues(*field);
  // The bounds are tested here although OldValue has its own, because OldValue would give 0 where
  // `fresh` is wanted, and for fractions that is 1 / classes.
  SetUpField(*field, components, n, [&](int c, int s) {
    return s < n - 1 && c < static_cast<int>(old.size()) &&
                   s < static_cast<int>(old[static_cast<std::size_t>(c)].size())
               ? OldValue(old, c, s)
               : fresh;
  });
}

// The class count the bed fractions were laid out with: that of the suspended fractions when
// they divide the bed fractions, else the one a layer field's count gives, else `classes`.
int BedFractionClasses(CDataSet& curves, int bedComponents, int classes) {
  // With 6 bed components and 2 suspended ones the answer is 2 classes.
  if (CField* suspended = curves.PeekField(kSuspendedFractionField)) {
    const int count = suspended->GetComponentCount();
    if (count > 0 && bedComponents % count == 0) return count;
  }
  // A layer field has one component per layer, so 6 bed components and 3 layers again give 2
  // classes. The first field whose count divides evenly decides.
  for (const char* name : kLayerFields)
    if (CField* layer = curves.PeekField(name)) {
      const int count = layer->GetComponentCount();
      if (count > 0 && bedComponents % count == 0) return bedComponents / count;
    }
  return classes;
}

}  // namespace

// Each field is copied, set up with the new component count and refilled from the copy. The bed
// fractions need their old class count to find a component's layer and class; the other fields
// have one index per component and keep it.
void ReshapeCohesiveFields(CDataSet& curves, int classes, int layers) {
  if (classes <= 0 || layers <= 0) return;
  const double share = 1.0 / classes;
  // Laid out by the old class count, which the suspended fractions tell until they are reshaped.
  if (CField* bed = curves.PeekField(kBedFractionField)) {
    const int components = bed->GetComponentCount();
    const int oldClasses = BedFractionClasses(curves, components, classes);
    // The component count alone is not enough: 2 classes in 3 layers and 3 classes in 2 layers
    // both make 6 components, yet the same component means another layer and class.
    if (components > 0 && (components != classes * layers || oldClasses != classes)) {
      const auto old = ComponentValues(*bed);
      // The divisor is at least 1: BedFractionClasses returns a positive count, a positive number
      // divided evenly by one, or `classes`, which is positive here.
      const int oldLayers = components / oldClasses;
      SetUpField(*bed, classes * layers, ValueCountOf(*bed), [&](int c, int s) {
        // Going from 2 to 3 classes, new component 4 is layer 1, class 1 and takes old component 1
        // * 2 + 1 = 3. New component 5 is class 2, which did not exist, and takes the share 1/3.
        const int layer = c / classes, k = c % classes;
        return layer < oldLayers && k < oldClasses ? OldValue(old, layer * oldClasses + k, s)
                                                   : share;
      });
    }
  }
  // Must stay after the bed fractions, since changing this component count removes the evidence of
  // the old class count.
  if (CField* suspended = curves.PeekField(kSuspendedFractionField)) {
    const int components = suspended->GetComponentCount();
    if (components > 0 && components != classes) {
      const auto old = ComponentValues(*suspended);
      SetUpField(*suspended, classes, ValueCountOf(*suspended),
                 [&](int c, int s) { return c < components ? OldValue(old, c, s) : share; });
    }
  }
  for (const char* name : kLayerFields) {
    CField* field = curves.PeekField(name);
    if (!field) continue;
    const int components = field->GetComponentCount();
    if (components <= 0 || components == layers) continue;
    const auto old = ComponentValues(*field);
    SetUpField(*field, layers, ValueCountOf(*field),
               [&](int c, int s) { return OldValue(old, c, s); });
  }
}

std::vector<std::string> CCohesiveSampleValues::Load(CModelParameterSet& record) {
  m_loaded = true;
  // Negative counts become 0, so the grid sizes and loops below need no check of their own.
  m_classes = std::max(record.cohesiveSizeClassCount, 0);
  m_layers = std::max(record.cohesiveBedLayerCount, 0);
  m_samples = std::max(record.cohesiveSampleCount, 0);
  // Add Sample needs somewhere to make the series.
  if (!record.cohesiveCurves) record.cohesiveCurves = std::make_unique<CDataSet>();
  // Points into the record without owning the data set; if the record gets another one, Load has
  // to run again before further use.
  m_curves = record.cohesiveCurves.get();
  // With 5 samples loaded before and 3 now, a current sample of 4 becomes 2. With no samples it
  // becomes 0, the index the first added sample will get.
  if (m_current >= m_samples) m_current = std::max(m_samples - 1, 0);
  std::vector<std::string> messages;
  if (m_classes == 0) messages.emplace_back(kNoCohesiveClassesMessage);
  if (m_layers == 0) messages.emplace_back(kNoCohesiveLayersMessage);
  // Before the grids are filled, because FillLayerGrid finds bed fractions by the new class count.
  // With a count of 0 it does nothing and the grids just have no class columns or no layer rows.
  ReshapeCohesiveFields(*m_curves, m_classes, m_layers);
  FillGrids();
  return messages;
}

std::vector<std::string> CCohesiveSampleValues::SampleNames() const {
  std::vector<std::string> names;
  for (int s = 0; s < m_samples; ++s) names.push_back("Sample-" + std::to_string(s + 1));
  return names;
}

void CCohesiveSampleValues::TakeGrids(const CCellGrid& samples, const CCellGrid& layers) {
  // Cells are later read by row and column positions that follow from the filled grid's counts, so
  // a grid of another shape would put texts under the wrong class or layer.
  auto sameShape = [](const CCellGrid& one, const CCellGrid& other) {
    return one.Rows() == other.Rows() && one.Columns() == other.Columns();
  };
  if (sameShape(samples, m_sampleGrid)) m_sampleGrid = samples;
  if (sameShape(layers, m_layerGrid)) m_layerGrid = layers;
}

void CCohesiveSampleValues::FillGrids() {
  FillSampleGrid();
  FillLayerGrid();
}

void CCohesiveSampleValues::FillSampleGrid() {
  // Two heading rows and a number column surround the values: sample s is in row s + 2, class k in
  // column 4 + k. With 3 samples and 2 classes the grid is 100 by 6. Rows past the samples get a
  // number but no values, and Store does not read them.
  CCellGrid grid(2 + std::max(kCohesiveSampleRows, m_samples), m_classes + 4, 2, 1);
  grid.SetText(0, 0, "Sample");
  for (std::size_t n = 0; n < kSampleHeadings.size(); ++n)
    grid.SetText(0, static_cast<int>(n) + 1, kSampleHeadings[n]);
  grid.SetText(1, 2, "N/m^2");
  grid.SetText(1, 3, "mg/l");
  CVariable* sizes = m_curves ? m_curves->PeekVariable(kClassSizeSeries) : nullptr;
  for (int k = 0; k < m_classes; ++k) {
    grid.SetText(0, 4 + k, "Class-" + std::to_string(k + 1));
    grid.SetText(1, 4 + k, FormatGeneral(SeriesValue(sizes, k)));
  }
  for (int r = 2; r < grid.Rows(); ++r) grid.SetText(r, 0, std::to_string(r - 1));
  CVariable* series[3] = {};
  CField* fractions = nullptr;
  if (m_curves) {
    for (std::size_t n = 0; n < kSampleSeries.size(); ++n)
      series[n] = m_curves->PeekVariable(kSampleSeries[n]);
    fractions = m_curves->PeekField(kSuspendedFractionField);
  }
  for (int s = 0; s < m_samples; ++s) {
    for (int n = 0; n < 3; ++n)
      grid.SetText(s + 2, n + 1, FormatGeneral(SeriesValue(series[n], s)));
    for (int k = 0; k < m_classes; ++k)
      grid.SetText(s + 2, 4 + k, FormatGeneral(FieldValue(fractions, k, s)));
  }
  m_sampleGrid = std::move(grid);
}

void CCohesiveSampleValues::FillLayerGrid() {
  // Layer l is in row l + 2 and class k in column 5 + k, one further right than in the sample
  // grid, as four layer values come first.
  CCellGrid grid(m_layers + 2, m_classes + 5, 2, 1);
  grid.SetText(0, 0, "Layer");
  for (std::size_t n = 0; n < kLayerHeadings.size(); ++n) {
    grid.SetText(0, static_cast<int>(n) + 1, kLayerHeadings[n]);
    grid.SetText(1, static_cast<int>(n) + 1, kLayerUnits[n]);
  }
  CVariable* sizes = m_curves ? m_curves->PeekVariable(kClassSizeSeries) : nullptr;
  for (int k = 0; k < m_classes; ++k) {
    grid.SetText(0, 5 + k, "Class-" + std::to_string(k + 1));
    grid.SetText(1, 5 + k, FormatGeneral(SeriesValue(sizes, k)));
  }
  for (int r = 2; r < grid.Rows(); ++r) grid.SetText(r, 0, std::to_string(r - 1));
  // Without a sample there is no value index to read, so only headings and layer numbers are
  // shown.
  if (m_curves && m_samples > 0) {
    // The sample is the value index within a component, while the layer and class choose the
    // component.
    const int c = m_current;
    CField* layerFields[4] = {};
    for (std::size_t n = 0; n < kLayerFields.size(); ++n)
      layerFields[n] = m_curves->PeekField(kLayerFields[n]);
    CField* bed = m_curves->PeekField(kBedFractionField);
    for (int l = 0; l < m_layers; ++l) {
      for (int n = 0; n < 4; ++n)
        grid.SetText(l + 2, n + 1, FormatGeneral(FieldValue(layerFields[n], l, c)));
      for (int k = 0; k < m_classes; ++k)
        grid.SetText(l + 2, 5 + k, FormatGeneral(FieldValue(bed, l * m_classes + k, c)));
    }
  }
  m_layerGrid = std::move(grid);
}

// The grid is laid out by m_classes and m_layers, the fields by the arguments; the two differ when
// Store finds changed counts in the record.
void CCohesiveSampleValues::ReadLayerGrid(int classes, int layers) {
  if (!m_curves || m_samples == 0) return;
  const int c = m_current;
  // The smaller counts keep a cell from reaching another layer: with 3 classes in the grid and 2
  // in the fields, class 2 of layer 0 would land on component 2, which is layer 1, class 0.
  const int shownLayers = std::min(m_layers, layers), shownClasses = std::min(m_classes, classes);
  CField* bed = m_curves->PeekField(kBedFractionField);
  for (std::size_t n = 0; n < kLayerFields.size(); ++n) {
    CField* field = m_curves->PeekField(kLayerFields[n]);
    for (int l = 0; l < shownLayers; ++l)
      StoreCell(field, l, c, m_layerGrid.Text(l + 2, static_cast<int>(n) + 1));
  }
  for (int l = 0; l < shownLayers; ++l)
    for (int k = 0; k < shownClasses; ++k)
      StoreCell(bed, l * classes + k, c, m_layerGrid.Text(l + 2, 5 + k));
}

void CCohesiveSampleValues::AddSample() {
  // Also guarantees that m_classes is above 0 for the division below.
  if (!CanAddSample()) return;
  // FillGrids replaces both grids with the stored values, so the texts are set aside first and put
  // back afterwards.
  const CCellGrid typedSamples = m_sampleGrid, typedLayers = m_layerGrid;
  const int before = m_samples;
  ++m_samples;
  const double share = 1.0 / m_classes;
  for (const char* name :
       {kFirstLayerSeries, kSuspendedConcentrationSeries, kDepositionStressSeries})
    LengthenVariable(*m_curves, name, m_samples, 0.0);
  LengthenField(*m_curves, kSuspendedFractionField, m_classes, m_samples, share);
  for (const char* name : kLayerFields) LengthenField(*m_curves, name, m_layers, m_samples, 0.0);
  LengthenField(*m_curves, kBedFractionField, m_layers * m_classes, m_samples, share);
  FillGrids();
  // What the user typed and has not stored yet is still theirs.
  for (int r = 2; r < before + 2; ++r)
    for (int c = 1; c < m_sampleGrid.Columns(); ++c)
      m_sampleGrid.SetText(r, c, typedSamples.Text(r, c));
  // The current sample does not change, so its typed layers go back. When the first sample was
  // just added, the former grid had no sample behind it, and the filled defaults stay.
  if (before > 0 && typedLayers.Rows() == m_layerGrid.Rows() &&
      typedLayers.Columns() == m_layerGrid.Columns())
    m_layerGrid = typedLayers;
}

void CCohesiveSampleValues::SelectSample(int index) {
  if (index < 0 || index >= m_samples) return;
  // Has to run before m_current changes, as it writes to the current sample; afterwards the old
  // sample's texts would overwrite the chosen one.
  ReadLayerGrid(m_classes, m_layers);
  m_current = index;
  FillLayerGrid();
}

void CCohesiveSampleValues::Store(CModelParameterSet& record) {
  // Makes added samples count for the record. Before any Load this would write 0.
  record.cohesiveSampleCount = m_samples;
  if (!m_curves) return;
  // The size-class page stores first and may have changed the counts the grids were filled
  // with: the fields follow the record's counts, and each cell goes to its class and layer
  // where they are still there.
  const int classes = std::max(record.cohesiveSizeClassCount, 0);
  const int layers = std::max(record.cohesiveBedLayerCount, 0);
  // m_classes and m_layers are left at the counts the grids were filled with, since they still
  // locate the cells; the next Load brings them up to date.
  ReshapeCohesiveFields(*m_curves, classes, layers);
  CVariable* series[3] = {};
  for (std::size_t n = 0; n < kSampleSeries.size(); ++n)
    series[n] = m_curves->PeekVariable(kSampleSeries[n]);
  CField* fractions = m_curves->PeekField(kSuspendedFractionField);
  for (int s = 0; s < m_samples; ++s) {
    for (int n = 0; n < 3; ++n) StoreCell(series[n], s, m_sampleGrid.Text(s + 2, n + 1));
    // A class removed from the record is skipped; an added one has no column yet and keeps the
    // share the reshaping gave it.
    for (int k = 0; k < std::min(m_classes, classes); ++k)
      StoreCell(fractions, k, s, m_sampleGrid.Text(s + 2, 4 + k));
  }
  // Only the current sample's layers are still in the grid; SelectSample wrote those of samples
  // shown earlier when it left them.
  ReadLayerGrid(classes, layers);
}
