#pragma once
// The main frame: the view in the middle and the status bar, whose first pane carries the
// loaders' progress bar.

#include <QMainWindow>

class CQOVA_GUIView;
class CQtProgress;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(CQtProgress* progress = nullptr, QWidget* parent = nullptr);
  ~CMainFrame() override;

  CQOVA_GUIView* GetView() const { return m_view; }

 private:
  CQOVA_GUIView* m_view = nullptr;
  CQtProgress* m_progress = nullptr;
};
