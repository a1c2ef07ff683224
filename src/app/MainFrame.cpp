/*
 * Assembles the main window around the view and keeps its bars, panels, menus and status panes in
 * step with the commands. The view comes first, since its router carries the commands for every
 * button and menu entry; then come the status panes and bars, the menus, the docking and finally
 * the saved layout. The map m_bars gives each bar an id, under which it is toggled, checked in the
 * menus and named in the saved state. A timer calls UpdateCommandStates to refresh the controls,
 * and closing saves the layout before the view is taken down.
 */
#include "app/MainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <algorithm>

#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/ControlToolBar.h"
#include "app/LockKeys.h"
#include "app/MenuBuilder.h"
#include "app/TreeViewBar.h"
#include "app/XYPlotBar.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"
#include "view/BarStateRecord.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/FrameRules.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

constexpr const char* kBarStateKey = "Layout";
constexpr const char* kIdleText = "Ready";
// How often the toolbars catch up with the state of their commands while the program idles.
constexpr int kIdleUpdateMilliseconds = 250;
constexpr int kCasePaneWidth = 80;

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray ReadProfileBlob(const QString& section) {
  // An empty result stands for nothing saved, and the callers treat it so; without a platform or
  // profile it is the same.
  if (!g_pPlatform || !g_pPlatform->profile) return {};
  const std::string text =
      g_pPlatform->profile->GetString(section.toStdString(), kBarStateKey, std::string());
  return QByteArray::fromBase64(QByteArray::fromStdString(text));
}

ModelMode CurrentModelMode() {
  // Without settings the program counts as 2D, so the plane controls stay hidden.
  return g_pGlobalSettings ? ModelModeOf(g_pGlobalSettings->modelMode) : ModelMode::TwoD;
}
int DataLoaded() { return g_pGlobalSettings ? g_pGlobalSettings->dataLoaded : 0; }

}  // namespace

CMainFrame::CMainFrame(CQtProgress* progress, QWidget* parent)
    : QMainWindow(parent), m_progress(progress) {
  setWindowTitle("Untitled - QOVA_GUI");
  // The view comes first: it creates the settings every bar reads.
  m_view = new CQOVA_GUIView(this);
  setCentralWidget(m_view);
  m_actions = new CCommandActions(m_view->Router(), this);

  // Opens maximised; restores to four fifths of the screen.
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const FramePlacement placement = InitialFramePlacement(screen.width(), screen.height());
  // This geometry becomes the normal one, to which the window returns when the maximised state set
  // next is left.
  setGeometry(placement.left, placement.top, placement.width, placement.height);
  setWindowState(Qt::WindowMaximized);

  // The panes must exist before the first UpdateCommandStates, which writes to them by index.
  CreateStatusPanes();
  CreateBars();
  m_view->SetMainFrame(this);
  // Needs the trees, so it has to follow CreateBars.
  m_view->SetTreeControls(m_wndFileView->Tree(), m_wndVariableView->Tree());
  RegisterBarToggles();
  RegisterPaneCommands();
  // File > Open, the recent files, Print Setup, Print..., Print Preview, About and Exit belong
  // to the application.
  RegisterApplicationCommands(m_view->Router());
  BuildMainMenu(menuBar(), *m_actions, m_recentFileSlots);
  // The slots' menus are found through the actions themselves. Several slots may sit in one menu,
  // and the unique connection then keeps it from refreshing them once for each slot.
  for (QAction* slot : m_recentFileSlots)
    for (QObject* holder : slot->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(holder))
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFileSlots,
                Qt::UniqueConnection);
  UpdateRecentFileSlots();
  for (const ::PopupMenu& popup : CommandCatalogue::PopupMenus())
    m_popupMenus[popup.resource] = BuildPopupMenu(popup, *m_actions, this);
  m_actions->CreateShortcuts();
  // The default arrangement comes before RestoreBarState: restoreState can only place bars already
  // in the window, and with nothing saved the default stays.
  DockBars();
  m_wnd3DPlotControlWindow->move(placement.plotControlX, placement.plotControlY);

  RestoreBarState();
  // Whatever the saved layout says, the plane controls belong to the 3D model alone.
  ShowControlBar(FrameBars::kPlotControl, IsThreeD(CurrentModelMode()));

  connect(&m_idleTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
  m_idleTimer.start(kIdleUpdateMilliseconds);
  // Called once directly, so that the controls do not wait for the first tick of the timer.
  UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
  // The timer's slot touches the bars and panes deleted below.
  m_idleTimer.stop();
  // Takes the status bar and its labels away from the progress display, which may live longer than
  // this window.
  if (m_progress) m_progress->SetStatusBar(nullptr, {});
  // The panels and bars go before the view whose settings and router they use.
  for (QDockWidget* dock :
       {static_cast<QDockWidget*>(m_wndXYPlot), static_cast<QDockWidget*>(m_wndFileView),
        static_cast<QDockWidget*>(m_wndVariableView), m_wnd3DPlotControlWindow})
    delete dock;
  // Only direct children: the plane bar lies inside its dock window and went with it. Deleting the
  // bars also clears the global control pointers.
  for (QToolBar* bar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) delete bar;
  for (auto& [resource, menu] : m_popupMenus) delete menu;
  delete menuBar();
}

void CMainFrame::CreateStatusPanes() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QString::number(FrameBars::kStatusBar));
  // Listed with the other bars, so Bar and the show and hide methods work for the status bar too.
  m_bars[FrameBars::kStatusBar] = bar;
  const QString lockTexts[] = {"CAP", "NUM"};
  // The order is fixed, as other methods address the panes by index: 0 the message, 1 and 2 the
  // lock keys, 3 the cursor text, 4 the case.
  for (int index = 0; index < 5; ++index) {
    auto* pane = new QLabel(bar);
    pane->setObjectName(QString("pane%1").arg(index));
    int stretch = 0;
    switch (index) {
      case 0:
        pane->setFixedWidth(230);
        pane->setText(kIdleText);
        break;
      case 1:
      case 2:
        // Measured from the text once and then fixed, so the pane keeps its width while the key is
        // off and its text is empty.
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(lockTexts[index - 1]) + 8);
        pane->setAlignment(Qt::AlignCenter);
        break;
      case 3:
        // The one pane that stretches, taking up the width the fixed ones leave.
        stretch = 1;
        break;
      case 4:
        pane->setFixedWidth(kCasePaneWidth);
        pane->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        break;
    }
    // Permanent widgets only: a status tip would hide ordinary ones.
    bar->addPermanentWidget(pane, stretch);
    m_panes.push_back(pane);
  }
  if (m_progress) m_progress->SetStatusBar(bar, m_panes);
}

QToolBar* CMainFrame::CreateToolBar(int resource) {
  const ToolbarLayout* layout = CommandCatalogue::FindToolbar(resource);
  auto* bar = new QToolBar(FromView(layout->title), this);
  bar->setObjectName(QString::number(layout->barId));
  bar->setIconSize(QSize(16, 16));
  // Control and Covered items are passed over; bars with live controls are built by
  // CControlToolBar instead.
  for (const ToolbarItem& item : layout->items) {
    if (item.kind == ToolbarItemKind::Separator)
      bar->addSeparator();
    else if (item.kind == ToolbarItemKind::Button)
      bar->addAction(m_actions->CreateButton(item.id));
    else if (item.kind == ToolbarItemKind::Spare)
      bar->addAction(m_actions->CreateSpare(item.id));
  }
  // The id is both the key here and the bar's object name, so the toggles and the saved layout
  // mean the same bar.
  m_bars[layout->barId] = bar;
  return bar;
}

void CMainFrame::CreateBars() {
  using namespace CommandCatalogue;
  m_wndToolBar = CreateToolBar(kMainToolbar);

  // Made without a parent: setWidget below gives it to the dock window, which then owns it.
  m_wnd3DPlotControlBar = new CControlToolBar(CControlToolBar::kPlaneLayout, *m_actions);
  m_wnd3DPlotControlBar->setMovable(false);
  m_wnd3DPlotControlWindow = new QDockWidget(m_wnd3DPlotControlBar->windowTitle(), this);
  m_wnd3DPlotControlWindow->setObjectName(QString::number(FrameBars::kPlotControl));
  m_wnd3DPlotControlWindow->setWidget(m_wnd3DPlotControlBar);
  // No area is allowed, so the user cannot dock the window by dragging it.
  m_wnd3DPlotControlWindow->setAllowedAreas(Qt::NoDockWidgetArea);
  // Lets eventFilter pick up the window's status tips and right clicks.
  m_wnd3DPlotControlWindow->installEventFilter(this);
  // The dock window is listed, not the toolbar in it, so showing or hiding the id acts on the
  // whole window.
  m_bars[FrameBars::kPlotControl] = m_wnd3DPlotControlWindow;

  m_wndCrossSectionBar =
      new CControlToolBar(CControlToolBar::kCrossSectionLayout, *m_actions, this);
  m_bars[FrameBars::kCrossSection] = m_wndCrossSectionBar;

  m_wndViewBar = CreateToolBar(kViewBarToolbar);
  m_wndViewToolBar = CreateToolBar(kViewToolToolbar);
  m_wndSimulationBar = CreateToolBar(kSimulationToolbar);
  m_wndMeshEditingBar = CreateToolBar(kMeshEditingToolbar);
  m_wndImageEditingBar = CreateToolBar(kImageEditingToolbar);

  m_wndXYPlot = new CXYPlotBar("XY Plot", FrameBars::kXYPlot, this);
  m_wndXYPlot->setAllowedAreas(Qt::BottomDockWidgetArea);
  m_bars[FrameBars::kXYPlot] = m_wndXYPlot;
  m_wndFileView = new CTreeViewBar("File View", FrameBars::kFileView, this);
  m_bars[FrameBars::kFileView] = m_wndFileView;
  m_wndVariableView = new CTreeViewBar("Variable View", FrameBars::kVariableView, this);
  m_bars[FrameBars::kVariableView] = m_wndVariableView;
}

void CMainFrame::DockBars() {
  // Each top bar on a row of its own, the main toolbar uppermost.
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);
  // The break before each bar starts a new row; without it they would line up beside the main
  // toolbar.
  for (QToolBar* bar : {m_wndSimulationBar, m_wndMeshEditingBar, m_wndImageEditingBar}) {
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, bar);
  }
  addToolBar(Qt::LeftToolBarArea, m_wndViewBar);
  addToolBar(Qt::RightToolBarArea, m_wndViewToolBar);
  addToolBar(Qt::BottomToolBarArea, m_wndCrossSectionBar);
  m_wndCrossSectionBar->hide();

  addDockWidget(Qt::BottomDockWidgetArea, m_wndXYPlot);
  m_wndXYPlot->hide();
  addDockWidget(Qt::LeftDockWidgetArea, m_wndFileView);
  // Splits the file panel's place, leaving the variables below the files.
  splitDockWidget(m_wndFileView, m_wndVariableView, Qt::Vertical);

  // A floating window that may be moved and closed but never docked. Hidden first: floated
  // while shown it would come up as a window of its own before the frame.
  addDockWidget(Qt::TopDockWidgetArea, m_wnd3DPlotControlWindow);
  m_wnd3DPlotControlWindow->hide();
  m_wnd3DPlotControlWindow->setFloating(true);
  // Should anything dock the window, it is floated again, but from the event loop, after the
  // change that sent the signal has finished. With the window as context, the call is dropped if
  // the window is deleted first.
  connect(m_wnd3DPlotControlWindow, &QDockWidget::topLevelChanged, this, [this](bool floating) {
    if (!floating)
      QTimer::singleShot(0, m_wnd3DPlotControlWindow,
                         [this] { m_wnd3DPlotControlWindow->setFloating(true); });
  });
}

void CMainFrame::RegisterBarToggles() {
  CCommandRouter& router = m_view->Router();
  // Both handlers below copy the toggle, because they run long after this loop's reference is
  // gone.
  for (const BarToggle& toggle : BarToggles()) {
    router.Register(
        toggle.command,
        [this, toggle] {
          // Decided once from the main bar and used for both, so a companion that was out of step
          // is brought back: if the bar is hidden and its companion shown, both end up shown.
          const bool show = !IsBarShown(toggle.bar);
          ShowControlBar(toggle.bar, show);
          // A companion id of 0 means there is none.
          if (toggle.companionBar) ShowControlBar(toggle.companionBar, show);
        },
        [this, toggle](CCmdUI& ui) {
          // A toggle the current mode or data does not allow is disabled and its check mark is not
          // set.
          if (!IsBarToggleEnabled(toggle, CurrentModelMode(), DataLoaded())) {
            ui.Enable(false);
            return;
          }
          ui.Enable(true);
          ui.SetCheck(IsBarShown(toggle.bar));
        });
  }
}

void CMainFrame::RegisterPaneCommands() {
  CCommandRouter& router = m_view->Router();
  router.Register(kNextPane, [this] { FocusNextPane(true); });
  router.Register(kPrevPane, [this] { FocusNextPane(false); });
}

std::vector<QWidget*> CMainFrame::Panes() const {
  // The order is the one the focus travels: view, files, variables, plot. Hidden or empty panels
  // are left out, so the list has to be made anew for each move.
  std::vector<QWidget*> panes{m_view};
  for (QDockWidget* panel :
       {static_cast<QDockWidget*>(m_wndFileView), static_cast<QDockWidget*>(m_wndVariableView),
        static_cast<QDockWidget*>(m_wndXYPlot)})
    if (panel->isVisible() && panel->widget()) panes.push_back(panel->widget());
  return panes;
}

void CMainFrame::FocusNextPane(bool forward) {
  const std::vector<QWidget*> panes = Panes();
  const QWidget* focus = QApplication::focusWidget();
  // Stays -1 when the focus is in none of the panes, for instance in a toolbar; NextPane then
  // chooses from there.
  int current = -1;
  // The focus often sits in a child of a pane, so ancestors count as well as the pane itself.
  for (std::size_t n = 0; n < panes.size(); ++n)
    if (focus && (focus == panes[n] || panes[n]->isAncestorOf(focus)))
      current = static_cast<int>(n);
  const int next = NextPane(current, static_cast<int>(panes.size()), forward);
  // A negative answer leaves the focus where it is.
  if (next >= 0) panes[static_cast<std::size_t>(next)]->setFocus(Qt::OtherFocusReason);
}

std::vector<int> CMainFrame::BarIds() const {
  std::vector<int> ids;
  for (const auto& [id, bar] : m_bars) ids.push_back(id);
  return ids;
}

bool CMainFrame::VerifyBarState(const QString& profileSection) const {
  const QByteArray blob = ReadProfileBlob(profileSection);
  // Nothing saved counts as valid, so a first start is no error; RestoreBarState tests for the
  // empty record itself.
  if (blob.isEmpty()) return true;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(blob.constData());
  // The record is decoded against the ids of the present bars, and a failed decoding makes it
  // invalid.
  return DecodeBarState(std::span(bytes, static_cast<std::size_t>(blob.size())), BarIds())
      .has_value();
}

void CMainFrame::RestoreBarState() {
  if (!VerifyBarState(kBarStateSection)) return;
  const QByteArray blob = ReadProfileBlob(kBarStateSection);
  if (blob.isEmpty()) return;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(blob.constData());
  const auto record =
      DecodeBarState(std::span(bytes, static_cast<std::size_t>(blob.size())), BarIds());
  // The window is changed only after the whole record has been decoded, so a bad one leaves the
  // default arrangement untouched.
  if (!record) return;
  const QByteArray layout(reinterpret_cast<const char*>(record->layout.data()),
                          static_cast<qsizetype>(record->layout.size()));
  restoreState(layout);
  // Qt's saved state covers toolbars and dock windows but not the status bar, which therefore has
  // a flag of its own in the record.
  statusBar()->setVisible(record->statusBarShown);
}

void CMainFrame::SaveBarState() {
  if (!g_pPlatform || !g_pPlatform->profile) return;
  BarStateRecord record;
  // The status bar's id is left out, since the flag below records it.
  for (int id : BarIds())
    if (id != FrameBars::kStatusBar) record.barIds.push_back(id);
  // isHidden tells whether the bar itself was hidden; isVisible would also be false whenever the
  // frame is not on screen.
  record.statusBarShown = !statusBar()->isHidden();
  const QByteArray layout = saveState();
  record.layout.assign(layout.begin(), layout.end());
  const std::vector<std::uint8_t> bytes = EncodeBarState(record);
  const QByteArray blob(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<qsizetype>(bytes.size()));
  // The profile stores text, so the bytes go in as Base64, which ReadProfileBlob turns back.
  g_pPlatform->profile->SetString(kBarStateSection, kBarStateKey, blob.toBase64().toStdString());
}

QWidget* CMainFrame::Bar(int barId) const {
  const auto found = m_bars.find(barId);
  return found == m_bars.end() ? nullptr : found->second;
}

bool CMainFrame::IsBarShown(int barId) const {
  const QWidget* bar = Bar(barId);
  // isHidden looks at the bar's own setting, so a bar counts as shown before the frame first
  // appears. An unknown id counts as not shown.
  return bar && !bar->isHidden();
}

void CMainFrame::ShowControlBar(int barId, bool show) {
  // An id without a bar is ignored, so callers need not test for it.
  if (QWidget* bar = Bar(barId)) bar->setVisible(show);
}

CGraph2DZYX* CMainFrame::XYPlotGraph() const {
  return m_wndXYPlot ? m_wndXYPlot->Graph() : nullptr;
}

IPlaneBarHost* CMainFrame::PlotControlBar() const { return m_wnd3DPlotControlBar; }

ICrossSectionBarHost* CMainFrame::CrossSectionBar() const { return m_wndCrossSectionBar; }

void CMainFrame::FillPlaybackBar(QToolBar* bar) {
  const ToolbarLayout* layout = CommandCatalogue::FindToolbar(CommandCatalogue::kPlaybackToolbar);
  // The buttons go into the caller's bar, which is not entered in m_bars here and so gets no
  // toggle or saved id from this call.
  if (!bar || !layout) return;
  for (const ToolbarItem& item : layout->items) {
    if (item.kind == ToolbarItemKind::Separator)
      bar->addSeparator();
    else if (item.kind == ToolbarItemKind::Button)
      bar->addAction(m_actions->CreateButton(item.id));
  }
}

QLabel* CMainFrame::Pane(int index) const {
  return index >= 0 && index < static_cast<int>(m_panes.size()) ? m_panes[index] : nullptr;
}

void CMainFrame::SetCursorPaneText(const QString& text) { m_panes[3]->setText(text); }

void CMainFrame::SetCasePaneText(const QString& text) {
  QLabel* pane = m_panes[4];
  pane->setText(text);
  // 80 pixels at least, and as wide as a longer case and run need. A label's size hint never
  // falls below its minimum, so the old width goes first.
  pane->setMinimumWidth(0);
  // A text needing 120 pixels widens the pane to 120; a later one needing 30 brings it back to 80.
  pane->setFixedWidth(std::max(kCasePaneWidth, pane->sizeHint().width()));
}

void CMainFrame::ShowMessagePaneText(const QString& text) {
  // An empty text, as a status tip event brings when the pointer leaves a control, restores the
  // idle text.
  m_panes[0]->setText(text.isEmpty() ? QString(kIdleText) : text);
}

QMenu* CMainFrame::PopupMenu(int resource) const {
  const auto found = m_popupMenus.find(resource);
  return found == m_popupMenus.end() ? nullptr : found->second;
}

void CMainFrame::OnContextMenu(const QPoint& globalPos) {
  // Without settings this choice stands and the toolbars menu opens.
  ContextMenuChoice choice{CommandCatalogue::kToolbarsMenu, false};
  if (g_pGlobalSettings) {
    choice = ChooseContextMenu(g_pGlobalSettings->contextMenuPending, g_pGlobalSettings->dataLoaded,
                               g_pGlobalSettings->treeAction);
    // Cleared before the menu opens, and only if the choice used the pending request.
    if (choice.clearsPending) g_pGlobalSettings->contextMenuPending = 0;
  }
  // popup returns at once, so the chosen command runs later from the event loop. A resource
  // without a menu shows nothing.
  if (QMenu* menu = PopupMenu(choice.menu)) menu->popup(globalPos);
}

void CMainFrame::UpdateRecentFileSlots() {
  for (QAction* slot : m_recentFileSlots) {
    const QString text =
        QString::fromStdString(RecentFileMenuText(CCommandActions::CommandOf(slot)));
    if (!text.isEmpty()) slot->setText(text);
    // A slot without a file is hidden, keeping its old text, and returns when a file fills it.
    slot->setVisible(!text.isEmpty());
  }
}

void CMainFrame::UpdateCommandStates() {
  // No value means the keyboard state cannot be read, and both panes are then blank as if the keys
  // were off.
  const std::optional<LockKeyState> keys = ReadLockKeys();
  m_panes[1]->setText(keys && keys->capsLock ? "CAP" : "");
  m_panes[2]->setText(keys && keys->numLock ? "NUM" : "");
  m_actions->UpdateAll();
  // The live controls are widgets the bars manage themselves, so each bar is asked to refresh its
  // own.
  m_wndCrossSectionBar->UpdateControls();
  m_wnd3DPlotControlBar->UpdateControls();
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowMessagePaneText(static_cast<QStatusTipEvent*>(event)->tip());
    // Handled here and not passed on: QMainWindow would show the tip as a temporary message of the
    // status bar instead of in the message pane.
    return true;
  }
  return QMainWindow::event(event);
}

// The floating 3D Plot Control window is a window of its own: its status tips and right
// clicks stop there unless passed on.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_wnd3DPlotControlWindow) {
    if (event->type() == QEvent::StatusTip) {
      ShowMessagePaneText(static_cast<QStatusTipEvent*>(event)->tip());
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      OnContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      // Returning true ends the event here, so the dock window does not handle the right click as
      // well.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The layout is read while the bars still stand as the user left them, before the view is taken
  // down.
  SaveBarState();
  // The project is saved now, while every window is still there.
  m_view->DestroyWindow();
  QMainWindow::closeEvent(event);
}

void CMainFrame::contextMenuEvent(QContextMenuEvent* event) {
  OnContextMenu(event->globalPos());
  // Accepted so that the click does not travel on to a parent.
  event->accept();
}
