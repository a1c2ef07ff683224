/*
 * Forwards releases only while m_bPolygonStarted is 1 and a callback is set.
 */
#include "view/tools/RectangularMeshTool.h"

#include "view/ToolState.h"

bool CRectangularMeshTool::OnRelease(const CToolEvent& event) {
  if (m_tools.m_bPolygonStarted == 1 && m_addCorner) m_addCorner(event.modelX, event.modelY);
  return true;
}
