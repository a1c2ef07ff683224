/*
 * Exercises the values behind the contour settings page against a scene with one plot layer. Load
 * copies the layer's style, ranges and label colours into public fields, the tests change those
 * fields, and Store checks them before writing to the layer, the scene and the labels. Store
 * returns a refusal naming the edit at fault, or nothing on success, so a good store is asserted
 * as false. The range mode decides which of interval and level count is given; Store derives the
 * other from the displayed range and puts it back into the page.
 */
#include "dialogs/DisplayContourValues.h"

#include <gtest/gtest.h>

#include <vector>

#include "FixedAdvanceFonts.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "model/MeshNode.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "render/TextLabelList.h"

namespace {

// A scene whose current plot layer is bound to a 2 x 2 mesh with values from -1.5 to 8.25 and
// carries contour settings unlike the page's own starting values.
class DisplayContourValuesTest : public ::testing::Test {
 protected:
  DisplayContourValuesTest() : nodes(4), values("Water Depth", 1) {
    scene.Initialize(&fonts, SettingsWindow());
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    // Nodes are numbered row by row: node (1, 0) is element 1 and node (0, 1) is element 2.
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) nodes[static_cast<std::size_t>(j * 2 + i)].Set(i, j, 0.0, 0);
    layer->SetGrid(nodes.data(), 2, 2, 1);
    const double data[] = {-1.5, 0.5, 2.0, 8.25};
    values.SetValues(data, 4);
    layer->SetVariableValues(&values);
    // Differs from the data range at both ends, so a test can tell the displayed limits from the
    // data limits.
    layer->SetDisplayRange(0.0, 10.0);
    PlotLayerStyle& style = layer->Style();
    style.contourInterval = 0.5;
    style.contourLevels = 21;
    // Matches no entry of the colour list, so the page has to show "Custom" and still keep the
    // exact value.
    style.contourLineColour = 0x123456;
    style.contourLineWidth = 2.7f;
    style.contourType = 1;
    // Mode 0 takes the level count as given and derives the interval; mode 1 works the other way
    // round.
    style.contourRangeMode = 0;
    style.contourColourMode = 0;
    style.contourLabelDigits = 3;
    style.keepRange = 1;
  }

  // Colours carry red in the lowest byte: 0x0000ff is "Bright Red" and 0x00c0c0, red with green,
  // is "Yellow". The label is returned so that a test can look at its colours after a Store.
  CTextLabel* AddContourLabel(int number, int text, int fill) {
    CTextLabel* label = layer->GetContourLabels()->AddLabel(&fonts, "2.5", number);
    label->SetTextColorOrOrientation(text);
    label->SetFillColor(fill);
    return label;
  }

  CSettingsScope settings;
  CFixedAdvanceFonts fonts;
  CScene scene;
  CPlotLayer* layer = nullptr;
  std::vector<CMeshNode> nodes;
  CVariable values;
};

TEST_F(DisplayContourValuesTest, LoadShowsTheLayerAndTheLastContourLabelsColours) {
  AddContourLabel(1, 0x0000ff, 0x00ff00);  // the list's tail: visited last
  AddContourLabel(2, 0xff0000, 0x808080);
  CDisplayContourValues page;
  page.Load(scene);
  EXPECT_EQ(page.currentMinimum, 0.0);
  EXPECT_EQ(page.currentMaximum, 10.0);
  EXPECT_EQ(page.dataMinimum, -1.5);
  EXPECT_EQ(page.dataMaximum, 8.25);
  EXPECT_EQ(page.interval, 0.5);
  EXPECT_EQ(page.levelCount, 21);
  EXPECT_EQ(page.lineColour, 0x123456);
  EXPECT_EQ(page.LineColourIndex(), 16);  // "Custom"
  EXPECT_FLOAT_EQ(page.lineWidth, 2.7f);
  // Entry i stands for width i + 1, and 2.7 is cut to 2, hence index 1. The field itself keeps
  // 2.7, so showing the entry loses nothing.
  EXPECT_EQ(page.LineWidthIndex(), 1);  // "2"
  EXPECT_EQ(page.plotType, 1);
  EXPECT_EQ(page.labelDigits, 3);
  EXPECT_EQ(page.keepRange, 1);
  // Both colours come from label 1, which was added first but is visited last; the blue and grey
  // of label 2 do not show.
  EXPECT_EQ(page.labelColour, 0x0000ff);
  EXPECT_EQ(page.labelBackgroundColour, 0x00ff00);
  EXPECT_EQ(page.LabelColourIndex(), 12);       // "Bright Red"
  EXPECT_EQ(page.BackgroundColourIndex(), 10);  // "Bright Green"
  // Range mode 0 opens the levels edit and closes the interval edit. The line colour is open
  // because the loaded colour mode is 0; in mode 1 it is closed.
  EXPECT_TRUE(page.LevelsEditEnabled());
  EXPECT_FALSE(page.IntervalEditEnabled());
  EXPECT_TRUE(page.LineColourEnabled());
}

TEST_F(DisplayContourValuesTest, WithoutLabelsOrLayerThePagesOwnValuesStay) {
  CDisplayContourValues page;
  page.Load(scene);
  EXPECT_EQ(page.labelColour, 0x000000);
  EXPECT_EQ(page.labelBackgroundColour, 0xffffff);
  page.labelColour = 0x00ffff;
  EXPECT_FALSE(page.Store(scene));  // reaches no label, and nothing fails

  // This scene has no layer at all. Load must leave the starting values alone, and Store must
  // succeed without anything to write to.
  CScene empty;
  CDisplayContourValues fresh;
  fresh.Load(empty);
  EXPECT_EQ(fresh.levelCount, 10);
  EXPECT_EQ(fresh.interval, 0.1);
  EXPECT_EQ(fresh.colourMode, 1);
  EXPECT_FALSE(fresh.LineColourEnabled());
  EXPECT_FALSE(fresh.Store(empty));
}

TEST_F(DisplayContourValuesTest, StoringUnchangedWritesBackWhatWasLoaded) {
  // One label is enough here, and more could mislead: Store gives every label the same pair of
  // colours, so labels that differed would be changed even by an untouched page.
  CTextLabel* label = AddContourLabel(1, 0x0000c0, 0xc0c0c0);
  // 21 levels over 0 to 10 give the loaded interval 0.5 again.
  const PlotLayerStyle before = layer->GetStyle();
  CDisplayContourValues page;
  page.Load(scene);
  ASSERT_FALSE(page.Store(scene));
  // Comparing the whole style also catches a change to a field that the page does not show.
  EXPECT_EQ(layer->GetStyle(), before);
  EXPECT_EQ(layer->GetStyle().contourLineWidth, 2.7f);
  EXPECT_EQ(layer->GetStyle().keepRange, 1);
  EXPECT_EQ(layer->GetDisplayMin(), 0.0);
  EXPECT_EQ(layer->GetDisplayMax(), 10.0);
  EXPECT_EQ(label->GetTextColor(), 0x0000c0);
  EXPECT_EQ(label->GetFillColor(), 0xc0c0c0);
}

TEST_F(DisplayContourValuesTest, TheRangeModeDerivesTheOtherValueAndSetsBothDisplayRanges) {
  // Mode 1 derives levels as the whole number of intervals in the range plus one: 10 / 3 is 3.33,
  // cut to 3, so 4 levels; 4.2 / 0.5 is 8.4, so 9. Mode 0 divides the range by levels minus one:
  // 10 / (11 - 1) is 1.0. The 99, the 2 in mode 1 and the 7.0 are leftovers that Store must
  // overwrite.
  const struct {
    const char* name;
    int mode;
    double minimum, maximum, interval;
    int levels;
    double storedInterval;
    int storedLevels;
  } cases[] = {
      {"interval 3 on 0 to 10", 1, 0.0, 10.0, 3.0, 99, 3.0, 4},
      {"11 levels on 0 to 10", 0, 0.0, 10.0, 7.0, 11, 1.0, 11},
      {"interval 0.5 on -2 to 2.2", 1, -2.0, 2.2, 0.5, 2, 0.5, 9},
      {"2 levels on -3 to 1", 0, -3.0, 1.0, 7.0, 2, 4.0, 2},
      // The most levels there can be, given or derived.
      {"1000 levels on 0 to 999", 0, 0.0, 999.0, 7.0, 1000, 1.0, 1000},
      {"interval 0.5 on 0 to 499.5", 1, 0.0, 499.5, 0.5, 2, 0.5, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDisplayContourValues page;
    // The layer still holds the previous case, so the mode, range, interval and level count are
    // all set again below.
    page.Load(scene);
    page.rangeMode = c.mode;
    page.currentMinimum = c.minimum;
    page.currentMaximum = c.maximum;
    page.interval = c.interval;
    page.levelCount = c.levels;
    ASSERT_FALSE(page.Store(scene));
    EXPECT_DOUBLE_EQ(layer->GetStyle().contourInterval, c.storedInterval);
    EXPECT_EQ(layer->GetStyle().contourLevels, c.storedLevels);
    EXPECT_EQ(layer->GetStyle().contourRangeMode, c.mode);
    EXPECT_EQ(layer->GetDisplayMin(), c.minimum);
    EXPECT_EQ(layer->GetDisplayMax(), c.maximum);
    // The scene has a display range of its own beside the layer's, and Store must keep the two
    // equal.
    EXPECT_EQ(scene.GetDisplayMin(), c.minimum);
    EXPECT_EQ(scene.GetDisplayMax(), c.maximum);
    // The page shows what it derived.
    EXPECT_EQ(page.levelCount, c.storedLevels);
    EXPECT_DOUBLE_EQ(page.interval, c.storedInterval);
  }
}

TEST_F(DisplayContourValuesTest, UnderivableLevelsAndBadDigitsAreRefusedAndNothingIsStored) {
  // One level would make the divisor, levels minus one, zero, and a zero interval would be a
  // divisor itself. 1e6 / 1e-9 is 1e15, too large for an int, so the limit must be checked before
  // converting. 10 / 0.0099 is 1010.1, cut to 1010, which gives 1011 levels. The digit rows have
  // good levels and intervals, one in each mode, so the digits alone cause the refusal.
  const struct {
    const char* name;
    int mode, levels, digits;
    double interval, maximum;
    ContourEdit edit;
    const char* message;
  } cases[] = {
      {"one level", 0, 1, 3, 0.5, 10.0, ContourEdit::Levels,
       "Please enter an integer between 2 and 1000."},
      {"no level", 0, 0, 3, 0.5, 10.0, ContourEdit::Levels,
       "Please enter an integer between 2 and 1000."},
      {"zero interval", 1, 21, 3, 0.0, 10.0, ContourEdit::Interval,
       "Please enter a number greater than 0."},
      {"negative interval", 1, 21, 3, -2.0, 10.0, ContourEdit::Interval,
       "Please enter a number greater than 0."},
      {"as many levels as an int holds", 0, 2147483647, 3, 0.5, 10.0, ContourEdit::Levels,
       "Please enter an integer between 2 and 1000."},
      {"one level more than can be drawn", 0, 1001, 3, 0.5, 10.0, ContourEdit::Levels,
       "Please enter an integer between 2 and 1000."},
      {"more levels than an int holds", 1, 21, 3, 1e-9, 1e6, ContourEdit::Interval,
       "Please enter a larger interval: this one gives more than 1000 levels."},
      {"an interval giving 1011 levels", 1, 21, 3, 0.0099, 10.0, ContourEdit::Interval,
       "Please enter a larger interval: this one gives more than 1000 levels."},
      {"11 digits", 0, 21, 11, 0.5, 10.0, ContourEdit::DigitNumber,
       "Please enter an integer between 0 and 10."},
      {"negative digits", 1, 21, -1, 0.5, 10.0, ContourEdit::DigitNumber,
       "Please enter an integer between 0 and 10."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotLayerStyle before = layer->GetStyle();
    // A scene range unlike the layer's makes it visible if Store writes the scene before it
    // refuses.
    scene.SetDisplayMin(-7.0);
    scene.SetDisplayMax(7.0);
    CDisplayContourValues page;
    page.Load(scene);
    page.rangeMode = c.mode;
    page.levelCount = c.levels;
    page.labelDigits = c.digits;
    page.interval = c.interval;
    page.currentMaximum = c.maximum;
    // A valid edit beside the bad one: the style comparison below shows that it is held back too,
    // so every check must come before the first write.
    page.lineColour = 0x00ff00;
    const auto refusal = page.Store(scene);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, c.edit);
    EXPECT_EQ(refusal->failure.message, c.message);
    EXPECT_EQ(layer->GetStyle(), before);
    // The row with maximum 1e6 gives this check its weight, as the other rows leave the maximum at
    // the layer's own 10.
    EXPECT_EQ(layer->GetDisplayMax(), 10.0);
    EXPECT_EQ(scene.GetDisplayMin(), -7.0);
    EXPECT_EQ(scene.GetDisplayMax(), 7.0);
  }
}

// The bounds hold only for the value the mode uses: the other one is derived and overwritten.
TEST_F(DisplayContourValuesTest, TheValueTheModeDerivesIsNotChecked) {
  CDisplayContourValues page;
  page.Load(scene);
  // One level would be refused in mode 0. Here it is replaced: 10 / 2.5 is 4, so 5 levels.
  page.rangeMode = 1;
  page.levelCount = 1;
  page.interval = 2.5;
  EXPECT_FALSE(page.Store(scene));
  EXPECT_EQ(layer->GetStyle().contourLevels, 5);
  // The same page now goes the other way: the zero interval is replaced by 10 / (6 - 1), which is
  // 2.0.
  page.rangeMode = 0;
  page.levelCount = 6;
  page.interval = 0.0;
  EXPECT_FALSE(page.Store(scene));
  EXPECT_DOUBLE_EQ(layer->GetStyle().contourInterval, 2.0);
}

TEST_F(DisplayContourValuesTest, StoringSetsEveryContourLabelsColours) {
  // The labels start with different colours, so both must be written for the checks below to hold.
  CTextLabel* first = AddContourLabel(1, 0x000000, 0xffffff);
  CTextLabel* second = AddContourLabel(2, 0x0000c0, 0x00c000);
  CDisplayContourValues page;
  page.Load(scene);
  page.ChooseLabelColour(5);       // "Magenta"
  page.ChooseBackgroundColour(6);  // "Yellow"
  ASSERT_FALSE(page.Store(scene));
  for (const CTextLabel* label : {first, second}) {
    EXPECT_EQ(label->GetTextColor(), 0xc000c0);
    EXPECT_EQ(label->GetFillColor(), 0x00c0c0);
  }
}

TEST_F(DisplayContourValuesTest, ResetRangeTakesTheDataRangeWithoutTouchingTheLayer) {
  CDisplayContourValues page;
  page.Load(scene);
  // Changes the page's current range alone; the layer would get it with the next Store.
  page.ResetRange();
  EXPECT_EQ(page.currentMinimum, -1.5);
  EXPECT_EQ(page.currentMaximum, 8.25);
  EXPECT_EQ(layer->GetDisplayMin(), 0.0);
  EXPECT_EQ(layer->GetDisplayMax(), 10.0);
}

TEST_F(DisplayContourValuesTest, CombosStoreByEntryAndCustomKeepsTheColour) {
  CDisplayContourValues page;
  page.Load(scene);
  // "Custom" has no colour of its own, so choosing it leaves the current one in place.
  page.ChooseLineColour(16);
  EXPECT_EQ(page.lineColour, 0x123456);
  page.ChooseLineColour(1);
  EXPECT_EQ(page.lineColour, 0xc00000);
  // Entry 4 stands for width 5. The plot type below is stored as its plain index.
  page.ChooseLineWidth(4);
  page.ChoosePlotType(2);
  ASSERT_FALSE(page.Store(scene));
  EXPECT_EQ(layer->GetStyle().contourLineColour, 0xc00000);
  EXPECT_EQ(layer->GetStyle().contourLineWidth, 5.0f);
  EXPECT_EQ(layer->GetStyle().contourType, 2);
}

TEST(DisplayContourValues, EditsAreReadWithTheFrameworksTextsAndOnlyTheDigitsDoNotMarkModified) {
  // Nothing is loaded, so the checks below see the starting values: 10 levels and interval 0.1.
  CDisplayContourValues page;
  EXPECT_FALSE(page.ReadEdit(ContourEdit::CurrentMaximum, " 12.5"));
  EXPECT_EQ(page.currentMaximum, 12.5);
  EXPECT_EQ(page.EditText(ContourEdit::CurrentMaximum), "12.5");
  EXPECT_EQ(page.EditText(ContourEdit::Interval), "0.1");
  // The text is refused as a whole, not cut to 4, and the level count keeps its earlier value.
  const auto refused = page.ReadEdit(ContourEdit::Levels, "4.5");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message, "Please enter an integer.");
  EXPECT_EQ(page.levelCount, 10);
  const auto notNumber = page.ReadEdit(ContourEdit::CurrentMinimum, "low");
  ASSERT_TRUE(notNumber);
  EXPECT_EQ(notNumber->message, "Please enter a number.");

  EXPECT_FALSE(ContourControlMarksModified(ContourControl::DigitNumber));
  for (auto control :
       {ContourControl::Levels, ContourControl::Interval, ContourControl::CurrentMinimum,
        ContourControl::KeepRange, ContourControl::LabelColour, ContourControl::ResetRange}) {
    EXPECT_TRUE(ContourControlMarksModified(control));
  }
  // The enabled states follow the mode field directly, with no Load or Store in between.
  page.rangeMode = 1;
  EXPECT_FALSE(page.LevelsEditEnabled());
  EXPECT_TRUE(page.IntervalEditEnabled());
}

}  // namespace
