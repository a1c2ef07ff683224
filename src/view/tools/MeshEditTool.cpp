/*
 * Turns the edit kind fixed at construction into one CMeshLineEdit call per release. The event
 * already carries the release as a model point, while the press is kept as a window pixel and has
 * to be converted here.
 */
#include "view/tools/MeshEditTool.h"

#include "model/GlobalSettings.h"
#include "view/MeshLineEdit.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

bool CMeshEditTool::OnRelease(const CToolEvent& event) {
  const CPoint3 release{event.modelX, event.modelY, event.modelZ};
  CPoint3 press;
  double worldX = 0.0, worldY = 0.0;
  m_context.surface->ScreenToWorld(m_tools.m_ptPress.x, m_tools.m_ptPress.y, worldX, worldY);
  // World plus origin gives model coordinates: world 10 with originX 5000 becomes 5010. Only x and
  // y are set for the press.
  press.x = worldX + m_context.settings->originX;
  press.y = worldY + m_context.settings->originY;
  switch (m_what) {
    case kAddILine:
      m_edit.AddLine(MeshDirection::I, release);
      break;
    case kAddJLine:
      m_edit.AddLine(MeshDirection::J, release);
      break;
    case kDeleteILine:
      m_edit.DeleteLine(MeshDirection::I, release);
      break;
    case kDeleteJLine:
      m_edit.DeleteLine(MeshDirection::J, release);
      break;
    case kMoveILine:
      m_edit.MoveLine(MeshDirection::I, press, release);
      break;
    case kMoveJLine:
      m_edit.MoveLine(MeshDirection::J, press, release);
      break;
    case kMoveNode:
      m_edit.MoveNode(press, release);
      break;
  }
  return true;
}
