#include "render/ColorLegend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "model/ColorRamp.h"
#include "model/ModelMode.h"

namespace {

std::vector<std::string> Texts(const ColorLegendLayout& layout) {
  std::vector<std::string> texts;
  for (const LegendText& label : layout.labels) texts.push_back(label.text);
  return texts;
}

RampColour Ramp(double v, double min, double max, int reverse = 0) {
  RampColour c;
  ValueToRampColor(v, min, max, kBlueToRedColorMap, reverse, c.red, c.green, c.blue);
  return c;
}

void ExpectColour(const RampColour& got, const RampColour& want) {
  EXPECT_FLOAT_EQ(got.red, want.red);
  EXPECT_FLOAT_EQ(got.green, want.green);
  EXPECT_FLOAT_EQ(got.blue, want.blue);
}

// Eight pixels a character, as the test font has it.
const TextWidthFunction kEightPerCharacter = [](const std::string& text) {
  return 8.0 * static_cast<double>(text.size());
};

class ColorLegendTest : public ::testing::Test {
 protected:
  ColorLegendTest() {
    legend.SetRange(0.0, 9.0);
    legend.SetPosition(600.0, 500.0);
  }
  CColorLegend legend;
};

TEST_F(ColorLegendTest, LevelValuesRunDownFromTheMaximumOrUpFromTheMinimum) {
  const std::vector<std::string> descending{"9.000", "8.000", "7.000", "6.000", "5.000",
                                            "4.000", "3.000", "2.000", "1.000", "0.000"};
  EXPECT_EQ(Texts(LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr)), descending);
  legend.SetAscendingLabels(1);
  const std::vector<std::string> ascending(descending.rbegin(), descending.rend());
  EXPECT_EQ(Texts(LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr)), ascending);

  legend.SetAscendingLabels(0);
  legend.SetDigitsOrNumber(1);
  const int four = 4;
  legend.SetLevelCount(four);
  EXPECT_EQ(Texts(LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr)),
            (std::vector<std::string>{"9.0", "6.0", "3.0", "0.0"}));
}

TEST_F(ColorLegendTest, RangeEndsBeyondTenToTheTwentyAreTakenAsZero) {
  legend.SetRange(0.0, 1e30);
  for (const std::string& text : Texts(LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr)))
    EXPECT_EQ(text, "0.000");
  legend.SetRange(-1e21, 4.0);
  const ColorLegendLayout layout = LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr);
  EXPECT_EQ(layout.labels.back().text, "0.000");
  EXPECT_EQ(layout.labels.front().text, "4.000");
}

TEST_F(ColorLegendTest, FewerThanTwoLevelsAreDrawnAsTheMinimumAndTheMaximum) {
  for (const int levels : {1, 0, -3}) {
    SCOPED_TRACE(levels);
    legend.SetLevelCount(levels);
    EXPECT_EQ(legend.GetLevelCount(), levels);
    const ColorLegendLayout layout =
        LayOutColorLegend(legend, 800, ModelMode::TwoD, kEightPerCharacter);
    EXPECT_EQ(layout.levels, 2);
    EXPECT_EQ(Texts(layout), (std::vector<std::string>{"9.000", "0.000"}));
    ASSERT_EQ(layout.bands.size(), 1u);
    ExpectColour(layout.bands[0].colours[0], Ramp(4.5, 0, 9));
    for (const LegendQuad& swatch : layout.swatches)
      for (double x : swatch.x) EXPECT_TRUE(std::isfinite(x));
  }
}

TEST_F(ColorLegendTest, BandsTakeTheColourOfTheirMiddleAndSwatchesTheColoursBeyond) {
  struct Case {
    const char* name;
    int ascending, reverse;
    RampColour first, last;  // swatches beside the first and the last label
  } cases[] = {
      {"plain", 0, 0, Ramp(9.9, 0, 9), Ramp(-0.9, 0, 9)},
      {"ascending", 1, 0, Ramp(-0.9, 0, 9), Ramp(9.9, 0, 9)},
      // The Legend page sets both together: red stays at the first label.
      {"reversed and ascending", 1, 1, Ramp(-0.9, 0, 9, 1), Ramp(9.9, 0, 9, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    legend.SetAscendingLabels(c.ascending);
    legend.SetReverseOrBoxStyle(c.reverse);
    const ColorLegendLayout layout = LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr);
    ASSERT_EQ(layout.bands.size(), 9u);
    for (int i = 0; i < 9; ++i) {
      const double middle = c.ascending ? i + 0.5 : 8.5 - i;
      for (const RampColour& corner : layout.bands[i].colours)
        ExpectColour(corner, Ramp(middle, 0, 9, c.reverse));
    }
    for (const RampColour& corner : layout.swatches[0].colours) ExpectColour(corner, c.first);
    for (const RampColour& corner : layout.swatches[1].colours) ExpectColour(corner, c.last);
  }
  ExpectColour(Ramp(9.9, 0, 9), {1, 0, 0});
}

TEST_F(ColorLegendTest, ShadedBandsRunBetweenTwoColours) {
  legend.SetNodeIndexOrLegendMode(1);
  ColorLegendLayout layout = LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr);
  // vertical: the middles of this band and the next
  ExpectColour(layout.bands[0].colours[0], Ramp(8.5, 0, 9));
  ExpectColour(layout.bands[0].colours[2], Ramp(7.5, 0, 9));
  legend.SetTextColorOrOrientation(1);
  layout = LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr);
  // horizontal: the values of the two labels
  ExpectColour(layout.bands[0].colours[1], Ramp(9, 0, 9));
  ExpectColour(layout.bands[0].colours[3], Ramp(8, 0, 9));
}

TEST_F(ColorLegendTest, VerticalBandsStandLeftOfTheValuesAndHorizontalOnesAboveThem) {
  legend.SetBoxWidth(100.0);
  legend.SetHeightOrScale(200.0);
  legend.SetPosition(100.0, 500.0);
  legend.SetTextColorOrOrientation(1);
  ColorLegendLayout layout = LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr);
  EXPECT_DOUBLE_EQ(layout.width, 100.0);  // a horizontal legend keeps its width
  EXPECT_DOUBLE_EQ(layout.anchorX.front(), 105.0);
  EXPECT_DOUBLE_EQ(layout.anchorX.back(), 195.0);
  EXPECT_DOUBLE_EQ(layout.anchorY.front(), 400.0);
  EXPECT_DOUBLE_EQ(layout.labels[0].x, 90.0);
  EXPECT_DOUBLE_EQ(layout.labels[0].y, 340.0);
  EXPECT_DOUBLE_EQ(layout.bands[0].y[1], 480.0);
  EXPECT_DOUBLE_EQ(layout.boxX[0], 95.0);
  EXPECT_DOUBLE_EQ(layout.boxX[1], 205.0);
  EXPECT_DOUBLE_EQ(layout.boxY[2], 300.0);

  legend.SetTextColorOrOrientation(0);
  // The values take 5 characters: 40 pixels, over 0.55 is 72.7, so 73 pixels.
  layout = LayOutColorLegend(legend, 800, ModelMode::TwoD, kEightPerCharacter);
  EXPECT_DOUBLE_EQ(layout.width, 73.0);
  EXPECT_DOUBLE_EQ(layout.anchorX[0], 100 + 0.3 * 73);
  EXPECT_DOUBLE_EQ(layout.anchorY[0], 480.0);
  EXPECT_DOUBLE_EQ(layout.anchorY[9], 500 - 20 - 170);
  EXPECT_DOUBLE_EQ(layout.labels[9].x, 100 + 0.3 * 73 + 8);
  EXPECT_DOUBLE_EQ(layout.labels[9].y, 310 - 5);
  EXPECT_DOUBLE_EQ(layout.bands[0].x[0], 100 + 0.075 * 73);
  EXPECT_DOUBLE_EQ(layout.boxY[2], 500 - 210);
  EXPECT_FALSE(layout.hasTitle);
  EXPECT_TRUE(LayOutColorLegend(legend, 800, ModelMode::ThreeD, nullptr).hasTitle);
  // Without widths to go by, the width stays as set.
  EXPECT_DOUBLE_EQ(LayOutColorLegend(legend, 800, ModelMode::TwoD, nullptr).width, 100.0);
}

TEST_F(ColorLegendTest, BoxIsPulledBackInsideTheWindow) {
  legend.SetTextColorOrOrientation(1);  // the width stays as set
  struct Case {
    double x, y;
    double wantX, wantY;
  } cases[] = {
      {750, 300, 740, 300},  // right edge past the client width: flush with it
      {-20, 300, 0, 300},    // negative x
      {100, -40, 100, 0},    // negative y
      {300, 300, 300, 300},  // inside: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    legend.SetPosition(c.x, c.y);
    legend.Layout(800, ModelMode::TwoD, FontSpec{});
    EXPECT_DOUBLE_EQ(legend.GetX(), c.wantX);
    EXPECT_DOUBLE_EQ(legend.GetY(), c.wantY);
  }
  // A legend wider than the window ends at x = 0.
  legend.SetBoxWidth(900.0);
  legend.SetPosition(50.0, 300.0);
  legend.Layout(800, ModelMode::TwoD, FontSpec{});
  EXPECT_DOUBLE_EQ(legend.GetX(), 0.0);
}

// The width "0.45 W + widest" settles at, from the first draw: every later draw, and a project
// saved after any of them, finds the legend where the first left it.
TEST_F(ColorLegendTest, VerticalWidthIsTheWidestValueOverFiftyFiveHundredthsAtOnce) {
  CFixedAdvanceFonts fonts(8);
  legend.InitTables(&fonts);
  struct Case {
    double width;  // as set, or as a project file left it
    double x;
    int clientWidth;
    double wantWidth, wantX;
  } cases[] = {
      // "9.000" is the widest: 40 pixels, over 0.55 is 72.7.
      {60.0, 600.0, 800, 73.0, 600.0},
      {2000.0, 600.0, 800, 73.0, 600.0},
      {72.7273, 600.0, 800, 73.0, 600.0},
      // Pulled inside by the width it takes, not by the width it had: the right edge is in.
      {60.0, 760.0, 800, 73.0, 727.0},
      {120.0, 700.0, 800, 73.0, 700.0},
      // Capped at the client width.
      {60.0, 10.0, 50, 50.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " at " + std::to_string(c.x) + " in " +
                 std::to_string(c.clientWidth));
    legend.SetBoxWidth(c.width);
    legend.SetPosition(c.x, 500.0);
    for (int draw = 0; draw < 3; ++draw) {
      legend.Layout(c.clientWidth, ModelMode::TwoD, FontSpec{});
      EXPECT_EQ(legend.GetBoxWidth(), c.wantWidth);
      EXPECT_EQ(legend.GetX(), c.wantX);
      EXPECT_EQ(legend.GetY(), 500.0);
      EXPECT_LE(legend.GetX() + legend.GetBoxWidth(), c.clientWidth);
    }
    EXPECT_EQ(legend.GetAnchorX().size(), 10u);
  }
}

TEST_F(ColorLegendTest, HitTestTakesTheNominalBoxOnly) {
  legend.SetBoxWidth(60.0);
  legend.SetHeightOrScale(150.0);
  legend.SetPosition(100.0, 500.0);
  struct Case {
    double x, y;
    int hit;
  } cases[] = {
      {100, 500, 1},   {160, 350, 1},   {130, 420, 1}, {99.9, 420, 0}, {160.1, 420, 0},
      {130, 349.9, 0}, {130, 500.1, 0}, {97, 420, 0},  // on the 5 % margin of the drawn horizontal
                                                       // frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(legend.HitTest(c.x, c.y), c.hit);
    EXPECT_EQ(legend.GetSelected(), c.hit);
  }
  legend.BeginDrag();
  legend.SetPosition(10.0, 20.0);
  EXPECT_DOUBLE_EQ(legend.GetDragStartX(), 100.0);
  EXPECT_DOUBLE_EQ(legend.GetDragStartY(), 500.0);
}

}  // namespace
