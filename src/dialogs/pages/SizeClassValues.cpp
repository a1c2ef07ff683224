#include "dialogs/pages/SizeClassValues.h"

#include <algorithm>
#include <memory>

#include "dialogs/pages/CohesiveSampleValues.h"
#include "formats/ModelParameterSet.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"

namespace {

// The record's own diameters, as many as both its count and its table hold.
std::vector<double> RecordDiameters(const CModelParameterSet& record) {
  const std::size_t count = static_cast<std::size_t>(std::clamp(
      record.numberOfSizeClasses, 0, static_cast<int>(record.sizeClassDiameters.size())));
  return {record.sizeClassDiameters.begin(),
          record.sizeClassDiameters.begin() + static_cast<std::ptrdiff_t>(count)};
}

// For each new class, the old class whose fraction it takes (-1: none). Diameters are matched as
// the list shows them, each old class at most once, so a list that holds one diameter twice
// still takes each fraction once and in order.
std::vector<int> MatchByDiameter(const std::vector<double>& from, const std::vector<double>& to) {
  std::vector<int> source(to.size(), -1);
  std::vector<bool> taken(from.size(), false);
  for (std::size_t i = 0; i < to.size(); ++i) {
    const std::string text = CSizeClassValues::DiameterText(to[i]);
    for (std::size_t j = 0; j < from.size(); ++j) {
      if (taken[j] || CSizeClassValues::DiameterText(from[j]) != text) continue;
      source[i] = static_cast<int>(j);
      taken[j] = true;
      break;
    }
  }
  return source;
}

}  // namespace

const std::array<SizeClassControl, kSizeClassEditCount>& SizeClassEdits() {
  static const std::array<SizeClassControl, kSizeClassEditCount> edits = {
      kBedLayersEdit, kDiameterEdit, kMinThicknessEdit};
  return edits;
}

std::string CSizeClassValues::DiameterText(double diameter) { return FormatFixed8(diameter); }

double CSizeClassValues::DiameterOf(const std::string& entry) { return ParseDouble(entry); }

void CSizeClassValues::Insert(const std::string& entry) {
  // The list sorts as text; an equal text goes after those already there.
  m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry), entry);
}

std::vector<double> CSizeClassValues::Diameters() const {
  std::vector<double> diameters;
  diameters.reserve(m_entries.size());
  for (const std::string& entry : m_entries) diameters.push_back(DiameterOf(entry));
  return diameters;
}

void CSizeClassValues::Load(const CModelParameterSet& record) {
  m_entries.clear();
  diameter = 0.0;
  if (IsCohesive()) {
    bedLayerCount = record.cohesiveBedLayerCount == 0 ? kDefaultCohesiveBedLayers
                                                      : record.cohesiveBedLayerCount;
    minThickness = 0.0;
    const CVariable* series = record.cohesiveCurves
                                  ? record.cohesiveCurves->PeekVariable(kCohesiveDiameterSeries)
                                  : nullptr;
    if (!series) return;
    // A count beyond the series shows what the series holds.
    const int count =
        std::clamp(record.cohesiveSizeClassCount, 0, static_cast<int>(series->GetValues().size()));
    for (int c = 0; c < count; ++c) Insert(DiameterText(series->GetValue(c)));
    return;
  }
  for (double classDiameter : RecordDiameters(record)) Insert(DiameterText(classDiameter));
  bedLayerCount = record.numberOfBedLayers == 0 ? kDefaultBedLayers : record.numberOfBedLayers;
  minThickness = record.minThickness;
  if (g_pGlobalSettings) g_pGlobalSettings->sizeClassCount = record.numberOfSizeClasses;
}

void CSizeClassValues::Store(CModelParameterSet& record) const {
  if (IsCohesive())
    StoreCohesive(record);
  else
    StoreSediment(record);
}

void CSizeClassValues::StoreSediment(CModelParameterSet& record) const {
  const std::vector<double> diameters = Diameters();
  // The samples' fractions follow the record's classes; they move only when the classes do.
  if (diameters != RecordDiameters(record)) CarryBedSamplesByDiameter(record, diameters);
  record.numberOfBedLayers = bedLayerCount;
  record.minThickness = minThickness;
  const int count = static_cast<int>(diameters.size());
  record.SetSizeClassCount(count);
  // The table holds exactly the classes there are, none left over from an earlier list.
  if (count == 0) record.sizeClassDiameters.clear();
  for (int c = 0; c < count; ++c)
    record.SetSizeClassDiameter(c, diameters[static_cast<std::size_t>(c)]);
  if (g_pGlobalSettings) {
    g_pGlobalSettings->bedLayerCount = bedLayerCount;
    g_pGlobalSettings->sizeClassCount = count;
  }
}

void CSizeClassValues::StoreCohesive(CModelParameterSet& record) const {
  const std::vector<double> diameters = Diameters();
  const int count = static_cast<int>(diameters.size());
  record.cohesiveBedLayerCount = bedLayerCount;
  record.cohesiveSizeClassCount = count;
  // The size-group file is written from the series, so the classes need it to be kept at all;
  // it holds exactly one diameter per class.
  if (!record.cohesiveCurves) record.cohesiveCurves = std::make_unique<CDataSet>();
  CDataSet& curves = *record.cohesiveCurves;
  CVariable* series = curves.PeekVariable(kCohesiveDiameterSeries);
  if (series) {
    series->SetUpSeries(kCohesiveDiameterSeries, series->GetId(), count);
  } else {
    curves.AddSeriesVariable(kCohesiveDiameterSeries, curves.GetVariableCount(), count);
    series = curves.PeekVariable(kCohesiveDiameterSeries);
  }
  if (series)
    for (int c = 0; c < count; ++c) series->SetValue(c, diameters[static_cast<std::size_t>(c)]);
  // The sample file is laid out by the two counts: its fields follow them at once, whether or
  // not the samples page is ever shown.
  ReshapeCohesiveFields(curves, count, bedLayerCount);
}

std::optional<SizeClassRefusal> CSizeClassValues::ReadEdits(
    const std::array<std::string, kSizeClassEditCount>& texts) {
  int layers = 0;
  double read = 0.0, thickness = 0.0;
  if (auto failure = ReadInteger(texts[kBedLayersEditIndex], layers))
    return SizeClassRefusal{kBedLayersEditIndex, *failure};
  if (auto failure = ReadNumber(texts[kDiameterEditIndex], read))
    return SizeClassRefusal{kDiameterEditIndex, *failure};
  if (auto failure = ReadNumber(texts[kMinThicknessEditIndex], thickness))
    return SizeClassRefusal{kMinThicknessEditIndex, *failure};
  bedLayerCount = layers;
  diameter = read;
  minThickness = thickness;
  return std::nullopt;
}

std::array<std::string, kSizeClassEditCount> CSizeClassValues::EditTexts() const {
  return {EditText(bedLayerCount), EditText(diameter), EditText(minThickness)};
}

AddSizeClassOutcome CSizeClassValues::AddSizeClass() {
  if (diameter == 0.0) return AddSizeClassOutcome::kNothing;
  const std::string entry = DiameterText(diameter);
  if (static_cast<int>(m_entries.size()) >= kMaxSizeClassEntries)
    return AddSizeClassOutcome::kTooMany;
  diameter = 0.0;
  if (std::find(m_entries.begin(), m_entries.end(), entry) != m_entries.end())
    return AddSizeClassOutcome::kDuplicate;
  Insert(entry);
  return AddSizeClassOutcome::kAdded;
}

void CSizeClassValues::DeleteSizeClass(int index) {
  if (index >= 0 && index < static_cast<int>(m_entries.size()))
    m_entries.erase(m_entries.begin() + index);
  diameter = 0.0;
}

void CSizeClassValues::ClearAll() {
  m_entries.clear();
  diameter = 0.0;
}

void CSizeClassValues::SelectSizeClass(int index) {
  if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
  diameter = DiameterOf(m_entries[static_cast<std::size_t>(index)]);
}

void CarryBedSamplesByDiameter(CModelParameterSet& record, const std::vector<double>& diameters) {
  const std::vector<int> source = MatchByDiameter(RecordDiameters(record), diameters);
  const int classes = static_cast<int>(diameters.size());
  const int samples = std::clamp(record.sampleCount, 0, static_cast<int>(record.bedSamples.size()));
  for (int s = 0; s < samples; ++s) {
    CBedSample& sample = record.bedSamples[static_cast<std::size_t>(s)];
    // A sample without values is written with its defaults whatever the classes are.
    if (!sample.HasValues()) continue;
    CBedSample carried;
    carried.SetSizeClassCount(classes);
    for (int c = 0; c < classes; ++c) {
      const int from = source[static_cast<std::size_t>(c)];
      if (from >= 0 && from < sample.GetClassCount()) carried.SetValue(c, sample.GetFraction(from));
    }
    carried.SetValue(classes, sample.GetPorosity());
    sample = carried;
  }
}
