/*
 * Exercises the values behind a page of flow parameters. Load copies a record in, ReadEdit takes
 * the text of one edit at a time, and Save either writes everything back or returns a refusal and
 * writes nothing. Turbulence model and iteration method are held as list indexes and turned into
 * the record's codes on the way out. A successful Save also changes the critical depth in the
 * shared settings, so the tests that save hold a CSettingsScope, through which they reach that
 * value.
 */
#include "dialogs/pages/SimulationPmtValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "SettingsScope.h"
#include "formats/ModelParameterSet.h"

namespace {

// A record whose flow fields all differ from each other and from the defaults, so a value read
// from or stored into the wrong field shows.
SFlowParameters DistinctFlow() {
  SFlowParameters record;
  record.simulationTime = 3600.0;
  record.timeStep = 0.5;
  record.wallCoefficient = 0.25;
  record.viscosityCoefficient = 1.75;
  record.criticalDepth = 0.03;
  // Opens as index 2 and is stored as 3 again. A method without an entry, such as 4, would come
  // back as 0 and break the round trip.
  record.iterationMethod = 3;
  record.intermediateOutput = 11;
  record.screenOutput = 22;
  record.monitorOutput = 33;
  record.historyOutput = 44;
  // Has to be a code with a list entry for the same reason; 7 sits at index 4, so code and index
  // cannot be mistaken for each other.
  record.turbulenceOption = 7;
  // One field serves as switch and count: 0 means off, a count such as 55 means on with that many
  // steps.
  record.quasiSteadyOption = 55;
  return record;
}

// A record holding DistinctFlow's values.
struct DistinctRecord : CModelParameterSet {
  // The cast selects the assignment of the base part, so only the flow fields are replaced and the
  // rest of the record keeps its defaults.
  DistinctRecord() { static_cast<SFlowParameters&>(*this) = DistinctFlow(); }
};

// Compares exactly, since the values are copied and not computed. A field added to SFlowParameters
// needs a line here and a distinct value in DistinctFlow, or it goes unchecked.
void ExpectSameFlowFields(const SFlowParameters& actual, const SFlowParameters& expected) {
  EXPECT_EQ(actual.simulationTime, expected.simulationTime);
  EXPECT_EQ(actual.timeStep, expected.timeStep);
  EXPECT_EQ(actual.wallCoefficient, expected.wallCoefficient);
  EXPECT_EQ(actual.viscosityCoefficient, expected.viscosityCoefficient);
  EXPECT_EQ(actual.criticalDepth, expected.criticalDepth);
  EXPECT_EQ(actual.iterationMethod, expected.iterationMethod);
  EXPECT_EQ(actual.intermediateOutput, expected.intermediateOutput);
  EXPECT_EQ(actual.screenOutput, expected.screenOutput);
  EXPECT_EQ(actual.monitorOutput, expected.monitorOutput);
  EXPECT_EQ(actual.historyOutput, expected.historyOutput);
  EXPECT_EQ(actual.turbulenceOption, expected.turbulenceOption);
  EXPECT_EQ(actual.quasiSteadyOption, expected.quasiSteadyOption);
}

}  // namespace

TEST(SimulationPmtValues, EachFieldIsReadFromAndStoredIntoItsOwnRecordField) {
  CSettingsScope settings;
  // Differs from the record's 0.03, so the last check of this test cannot pass on a leftover
  // value.
  settings->criticalDepth = 0.04;
  const DistinctRecord source;
  CSimulationPmtValues values;
  values.Load(source);
  // Some controls are named differently from their fields: kWallSlipness shows wallCoefficient,
  // kDryDepth criticalDepth, kConvergence screenOutput and kSteadySteps quasiSteadyOption.
  EXPECT_EQ(values.EditTextOf(SimulationControl::kSimulationTime), "3600");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kTimeStep), "0.5");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kWallSlipness), "0.25");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kViscosityCoefficient), "1.75");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kDryDepth), "0.03");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kIntermediateFile), "11");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kConvergence), "22");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kMonitorPoints), "33");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kHistoryFile), "44");
  EXPECT_EQ(values.EditTextOf(SimulationControl::kSteadySteps), "55");
  EXPECT_EQ(values.turbulenceIndex, 4);
  EXPECT_EQ(values.iterationIndex, 2);
  EXPECT_EQ(values.quasiSteadyState, 1);

  CModelParameterSet stored;
  // Save returns an empty optional when it has stored the values.
  ASSERT_FALSE(values.Save(stored));
  ExpectSameFlowFields(stored, source);
  // The display's dry threshold follows the stored depth.
  EXPECT_EQ(settings->criticalDepth, 0.03);
}

TEST(SimulationPmtValues, TurbulenceCodesMapToTheirEntriesAndBack) {
  struct Case {
    int code;
    int index;
    const char* entry;
  };
  // The entries are not in the order of their codes: 5 comes at index 2, before 3 at index 3. An
  // index can therefore not be computed from a code by an offset.
  const Case cases[] = {
      {1, 0, "Parabolic Eddy Viscosity Model"},
      {2, 1, "Mixing Length Model"},
      {5, 2, "K-Epsilon Model"},
      {3, 3, "For Wind-Driven Flow"},
      {7, 4, "Smagorinski Model"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(TurbulenceIndexOfCode(c.code), c.index);
    EXPECT_STREQ(TurbulenceChoices()[static_cast<std::size_t>(c.index)].entry, c.entry);
    EXPECT_EQ(TurbulenceCodeOfIndex(c.index), c.code);
  }
  // Codes no entry stands for: 4 falls on the wind-driven entry by position, the others on none.
  EXPECT_EQ(TurbulenceIndexOfCode(4), 3);
  for (const int code : {0, 6, 8, -1, -4}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(TurbulenceIndexOfCode(code), -1);
  }
  // An index outside the list, -1 for no choice included, gives code 0, and code 0 in turn has no
  // entry.
  EXPECT_EQ(TurbulenceCodeOfIndex(-1), 0);
  EXPECT_EQ(TurbulenceCodeOfIndex(5), 0);
}

TEST(SimulationPmtValues, StoredCodesWithoutAnEntryOpenOnNoneAndStoreZero) {
  CSettingsScope settings;
  struct Case {
    int turbulence;
    int method;
    int storedTurbulence;
    int storedMethod;
  };
  // Each list is resolved by itself: in the third row turbulence 2 is kept although method 4 has
  // no entry and is stored as 0.
  const Case cases[] = {
      {4, 1, 3, 1},  // an old file's 4 comes back as the wind-driven code
      {6, 0, 0, 0},
      {2, 4, 2, 0},
      {5, -2, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turbulence << " / " << c.method);
    CModelParameterSet record;
    record.turbulenceOption = c.turbulence;
    record.iterationMethod = c.method;
    CSimulationPmtValues values;
    values.Load(record);
    // Saves over the record that was loaded, so a code that differs afterwards was written by
    // Save.
    ASSERT_FALSE(values.Save(record));
    EXPECT_EQ(record.turbulenceOption, c.storedTurbulence);
    EXPECT_EQ(record.iterationMethod, c.storedMethod);
  }
}

TEST(SimulationPmtValues, QuasiSteadyStepsAreStoredOnlyWhileTheOptionIsOn) {
  CSettingsScope settings;
  CModelParameterSet record;
  record.quasiSteadyOption = 0;
  CSimulationPmtValues values;
  values.Load(record);
  EXPECT_EQ(values.quasiSteadyState, 0);
  EXPECT_FALSE(values.SteadyStepsEnabled());
  // A stored 0 means off, but the edit shows 1, the smallest count it can hold.
  EXPECT_EQ(values.EditTextOf(SimulationControl::kSteadySteps), "1");

  EXPECT_EQ(values.ToggleQuasiSteady("1"), "1");
  EXPECT_TRUE(values.SteadyStepsEnabled());
  ASSERT_FALSE(values.ReadEdit(SimulationControl::kSteadySteps, "500"));
  ASSERT_FALSE(values.Save(record));
  EXPECT_EQ(record.quasiSteadyOption, 500);

  // Switching off leaves 500 in the edit, yet the Save below writes 0, because the record has no
  // separate switch.
  EXPECT_EQ(values.ToggleQuasiSteady("500"), "500");
  EXPECT_FALSE(values.SteadyStepsEnabled());
  ASSERT_FALSE(values.Save(record));
  EXPECT_EQ(record.quasiSteadyOption, 0);
}

TEST(SimulationPmtValues, SwitchingQuasiSteadyOffKeepsOnlyACountTheEditCanHold) {
  struct Case {
    const char* steps;
    const char* shown;
  };
  // Counts from 1 to 1000000 are kept, both ends included. Anything outside, an empty text and a
  // number too large for an int all turn into 1.
  const Case cases[] = {
      {"250", "250"}, {"1", "1"}, {"1000000", "1000000"}, {"2000000", "1"}, {"1000001", "1"},
      {"0", "1"},     {"", "1"},  {"99999999999", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    CSimulationPmtValues values;
    values.quasiSteadyState = 1;
    EXPECT_EQ(values.ToggleQuasiSteady(c.steps), c.shown);
    EXPECT_EQ(values.quasiSteadyState, 0);
    // Switched on again, the edit keeps what it shows.
    EXPECT_EQ(values.ToggleQuasiSteady(c.steps), c.steps);
    EXPECT_EQ(values.quasiSteadyState, 1);
  }
}

TEST(SimulationPmtValues, ATimeStepTheSolverCannotTakeIsRefusedAndNothingStored) {
  CSettingsScope settings;
  settings->criticalDepth = 0.04;
  struct Case {
    double step;
    bool refused;
  };
  // The limit itself is refused: 1e-15 fails and 2e-15 passes. NaN compares false with everything,
  // so a check for "not greater than the limit" catches it where "less than or equal" would let it
  // through.
  const Case cases[] = {
      {0.0, true},
      {-0.5, true},
      {1e-16, true},
      {1e-15, true},
      {std::numeric_limits<double>::quiet_NaN(), true},
      {2e-15, false},
      {0.01, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Has the same default flow fields as the record below, so equality after a refusal shows that
    // Save wrote none of them.
    const SFlowParameters before;
    CModelParameterSet record;
    CSimulationPmtValues values;
    values.Load(DistinctRecord());
    // Set directly, because the test is about the check in Save and not about reading a text.
    values.timeStep = c.step;
    const auto refusal = values.Save(record);
    ASSERT_EQ(refusal.has_value(), c.refused);
    if (c.refused) {
      EXPECT_EQ(refusal->message, "The time step must be greater than 0.");
      EXPECT_EQ(refusal->caption, "QOVA_GUI-Time Step");
      EXPECT_EQ(refusal->control, SimulationControl::kTimeStep);
      ExpectSameFlowFields(record, before);
      // The shared depth must stay as well, so the time step has to be checked before the settings
      // are touched.
      EXPECT_EQ(settings->criticalDepth, 0.04);
    } else {
      EXPECT_EQ(record.timeStep, c.step);
      EXPECT_EQ(record.simulationTime, 3600.0);
      EXPECT_EQ(settings->criticalDepth, 0.03);
    }
  }
}

TEST(SimulationPmtValues, TotalTimeStepsIsTheTimeOverTheStepUnlessTheStepIsZero) {
  struct Case {
    double time;
    double step;
    const char* total;  // null: no text
  };
  // The result is a quotient with six significant digits, not a whole count: 10 / 3 gives 3.33333
  // and 1e7 gives 1e+07. A negative time is not refused, but a step of 0 gives no text in place of
  // an infinite number.
  const Case cases[] = {
      {3600.0, 0.5, "7200"},  {100.0, 0.01, "10000"}, {1e7, 1.0, "1e+07"},
      {10.0, 3.0, "3.33333"}, {-20.0, 4.0, "-5"},     {3600.0, 0.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " / " << c.step);
    CSimulationPmtValues values;
    values.simulationTime = c.time;
    values.timeStep = c.step;
    const auto total = values.TotalTimeSteps();
    // A std::string must not be built from a null pointer, so the row without a text takes the
    // other branch.
    if (c.total)
      EXPECT_EQ(total, std::string(c.total));
    else
      EXPECT_FALSE(total);
  }
}

TEST(SimulationPmtValues, EditsAreReadAsTheirKindAndARefusedTextKeepsTheValue) {
  struct Case {
    SimulationControl edit;
    const char* text;
    const char* message;  // null: taken
    const char* shown;    // the edit's value afterwards
  };
  // Blanks around a number are ignored, but characters after it are not. Integer edits refuse
  // fractions and numbers beyond an int. No range is applied here: -2 is taken as a viscosity
  // coefficient, and 0 steps are taken although switching the option off would turn them into 1.
  const Case cases[] = {
      {SimulationControl::kSimulationTime, " 86400 ", nullptr, "86400"},
      {SimulationControl::kSimulationTime, "abc", "Please enter a number.", "3600"},
      {SimulationControl::kTimeStep, "", "Please enter a number.", "0.5"},
      {SimulationControl::kDryDepth, "1e-3", nullptr, "0.001"},
      {SimulationControl::kWallSlipness, "12x", "Please enter a number.", "0.25"},
      {SimulationControl::kViscosityCoefficient, "-2", nullptr, "-2"},
      {SimulationControl::kIntermediateFile, "250", nullptr, "250"},
      {SimulationControl::kHistoryFile, "", "Please enter an integer.", "44"},
      {SimulationControl::kMonitorPoints, "2.5", "Please enter an integer.", "33"},
      {SimulationControl::kConvergence, "99999999999", "Please enter an integer.", "22"},
      {SimulationControl::kSteadySteps, "0", nullptr, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << SimulationControlOf(c.edit).label << ": " << c.text);
    CSimulationPmtValues values;
    // Gives every edit a known value, which is what a refused row expects to see again.
    values.Load(DistinctRecord());
    const auto failure = values.ReadEdit(c.edit, c.text);
    if (c.message) {
      // Stops the test before an empty optional is dereferenced.
      ASSERT_TRUE(failure);
      EXPECT_EQ(failure->message, c.message);
    } else {
      EXPECT_FALSE(failure);
    }
    EXPECT_EQ(values.EditTextOf(c.edit), c.shown);
  }
}
