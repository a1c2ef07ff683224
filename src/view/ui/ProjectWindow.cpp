/*
 * Forwards window requests to the view, except the wizard's, which goes to the run window. Both
 * are held by reference and must outlive this object.
 */
#include "view/ui/ProjectWindow.h"

#include "model/TreeControl.h"
#include "project/Project.h"
#include "view/ui/FrameBars.h"
#include "view/ui/QOVA_GUIView.h"
#include "view/ui/RunWindow.h"

void CProjectWindow::CloseWizard() { m_runWindow.DestroyWizard(); }

void CProjectWindow::CloseHistoryPlayer() { m_view.CloseHistoryPlayer(); }

void CProjectWindow::CloseDataProbe() { m_view.CloseDataProbe(); }

void CProjectWindow::SetDocumentTitle(const std::string& title) { m_view.SetDocumentTitle(title); }

void CProjectWindow::SetCasePaneText(const std::string& text) { m_view.SetCasePaneText(text); }

void CProjectWindow::SetCursorPaneText(const std::string& text) {
  // Without a main frame the text is dropped, not kept for later.
  if (IFrameBars* frame = m_view.GetMainFrame())
    frame->SetCursorPaneText(QString::fromStdString(text));
}

void CProjectWindow::EmptyTrees() {
  for (ITreeControl* tree : {m_view.FileViewTree(), m_view.VariableViewTree()})
    if (tree) tree->DeleteAllItems();
}

void CProjectWindow::AttachTrees(CProject& project) {
  project.SetProjectTreePanel(m_view.FileViewTree());
  project.SetDataTreeCtrl(m_view.VariableViewTree());
}

void CProjectWindow::ReplaceScene() { m_view.ReplaceScene(); }

// The redraw starts from white and adds the scene only while data is loaded, so the window empties
// only once the loaded flag is 0.
void CProjectWindow::ClearWindow() { m_view.OnDraw(); }
