/*
 * Passes each release's window pixel to the image target, y still downwards.
 */
#include "view/tools/ReferencePointTool.h"

#include "view/tools/ImageToolTarget.h"

bool CReferencePointTool::OnRelease(const CToolEvent& event) {
  m_images.OnReferencePointReleased(event.window.x, event.window.y);
  return true;
}
