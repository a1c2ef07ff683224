/*
 * Checks that the general display page carries each of its switches between the right place in the
 * program and its own flag. The targets are spread over the layer's style, the scene, its labels
 * and the settings, so a table pairs every check box with a direct reader and writer that bypass
 * the page. Load fills the flags and Store writes them back; Save first reads the transparency
 * text and stores nothing if that is refused. Font size and transparency have tests of their own
 * because they are not plain on/off values.
 */
#include "dialogs/DisplayGeneralValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "render/Scene.h"

namespace {

class DisplayGeneralValuesTest : public ::testing::Test {
 protected:
  DisplayGeneralValuesTest() {
    settings->titleFontSize = 14;
    scene.Initialize(nullptr, SettingsWindow());
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
  }

  // Dereferences without a check, so it relies on Initialize having put labels 0 and 1 into the
  // "Title" list: 0 is the target of the title box and 1 that of the time box.
  CTextLabel& Label(int number) { return *scene.GetTextLabelList("Title")->GetLabel(number); }

  // Each check box's target, read and written the way the rest of the program does.
  struct Target {
    GeneralControl control;
    std::function<int()> get;
    std::function<void(int)> set;
  };
  // The lambdas capture the fixture and look their target up at each call, so they report the
  // present state but must not outlive the test.
  std::vector<Target> Targets() {
    return {
        {GeneralControl::kMesh, [this] { return layer->GetStyle().meshLines; },
         [this](int v) { layer->Style().meshLines = v; }},
        {GeneralControl::kBoundary, [this] { return layer->GetStyle().boundary; },
         [this](int v) { layer->Style().boundary = v; }},
        {GeneralControl::kVelocityField, [this] { return layer->GetStyle().vectors; },
         [this](int v) { layer->Style().vectors = v; }},
        {GeneralControl::kFloodShading, [this] { return layer->GetStyle().shading; },
         [this](int v) { layer->Style().shading = v; }},
        {GeneralControl::kContour, [this] { return layer->GetStyle().contour; },
         [this](int v) { layer->Style().contour = v; }},
        {GeneralControl::kScatterPoints, [this] { return scene.GetScatterShown(); },
         [this](int v) { scene.SetNumberOrShowFlag(v); }},
        {GeneralControl::kBitmapImage, [this] { return scene.GetBackgroundImage()->GetShown(); },
         [this](int v) { scene.GetBackgroundImage()->SetShowFlagOrItemNumber(v); }},
        {GeneralControl::kLegend, [this] { return scene.GetColorLegend()->GetVisible(); },
         [this](int v) { scene.GetColorLegend()->SetVisible(v); }},
        {GeneralControl::kTitle, [this] { return Label(0).GetShown(); },
         [this](int v) { Label(0).SetShown(v); }},
        {GeneralControl::kAxes, [this] { return settings->showAxes; },
         [this](int v) { settings->showAxes = v; }},
        {GeneralControl::kTime, [this] { return Label(1).GetShown(); },
         [this](int v) { Label(1).SetShown(v); }},
        {GeneralControl::kFrame, [this] { return scene.GetFrame3D(); },
         [this](int v) { scene.SetFrame3D(v); }},
        {GeneralControl::kEnableTexture, [this] { return scene.GetTexturing(); },
         [this](int v) { scene.SetTexturing(v); }},
        {GeneralControl::kEnableLight, [this] { return scene.GetLighting(); },
         [this](int v) { scene.SetLighting(v); }},
        {GeneralControl::kPolygon, [this] { return layer->GetPolygons().GetVisible(); },
         [this](int v) { layer->Polygons().SetVisible(v); }},
        {GeneralControl::kTransparentDryArea, [this] { return layer->GetStyle().transparentDry; },
         [this](int v) { layer->Style().transparentDry = v; }},
    };
  }

  CSettingsScope settings;
  CScene scene;
  CPlotLayer* layer = nullptr;
};

TEST_F(DisplayGeneralValuesTest, EachCheckBoxShowsItsOwnTarget) {
  for (const auto& target : Targets()) {
    SCOPED_TRACE(GeneralControlOf(target.control).label);
    for (const int shown : {0, 1}) {
      // Everything is first set to the opposite value, the target included, and then the target
      // alone is switched. A box that reads a neighbour's target therefore shows the wrong value.
      // Running with both 0 and 1 rules out a flag that is merely constant.
      for (const auto& other : Targets()) other.set(1 - shown);
      target.set(shown);
      CDisplayGeneralValues values;
      values.Load(scene);
      EXPECT_EQ(*values.Flag(target.control), shown);
      for (const auto& other : Targets()) {
        if (other.control != target.control) {
          EXPECT_EQ(*values.Flag(other.control), 1 - shown);
        }
      }
    }
  }
}

TEST_F(DisplayGeneralValuesTest, EachCheckBoxIsWrittenToItsOwnTargetAndNoOther) {
  for (const auto& target : Targets()) {
    SCOPED_TRACE(GeneralControlOf(target.control).label);
    for (const auto& other : Targets()) other.set(0);
    CDisplayGeneralValues values;
    // Flag returns a pointer into the page's own values, so the assignment that follows changes
    // what Store writes.
    values.Load(scene);
    *values.Flag(target.control) = 1;
    values.Store(scene);
    for (const auto& other : Targets())
      EXPECT_EQ(other.get(), other.control == target.control ? 1 : 0)
          << GeneralControlOf(other.control).label;
  }
}

TEST_F(DisplayGeneralValuesTest, LoadThenStoreWithoutChangesWritesBackWhatWasLoaded) {
  const auto targets = Targets();
  // Alternating 0 and 1 lets a swap of two neighbouring targets show up.
  for (std::size_t i = 0; i < targets.size(); ++i) targets[i].set(static_cast<int>(i % 2));
  layer->Style().alpha = 0.35f;
  settings->titleFontSize = 26;
  // Held as a copy, so it keeps the state from before Save.
  const PlotLayerStyle style = layer->GetStyle();

  CDisplayGeneralValues values;
  values.Load(scene);
  EXPECT_EQ(values.TransparencyText(), "0.35");
  // The shown text is parsed again, so "0.35" has to give back the same float for the style
  // comparison to hold.
  ASSERT_FALSE(values.Save(scene, values.TransparencyText()));

  for (std::size_t i = 0; i < targets.size(); ++i)
    EXPECT_EQ(targets[i].get(), static_cast<int>(i % 2))
        << GeneralControlOf(targets[i].control).label;
  EXPECT_EQ(layer->GetStyle(), style);
  EXPECT_EQ(settings->titleFontSize, 26);
}

TEST_F(DisplayGeneralValuesTest, TransparencyOutsideZeroToOneIsRefusedAndNothingIsStored) {
  // Refused rows keep the 0.5 set at the start of each pass. Floats just above 1 are about 1.2e-7
  // apart, so 1.00000001 becomes exactly 1 and passes, which it would not if checked as a double.
  // 1e300 exceeds the float range and must still end as a refusal. Blanks around a number are
  // accepted.
  const struct {
    const char* text;
    const char* message;  // empty: taken
    float stored;
  } cases[] = {
      {"1.5", "Please enter a number between 0 and 1.", 0.5f},
      {"-0.1", "Please enter a number between 0 and 1.", 0.5f},
      {"half", "Please enter a number.", 0.5f},
      {"", "Please enter a number.", 0.5f},
      {"0", "", 0.0f},
      {"1", "", 1.0f},
      {"1.00000001", "", 1.0f},  // 1 as the float it is kept in
      {"1e300", "Please enter a number between 0 and 1.", 0.5f},
      {" 0.25 ", "", 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // An accepted row leaves its values behind, so all the targets are reset before the next one.
    layer->Style().alpha = 0.5f;
    layer->Style().shading = 0;
    scene.SetLighting(0);
    settings->titleFontSize = 14;
    CDisplayGeneralValues values;
    values.Load(scene);
    // These three edits end up in the layer, the scene and the settings, so a refusal that comes
    // after a partial store is noticed in whichever was written. Font entry 5 is size 18.
    values.shading = 1;
    values.lighting = 1;
    values.ChooseFontSize(5);

    const auto failure = values.Save(scene, c.text);
    const bool refused = *c.message != '\0';
    // Must be an ASSERT: the message is read through the optional next, which is not allowed when
    // it is empty.
    ASSERT_EQ(failure.has_value(), refused);
    if (refused) {
      EXPECT_EQ(failure->message, c.message);
    }
    EXPECT_EQ(layer->GetStyle().alpha, c.stored);
    EXPECT_EQ(layer->GetStyle().shading, refused ? 0 : 1);
    EXPECT_EQ(scene.GetLighting(), refused ? 0 : 1);
    EXPECT_EQ(settings->titleFontSize, refused ? 14 : 18);
  }
}

TEST_F(DisplayGeneralValuesTest, FontSizeShowsItsEntryOrNoneAndSurvivesAStoreWithoutAChoice) {
  const struct {
    // The entries run from 8 to 28. Sizes 6 and 30 lie outside and select nothing, while 13 falls
    // between two entries and takes the lower.
    int size, index;
  } cases[] = {{8, 0}, {14, 3}, {28, 10}, {30, -1}, {6, -1}, {13, 2}};  // 13: the entry below
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    settings->titleFontSize = c.size;
    CDisplayGeneralValues values;
    values.Load(scene);
    EXPECT_EQ(values.FontSizeIndex(), c.index);
    // Without a choice the loaded size itself is written, not the selected entry; otherwise 13
    // would shrink, and 30 would have no entry to take a size from.
    values.Store(scene);
    EXPECT_EQ(settings->titleFontSize, c.size);
    values.ChooseFontSize(10);
    values.Store(scene);
    EXPECT_EQ(settings->titleFontSize, 28);
  }
}

TEST_F(DisplayGeneralValuesTest, OnlyTheDryAreaBoxAndTheTransparencyEditLeaveThePageUnmodified) {
  std::vector<std::string> unmarked;
  for (const auto& info : GeneralControls()) {
    // Compares addresses, so the lookup must return the table's own row and not a copy. It also
    // fails if two rows share a control, since the lookup can return just one of them.
    EXPECT_EQ(&GeneralControlOf(info.control), &info);
    if (!info.marksModified) unmarked.push_back(info.label);
  }
  EXPECT_EQ(unmarked, (std::vector<std::string>{"Transparent dry area", "Color Transparency"}));
}

// Does without the fixture, whose constructor would initialise the scene and add a layer.
TEST(DisplayGeneralValues, ASceneWithoutLayersOrLabelsStillTakesItsOwnSwitches) {
  CSettingsScope settings;
  // Load is handed the scene alone, yet finds this value, so the axes switch comes from the
  // settings this scope provides.
  settings->showAxes = 1;
  CScene scene;  // never initialised: no legend, image, labels or layers
  scene.SetFrame3D(0);
  CDisplayGeneralValues values;
  values.Load(scene);
  EXPECT_EQ(values.frame, 0);
  EXPECT_EQ(values.axes, 1);
  EXPECT_EQ(values.legend, 1);  // untouched: there is no legend to read
  values.frame = 1;
  values.axes = 0;
  // The text is valid but there is no layer to take it; Save must still succeed and write the
  // switches that do have a target.
  ASSERT_FALSE(values.Save(scene, "0.5"));
  EXPECT_EQ(scene.GetFrame3D(), 1);
  EXPECT_EQ(settings->showAxes, 0);
}

}  // namespace
