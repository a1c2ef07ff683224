/*
 * Ticks the animation step by hand over a scene with one mesh layer and a fake surface, then
 * checks the vector and streamline phases and the number of redraws. Whether a tick does anything
 * depends on three things together: the layer's style, the switches in the view state and the
 * data-loaded setting. Each test sets these before it calls OnAnimationTimer.
 */
#include "view/AnimationStep.h"

#include <gtest/gtest.h>

#include <vector>

#include "FakeViewSurface.h"
#include "model/GlobalSettings.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

class AnimationStepTest : public ::testing::Test {
 protected:
  AnimationStepTest() {
    settings.dataLoaded = 1;
    layer = scene.AddLayerGroup("Mesh", 0)->AddLayer("Mesh", 0);
  }

  CGlobalSettings settings;
  CScene scene;
  CPlotLayer* layer = nullptr;
  CFakeViewSurface surface;
  // Points at the settings, scene and surface declared above, and the step below is built from it
  // and the state, so the step stays last.
  CViewContext context{&settings, nullptr, nullptr, &scene, &surface};
  CViewState state;
  CAnimationStep step{context, state};
};

TEST_F(AnimationStepTest, WithNeitherAnimationSwitchedOnNothingIsRedrawn) {
  layer->Style().vectors = 1;
  layer->Style().streamlines = 1;
  for (int tick = 0; tick < 3; ++tick) step.OnAnimationTimer();
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_EQ(scene.GetVectorPhase(), 0);
}

TEST_F(AnimationStepTest, BothAnimationsAlternateTheirPhasesWithTwoRedrawsATick) {
  layer->Style().vectors = 1;
  layer->Style().streamlines = 1;
  state.m_bAnimateVectors = state.m_bAnimateStreamlines = 1;
  std::vector<int> vectors, streamlines;
  for (int tick = 0; tick < 4; ++tick) {
    step.OnAnimationTimer();
    vectors.push_back(scene.GetVectorPhase());
    streamlines.push_back(scene.GetStreamlinePhase());
  }
  // From 0 the phase goes to 1 and then swings between 2 and 1; it doesn't come back to 0.
  EXPECT_EQ(vectors, (std::vector<int>{1, 2, 1, 2}));
  EXPECT_EQ(streamlines, (std::vector<int>{1, 2, 1, 2}));
  // 4 ticks times 2 animations, each asking for its own redraw.
  EXPECT_EQ(surface.redraws, 8);
}

TEST_F(AnimationStepTest, ASwitchedOnAnimationNeedsItsLayerToShowItAndDataLoaded) {
  state.m_bAnimateVectors = state.m_bAnimateStreamlines = 1;
  layer->Style().vectors = 1;
  settings.dataLoaded = 0;
  step.OnAnimationTimer();
  EXPECT_EQ(surface.redraws, 0);
  settings.dataLoaded = 1;
  step.OnAnimationTimer();
  EXPECT_EQ(surface.redraws, 1) << "the layer shows no streamlines";
  EXPECT_EQ(scene.GetStreamlinePhase(), 0);
}

}  // namespace
