/*
 * Checks the values behind the legend page from opening to storing. Load copies a legend, and the
 * title font size from the settings, into a CDisplayLegendValues; the Choose, Toggle and ReadEdits
 * calls change only that copy, and Store writes it to the legend it is given and the size back to
 * the settings. The fixture shares one scene legend and one settings scope between its helpers and
 * the test body, so what a test sets on them has to be in place before Load. Typed texts go
 * through ReadEdits before Store, because a refused text must leave the copy as it was.
 */
#include "dialogs/DisplayLegendValues.h"

#include <gtest/gtest.h>

#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "dialogs/DisplayChoices.h"
#include "render/ColorLegend.h"
#include "render/Scene.h"

namespace {

using Control = CDisplayLegendValues::Control;

class DisplayLegendValuesTest : public ::testing::Test {
 protected:
  // The legend belongs to the scene and is only borrowed here, so m_legend must not be used after
  // m_scene is gone.
  DisplayLegendValuesTest() {
    m_scene.Initialize(nullptr, SettingsWindow());
    m_legend = m_scene.GetColorLegend();
  }

  // A legend far from every default, its two reverse flags apart so each is seen on its own.
  void GiveTheLegendUnusualValues() {
    // Several setters have names for two things; what is set here is read back in the tests
    // through GetBoxHeight, GetDigits, GetOrientation, GetFillMode, GetBoxStyle, GetReverse and
    // GetColorMapType.
    m_legend->SetHeightOrScale(123.5);
    m_legend->SetDigitsOrNumber(5);
    m_legend->SetBoxWidth(47.25);
    m_legend->SetBoxColor(0x123456);
    m_legend->SetTextColorOrOrientation(1);
    m_legend->SetNodeIndexOrLegendMode(1);
    m_legend->SetBoxStyleOrFontDirty(0);
    m_legend->SetAscendingLabels(1);
    m_legend->SetReverseOrBoxStyle(0);
    m_legend->SetColorMapOrFontType(0);
    // 12 on the legend and 26 in the settings differ on purpose: the stored size then tells which
    // of the two was loaded.
    m_legend->SetFontSize(12);
    m_settings->titleFontSize = 26;
  }

  // Reads the edits back as they were shown and stores, as the page does when nothing changed.
  void StoreAsShown(CDisplayLegendValues& values, CColorLegend* target) {
    // A true result is a refusal. ASSERT_FALSE leaves only this helper, so after a refusal nothing
    // is stored but the calling test goes on.
    ASSERT_FALSE(values.ReadEdits(values.WidthText(), values.HeightText(), values.DigitsText()));
    values.Store(target);
  }

  // Declared before the scene, so it is constructed first and destroyed last.
  CSettingsScope m_settings;
  CScene m_scene;
  CColorLegend* m_legend = nullptr;
};

TEST_F(DisplayLegendValuesTest, LoadThenStoreWithoutChangesWritesBackWhatWasLoaded) {
  GiveTheLegendUnusualValues();
  CDisplayLegendValues values;
  values.Load(m_legend);
  EXPECT_EQ(values.WidthText(), "47.25");
  EXPECT_EQ(values.HeightText(), "123.5");
  EXPECT_EQ(values.DigitsText(), "5");
  // 0x123456 is none of the named colours, so the combo falls back to "Custom".
  EXPECT_EQ(values.FillColourIndex(), kCustomColourIndex);
  EXPECT_EQ(values.FontSizeIndex(), -1);  // 26 is beyond the combo's "24"
  EXPECT_EQ(values.ColourMapIndex(), 0);
  EXPECT_TRUE(values.Reversed());

  // Storing into a second legend shows what Store wrote; in m_legend the values would be there
  // even if Store did nothing.
  CColorLegend stored;
  StoreAsShown(values, &stored);
  EXPECT_DOUBLE_EQ(stored.GetBoxHeight(), 123.5);
  EXPECT_EQ(stored.GetDigits(), 5);
  EXPECT_DOUBLE_EQ(stored.GetBoxWidth(), 47.25);
  EXPECT_EQ(stored.GetBoxColor(), 0x123456);
  EXPECT_EQ(stored.GetOrientation(), 1);
  EXPECT_EQ(stored.GetFillMode(), 1);
  EXPECT_EQ(stored.GetBoxStyle(), 0);
  // Without a toggle the two flags are stored as they were loaded, 1 and 0, although the page has
  // just one check box for both.
  EXPECT_EQ(stored.GetAscendingLabels(), 1);
  EXPECT_EQ(stored.GetReverse(), 0);
  EXPECT_EQ(stored.GetColorMapType(), 0);
  // The page shows the settings' size, not the legend's own, and keeps it though no entry shows.
  EXPECT_EQ(stored.GetFontSize(), 26);
  EXPECT_EQ(m_settings->titleFontSize, 26);
}

TEST_F(DisplayLegendValuesTest, ReverseCheckBoxSetsAndClearsBothLegendFlags) {
  // Flags apart on opening: the check box follows the labels' flag and ticking it joins them.
  m_legend->SetAscendingLabels(0);
  m_legend->SetReverseOrBoxStyle(1);
  CDisplayLegendValues values;
  values.Load(m_legend);
  EXPECT_FALSE(values.Reversed());

  // The box goes from clear to ticked, and Store now writes 1 to both flags instead of the loaded
  // 0 and 1.
  values.ToggleReverse();
  StoreAsShown(values, m_legend);
  EXPECT_EQ(m_legend->GetAscendingLabels(), 1);
  EXPECT_EQ(m_legend->GetReverse(), 1);

  // The same values object goes on without a new Load, so the second toggle starts from the ticked
  // state.
  values.ToggleReverse();
  StoreAsShown(values, m_legend);
  EXPECT_EQ(m_legend->GetAscendingLabels(), 0);
  EXPECT_EQ(m_legend->GetReverse(), 0);
}

TEST_F(DisplayLegendValuesTest, ChoicesReachTheLegendAndTheSettingsFontSizeWhenStored) {
  GiveTheLegendUnusualValues();
  CDisplayLegendValues values;
  values.Load(m_legend);
  values.ChooseOrientation(0);
  values.ChooseFillMode(0);
  values.ChooseBoxStyle(2);
  // The entries start at 8 and go up by 2, so entry 3 is 8 + 2 * 3 = 14.
  values.ChooseFontSize(3);
  values.ChooseColourMap(1);
  values.ChooseFillColour(4);  // "Red"
  EXPECT_EQ(m_legend->GetBoxColor(), 0x123456) << "nothing reaches the legend before the store";
  StoreAsShown(values, m_legend);
  EXPECT_EQ(m_legend->GetOrientation(), 0);
  EXPECT_EQ(m_legend->GetFillMode(), 0);
  EXPECT_EQ(m_legend->GetBoxStyle(), 2);
  EXPECT_EQ(m_legend->GetFontSize(), 14);
  EXPECT_EQ(m_settings->titleFontSize, 14);
  EXPECT_EQ(m_legend->GetColorMapType(), 1);
  // Colours hold red in the lowest byte, so 0x0000c0 is red and not blue.
  EXPECT_EQ(m_legend->GetBoxColor(), 0x0000c0);

  // "Custom" and a custom colour from the colour dialog.
  values.ChooseFillColour(kCustomColourIndex);
  EXPECT_EQ(values.FillColour(), 0x0000c0);
  values.ChooseCustomFillColour(0x654321);
  EXPECT_EQ(values.FillColourIndex(), kCustomColourIndex);
  StoreAsShown(values, m_legend);
  EXPECT_EQ(m_legend->GetBoxColor(), 0x654321);
}

TEST_F(DisplayLegendValuesTest, FontSizeComboHoldsEightToTwentyFour) {
  // A size maps to (size - 8) / 2 in whole numbers: 16 gives 4 and 9 gives 0. Sizes 26 and 28 lie
  // past the last entry and give -1, no selection.
  const struct {
    int size, index;
  } cases[] = {{8, 0}, {16, 4}, {24, 8}, {26, -1}, {28, -1}, {9, 0}};  // 9: the entry below
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    m_settings->titleFontSize = c.size;
    // Load is what reads the size from the settings, so each size needs a Load after it is set.
    CDisplayLegendValues values;
    values.Load(m_legend);
    EXPECT_EQ(values.FontSizeIndex(), c.index);
  }
  // No Load here: a choice works on the start values too, and entry 8 is 8 + 2 * 8 = 24.
  CDisplayLegendValues values;
  values.ChooseFontSize(8);
  EXPECT_EQ(values.FontSize(), 24);
}

TEST_F(DisplayLegendValuesTest, OnlyTheColourMapComboLeavesThePageUnmodified) {
  // This list is kept by hand; a control added to the enum is checked only once it is added here.
  const Control all[] = {Control::Horizontal, Control::Vertical,   Control::Contour,
                         Control::Shading,    Control::NoBox,      Control::Plain,
                         Control::Filled,     Control::FillColour, Control::Width,
                         Control::Height,     Control::Digits,     Control::FontSize,
                         Control::Reverse};
  for (Control control : all) {
    SCOPED_TRACE(static_cast<int>(control));
    EXPECT_TRUE(CDisplayLegendValues::MarksModified(control));
  }
  EXPECT_FALSE(CDisplayLegendValues::MarksModified(Control::ColourMap));
  // The position of a text is also the value stored as the legend's colour map type, so the order
  // of the two must not change.
  EXPECT_STREQ(CDisplayLegendValues::ColourMapChoices()[0], "Gray Color Map");
  EXPECT_STREQ(CDisplayLegendValues::ColourMapChoices()[1], "Blue to Red Color Map");
}

// Each case breaks one text and leaves two that would read. 3.5 is a number but no integer, which
// is why the digits edit has its own message.
TEST_F(DisplayLegendValuesTest, RefusedEditNamesItselfAndStoresNothingOfTheThree) {
  const struct {
    const char *width, *height, *digits;
    Control edit;
    const char* message;
  } cases[] = {
      {"abc", "200", "4", Control::Width, "Please enter a number."},
      {"80", "", "4", Control::Height, "Please enter a number."},
      {"80", "200", "3.5", Control::Digits, "Please enter an integer."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    CDisplayLegendValues values;
    values.Load(m_legend);
    // Taken from the legend, since Load copied them from there; the readable "80" and "200" must
    // not replace them when another edit is refused.
    const double width = m_legend->GetBoxWidth(), height = m_legend->GetBoxHeight();
    const auto failure = values.ReadEdits(c.width, c.height, c.digits);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->edit, c.edit);
    EXPECT_EQ(failure->failure.message, c.message);
    EXPECT_DOUBLE_EQ(values.BoxWidth(), width);
    EXPECT_DOUBLE_EQ(values.BoxHeight(), height);
    // 3 is what Load brought from the fresh legend; the readable "4" of the first two cases must
    // not show up here.
    EXPECT_EQ(values.Digits(), 3);
  }
}

// Uses TEST with a suite name of its own, because GoogleTest does not allow TEST and TEST_F in one
// suite.
TEST(DisplayLegendValues, WithoutALegendThePageKeepsItsOwnValuesAndStoresNothing) {
  CSettingsScope settings;
  settings->titleFontSize = 20;
  CDisplayLegendValues values;
  values.Load(nullptr);
  EXPECT_EQ(values.HeightText(), "150");
  EXPECT_EQ(values.WidthText(), "60");
  EXPECT_EQ(values.DigitsText(), "3");
  // Load returns without the legend before it takes the settings' size, so the page shows its own
  // 16 and not 20.
  EXPECT_EQ(values.FontSize(), 16);
  EXPECT_EQ(values.BoxStyle(), 1);
  EXPECT_EQ(values.ColourMapIndex(), 1);
  EXPECT_EQ(values.FillColourIndex(), 15);  // "White"
  values.Store(nullptr);
  // Had Store written the font size without a legend, the settings would now hold 16.
  EXPECT_EQ(settings->titleFontSize, 20);
}

}  // namespace
