// The vertical distribution editor's graph, actions, picks, Preview, Reset and OK's level table,
// over a dialog laid out as the widget lays it out: placeholder at (20, 30) in a dialog at
// (10, 10), 100 x 400 pixels, so the graph lies at (5, 0), 100 x 380.

#include "dialogs/VerticalDistributionValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Values = CVerticalDistributionValues;

// Checks how a table of levels becomes horizontal lines on a graph, and how actions, picks and
// previews change them. LayOut has to run first, because it places the graph and the tests read
// line positions in pixels. Choosing to add or delete arms one pick; Pick then stores a line or
// layer and a fraction, and LevelsAfterOk applies them to the levels. Preview moves the lines by
// distribution, deviation and scale. Index 0 is the bed, and y grows downwards, so the bed line
// has the largest y.
Values LaidOut(std::vector<double> levels) {
  Values values(std::move(levels));
  values.LayOut(10, 10, 20, 30, 100, 400);
  return values;
}

// Gap i is the height of the layer between lines i and i + 1. It is positive because y falls from
// bed to surface.
std::vector<double> Gaps(const std::vector<double>& lines) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < lines.size(); ++i) gaps.push_back(lines[i - 1] - lines[i]);
  return gaps;
}

TEST(VerticalDistributionValues, LinesSpanTheGraphFromBedToSurface) {
  // The fractions f of the depth are 0, 0.25, 0.5 and 1. For f = 0.25, 380 * (0.225 - 0.95) =
  // -275.5, which truncates to a line at 275.
  const Values values = LaidOut({2.0, 3.0, 4.0, 6.0});
  EXPECT_EQ(values.gx(), 5);
  EXPECT_EQ(values.gy(), 0);
  EXPECT_EQ(values.gw(), 100);
  EXPECT_EQ(values.gh(), 380);
  // y = Gy - trunc(Gh (0.9 f - 0.95)).
  // (0.9 f - 0.95) falls just short of -0.5 and -0.05 in doubles: trunc takes a pixel less.
  EXPECT_EQ(values.Lines(), (std::vector<double>{361.0, 275.0, 189.0, 18.0}));
  EXPECT_EQ(values.Lines().front(), values.BottomY());
  // One pixel below the surface line at 18, which lost that pixel to the truncation.
  EXPECT_EQ(values.TopY(), 19);
  EXPECT_EQ(values.CentreX(), 55);
  EXPECT_EQ(values.LineLeft(), 15);
  EXPECT_EQ(values.LineRight(), 95);
}

TEST(VerticalDistributionValues, EqualBedAndSurfaceAreDrawnEvenlySpaced) {
  // With no depth to divide by, the lines take f = 0, 0.5 and 1 by their index.
  const Values values = LaidOut({1.0, 1.0, 1.0});
  EXPECT_EQ(values.Lines(), (std::vector<double>{361.0, 189.0, 18.0}));
}

TEST(VerticalDistributionValues, TheRadioButtonsSetModeActionArmingAndTheEdsControls) {
  struct Row {
    void (Values::*choose)();
    int mode, action;
    bool armed, eds;
  };
  const Row rows[] = {{&Values::ChooseAdjust, 0, 0, false, true},
                      {&Values::ChooseAddSurface, 1, 1, true, false},
                      {&Values::ChooseDeleteSurface, 2, 2, true, false}};
  for (const Row& row : rows) {
    Values values = LaidOut({0.0, 1.0, 2.0});
    // Mode 1 is both the start state and the mode for adding, so only action and armed tell
    // whether adding was chosen.
    EXPECT_EQ(values.mode, 1);
    EXPECT_EQ(values.action, -1);
    EXPECT_FALSE(values.edsEnabled);
    (values.*row.choose)();
    EXPECT_EQ(values.mode, row.mode);
    EXPECT_EQ(values.action, row.action);
    EXPECT_EQ(values.armed, row.armed);
    EXPECT_EQ(values.edsEnabled, row.eds);
    EXPECT_EQ(values.checked, row.action);
  }
}

TEST(VerticalDistributionValues, TheCursorFollowsTheMode) {
  Values values = LaidOut({0.0, 1.0});
  EXPECT_EQ(values.Cursor(), 175);
  values.ChooseDeleteSurface();
  EXPECT_EQ(values.Cursor(), 176);
  values.ChooseAdjust();
  EXPECT_EQ(values.Cursor(), 180);
}

TEST(VerticalDistributionValues, WithoutScaleEveryDistributionSpacesEvenly) {
  for (int entry : {0, 1, 2}) {
    Values values = LaidOut({0.0, 0.1, 0.5, 0.6, 1.0});
    values.ChooseAdjust();
    values.ChooseDistribution(entry);
    values.deviation = 0.3;
    // With scale 0 the argument of cosh is 0 for each line, so the weights are equal. The 343
    // pixels from 361 to 18 split into four gaps of 85.75; Preview does not truncate to whole
    // pixels.
    values.scale = 0.0;
    values.Preview();
    for (double gap : Gaps(values.Lines())) EXPECT_NEAR(gap, 85.75, 1e-9) << entry;
  }
  // No distribution is chosen here, and the even spacing shows that deviation and scale then have
  // no effect.
  Values uniform = LaidOut({0.0, 0.1, 0.5, 0.6, 1.0});
  uniform.deviation = 0.9, uniform.scale = 50.0;
  uniform.Preview();
  for (double gap : Gaps(uniform.Lines())) EXPECT_NEAR(gap, 85.75, 1e-9);
}

TEST(VerticalDistributionValues, ContractCrowdsAndRepulseSpreadsAroundTheDeviation) {
  Values contract = LaidOut({0.0, 1.0, 2.0, 3.0, 4.0});
  contract.ChooseDistribution(1);
  contract.deviation = 0.5, contract.scale = 10.0;
  contract.Preview();
  const std::vector<double> gaps = Gaps(contract.Lines());
  EXPECT_LT(gaps[2], gaps[0]);  // the layers at mid-depth are the thinnest
  EXPECT_LT(gaps[2], gaps[3]);

  Values repulse = LaidOut({0.0, 1.0, 2.0, 3.0, 4.0});
  repulse.ChooseDistribution(2);
  repulse.deviation = 0.5, repulse.scale = 10.0;
  repulse.Preview();
  const std::vector<double> even = LaidOut({0.0, 1.0, 2.0, 3.0, 4.0}).Lines();
  // A larger y is lower on the graph, so "greater" means nearer the bed.
  EXPECT_GT(repulse.Lines()[1], even[1]);  // towards the bed
  EXPECT_LT(repulse.Lines()[3], even[3]);  // towards the surface
}

TEST(VerticalDistributionValues, ThePreviewDividesByTheLineCount) {
  Values values = LaidOut({0.0, 1.0, 2.0, 3.0, 4.0});
  values.ChooseDistribution(2);
  values.deviation = 0.2, values.scale = 3.0;
  values.Preview();
  std::vector<double> w(5);
  for (int i = 0; i < 5; ++i) w[i] = 1.0 / std::cosh((i / 5.0 - 0.2) * 3.0);
  // The bed line stays in place, so its weight must not enter the total; otherwise the surface
  // line would not be reached.
  w[0] = 0.0;
  double total = 0.0;
  for (double x : w) total += x;
  const double bed = values.Lines().front(), surface = values.Lines().back();
  EXPECT_NEAR(values.Lines()[1], bed + (surface - bed) * w[1] / total, 1e-9);
}

TEST(VerticalDistributionValues, AnAddPickInsertsALineAndGivesItsFraction) {
  Values values = LaidOut({0.0, 1.0, 2.0, 3.0});
  const double lower = values.Lines()[1], upper = values.Lines()[2];
  values.ChooseAddSurface();
  EXPECT_FALSE(values.Pick(5.0));  // above the surface: nothing, still armed
  EXPECT_TRUE(values.armed);
  ASSERT_TRUE(values.Pick(lower - 0.25 * (lower - upper)));
  EXPECT_EQ(values.picked, 1);
  EXPECT_NEAR(values.fraction, 0.25, 1e-12);
  EXPECT_EQ(values.LineCount(), 5);
  EXPECT_EQ(values.PickedLines(), std::vector<int>{2});
  EXPECT_FALSE(values.armed);
  EXPECT_FALSE(values.addEnabled);
  EXPECT_EQ(values.checked, -1);
  EXPECT_EQ(values.mode, 1);
  const std::vector<double> levels = values.LevelsAfterOk();
  ASSERT_EQ(levels.size(), 5u);
  // Level 1 plus 0.25 of the step to level 2.
  EXPECT_NEAR(levels[2], 1.25, 1e-12);
}

TEST(VerticalDistributionValues, AClickOnALinePicksTheUpperLayerAtFractionZero) {
  Values values = LaidOut({0.0, 1.0, 2.0, 3.0});
  values.ChooseAddSurface();
  ASSERT_TRUE(values.Pick(values.Lines()[1]));
  EXPECT_EQ(values.picked, 1);
  EXPECT_EQ(values.fraction, 0.0);
  // Fraction 0 inserts a level equal to the one picked, so 1.0 then appears twice in the table.
  EXPECT_EQ(values.LevelsAfterOk()[2], 1.0);
}

TEST(VerticalDistributionValues, ADeletePickTakesTheNearestInteriorLineAtAnyDistance) {
  Values values = LaidOut({0.0, 1.0, 3.0, 4.0});
  values.ChooseDeleteSurface();
  EXPECT_FALSE(values.Pick(500.0));  // nearest the bed
  EXPECT_TRUE(values.armed);
  ASSERT_TRUE(values.Pick(150.0));
  EXPECT_EQ(values.picked, 2);
  // The fraction comes from whole-pixel lines, (275 - 104) / (275 - 18) = 0.665 against 0.667 from
  // the levels, hence the wide tolerance.
  EXPECT_NEAR(values.fraction, (3.0 - 1.0) / (4.0 - 1.0), 0.01);
  EXPECT_EQ(values.PickedLines(), (std::vector<int>{2, 1}));
  EXPECT_EQ(values.LevelsAfterOk(), (std::vector<double>{0.0, 1.0, 4.0}));
  EXPECT_FALSE(values.deleteEnabled);
}

TEST(VerticalDistributionValues, OkWithoutAnActionOrAPickChangesNothing) {
  Values none = LaidOut({0.0, 1.0, 2.0});
  EXPECT_FALSE(none.Applies());
  EXPECT_EQ(none.LevelsAfterOk(), none.Levels());
  Values unpicked = LaidOut({0.0, 1.0, 2.0});
  // An action alone is not enough: without a pick, OK returns the levels as they were.
  unpicked.ChooseDeleteSurface();
  EXPECT_FALSE(unpicked.Applies());
  EXPECT_EQ(unpicked.LevelsAfterOk(), unpicked.Levels());
}

TEST(VerticalDistributionValues, ResetRebuildsTheLinesAndKeepsTheAction) {
  Values values = LaidOut({0.0, 1.0, 2.0, 3.0});
  const std::vector<double> lines = values.Lines();
  values.ChooseAddSurface();
  values.Pick(200.0);
  values.Reset();
  EXPECT_EQ(values.Lines(), lines);
  EXPECT_EQ(values.picked, -1);
  // The action is kept but no longer armed, so another pick needs the action to be chosen again.
  EXPECT_FALSE(values.armed);
  EXPECT_TRUE(values.addEnabled);
  EXPECT_EQ(values.action, 1);
  EXPECT_EQ(values.mode, 1);
}

TEST(VerticalDistributionValues, ChoosingAnActionStartsItsGraphFromTheLevels) {
  Values values = LaidOut({0.0, 1.0, 2.0, 3.0});
  values.ChooseAddSurface();
  values.Pick(200.0);
  // The line added by the pick before is dropped, leaving the four lines of the levels.
  values.ChooseDeleteSurface();
  EXPECT_EQ(values.LineCount(), 4);
  EXPECT_EQ(values.picked, -1);
}

TEST(VerticalDistributionValues, TheEditsAreReadAsTheDataExchangeReadsThem) {
  Values values = LaidOut({0.0, 1.0});
  auto failure = values.Exchange("1.5", "10");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "Please enter a number between 0 and 1.");
  // The number is stored before its range is checked, and a range failure ends the exchange before
  // the second edit. Text that is not a number leaves the old value, so 1.5 is still there after
  // "abc".
  EXPECT_EQ(values.deviation, 1.5);  // taken over
  EXPECT_EQ(values.scale, 0.0);      // not reached
  failure = values.Exchange("abc", "10");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "Please enter a number.");
  EXPECT_EQ(values.deviation, 1.5);
  failure = values.Exchange("0.5", "250");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "Please enter a number between 0 and 100.");
  EXPECT_FALSE(values.Exchange("0.5", "10"));
  EXPECT_EQ(values.scale, 10.0);
}

}  // namespace
