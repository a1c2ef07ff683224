/*
 * Gathers the program's settings and a displayed extent into the frame the scene draws, and keeps
 * the scene's projections in step with it. MakeFrameSettings only reads, so a frame can be built
 * without touching scene or settings. PrepareViewFrame runs before the drawing: it projects the
 * background image, then the scene, and fits the scene to the frame it returns. That same frame
 * goes to FollowBankErosionGroup once the picture is drawn.
 */
#include "view/ViewFrame.h"

#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewState.h"

namespace {

// The sedimentResultStage value at which MakeFrameSettings sets bankErosionShown, the flag
// FollowBankErosionGroup later tests.
constexpr int kBankErosionHistory = 4;

}  // namespace

WindowMargins ClientWindow(const CGlobalSettings& s) {
  // The margins go in the order 3, 4, 2, 1, the order ComputeViewProjection also gives
  // SetViewportSize. Change both together, or the frame and the scene's viewport would disagree.
  return {s.clientWidth, s.clientHeight, s.margin3, s.margin4, s.margin2, s.margin1};
}

FrameSettings MakeFrameSettings(const CGlobalSettings& s, double xMin, double xMax, double yMin,
                                double yMax) {
  FrameSettings frame;
  frame.window = ClientWindow(s);
  frame.xMin = xMin, frame.xMax = xMax, frame.yMin = yMin, frame.yMax = yMax;
  frame.viewXMin = s.viewXMin, frame.viewXMax = s.viewXMax;
  frame.viewYMin = s.viewYMin, frame.viewYMax = s.viewYMax;
  frame.originX = s.originX, frame.originY = s.originY, frame.originZ = s.originZ;
  frame.modelXMin = s.modelXMin, frame.modelXMax = s.modelXMax;
  frame.modelYMin = s.modelYMin, frame.modelYMax = s.modelYMax;
  frame.modelZMin = s.modelZMin, frame.modelZMax = s.modelZMax;
  frame.geoCos = s.geoCos, frame.geoSin = s.geoSin, frame.geoX0 = s.geoX0, frame.geoY0 = s.geoY0;
  frame.modelMode = ModelModeOf(s.modelMode);
  frame.dryDepth = s.criticalDepth;
  frame.showAxes = s.showAxes;
  frame.bankErosionShown = s.sedimentResultStage == kBankErosionHistory;
  frame.shapeLayerCount = s.shapeFileCount;
  frame.imageAngle = s.imageAngle;
  frame.fontName = s.fontName;
  frame.fontSize = s.titleFontSize;
  return frame;
}

FrameSettings MakeViewFrame(const CGlobalSettings& settings, const CViewState& state) {
  return MakeFrameSettings(settings, state.m_dXMin, state.m_dXMax, state.m_dYMin, state.m_dYMax);
}

void ComputeViewProjection(CScene& scene, CGlobalSettings& settings, const CViewState& state) {
  const FrameSettings frame = MakeViewFrame(settings, state);
  // The scene gets its viewport before it works out the projection; the result is written back to
  // viewSpan, which is why the settings are not const here.
  scene.SetViewportSize(settings.clientWidth, settings.clientHeight, settings.margin3,
                        settings.margin4, settings.margin2, settings.margin1);
  settings.viewSpan = scene.ComputeProjection(frame.xMin, frame.xMax, frame.yMin, frame.yMax,
                                              frame.ModelWidth(), frame.ModelHeight());
}

WindowMargins ImageClientWindow(CGlobalSettings& settings) {
  // The 1 is stored in the settings, not just returned: a client area of 800 by 0 stays 800 by 1
  // for whatever reads it next.
  if (settings.clientHeight == 0) settings.clientHeight = 1;
  if (settings.clientWidth == 0) settings.clientWidth = 1;
  return ClientWindow(settings);
}

FrameSettings PrepareViewFrame(CScene& scene, CGlobalSettings& settings, const CViewState& state,
                               const CImagePlacement& placement) {
  CBackgroundImage* image = scene.GetBackgroundImage();
  // The image is projected only while it exists, is shown and the scene is in plan view. This
  // comes first because ImageClientWindow may raise a zero side, and the scene's projection and
  // the frame below then use the same size.
  if (image && image->GetShown() && scene.GetPlanView()) {
    const std::array<double, 4>& rect = placement.m_dImageRect;
    image->ComputeProjection(rect[0], rect[1], rect[2], rect[3], ImageClientWindow(settings),
                             settings.imageAngle);
  }
  ComputeViewProjection(scene, settings, state);
  const FrameSettings frame = MakeViewFrame(settings, state);
  scene.FitToWindow(frame);
  return frame;
}

void FollowBankErosionGroup(CScene& scene, const FrameSettings& frame) {
  // Called for its effect on the scene's current group; the group it returns is not needed.
  if (frame.bankErosionShown) scene.GetLayerGroupByNumber(0);
}
