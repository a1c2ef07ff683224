/*
 * Tests the values behind a page of 3D parameters. Load takes a record and the global settings,
 * ReadEdits takes the texts of all edits or of none, and Store writes both back. The number of
 * layers is not part of the record: it is the settings' level count less one, and Store replaces
 * the level table along with it. List choices keep a stored code that no entry shows until one is
 * picked, and the symmetry boxes hold each other in pairs.
 */
#include "dialogs/pages/ThreeDPmtValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/GlobalSettings.h"
#include "model/ParameterGroups.h"

namespace {

// A record whose every 3D field differs from its default and from the others, so a field read
// or stored in its neighbour's place shows.
SThreeDParameters DistinctRecord() {
  SThreeDParameters record;
  record.distributionCoefficient = 1.35;
  record.nearBedNodeHeight = 0.125;
  record.nearBedBaseLevel = 2;
  record.fixedMeshLevel = 7;
  record.verticalDistribution = 1;
  // A code whose list index is 7, so storing the index in place of the code would show.
  record.turbulenceModel3D = 10;
  record.eddyViscosityFactor3D = 2.5;
  record.pressureOption = 2;
  record.pressureIterations = 9;
  // West and East on with North and South off is a state that clicks on the page can reach; both
  // pairs on is not.
  record.symmetryWest = 1;
  record.symmetryNorth = 0;
  record.symmetryEast = 1;
  record.symmetrySouth = 0;
  record.vegetationEffect = 1;
  record.periodicBoundary = 1;
  return record;
}

// A field added to SThreeDParameters needs a line here and a distinct value in DistinctRecord, or
// the round trip does not cover it.
void ExpectSameFields(const SThreeDParameters& got, const SThreeDParameters& want) {
  EXPECT_EQ(got.distributionCoefficient, want.distributionCoefficient);
  EXPECT_EQ(got.nearBedNodeHeight, want.nearBedNodeHeight);
  EXPECT_EQ(got.nearBedBaseLevel, want.nearBedBaseLevel);
  EXPECT_EQ(got.fixedMeshLevel, want.fixedMeshLevel);
  EXPECT_EQ(got.verticalDistribution, want.verticalDistribution);
  EXPECT_EQ(got.turbulenceModel3D, want.turbulenceModel3D);
  EXPECT_EQ(got.eddyViscosityFactor3D, want.eddyViscosityFactor3D);
  EXPECT_EQ(got.pressureOption, want.pressureOption);
  EXPECT_EQ(got.pressureIterations, want.pressureIterations);
  EXPECT_EQ(got.symmetryWest, want.symmetryWest);
  EXPECT_EQ(got.symmetryNorth, want.symmetryNorth);
  EXPECT_EQ(got.symmetryEast, want.symmetryEast);
  EXPECT_EQ(got.symmetrySouth, want.symmetrySouth);
  EXPECT_EQ(got.vegetationEffect, want.vegetationEffect);
  EXPECT_EQ(got.periodicBoundary, want.periodicBoundary);
}

// Places each text at the number of its edit, so the result does not depend on the order of the
// table. The enum's values must therefore stay usable as indexes into ThreeDEditTexts.
ThreeDEditTexts TextsOf(const C3DPmtValues& values) {
  ThreeDEditTexts texts;
  for (const EditInfo<ThreeDEdit>& info : ThreeDEdits())
    texts[static_cast<std::size_t>(info.edit)] = values.Text(info.edit);
  return texts;
}

// Returns a reference into the array, so that a test can assign to one edit's text by name.
std::string& TextOf(ThreeDEditTexts& texts, ThreeDEdit edit) {
  return texts[static_cast<std::size_t>(edit)];
}

TEST(C3DPmtValues, ShowsTheRecordAndTheLevelCountLessOneAsLayers) {
  CGlobalSettings settings;
  // Eleven levels bound ten layers, hence the "10" expected for kLayers.
  settings.levelCount = 11;
  C3DPmtValues values;
  values.Load(DistinctRecord(), settings);

  const ThreeDEditTexts texts = TextsOf(values);
  const std::vector<std::pair<ThreeDEdit, std::string>> shown = {
      {ThreeDEdit::kFirstNodeHeight, "0.125"},
      {ThreeDEdit::kBaseLevel, "2"},
      {ThreeDEdit::kFixedMeshLevel, "7"},
      {ThreeDEdit::kDistributionCoefficient, "1.35"},
      {ThreeDEdit::kEddyViscosity, "2.5"},
      {ThreeDEdit::kIterations, "9"},
      {ThreeDEdit::kLayers, "10"},
  };
  for (const auto& [edit, text] : shown)
    EXPECT_EQ(texts[static_cast<std::size_t>(edit)], text) << ThreeDEditOf(edit).label;
  EXPECT_EQ(values.PressureIndex(), 2);
  EXPECT_EQ(values.DistributionIndex(), 1);
  EXPECT_EQ(values.TurbulenceIndex(), 7);  // "K-Omega", code 10
}

TEST(C3DPmtValues, StoresEveryFieldAndTheLayersAsALevelCountWithItsTable) {
  CGlobalSettings settings;
  settings.levelCount = 11;
  settings.AllocateVerticalLevels(11);
  // A mark in the old table: it has to be gone after Store.
  settings.levels[3] = 0.4;
  C3DPmtValues values;
  values.Load(DistinctRecord(), settings);
  ThreeDEditTexts texts = TextsOf(values);
  // 20 layers are stored as 21 levels, and the new table has 21 zeros.
  TextOf(texts, ThreeDEdit::kLayers) = "20";
  ASSERT_FALSE(values.ReadEdits(texts));

  SThreeDParameters stored;
  values.Store(stored, settings);
  // Every edit went out as text and was read back, so this also shows that the texts lose nothing
  // of these values.
  ExpectSameFields(stored, DistinctRecord());
  EXPECT_EQ(settings.levelCount, 21);
  EXPECT_EQ(settings.levels, std::vector<double>(21, 0.0));
}

TEST(C3DPmtValues, UnchangedLayersStillGetANewLevelTable) {
  CGlobalSettings settings;
  settings.levelCount = 4;
  // Filled with heights to show that they do not survive: the count stays 4, but Store still puts
  // a table of zeros in their place.
  settings.levels = {0.0, 0.3, 0.6, 1.0};
  C3DPmtValues values;
  values.Load(SThreeDParameters{}, settings);
  SThreeDParameters stored;
  values.Store(stored, settings);
  EXPECT_EQ(settings.levelCount, 4);
  EXPECT_EQ(settings.levels, std::vector<double>(4, 0.0));
}

TEST(C3DPmtValues, TurbulenceCodesAndEntriesMatchBothWays) {
  ASSERT_EQ(TurbulenceEntries().size(), 9u);
  // Codes and indexes agree up to 3 and part after that, since code 4 has no entry: index 4 is
  // code 5 and index 8 is code 21.
  const struct {
    int code;
    int index;
    const char* entry;
  } table[] = {
      {0, 0, "Constant"},      {1, 1, "Parabolic"}, {2, 2, "Parabolic + Constant"},
      {3, 3, "Mixing Length"}, {5, 4, "K-Epslon"},  {6, 5, "Non-linear K-Epslon"},
      {7, 6, "K-Epslon RNG"},  {10, 7, "K-Omega"},  {21, 8, "Wind Driven Flow"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.entry);
    EXPECT_EQ(Turbulence3DIndexOfCode(row.code), row.index);
    EXPECT_EQ(Turbulence3DCodeOfIndex(row.index), row.code);
    EXPECT_EQ(TurbulenceEntries()[static_cast<std::size_t>(row.index)], row.entry);
    C3DPmtValues values;
    // No entry stands for 4, so the code checked below can come only from the choice. Starting
    // from 0 would prove nothing for the first row.
    values.turbulenceModel = 4;
    values.ChooseTurbulence(row.index);
    EXPECT_EQ(values.turbulenceModel, row.code);
  }
  for (const int code : {4, 8, 9, 11, 20, 22, -1}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(Turbulence3DIndexOfCode(code), -1);
  }
}

TEST(C3DPmtValues, AStoredChoiceNoEntryShowsIsKeptUntilAPick) {
  CGlobalSettings settings;
  settings.levelCount = 2;
  // None of the three values below has an entry in its list, so all three open with index -1.
  SThreeDParameters record;
  record.turbulenceModel3D = 4;
  record.pressureOption = 3;
  record.verticalDistribution = -1;
  C3DPmtValues values;
  values.Load(record, settings);
  EXPECT_EQ(values.TurbulenceIndex(), -1);
  EXPECT_EQ(values.PressureIndex(), -1);
  EXPECT_EQ(values.DistributionIndex(), -1);

  // No entry picked: nothing changes.
  values.ChooseTurbulence(-1);
  values.ChoosePressure(-1);
  // Index 3 lies past the distribution list just as -1 lies before a list; either way the stored
  // value stays.
  values.ChooseDistribution(3);
  SThreeDParameters stored;
  values.Store(stored, settings);
  EXPECT_EQ(stored.turbulenceModel3D, 4);
  EXPECT_EQ(stored.pressureOption, 3);
  EXPECT_EQ(stored.verticalDistribution, -1);

  // Turbulence is translated from index 4 to code 5, while pressure and distribution store the
  // index itself.
  values.ChooseTurbulence(4);
  values.ChoosePressure(1);
  values.ChooseDistribution(2);
  values.Store(stored, settings);
  EXPECT_EQ(stored.turbulenceModel3D, 5);
  EXPECT_EQ(stored.pressureOption, 1);
  EXPECT_EQ(stored.verticalDistribution, 2);
}

// Which boxes can be ticked after a row of clicks from all four clear: West, North, East, South.
TEST(C3DPmtValues, EitherSideOfAPairTickedHoldsTheOtherPair) {
  using S = SymmetrySide;
  // The columns run West, North, East, South. Ticking West disables North and South but leaves
  // East free. With both ticked and West cleared again, East alone still holds the other pair;
  // only when East is cleared too are all four enabled.
  const struct {
    const char* name;
    std::vector<S> clicks;
    std::array<int, 4> ticked;
    std::array<bool, 4> enabled;
  } cases[] = {
      {"none", {}, {0, 0, 0, 0}, {true, true, true, true}},
      {"west", {S::kWest}, {1, 0, 0, 0}, {true, false, true, false}},
      {"east", {S::kEast}, {0, 0, 1, 0}, {true, false, true, false}},
      {"north", {S::kNorth}, {0, 1, 0, 0}, {false, true, false, true}},
      {"south", {S::kSouth}, {0, 0, 0, 1}, {false, true, false, true}},
      {"west and east", {S::kWest, S::kEast}, {1, 0, 1, 0}, {true, false, true, false}},
      {"west cleared, east kept",
       {S::kWest, S::kEast, S::kWest},
       {0, 0, 1, 0},
       {true, false, true, false}},
      {"north cleared, south kept",
       {S::kSouth, S::kNorth, S::kNorth},
       {0, 0, 0, 1},
       {false, true, false, true}},
      {"both cleared",
       {S::kWest, S::kEast, S::kWest, S::kEast},
       {0, 0, 0, 0},
       {true, true, true, true}},
      {"west on and off", {S::kWest, S::kWest}, {0, 0, 0, 0}, {true, true, true, true}},
  };
  // In the order of the columns above; the loop below also checks that SymmetryBoxes has the same
  // order.
  const S sides[] = {S::kWest, S::kNorth, S::kEast, S::kSouth};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    C3DPmtValues values;
    for (const S side : c.clicks) {
      ASSERT_TRUE(values.SymmetryEnabled(side));  // a user can only click what is enabled
      values.ToggleSymmetry(side);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(SymmetryBoxes()[i].label);
      EXPECT_EQ(SymmetryBoxes()[i].side, sides[i]);
      EXPECT_EQ(values.Symmetry(sides[i]), c.ticked[i]);
      EXPECT_EQ(values.SymmetryEnabled(sides[i]), c.enabled[i]);
    }
  }
}

TEST(C3DPmtValues, BothPairsFromAFileHoldEveryBoxUntilReset) {
  CGlobalSettings settings;
  SThreeDParameters record;
  // One side of each pair is set, so each pair disables the other. No box is left to click, and
  // ResetSymmetry is the way out of this state.
  record.symmetryWest = 1;
  record.symmetryNorth = 1;
  C3DPmtValues values;
  values.Load(record, settings);
  for (const SymmetryBoxInfo& box : SymmetryBoxes()) {
    SCOPED_TRACE(box.label);
    EXPECT_FALSE(values.SymmetryEnabled(box.side));
  }
  values.ResetSymmetry();
  for (const SymmetryBoxInfo& box : SymmetryBoxes()) {
    SCOPED_TRACE(box.label);
    EXPECT_TRUE(values.SymmetryEnabled(box.side));
    EXPECT_EQ(values.Symmetry(box.side), 0);
  }
  // Starts with the two flags still set, so the sum of 0 shows that Store clears them and does not
  // skip sides that are off.
  SThreeDParameters stored = record;
  values.Store(stored, settings);
  EXPECT_EQ(stored.symmetryWest + stored.symmetryNorth + stored.symmetryEast + stored.symmetrySouth,
            0);
}

TEST(C3DPmtValues, EditsOutsideTheirRangesAreRefusedAndNothingIsRead) {
  // The ends of a range belong to it, as with 1 and 100000 layers. Distribution coefficient,
  // iterations and fixed mesh level have no range here, so negative numbers are taken. An integer
  // edit refuses "2.5" and also "1e3", although that is a whole number.
  const struct {
    ThreeDEdit edit;
    const char* text;
    const char* message;  // empty: taken
  } cases[] = {
      {ThreeDEdit::kLayers, "0", "Please enter an integer between 1 and 100000."},
      {ThreeDEdit::kLayers, "100001", "Please enter an integer between 1 and 100000."},
      {ThreeDEdit::kLayers, "1", ""},
      {ThreeDEdit::kLayers, "100000", ""},
      {ThreeDEdit::kLayers, "2.5", "Please enter an integer."},
      {ThreeDEdit::kFirstNodeHeight, "-0.001", "Please enter a number between 0 and 1000."},
      {ThreeDEdit::kFirstNodeHeight, "1000.5", "Please enter a number between 0 and 1000."},
      {ThreeDEdit::kFirstNodeHeight, "0", ""},
      {ThreeDEdit::kFirstNodeHeight, "1000", ""},
      {ThreeDEdit::kFirstNodeHeight, "", "Please enter a number."},
      {ThreeDEdit::kBaseLevel, "0", "Please enter an integer between 1 and 2."},
      {ThreeDEdit::kBaseLevel, "3", "Please enter an integer between 1 and 2."},
      {ThreeDEdit::kBaseLevel, "2", ""},
      {ThreeDEdit::kEddyViscosity, "0.005", "Please enter a number between 0.01 and 100."},
      {ThreeDEdit::kEddyViscosity, "100.01", "Please enter a number between 0.01 and 100."},
      {ThreeDEdit::kEddyViscosity, "0.01", ""},
      {ThreeDEdit::kEddyViscosity, " 100 ", ""},
      {ThreeDEdit::kDistributionCoefficient, "-3", ""},
      {ThreeDEdit::kDistributionCoefficient, "1.2x", "Please enter a number."},
      {ThreeDEdit::kIterations, "-4", ""},
      {ThreeDEdit::kIterations, "three", "Please enter an integer."},
      {ThreeDEdit::kFixedMeshLevel, "-2", ""},
      {ThreeDEdit::kFixedMeshLevel, "1e3", "Please enter an integer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ThreeDEditOf(c.edit).label) + " \"" + c.text + "\"");
    CGlobalSettings settings;
    settings.levelCount = 6;
    C3DPmtValues values;
    values.Load(SThreeDParameters{}, settings);
    ThreeDEditTexts texts = TextsOf(values);
    // Every other edit changed as well, so a refusal that reads part of the page shows.
    for (const EditInfo<ThreeDEdit>& info : ThreeDEdits())
      if (info.edit != ThreeDEdit::kLayers) TextOf(texts, info.edit) = "2";
    // Set after the loop, which would otherwise overwrite it. The "2" given to the other edits
    // lies within all their ranges, so a refusal can come only from this text.
    TextOf(texts, c.edit) = c.text;

    const C3DPmtValues before = values;
    const auto refusal = values.ReadEdits(texts);
    // An empty message marks a row whose text is taken.
    const bool refused = *c.message != '\0';
    ASSERT_EQ(refusal.has_value(), refused);
    if (refused) {
      EXPECT_EQ(refusal->edit, c.edit);
      EXPECT_EQ(refusal->failure.message, c.message);
      // A "2" read from an edit before the refused one would make these texts differ.
      EXPECT_EQ(TextsOf(values), TextsOf(before));
    } else {
      // Compared as numbers, because the text may be shown in another form: " 100 " comes back
      // without its blanks.
      EXPECT_EQ(std::stod(values.Text(c.edit)), std::stod(c.text));
      SThreeDParameters stored;
      values.Store(stored, settings);
      // The edit under test holds its own text; in the other rows the "2" must have reached the
      // record.
      if (c.edit != ThreeDEdit::kEddyViscosity) {
        EXPECT_EQ(stored.eddyViscosityFactor3D, 2.0);
      }
      if (c.edit != ThreeDEdit::kIterations) {
        EXPECT_EQ(stored.pressureIterations, 2);
      }
    }
  }
}

TEST(C3DPmtValues, TheFirstRefusedEditInReadingOrderIsNamed) {
  C3DPmtValues values;
  // Taken from a fresh object without Load; apart from the three texts spoiled below, these pass.
  ThreeDEditTexts texts = TextsOf(values);
  TextOf(texts, ThreeDEdit::kLayers) = "0";
  TextOf(texts, ThreeDEdit::kEddyViscosity) = "0.005";
  TextOf(texts, ThreeDEdit::kBaseLevel) = "5";
  // All three are wrong at once. They were spoiled in the reverse of the order in which they are
  // reported, so that order comes from ReadEdits. Mending one brings up the next: base level, eddy
  // viscosity, layers.
  auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, ThreeDEdit::kBaseLevel);
  TextOf(texts, ThreeDEdit::kBaseLevel) = "1";
  refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, ThreeDEdit::kEddyViscosity);
  TextOf(texts, ThreeDEdit::kEddyViscosity) = "1";
  refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, ThreeDEdit::kLayers);
}

}  // namespace
