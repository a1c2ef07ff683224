/*
 * Sets both angles from those saved at the press plus the whole pixel offset, so repeated moves do
 * not add up errors.
 */
#include "view/tools/RotateTool.h"

#include "render/Scene.h"
#include "view/ToolState.h"
#include "view/ViewContext.h"

namespace {

constexpr double kDegreesPerPixel = 0.1;

}  // namespace

void CRotateTool::OnDrag(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  if (!scene) return;
  m_tools.m_ptLast = event.window;
  const CPixelPoint& press = m_tools.m_ptPress;
  const CPixelPoint& last = m_tools.m_ptLast;
  // A drag 50 pixels down adds 5 degrees to the saved X angle.
  scene->SetRotationX(m_tools.m_dPressAngles[0] + kDegreesPerPixel * (last.y - press.y));
  scene->SetRotationZ(m_tools.m_dPressAngles[2] + kDegreesPerPixel * (last.x - press.x));
  scene->SetInteractive(1);
  m_context.surface->Redraw();
}
