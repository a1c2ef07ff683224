/*
 * Checks the bed sample page, which holds samples as texts in a grid until they are stored. Load
 * fills the grid from the record, then AddSample, TakeCells and Reset change the grid alone, and
 * Store writes record and settings if the fractions of every sample sum to 1. The order of values
 * differs between the two: a grid row has porosity first, a record sample has it last. The size
 * classes belong to the record and can change while the grid is open, in which case Store and
 * Refresh move each fraction to the column of its diameter.
 */
#include "dialogs/pages/BedSampleValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SettingsScope.h"
#include "formats/ModelParameterSet.h"
#include "model/BedSample.h"

namespace {

// Column 0 holds the sample's number, so its values begin here, and the fraction of class k stands
// in column k + 2.
constexpr int kPorosityColumn = 1;
constexpr int kFirstFraction = 2;

// GoogleTest builds a new fixture object for each test, so record and values start anew. Within a
// test the helpers all work on these same members.
class BedSampleValuesTest : public ::testing::Test {
 protected:
  void SetClasses(const std::vector<double>& diameters) {
    // The count is set first so that each index below names a class. Samples already in the record
    // keep their values, which the tests on changed classes depend on.
    record.SetSizeClassCount(static_cast<int>(diameters.size()));
    for (std::size_t k = 0; k < diameters.size(); ++k)
      record.SetSizeClassDiameter(static_cast<int>(k), diameters[k]);
  }
  // A sample of the record in use: its fractions, then its porosity.
  void AddRecordSample(const std::vector<double>& fractions, double porosity) {
    // The old count is the index of the new sample, and the increment makes it part of the record.
    // Setting sampleCount back to 0 therefore makes the next call write to the first place again.
    CBedSample& sample = record.bedSamples[static_cast<std::size_t>(record.sampleCount++)];
    // Taken from the fractions given and not from the record's classes, so a test can add a sample
    // that does not match them.
    sample.SetSizeClassCount(static_cast<int>(fractions.size()));
    for (std::size_t k = 0; k < fractions.size(); ++k)
      sample.SetValue(static_cast<int>(k), fractions[k]);
    // Porosity follows the last fraction: with 0.2, 0.3 and 0.5 it goes to index 3.
    sample.SetValue(static_cast<int>(fractions.size()), porosity);
  }
  // The texts of one sample's row, porosity first.
  std::vector<std::string> Row(int sample) const {
    std::vector<std::string> texts;
    // Samples count from 0 here and two header rows come first, so sample 0 is read from grid row
    // 2.
    for (int c = kPorosityColumn; c < values.Grid().Columns(); ++c)
      texts.push_back(values.Grid().Text(sample + 2, c));
    return texts;
  }
  void Type(int sample, const std::vector<std::string>& texts) {
    // The edit is made on a copy, and TakeCells gets the whole grid back, not just the cells that
    // changed. Cells beyond the texts given keep what they had.
    CCellGrid cells = values.Grid();
    for (std::size_t i = 0; i < texts.size(); ++i)
      cells.SetText(sample + 2, kPorosityColumn + static_cast<int>(i), texts[i]);
    values.TakeCells(cells);
  }
  std::vector<double> RecordValues(int sample) const {
    return record.bedSamples[static_cast<std::size_t>(sample)].GetValues();
  }

  CSettingsScope settings;
  CModelParameterSet record;
  CBedSampleValues values;
};

TEST_F(BedSampleValuesTest, GridShowsHeadersDiametersAndANumberOnEveryRow) {
  SetClasses({0.0001, 0.002, 0.00005});
  AddRecordSample({0.2, 0.3, 0.5}, 0.35);
  values.Load(record);

  const CCellGrid& grid = values.Grid();
  // Two header rows and 98 sample rows, which is why row 99 is numbered 98. The five columns are
  // the number, the porosity and three classes.
  EXPECT_EQ(grid.Rows(), 100);
  EXPECT_EQ(grid.Columns(), 5);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.FixedColumns(), 1);
  const std::vector<std::string> header = {"Sample", "Porosity", "Size Class-1", "Size Class-2",
                                           "Size Class-3"};
  const std::vector<std::string> diameters = {"", "", "(0.0001)", "(0.002)", "(5e-05)"};
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(grid.Text(0, c), header[static_cast<std::size_t>(c)]);
    EXPECT_EQ(grid.Text(1, c), diameters[static_cast<std::size_t>(c)]);
  }
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.35", "0.2", "0.3", "0.5"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(grid.Text(2, 0), "1");
  EXPECT_EQ(grid.Text(99, 0), "98");
}

TEST_F(BedSampleValuesTest, AddedSampleHasEqualFractionsAndReachesTheRecordOnlyAtTheStore) {
  SetClasses({0.0001, 0.002, 0.00005});
  // A count that matches nothing, so the 1 expected after the store must have been written by it.
  settings->bedSampleCount = 7;
  values.Load(record);
  ASSERT_TRUE(values.AddSample());

  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.4", "0.333333", "0.333333", "0.333333"}));
  EXPECT_EQ(values.SamplesShown(), 1);
  EXPECT_EQ(record.sampleCount, 0);
  EXPECT_FALSE(record.bedSamples[0].HasValues());

  EXPECT_TRUE(values.Store(record, &*settings).empty());
  EXPECT_EQ(record.sampleCount, 1);
  EXPECT_EQ(settings->bedSampleCount, 1);
  // Store reads the cells' texts, so the record gets 0.333333 and not a full third. Three of them
  // sum to 0.999999, which is close enough to 1 to be accepted.
  EXPECT_EQ(RecordValues(0), (std::vector<double>{0.333333, 0.333333, 0.333333, 0.4}));
}

TEST_F(BedSampleValuesTest, StoreRefusesEverySampleWhoseFractionsDoNotSumToOne) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> rows;  // porosity, then the two fractions
    // Sample numbers as the user sees them, counted from 1.
    std::vector<int> failing;
    std::vector<std::vector<double>> stored;  // fractions, then porosity
  };
  // The sum is what decides. 0.499995 and 0.5 miss 1 by 0.000005 and pass; "12x" and "-11" read as
  // 12 and -11, whose sum is 1; three empty cells give the sum 0 and fail.
  const std::vector<Case> cases = {
      {"over one", {{"0.4", "0.6", "0.5"}}, {1}, {}},
      {"two bad of three",
       {{"0.4", "0.2", "0.2"}, {"0.4", "0.5", "0.5"}, {"0.4", "0.9", "0.9"}},
       {1, 3},
       {}},
      {"within the tolerance", {{"0.3", "0.499995", "0.5"}}, {}, {{0.499995, 0.5, 0.3}}},
      {"no number reads as 0", {{"abc", "abc", "1"}}, {}, {{0.0, 1.0, 0.0}}},
      {"a number's start is read", {{"0.4", "12x", "-11"}}, {}, {{12.0, -11.0, 0.4}}},
      {"empty cells read as 0", {{"", "", ""}}, {1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CModelParameterSet fresh;
    record.sampleCount = 0;
    // The cases share one record. Without this, samples stored by an earlier case would still be
    // there, and the check that the second place has no values would fail.
    record.bedSamples = fresh.bedSamples;
    SetClasses({0.0001, 0.002});
    AddRecordSample({0.25, 0.75}, 0.45);
    const std::vector<double> before = RecordValues(0);
    // The first place keeps its values while the count says there are no samples. The page opens
    // empty, and a refused store that wrote anything would be seen against those old values.
    record.sampleCount = 0;
    settings->bedSampleCount = 9;
    values.Load(record);
    for (std::size_t s = 0; s < c.rows.size(); ++s) {
      ASSERT_TRUE(values.AddSample());
      Type(static_cast<int>(s), c.rows[s]);
    }

    EXPECT_EQ(values.Store(record, &*settings), c.failing);
    if (c.failing.empty()) {
      EXPECT_EQ(record.sampleCount, static_cast<int>(c.rows.size()));
      EXPECT_EQ(settings->bedSampleCount, static_cast<int>(c.rows.size()));
      for (std::size_t s = 0; s < c.stored.size(); ++s)
        EXPECT_EQ(RecordValues(static_cast<int>(s)), c.stored[s]);
    } else {
      // One failing sample holds back all of them: in the case with three samples the second sums
      // to 1 and is still not written.
      EXPECT_EQ(record.sampleCount, 0);
      EXPECT_EQ(settings->bedSampleCount, 9);
      EXPECT_EQ(RecordValues(0), before);
      EXPECT_FALSE(record.bedSamples[1].HasValues());
    }
  }
  EXPECT_EQ(FractionSumMessage(3), "The sum of the fractions of Sample 3 should be 1.");
}

TEST_F(BedSampleValuesTest, ResetEmptiesTheSamplesShownAndTheStoreKeepsNone) {
  SetClasses({0.001});
  AddRecordSample({1.0}, 0.3);
  AddRecordSample({1.0}, 0.35);
  settings->bedSampleCount = 2;
  values.Load(record);
  values.Reset();

  EXPECT_EQ(values.SamplesShown(), 0);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(values.Grid().Text(2, 0), "1");
  // Reset empties the grid only; the record has both samples until the store below.
  EXPECT_EQ(record.sampleCount, 2);

  EXPECT_TRUE(values.Store(record, &*settings).empty());
  EXPECT_EQ(record.sampleCount, 0);
  EXPECT_EQ(settings->bedSampleCount, 0);
}

TEST_F(BedSampleValuesTest, WithoutClassesNothingCanBeAddedOrReset) {
  values.Load(record);
  EXPECT_FALSE(values.CanReset());
  EXPECT_FALSE(values.CanAddSample());
  EXPECT_FALSE(values.AddSample());
  EXPECT_EQ(values.Grid().Columns(), 2);
  EXPECT_EQ(values.SamplesShown(), 0);
}

TEST_F(BedSampleValuesTest, ManySamplesGetRowsOfTheirOwnUpToTheRecordsTable) {
  SetClasses({0.0001, 0.002});
  // Each porosity is 0.001 times the index, so a row shows which sample it came from: sample 119
  // has 0.119.
  for (int s = 0; s < 120; ++s) AddRecordSample({0.5, 0.5}, 0.001 * s);
  values.Load(record);
  // 120 samples and two header rows need more than the usual 100, so the grid grows, and by one
  // more row for the sample added next.
  EXPECT_EQ(values.Grid().Rows(), 122);
  EXPECT_EQ(values.Grid().Text(121, 0), "120");
  EXPECT_EQ(Row(119), (std::vector<std::string>{"0.119", "0.5", "0.5"}));

  ASSERT_TRUE(values.AddSample());
  EXPECT_EQ(values.Grid().Rows(), 123);
  EXPECT_EQ(values.Grid().Text(122, 0), "121");
  EXPECT_EQ(Row(120), (std::vector<std::string>{"0.4", "0.5", "0.5"}));

  record.sampleCount = 0;
  // One sample short of the record's table, so the next is the last that fits. At 500 AddSample
  // returns false and the grid stays at 502 rows.
  for (int s = 0; s < 499; ++s) AddRecordSample({0.5, 0.5}, 0.4);
  values.Load(record);
  EXPECT_TRUE(values.AddSample());
  EXPECT_EQ(values.SamplesShown(), 500);
  EXPECT_FALSE(values.CanAddSample());
  EXPECT_FALSE(values.AddSample());
  EXPECT_EQ(values.Grid().Rows(), 502);
  EXPECT_TRUE(values.Store(record, &*settings).empty());
  EXPECT_EQ(record.sampleCount, 500);
}

TEST_F(BedSampleValuesTest, SamplesOfAnotherClassCountAreShownWithTheirPorosityOnly) {
  SetClasses({0.0001, 0.002});
  AddRecordSample({0.2, 0.3, 0.5}, 0.35);
  AddRecordSample({0.4, 0.6}, 0.25);
  // Raises the count without giving values. The sample then shows the porosity 0.4 of an added
  // one, but fractions of 0 and not equal shares.
  record.sampleCount = 3;  // the third was never given values
  values.Load(record);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.35", "0", "0"}));
  EXPECT_EQ(Row(1), (std::vector<std::string>{"0.25", "0.4", "0.6"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"0.4", "0", "0"}));
}

TEST_F(BedSampleValuesTest, StoreAfterAClassChangeCarriesEachFractionByDiameter) {
  SetClasses({0.0001, 0.002});
  AddRecordSample({0.3, 0.7}, 0.4);
  values.Load(record);
  Type(0, {"0.45", "0.2", "0.8"});
  // The classes change under the grid, as when the size classes are stored before it.
  SetClasses({0.0001, 0.0005, 0.002});

  EXPECT_TRUE(values.Store(record, &*settings).empty());
  EXPECT_EQ(RecordValues(0), (std::vector<double>{0.2, 0.0, 0.8, 0.45}));
  EXPECT_EQ(values.Grid().Text(1, 3), "(0.0005)");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.45", "0.2", "0", "0.8"}));
  EXPECT_EQ(values.ColumnDiameters(), (std::vector<double>{0.0001, 0.0005, 0.002}));
}

TEST_F(BedSampleValuesTest, RefusedStoreAfterADroppedClassShowsTheRecordsColumns) {
  SetClasses({0.0001, 0.002});
  AddRecordSample({0.3, 0.7}, 0.4);
  values.Load(record);
  SetClasses({0.002});

  // Without the class of 0.0001 just 0.7 is left, so sample 1 fails the sum. The record keeps its
  // two old fractions, but the grid has already taken the new columns, which lets the user correct
  // the row and store again.
  EXPECT_EQ(values.Store(record, &*settings), (std::vector<int>{1}));
  EXPECT_EQ(RecordValues(0), (std::vector<double>{0.3, 0.7, 0.4}));
  EXPECT_EQ(values.Grid().Columns(), 3);
  EXPECT_EQ(values.Grid().Text(1, 2), "(0.002)");
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.4", "0.7"}));

  Type(0, {"0.4", "1"});
  EXPECT_TRUE(values.Store(record, &*settings).empty());
  EXPECT_EQ(RecordValues(0), (std::vector<double>{1.0, 0.4}));
}

TEST_F(BedSampleValuesTest, RefreshRefillsFromTheRecordUnlessTheClassesChanged) {
  SetClasses({0.0001, 0.002});
  AddRecordSample({0.3, 0.7}, 0.4);
  values.Load(record);
  Type(0, {"0.5", "0.1", "0.9"});
  ASSERT_TRUE(values.AddSample());

  // The same classes: the grid is the record's again, what was not stored is gone.
  values.Refresh(record);
  EXPECT_EQ(values.SamplesShown(), 1);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.4", "0.3", "0.7"}));

  // Other classes: the grid keeps its samples, each fraction on its diameter.
  Type(0, {"0.5", "0.1", "0.9"});
  ASSERT_TRUE(values.AddSample());
  SetClasses({0.0001, 0.0005, 0.002});
  values.Refresh(record);
  EXPECT_EQ(values.SamplesShown(), 2);
  EXPECT_EQ(Row(0), (std::vector<std::string>{"0.5", "0.1", "0", "0.9"}));
  // The added sample had 0.5 on each of two classes. It keeps those shares and gets 0 for the new
  // class; it is not spread again into thirds.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"0.4", "0.5", "0", "0.5"}));
  EXPECT_EQ(values.Grid().Text(1, 3), "(0.0005)");
  // Refresh changes the grid and leaves the record's samples as they were, still with two
  // fractions.
  EXPECT_EQ(RecordValues(0), (std::vector<double>{0.3, 0.7, 0.4}));
}

}  // namespace
