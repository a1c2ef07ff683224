/*
 * Writes and reads four plain number files that carry cohesive settings, two of which also carry
 * curves held in a CDataSet. Counts and scalars go to SCohesiveParameters, while per-class and
 * per-sample values go to named series and fields. The curve writers put out their counts first
 * and look up the curves afterwards; the curve readers check the counts against the file before
 * they change anything. The bed sample table is laid out by the class count already in the
 * parameters, so the size group file has to be read before it. A file that ends early still counts
 * as read.
 */
#include "formats/CohesiveParameterFiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/DataSet.h"

namespace {
const char* const kDiameters = "CS_SGP";
// The order is that of the values in the file; the writer and the reader both go by position.
const std::vector<std::string> kSampleSeries = {"NSUR", "CRITIC_DEP", "SUS_CON"};
const char* const kSuspendedFraction = "SUS_FRACTION";
// The first two stand before a layer's bed fractions in the file and the last two after them, so
// the indices 0 to 3 used below depend on this order.
const char* const kLayerFields[] = {"DRY_DENSITY", "SHEAR_STRENGTH", "LAY_AGE", "LAY_THICKNESS"};
const char* const kBedFraction = "BED_FRACTION";

// The sample curves, each of at least the needed size; null members when one falls short.
struct SampleCurves {
  const CVariable* series[3] = {};
  CField* suspendedFraction = nullptr;
  CField* layers[4] = {};
  CField* bedFraction = nullptr;
};

// The field of that name, looked up without moving it to the front of the curves.
CField* PeekField(const CDataSet& curves, const std::string& name) {
  // Of several fields with the same name, the first in the index wins.
  for (CField* field : curves.FieldIndex())
    if (field->GetName() == name) return field;
  return nullptr;
}

// Null when the field is missing, has too few components or one of the needed components is too
// short. Components beyond the needed ones are not checked, so a larger field is accepted.
CField* FieldOfAtLeast(const CDataSet& curves, const char* name, int components, int values) {
  CField* field = PeekField(curves, name);
  if (!field || field->GetComponentCount() < components) return nullptr;
  for (int c = 0; c < components; ++c)
    if (static_cast<int>(field->GetComponent(c)->GetValues().size()) < values) return nullptr;
  return field;
}

// The write loop dereferences every one of these pointers, so a single missing curve is enough to
// stop it.
bool Complete(const SampleCurves& curves) {
  for (const CVariable* series : curves.series)
    if (!series) return false;
  for (const CField* field : curves.layers)
    if (!field) return false;
  return curves.suspendedFraction && curves.bedFraction;
}

// The bed fractions need one component for each pair of layer and class: 3 classes in 4 layers
// make 12.
SampleCurves FindSampleCurves(const CDataSet& store, int classes, int layers, int samples) {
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
  // The number is taken from the file even when there is no series to store it in. Otherwise the
  // values after it would land in the wrong curves.
  double value = 0.0;
  if (!file.Read(value)) return false;
  if (series) series->SetValue(s, value);
  return true;
}
bool ReadInto(CParameterReader& file, CField* field, int component, int s) {
  // A null field becomes a null series, so its number is read and dropped.
  return ReadInto(file, field ? field->GetComponent(component) : nullptr, s);
}

// The file's count lines are written; the rest needs the curves.
FileOutcome StopAfterCounts(CParameterWriter& file) {
  // The result of closing is not looked at: the outcome is Skipped either way.
  file.Close();
  return FileOutcome::Skipped();
}
}  // namespace

FileOutcome WriteCohesiveSizeGroupFile(const std::string& path, const SCohesiveParameters& cohesive,
                                       const CDataSet* curves) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  const int classes = cohesive.cohesiveSizeClassCount;
  // Written before the curves are looked up, so the file holds its count even when the diameters
  // are missing.
  file.Line(classes);
  const CVariable* diameters = curves ? SeriesOfAtLeast(*curves, kDiameters, classes) : nullptr;
  if (!diameters) return StopAfterCounts(file);
  for (int c = 0; c < classes; ++c) file.Line(diameters->GetValue(c));
  return file.Close();
}

FileOutcome ReadCohesiveSizeGroupFile(const std::string& path, SCohesiveParameters& cohesive,
                                      CDataSet& curves) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  int classes = 0;
  // Without a readable count nothing is changed, and the outcome is still Done.
  if (!file.Read(classes)) return FileOutcome::Done();
  if (IsImplausibleCount(classes, file))
    return RefusedParameterFile(path, "It declares " + std::to_string(classes) + " size groups.");
  cohesive.cohesiveSizeClassCount = classes;
  // A count of zero is stored, but the diameters already in the curves stay.
  if (classes == 0) return FileOutcome::Done();
  CVariable* diameters = ReplaceSeries(curves, {kDiameters}, classes).front();
  // A short file ends the loop without an error; the declared count and the diameters read so far
  // are kept.
  for (int c = 0; c < classes; ++c)
    if (!ReadInto(file, diameters, c)) break;
  return FileOutcome::Done();
}

FileOutcome WriteCohesiveBedSampleFile(const std::string& path, const SCohesiveParameters& cohesive,
                                       const CDataSet* curves) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  const int classes = cohesive.cohesiveSizeClassCount, layers = cohesive.cohesiveBedLayerCount;
  const int samples = cohesive.cohesiveSampleCount;
  file.Line(layers);
  file.Line(samples);
  // Negative counts stop here, before they are used as component counts and loop bounds.
  if (!curves || classes < 0 || layers < 0) return StopAfterCounts(file);
  const SampleCurves found = FindSampleCurves(*curves, classes, layers, samples);
  if (!Complete(found)) return StopAfterCounts(file);
  std::vector<double> values;
  for (int s = 0; s < samples; ++s) {
    file.Line(found.series[0]->GetValue(s));
    file.Line(found.series[1]->GetValue(s));
    // Starts the row afresh with one value; the vector is reused for each row of the table.
    values.assign(1, found.series[2]->GetValue(s));
    for (int c = 0; c < classes; ++c)
      values.push_back(found.suspendedFraction->GetComponent(c)->GetValue(s));
    file.TrailingTabLine(values);  // the first value ends with a tab like the fractions
    // A layer takes two lines: density, strength and the bed fractions, then age and thickness.
    for (int j = 0; j < layers; ++j) {
      values.assign({found.layers[0]->GetComponent(j)->GetValue(s),
                     found.layers[1]->GetComponent(j)->GetValue(s)});
      // Components run class by class within a layer: with 3 classes, class 1 of layer 2 is
      // component 7.
      for (int c = 0; c < classes; ++c)
        values.push_back(found.bedFraction->GetComponent(classes * j + c)->GetValue(s));
      file.TrailingTabLine(values);
      file.Line(found.layers[2]->GetComponent(j)->GetValue(s),
                found.layers[3]->GetComponent(j)->GetValue(s));
    }
  }
  return file.Close();
}

MirroredRead<int> ReadCohesiveBedSampleFile(const std::string& path, SCohesiveParameters& cohesive,
                                            CDataSet& curves) {
  CParameterReader file(path);
  if (!file.IsOpen()) return {FileOutcome::Missing(), {}};
  int layers = 0, samples = 0;
  // Both counts must be there before anything is changed.
  if (!file.Read(layers, samples)) return {};
  // The class count comes from the parameters, and a negative one counts as none. The product
  // tested below is a lower bound on the numbers needed: for 3 layers and 2 classes it takes 4 * 3
  // = 12 a sample, where the table really has 3 + 2 + 3 * 6 = 23. Adding one to each factor keeps
  // it from vanishing when there are no layers or classes.
  const int classes = std::max(cohesive.cohesiveSizeClassCount, 0);
  // Every sample takes values for each layer and class: a table beyond the file is not one.
  if (IsImplausibleCount(layers, file) || IsImplausibleCount(samples, file) ||
      IsImplausibleTable(1ULL * samples * (layers + 1ULL) * (classes + 1ULL), file))
    return {RefusedParameterFile(path, "It declares " + std::to_string(samples) + " samples of " +
                                           std::to_string(layers) + " layers."),
            {}};
  cohesive.cohesiveBedLayerCount = layers;
  cohesive.cohesiveSampleCount = samples;
  // Made once, so that an early end further down returns the same Done and layer count as a full
  // read.
  const MirroredRead<int> read = {FileOutcome::Done(), layers};
  // Without samples the new counts are kept and the old curves are left alone.
  if (samples == 0) return read;

  const std::vector<CVariable*> series = ReplaceSeries(curves, kSampleSeries, samples);
  // The old fields go first, since their component count and length may not match the new table.
  for (const char* name : {kSuspendedFraction, kBedFraction}) curves.RemoveFieldByName(name);
  for (const char* name : kLayerFields) curves.RemoveFieldByName(name);
  // A field of no components is not made; a refused one leaves the field of that name.
  auto addField = [&](const char* name, int components) -> CField* {
    // The current field count serves as the id, so it rises as fields are added. A field just
    // added is taken from the head of the list.
    if (curves.AddSeriesField(name, curves.GetFieldCount(), components, samples))
      return curves.GetFieldHead();
    return components > 0 ? curves.GetField(name) : nullptr;
  };
  CField* suspendedFraction = addField(kSuspendedFraction, classes);
  CField* layerFields[4] = {};
  for (int n = 0; n < 4; ++n) layerFields[n] = addField(kLayerFields[n], layers);
  CField* bedFraction = addField(kBedFraction, classes * layers);

  // Takes the numbers in the order WriteCohesiveBedSampleFile puts them out. The first failed read
  // returns with the values stored so far.
  for (int s = 0; s < samples; ++s) {
    for (CVariable* one : series)
      if (!ReadInto(file, one, s)) return read;
    for (int c = 0; c < classes; ++c)
      if (!ReadInto(file, suspendedFraction, c, s)) return read;
    for (int j = 0; j < layers; ++j) {
      if (!ReadInto(file, layerFields[0], j, s) || !ReadInto(file, layerFields[1], j, s))
        return read;
      for (int c = 0; c < classes; ++c)
        if (!ReadInto(file, bedFraction, classes * j + c, s)) return read;
      if (!ReadInto(file, layerFields[2], j, s) || !ReadInto(file, layerFields[3], j, s))
        return read;
    }
  }
  return read;
}

FileOutcome WriteCohesiveConsolidationFile(const std::string& path,
                                           const SCohesiveParameters& cohesive) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // One value a line, without names: the order must stay the same as in
  // ReadCohesiveConsolidationFile.
  for (double value : {cohesive.consolidatedDryDensity, cohesive.consolidationTime,
                       cohesive.bedStrengthCoefficient, cohesive.dryDensityCoefficient})
    file.Line(value);
  return file.Close();
}

FileOutcome ReadCohesiveConsolidationFile(const std::string& path, SCohesiveParameters& cohesive) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The result of the read is not looked at, so a file with fewer than four numbers still gives
  // Done.
  file.Read(cohesive.consolidatedDryDensity, cohesive.consolidationTime,
            cohesive.bedStrengthCoefficient, cohesive.dryDensityCoefficient);
  return FileOutcome::Done();
}

FileOutcome WriteCohesiveParameterFile(const std::string& path,
                                       const SCohesiveParameters& cohesive) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The same bare list as the consolidation file, with six values whose order
  // ReadCohesiveParameterFile repeats.
  for (double value : {cohesive.flocSizeParameter, cohesive.flocSettlingB1, cohesive.flocSettlingB2,
                       cohesive.flocErosionA0, cohesive.flocErosionM, cohesive.flocErosionN})
    file.Line(value);
  return file.Close();
}

FileOutcome ReadCohesiveParameterFile(const std::string& path, SCohesiveParameters& cohesive) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // As with consolidation, a short file is not reported.
  file.Read(cohesive.flocSizeParameter, cohesive.flocSettlingB1, cohesive.flocSettlingB2,
            cohesive.flocErosionA0, cohesive.flocErosionM, cohesive.flocErosionN);
  return FileOutcome::Done();
}
