/*
 * Brings the settings' copy of the extent and the axes frame into line with the view state. Sizes
 * are measured by projecting world corners through the surface, so they follow the mapping it has
 * at the time of the call.
 */
#include "view/ExtentSteps.h"

#include "model/GlobalSettings.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

CAxesFrame* AxesOf(const CViewContext& context) {
  return context.scene ? context.scene->GetAxesFrame() : nullptr;
}

}  // namespace

// Three corners are enough: the width comes from the bottom edge, the height from the left one. A
// bottom row of 400 and a top row of 100 give a height of 300.
void ExtentSizeInPixels(IViewSurface& surface, double xMin, double xMax, double yMin, double yMax,
                        double& width, double& height) {
  int leftX, bottomY, rightX, rightY, topX, topY;
  surface.WorldToScreen(xMin, yMin, leftX, bottomY);
  surface.WorldToScreen(xMax, yMin, rightX, rightY);
  surface.WorldToScreen(xMin, yMax, topX, topY);
  width = rightX - leftX;
  // Window rows grow downwards: the top corner has the smaller row.
  height = bottomY - topY;
}

// With originX 1000 and m_dXMin 5, viewXMin becomes 1005.
void RecordDisplayedExtent(CViewContext& context, const CViewState& state) {
  CGlobalSettings& settings = *context.settings;
  settings.viewXMax = settings.originX + state.m_dXMax;
  settings.viewYMax = settings.originY + state.m_dYMax;
  settings.viewXMin = settings.originX + state.m_dXMin;
  settings.viewYMin = settings.originY + state.m_dYMin;
}

void UpdateAxesSize(CViewContext& context, const CViewState& state) {
  CAxesFrame* axes = AxesOf(context);
  if (!axes) return;
  double width = 0.0, height = 0.0;
  ExtentSizeInPixels(*context.surface, state.m_dXMin, state.m_dXMax, state.m_dYMin, state.m_dYMax,
                     width, height);
  axes->SetXYPair(width, height);
}

void ResetAxesOffset(CViewContext& context) {
  CAxesFrame* axes = AxesOf(context);
  if (!axes) return;
  axes->SetPosition(0, 0);
  axes->MoveBy(0, 0, 0);
}
