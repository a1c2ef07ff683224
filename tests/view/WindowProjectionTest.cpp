// Window and world coordinates through the last projection's matrices, on matrices where every
// term counts: a viewport set in by margins, a turned and shifted model view.

#include "view/WindowProjection.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

void SetOrtho(double* m, double left, double right, double bottom, double top, double nearZ,
              double farZ) {
  for (int i = 0; i < 16; ++i) m[i] = 0.0;
  m[0] = 2.0 / (right - left);
  m[5] = 2.0 / (top - bottom);
  m[10] = -2.0 / (farZ - nearZ);
  m[12] = -(right + left) / (right - left);
  m[13] = -(top + bottom) / (top - bottom);
  m[14] = -(farZ + nearZ) / (farZ - nearZ);
  m[15] = 1.0;
}

// A turn about z, a tilt about x and a shift, as a model view would hold them.
void SetTurnedAndShifted(double* m, double turnDegrees, double tiltDegrees, double dx, double dy,
                         double dz) {
  const double a = turnDegrees * M_PI / 180.0, b = tiltDegrees * M_PI / 180.0;
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  // Rx(b) * Rz(a), column-major, then the shift in the last column.
  const double values[16] = {ca,  cb * sa, sb * sa, 0.0, -sa, cb * ca, sb * ca, 0.0,
                             0.0, -sb,     cb,      0.0, dx,  dy,      dz,      1.0};
  for (int i = 0; i < 16; ++i) m[i] = values[i];
}

struct Projection {
  std::string name;
  CProjectionMatrices matrices;
};

Projection PlanView() {
  Projection s{"plan view with margins", {}};
  SetOrtho(s.matrices.projection, -35.0, 265.0, 12.5, 212.5, -1000.0, 1000.0);
  SetTurnedAndShifted(s.matrices.modelView, 0.0, 0.0, 0.0, 0.0, 0.0);
  s.matrices.viewport[0] = 10;
  s.matrices.viewport[1] = 10;
  s.matrices.viewport[2] = 620;
  s.matrices.viewport[3] = 410;
  return s;
}

Projection TurnedView() {
  Projection s{"turned, tilted and shifted", {}};
  SetOrtho(s.matrices.projection, -150.0, 170.0, -90.0, 130.0, -500.0, 800.0);
  SetTurnedAndShifted(s.matrices.modelView, 33.0, -57.0, 12.25, -40.5, 3.0);
  s.matrices.viewport[0] = 100;
  s.matrices.viewport[1] = 50;
  s.matrices.viewport[2] = 537;
  s.matrices.viewport[3] = 389;
  return s;
}

constexpr double kTolerance = 1e-7;

// The row is turned over by the client height, which is not the viewport's height when the
// picture has margins, and not height - 1.
TEST(WindowProjection, WindowToWorldTurnsTheRowOverByTheClientHeight) {
  const Projection setup = PlanView();
  const CProjectionMatrices& m = setup.matrices;
  constexpr int kClientHeight = 430;
  const double clicks[][2] = {{10.0, 420.0}, {320.0, 215.0}, {629.0, 11.0}};
  for (const auto& click : clicks) {
    double ex, ey, ez;
    gluUnProject(click[0], kClientHeight - click[1], 0.5, m.modelView, m.projection, m.viewport,
                 &ex, &ey, &ez);
    double wx = 0, wy = 0, wz = 0;
    ASSERT_TRUE(WindowToWorld(m, kClientHeight, click[0], click[1], &wx, &wy, &wz));
    EXPECT_NEAR(wx, ex, kTolerance);
    EXPECT_NEAR(wy, ey, kTolerance);
    EXPECT_NEAR(wz, ez, kTolerance);
  }
  // The bottom-left corner of the viewport is the bottom-left of the model window.
  double wx = 0, wy = 0, wz = 0;
  WindowToWorld(m, kClientHeight, 10.0, kClientHeight - 10.0, &wx, &wy, &wz);
  EXPECT_NEAR(wx, -35.0, kTolerance);
  EXPECT_NEAR(wy, 12.5, kTolerance);
}

// In a plan view (turned about z at most) the depth does not move a point across the window, so
// the middle depth of both ways meets the same point.
TEST(WindowProjection, WindowToWorldInvertsWorldToWindowInAPlanView) {
  constexpr int kClientHeight = 600;
  Projection turnedPlan = TurnedView();
  turnedPlan.name = "plan view turned about z";
  SetTurnedAndShifted(turnedPlan.matrices.modelView, 33.0, 0.0, 12.25, -40.5, 3.0);
  for (const Projection& setup : {PlanView(), turnedPlan}) {
    SCOPED_TRACE(setup.name);
    const double points[][2] = {{17.75, -3.5}, {250.0, 190.0}, {-60.0, 44.0}};
    for (const auto& p : points) {
      double sx, sy, sz;
      ASSERT_TRUE(WorldToWindow(setup.matrices, p[0], p[1], &sx, &sy, &sz));
      double wx, wy, wz;
      ASSERT_TRUE(
          WindowToWorld(setup.matrices, kClientHeight, sx, kClientHeight - sy, &wx, &wy, &wz));
      EXPECT_NEAR(wx, p[0], 1e-6);
      EXPECT_NEAR(wy, p[1], 1e-6);
    }
  }
}

TEST(WindowProjection, FailsWithoutChangingTheOutputsWhenNothingHasBeenDrawn) {
  CProjectionMatrices nothingDrawn;  // empty viewport
  double wx = 7.0, wy = 8.0, wz = 9.0;
  EXPECT_FALSE(WindowToWorld(nothingDrawn, 480, 10.0, 10.0, &wx, &wy, &wz));
  EXPECT_EQ(wx, 7.0);
  EXPECT_EQ(wy, 8.0);
  EXPECT_EQ(wz, 9.0);

  CProjectionMatrices flattened = PlanView().matrices;
  flattened.projection[0] = 0.0;  // no width: nothing to invert
  EXPECT_FALSE(WindowToWorld(flattened, 480, 10.0, 10.0, &wx, &wy, &wz));
  EXPECT_EQ(wx, 7.0);
}

}  // namespace
