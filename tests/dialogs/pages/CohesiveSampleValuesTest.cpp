/*
 * Exercises the values behind two grids: one row per bed sample, and one row per layer of the
 * sample on show. Load takes the counts and curves of a record; AddSample and SelectSample then
 * work on those same curves. TakeGrids holds typed text, SelectSample writes the layer grid into
 * the sample it showed, and Store writes both grids and the sample count. The tests type cells,
 * run one of these steps and compare the series, which have one value per sample.
 */
#include "dialogs/pages/CohesiveSampleValues.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"

namespace {

const std::vector<std::string> kSampleVariables = {"NSUR", "CRITIC_DEP", "SUS_CON"};
// The component counts follow the record: SUS_FRACTION has one per class, BED_FRACTION one per
// layer and class, and the other four one per layer.
const std::vector<std::string> kSampleFields = {"SUS_FRACTION", "DRY_DENSITY",   "SHEAR_STRENGTH",
                                                "LAY_AGE",      "LAY_THICKNESS", "BED_FRACTION"};

// A missing series gives an empty list, so a comparison fails with a readable difference instead
// of following a null pointer.
std::vector<double> ValuesOf(const CVariable* series) {
  if (!series) return {};
  return {series->GetValues().begin(), series->GetValues().end()};
}

std::vector<double> ComponentOf(CDataSet& curves, const std::string& field, int component) {
  CField* found = curves.PeekField(field);
  return ValuesOf(found ? found->GetComponent(component) : nullptr);
}

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the carriage returns that the sample file test compares.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A record with the cohesive class sizes the size-class page would have stored.
class CohesiveSampleValuesTest : public ::testing::Test {
 protected:
  void SetCounts(int classes, int layers, const std::vector<double>& sizes = {}) {
    record.cohesiveSizeClassCount = classes;
    record.cohesiveBedLayerCount = layers;
    if (sizes.empty()) return;
    CDataSet& curves = *record.cohesiveCurves;
    curves.AddSeriesVariable("CS_SGP", curves.GetVariableCount(), static_cast<int>(sizes.size()));
    curves.PeekVariable("CS_SGP")->SetValues(sizes.data(), static_cast<int>(sizes.size()));
  }
  CDataSet& Curves() { return *record.cohesiveCurves; }
  // The grids with one cell typed, as the page hands them over.
  void Type(bool sampleGrid, int row, int column, const std::string& text) {
    // Rows 0 and 1 hold headings and units and column 0 the row label, so sample or layer n,
    // counted from zero, is typed in row n + 2. Both grids are copied because TakeGrids takes the
    // pair, even when one cell changes.
    CCellGrid samples = values.SampleGrid(), layers = values.LayerGrid();
    (sampleGrid ? samples : layers).SetText(row, column, text);
    values.TakeGrids(samples, layers);
  }

  // The page goes on using this record's curves after Load, so Curves() shows what AddSample and
  // SelectSample did before any Store.
  CModelParameterSet record;
  CCohesiveSampleValues values;
};

TEST_F(CohesiveSampleValuesTest, FirstSampleMakesTheNineSeriesWithZerosAndEqualFractions) {
  SetCounts(3, 2, {5e-06, 1e-05, 2e-05});
  EXPECT_TRUE(values.Load(record).empty());
  ASSERT_TRUE(values.CanAddSample());
  values.AddSample();

  for (const std::string& name : kSampleVariables) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ValuesOf(Curves().PeekVariable(name)), std::vector<double>{0.0});
  }
  const std::vector<int> components = {3, 2, 2, 2, 2, 6};
  for (std::size_t f = 0; f < kSampleFields.size(); ++f) {
    SCOPED_TRACE(kSampleFields[f]);
    CField* field = Curves().PeekField(kSampleFields[f]);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->GetComponentCount(), components[f]);
    // Fractions start at 1 / classes, so they add up to 1 over a sample or layer; the rest start
    // at 0.
    const bool fraction = kSampleFields[f].find("FRACTION") != std::string::npos;
    for (int c = 0; c < components[f]; ++c) {
      ASSERT_EQ(ComponentOf(Curves(), kSampleFields[f], c).size(), 1u);
      EXPECT_DOUBLE_EQ(ComponentOf(Curves(), kSampleFields[f], c)[0], fraction ? 1.0 / 3 : 0.0);
    }
  }
  EXPECT_EQ(Curves().GetVariableCount(), 4);  // the three and the class sizes, looked up only
  EXPECT_EQ(Curves().GetFieldCount(), 6);
  EXPECT_EQ(values.SampleNames(), std::vector<std::string>{"Sample-1"});
  EXPECT_EQ(record.cohesiveSampleCount, 0);  // until the store

  const CCellGrid& samples = values.SampleGrid();
  // Two heading rows and 98 numbered ones, even with a single sample; rows past the last sample
  // have their number but no values.
  EXPECT_EQ(samples.Rows(), 100);
  EXPECT_EQ(samples.Columns(), 7);
  const std::vector<std::string> headings = {"Sample",          "1st Layer No.", "Cri.Shear.Depo",
                                             "Ini.Tol.Sus.Con", "Class-1",       "Class-2",
                                             "Class-3"};
  const std::vector<std::string> units = {"", "", "N/m^2", "mg/l", "5e-06", "1e-05", "2e-05"};
  // The grid shows six significant digits, while the series checked above hold the full 1.0 / 3.
  const std::vector<std::string> first = {"1", "0", "0", "0", "0.333333", "0.333333", "0.333333"};
  for (int c = 0; c < 7; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(samples.Text(0, c), headings[c]);
    EXPECT_EQ(samples.Text(1, c), units[c]);
    EXPECT_EQ(samples.Text(2, c), first[c]);
  }
  EXPECT_EQ(samples.Text(99, 0), "98");
  EXPECT_EQ(samples.Text(3, 1), "");

  const CCellGrid& layers = values.LayerGrid();
  ASSERT_EQ(layers.Rows(), 4);
  ASSERT_EQ(layers.Columns(), 8);
  const std::vector<std::string> layerHeadings = {"Layer",     "Dry Density",     "Shear.Stren",
                                                  "Layer Age", "Layer Thickness", "Class-1",
                                                  "Class-2",   "Class-3"};
  const std::vector<std::string> layerUnits = {"",  "kg/m^3", "N/m^2", "Day",
                                               "m", "5e-06",  "1e-05", "2e-05"};
  for (int c = 0; c < 8; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(layers.Text(0, c), layerHeadings[c]);
    EXPECT_EQ(layers.Text(1, c), layerUnits[c]);
    EXPECT_EQ(layers.Text(3, c), c == 0 ? "2" : c < 5 ? "0" : "0.333333");
  }
  EXPECT_EQ(layers.FixedRows(), 2);
  EXPECT_EQ(layers.FixedColumns(), 1);
}

TEST_F(CohesiveSampleValuesTest, SecondSampleKeepsTheFirstAndTheCurrentSampleStays) {
  SetCounts(3, 2);
  values.Load(record);
  values.AddSample();
  Type(true, 2, 2, "1.5");  // stress of sample 1
  Type(false, 2, 1, "1200");
  values.Store(record);
  values.AddSample();

  EXPECT_EQ(ValuesOf(Curves().PeekVariable("CRITIC_DEP")), (std::vector<double>{1.5, 0.0}));
  EXPECT_EQ(ComponentOf(Curves(), "DRY_DENSITY", 0), (std::vector<double>{1200, 0.0}));
  // The first sample's fractions went through the grid's six digits.
  EXPECT_EQ(ComponentOf(Curves(), "BED_FRACTION", 5), (std::vector<double>{0.333333, 1.0 / 3}));
  EXPECT_EQ(values.SampleNames(), (std::vector<std::string>{"Sample-1", "Sample-2"}));
  EXPECT_EQ(values.CurrentSample(), 0);
  EXPECT_EQ(values.LayerGrid().Text(2, 1), "1200");
  EXPECT_EQ(values.SampleGrid().Text(3, 4), "0.333333");

  // With the second sample shown, a third leaves the layer grid on the second.
  values.SelectSample(1);
  Type(false, 3, 4, "0.25");
  Type(true, 2, 3, "40");  // typed, not stored yet
  values.AddSample();
  // Adding a sample must not discard pending text: "0.25" and "40" are still shown although no
  // Store has run since they were typed.
  EXPECT_EQ(values.CurrentSample(), 1);
  EXPECT_EQ(values.LayerGrid().Text(3, 4), "0.25");
  EXPECT_EQ(values.SampleGrid().Text(2, 3), "40");
  EXPECT_EQ(values.SampleGrid().Text(4, 1), "0");
}

TEST_F(CohesiveSampleValuesTest, SwitchWritesTheLayerGridIntoTheSampleItShowed) {
  SetCounts(2, 2);
  values.Load(record);
  values.AddSample();
  values.AddSample();
  Type(false, 3, 2, "7.5");  // shear strength of layer 2, sample 1
  Type(false, 2, 6, "0.9");  // class 2 of layer 1
  values.SelectSample(1);
  EXPECT_EQ(ComponentOf(Curves(), "SHEAR_STRENGTH", 1), (std::vector<double>{7.5, 0.0}));
  // Bed fractions are laid out layer by layer, at layer x classes + class counted from zero: class
  // 2 of layer 1 is 0 x 2 + 1 = 1.
  EXPECT_EQ(ComponentOf(Curves(), "BED_FRACTION", 1), (std::vector<double>{0.9, 0.5}));
  EXPECT_EQ(values.LayerGrid().Text(3, 2), "0");

  // The store writes the shown layers into sample 2 only.
  Type(false, 2, 4, "0.02");
  values.Store(record);
  EXPECT_EQ(ComponentOf(Curves(), "LAY_THICKNESS", 0), (std::vector<double>{0.0, 0.02}));
  EXPECT_EQ(ComponentOf(Curves(), "SHEAR_STRENGTH", 1), (std::vector<double>{7.5, 0.0}));
  EXPECT_EQ(record.cohesiveSampleCount, 2);

  values.SelectSample(0);
  EXPECT_EQ(values.LayerGrid().Text(3, 2), "7.5");
  // No entry: nothing is written or shown anew.
  Type(false, 3, 2, "8");
  values.SelectSample(2);
  EXPECT_EQ(ComponentOf(Curves(), "SHEAR_STRENGTH", 1), (std::vector<double>{7.5, 0.0}));
  EXPECT_EQ(values.CurrentSample(), 0);
}

TEST_F(CohesiveSampleValuesTest, CellsThatAreNoNumberStoreTheirLeadingNumberOrZero) {
  // A cell counts as far as its leading number goes, so "12x" gives 12, and text without one gives
  // 0; a bad cell does not stop the store.
  const struct {
    const char* text;
    double stored;
  } cases[] = {{"abc", 0.0}, {"", 0.0}, {"12x", 12.0}, {" 3.5", 3.5}, {"-2e-3", -0.002}};
  SetCounts(1, 1);
  values.Load(record);
  values.AddSample();
  for (const auto& one : cases) {
    SCOPED_TRACE(one.text);
    Type(true, 2, 3, one.text);
    Type(false, 2, 5, one.text);
    values.Store(record);
    EXPECT_EQ(ValuesOf(Curves().PeekVariable("SUS_CON")), std::vector<double>{one.stored});
    EXPECT_EQ(ComponentOf(Curves(), "BED_FRACTION", 0), std::vector<double>{one.stored});
  }
}

TEST_F(CohesiveSampleValuesTest, MissingClassesOrLayersAreToldAndNoSampleCanBeAdded) {
  const struct {
    int classes, layers;
    std::vector<std::string> messages;
  } cases[] = {
      {0, 2, {"Please define size classes first !"}},
      {3, 0, {"Please set number of bed layers !"}},
      {0, 0, {"Please define size classes first !", "Please set number of bed layers !"}},
      {3, 2, {}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::to_string(one.classes) + " classes, " + std::to_string(one.layers));
    SetCounts(one.classes, one.layers);
    CCohesiveSampleValues page;
    EXPECT_EQ(page.Load(record), one.messages);
    EXPECT_EQ(page.CanAddSample(), one.messages.empty());
    // Called even when CanAddSample is false: AddSample itself has to leave the sample count at 0.
    page.AddSample();
    EXPECT_EQ(page.SampleCount(), one.messages.empty() ? 1 : 0);
    // The headings stay.
    EXPECT_EQ(page.SampleGrid().Text(0, 3), "Ini.Tol.Sus.Con");
    EXPECT_EQ(page.LayerGrid().Rows(), one.layers + 2);
    EXPECT_EQ(page.LayerGrid().Text(0, 4), "Layer Thickness");
    Curves().Clear();
  }
}

TEST_F(CohesiveSampleValuesTest, CountChangeReshapesTheFieldsByLayerAndClass) {
  // Two classes, two layers; component values tell their layer and class: 10 x layer + class.
  SetCounts(2, 2);
  values.Load(record);
  values.AddSample();
  for (int l = 0; l < 2; ++l) {
    Type(false, l + 2, 1, std::to_string(100 + l));
    for (int k = 0; k < 2; ++k) Type(false, l + 2, 5 + k, std::to_string(10 * (l + 1) + k + 1));
  }
  Type(true, 2, 4, "0.7");
  Type(true, 2, 5, "0.3");
  values.Store(record);

  // Values stay with their layer and class, and new places get 1 / classes for fractions or 0
  // otherwise. Going from 2 to 3 classes, 11, 12, 21, 22 becomes 11, 12, 1/3, 21, 22, 1/3; merely
  // extending the flat list would put 21 under class 3 of layer 1. With 1 class and 3 layers, 12
  // and 22 go, and the added layer gets fraction 1 and density 0.
  const struct {
    int classes, layers;
    std::vector<double> bed;  // of sample 1, layer by layer
    std::vector<double> suspended, density;
  } cases[] = {
      {3, 2, {11, 12, 1.0 / 3, 21, 22, 1.0 / 3}, {0.7, 0.3, 1.0 / 3}, {100, 101}},
      {1, 3, {11, 21, 1}, {0.7}, {100, 101, 0}},
      {2, 1, {11, 12}, {0.7, 0.3}, {100}},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(std::to_string(one.classes) + " classes, " + std::to_string(one.layers));
    CModelParameterSet changed;
    // Each case needs its own copy of the curves, because Load reshapes the fields in place. The
    // sample count belongs to the record, not to the curves, and has to be set separately.
    changed.cohesiveCurves->CopyFrom(Curves());
    changed.cohesiveSampleCount = 1;
    changed.cohesiveSizeClassCount = one.classes;
    changed.cohesiveBedLayerCount = one.layers;
    CCohesiveSampleValues page;
    page.Load(changed);
    CDataSet& curves = *changed.cohesiveCurves;
    ASSERT_EQ(curves.PeekField("BED_FRACTION")->GetComponentCount(), one.classes * one.layers);
    for (int c = 0; c < one.classes * one.layers; ++c)
      EXPECT_EQ(ComponentOf(curves, "BED_FRACTION", c), std::vector<double>{one.bed[c]}) << c;
    ASSERT_EQ(curves.PeekField("SUS_FRACTION")->GetComponentCount(), one.classes);
    for (int k = 0; k < one.classes; ++k)
      EXPECT_EQ(ComponentOf(curves, "SUS_FRACTION", k), std::vector<double>{one.suspended[k]});
    for (const char* name : {"DRY_DENSITY", "SHEAR_STRENGTH", "LAY_AGE", "LAY_THICKNESS"})
      EXPECT_EQ(curves.PeekField(name)->GetComponentCount(), one.layers) << name;
    for (int l = 0; l < one.layers; ++l)
      EXPECT_EQ(ComponentOf(curves, "DRY_DENSITY", l), std::vector<double>{one.density[l]});
    // The grid shows the reshaped sample and stores it to the same place.
    EXPECT_EQ(page.LayerGrid().Text(2, 5), "11");
    page.Store(changed);
    EXPECT_EQ(ComponentOf(curves, "BED_FRACTION", 0), std::vector<double>{11});
  }
}

TEST_F(CohesiveSampleValuesTest, SeriesShorterOrLongerThanTheCountAreNeverPassed) {
  // The record counts three samples; its series hold one, and a field holds fewer classes.
  SetCounts(2, 1);
  values.Load(record);
  values.AddSample();
  Type(true, 2, 1, "4");
  values.Store(record);
  record.cohesiveSampleCount = 3;
  CCohesiveSampleValues page;
  page.Load(record);
  EXPECT_EQ(page.SampleGrid().Text(2, 1), "4");
  // Row 4 is sample 3, beyond the end of the series, and shows 0 instead of reading past it.
  EXPECT_EQ(page.SampleGrid().Text(4, 1), "0");
  CCellGrid typed = page.SampleGrid();
  typed.SetText(4, 1, "9");
  page.TakeGrids(typed, page.LayerGrid());
  page.Store(record);
  // The 9 typed for sample 3 has no place in a series of one value, so Store drops it and leaves
  // the length alone.
  EXPECT_EQ(ValuesOf(Curves().PeekVariable("NSUR")), std::vector<double>{4});

  // Add Sample makes the series as long as the samples: the new one at the end.
  page.AddSample();
  // Four samples now: the three counted and the new one. The first keeps its 4, and the missing
  // places get starting values, 0 here and 1 / 2 classes = 0.5 for the fractions.
  EXPECT_EQ(ValuesOf(Curves().PeekVariable("NSUR")), (std::vector<double>{4, 0, 0, 0}));
  EXPECT_EQ(ComponentOf(Curves(), "SUS_FRACTION", 1), (std::vector<double>{0.5, 0.5, 0.5, 0.5}));

  // Without a store (the sheet cancelled) the series stay long and the count stays; a page
  // opened again shows the record's samples and lengthens from there.
  CCohesiveSampleValues again;
  again.Load(record);
  EXPECT_EQ(again.SampleCount(), 3);
  again.AddSample();
  // The record still counts 3, so the added sample is the fourth again, and the series, already 4
  // long, do not grow to 5.
  EXPECT_EQ(ValuesOf(Curves().PeekVariable("NSUR")), (std::vector<double>{4, 0, 0, 0}));
}

TEST_F(CohesiveSampleValuesTest, EverySampleHasAGridRow) {
  SetCounts(1, 1);
  record.cohesiveSampleCount = 120;
  values.Load(record);
  // 120 samples and two heading rows go beyond the 100 rows a shorter list gets.
  EXPECT_EQ(values.SampleGrid().Rows(), 122);
  EXPECT_EQ(values.SampleGrid().Text(121, 0), "120");
  EXPECT_EQ(values.SampleNames().back(), "Sample-120");
}

TEST_F(CohesiveSampleValuesTest, StoredSamplesAreWhatTheSampleFileHolds) {
  CTempFolder folder;
  record.caseFolder = folder.Path().string();
  record.caseName = "Case-1";
  SetCounts(2, 1, {1e-05, 2e-05});
  values.Load(record);
  values.AddSample();
  values.AddSample();
  // The empty first entry makes the index equal the grid column; the loop starts at 1 and leaves
  // the row label alone.
  const std::vector<std::string> sample = {"", "1", "0.5", "30", "0.6", "0.4"};
  for (int c = 1; c < 6; ++c) Type(true, 3, c, sample[c]);
  // Sample 2 has to be on show before its layer is typed, as Store writes the layer grid to the
  // shown sample.
  values.SelectSample(1);
  const std::vector<std::string> layer = {"", "1600", "0.2", "3", "0.05", "0.75", "0.25"};
  for (int c = 1; c < 7; ++c) Type(false, 2, c, layer[c]);
  values.Store(record);

  ASSERT_EQ(record.WriteCohesiveBedSamples(), 1);
  // After two leading numbers, each sample gives its layer number, its stress, and its
  // concentration with the class fractions. The layer's cells are not in grid order: density and
  // strength share a line with the fractions, and age and thickness follow, so sample 2 ends with
  // 1600, 0.2, 0.75, 0.25 and then 3, 0.05.
  EXPECT_EQ(ReadFile(folder.File("Case-1.cs_sample")),
            "1\r\n2\r\n"
            "0\r\n0\r\n0\t0.5\t0.5\t\r\n0\t0\t0.5\t0.5\t\r\n0\t0\r\n"
            "1\r\n0.5\r\n30\t0.6\t0.4\t\r\n1600\t0.2\t0.75\t0.25\t\r\n3\t0.05\r\n");
}

}  // namespace
