/*
 * Checks the vector page's values between the edits and a plot layer. Load fills a
 * CDisplayVectorValues from the layer's vector and streamline styles, ReadEdit parses one typed
 * text into it, and Store validates and then writes both styles. Bad text is refused by ReadEdit,
 * a broken step out of range only by Store, and in both cases the refusal is the returned value,
 * so a false result means success. The head length is a fraction on the layer and a percentage on
 * the page.
 */
#include "dialogs/DisplayVectorValues.h"

#include <gtest/gtest.h>

#include "FixedAdvanceFonts.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"

namespace {

// The current plot layer of a scene, with vector and streamline settings unlike the page's own
// starting values.
class DisplayVectorValuesTest : public ::testing::Test {
 protected:
  // The styles are filled after Initialize and through references, so the changes land in the
  // layer itself.
  DisplayVectorValuesTest() {
    scene.Initialize(&fonts, SettingsWindow());
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    PlotLayerStyle& style = layer->Style();
    style.headAngle = 22.5;
    style.headLength = 0.4;
    style.arrowLineWidth = 1.5f;
    style.vectorScale = 3.25;
    style.iStep = 2;
    style.jStep = 3;
    style.headType = 2;
    style.vectorType = 0;
    style.vectorColourMode = 0;
    style.vectorColour = 0x0000c0;
    PlotLayerStreamlineStyle& streamline = layer->StreamlineStyle();
    streamline.lineWidth = 4.5f;
    streamline.colourMode = 1;
    streamline.colour = 0x123456;
    streamline.stepFactor = 0.75;
    streamline.dashStep = 7;
  }

  CSettingsScope settings;
  // The scene is given the address of the fonts, so they are declared before it and outlive it.
  CFixedAdvanceFonts fonts;
  CScene scene;
  CPlotLayer* layer = nullptr;
};

TEST_F(DisplayVectorValuesTest, LoadShowsTheLayersVectorAndStreamlineSettings) {
  CDisplayVectorValues page;
  page.Load(layer);
  EXPECT_EQ(page.headAngle, 22.5);
  // 0.4 * 100 may be off by rounding, hence the tolerant comparison; the edit still has to show a
  // plain "40".
  EXPECT_DOUBLE_EQ(page.headLengthPercent, 40.0);
  EXPECT_EQ(page.EditText(VectorEdit::HeadLength), "40");
  EXPECT_EQ(page.arrowLineWidth, 1.5f);
  EXPECT_EQ(page.scaleFactor, 3.25);
  EXPECT_EQ(page.iStep, 2);
  EXPECT_EQ(page.jStep, 3);
  EXPECT_EQ(page.headType, 2);
  EXPECT_EQ(page.vectorType, 0);
  EXPECT_EQ(page.vectorColourMode, 0);
  // Mode 0 uses the one chosen colour and enables its combo. The streamline mode is 1, so its
  // combo is disabled but still shows the colour.
  EXPECT_TRUE(page.VectorColourEnabled());
  EXPECT_EQ(page.VectorColourIndex(), 4);  // "Red"
  EXPECT_EQ(page.streamlineLineWidth, 4.5f);
  EXPECT_EQ(page.streamlineColourMode, 1);
  EXPECT_FALSE(page.StreamlineColourEnabled());
  EXPECT_EQ(page.StreamlineColourIndex(), 16);  // "Custom"
  EXPECT_EQ(page.streamlineStepFactor, 0.75);
  EXPECT_EQ(page.streamlineBrokenStep, 7);
}

TEST_F(DisplayVectorValuesTest, StoringUnchangedWritesBackWhatWasLoaded) {
  const PlotLayerStyle style = layer->GetStyle();
  const PlotLayerStreamlineStyle streamline = layer->GetStreamlineStyle();
  CDisplayVectorValues page;
  page.Load(layer);
  // False means no refusal, so both styles have been written.
  ASSERT_FALSE(page.Store(layer));
  EXPECT_DOUBLE_EQ(layer->GetStyle().headLength, 0.4);
  PlotLayerStyle expected = style;
  expected.headLength = layer->GetStyle().headLength;  // through percent, within rounding
  EXPECT_EQ(layer->GetStyle(), expected);
  EXPECT_EQ(layer->GetStreamlineStyle(), streamline);
}

TEST_F(DisplayVectorValuesTest, TheHeadLengthIsShownInPercentAndStoredAsAFraction) {
  CDisplayVectorValues page;
  page.Load(layer);
  // 25 / 100 is exactly 0.25 in binary, which is why the checks below can compare exactly.
  ASSERT_FALSE(page.ReadEdit(VectorEdit::HeadLength, "25"));
  ASSERT_FALSE(page.Store(layer));
  EXPECT_EQ(layer->GetStyle().headLength, 0.25);
  CDisplayVectorValues reopened;
  reopened.Load(layer);
  EXPECT_EQ(reopened.headLengthPercent, 25.0);
  EXPECT_EQ(reopened.EditText(VectorEdit::HeadLength), "25");
}

TEST_F(DisplayVectorValuesTest, EveryValueReachesItsLayerSetting) {
  CDisplayVectorValues page;
  page.Load(layer);
  // Each edit gets a value unlike the loaded one, so a text that lands in the wrong member shows
  // up. 100 is also the highest broken step that Store accepts.
  const struct {
    VectorEdit edit;
    const char* text;
  } edits[] = {
      {VectorEdit::ScaleFactor, "0.125"},        {VectorEdit::HeadAngle, "45"},
      {VectorEdit::ArrowLineWidth, "2.5"},       {VectorEdit::SkippedILines, "5"},
      {VectorEdit::SkippedJLines, "6"},          {VectorEdit::StreamlineStepFactor, "0.25"},
      {VectorEdit::StreamlineBrokenStep, "100"}, {VectorEdit::StreamlineLineWidth, "1"},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.text);
    // Only the page changes here; the layer is written by the single Store further down, after the
    // choices.
    ASSERT_FALSE(page.ReadEdit(e.edit, e.text));
  }
  page.ChooseHeadType(0);
  page.vectorType = 1;
  page.vectorColourMode = 1;
  page.ChooseVectorColour(16);  // "Custom" keeps the colour
  page.streamlineColourMode = 0;
  page.ChooseStreamlineColour(15);  // "White"
  ASSERT_FALSE(page.Store(layer));
  const PlotLayerStyle& style = layer->GetStyle();
  EXPECT_EQ(style.vectorScale, 0.125);
  EXPECT_EQ(style.headAngle, 45.0);
  EXPECT_EQ(style.arrowLineWidth, 2.5f);
  EXPECT_EQ(style.iStep, 5);
  EXPECT_EQ(style.jStep, 6);
  EXPECT_EQ(style.headType, 0);
  EXPECT_EQ(style.vectorType, 1);
  EXPECT_EQ(style.vectorColourMode, 1);
  EXPECT_EQ(style.vectorColour, 0x0000c0);
  const PlotLayerStreamlineStyle& streamline = layer->GetStreamlineStyle();
  EXPECT_EQ(streamline.stepFactor, 0.25);
  EXPECT_EQ(streamline.dashStep, 100);
  EXPECT_EQ(streamline.lineWidth, 1.0f);
  EXPECT_EQ(streamline.colourMode, 0);
  EXPECT_EQ(streamline.colour, 0xffffff);
}

// The range is tested on both sides, just outside with 1 and 101 and just inside with 2 and 100.
TEST_F(DisplayVectorValuesTest, ABrokenStepOutside2To100IsRefusedAndNothingIsStored) {
  for (const char* step : {"1", "101", "0", "-4"}) {
    SCOPED_TRACE(step);
    const PlotLayerStyle style = layer->GetStyle();
    const PlotLayerStreamlineStyle streamline = layer->GetStreamlineStyle();
    CDisplayVectorValues page;
    page.Load(layer);
    // A valid change made along with the bad step: it must not reach the layer, so Store has to
    // validate before its first write.
    page.headAngle = 60.0;
    // ReadEdit accepts any of these integers; the range is a matter for Store.
    ASSERT_FALSE(page.ReadEdit(VectorEdit::StreamlineBrokenStep, step));
    const auto refusal = page.Store(layer);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, VectorEdit::StreamlineBrokenStep);
    EXPECT_EQ(refusal->failure.message, "Please enter an integer between 2 and 100.");
    EXPECT_EQ(layer->GetStyle(), style);
    EXPECT_EQ(layer->GetStreamlineStyle(), streamline);
  }
  // Validate can be asked without a layer or a Load, and both limits are allowed.
  CDisplayVectorValues page;
  for (int step : {2, 100}) {
    page.streamlineBrokenStep = step;
    EXPECT_FALSE(page.Validate());
  }
}

TEST(DisplayVectorValues, EditsRefuseBrokenTextAndEveryControlMarksModified) {
  CDisplayVectorValues page;
  const auto refused = page.ReadEdit(VectorEdit::SkippedILines, "two");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message, "Please enter an integer.");
  // A refused text leaves the member at its start value, here 0.
  EXPECT_EQ(page.iStep, 0);
  // The comma is no decimal point, and the text is not read as 2 up to the comma: the whole of it
  // is refused.
  const auto width = page.ReadEdit(VectorEdit::ArrowLineWidth, "2,5");
  ASSERT_TRUE(width);
  EXPECT_EQ(width->message, "Please enter a number.");
  EXPECT_EQ(page.arrowLineWidth, 2.0f);
  EXPECT_EQ(page.EditText(VectorEdit::StreamlineStepFactor), "0.5");
  EXPECT_FALSE(page.Store(nullptr));  // no layer: nothing to write, nothing refused
  for (auto control : {VectorControl::ScaleFactor, VectorControl::HeadLength,
                       VectorControl::StreamlineBrokenStep, VectorControl::StreamlineColour}) {
    EXPECT_TRUE(VectorControlMarksModified(control));
  }
}

}  // namespace
