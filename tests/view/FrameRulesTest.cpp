#include "view/FrameRules.h"

#include <gtest/gtest.h>

#include <string>

#include "model/ModelMode.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"

namespace {

TEST(FrameRules, PlacesTheFrameOnFourFifthsAndTheBarOnTheMeasuredScreen) {
  struct Case {
    int screenWidth, screenHeight;
    FramePlacement expected;
  };
  // 1366 and 1024 * 4 / 5 leave remainders, so the twice-truncated offset of the frame and the
  // once-truncated one of the bar part.
  const Case cases[] = {
      {1024, 768, {102, 76, 819, 614, 102, 77}},
      {1280, 1024, {128, 102, 1024, 819, 128, 102}},
      {1366, 768, {136, 76, 1092, 614, 137, 77}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + " x " + std::to_string(c.screenHeight));
    const FramePlacement got = InitialFramePlacement(c.screenWidth, c.screenHeight);
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.top, c.expected.top);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
    EXPECT_EQ(got.plotControlX, c.expected.plotControlX);
    EXPECT_EQ(got.plotControlY, c.expected.plotControlY);
  }
}

TEST(FrameRules, EnablesEachBarToggleByModelModeAndLoadedState) {
  // One letter per (model mode, loaded state): modes 0, 4, 6 in turn, each with loaded states
  // 0, 1, 2; 'y' enabled, '-' disabled.
  struct Case {
    int command;
    const char* enabled;
  };
  const Case cases[] = {
      {kViewToolbar, "yyy yyy yyy"},           // Standard
      {kViewStatusBar, "yyy yyy yyy"},         // Status Bar
      {kViewFileView, "yyy yyy yyy"},          // File View
      {kViewVariableView, "yyy yyy yyy"},      // Variable View
      {kViewXYPlot, "-yy -yy -yy"},            // XY Plot View
      {kViewMeshEditingBar, "yyy yyy yyy"},    // Mesh Editing
      {kViewSimulationBar, "yyy --- ---"},     // Simulation
      {kViewViewBar, "yyy yyy yyy"},           // View
      {kViewViewToolBar, "yyy yyy yyy"},       // View Tool
      {kViewImageEditingBar, "yyy --- ---"},   // Image Editing
      {kView3DPlotControlBar, "--- --- yyy"},  // 3D Plot Control
  };
  const ModelMode modes[] = {ModelMode::TwoD, ModelMode::DigitalElevationModel, ModelMode::ThreeD};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const BarToggle* toggle = FindBarToggle(c.command);
    ASSERT_NE(toggle, nullptr);
    std::string got;
    for (ModelMode mode : modes) {
      if (!got.empty()) got += ' ';
      for (int loaded = 0; loaded <= 2; ++loaded)
        got += IsBarToggleEnabled(*toggle, mode, loaded) ? 'y' : '-';
    }
    EXPECT_EQ(got, c.enabled);
  }
}

TEST(FrameRules, GivesEveryEntryOfTheToolbarsMenuButModelViewAFrameToggle) {
  for (int id : CommandCatalogue::PopupMenuIds(CommandCatalogue::kToolbarsMenu)) {
    SCOPED_TRACE(id);
    // "Model View" is the view's: it also rebuilds the project tree.
    if (id == kViewModelView)
      EXPECT_EQ(FindBarToggle(id), nullptr);
    else
      EXPECT_NE(FindBarToggle(id), nullptr);
  }
  EXPECT_EQ(FindBarToggle(kFileOpen), nullptr);
}

TEST(FrameRules, ShowsTheXYPlotPanelAndTheCrossSectionBarTogether) {
  const BarToggle* toggle = FindBarToggle(kViewXYPlot);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->bar, FrameBars::kXYPlot);
  EXPECT_EQ(toggle->companionBar, FrameBars::kCrossSection);
}

TEST(FrameRules, ChoosesTheNodeMenuOnlyForAnArmedClickWithDataLoaded) {
  struct Case {
    int pending, loaded, action;
    int menu;
    bool clears;
  };
  const Case cases[] = {
      {1, 1, 8, 229, true},    // a case node
      {1, 2, 9, 258, true},    // a flow run, shapefiles only loaded
      {1, 1, 10, 258, true},   // a sediment run
      {1, 1, 11, 270, true},   // a shapefile layer
      {1, 1, 101, 256, true},  // a layer's check image: no menu of its own
      {1, 1, 102, 256, true},
      {1, 0, 8, 256, false},  // armed, nothing loaded: kept for a later click
      {0, 1, 8, 256, false},  // a stale node kind without the flag
      {0, 0, 0, 256, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pending) + " " + std::to_string(c.loaded) + " " +
                 std::to_string(c.action));
    const ContextMenuChoice got = ChooseContextMenu(c.pending, c.loaded, c.action);
    EXPECT_EQ(got.menu, c.menu);
    EXPECT_EQ(got.clearsPending, c.clears);
  }
}

TEST(FrameRules, NextPaneGoesRoundTheEndBothWays) {
  struct Case {
    int current, count;
    bool forward;
    int next;
  };
  const Case cases[] = {
      {0, 3, true, 1},  {2, 3, true, 0},   {0, 3, false, 2},  {1, 3, false, 0},
      {-1, 3, true, 0}, {-1, 3, false, 2}, {5, 3, true, 0},   {0, 1, true, 0},
      {0, 1, false, 0}, {-1, 0, true, -1}, {0, 0, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + " of " + std::to_string(c.count) +
                 (c.forward ? " forward" : " back"));
    EXPECT_EQ(NextPane(c.current, c.count, c.forward), c.next);
  }
}

}  // namespace
