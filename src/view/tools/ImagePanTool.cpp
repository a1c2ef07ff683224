/*
 * Passes drags to the shared pan tool and refits the image only when the release left the press
 * pixel.
 */
#include "view/tools/ImagePanTool.h"

#include "view/ToolState.h"
#include "view/tools/ImageToolTarget.h"
#include "view/tools/PanTool.h"

void CImagePanTool::OnDrag(const CToolEvent& event) { m_drag.OnDrag(event); }

bool CImagePanTool::OnRelease(const CToolEvent& event) {
  if (event.window != m_tools.m_ptPress) m_images.UpdateImageTransform();
  return true;
}
