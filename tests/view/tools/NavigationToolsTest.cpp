// The navigation tools and the wheel through the mouse dispatch, over a fake window (2 pixels a
// world unit, y upwards in the world) with a coordinate origin far from zero, an axes frame
// and a background image whose own plane is neither the world's nor square.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <tuple>

#include "FakeMouseHost.h"
#include "FakeViewSurface.h"
#include "SettingsScope.h"
#include "model/MeshNode.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ImagePlacement.h"
#include "view/MouseDispatch.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"
#include "view/tools/OverlayShapes.h"
#include "view/tools/ToolTable.h"

namespace {

// A local coordinate plus this origin is the global one, so local x 20 is global 351220.5. With
// values this large, an origin left out or added twice cannot pass unnoticed.
constexpr double kOriginX = 351200.5, kOriginY = -4250.25;

// Mouse events enter through dispatch, which passes them to the tool that the table holds for the
// current mode; menu commands enter through router. Both paths end in zoom, which changes the
// world extent in state, the image windows in placement and the axes frame in scene. The tests
// then read those objects and count the redraws that the fake surface was asked for. The members
// refer to one another, so their order of declaration is also the order in which they must be
// built.
class NavigationToolsTest : public testing::Test {
 protected:
  NavigationToolsTest()
      : settings(*m_scope),
        context{&settings, nullptr, nullptr, &scene, &surface, nullptr},
        zoom(context, state, placement, toolState),
        host(surface),
        dispatch(context, state, toolState, table, zoom, host) {
    settings.dataLoaded = 1;
    settings.originX = kOriginX, settings.originY = kOriginY;
    settings.clientWidth = surface.width, settings.clientHeight = surface.height;
    zoom.Register(router);
    // The dispatch was built on a table that was still empty; the tools have to be in it before
    // the first mouse event.
    zoom.RegisterTools(table);
    scene.Initialize(nullptr, ClientWindow(settings));
    scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0)->Initialize("mesh", 0, 0);
    scene.ComputeDataExtent(nodes.data(), 2, 2, 1, 0.0);
    // The starting view is 50 by 200 world units, and the numbers expected below are worked out
    // from it. At 2 pixels a unit, window point (x, y) is world (x / 2 - 5, 230 - y / 2).
    state.m_dXMin = 10.0, state.m_dXMax = 60.0, state.m_dYMin = -20.0, state.m_dYMax = 180.0;
    // The image window and its full-size extent start out different, so a test can tell which of
    // the two a gesture changed.
    placement.m_dImageRect = {-100.0, 300.0, 5.0, 55.0};
    placement.m_dImageExtent = {-50.0, 250.0, 0.0, 60.0};
    // The projection takes the same four numbers as m_dImageRect, so ImagePoint measures in the
    // plane that the placement describes.
    Image().ComputeProjection(-100.0, 300.0, 5.0, 55.0, ClientWindow(settings), 0.0);
  }

  CBackgroundImage& Image() { return *scene.GetBackgroundImage(); }
  CAxesFrame& Axes() { return *scene.GetAxesFrame(); }
  std::array<double, 4> Extent() const {
    return {state.m_dXMin, state.m_dXMax, state.m_dYMin, state.m_dYMax};
  }
  // The image-plane point under a window point.
  std::array<double, 2> ImagePoint(int x, int y) {
    // Tests take these points before the gesture, while the image still has its starting
    // projection.
    std::array<double, 2> point{};
    EXPECT_TRUE(Image().ScreenToWorld(x, y, point[0], point[1]));
    return point;
  }
  void Drag(int x0, int y0, int x1, int y1) {
    dispatch.OnLButtonDown(x0, y0);
    // The stop halfway gives the tool an intermediate position, so the outcome has to depend on
    // the press and the last point, not on the number of moves.
    dispatch.OnMouseMove((x0 + x1) / 2, (y0 + y1) / 2, true);
    dispatch.OnMouseMove(x1, y1, true);
    dispatch.OnLButtonUp(x1, y1);
  }
  int AxesDragOffsetX() {
    // With the frame's own position set to zero, what the layout adds is the drag offset alone.
    // This overwrites the position, so a test that also checks the position must do that first.
    Axes().SetPosition(0, 0);
    Axes().UpdateLayout(ClientWindow(settings));
    return Axes().GetPositionX();
  }

  CSettingsScope m_scope;
  CGlobalSettings& settings;
  std::array<CMeshNode, 4> nodes{};  // the layer's grid, which the axes frame is made for
  CScene scene;
  CFakeViewSurface surface;
  CViewContext context;
  CViewState state;
  CToolState toolState;
  CImagePlacement placement;
  CToolTable table;
  CZoomCommands zoom;
  CFakeMouseHost host;
  CMouseDispatch dispatch;
  CCommandRouter router;
};

TEST_F(NavigationToolsTest, ZoomAndPanToggleTheirToolAndAreCheckedInTheirMode) {
  struct Case {
    int command, mode;
  };
  for (const Case c : {Case{kViewZoom, kToolZoomBox}, Case{kViewPan, kToolPan}}) {
    SCOPED_TRACE(c.command);
    // Starting from a third mode shows that the first execution switches into the tool from
    // elsewhere; the second, given in the tool's own mode, switches back to none.
    toolState.m_nToolMode = kToolRotate;
    toolState.m_nToolStage = 1;
    router.Execute(c.command);
    EXPECT_EQ(toolState.m_nToolMode, c.mode);
    CCmdUI checked(c.command);
    router.Update(checked);
    EXPECT_TRUE(checked.IsEnabled());
    EXPECT_TRUE(checked.IsChecked());
    router.Execute(c.command);
    EXPECT_EQ(toolState.m_nToolMode, kToolNone);
    // The tools' counters are theirs: a change of mode leaves them.
    EXPECT_EQ(toolState.m_nToolStage, 1);
    CCmdUI unchecked(c.command);
    router.Update(unchecked);
    EXPECT_FALSE(unchecked.IsChecked());
  }
  // Enabled with data or a background image loaded, else not.
  for (const auto& [data, image, enabled] :
       {std::tuple{0, 0, false}, std::tuple{0, 1, true}, std::tuple{1, 0, true}}) {
    settings.dataLoaded = data, settings.imageLoaded = image;
    for (int id : {kViewZoom, kViewPan}) {
      CCmdUI ui(id);
      router.Update(ui);
      EXPECT_EQ(ui.IsEnabled(), enabled) << id << " " << data << image;
    }
  }
}

TEST_F(NavigationToolsTest, ABoxEitherWayBecomesTheExtentWithItsGlobalCopyAndImageWindow) {
  toolState.m_nToolMode = kToolZoomBox;
  // Window (50, 100) is world (20, 180); (150, 300) is world (70, 80).
  const std::array<double, 2> imageA = ImagePoint(50, 100), imageB = ImagePoint(150, 300);
  Axes().SetPosition(7, 9);
  // Both a position and a drag are set beforehand, so the zeros checked after the zoom prove that
  // neither is left.
  Axes().MoveBy(0, 30, -40);
  Drag(50, 100, 150, 300);
  // The order is x min, x max, y min, y max. World y runs upwards, so the upper window row 100
  // gives the maximum 180 and row 300 the minimum 80.
  const std::array<double, 4> box{20.0, 70.0, 80.0, 180.0};
  EXPECT_EQ(Extent(), box);
  EXPECT_DOUBLE_EQ(settings.viewXMin, kOriginX + 20.0);
  EXPECT_DOUBLE_EQ(settings.viewXMax, kOriginX + 70.0);
  EXPECT_DOUBLE_EQ(settings.viewYMin, kOriginY + 80.0);
  EXPECT_DOUBLE_EQ(settings.viewYMax, kOriginY + 180.0);
  // The corners are sorted, so the expected window holds whichever way the image plane's axes run
  // in the window.
  const std::array<double, 4> imageBox{
      std::min(imageA[0], imageB[0]), std::max(imageA[0], imageB[0]),
      std::min(imageA[1], imageB[1]), std::max(imageA[1], imageB[1])};
  EXPECT_EQ(placement.m_dImageRect, imageBox);
  // The axes frame takes the box's size in pixels and loses its drag.
  EXPECT_DOUBLE_EQ(Axes().GetPixelWidth(), 100.0);
  EXPECT_DOUBLE_EQ(Axes().GetPixelHeight(), 200.0);
  Axes().UpdateLayout(ClientWindow(settings));
  EXPECT_EQ(Axes().GetPositionX(), 0);
  EXPECT_EQ(Axes().GetPositionY(), 0);
  EXPECT_GE(surface.redraws, 1);

  // From the lower right to the upper left: the same extent.
  state.m_dXMin = 10.0, state.m_dXMax = 60.0, state.m_dYMin = -20.0, state.m_dYMax = 180.0;
  // The image window was not put back to its start, so the world extent alone is compared here.
  Drag(150, 300, 50, 100);
  EXPECT_EQ(Extent(), box);
}

TEST_F(NavigationToolsTest, AClickOrABoxWithoutAreaLeavesBothExtents) {
  toolState.m_nToolMode = kToolZoomBox;
  const std::array<double, 4> extent = Extent(), image = placement.m_dImageRect;
  // The offset of 30 is a marker: it survives the click and is gone after the box without width.
  Axes().MoveBy(0, 30, -40);
  dispatch.OnLButtonDown(50, 100);
  dispatch.OnLButtonUp(50, 100);
  EXPECT_EQ(Extent(), extent);
  EXPECT_EQ(placement.m_dImageRect, image);
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_EQ(AxesDragOffsetX(), 30);  // a click is no box

  // A box of one column has no width: the extents stay, the axes frame still loses its drag.
  Drag(50, 100, 50, 300);
  EXPECT_EQ(Extent(), extent);
  EXPECT_EQ(placement.m_dImageRect, image);
  EXPECT_EQ(AxesDragOffsetX(), 0);
  // The whole drag costs one redraw, made at the release; its two moves ask for none.
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(NavigationToolsTest, TheBandFollowsThePointerWhileTheButtonIsDownAndGoesAtTheRelease) {
  toolState.m_nToolMode = kToolZoomBox;
  dispatch.OnLButtonDown(50, 100);
  dispatch.OnMouseMove(90, 140, true);
  COverlayShapes shown;
  dispatch.DrawOverlay(shown);
  ASSERT_EQ(shown.DashedRectangles().size(), 1u);
  // The band runs from the pressed point to the latest pointer position, in window pixels and
  // unsorted.
  EXPECT_EQ(shown.DashedRectangles()[0], (COverlayShapes::Rectangle{50, 100, 90, 140}));
  // Moving the band draws no picture: the window shows its kept one with the band over it.
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_EQ(scene.GetInteractive(), 0);
  dispatch.OnLButtonUp(120, 160);
  // A fresh collector is needed, as the first one still holds the rectangle drawn into it.
  COverlayShapes after;
  dispatch.DrawOverlay(after);
  EXPECT_TRUE(after.IsEmpty());
}

TEST_F(NavigationToolsTest, WheelInThenOutLeaves96PercentAndStepsTheImageAlike) {
  settings.imageLoaded = 1;
  // The first delta is four times the second and still counts as one step; otherwise the two would
  // not come out at 96 percent.
  for (const int delta : {480, -120}) dispatch.OnMouseWheel(delta);
  // One message is one step, however far the wheel turned.
  EXPECT_NEAR(state.m_dXMax - state.m_dXMin, 0.96 * 50.0, 1e-9);
  EXPECT_NEAR(state.m_dYMax - state.m_dYMin, 0.96 * 200.0, 1e-9);
  // The step keeps the centre: 50 units about x = 35 become 48, so the left edge moves from 10 to
  // 11.
  EXPECT_NEAR(state.m_dXMin, 11.0, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[1] - placement.m_dImageRect[0], 0.96 * 400.0, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[3] - placement.m_dImageRect[2], 0.96 * 50.0, 1e-9);
  EXPECT_DOUBLE_EQ(settings.viewXMin, kOriginX + state.m_dXMin);
  EXPECT_DOUBLE_EQ(settings.viewYMax, kOriginY + state.m_dYMax);
  // 48 world units at 2 pixels each are 96 pixels, with a tolerance of one pixel.
  EXPECT_NEAR(Axes().GetPixelWidth(), 2.0 * 0.96 * 50.0, 1.0);
  EXPECT_EQ(surface.redraws, 2);
  // In the plan view the wheel leaves interactive mode off; a delta of 0 is no step.
  EXPECT_EQ(scene.GetInteractive(), 0);
  dispatch.OnMouseWheel(0);
  EXPECT_EQ(surface.redraws, 2);
}

TEST_F(NavigationToolsTest, WheelOutsideThePlanViewStaysInteractiveUntilTheNextRelease) {
  scene.SetPlanView(0);
  toolState.m_nToolMode = kToolNone;
  dispatch.OnMouseWheel(120);
  dispatch.OnMouseWheel(120);
  // A move with the button up must not end interactive mode; the release below does, even though
  // no press came before it and no tool is chosen.
  dispatch.OnMouseMove(10, 10, false);
  EXPECT_EQ(scene.GetInteractive(), 1);
  dispatch.OnLButtonUp(10, 10);
  EXPECT_EQ(scene.GetInteractive(), 0);
  // The zoom-step commands make the same step without interactive mode.
  router.Execute(kViewIncreasinglyZoomIn);
  EXPECT_EQ(scene.GetInteractive(), 0);
}

TEST_F(NavigationToolsTest, RotateTurnsATenthOfADegreePerPixelAboutZAndX) {
  toolState.m_nToolMode = kToolRotate;
  scene.SetPlanView(0);
  // The turn about Y starts at a value other than zero, so that a drag which reset or changed it
  // would show.
  scene.SetRotationX(-30.0), scene.SetRotationY(12.0), scene.SetRotationZ(45.0);
  dispatch.OnLButtonDown(200, 200);
  dispatch.OnMouseMove(260, 230, true);
  dispatch.OnMouseMove(300, 250, true);
  // From the press to the last move the pointer goes 100 pixels right and 50 down, which makes 10
  // and 5 degrees. The intermediate move must not be counted twice.
  EXPECT_DOUBLE_EQ(scene.GetRotationZ(), 45.0 + 10.0);
  EXPECT_DOUBLE_EQ(scene.GetRotationX(), -30.0 + 5.0);
  EXPECT_DOUBLE_EQ(scene.GetRotationY(), 12.0);
  EXPECT_EQ(scene.GetInteractive(), 1);
  const int redraws = surface.redraws;
  dispatch.OnLButtonUp(300, 250);
  EXPECT_EQ(scene.GetInteractive(), 0);
  // Leaving interactive mode asks for one more redraw, with the angles already final.
  EXPECT_EQ(surface.redraws, redraws + 1);
}

TEST_F(NavigationToolsTest, PanMovesTheExtentByTheWorldDistanceAndTheAxesKeepTheDrag) {
  toolState.m_nToolMode = kToolPan;
  Axes().MoveBy(0, 4, 6);
  const std::array<double, 2> imageA = ImagePoint(100, 200), imageB = ImagePoint(130, 180);
  dispatch.OnLButtonDown(100, 200);
  dispatch.OnMouseMove(130, 180, true);
  // 30 pixels right is 15 world units; 20 up is 10.
  EXPECT_EQ(Extent(), (std::array<double, 4>{-5.0, 45.0, -30.0, 170.0}));
  // The same pixels measure differently in the image plane, so its shift is taken from image
  // points and not from the 15 and 10 world units.
  const double ex = imageB[0] - imageA[0], ey = imageB[1] - imageA[1];
  EXPECT_NEAR(placement.m_dImageRect[0], -100.0 - ex, 1e-9);
  EXPECT_NEAR(placement.m_dImageRect[3], 55.0 - ey, 1e-9);
  // Panning the view leaves the image's full-size extent alone, unlike Pan Image below.
  EXPECT_EQ(placement.m_dImageExtent, (std::array<double, 4>{-50.0, 250.0, 0.0, 60.0}));
  EXPECT_EQ(scene.GetInteractive(), 1);
  Axes().UpdateLayout(ClientWindow(settings));
  EXPECT_EQ(Axes().GetPositionX(), 30 + 4);  // the labels follow the drag
  EXPECT_EQ(Axes().GetPositionY(), -20 + 6);
  dispatch.OnLButtonUp(130, 180);
  EXPECT_EQ(scene.GetInteractive(), 0);
  Axes().UpdateLayout(ClientWindow(settings));
  EXPECT_EQ(Axes().GetPositionX(), 34);
  EXPECT_EQ(Axes().GetPositionY(), -14);
  // The 34 is still there with the position at zero, so the release added the 30 pixels to the
  // earlier offset of 4 and did not put them into the position.
  EXPECT_EQ(AxesDragOffsetX(), 34);
}

TEST_F(NavigationToolsTest, PanAtOnePixelMovesNothingAndLeavesTheAxesDrag) {
  toolState.m_nToolMode = kToolPan;
  Axes().MoveBy(0, 4, 6);
  const std::array<double, 4> extent = Extent();
  dispatch.OnLButtonDown(100, 200);
  dispatch.OnMouseMove(100, 200, true);
  dispatch.OnLButtonUp(100, 200);
  EXPECT_EQ(Extent(), extent);
  EXPECT_EQ(surface.redraws, 0);
  // The earlier offset of 4 stays: a pan without distance neither clears nor replaces it.
  EXPECT_EQ(AxesDragOffsetX(), 4);
}

TEST_F(NavigationToolsTest, PanImageMovesOnlyTheImageWindowsAndZoomToFullSizeKeepsTheMove) {
  toolState.m_nToolMode = kToolPanImage;
  const std::array<double, 4> extent = Extent();
  const std::array<double, 2> imageA = ImagePoint(100, 200), imageB = ImagePoint(140, 230);
  dispatch.OnLButtonDown(100, 200);
  dispatch.OnMouseMove(140, 230, true);
  dispatch.OnLButtonUp(140, 230);
  EXPECT_EQ(Extent(), extent);
  const double ex = imageB[0] - imageA[0], ey = imageB[1] - imageA[1];
  // Both ends of a range move by the same amount, so the image keeps its size and is only shifted.
  const std::array<double, 4> home{-50.0 - ex, 250.0 - ex, 0.0 - ey, 60.0 - ey};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(placement.m_dImageExtent[k], home[k], 1e-9) << k;
  EXPECT_NEAR(placement.m_dImageRect[0], -100.0 - ex, 1e-9);
  router.Execute(kViewZoomToFullSize);
  // Zooming to full size copies the full-size extent into the image window; as the pan moved that
  // extent too, the image does not jump back.
  EXPECT_EQ(placement.m_dImageRect, placement.m_dImageExtent);
}

}  // namespace
