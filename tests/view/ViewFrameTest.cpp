// What the view's own frame keeps around the scene: the conversions' projection and its visible
// world size, the background image's projection, and the current group while the bank-erosion
// history is shown.

#include "view/ViewFrame.h"

#include <gtest/gtest.h>

#include <array>

#include "model/GlobalSettings.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewState.h"

namespace {

class ViewFrameTest : public ::testing::Test {
 protected:
  ViewFrameTest() {
    // A 400 x 200 viewport at (10, 10).
    settings.clientWidth = 420, settings.clientHeight = 320;
    settings.margin1 = 110, settings.margin2 = 10, settings.margin3 = 10, settings.margin4 = 10;
    settings.modelXMin = 0, settings.modelXMax = 100, settings.modelYMin = 0;
    settings.modelYMax = 100;
    state.m_dXMin = 0, state.m_dXMax = 100, state.m_dYMin = 0, state.m_dYMax = 100;
    scene.Initialize(nullptr, ClientWindow(settings));
    scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
  }
  CGlobalSettings settings;
  CViewState state;
  CImagePlacement placement;
  CScene scene;
};

}  // namespace

TEST_F(ViewFrameTest, TheViewsFrameKeepsTheVisibleWorldSizeAndThePointConversions) {
  const FrameSettings frame = PrepareViewFrame(scene, settings, state, placement);
  EXPECT_EQ(frame.window, (WindowMargins{420, 320, 10, 10, 10, 110}));
  EXPECT_DOUBLE_EQ(frame.xMax, 100.0);
  // The square extent fitted to the 2 : 1 viewport is 200 wide.
  EXPECT_DOUBLE_EQ(settings.viewSpan, 200.0);
  double wx = 0, wy = 0, wz = 0;
  ASSERT_EQ(scene.WorldToWindow(50.0, 50.0, 0.0, wx, wy, wz), 1);
  EXPECT_NEAR(wx, 10 + 200, 1e-9);
  EXPECT_NEAR(wy, 10 + 100, 1e-9);

  // A zoom seen by the next conversion, before any frame.
  state.m_dXMax = state.m_dYMax = 50.0;
  ComputeViewProjection(scene, settings, state);
  EXPECT_DOUBLE_EQ(settings.viewSpan, 100.0);
}

TEST_F(ViewFrameTest, TheImageIsProjectedForItsToolsOnlyWhileTheFrameDrawsIt) {
  CBackgroundImage& image = *scene.GetBackgroundImage();
  const std::array<double, 4> start = image.GetLastWindow();
  placement.m_dImageRect = {0.0, 4.0, 0.0, 2.0};
  PrepareViewFrame(scene, settings, state, placement);
  EXPECT_EQ(image.GetLastWindow(), start) << "hidden";

  image.SetShowFlagOrItemNumber(1);
  scene.SetPlanView(0);
  PrepareViewFrame(scene, settings, state, placement);
  EXPECT_EQ(image.GetLastWindow(), start) << "the 3D view";

  scene.SetPlanView(1);
  settings.imageAngle = 90.0;
  PrepareViewFrame(scene, settings, state, placement);
  EXPECT_EQ(image.GetLastWindow(), placement.m_dImageRect);
  // Turned about the window's centre (2, 1): 1 east of it turns north.
  double wx = 0, wy = 0, cx = 0, cy = 0;
  ASSERT_EQ(image.WorldToScreen(2.0, 1.0, cx, cy), 1);
  ASSERT_EQ(image.WorldToScreen(3.0, 1.0, wx, wy), 1);
  EXPECT_NEAR(wx, cx, 1e-9);
  EXPECT_GT(wy, cy);
}

TEST_F(ViewFrameTest, TheImageWindowRaisesAZeroClientSideToOneInTheSettings) {
  struct Case {
    int width, height;
    int wantWidth, wantHeight;
  } cases[] = {{0, 0, 1, 1}, {400, 0, 400, 1}, {0, 300, 1, 300}, {400, 300, 400, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    settings.clientWidth = c.width, settings.clientHeight = c.height;
    const WindowMargins window = ImageClientWindow(settings);
    EXPECT_EQ(settings.clientWidth, c.wantWidth);
    EXPECT_EQ(settings.clientHeight, c.wantHeight);
    EXPECT_EQ(window, (WindowMargins{c.wantWidth, c.wantHeight, 10, 10, 10, 110}));
  }
}

// Only the history of the bank erosion (sediment stage 4) keeps group 0 in front after a frame.
TEST_F(ViewFrameTest, GroupZeroIsCurrentAfterEveryFrameWhileTheBankErosionIsShown) {
  scene.AddLayerGroup("bank", 3);
  for (int stage : {0, 2, 3, 4}) {
    SCOPED_TRACE(stage);
    settings.sedimentResultStage = stage;
    scene.GetLayerGroupByNumber(3);
    FollowBankErosionGroup(scene, MakeViewFrame(settings, state));
    EXPECT_EQ(scene.GetFirstLayerGroup()->GetNumber(), stage == 4 ? 0 : 3);
  }
}
