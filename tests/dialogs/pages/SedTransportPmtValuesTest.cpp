/*
 * Checks how the sediment transport settings travel between the record and the page. Load may
 * correct the record as well as read it, choices made afterwards change the page's own fields, and
 * Store writes them back. A list index and the code kept in the record are different numbers, with
 * -1 for a code that has no entry. ReadEdits skips disabled edits, so the option chosen decides
 * which texts count.
 */
#include "dialogs/pages/SedTransportPmtValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ModelParameterSet.h"

namespace {

// The record is passed by non-const reference because Load may rewrite its codes; tests compare
// the record after this call.
CSedTransportPmtValues Opened(CModelParameterSet& record) {
  CSedTransportPmtValues values;
  values.Load(record);
  return values;
}

}  // namespace

TEST(SedTransportPmtValuesTest, ModeCodesOpenOnTheirEntryAndOldCodesAreRewrittenInTheRecord) {
  struct Case {
    int recordMode;
    int modeAfterOpening;  // in the record and the page alike
    int modeIndex;
    bool formulaEnabled;
  };
  const std::vector<Case> cases = {
      {0, 0, -1, false}, {1, 4, 1, true}, {2, 5, 2, true},   {3, 3, 0, false},
      {4, 4, 1, true},   {5, 5, 2, true}, {6, 6, -1, false}, {7, 7, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.recordMode));
    CModelParameterSet record;
    record.sedimentTransportOption = c.recordMode;
    const CSedTransportPmtValues values = Opened(record);
    EXPECT_EQ(record.sedimentTransportOption, c.modeAfterOpening);
    EXPECT_EQ(values.transportMode, c.modeAfterOpening);
    EXPECT_EQ(values.ModeIndex(), c.modeIndex);
    EXPECT_EQ(values.formulaEnabled, c.formulaEnabled);
  }
}

TEST(SedTransportPmtValuesTest, FormulaCodesOpenOnTheirEntry) {
  // The entry is the code less 3 for codes 3 to 6, so 5 opens on entry 2. Codes outside that range
  // give -1.
  const std::vector<std::pair<int, int>> cases = {{0, -1}, {2, -1}, {3, 0}, {4, 1},
                                                  {5, 2},  {6, 3},  {7, -1}};
  for (const auto& [code, index] : cases) {
    SCOPED_TRACE("formula " + std::to_string(code));
    CModelParameterSet record;
    record.transportEquation = code;
    EXPECT_EQ(Opened(record).formulaIndex, index);
  }
  EXPECT_STREQ(TransportFormulaEntries()[0], "Wu et al. formula");
  EXPECT_STREQ(TransportFormulaEntries()[3], "SEDTRA module");
  EXPECT_STREQ(TransportModeEntries()[1], "Total Load as Bed Load Model");
}

TEST(SedTransportPmtValuesTest, QuasiSteadyFlowForcesTheUnsteadyChoiceInTheRecordOnOpening) {
  struct Case {
    int quasiSteady;
    int recordChoice;
    int choice;
    bool enabled;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, true}, {0, 1, 1, true}, {-1, 0, 0, true}, {1, 0, 1, false}, {200, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("quasi-steady " + std::to_string(c.quasiSteady) + ", choice " +
                 std::to_string(c.recordChoice));
    CModelParameterSet record;
    record.quasiSteadyOption = c.quasiSteady;
    record.steadyOrUnsteady = c.recordChoice;
    const CSedTransportPmtValues values = Opened(record);
    EXPECT_EQ(record.steadyOrUnsteady, c.choice);
    EXPECT_EQ(values.steadyOrUnsteady, c.choice);
    EXPECT_EQ(values.simulationModeEnabled, c.enabled);
  }
}

TEST(SedTransportPmtValuesTest, ChoosingAModeSetsTheFormulaTheListAllows) {
  struct Case {
    const char* name;
    int recordFormula;
    int picked;
    int mode;
    int formula;
    bool formulaEnabled;
  };
  const std::vector<Case> cases = {
      {"bed plus suspended load takes the first formula", 5, 0, 3, 3, false},
      {"bed load takes the formula shown", 5, 1, 4, 5, true},
      {"suspended load takes the formula shown", 6, 2, 5, 6, true},
      {"a list showing nothing keeps the formula", 0, 1, 4, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CModelParameterSet record;
    record.sedimentTransportOption = 3;
    record.transportEquation = c.recordFormula;
    CSedTransportPmtValues values = Opened(record);
    // Kept from before the choice to show that picking a mode does not move the formula list, even
    // when it sets another formula.
    const int shown = values.formulaIndex;
    values.SelectTransportMode(c.picked);
    EXPECT_EQ(values.transportMode, c.mode);
    EXPECT_EQ(values.formula, c.formula);
    EXPECT_EQ(values.formulaEnabled, c.formulaEnabled);
    EXPECT_EQ(values.formulaIndex, shown);
    values.Store(record);
    EXPECT_EQ(record.sedimentTransportOption, c.mode);
    EXPECT_EQ(record.transportEquation, c.formula);
  }

  CModelParameterSet record;
  record.sedimentTransportOption = 4;
  CSedTransportPmtValues values = Opened(record);
  values.SelectFormula(1);
  EXPECT_EQ(values.formula, 4);
  // Entry 0 sets the formula to 3, but the list still shows entry 1. Going on to entry 2 reads the
  // list again and brings back 4.
  values.SelectTransportMode(0);
  values.SelectTransportMode(2);
  EXPECT_EQ(values.formula, 4);
}

TEST(SedTransportPmtValuesTest, StoreZeroesWhatAnOptionDoesNotUseAndResetsTheCohesiveSettings) {
  // Seven different values, none at the place where the reset has the same one, so kept and reset
  // settings cannot be confused.
  const std::array<double, 7> fromFile = {1, 2, 3, 4, 5, 6, 7};
  struct Case {
    int mode;
    int lengthOption;
    int factorOption;
    double length;
    double factor;
    bool cohesiveKept;
  };
  const std::vector<Case> cases = {
      {4, kGridLengthOption, kArmaniniFactorOption, 0.0, 0.0, false},
      {3, kDuneLengthOption, kSpecifiedFactorOption, 0.0, 0.002, false},
      {5, kSpecifiedLengthOption, kArmaniniFactorOption, 12.5, 0.0, false},
      {6, kSpecifiedLengthOption, kSpecifiedFactorOption, 12.5, 0.002, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", length option " +
                 std::to_string(c.lengthOption));
    CModelParameterSet record;
    record.sedimentTransportOption = c.mode;
    record.adaptationLengthOption = c.lengthOption;
    record.adaptationFactorOption = c.factorOption;
    record.adaptationLength = 12.5;
    record.adaptationFactor = 0.002;
    record.cohesiveSettings = fromFile;
    CSedTransportPmtValues values = Opened(record);
    values.Store(record);
    EXPECT_EQ(record.adaptationLength, c.length);
    EXPECT_EQ(record.adaptationFactor, c.factor);
    EXPECT_EQ(record.adaptationLengthOption, c.lengthOption);
    EXPECT_EQ(record.adaptationFactorOption, c.factorOption);
    EXPECT_EQ(record.cohesiveSettings, c.cohesiveKept ? fromFile : kCohesiveSettingsReset);
  }
  EXPECT_EQ(kCohesiveSettingsReset, (std::array<double, 7>{10.0, 1.5, 4.0, 0.0001, 1.0, 0.5, 0.0}));
}

TEST(SedTransportPmtValuesTest, EnabledEditsAreTakenAllOrNoneAndDisabledOnesKeepTheirValues) {
  struct Case {
    std::array<std::string, kSedTransportEditCount> texts;
    bool specified;  // both adaptation edits enabled
    bool taken;
    // Looked at only when taken is false, as is message; in the accepted cases they have no
    // effect.
    SedTransportEdit refused;
    const char* message;
  };
  const std::vector<Case> cases = {
      {{"2.5", "0.003", "0"}, true, true, kAdaptationLengthEdit, ""},
      // The Schmidt edit is never enabled: whatever it shows, the value read with the page stays.
      {{"2.5", "0.003", "1.0000001e10"}, true, true, kAdaptationLengthEdit, ""},
      {{"2.5", "0.003", "-0.5"}, true, true, kAdaptationLengthEdit, ""},
      {{"2.5", "0.003", "abc"}, true, true, kAdaptationLengthEdit, ""},
      {{"", "0.003", "-0.5"}, true, false, kAdaptationLengthEdit, "Please enter a number."},
      {{"2.5", "1e-3x", "0.7"}, true, false, kAdaptationFactorEdit, "Please enter a number."},
      // Disabled adaptation edits are not read: text typed before the option changed stays there.
      {{"", "1e-3x", "0.7"}, false, true, kAdaptationLengthEdit, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts[0] + " " + c.texts[1] + " " + c.texts[2]);
    CSedTransportPmtValues values;
    // A value that none of the texts contain, so any reading of the disabled Schmidt edit would
    // change it.
    values.schmidtNumber = 2e10;
    // Without these calls both adaptation edits stay disabled, and their texts are ignored even
    // when they are not numbers.
    if (c.specified) {
      values.ChooseLengthOption(kSpecifiedLengthOption);
      values.ChooseFactorOption(kSpecifiedFactorOption);
    }
    const auto refusal = values.ReadEdits(c.texts);
    ASSERT_EQ(!refusal, c.taken);
    EXPECT_EQ(values.schmidtNumber, 2e10);
    if (refusal) {
      EXPECT_EQ(refusal->edit, c.refused);
      EXPECT_EQ(refusal->failure.message, c.message);
      // The first two are the starting values. With "2.5" and "1e-3x" the length is a good number,
      // but the refused factor keeps it from being taken.
      EXPECT_EQ(values.EditTexts(), (std::array<std::string, 3>{"1", "0.0001", "20000000000"}));
    } else if (c.specified) {
      EXPECT_EQ(values.adaptationLength, 2.5);
      EXPECT_EQ(values.adaptationFactor, 0.003);
    } else {
      EXPECT_EQ(values.adaptationLength, 1.0);
      EXPECT_EQ(values.adaptationFactor, 0.0001);
    }
  }
}
