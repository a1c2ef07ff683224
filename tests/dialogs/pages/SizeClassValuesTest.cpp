/*
 * Drives a list of size class diameters, with a bed layer count and a minimum thickness, from Load
 * through the edits to Store. Entries are texts with eight decimals, sorted as text, and the
 * diameters stored are those of the texts. The variant given to the constructor decides where they
 * live: the sediment variant works on the record's own classes and the shared settings, the
 * cohesive one on a series in the record's curves. When the sediment classes change, Store also
 * rearranges the bed samples so that each fraction stays with its diameter.
 */
#include "dialogs/pages/SizeClassValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// A null series gives an empty vector, so a missing series and one without values look the same to
// the checks.
std::vector<double> ValuesOf(const CVariable* series) {
  if (!series) return {};
  return {series->GetValues().begin(), series->GetValues().end()};
}

class SizeClassValuesTest : public ::testing::Test {
 protected:
  // Whatever the scripted platform reports as a failure is recorded as a failure of the running
  // test, which then goes on.
  SizeClassValuesTest() : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {}

  // Sets the count first and then fills the diameters by index, in the order given. They are not
  // sorted here, so a test can start from an unsorted record.
  void SetClasses(const std::vector<double>& diameters) {
    record.SetSizeClassCount(static_cast<int>(diameters.size()));
    for (std::size_t c = 0; c < diameters.size(); ++c)
      record.SetSizeClassDiameter(static_cast<int>(c), diameters[c]);
  }
  // A sample of n classes holds n + 1 values, the fractions at 0 to n - 1 and the porosity at n:
  // {0.3, 0.7} with 0.35 becomes 0.3, 0.7, 0.35. The index may lie beyond sampleCount.
  void SetSample(int index, const std::vector<double>& fractions, double porosity) {
    CBedSample& sample = record.bedSamples[static_cast<std::size_t>(index)];
    const int n = static_cast<int>(fractions.size());
    sample.SetSizeClassCount(n);
    for (int c = 0; c < n; ++c) sample.SetValue(c, fractions[static_cast<std::size_t>(c)]);
    sample.SetValue(n, porosity);
  }
  std::vector<double> SampleValues(int index) const {
    return record.bedSamples[static_cast<std::size_t>(index)].GetValues();
  }
  // Types the diameter into its edit and presses Add.
  AddSizeClassOutcome Add(CSizeClassValues& values, const std::string& diameter) {
    // Starts from the texts now shown, so layers and thickness stay as they are. ReadEdits must
    // come before AddSizeClass, which works from the diameter held in the values and takes no
    // argument.
    auto texts = values.EditTexts();
    texts[kDiameterEditIndex] = diameter;
    EXPECT_FALSE(values.ReadEdits(texts));
    return values.AddSizeClass();
  }
  // Null when the record has no curves; ValuesOf accepts that.
  CVariable* CohesiveSeries() {
    return record.cohesiveCurves ? record.cohesiveCurves->PeekVariable("CS_SGP") : nullptr;
  }
  // Needs record.cohesiveCurves to be set, since it is dereferenced without a check.
  void SetCohesiveSeries(const std::vector<double>& values) {
    CDataSet& curves = *record.cohesiveCurves;
    curves.AddSeriesVariable("CS_SGP", 7, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
      curves.PeekVariable("CS_SGP")->SetValue(static_cast<int>(i), values[i]);
  }

  // Members are built in this order and destroyed in reverse, so the record is gone before the
  // platform and the settings scope are.
  CSettingsScope settings;
  CScriptedPlatform platform;
  CModelParameterSet record;
};

TEST_F(SizeClassValuesTest, ClassesListInTextOrderAndStoreInThatOrderIntoTheSizeClassFile) {
  CTempFolder folder;
  record.caseFolder = folder.Path().string();
  record.caseName = "Case-1";
  CSizeClassValues values;
  values.Load(record);
  for (const char* diameter : {"0.0001", "0.002", "0.00005"})
    EXPECT_EQ(Add(values, diameter), AddSizeClassOutcome::kAdded) << diameter;
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00005000", "0.00010000", "0.00200000"}));
  // A diameter that was added leaves the edit, which goes back to 0.
  EXPECT_EQ(values.diameter, 0.0);

  values.Store(record);
  EXPECT_EQ(record.numberOfSizeClasses, 3);
  EXPECT_EQ(record.sizeClassDiameters, (std::vector<double>{0.00005, 0.0001, 0.002}));
  EXPECT_EQ(settings->sizeClassCount, 3);
  EXPECT_EQ(settings->bedLayerCount, 3);
  ASSERT_EQ(record.WriteSizeClassFile(), 1);
  // The file gives the class count, one diameter per line in list order, then the bed layers and
  // the minimum thickness separated by a tab.
  EXPECT_EQ(CTempFolder::Read(record.FilePath(".sgp")),
            "3\r\n5e-05\r\n0.0001\r\n0.002\r\n3\t0.05\r\n");
}

TEST_F(SizeClassValuesTest, AFourthClassIsRefusedAndKeptInTheEditUntilOneIsDeleted) {
  CSizeClassValues values;
  for (const char* diameter : {"0.0001", "0.002", "0.00005"}) Add(values, diameter);
  EXPECT_EQ(Add(values, "0.0004"), AddSizeClassOutcome::kTooMany);
  // Unlike a duplicate, a diameter refused for lack of room stays in the edit.
  EXPECT_EQ(values.diameter, 0.0004);
  EXPECT_EQ(values.Entries().size(), 3u);
  // The list is full whatever the diameter: one already listed is refused the same way.
  EXPECT_EQ(Add(values, "0.0001"), AddSizeClassOutcome::kTooMany);

  // Index 1 counts in the sorted list, so this removes 0.00010000. Deleting also sets the diameter
  // in the edit to 0, so 0.0004 has to be typed again.
  values.DeleteSizeClass(1);
  EXPECT_EQ(values.diameter, 0.0);
  EXPECT_EQ(Add(values, "0.0004"), AddSizeClassOutcome::kAdded);
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00005000", "0.00040000", "0.00200000"}));
}

TEST_F(SizeClassValuesTest, DiametersOfTheSameTextGiveOneEntryAndZeroGivesNone) {
  CSizeClassValues values;
  // Duplicates are found by the text of the entry: 0.000100001 becomes "0.00010000", the same as
  // 0.0001 and 1e-4. A diameter of 0 adds nothing and is no error. The edit is back at 0 after
  // each of these outcomes.
  const struct {
    const char* diameter;
    AddSizeClassOutcome outcome;
  } steps[] = {
      {"0.0001", AddSizeClassOutcome::kAdded},          {"0.0001", AddSizeClassOutcome::kDuplicate},
      {"0.000100001", AddSizeClassOutcome::kDuplicate}, {"0", AddSizeClassOutcome::kNothing},
      {"1e-4", AddSizeClassOutcome::kDuplicate},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.diameter);
    EXPECT_EQ(Add(values, step.diameter), step.outcome);
    EXPECT_EQ(values.diameter, 0.0);
  }
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00010000"}));
}

TEST_F(SizeClassValuesTest, TheListSortsAsTextNotByValue) {
  CSizeClassValues values;
  // "10.00000000" sorts before "2.00000000" because the character 1 comes before 2. Store keeps
  // the list's order, so the stored diameters need not ascend once one of them reaches 10.
  for (const char* diameter : {"2", "10", "0.5"}) Add(values, diameter);
  EXPECT_EQ(values.Entries(),
            (std::vector<std::string>{"0.50000000", "10.00000000", "2.00000000"}));
  values.Store(record);
  EXPECT_EQ(record.sizeClassDiameters, (std::vector<double>{0.5, 10.0, 2.0}));
}

TEST_F(SizeClassValuesTest, BedLayersOfZeroOpenAsEachVariantsDefault) {
  record.cohesiveCurves = std::make_unique<CDataSet>();
  const struct {
    int variant;
    int layers;
    int shown;
  } cases[] = {
      {kSedimentSizeClasses, 0, 3},
      {kSedimentSizeClasses, 5, 5},
      {kCohesiveSizeClasses, 0, 7},
      {kCohesiveSizeClasses, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << c.variant << ", layers " << c.layers);
    // The count of the variant not under test is 9, so a value read from the wrong field shows.
    record.numberOfBedLayers = c.variant == kSedimentSizeClasses ? c.layers : 9;
    record.cohesiveBedLayerCount = c.variant == kCohesiveSizeClasses ? c.layers : 9;
    CSizeClassValues values(c.variant);
    values.Load(record);
    EXPECT_EQ(values.bedLayerCount, c.shown);
    EXPECT_EQ(values.EditTexts()[kBedLayersEditIndex], std::to_string(c.shown));
  }
}

TEST_F(SizeClassValuesTest, SedimentVariantOpensWithTheRecordsClassesSortedAndTellsTheSettings) {
  // Given in descending order, so the sorted entries below are the work of Load.
  SetClasses({0.002, 0.0001});
  record.minThickness = 0.07;
  CSizeClassValues values;
  values.Load(record);
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00010000", "0.00200000"}));
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, 3>{"3", "0", "0.07"}));
  // Load alone already passes the class count to the settings; no Store has run.
  EXPECT_EQ(settings->sizeClassCount, 2);
}

TEST_F(SizeClassValuesTest, SelectingAnEntryPutsItsDiameterInTheEdit) {
  SetClasses({0.0001, 0.002});
  CSizeClassValues values;
  values.Load(record);
  values.SelectSizeClass(1);
  EXPECT_EQ(values.diameter, 0.002);
  // The edit shows the number in its short form, not the list's "0.00200000".
  EXPECT_EQ(values.EditTexts()[kDiameterEditIndex], "0.002");
  // There are two entries, so index 5 selects nothing and the diameter stays.
  values.SelectSizeClass(5);
  EXPECT_EQ(values.diameter, 0.002);
}

TEST_F(SizeClassValuesTest, StoringAnEmptyListLeavesNoClasses) {
  SetClasses({0.0001, 0.002});
  // Starts at 2, so the 0 expected at the end has to be written.
  settings->sizeClassCount = 2;
  CSizeClassValues values;
  values.Load(record);
  values.ClearAll();
  EXPECT_TRUE(values.Entries().empty());
  values.Store(record);
  EXPECT_EQ(record.numberOfSizeClasses, 0);
  EXPECT_TRUE(record.sizeClassDiameters.empty());
  EXPECT_EQ(settings->sizeClassCount, 0);
}

TEST_F(SizeClassValuesTest, AnEditThatCannotBeReadChangesNothing) {
  const struct {
    SizeClassEdit edit;
    const char* text;
    const char* message;
  } cases[] = {
      {kBedLayersEditIndex, "2.5", "Please enter an integer."},
      {kDiameterEditIndex, "abc", "Please enter a number."},
      {kMinThicknessEditIndex, "", "Please enter a number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CSizeClassValues values;
    values.Load(record);
    // All three texts are readable and differ from the values 3, 0 and 0.05 held before. One is
    // then spoiled, so if the other two were taken the last check would show it.
    std::array<std::string, kSizeClassEditCount> texts = {"6", "0.001", "0.2"};
    texts[c.edit] = c.text;
    const auto refusal = values.ReadEdits(texts);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, c.edit);
    EXPECT_EQ(refusal->failure.message, c.message);
    EXPECT_EQ(values.EditTexts(), (std::array<std::string, 3>{"3", "0", "0.05"}));
  }
}

TEST_F(SizeClassValuesTest, CohesiveStoreResizesTheDiameterSeriesToTheEntries) {
  // The stored series must end up with exactly two values, whether it has to be cut, extended or
  // created.
  const struct {
    const char* name;
    std::vector<double> series;  // empty: no series
  } cases[] = {
      {"longer series", {0.1, 0.2, 0.3, 0.4, 0.5}},
      {"shorter series", {0.1}},
      {"no series", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    record.cohesiveCurves = std::make_unique<CDataSet>();
    if (!c.series.empty()) SetCohesiveSeries(c.series);
    // With a count of 0 Load lists nothing, even where the series holds values.
    record.cohesiveSizeClassCount = 0;
    // One sediment class and the settings' 1 and 3 differ from the two classes and two layers
    // stored below, so a cohesive store that touched them would show.
    SetClasses({0.003});
    settings->sizeClassCount = 1;
    settings->bedLayerCount = 3;
    CSizeClassValues values(kCohesiveSizeClasses);
    values.Load(record);
    EXPECT_TRUE(values.Entries().empty());
    Add(values, "0.00002");
    Add(values, "0.000004");
    // Fetched after both additions, so the diameter text is the 0 they left and just the layer
    // count changes.
    auto texts = values.EditTexts();
    texts[kBedLayersEditIndex] = "2";
    ASSERT_FALSE(values.ReadEdits(texts));
    values.Store(record);

    EXPECT_EQ(record.cohesiveSizeClassCount, 2);
    EXPECT_EQ(record.cohesiveBedLayerCount, 2);
    // The values come in list order, the reverse of the order in which they were typed.
    EXPECT_EQ(ValuesOf(CohesiveSeries()), (std::vector<double>{0.000004, 0.00002}));
    // The sediment classes and the settings' counts belong to the sediment variant.
    EXPECT_EQ(record.sizeClassDiameters, (std::vector<double>{0.003}));
    EXPECT_EQ(settings->sizeClassCount, 1);
    EXPECT_EQ(settings->bedLayerCount, 3);
  }
}

TEST_F(SizeClassValuesTest, CohesiveVariantOpensWithNoMoreEntriesThanTheSeriesHolds) {
  SetCohesiveSeries({0.00002, 0.000004});
  // The count claims five, but the series has two values; the smaller number decides, so nothing
  // is read past the end.
  record.cohesiveSizeClassCount = 5;
  CSizeClassValues values(kCohesiveSizeClasses);
  values.Load(record);
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00000400", "0.00002000"}));
  EXPECT_EQ(values.minThickness, 0.0);

  // A count of 1 takes the first value of the series as stored, 0.00002, and not the first of the
  // sorted list. Loading again replaces the earlier entries.
  record.cohesiveSizeClassCount = 1;
  values.Load(record);
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00002000"}));

  // Without the curves there is nothing to list, but the layers still show and a store keeps the
  // classes in new curves.
  record.cohesiveCurves.reset();
  record.cohesiveBedLayerCount = 0;
  values.Load(record);
  EXPECT_TRUE(values.Entries().empty());
  EXPECT_EQ(values.bedLayerCount, 7);
  Add(values, "0.00003");
  values.Store(record);
  EXPECT_EQ(ValuesOf(CohesiveSeries()), (std::vector<double>{0.00003}));
}

TEST_F(SizeClassValuesTest, BedSamplesKeepEachFractionOnItsDiameterWhenTheClassesChange) {
  // In the first row 0.0005 sorts between 0.0001 and 0.002, so 0.3 and 0.7 become 0.3, 0, 0.7 with
  // the porosity still last. Dropping a class drops its fraction, and the others are not scaled
  // up: 0.7 stays 0.7. In the last row 0.003 takes the place of 0.002 but starts at 0, because
  // fractions follow the diameter and not the position.
  const struct {
    const char* name;
    const char* add;                // added to the list, if any
    int remove;                     // the entry deleted before, -1 for none
    std::vector<double> fractions;  // sample 0 after the store, then its porosity
  } cases[] = {
      {"a class sorted in between", "0.0005", -1, {0.3, 0.0, 0.7, 0.35}},
      {"a class before the others", "0.00001", -1, {0.0, 0.3, 0.7, 0.35}},
      {"a dropped class", nullptr, 0, {0.7, 0.35}},
      {"a dropped and a new class", "0.003", 1, {0.3, 0.0, 0.35}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetClasses({0.0001, 0.002});
    // Samples 0 and 1 are in use. Store rearranges just these, so sample 2 keeps its two fractions
    // even when the class count changes.
    record.sampleCount = 2;
    SetSample(0, {0.3, 0.7}, 0.35);
    SetSample(1, {0.6, 0.4}, 0.45);
    SetSample(2, {0.5, 0.5}, 0.4);  // beyond the samples in use
    CSizeClassValues values;
    values.Load(record);
    // Deletes before adding, so the index refers to the list as it was loaded.
    if (c.remove >= 0) values.DeleteSizeClass(c.remove);
    if (c.add) Add(values, c.add);
    values.Store(record);

    EXPECT_EQ(SampleValues(0), c.fractions);
    EXPECT_EQ(record.bedSamples[0].GetClassCount(), record.numberOfSizeClasses);
    EXPECT_EQ(record.bedSamples[1].GetPorosity(), 0.45);
    EXPECT_EQ(record.bedSamples[1].GetClassCount(), record.numberOfSizeClasses);
    EXPECT_EQ(SampleValues(2), (std::vector<double>{0.5, 0.5, 0.4}));
  }
}

TEST_F(SizeClassValuesTest, BedSamplesStayAsTheyAreWhenTheClassesDoNot) {
  SetClasses({0.0001, 0.002});
  record.sampleCount = 1;
  // A sample read from a file of another class count is the Bed Samples page's to mend.
  SetSample(0, {0.2, 0.3, 0.5}, 0.3);
  CSizeClassValues values;
  values.Load(record);
  // Already listed, so it is refused as a duplicate and the classes stay the same. Store then
  // leaves the sample alone, although it has three fractions for two classes.
  Add(values, "0.0001");
  values.Store(record);
  EXPECT_EQ(SampleValues(0), (std::vector<double>{0.2, 0.3, 0.5, 0.3}));
}

TEST_F(SizeClassValuesTest, DiametersRoundedByTheListStillCarryTheirFractions) {
  // A file may give more decimals than the list shows, and the same class twice.
  SetClasses({0.000123456, 0.000123457, 0.002});
  record.sampleCount = 1;
  SetSample(0, {0.2, 0.3, 0.5}, 0.3);
  CSizeClassValues values;
  values.Load(record);
  // Load keeps both entries although their texts are equal; adding the second by hand would be
  // refused.
  EXPECT_EQ(values.Entries(), (std::vector<std::string>{"0.00012346", "0.00012346", "0.00200000"}));
  values.Store(record);
  EXPECT_EQ(record.sizeClassDiameters, (std::vector<double>{0.00012346, 0.00012346, 0.002}));
  // The record's diameters changed by rounding, 0.000123456 to 0.00012346, yet no fraction is
  // lost. The two equal entries keep 0.2 and 0.3 apart, so each is matched to its own class and
  // not both to the first.
  EXPECT_EQ(SampleValues(0), (std::vector<double>{0.2, 0.3, 0.5, 0.3}));
}

}  // namespace
