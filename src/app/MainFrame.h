#pragma once
// The program's one top-level window: the view in the middle, the toolbars, the status bar with
// its five panes, and the docking panels. Menus and toolbars are built from the command
// catalogue; every command goes to the view's router, in which the frame registers its own bar
// toggles. The frame shows the tree's and the bars' pop-up menus, and keeps the bars' layout in
// the profile between runs. The view reaches the frame as its IFrameBars.

#include <QMainWindow>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "view/ui/FrameBars.h"

class CCommandActions;
class CControlToolBar;
class CQOVA_GUIView;
class CQtProgress;
class CTreeViewBar;
class CXYPlotBar;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public IFrameBars {
  Q_OBJECT

 public:
  static constexpr const char* kBarStateSection = "QOVA2DBarState";

  explicit CMainFrame(CQtProgress* progress = nullptr, QWidget* parent = nullptr);
  ~CMainFrame() override;

  CQOVA_GUIView* GetView() const { return m_view; }

  // Pane 3: what lies under the cursor. Pane 4: the case and run shown, as wide as they need.
  void SetCursorPaneText(const QString& text) override;
  void SetCasePaneText(const QString& text) override;
  QLabel* Pane(int index) const;

  // True when the layout saved in the profile section is whole and names only bars this frame
  // has; no saved layout passes too.
  bool VerifyBarState(const QString& profileSection) const;

  // A bar, panel or the status bar by its window id; null for an unknown id.
  QWidget* Bar(int barId) const;
  bool IsBarShown(int barId) const override;
  void ShowControlBar(int barId, bool show) override;

  // IFrameBars: the XY Plot panel's graph, the 3D Plot Control bar and the cross-section bar's
  // data types and slider.
  CGraph2DZYX* XYPlotGraph() const override;
  IPlaneBarHost* PlotControlBar() const override;
  ICrossSectionBarHost* CrossSectionBar() const override;
  void FillPlaybackBar(QToolBar* bar) override;

  // Brings up the pop-up menu a right click at `globalPos` calls for.
  void OnContextMenu(const QPoint& globalPos);
  QMenu* PopupMenu(int resource) const;

  CCommandActions& Actions() const { return *m_actions; }

  // The bars, by the names the view knows them.
  QToolBar* m_wndToolBar = nullptr;
  QToolBar* m_wndViewBar = nullptr;
  QToolBar* m_wndViewToolBar = nullptr;
  QToolBar* m_wndSimulationBar = nullptr;
  QToolBar* m_wndMeshEditingBar = nullptr;
  QToolBar* m_wndImageEditingBar = nullptr;
  CControlToolBar* m_wndCrossSectionBar = nullptr;
  // The 3D Plot Control bar floats in a window of its own, which never docks.
  CControlToolBar* m_wnd3DPlotControlBar = nullptr;
  QDockWidget* m_wnd3DPlotControlWindow = nullptr;
  CXYPlotBar* m_wndXYPlot = nullptr;
  CTreeViewBar* m_wndFileView = nullptr;
  CTreeViewBar* m_wndVariableView = nullptr;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateStatusPanes();
  QToolBar* CreateToolBar(int resource);
  void CreateBars();
  void DockBars();
  void RegisterBarToggles();
  // F6 and Shift+F6 take the keyboard focus round the view and the shown panels.
  void RegisterPaneCommands();
  std::vector<QWidget*> Panes() const;
  void FocusNextPane(bool forward);
  void RestoreBarState();
  void SaveBarState();
  void ShowMessagePaneText(const QString& text);
  // The recent-file entries name the files of the application's list; empty slots are hidden.
  void UpdateRecentFileSlots();
  void UpdateCommandStates();
  std::vector<int> BarIds() const;

  CQOVA_GUIView* m_view = nullptr;
  CQtProgress* m_progress = nullptr;
  CCommandActions* m_actions = nullptr;
  std::vector<QLabel*> m_panes;
  std::map<int, QWidget*> m_bars;
  std::map<int, QMenu*> m_popupMenus;
  std::vector<QAction*> m_recentFileSlots;
  QTimer m_idleTimer;
};
