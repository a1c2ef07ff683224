#include "app/MainFrame.h"

#include <QStatusBar>

#include "platform/qt/QtPlatform.h"
#include "view/ui/QOVA_GUIView.h"

CMainFrame::CMainFrame(CQtProgress* progress, QWidget* parent)
    : QMainWindow(parent), m_progress(progress) {
  setWindowTitle("Untitled - QOVA_GUI");
  m_view = new CQOVA_GUIView(this);
  setCentralWidget(m_view);
  statusBar()->showMessage("Ready");
  if (m_progress) m_progress->SetStatusBar(statusBar());
  resize(1024, 768);
}

CMainFrame::~CMainFrame() {
  if (m_progress) m_progress->SetStatusBar(nullptr);
}
