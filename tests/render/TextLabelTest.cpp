#include "render/TextLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "render/TextLabelList.h"

namespace {

void ExpectCorners(const Corners& got, const std::array<double, 4>& x,
                   const std::array<double, 4>& y, double tolerance = 1e-9) {
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("corner " + std::to_string(k));
    EXPECT_NEAR(got.x[k], x[k], tolerance);
    EXPECT_NEAR(got.y[k], y[k], tolerance);
  }
}

// "ABCDE" in the test font: 40 pixels wide, 14 high.
class TextLabelTest : public ::testing::Test {
 protected:
  TextLabelTest() {
    label.Setup(&fonts, "ABCDE", 3);
    label.SetPosition(100.0, 200.0, 0.0);
  }
  CFixedAdvanceFonts fonts{8};
  CTextLabel label;
};

TEST_F(TextLabelTest, BoxRunsFromBelowTheBaselineToTheTextHeightWidenedAlongItsDiagonals) {
  EXPECT_DOUBLE_EQ(label.GetTextWidth(), 40.0);
  EXPECT_DOUBLE_EQ(label.GetTextHeight(), 14.0);
  // P0 (100, 195.8), P2 (140, 214): a twentieth of the diagonal beyond each end.
  ExpectCorners(label.GetWindowCorners(), {98, 98, 142, 142}, {194.89, 214.91, 214.91, 194.89});

  // Turned a quarter: the text runs upwards, its top to the left of the position.
  label.SetAngle(90.0);
  ExpectCorners(label.GetWindowCorners(), {100.7, 85.3, 85.3, 100.7}, {198, 198, 242, 242}, 1e-5);

  // The scale widens the box of an outline label only.
  label.SetAngle(0.0);
  label.SetHeightOrScale(2.0);
  label.UpdateCorners();
  ExpectCorners(label.GetWindowCorners(), {98, 98, 142, 142}, {194.89, 214.91, 214.91, 194.89});
  label.SetColorMapOrFontType(kOutlineFont);
  label.UpdateCorners();
  // h 28, w 80: P0 (100, 191.6), P2 (180, 228)
  ExpectCorners(label.GetWindowCorners(), {96, 96, 184, 184}, {189.78, 229.82, 229.82, 189.78});
}

TEST_F(TextLabelTest, EmptyTextHasABoxWithoutWidth) {
  label.SetText("");
  label.MeasureText();
  label.UpdateCorners();
  EXPECT_DOUBLE_EQ(label.GetTextWidth(), 0.0);
  for (double x : label.GetWindowCorners().x) EXPECT_DOUBLE_EQ(x, 100.0);
  EXPECT_EQ(label.HitTest(100.0, 205.0), 0);
}

TEST_F(TextLabelTest, HitTestSelectsInsideTheBoxOfItsCoordinateMode) {
  struct Case {
    double x, y;
    int hit;
  } window[] = {{120, 205, 1}, {99, 196, 1}, {141, 214, 1}, {150, 205, 0},
                {120, 190, 0}, {97, 205, 0}, {120, 216, 0}};
  for (const Case& c : window) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(label.HitTest(c.x, c.y), c.hit);
    EXPECT_EQ(label.GetSelected(), c.hit);
  }
  // In world mode the world corners decide, not the window ones.
  label.SetWorldCoordinates(kWorldPosition);
  const double wx[] = {0, 0, 10, 10}, wy[] = {0, 5, 5, 0};
  for (int k = 0; k < 4; ++k) label.SetCorner(wx[k], wy[k], k);
  EXPECT_EQ(label.HitTest(5.0, 2.0), 1);
  EXPECT_EQ(label.HitTest(120.0, 205.0), 0);
  EXPECT_EQ(label.GetSelected(), 0);
}

TEST_F(TextLabelTest, WindowPositionIsKeptInsideTheClientArea) {
  struct Case {
    const char* name;
    std::string text;
    double x, y;
    double wantX, wantY;
  } cases[] = {
      {"inside", "ABCDE", 100, 200, 100, 200},
      {"below the bottom", "ABCDE", 100, -30, 100, 0},
      {"above the top", "ABCDE", 100, 595, 100, 600 - 14},
      {"past the right edge", "ABCDE", 790, 200, 800 - 40, 200},
      {"left of the window", "ABCDE", -12, 200, 0, 200},
      // 120 characters, 960 pixels: moved left by the right-edge rule, then pinned at 0
      {"wider than the window", std::string(120, 'x'), 300, 200, 0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label.Setup(&fonts, c.text, 3);
    label.SetPosition(c.x, c.y, 0.0);
    label.KeepInsideWindow(800, 600);
    EXPECT_DOUBLE_EQ(label.GetX(), c.wantX);
    EXPECT_DOUBLE_EQ(label.GetY(), c.wantY);
    // The corners follow.
    EXPECT_NEAR(label.GetWindowCorners().x[1], c.wantX - 0.05 * label.GetTextWidth(), 1e-9);
  }
}

TEST_F(TextLabelTest, WithoutAFontServiceNothingIsMeasured) {
  CTextLabel plain;
  plain.Setup(nullptr, "ABCDE", 0);
  plain.CreateFontLists();
  EXPECT_DOUBLE_EQ(plain.GetTextWidth(), 0.0);
}

TEST(TextLabelList, AddingNeverChecksAndLookupsMoveTheLabelToTheFront) {
  CFixedAdvanceFonts fonts;
  CTextLabelList list("Text");
  EXPECT_EQ(list.GetListName(), "Text");
  EXPECT_EQ(list.GetFirstItem(), nullptr);
  list.AddLabel(&fonts, "zero", 0);
  list.AddLabel(&fonts, "one", 1);
  CTextLabel* newer = list.AddLabel(&fonts, "one again", 1);
  list.AddLabel(&fonts, "two", 2);
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetFirstItem()->GetText(), "two");
  EXPECT_DOUBLE_EQ(newer->GetTextWidth(), 8.0 * 9);  // set up and measured

  EXPECT_EQ(list.GetLabel(1), newer);  // the newer of the two numbered 1
  EXPECT_EQ(list.GetFirstItem(), newer);
  EXPECT_EQ(list.FindLabel(0), 1);
  EXPECT_EQ(list.GetFirstItem()->GetText(), "zero");
  // A failed lookup leaves the order as it was.
  EXPECT_EQ(list.GetLabel(7), nullptr);
  EXPECT_EQ(list.FindLabel(7), 0);
  EXPECT_EQ(list.GetFirstItem()->GetText(), "zero");

  EXPECT_EQ(list.RemoveLabel(9), 0);
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.RemoveLabel(1), 1);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetLabel(1)->GetText(), "one");
  // Made and deleted without a drawing context: no display lists were taken.
  EXPECT_FALSE(list.HasDisplayLists());
}

}  // namespace
