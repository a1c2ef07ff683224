/*
 * Checks the mesh and boundary page's values against a real plot layer. Load copies line widths,
 * colours and the mesh colour mode from the layer's style, the Choose calls turn combo entries
 * into values, and Store writes them back. Some members are also set directly, as after the colour
 * dialog. The mode decides which controls are enabled, and a null layer leaves the page on its
 * start values.
 */
#include "dialogs/DisplayMeshBndValues.h"

#include <gtest/gtest.h>

#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "dialogs/DisplayChoices.h"
#include "render/Scene.h"

namespace {

class DisplayMeshBndValuesTest : public ::testing::Test {
 protected:
  // The scene hands out the group and the layer, and the layer is initialized before a test
  // touches its style; the fixture only borrows the pointer.
  DisplayMeshBndValuesTest() {
    scene.Initialize(nullptr, SettingsWindow());
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
  }
  CSettingsScope settings;
  CScene scene;
  CPlotLayer* layer = nullptr;
};

TEST_F(DisplayMeshBndValuesTest, LoadThenStoreWithoutChangesKeepsWidthsAndCustomColours) {
  PlotLayerStyle& style = layer->Style();
  // The combo holds whole widths from 1, so width 4 is entry 3, while 2.5 has no entry and gives
  // -1. The value itself must still survive the store.
  style.meshLineWidth = 2.5f;
  style.boundaryLineWidth = 4.0f;
  style.meshLineColour = 0x123456;
  style.boundaryLineColour = 0x00ff00;
  style.frameColour = 0xc8ffc8;
  style.meshColourMode = 0;
  // A copy and not a reference: style refers to the layer's own data, which is reset below.
  const PlotLayerStyle loaded = style;

  CDisplayMeshBndValues values;
  values.Load(layer);
  EXPECT_EQ(values.MeshLineWidthIndex(), -1);
  EXPECT_EQ(values.BoundaryLineWidthIndex(), 3);
  EXPECT_EQ(values.MeshLineColourIndex(), kCustomColourIndex);
  EXPECT_EQ(values.BoundaryLineColourIndex(), 10);  // "Bright Green"
  EXPECT_EQ(values.FrameColourIndex(), kCustomColourIndex);

  // Clears the layer through the reference, so the comparison holds only if Store puts back what
  // was changed above.
  style = PlotLayerStyle{};
  values.Store(layer);
  EXPECT_EQ(layer->GetStyle(), loaded);
}

TEST_F(DisplayMeshBndValuesTest, ChoicesReachTheLayerAndCustomKeepsTheStoredColour) {
  CDisplayMeshBndValues values;
  values.Load(layer);
  // Entry 4 is width 5 and entry 0 is width 1: the width is the entry plus one.
  values.ChooseMeshLineWidth(4);
  values.ChooseBoundaryLineWidth(0);
  values.ChooseMeshLineColour(1);                       // "Blue"
  values.ChooseBoundaryLineColour(kCustomColourIndex);  // keeps 0xff00ff
  values.frameColour = 0x0a0b0c;                        // from the colour dialog
  values.ChooseFrameColour(-1);                         // nothing selected: kept
  values.meshColourMode = kVariedMeshColour;
  values.Store(layer);

  const PlotLayerStyle& style = layer->GetStyle();
  EXPECT_EQ(style.meshLineWidth, 5.0f);
  EXPECT_EQ(style.boundaryLineWidth, 1.0f);
  EXPECT_EQ(style.meshLineColour, 0xc00000);
  EXPECT_EQ(style.boundaryLineColour, 0xff00ff);
  EXPECT_EQ(style.frameColour, 0x0a0b0c);
  EXPECT_EQ(style.meshColourMode, kVariedMeshColour);

  // The count of entries is one past the last valid index, so the choice is ignored and width 5
  // stays.
  values.ChooseMeshLineWidth(kLineWidthChoices);  // outside the combo: kept
  EXPECT_EQ(values.meshLineWidth, 5.0f);
}

TEST(DisplayMeshBndValues, VariedColourDisablesOnlyTheMeshColourComboAndItsButton) {
  for (const int mode : {kVariedMeshColour, kConstantMeshColour}) {
    SCOPED_TRACE(mode);
    CDisplayMeshBndValues values;
    values.meshColourMode = mode;
    values.meshLineColour = 0x0000ff;
    EXPECT_EQ(values.IsVariedColour(), mode == kVariedMeshColour);
    for (const auto& info : MeshBndControls()) {
      SCOPED_TRACE(std::string(info.group) + " " + info.label);
      // Compares addresses: the lookup must return the table's own entry, and two entries for one
      // control would fail here.
      EXPECT_EQ(&MeshBndControlOf(info.control), &info);
      EXPECT_TRUE(info.marksModified);
      const bool meshColour = info.control == MeshBndControl::kMeshLineColor ||
                              info.control == MeshBndControl::kCustomizeMeshLineColor;
      // Constant mode enables all controls of the table; varied mode turns off the two for the
      // mesh colour and no others.
      EXPECT_EQ(values.IsEnabled(info.control), !meshColour || mode == kConstantMeshColour);
    }
    EXPECT_EQ(values.meshLineColour, 0x0000ff);  // switching the mode leaves the colour alone
  }
}

TEST(DisplayMeshBndValues, WithoutALayerThePageKeepsItsOwnStartValues) {
  CDisplayMeshBndValues values;
  values.Load(nullptr);
  values.Store(nullptr);
  EXPECT_EQ(values.meshLineWidth, 2.0f);
  EXPECT_EQ(values.MeshLineWidthIndex(), 1);
  EXPECT_EQ(values.meshColourMode, kVariedMeshColour);
  // The page starts in varied mode, so the mesh colour combo is disabled even with no layer
  // loaded.
  EXPECT_FALSE(values.IsEnabled(MeshBndControl::kMeshLineColor));
  EXPECT_EQ(values.BoundaryLineColourIndex(), 13);  // "Bright Magenta"
  EXPECT_EQ(values.FrameColourIndex(), kCustomColourIndex);
}

}  // namespace
