// The Add Text dialog's logic over a real label: what opening takes and selects, what each
// control writes into the label, and what the three edits refuse.

#include "dialogs/AddTextValues.h"

#include <gtest/gtest.h>

#include "FixedAdvanceFonts.h"
#include "render/TextLabel.h"

namespace {

// Gives each test a fresh label whose properties are all set to known values, and works on it
// through CAddTextValues. TakeFromLabel copies the label into the members, and the Select and Set
// calls change one property in the label at once. The edits go through ReadFields, after which the
// tests call ApplyAll before they look at the label.
class AddTextValuesTest : public testing::Test {
 protected:
  AddTextValuesTest() {
    label.Setup(&fonts, "Bridge", 0);
    label.SetTextColorOrOrientation(0xFF0000);
    label.SetHeightOrScale(2.5);
    label.SetWorldCoordinates(1);
    label.SetColorMapOrFontType(1);
    label.SetAngle(30.0);
    label.SetFontName("Georgia");
    label.SetFontHeight(18);
    label.SetFontWeight(700);
    label.SetReverseOrBoxStyle(1);
    label.SetFrameColor(0x646464);
    label.SetFillColor(0x00FFFF);
  }

  // Declared before the label, which is set up with its address, so the fonts are destroyed last.
  CFixedAdvanceFonts fonts;
  CTextLabel label;
};

TEST_F(AddTextValuesTest, OpeningTakesEveryPropertyOfTheLabelAndSelectsItsEntries) {
  CAddTextValues values(&label);
  values.TakeFromLabel();
  EXPECT_EQ(values.text, "Bridge");
  EXPECT_EQ(values.textColour, 0xFF0000);
  EXPECT_EQ(values.scale, 2.5);
  EXPECT_EQ(values.worldCoordinates, 1);
  EXPECT_EQ(values.fontType, 1);
  EXPECT_EQ(values.angle, 30.0);
  EXPECT_EQ(values.boxStyle, 1);
  EXPECT_EQ(values.FontNameIndex(), 4);
  EXPECT_EQ(values.FontHeightIndex(), 5);
  EXPECT_EQ(values.FontWeightIndex(), 2);
  EXPECT_EQ(CAddTextValues::ColourIndex(values.textColour), 3);
  EXPECT_EQ(CAddTextValues::ColourIndex(values.frameColour), 9);
  EXPECT_EQ(CAddTextValues::ColourIndex(values.fillColour), 5);
  // The enabled states are optionals, and an empty one equals neither true nor false, so these
  // comparisons also prove that the style is a known one. Box style 1 has a frame but no fill.
  EXPECT_EQ(values.AngleAndScaleEnabled(), true);
  EXPECT_EQ(values.FrameColourEnabled(), true);
  EXPECT_EQ(values.FillColourEnabled(), false);
}

// A value missing from its list affects only the entry shown: height 13 shows 14, weight 500 shows
// entry 1 and colour 0x123456 shows entry 0, while the members keep what the label held. An
// unknown box style or font type gives no enabled state at all, rather than false.
TEST_F(AddTextValuesTest, PropertiesOutsideTheListsShowThePresetEntryAndStayInTheMembers) {
  label.SetFontName("HELVETICA");
  label.SetFontHeight(13);
  label.SetFontWeight(500);
  label.SetTextColorOrOrientation(0x123456);
  label.SetReverseOrBoxStyle(7);
  label.SetColorMapOrFontType(4);
  CAddTextValues values(&label);
  values.TakeFromLabel();
  EXPECT_EQ(CAddTextValues::FontNames()[values.FontNameIndex()], "Helvetica");
  EXPECT_EQ(CAddTextValues::FontHeights()[values.FontHeightIndex()], 14);
  EXPECT_EQ(values.FontWeightIndex(), 1);
  EXPECT_EQ(CAddTextValues::ColourIndex(values.textColour), 0);
  EXPECT_EQ(values.fontName, "HELVETICA");
  EXPECT_EQ(values.textColour, 0x123456);
  EXPECT_EQ(values.FrameColourEnabled(), std::nullopt);
  EXPECT_EQ(values.AngleAndScaleEnabled(), std::nullopt);

  // No selection keeps the member; picking "Helvetica" writes it.
  values.SelectFontName(-1);
  EXPECT_EQ(label.GetFont().face, "HELVETICA");
  values.SelectFontName(2);
  EXPECT_EQ(label.GetFont().face, "Helvetica");
}

TEST_F(AddTextValuesTest, EachListWritesItsOnePropertyIntoTheLabel) {
  CAddTextValues values(&label);
  values.TakeFromLabel();
  values.SelectTextColour(1);
  EXPECT_EQ(label.GetTextColor(), 0x0000FF);
  values.SelectFontHeight(0);
  EXPECT_EQ(label.GetFont().pixelHeight, 8);
  values.SelectFontWeight(0);
  EXPECT_EQ(label.GetFont().weight, 100);
  values.SelectFrameColour(8);
  EXPECT_EQ(label.GetFrameColor(), 0xAFAFAF);
  values.SelectFillColour(10);  // past the list: kept
  EXPECT_EQ(label.GetFillColor(), 0x00FFFF);
  EXPECT_EQ(label.GetAngle(), 30.0);
}

// Style 0 disables both colour controls but must not clear the label's colours, so going on to
// style 2 finds 0x646464 and 0x00FFFF still there.
TEST_F(AddTextValuesTest, NoBoxKeepsTheColoursAndFilledBringsThemBack) {
  CAddTextValues values(&label);
  values.TakeFromLabel();
  values.SetBoxStyle(0);
  EXPECT_EQ(values.FrameColourEnabled(), false);
  EXPECT_EQ(values.FillColourEnabled(), false);
  EXPECT_EQ(label.GetBoxStyle(), 0);
  values.SetBoxStyle(2);
  EXPECT_EQ(label.GetBoxStyle(), 2);
  EXPECT_EQ(label.GetFrameColor(), 0x646464);
  EXPECT_EQ(label.GetFillColor(), 0x00FFFF);
  values.SetFontType(0);
  EXPECT_EQ(values.AngleAndScaleEnabled(), false);
  EXPECT_EQ(label.GetFontType(), 0);
  values.SetWorldCoordinates(0);
  EXPECT_EQ(label.GetCoordinateMode(), 0);
}

TEST_F(AddTextValuesTest, EditsApplyAllPropertiesAndARefusedFieldKeepsItsProperty) {
  CAddTextValues values(&label);
  // Needed before ApplyAll, which writes every member: without it the constructor's font name
  // would replace "Georgia".
  values.TakeFromLabel();
  EXPECT_FALSE(values.ReadFields("Weir", "45", "3").has_value());
  values.ApplyAll();
  EXPECT_EQ(label.GetText(), "Weir");
  EXPECT_EQ(label.GetAngle(), 45.0);
  EXPECT_EQ(label.GetScale(), 3.0);
  EXPECT_EQ(label.GetFont().face, "Georgia");

  struct Case {
    const char* angle;
    const char* scale;
    const char* message;
    double angleKept, scaleKept;
  };
  // The rows share one object, so each kept value comes from the reads before it. "x" leaves the
  // angle at the 45 accepted above; in the next row 10 is taken although 150 is refused, and the
  // scale stays 3. An empty scale counts as no number, not as out of range.
  const Case cases[] = {
      {"x", "3", "Please enter a number.", 45.0, 3.0},
      {"10", "150", "Please enter a number between 1 and 100.", 10.0, 3.0},
      {"10", "0.5", "Please enter a number between 1 and 100.", 10.0, 3.0},
      {"12", "", "Please enter a number.", 12.0, 3.0},
  };
  for (const Case& c : cases) {
    const std::optional<ExchangeFailure> refused = values.ReadFields("Weir 2", c.angle, c.scale);
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(refused.has_value()) << c.angle << " " << c.scale;
    EXPECT_EQ(refused->message, c.message);
    values.ApplyAll();
    // The text is taken even when a number is refused.
    EXPECT_EQ(label.GetText(), "Weir 2");
    EXPECT_EQ(label.GetAngle(), c.angleKept) << c.angle;
    EXPECT_EQ(label.GetScale(), c.scaleKept) << c.scale;
  }
}

// With a null label, taking and applying leave the members at their constructor values, and a
// selection still changes its member: entry 2 gives 0x00FF00.
TEST(AddTextValuesWithoutLabel, KeepsTheConstructorValuesAndWritesNothing) {
  CAddTextValues values(nullptr);
  values.TakeFromLabel();
  values.ApplyAll();
  values.SelectTextColour(2);
  EXPECT_EQ(values.textColour, 0x00FF00);
  EXPECT_EQ(values.fontName, "HELVETICA");
  EXPECT_EQ(values.boxStyle, 2);
  EXPECT_EQ(values.fillColour, 0xFFFFFF);
  EXPECT_EQ(values.scale, 1.0);
}

}  // namespace
