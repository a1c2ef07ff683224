/*
 * Forwards the mouse dispatch's requests to the view, which does the work.
 */
#include "view/ui/MouseWindow.h"

#include "view/ui/FrameBars.h"
#include "view/ui/QOVA_GUIView.h"

bool CMouseWindow::WindowToWorld(int x, int y, double& worldX, double& worldY, double& worldZ) {
  return m_view.ClientToWorld(x, y, worldX, worldY, worldZ);
}

// The view may have no frame yet, in which case the text is dropped.
void CMouseWindow::SetCursorPaneText(const std::string& text) {
  if (IFrameBars* frame = m_view.GetMainFrame())
    frame->SetCursorPaneText(QString::fromStdString(text));
}

void CMouseWindow::UpdateCursor() { m_view.OnSetCursor(); }

void CMouseWindow::RepaintOverlay() { m_view.repaint(); }
