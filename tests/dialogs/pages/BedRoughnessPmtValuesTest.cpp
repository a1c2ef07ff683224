/*
 * Checks the values behind the bed roughness page, where a flow option and a sediment method are
 * kept in step. Load brings in a record, a choice or a set of texts changes the page, and the
 * outcome is read from the public fields or from a second record filled by Store. By the user's
 * choices, option -1 goes with method 0, option 3 with method 3 and option 4 with method 4.
 * Methods 1 and 2 can stand beside any of these options. Loading does not enforce the pairs; it
 * keeps what the record holds.
 */
#include "dialogs/pages/BedRoughnessPmtValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/ModelParameterSet.h"

namespace {

// The page opened on a record whose flow option and sediment method are given; the other
// fields keep the record's defaults.
CBedRoughnessPmtValues Opened(int bedRoughnessOption, int method) {
  CModelParameterSet record;
  record.bedRoughnessOption = bedRoughnessOption;
  record.roughnessCalculationMethod = method;
  CBedRoughnessPmtValues values;
  values.Load(record);
  return values;
}

// What the user sees of the couplings and what the page will store.
struct Shown {
  int bedRoughnessOption;
  int method;
  RoughnessSource source;
  // Entry 0 is option 3 and entry 1 is option 4. The entry stays as it was while the mesh values
  // are the source, and it is -1 after opening on an option such as 0 or 2.
  int formulaIndex;
  // The same number as the method for 0 to 4, and -1 for a method the list does not have.
  int sedimentMethodIndex;
  // This flag and the next are opposites once a source is chosen: each source enables its own
  // list. With no source both are true.
  bool formulaEnabled;
  bool geoValueKindEnabled;
};

// Made of EXPECT checks, so one run reports every field that differs. Failures point into this
// function, which is why the callers set a SCOPED_TRACE naming their case.
void ExpectShown(const CBedRoughnessPmtValues& values, const Shown& expected) {
  EXPECT_EQ(values.bedRoughnessOption, expected.bedRoughnessOption);
  EXPECT_EQ(values.roughnessCalculationMethod, expected.method);
  EXPECT_EQ(values.source, expected.source);
  EXPECT_EQ(values.formulaIndex, expected.formulaIndex);
  EXPECT_EQ(values.sedimentMethodIndex, expected.sedimentMethodIndex);
  EXPECT_EQ(values.formulaEnabled, expected.formulaEnabled);
  EXPECT_EQ(values.geoValueKindEnabled, expected.geoValueKindEnabled);
}

constexpr RoughnessSource kGeo = RoughnessSource::kGeoValues;
constexpr RoughnessSource kFormula = RoughnessSource::kFormula;
constexpr RoughnessSource kNeither = RoughnessSource::kNone;

}  // namespace

TEST(BedRoughnessPmtValuesTest, OpensOnTheSideTheRecordsOptionNames) {
  struct Case {
    int option;
    Shown shown;
  };
  // The method is 2 in every row and has to stay 2. Opening on option 3 does not pull the method
  // to 3, as choosing that formula on the page would.
  const std::vector<Case> cases = {
      {-1, {-1, 2, kGeo, 0, 2, false, true}},
      {3, {3, 2, kFormula, 0, 2, true, false}},
      {4, {4, 2, kFormula, 1, 2, true, false}},
      // Options the page has no control for: nothing checked, nothing chosen, all usable.
      {0, {0, 2, kNeither, -1, 2, true, true}},
      {2, {2, 2, kNeither, -1, 2, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    ExpectShown(Opened(c.option, kD50Method), c.shown);
  }
}

TEST(BedRoughnessPmtValuesTest, ListsShowTheRecordsChoicesAndKeepWhatTheyCannotShow) {
  struct Case {
    int roughnessOption;
    int geoValueKindIndex;
    int method;
    int sedimentMethodIndex;
  };
  // The value kind list runs against the record's numbers: option 1 is entry 0 and option 0 is
  // entry 1. Options 2 and -1 and methods 5 and -1 have no entry, so their index is -1.
  const std::vector<Case> cases = {
      {1, 0, 0, 0}, {0, 1, 4, 4}, {2, -1, 3, 3}, {-1, -1, 1, 1}, {1, 0, 5, -1}, {0, 1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roughnessOption << " / " << c.method);
    CModelParameterSet record;
    record.bedRoughnessOption = 3;
    record.roughnessOption = c.roughnessOption;
    record.roughnessCalculationMethod = c.method;
    CBedRoughnessPmtValues values;
    values.Load(record);
    EXPECT_EQ(values.geoValueKindIndex, c.geoValueKindIndex);
    EXPECT_EQ(values.sedimentMethodIndex, c.sedimentMethodIndex);

    // A fresh record, so numbers without a list entry, such as 2 or 5, can reach it only from the
    // page. Writing the list index instead would turn them into -1.
    CModelParameterSet stored;
    values.Store(stored);
    EXPECT_EQ(stored.roughnessOption, c.roughnessOption);
    EXPECT_EQ(stored.roughnessCalculationMethod, c.method);
  }
}

TEST(BedRoughnessPmtValuesTest, DiameterOfExactlyZeroOpensAndStoresAsTheSmallest) {
  struct Case {
    const char* name;
    // Gives a reference, so the same function sets the diameter in the record loaded and reads it
    // from the record stored.
    std::function<double&(CModelParameterSet&)> field;
  };
  const std::vector<Case> cases = {
      {"D16", [](CModelParameterSet& r) -> double& { return r.d16; }},
      {"D50", [](CModelParameterSet& r) -> double& { return r.d50; }},
      {"D90", [](CModelParameterSet& r) -> double& { return r.d90; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CModelParameterSet record;
    record.d16 = 0.00002;
    record.d50 = 0.0003;
    record.d90 = 0.004;
    record.calibrationFactor = 0.0;
    // Taken before the field is set to zero. It stands for the two diameters that must come
    // through unchanged, which for D50 are 0.00002 and 0.004.
    const double untouchedSum = record.d16 + record.d50 + record.d90 - c.field(record);
    c.field(record) = 0.0;
    CBedRoughnessPmtValues values;
    values.Load(record);
    CModelParameterSet stored;
    values.Store(stored);
    EXPECT_EQ(c.field(stored), 0.0001);
    EXPECT_EQ(stored.d16 + stored.d50 + stored.d90 - c.field(stored), untouchedSum);
    // The calibration factor is no diameter: 0 stays 0.
    EXPECT_EQ(stored.calibrationFactor, 0.0);
  }
  // A negative zero is zero too; a diameter just above it is a real one.
  CModelParameterSet record;
  // The replacement rests on equality with zero and not on a lower limit: -0.0 compares equal to 0
  // and becomes 0.0001, while 1e-300 is kept although it is far smaller than 0.0001. Both are read
  // right after Load, which is where the change takes place.
  record.d16 = -0.0;
  record.d50 = 1e-300;
  CBedRoughnessPmtValues values;
  values.Load(record);
  EXPECT_EQ(values.d16, 0.0001);
  EXPECT_EQ(values.d50, 1e-300);
}

TEST(BedRoughnessPmtValuesTest, StoresEverySevenFieldsAsThePageHoldsThem) {
  CModelParameterSet record;
  record.bedRoughnessOption = 4;
  // The numbers differ from one another, so two diameters swapped in Load or Store would show.
  record.d16 = 0.00011;
  record.d50 = 0.00052;
  record.d90 = 0.0093;
  record.calibrationFactor = 1.7;
  record.roughnessOption = 0;
  record.roughnessCalculationMethod = 1;
  CBedRoughnessPmtValues values;
  values.Load(record);

  CModelParameterSet stored;
  // Gravity and critical depth do not belong to this page. They are set in the target before the
  // store and must still be there after it, which shows that Store leaves other fields of the
  // record alone.
  stored.gravity = 3.5;
  stored.criticalDepth = 0.2;
  values.Store(stored);
  EXPECT_EQ(stored.bedRoughnessOption, 4);
  EXPECT_EQ(stored.d16, 0.00011);
  EXPECT_EQ(stored.d50, 0.00052);
  EXPECT_EQ(stored.d90, 0.0093);
  EXPECT_EQ(stored.calibrationFactor, 1.7);
  EXPECT_EQ(stored.roughnessOption, 0);
  EXPECT_EQ(stored.roughnessCalculationMethod, 1);
  EXPECT_EQ(stored.gravity, 3.5);
  EXPECT_EQ(stored.criticalDepth, 0.2);
}

// Each choice, from a page opened on a given option and method; the sediment method stored is
// always the entry the sediment list shows.
TEST(BedRoughnessPmtValuesTest, ChoicesOnEitherSideShowTheMatchingChoiceOnTheOther) {
  using Choice = std::function<void(CBedRoughnessPmtValues&)>;
  struct Case {
    const char* name;
    int option;
    int method;
    // One action of the user, applied to a page just opened on the option and method above.
    Choice choose;
    Shown shown;
  };
  // The radios reset more than the sediment list does. From option -1 and method 1, UseGeoValues
  // sets method 0 although the option is right already, while picking method 1 in the list changes
  // the method and nothing else. Going from option 4 to the mesh values gives -1 and 0, but the
  // formula index stays 1. With no formula shown, UseFormula changes the source and leaves option
  // 0 and method 2 as they were.
  const std::vector<Case> cases = {
      {"formula radio takes the formula shown",
       -1,
       kD50Method,
       [](auto& v) { v.UseFormula(); },
       {3, 3, kFormula, 0, 3, true, false}},
      {"mesh radio after van Rijn",
       4,
       kVanRijnMethod,
       [](auto& v) { v.UseGeoValues(); },
       {-1, 0, kGeo, 1, 0, false, true}},
      {"mesh radio resets a diameter method",
       -1,
       kD90Method,
       [](auto& v) { v.UseGeoValues(); },
       {-1, 0, kGeo, 0, 0, false, true}},
      {"formula list",
       3,
       kWuWangMethod,
       [](auto& v) { v.SelectFormula(1); },
       {4, 4, kFormula, 1, 4, true, false}},
      {"formula list back",
       4,
       kD90Method,
       [](auto& v) { v.SelectFormula(0); },
       {3, 3, kFormula, 0, 3, true, false}},
      {"sediment van Rijn from the mesh values",
       -1,
       kGeoFileMethod,
       [](auto& v) { v.SelectSedimentMethod(kVanRijnMethod); },
       {4, 4, kFormula, 1, 4, true, false}},
      {"sediment Wu and Wang from van Rijn",
       4,
       kVanRijnMethod,
       [](auto& v) { v.SelectSedimentMethod(kWuWangMethod); },
       {3, 3, kFormula, 0, 3, true, false}},
      {"sediment mesh values from a formula",
       3,
       kWuWangMethod,
       [](auto& v) { v.SelectSedimentMethod(kGeoFileMethod); },
       {-1, 0, kGeo, 0, 0, false, true}},
      {"sediment D50 leaves the formula",
       4,
       kVanRijnMethod,
       [](auto& v) { v.SelectSedimentMethod(kD50Method); },
       {4, 2, kFormula, 1, 2, true, false}},
      {"sediment D90 leaves the mesh values",
       -1,
       kGeoFileMethod,
       [](auto& v) { v.SelectSedimentMethod(kD90Method); },
       {-1, 1, kGeo, 0, 1, false, true}},
      // An unknown option shows no formula, so the formula radio has none to take.
      {"formula radio with no formula shown",
       0,
       kD50Method,
       [](auto& v) { v.UseFormula(); },
       {0, 2, kFormula, -1, 2, true, false}},
      {"sediment method the list lacks",
       3,
       kD50Method,
       [](auto& v) { v.SelectSedimentMethod(5); },
       {3, 2, kFormula, 0, 2, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case opens its own page, so no choice builds on the one before it.
    CBedRoughnessPmtValues values = Opened(c.option, c.method);
    c.choose(values);
    ExpectShown(values, c.shown);

    CModelParameterSet stored;
    values.Store(stored);
    EXPECT_EQ(stored.bedRoughnessOption, c.shown.bedRoughnessOption);
    EXPECT_EQ(stored.roughnessCalculationMethod, c.shown.method);
  }
}

TEST(BedRoughnessPmtValuesTest, GeoValueKindPicksTheMeaningOfTheMeshValues) {
  // Index 1 sets option 0 and index 0 sets option 1. For the indexes 2 and -1 the expected numbers
  // are those the page opened with.
  struct Case {
    int index;
    int roughnessOption;
    int shownIndex;
  };
  // Opened on Manning's n (1); index 2 is no entry and changes nothing.
  const std::vector<Case> cases = {{1, 0, 1}, {0, 1, 0}, {2, 1, 0}, {-1, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Opened does not set roughnessOption, so the start on 1 rests on the default of a fresh
    // record. If that default changed, the rows with index 2 and -1 would have to change too.
    CBedRoughnessPmtValues values = Opened(-1, kGeoFileMethod);
    values.SelectGeoValueKind(c.index);
    EXPECT_EQ(values.roughnessOption, c.roughnessOption);
    EXPECT_EQ(values.geoValueKindIndex, c.shownIndex);
    // The flow side's formula coupling is not touched.
    EXPECT_EQ(values.bedRoughnessOption, -1);
    EXPECT_EQ(values.roughnessCalculationMethod, kGeoFileMethod);
  }
}

TEST(BedRoughnessPmtValuesTest, EditsAreTakenTogetherOrNotAtAll) {
  CBedRoughnessPmtValues values;
  // Blanks around a number are passed over and an exponent is read. The texts stand in the order
  // D16, D50, D90, calibration factor, and no Load is needed first.
  ASSERT_FALSE(values.ReadEdits({" 0.0002 ", "3e-4", "0.0015", "0"}));
  EXPECT_EQ(values.d16, 0.0002);
  EXPECT_EQ(values.d50, 0.0003);
  EXPECT_EQ(values.d90, 0.0015);
  // A diameter typed as 0 is the user's: only the opening replaces it.
  ASSERT_FALSE(values.ReadEdits({"0", "0.0003", "0.0015", "1.25"}));
  EXPECT_EQ(values.d16, 0.0);
  EXPECT_EQ(values.calibrationFactor, 1.25);
  EXPECT_EQ(values.EditTexts(), (std::array<std::string, 4>{"0", "0.0003", "0.0015", "1.25"}));

  struct Case {
    std::array<std::string, 4> texts;
    BedRoughnessEdit refused;
  };
  // The first bad text in edit order is the one reported: the second row has "12x" and an empty
  // text, and the D50 edit is named. A blank inside a number, as in "1 2", is refused, unlike
  // blanks around it.
  const std::vector<Case> cases = {
      {{"abc", "0.0003", "0.0015", "1"}, kD16Edit},
      {{"0.0001", "12x", "", "1"}, kD50Edit},
      {{"0.0001", "0.0003", "", "1"}, kD90Edit},
      {{"0.0001", "0.0003", "0.0015", "1 2"}, kCalibrationFactorEdit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    const auto refusal = values.ReadEdits(c.texts);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, c.refused);
    EXPECT_EQ(refusal->failure.message, "Please enter a number.");
    // Still the 0 from the last accepted texts, although three of the rows hold a good 0.0001 for
    // this edit. As refused texts leave no trace, all the rows can share one page.
    EXPECT_EQ(values.d16, 0.0);
    EXPECT_EQ(values.d50, 0.0003);
    EXPECT_EQ(values.d90, 0.0015);
    EXPECT_EQ(values.calibrationFactor, 1.25);
  }
}
