// The View menu's zoom steps over a view extent that is neither square nor at the origin, with a
// coordinate origin far from zero, so that each side, each axis and the origin show.

#include "view/ZoomCommands.h"

#include <gtest/gtest.h>

#include "FakeViewSurface.h"
#include "model/GlobalSettings.h"
#include "model/MeshNode.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ImagePlacement.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"

namespace {

// Drives the zoom commands by command id through a router and checks the numbers they leave
// behind. The commands reach the fixture's members through the context: the view extent is held
// relative to the coordinate origin, while the settings record the displayed extent with the
// origin added back. Redraws show up as a count on the fake surface. The last two tests call
// ZoomStep and ExtentSizeInPixels directly, without the fixture.
class ZoomCommandsTest : public testing::Test {
 protected:
  // The spans are 50 by 200 for the view and 400 by 50 for the image, so a step of a tenth differs
  // per axis and a swapped axis would show.
  ZoomCommandsTest() {
    context.settings = &settings;
    context.surface = &surface;
    state.m_dXMin = 10.0;
    state.m_dXMax = 60.0;
    state.m_dYMin = -20.0;
    state.m_dYMax = 180.0;
    placement.m_dImageRect = {-100.0, 300.0, 5.0, 55.0};
    settings.originX = 351200.5;
    settings.originY = -4250.25;
    zoom.Register(router);
  }

  // Sides are relative to the origin. The steps are tenths, which doubles cannot hold exactly,
  // hence a tolerance instead of equality.
  void ExpectExtent(double xMin, double xMax, double yMin, double yMax) {
    EXPECT_NEAR(state.m_dXMin, xMin, 1e-9);
    EXPECT_NEAR(state.m_dXMax, xMax, 1e-9);
    EXPECT_NEAR(state.m_dYMin, yMin, 1e-9);
    EXPECT_NEAR(state.m_dYMax, yMax, 1e-9);
  }

  bool Enabled(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsEnabled();
  }

  CGlobalSettings settings;
  CViewState state;
  CToolState toolState;
  CImagePlacement placement;
  CFakeViewSurface surface;
  CViewContext context;
  // Declared after the members it is given, since members are built in declaration order. The
  // context's pointers are filled later, in the constructor body.
  CZoomCommands zoom{context, state, placement, toolState};
  CCommandRouter router;
};

// Each side moves by a tenth of the current span: x 10..60 spans 50 and becomes 15..55, then the
// span of 40 gives 11..59. In and out are not inverses: 0.8 * 1.2 = 0.96.
TEST_F(ZoomCommandsTest, ZoomInLeaves80PercentAndZoomOutThenLeaves96) {
  router.Execute(kViewIncreasinglyZoomIn);
  ExpectExtent(15.0, 55.0, 0.0, 160.0);
  router.Execute(kViewIncreasinglyZoomOut);
  ExpectExtent(11.0, 59.0, -16.0, 176.0);
  EXPECT_NEAR(state.m_dXMax - state.m_dXMin, 0.96 * 50.0, 1e-9);
  EXPECT_NEAR(state.m_dYMax - state.m_dYMin, 0.96 * 200.0, 1e-9);
  // The centre stays where it was; the z range is not the zoom's.
  EXPECT_NEAR((state.m_dXMin + state.m_dXMax) / 2, 35.0, 1e-9);
  EXPECT_NEAR((state.m_dYMin + state.m_dYMax) / 2, 80.0, 1e-9);
  EXPECT_EQ(state.m_dZMin, 0.0);
  EXPECT_EQ(state.m_dZMax, 100.0);
}

TEST_F(ZoomCommandsTest, EachStepRecordsTheDisplayedExtentInWorldCoordinatesAndRedrawsOnce) {
  router.Execute(kViewIncreasinglyZoomOut);
  EXPECT_EQ(settings.extentChanged, 1);
  // The extent steps out to 5..65 and -40..200 before the origin is added to each side.
  EXPECT_DOUBLE_EQ(settings.viewXMin, 351200.5 + 5.0);
  EXPECT_DOUBLE_EQ(settings.viewXMax, 351200.5 + 65.0);
  EXPECT_DOUBLE_EQ(settings.viewYMin, -4250.25 - 40.0);
  EXPECT_DOUBLE_EQ(settings.viewYMax, -4250.25 + 200.0);
  EXPECT_EQ(surface.redraws, 1);
  router.Execute(kViewIncreasinglyZoomIn);
  EXPECT_EQ(surface.redraws, 2);
}

TEST_F(ZoomCommandsTest, TheImageWindowStepsWithTheExtentOnlyWhileAnImageIsLoaded) {
  router.Execute(kViewIncreasinglyZoomIn);
  EXPECT_EQ(placement.m_dImageRect, (std::array<double, 4>{-100.0, 300.0, 5.0, 55.0}));

  // The view has stepped once by now and the image rectangle not at all, so its first step starts
  // from the full 400 by 50.
  settings.imageLoaded = 1;
  router.Execute(kViewIncreasinglyZoomIn);
  // A tenth of the image window's own width and height on each side.
  EXPECT_NEAR(placement.m_dImageRect[0], -60.0, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[1], 260.0, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[2], 10.0, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[3], 50.0, 1e-9);
  // The spans are now 320 and 40, so the sides move out by 32 and 4: -60 becomes -92 and 50
  // becomes 54.
  router.Execute(kViewIncreasinglyZoomOut);
  EXPECT_NEAR(placement.m_dImageRect[0], -92.0, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[3], 54.0, 1e-9);
}

TEST_F(ZoomCommandsTest, StepsAreEnabledWhileDataOrAnImageIsLoadedButDoNotAskThemselves) {
  struct Case {
    int dataLoaded, imageLoaded;
    // A dataLoaded of 2 also enables the steps, so the test is for nonzero, not for 1.
    bool enabled;
  } cases[] = {{0, 0, false}, {1, 0, true}, {2, 0, true}, {0, 1, true}, {1, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loaded " << c.dataLoaded << ", image " << c.imageLoaded);
    settings.dataLoaded = c.dataLoaded;
    settings.imageLoaded = c.imageLoaded;
    EXPECT_EQ(Enabled(kViewIncreasinglyZoomIn), c.enabled);
    EXPECT_EQ(Enabled(kViewIncreasinglyZoomOut), c.enabled);
  }
  settings.dataLoaded = 0;
  settings.imageLoaded = 0;
  // Both items are disabled at this point, yet Execute still steps: the enabled state is not
  // checked on the way.
  router.Execute(kViewIncreasinglyZoomIn);
  ExpectExtent(15.0, 55.0, 0.0, 160.0);
}

TEST_F(ZoomCommandsTest, ZoomToFullSizeFollowsTheSharedRule) {
  struct Case {
    int dataLoaded, imageLoaded;
    bool enabled;
  } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loaded " << c.dataLoaded << ", image " << c.imageLoaded);
    settings.dataLoaded = c.dataLoaded;
    settings.imageLoaded = c.imageLoaded;
    EXPECT_EQ(Enabled(kViewZoomToFullSize), c.enabled);
  }
}

TEST_F(ZoomCommandsTest, ZoomToFullSizeShowsTheModelExtentLessTheOrigin) {
  settings.modelXMin = 351210.5, settings.modelXMax = 351290.5;
  settings.modelYMin = -4240.25, settings.modelYMax = -4200.25;
  // Differs from the rectangle set in the constructor, so the copy back is visible.
  placement.m_dImageExtent = {1.0, 2.0, 3.0, 4.0};
  ASSERT_TRUE(router.Execute(kViewZoomToFullSize));
  ExpectExtent(10.0, 90.0, 10.0, 50.0);
  // The displayed extent is kept in model coordinates.
  EXPECT_DOUBLE_EQ(settings.viewXMin, 351210.5);
  EXPECT_DOUBLE_EQ(settings.viewXMax, 351290.5);
  EXPECT_DOUBLE_EQ(settings.viewYMin, -4240.25);
  EXPECT_DOUBLE_EQ(settings.viewYMax, -4200.25);
  // The image goes back to where it was placed, loaded or not.
  EXPECT_EQ(placement.m_dImageRect, (std::array<double, 4>{1.0, 2.0, 3.0, 4.0}));
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(ZoomCommandsTest, ZoomToFullSizePutsTheAxesFrameBackWithoutItsDrag) {
  CScene scene;
  const CMeshNode nodes[4] = {};
  scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0)->Initialize("mesh", 0, 0);
  scene.ComputeDataExtent(nodes, 2, 2, 1, settings.originZ);
  ASSERT_NE(scene.GetAxesFrame(), nullptr);
  context.scene = &scene;
  CAxesFrame& axes = *scene.GetAxesFrame();
  axes.SetPosition(7, 9);
  axes.MoveBy(0, 30, -40);
  // This is the fixture's own extent in model coordinates, so the view stays at 10..60 and
  // -20..180 and the frame's return cannot come from a changed extent.
  settings.modelXMin = settings.originX + 10.0, settings.modelXMax = settings.originX + 60.0;
  settings.modelYMin = settings.originY - 20.0, settings.modelYMax = settings.originY + 180.0;

  router.Execute(kViewZoomToFullSize);
  axes.UpdateLayout(ClientWindow(settings));
  EXPECT_EQ(axes.GetPositionX(), 0);
  EXPECT_EQ(axes.GetPositionY(), 0);
  // The scene is local to this test and dies before the fixture's context, so the pointer is
  // dropped first.
  context.scene = nullptr;
}

// A tenth of a zero span is zero, so exact equality holds here.
TEST(ZoomStep, AnEmptyWindowStaysWhereItIs) {
  double xMin = 4.0, xMax = 4.0, yMin = -1.0, yMax = -1.0;
  ZoomStep(xMin, xMax, yMin, yMax, kZoomOut);
  EXPECT_EQ(xMin, 4.0);
  EXPECT_EQ(xMax, 4.0);
  EXPECT_EQ(yMin, -1.0);
  EXPECT_EQ(yMax, -1.0);
}

// 50 units at 2.5 pixels give 125 and 200 give 500; the height comes out positive.
TEST(ExtentSizeInPixels, MeasuresWidthAndHeightUpwardsThroughTheSurface) {
  CFakeViewSurface surface;
  surface.scale = 2.5;
  double width = 0.0, height = 0.0;
  ExtentSizeInPixels(surface, 10.0, 60.0, -20.0, 180.0, width, height);
  EXPECT_DOUBLE_EQ(width, 125.0);
  EXPECT_DOUBLE_EQ(height, 500.0);
}

}  // namespace
