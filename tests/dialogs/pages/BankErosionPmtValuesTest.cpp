/*
 * Checks the values behind the bank erosion page by loading records, choosing sides and typing
 * texts, then comparing the public fields. Opened builds a page from banks held in a record, while
 * WithErodible reaches its state through the page's own calls, so a test can start from either
 * route. SelectBank has to come before SelectErodibility or ChangeBankGeometry, because both act
 * on the side chosen last. A side's stored height and slope are kept apart from the shown ones,
 * and several tests turn on that difference.
 */
#include "dialogs/pages/BankErosionPmtValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/ModelParameterSet.h"

namespace {

// One bank as the record keeps it. The code is not an index into the page's sides: 2, 4, 6 and 8
// stand for the sides at index 0, 1, 2 and 3.
struct Bank {
  int code;
  double height;
  double slope;
};

CBankErosionPmtValues Opened(const std::vector<Bank>& banks) {
  CModelParameterSet record;
  record.bankCount = static_cast<int>(banks.size());
  // The three arrays run in parallel, so index b is the same bank in each. The list has to fit the
  // record's arrays, as its length is not checked here.
  for (std::size_t b = 0; b < banks.size(); ++b) {
    record.bankLocation[b] = banks[b].code;
    record.bankHeight[b] = banks[b].height;
    record.bankSlope[b] = banks[b].slope;
  }
  CBankErosionPmtValues values;
  values.Load(record);
  return values;
}

// The sides erodible, in list order.
std::vector<bool> ErodibleSides(const CBankErosionPmtValues& values) {
  std::vector<bool> erodible;
  for (const auto& side : values.sides) erodible.push_back(side.erodible);
  return erodible;
}

// The page with the given sides made erodible by the user, each at height 1 and slope 30.
CBankErosionPmtValues WithErodible(const std::vector<BankSide>& sides) {
  CBankErosionPmtValues values = Opened({});
  for (BankSide side : sides) {
    // The side is chosen first because that puts its own height and slope into the shown fields; 1
    // and 30 set before this call would be overwritten.
    values.SelectBank(side);
    values.shownHeight = 1.0;
    values.shownSlope = 30.0;
    // ASSERT macros need a function returning void, so a refusal here marks the test failed and
    // the loop goes on with the next side.
    EXPECT_EQ(values.SelectErodibility(kErodible), std::nullopt);
  }
  return values;
}

}  // namespace

TEST(BankErosionPmtValuesTest, RecordsBanksMarkTheSidesTheirCodesName) {
  struct Case {
    const char* name;
    std::vector<Bank> banks;
    // One flag per side in the order I = 1, J = 1, J = JMAX, I = IMAX, so the codes 4 and 6 give
    // {false, true, true, false}.
    std::vector<bool> erodible;
  };
  const std::vector<Case> cases = {
      {"no banks", {}, {false, false, false, false}},
      {"I = 1", {{2, 1.5, 20.0}}, {true, false, false, false}},
      {"J = 1 and J = JMAX", {{4, 1.0, 10.0}, {6, 2.0, 15.0}}, {false, true, true, false}},
      {"I = IMAX", {{8, 3.0, 45.0}}, {false, false, false, true}},
      // A code that names no side is passed over, the other bank still counts.
      {"code 10", {{10, 9.0, 9.0}}, {false, false, false, false}},
      {"code 10 beside 8", {{10, 9.0, 9.0}, {8, 3.0, 45.0}}, {false, false, false, true}},
      {"code 0", {{0, 9.0, 9.0}}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CBankErosionPmtValues values = Opened(c.banks);
    EXPECT_EQ(ErodibleSides(values), c.erodible);
    for (const Bank& bank : c.banks) {
      const auto side = BankSideOfCode(bank.code);
      // A code without a side has no stored values to compare, and the empty optional must not be
      // dereferenced below.
      if (!side) continue;
      EXPECT_EQ(values.sides[*side].height, bank.height);
      EXPECT_EQ(values.sides[*side].slope, bank.slope);
    }
  }
}

TEST(BankErosionPmtValuesTest, SideCodeTenChangesNothingOnThePage) {
  const CBankErosionPmtValues plain = Opened({});
  // Height and slope are both 9 so that either would stand out if it reached a side or an edit.
  // The comparison is with a page without banks, which keeps the default numbers out of this test.
  const CBankErosionPmtValues withTen = Opened({{10, 9.0, 9.0}});
  for (int side = 0; side < kBankSideCount; ++side) {
    EXPECT_FALSE(withTen.sides[side].erodible);
    EXPECT_EQ(withTen.sides[side].height, plain.sides[side].height);
    EXPECT_EQ(withTen.sides[side].slope, plain.sides[side].slope);
  }
  EXPECT_EQ(withTen.EditTexts(), plain.EditTexts());
  EXPECT_EQ(withTen.erodibilityIndex, kNonErodible);
}

TEST(BankErosionPmtValuesTest, OpensOnIOneWithTheMethodListOnItsFirstEntry) {
  CModelParameterSet record;
  record.bankCount = 1;
  // The only bank lies at I = IMAX. The page opens on I = 1, so it has to show a side that is not
  // erodible with height 0, and the 2.5 appears once the other side is chosen.
  record.bankLocation[0] = 8;
  record.bankHeight[0] = 2.5;
  record.bankSlope[0] = 33.0;
  // Not zero, so the methodIndex of 0 expected below cannot simply be this field's value passed
  // on.
  record.bankOption = 1;
  record.criticalShearStress = 0.7;
  record.bankHistoryInterval = 12;
  CBankErosionPmtValues values;
  values.Load(record);

  EXPECT_EQ(values.selectedSide, kSideIFirst);
  EXPECT_EQ(values.erodibilityIndex, kNonErodible);
  EXPECT_EQ(values.shownHeight, 0.0);
  EXPECT_EQ(values.methodIndex, 0);
  EXPECT_EQ(values.EditTexts()[kCriticalShearStressEdit], "0.7");
  EXPECT_EQ(values.EditTexts()[kHistoryIntervalEdit], "12");
  EXPECT_EQ(values.EditTexts()[kMaterialD50Edit], "1e-06");

  values.SelectBank(kSideILast);
  EXPECT_EQ(values.erodibilityIndex, kErodible);
  EXPECT_EQ(values.shownHeight, 2.5);
  EXPECT_EQ(values.shownSlope, 33.0);
}

TEST(BankErosionPmtValuesTest, AtMostTwoBanksOnOppositeSidesOfOneDirection) {
  struct Case {
    const char* name;
    // Made erodible beforehand in this order. Each step has to be allowed by itself, or
    // WithErodible already reports a failure.
    std::vector<BankSide> erodible;
    BankSide chosen;
    std::optional<std::string> message;
  };
  const std::vector<Case> cases = {
      {"first bank", {}, kSideJLast, std::nullopt},
      {"I = 1 then J = 1", {kSideIFirst}, kSideJFirst, kCrossedBankMessage},
      {"I = 1 then J = JMAX", {kSideIFirst}, kSideJLast, kCrossedBankMessage},
      {"J = JMAX then I = IMAX", {kSideJLast}, kSideILast, kCrossedBankMessage},
      {"I = 1 then I = IMAX", {kSideIFirst}, kSideILast, std::nullopt},
      {"J = JMAX then J = 1", {kSideJLast}, kSideJFirst, std::nullopt},
      {"two I banks then J = JMAX", {kSideIFirst, kSideILast}, kSideJLast, kTooManyBanksMessage},
      {"two J banks then I = 1", {kSideJFirst, kSideJLast}, kSideIFirst, kTooManyBanksMessage},
      // Choosing "Erodible" again for a side that is one leaves two banks, as they were.
      {"two I banks, I = 1 again", {kSideIFirst, kSideILast}, kSideIFirst, std::nullopt},
      {"I = 1 again", {kSideIFirst}, kSideIFirst, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CBankErosionPmtValues values = WithErodible(c.erodible);
    const std::vector<bool> before = ErodibleSides(values);
    values.SelectBank(c.chosen);
    // Unlike the 1 and 30 given by WithErodible, so a side that took the new values can be told
    // from one that kept its old ones.
    values.shownHeight = 4.0;
    values.shownSlope = 60.0;
    EXPECT_EQ(values.SelectErodibility(kErodible), c.message);
    const auto& chosen = values.sides[c.chosen];
    if (c.message) {
      // After a refusal the choice falls back to non-erodible and the side does not take the shown
      // height.
      EXPECT_EQ(values.erodibilityIndex, kNonErodible);
      EXPECT_EQ(ErodibleSides(values), before);
      EXPECT_NE(chosen.height, 4.0);
    } else {
      EXPECT_EQ(values.erodibilityIndex, kErodible);
      EXPECT_TRUE(chosen.erodible);
      EXPECT_EQ(chosen.height, 4.0);
      EXPECT_EQ(chosen.slope, 60.0);
    }
    EXPECT_LE(values.ErodibleSideCount(), 2);
  }
}

TEST(BankErosionPmtValuesTest, NonErodibleFreesTheSideForTheOtherDirection) {
  // While I = 1 is erodible, J = 1 would be refused as crossed. Once I = 1 is given up it no
  // longer counts, and the same choice goes through.
  CBankErosionPmtValues values = WithErodible({kSideIFirst});
  values.SelectBank(kSideIFirst);
  EXPECT_EQ(values.SelectErodibility(kNonErodible), std::nullopt);
  EXPECT_FALSE(values.sides[kSideIFirst].erodible);
  values.SelectBank(kSideJFirst);
  EXPECT_EQ(values.SelectErodibility(kErodible), std::nullopt);
  EXPECT_EQ(ErodibleSides(values), (std::vector<bool>{false, true, false, false}));
}

TEST(BankErosionPmtValuesTest, GeometryTypedGoesToTheChosenSideOnlyWhenItReads) {
  CBankErosionPmtValues values = WithErodible({kSideJFirst});
  values.SelectBank(kSideJFirst);
  values.ChangeBankGeometry("2.25", "18");
  EXPECT_EQ(values.sides[kSideJFirst].height, 2.25);
  EXPECT_EQ(values.sides[kSideJFirst].slope, 18.0);
  // The text has to be a number to its end: "2.25e" starts with one and is still not taken.
  values.ChangeBankGeometry("2.25e", "18");
  EXPECT_EQ(values.sides[kSideJFirst].height, 2.25);
  // Height and slope are taken as a pair. The 3 reads well, but the empty slope keeps it from the
  // side.
  values.ChangeBankGeometry("3", "");
  EXPECT_EQ(values.sides[kSideJFirst].height, 2.25);
  // Another side's values are what the edits show after switching, and stay its own.
  values.SelectBank(kSideIFirst);
  EXPECT_EQ(values.shownHeight, 0.0);
  EXPECT_EQ(values.sides[kSideJFirst].height, 2.25);
}

TEST(BankErosionPmtValuesTest, EditsAreTakenAllOrNone) {
  CBankErosionPmtValues values = Opened({{2, 1.5, 20.0}});
  std::array<std::string, kBankErosionEditCount> texts = {
      "3", "40", "0.5", "17000", "32", "0.2", "1.3", "0.1", "0.002", "60", "5"};
  // 2.5 would do for the other edits, but the interval must be an integer. The height text "3" is
  // good, and shownHeight still has to stay at 1.5, since one bad text holds back all of them.
  texts[kHistoryIntervalEdit] = "2.5";
  const auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kHistoryIntervalEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
  EXPECT_EQ(values.shownHeight, 1.5);
  EXPECT_EQ(values.criticalShearStress, 0.0);

  // Mended so that the friction angle is the one bad text left and must be the edit named.
  texts[kHistoryIntervalEdit] = "5";
  texts[kFrictionAngleEdit] = "abc";
  const auto number = values.ReadEdits(texts);
  ASSERT_TRUE(number);
  EXPECT_EQ(number->edit, kFrictionAngleEdit);
  EXPECT_EQ(number->failure.message, "Please enter a number.");

  texts[kFrictionAngleEdit] = "32";
  EXPECT_EQ(values.ReadEdits(texts), std::nullopt);
  // The accepted texts come back exactly as typed, so a text put in this table must be written the
  // way the page prints its number.
  EXPECT_EQ(values.EditTexts(), texts);
  EXPECT_EQ(values.frictionAngle, 32.0);
  EXPECT_EQ(values.materialD50, 0.002);
  EXPECT_EQ(values.bankHistoryInterval, 5);
  // The edits' geometry is what is shown; the side takes it when the user picks or types.
  EXPECT_EQ(values.sides[kSideIFirst].height, 1.5);
}
