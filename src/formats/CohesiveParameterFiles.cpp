// The cohesive-sediment parameter files: size groups .cs_sgp, bed samples .cs_sample (layout
// set by the class count of .cs_sgp), consolidation .cs_consld and floc parameters .cs_pmt.

#include <string>

#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "formats/ParameterFile.h"

namespace {
const char* const kDiameters = "CS_SGP";
const char* const kSampleSeries[] = {"NSUR", "CRITIC_DEP", "SUS_CON"};
const char* const kSuspendedFraction = "SUS_FRACTION";
const char* const kLayerFields[] = {"DRY_DENSITY", "SHEAR_STRENGTH", "LAY_AGE", "LAY_THICKNESS"};
const char* const kBedFraction = "BED_FRACTION";

// The sample curves, each of at least the needed size; null members when one falls short.
struct SampleCurves {
  CVariable* series[3] = {};
  CField* suspendedFraction = nullptr;
  CField* layers[4] = {};
  CField* bedFraction = nullptr;
};

CField* FieldOfAtLeast(CDataSet& curves, const char* name, int components, int values) {
  CField* field = curves.GetField(name);
  if (!field || field->GetComponentCount() < components) return nullptr;
  for (int c = 0; c < components; ++c)
    if (static_cast<int>(field->GetComponent(c)->GetValues().size()) < values) return nullptr;
  return field;
}

bool Complete(const SampleCurves& curves) {
  for (const CVariable* series : curves.series)
    if (!series) return false;
  for (const CField* field : curves.layers)
    if (!field) return false;
  return curves.suspendedFraction && curves.bedFraction;
}

SampleCurves FindSampleCurves(CDataSet& store, int classes, int layers, int samples) {
  SampleCurves curves;
  for (int n = 0; n < 3; ++n) curves.series[n] = SeriesOfAtLeast(store, kSampleSeries[n], samples);
  curves.suspendedFraction = FieldOfAtLeast(store, kSuspendedFraction, classes, samples);
  for (int n = 0; n < 4; ++n)
    curves.layers[n] = FieldOfAtLeast(store, kLayerFields[n], layers, samples);
  curves.bedFraction = FieldOfAtLeast(store, kBedFraction, classes * layers, samples);
  return curves;
}

// Stores a value read from the file at index s of a series or of a field's component.
bool ReadInto(CParameterReader& file, CVariable* series, int s) {
  double value = 0.0;
  if (!file.Read(value)) return false;
  if (series) series->SetValue(s, value);
  return true;
}
bool ReadInto(CParameterReader& file, CField* field, int component, int s) {
  return ReadInto(file, field ? field->GetComponent(component) : nullptr, s);
}
}  // namespace

CDataSet& CModelParameterSet::CohesiveCurves() {
  if (!cohesiveCurves) cohesiveCurves = std::make_unique<CDataSet>();
  return *cohesiveCurves;
}

void CModelParameterSet::ReadCohesiveFiles() {
  ReadCohesiveSizeGroups();
  ReadCohesiveBedSamples();
  ReadCohesiveConsolidation();
  ReadCohesiveParameters();
}

bool CModelParameterSet::WriteCohesiveFiles() {
  return AllWritten({WriteCohesiveSizeGroups(), WriteCohesiveBedSamples(),
                     WriteCohesiveConsolidation(), WriteCohesiveParameters()});
}

int CModelParameterSet::WriteCohesiveSizeGroups() {
  CParameterWriter file(FilePath(".cs_sgp"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(cohesiveSizeClassCount);
  const CVariable* diameters =
      cohesiveCurves ? SeriesOfAtLeast(*cohesiveCurves, kDiameters, cohesiveSizeClassCount)
                     : nullptr;
  if (!diameters) {
    file.Close();
    return 0;
  }
  for (int c = 0; c < cohesiveSizeClassCount; ++c) file.Line(diameters->GetValue(c));
  return file.Close();
}

void CModelParameterSet::ReadCohesiveSizeGroups() {
  CParameterReader file(FilePath(".cs_sgp"));
  int classes = 0;
  if (!file.IsOpen() || !file.Read(classes)) return;
  if (IsImplausibleCount(classes, file)) {
    ReportRefusedParameterFile(FilePath(".cs_sgp"),
                               "It declares " + std::to_string(classes) + " size groups.");
    return;
  }
  cohesiveSizeClassCount = classes;
  if (classes == 0) return;
  CVariable* diameters = ReplaceSeries(CohesiveCurves(), kDiameters, classes);
  for (int c = 0; c < classes; ++c)
    if (!ReadInto(file, diameters, c)) return;
}

int CModelParameterSet::WriteCohesiveBedSamples() {
  CParameterWriter file(FilePath(".cs_sample"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  const int classes = cohesiveSizeClassCount, layers = cohesiveBedLayerCount;
  const int samples = cohesiveSampleCount;
  file.Line(layers);
  file.Line(samples);
  if (!cohesiveCurves || classes < 0 || layers < 0) {
    file.Close();
    return 0;
  }
  const SampleCurves curves = FindSampleCurves(*cohesiveCurves, classes, layers, samples);
  if (!Complete(curves)) {
    file.Close();
    return 0;
  }
  std::vector<double> values;
  for (int s = 0; s < samples; ++s) {
    file.Line(curves.series[0]->GetValue(s));
    file.Line(curves.series[1]->GetValue(s));
    values.assign(1, curves.series[2]->GetValue(s));
    for (int c = 0; c < classes; ++c)
      values.push_back(curves.suspendedFraction->GetComponent(c)->GetValue(s));
    file.TrailingTabLine(values);  // the first value ends with a tab like the fractions
    for (int j = 0; j < layers; ++j) {
      values.assign({curves.layers[0]->GetComponent(j)->GetValue(s),
                     curves.layers[1]->GetComponent(j)->GetValue(s)});
      for (int c = 0; c < classes; ++c)
        values.push_back(curves.bedFraction->GetComponent(classes * j + c)->GetValue(s));
      file.TrailingTabLine(values);
      file.Line(curves.layers[2]->GetComponent(j)->GetValue(s),
                curves.layers[3]->GetComponent(j)->GetValue(s));
    }
  }
  return file.Close();
}

void CModelParameterSet::ReadCohesiveBedSamples() {
  const std::string path = FilePath(".cs_sample");
  CParameterReader file(path);
  int layers = 0, samples = 0;
  if (!file.IsOpen() || !file.Read(layers, samples)) return;
  const int classes = std::max(cohesiveSizeClassCount, 0);
  // Every sample takes values for each layer and class: a table beyond the file is not one.
  if (IsImplausibleCount(layers, file) || IsImplausibleCount(samples, file) ||
      IsImplausibleTable(1ULL * samples * (layers + 1ULL) * (classes + 1ULL), file)) {
    ReportRefusedParameterFile(path, "It declares " + std::to_string(samples) +
                                         " samples of " + std::to_string(layers) + " layers.");
    return;
  }
  cohesiveBedLayerCount = layers;
  cohesiveSampleCount = samples;
  if (g_pGlobalSettings) g_pGlobalSettings->cohesiveBedLayerCount = layers;
  if (samples == 0) return;
  CDataSet& store = CohesiveCurves();
  SampleCurves curves;
  for (int n = 0; n < 3; ++n) curves.series[n] = ReplaceSeries(store, kSampleSeries[n], samples);
  for (const char* name : {kSuspendedFraction, kBedFraction}) store.RemoveFieldByName(name);
  for (const char* name : kLayerFields) store.RemoveFieldByName(name);
  auto addField = [&](const char* name, int components) {
    store.AddSeriesField(name, store.GetFieldCount(), components, samples);
    return components > 0 ? store.GetField(name) : nullptr;
  };
  curves.suspendedFraction = addField(kSuspendedFraction, classes);
  for (int n = 0; n < 4; ++n) curves.layers[n] = addField(kLayerFields[n], layers);
  curves.bedFraction = addField(kBedFraction, classes * layers);

  for (int s = 0; s < samples; ++s) {
    for (CVariable* series : curves.series)
      if (!ReadInto(file, series, s)) return;
    for (int c = 0; c < classes; ++c)
      if (!ReadInto(file, curves.suspendedFraction, c, s)) return;
    for (int j = 0; j < layers; ++j) {
      if (!ReadInto(file, curves.layers[0], j, s) || !ReadInto(file, curves.layers[1], j, s))
        return;
      for (int c = 0; c < classes; ++c)
        if (!ReadInto(file, curves.bedFraction, classes * j + c, s)) return;
      if (!ReadInto(file, curves.layers[2], j, s) || !ReadInto(file, curves.layers[3], j, s))
        return;
    }
  }
}

int CModelParameterSet::WriteCohesiveConsolidation() {
  CParameterWriter file(FilePath(".cs_consld"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  for (double value : {consolidatedDryDensity, consolidationTime, bedStrengthCoefficient,
                       dryDensityCoefficient})
    file.Line(value);
  return file.Close();
}

void CModelParameterSet::ReadCohesiveConsolidation() {
  CParameterReader file(FilePath(".cs_consld"));
  if (file.IsOpen())
    file.Read(consolidatedDryDensity, consolidationTime, bedStrengthCoefficient,
              dryDensityCoefficient);
}

int CModelParameterSet::WriteCohesiveParameters() {
  CParameterWriter file(FilePath(".cs_pmt"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  for (double value : {flocSizeParameter, flocSettlingB1, flocSettlingB2, flocErosionA0,
                       flocErosionM, flocErosionN})
    file.Line(value);
  return file.Close();
}

void CModelParameterSet::ReadCohesiveParameters() {
  CParameterReader file(FilePath(".cs_pmt"));
  if (file.IsOpen())
    file.Read(flocSizeParameter, flocSettlingB1, flocSettlingB2, flocErosionA0, flocErosionM,
              flocErosionN);
}
