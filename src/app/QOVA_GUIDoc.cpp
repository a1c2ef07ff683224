/*
 * Names the open document and passes update requests straight to the view; without a view they do
 * nothing.
 */
#include "app/QOVA_GUIDoc.h"

#include "io/Paths.h"
#include "view/ui/QOVA_GUIView.h"

bool CQOVA_GUIDoc::OnNewDocument() {
  m_pathName.clear();
  SetTitle("Untitled");
  return true;
}

bool CQOVA_GUIDoc::OnOpenDocument(const std::string& path) {
  // A refused path returns before path or title changes.
  if (!m_geometry.OnOpenDocument(path)) return false;
  m_pathName = m_geometry.GetOpenedPath();
  std::string fileName;
  SplitPath(m_pathName, fileName, 1);
  SetTitle(fileName);
  return true;
}

void CQOVA_GUIDoc::SendInitialUpdate() {
  if (m_view) m_view->OnInitialUpdate();
}

void CQOVA_GUIDoc::UpdateAllViews(int hint) {
  if (m_view) m_view->OnUpdate(hint);
}

void CQOVA_GUIDoc::SetTitle(const std::string& title) {
  m_title = title;
  // The QPointer goes null with the frame; m_title is kept regardless.
  if (m_frame) m_frame->setWindowTitle(QString::fromStdString(title) + " - QOVA_GUI");
}
