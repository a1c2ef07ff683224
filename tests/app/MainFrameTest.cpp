// The program's window under Xvfb: it opens, the view gets an OpenGL context with display
// lists reserved, and the cleared picture is read back; the bars stand where they belong, the
// layout comes back from the profile, menus and toolbars carry every command, the bar toggles
// and the pop-up menus follow the model and the tree.

#include "app/MainFrame.h"

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/ControlToolBar.h"
#include "app/TreeViewBar.h"
#include "app/XYPlotBar.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "platform/ProgressBar.h"
#include "platform/qt/QtPlatform.h"
#include "render/Scene.h"
#include "view/BarStateRecord.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/FrameRules.h"
#include "view/ui/QOVA_GUIView.h"

// Last: the X headers' macros would break the headers above.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#undef None
#undef Bool
#undef Status

namespace {

// A string_view carries no terminating zero, so the length goes along explicitly instead of
// letting Qt search for the end.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The in-memory profile of the scripted platform; a message box or dialog nobody expected
// fails the test.
std::unique_ptr<CScriptedPlatform> MakePlatform() {
  // qFail only marks the running test as failed; it neither stops the code that asked for the
  // dialog nor leaves the test function. The place it reports is this lambda, so the text in
  // `what` is what tells one unexpected dialog from another.
  return std::make_unique<CScriptedPlatform>(
      [](const std::string& what) { QTest::qFail(what.c_str(), __FILE__, __LINE__); });
}

// The empty default lets callers tell "nothing stored" from a stored layout with a plain empty()
// check.
std::string SavedLayout(CScriptedPlatform& platform) {
  return platform.GetString(CMainFrame::kBarStateSection, "Layout", "");
}

// A layout record rewrapped with other bar ids or cut short, as a damaged profile holds it.
std::string Rewrapped(const std::string& saved, const std::function<void(BarStateRecord&)>& edit,
                      int cutBytes = 0) {
  // The profile keeps the layout as base64 text, so it is unpacked to bytes before decoding and
  // packed again at the end. `blob` must outlive `bytes`, which points into it.
  const QByteArray blob = QByteArray::fromBase64(QByteArray::fromStdString(saved));
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(blob.constData());
  // The decoder takes the list of bar ids it may accept. Offering 0 to 69999 covers each 16-bit
  // number, so decoding here cannot fail over an id and the edit alone decides what is wrong with
  // the result.
  std::vector<int> anyBar;
  for (int id = 0; id < 70000; ++id) anyBar.push_back(id);
  auto record = DecodeBarState(std::span(bytes, static_cast<std::size_t>(blob.size())), anyBar);
  // An empty result means the saved layout could not be read at all; the damage test checks for it
  // before using the text.
  if (!record) return {};
  edit(*record);
  std::vector<std::uint8_t> wrapped = EncodeBarState(*record);
  // The cut comes off the end, after encoding, so the start of the record stays as it was.
  // cutBytes must not exceed the encoded size, because the unsigned subtraction would wrap to a
  // huge length.
  wrapped.resize(wrapped.size() - static_cast<std::size_t>(cutBytes));
  return QByteArray(reinterpret_cast<const char*>(wrapped.data()),
                    static_cast<qsizetype>(wrapped.size()))
      .toBase64()
      .toStdString();
}

// Some bars are toolbars placed directly in the frame, others are dock panels with a toolbar as
// their inner widget, and both forms are resolved here. The result is null when the id leads to
// neither, since qobject_cast passes a null pointer through.
QToolBar* ToolbarOf(const CMainFrame& frame, int barId) {
  QWidget* bar = frame.Bar(barId);
  if (auto* dock = qobject_cast<QDockWidget*>(bar)) return qobject_cast<QToolBar*>(dock->widget());
  return qobject_cast<QToolBar*>(bar);
}

// Titles are compared with their mnemonic mark, so the File menu is found as "&File" and not as
// "File".
QMenu* FindTopMenu(const CMainFrame& frame, const QString& title) {
  for (QAction* action : frame.menuBar()->actions())
    if (action->menu() && action->text() == title) return action->menu();
  return nullptr;
}

// The entries of a built menu against the catalogue's items, sub-menus included.
void CompareMenu(const CMainFrame& frame, QMenu* menu, std::span<const MenuItem> items,
                 const QString& where) {
  const QList<QAction*> actions = menu->actions();
  // Equal counts come first because the loop indexes the actions by catalogue position. A failed
  // check returns from this function only: the test is marked failed, but the caller, or the outer
  // level of a sub-menu, carries on with its next entry.
  QCOMPARE(actions.size(), static_cast<qsizetype>(items.size()));
  CCommandRouter& router = frame.GetView()->Router();
  for (std::size_t n = 0; n < items.size(); ++n) {
    const MenuItem& item = items[n];
    QAction* action = actions[static_cast<qsizetype>(n)];
    const QString here = where + " > " + FromView(item.text);
    switch (item.kind) {
      case MenuItemKind::Separator:
        QVERIFY2(action->isSeparator(), qPrintable(here));
        break;
      case MenuItemKind::SubMenu:
        QVERIFY2(action->menu(), qPrintable(here));
        QCOMPARE(action->text(), FromView(item.text));
        CompareMenu(frame, action->menu(), item.items, here);
        break;
      case MenuItemKind::Command:
      case MenuItemKind::RecentFile: {
        QCOMPARE(CCommandActions::CommandOf(action), item.id);
        QCOMPARE(action->text(), FromView(item.text));
        const CommandInfo* info = CommandCatalogue::Find(item.id);
        QVERIFY2(info, qPrintable(here));
        QCOMPARE(action->isCheckable(), info->checkable);
        // Three outcomes are possible. A built command shows its plain status text, one still
        // waiting for a handler gets the suffix, and one marked noHandler keeps the plain text
        // although it is not built.
        const bool built = router.IsBuilt(item.id);
        QString status = FromView(info->status);
        if (!built && !info->noHandler) status += " (not available yet)";
        QCOMPARE(action->statusTip(), status);
        // Only the unbuilt case is certain here: a built command may still be disabled by the
        // state of the model, so nothing is asserted about it.
        if (!built) QVERIFY2(!action->isEnabled(), qPrintable(here));
        // The menus are compared without being opened, and recent-file entries get their names
        // only as the menu opens, so here they must still be hidden.
        if (item.kind == MenuItemKind::RecentFile) QVERIFY(!action->isVisible());
        break;
      }
    }
  }
}

// The event carries the widget's centre in both local and screen coordinates, as a real click
// would. sendEvent delivers it before returning, so the caller can look for the pop-up straight
// away.
void SendContextMenu(QWidget* target) {
  const QPoint inside(target->width() / 2, target->height() / 2);
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, target->mapToGlobal(inside));
  QApplication::sendEvent(target, &event);
}

// The pop-up menu shown now, closed again for the next right click.
int TakeShownPopup(const CMainFrame& frame) {
  // Zero means no pop-up was open and a positive number is the resource of the single open one.
  // Two or more give -1: the first sets 256, say, and the next finds `shown` non-zero and replaces
  // it. That way a doubled menu can never pass as the expected one. Each menu found is hidden, so
  // the next call starts clean.
  int shown = 0;
  for (const PopupMenu& popup : CommandCatalogue::PopupMenus())
    if (QMenu* menu = frame.PopupMenu(popup.resource); menu && menu->isVisible()) {
      shown = shown ? -1 : popup.resource;
      menu->hide();
    }
  return shown;
}

}  // namespace

// Each slot builds its own frame, so no window state passes from one test to the next except
// through a profile the test shares on purpose. Where a platform is needed it is declared before
// the frame, because locals are destroyed in reverse and the platform has to outlive the window.
// g_pGlobalSettings exists only while a frame's view does, so tests write to it after constructing
// the frame, and a second frame starts with fresh settings.
class MainFrameTest : public QObject {
  Q_OBJECT

 private slots:

  // Test mode points Qt's standard locations at separate test directories, which keeps the user's
  // own settings and data out of the run.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void opensMaximisedOverFourFifthsOfTheScreen() {
    auto platform = MakePlatform();
    CMainFrame frame;
    // The expected rectangle comes from the same rule the frame should follow, so this test proves
    // that the frame applies the rule to the primary screen, not that the rule's numbers are
    // right.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const FramePlacement placement = InitialFramePlacement(screen.width(), screen.height());
    QVERIFY(frame.windowState() & Qt::WindowMaximized);
    // While the window is maximised its current geometry says nothing about the placement;
    // normalGeometry is the rectangle it returns to when restored.
    QCOMPARE(frame.normalGeometry(),
             QRect(placement.left, placement.top, placement.width, placement.height));
    QCOMPARE(frame.m_wnd3DPlotControlWindow->pos(),
             QPoint(placement.plotControlX, placement.plotControlY));
  }

  void firstStartDocksEveryBarInItsPlace() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    // Visibility and positions mean something only once the window is up: a child of a hidden
    // window reports isVisible() as false whatever its own state, and the toolbars have no final
    // coordinates before the layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    struct Place {
      QToolBar* bar;
      Qt::ToolBarArea area;
      bool shown;
    };
    const Place toolbars[] = {
        {frame.m_wndToolBar, Qt::TopToolBarArea, true},
        {frame.m_wndSimulationBar, Qt::TopToolBarArea, true},
        {frame.m_wndMeshEditingBar, Qt::TopToolBarArea, true},
        {frame.m_wndImageEditingBar, Qt::TopToolBarArea, true},
        {frame.m_wndViewBar, Qt::LeftToolBarArea, true},
        {frame.m_wndViewToolBar, Qt::RightToolBarArea, true},
        {frame.m_wndCrossSectionBar, Qt::BottomToolBarArea, false},
    };
    for (const Place& place : toolbars) {
      QVERIFY2(place.bar, "missing bar");
      QCOMPARE(frame.toolBarArea(place.bar), place.area);
      QCOMPARE(place.bar->isVisible(), place.shown);
    }
    // The top bars one under the other, the main toolbar uppermost.
    QVERIFY(frame.m_wndToolBar->y() < frame.m_wndSimulationBar->y());
    // The toolbars share the frame as parent, so their y values are in one coordinate system, and
    // y grows downwards.
    QVERIFY(frame.m_wndSimulationBar->y() < frame.m_wndMeshEditingBar->y());
    QVERIFY(frame.m_wndMeshEditingBar->y() < frame.m_wndImageEditingBar->y());

    QCOMPARE(frame.dockWidgetArea(frame.m_wndFileView), Qt::LeftDockWidgetArea);
    QCOMPARE(frame.dockWidgetArea(frame.m_wndVariableView), Qt::LeftDockWidgetArea);
    QVERIFY(frame.m_wndFileView->isVisible() && frame.m_wndVariableView->isVisible());
    // A greater y with the same x means the two panels are stacked one above the other in the left
    // area, neither side by side nor tabbed together.
    QVERIFY(frame.m_wndVariableView->y() > frame.m_wndFileView->y());
    QCOMPARE(frame.m_wndVariableView->x(), frame.m_wndFileView->x());

    QCOMPARE(frame.dockWidgetArea(frame.m_wndXYPlot), Qt::BottomDockWidgetArea);
    QCOMPARE(frame.m_wndXYPlot->allowedAreas(), Qt::BottomDockWidgetArea);
    QVERIFY(!frame.m_wndXYPlot->isVisible());

    QVERIFY(frame.m_wnd3DPlotControlWindow->isFloating());
    // With no dock area allowed, the panel can only float; dragging it to an edge of the frame
    // cannot dock it.
    QCOMPARE(frame.m_wnd3DPlotControlWindow->allowedAreas(), Qt::NoDockWidgetArea);
    QVERIFY(!frame.m_wnd3DPlotControlWindow->isVisible());
    QVERIFY(frame.statusBar()->isVisible());

    QCOMPARE(frame.m_wndFileView->windowTitle(), QString("File View"));
    QCOMPARE(frame.m_wndVariableView->windowTitle(), QString("Variable View"));
    QCOMPARE(frame.m_wndXYPlot->windowTitle(), QString("XY Plot"));
  }

  void savedLayoutComesBackAtTheNextStart() {
    auto platform = MakePlatform();
    {
      CMainFrame frame;
      frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      // Each of these four changes differs from the first-start layout: the plot is normally
      // hidden, the view toolbar and status bar shown, and the mesh bar at the top. A second frame
      // that ignored the profile would therefore fail the checks below.
      frame.ShowControlBar(FrameBars::kXYPlot, true);
      frame.ShowControlBar(FrameBars::kViewTool, false);
      frame.ShowControlBar(FrameBars::kStatusBar, false);
      frame.addToolBar(Qt::BottomToolBarArea, frame.m_wndMeshEditingBar);
      // The first frame is closed and destroyed before the profile is read, so the second frame
      // meets the profile as a new start of the program would.
      frame.close();
    }
    QVERIFY(!SavedLayout(*platform).empty());
    CMainFrame frame;
    // This asks whether the stored record is acceptable, apart from whether it was applied; the
    // checks after show() cover the second part.
    QVERIFY(frame.VerifyBarState(CMainFrame::kBarStateSection));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(frame.m_wndXYPlot->isVisible());
    QVERIFY(!frame.m_wndViewToolBar->isVisible());
    QVERIFY(!frame.statusBar()->isVisible());
    QCOMPARE(frame.toolBarArea(frame.m_wndMeshEditingBar), Qt::BottomToolBarArea);
  }

  void damagedLayoutIsIgnoredWhole_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("names a bar the frame lacks") << "unknown bar";
    QTest::newRow("cut short") << "cut short";
    QTest::newRow("not a record") << "garbage";
  }

  void damagedLayoutIsIgnoredWhole() {
    QFETCH(QString, damage);
    auto platform = MakePlatform();
    {
      CMainFrame frame;
      frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      // Two visible departures from the default layout, one bar shown and one hidden, so that even
      // a partly applied damaged record would give itself away.
      frame.ShowControlBar(FrameBars::kXYPlot, true);
      frame.ShowControlBar(FrameBars::kViewTool, false);
      frame.close();
    }
    const std::string saved = SavedLayout(*platform);
    std::string damaged;
    // The record is encoded afresh with one more id, so it is well formed and only the unknown bar
    // 121 can be the reason for refusing it.
    if (damage == "unknown bar")
      damaged = Rewrapped(saved, [](BarStateRecord& record) { record.barIds.push_back(121); });
    else if (damage == "cut short")
      damaged = Rewrapped(
          saved, [](BarStateRecord&) {}, 9);
    else
      damaged = QByteArray("not a layout").toBase64().toStdString();
    // Rewrapped returns an empty text when the saved layout cannot be decoded. Without this check
    // the test could go on with no layout stored and pass without having tried any damage.
    QVERIFY(!damaged.empty());
    platform->SetString(CMainFrame::kBarStateSection, "Layout", damaged);

    CMainFrame frame;
    QVERIFY(!frame.VerifyBarState(CMainFrame::kBarStateSection));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Both bars must be back at their first-start state, which shows that no part of the refused
    // record was used.
    QVERIFY(!frame.m_wndXYPlot->isVisible());
    QVERIFY(frame.m_wndViewToolBar->isVisible());
  }

  void plotControlBarShowsOnlyInTheThreeDimensionalModel() {
    auto platform = MakePlatform();
    {
      CMainFrame frame;
      frame.show();
      QVERIFY(QTest::qWaitForWindowExposed(&frame));
      // The mode is set on the running frame because the settings belong to its view. The second
      // frame below gets new settings and so does not inherit the 3D mode.
      g_pGlobalSettings->modelMode = NumberOf(ModelMode::ThreeD);
      frame.Actions().Trigger(kView3DPlotControlBar);
      QVERIFY(frame.m_wnd3DPlotControlWindow->isVisible());
      frame.close();
    }
    // The saved layout had it shown; a start outside the 3D model hides it.
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(!frame.m_wnd3DPlotControlWindow->isVisible());
    // Update recomputes the command's state at once, so the action can be checked directly without
    // waiting for the idle update.
    frame.Actions().Update(kView3DPlotControlBar);
    QVERIFY(!frame.Actions().ActionsOf(kView3DPlotControlBar).front()->isEnabled());
    g_pGlobalSettings->modelMode = NumberOf(ModelMode::ThreeD);
    frame.Actions().Update(kView3DPlotControlBar);
    QVERIFY(frame.Actions().ActionsOf(kView3DPlotControlBar).front()->isEnabled());
    frame.Actions().Trigger(kView3DPlotControlBar);
    QVERIFY(frame.m_wnd3DPlotControlWindow->isVisible());
    // Being hidden at the start must not have cost the panel its floating state.
    QVERIFY(frame.m_wnd3DPlotControlWindow->isFloating());
  }

  void menusHoldEveryCatalogueEntryWithItsTexts() {
    auto platform = MakePlatform();
    CMainFrame frame;
    const auto topMenus = CommandCatalogue::MainMenu();
    // Equal counts, together with each catalogue title being found below, leave no room for an
    // extra top-level menu.
    QCOMPARE(frame.menuBar()->actions().size(), static_cast<qsizetype>(topMenus.size()));
    for (const TopMenu& top : topMenus) {
      QMenu* menu = FindTopMenu(frame, FromView(top.title));
      QVERIFY2(menu, top.title.data());
      CompareMenu(frame, menu, top.items, FromView(top.title));
    }
    for (const PopupMenu& popup : CommandCatalogue::PopupMenus()) {
      QMenu* menu = frame.PopupMenu(popup.resource);
      QVERIFY(menu);
      CompareMenu(frame, menu, popup.items, QString("pop-up %1").arg(popup.resource));
    }
  }

  // Under the running application the File menu's own commands are there, and the recent-file
  // entries name the files of its list as the menu opens.
  void fileMenuCarriesTheApplicationsCommandsAndRecentFiles() {
    auto platform = MakePlatform();
    // The list is written before InitInstance so that the application finds it in the profile when
    // it starts.
    platform->SetString("Recent File List", "File1", "/data/rivers/river.geo");
    platform->SetString("Recent File List", "File2", "/data/lakes/lake.geo");
    CQOVA_GUIApp app;
    QVERIFY(app.InitInstance({}));
    CMainFrame& frame = *app.GetMainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (int id : {kFileOpen, kFilePrintSetup, kAppAbout, kAppExit}) {
      QVERIFY(frame.GetView()->Router().IsBuilt(id));
      QAction* entry = frame.Actions().ActionsOf(id).front();
      QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
      QVERIFY(!entry->statusTip().endsWith(" (not available yet)"));
    }

    QMenu* file = FindTopMenu(frame, "&File");
    QVERIFY(file);
    // popup() returns at once, unlike exec(), so the test can examine the entries while the menu
    // is open.
    file->popup(frame.mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(file->isVisible());
    // A used slot shows its number as mnemonic and the file name without its directory:
    // "/data/rivers/river.geo" in slot 0 becomes "&1 river.geo". Slots 2 and 3 have no file, keep
    // the placeholder text, and must be hidden and disabled.
    const QStringList texts{"&1 river.geo", "&2 lake.geo", "Recent File", "Recent File"};
    for (int slot = 0; slot < 4; ++slot) {
      QAction* entry = frame.Actions().ActionsOf(kFileMRUFile1 + slot).front();
      QCOMPARE(entry->isVisible(), slot < 2);
      QCOMPARE(entry->text(), texts[slot]);
      QCOMPARE(entry->isEnabled(), slot < 2);
    }
    file->hide();

    // Exit closes the frame and nothing more: the application decides what follows.
    frame.Actions().ActionsOf(kAppExit).front()->trigger();
    QVERIFY(!frame.isVisible());
    // The frame is only hidden by Exit, not deleted, so the reference taken earlier is still valid
    // here.
    QVERIFY(app.GetMainFrame() == &frame);
  }

  void shortcutsReachTheirCommands() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    for (const CommandInfo& info : CommandCatalogue::Commands()) {
      if (info.shortcut.empty()) continue;
      const QKeySequence keys(FromView(info.shortcut));
      int withShortcut = 0;
      // The actions attached to the window itself are searched, since these make a shortcut work
      // wherever the focus is in the frame. Exactly one may hold each key: Qt treats a sequence
      // shared by two enabled actions as ambiguous and triggers neither.
      for (QAction* action : frame.actions())
        if (action->shortcut() == keys) {
          ++withShortcut;
          QCOMPARE(CCommandActions::CommandOf(action), info.id);
        }
      QCOMPARE(withShortcut, 1);
    }
    int opened = 0;
    // A counting handler takes the command, so the key press can be observed without a file dialog
    // opening.
    frame.GetView()->Router().Register(kFileOpen, [&opened] { ++opened; });
    // The action has to notice its new handler before the key is sent, because a disabled action
    // does not answer its shortcut.
    frame.Actions().UpdateAll();
    frame.activateWindow();
    // Window shortcuts work only in the active window; being exposed is not enough.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(opened, 1);
  }

  void toolbarsHoldEveryCatalogueButtonWithItsTipsAndPicture() {
    auto platform = MakePlatform();
    CMainFrame frame;
    CCommandRouter& router = frame.GetView()->Router();
    for (const ToolbarLayout& layout : CommandCatalogue::Toolbars()) {
      if (layout.barId == 0) continue;  // a dialog's bar
      QToolBar* bar = ToolbarOf(frame, layout.barId);
      QVERIFY2(bar, qPrintable(QString::number(layout.barId)));
      QList<QAction*> actions = bar->actions();
      std::vector<QAction*> shown;
      for (QAction* action : actions) shown.push_back(action);
      // `at` counts actions in the bar, not catalogue items, since a covered item has no action.
      // For the items button, covered, button, the two buttons match actions 0 and 1.
      std::size_t at = 0;
      std::vector<QImage> pictures;
      for (const ToolbarItem& item : layout.items) {
        if (item.kind == ToolbarItemKind::Covered) continue;
        const QString here = QString("bar %1 item %2").arg(layout.barId).arg(item.id);
        QVERIFY2(at < shown.size(), qPrintable(here));
        QAction* action = shown[at++];
        switch (item.kind) {
          case ToolbarItemKind::Separator:
            QVERIFY2(action->isSeparator(), qPrintable(here));
            break;
          case ToolbarItemKind::Spare:
            // A spare position is a real action in the bar, but it carries no command, so its
            // number reads as 0.
            QCOMPARE(CCommandActions::CommandOf(action), 0);
            QVERIFY2(!action->isEnabled(), qPrintable(here));
            break;
          case ToolbarItemKind::Control: {
            auto* widgetAction = qobject_cast<QWidgetAction*>(action);
            QVERIFY2(widgetAction, qPrintable(here));
            // The control is the widget the bar shows for this action. Its object name is the
            // command number as text, which ties it to the catalogue entry.
            QWidget* control = bar->widgetForAction(action);
            QCOMPARE(control->objectName(), QString::number(item.id));
            QCOMPARE(control->toolTip(), FromView(CommandCatalogue::Find(item.id)->tooltip));
            break;
          }
          case ToolbarItemKind::Button: {
            const CommandInfo* info = CommandCatalogue::Find(item.id);
            QVERIFY2(info, qPrintable(here));
            QCOMPARE(CCommandActions::CommandOf(action), item.id);
            QCOMPARE(action->toolTip(), FromView(info->tooltip));
            QString status = FromView(info->status);
            if (!router.IsBuilt(item.id)) {
              if (!info->noHandler) status += " (not available yet)";
              QVERIFY2(!action->isEnabled(), qPrintable(here));
            }
            QCOMPARE(action->statusTip(), status);
            QCOMPARE(action->isCheckable(), info->checkable);
            const QImage picture = action->icon().pixmap(16, 16).toImage();
            QVERIFY2(!picture.isNull(), qPrintable(here));
            // Each picture is compared with the earlier ones of the same bar, so a picture
            // assigned to two buttons is caught. The list starts anew for each bar, so different
            // bars may share pictures.
            for (const QImage& other : pictures) QVERIFY2(other != picture, qPrintable(here));
            pictures.push_back(picture);
            break;
          }
          case ToolbarItemKind::Covered:
            break;
        }
      }
      // Every action in the bar must have been matched; anything left over is a button the
      // catalogue does not list.
      QCOMPARE(at, shown.size());
    }
  }

  // F6 takes the keyboard focus from the view to each shown panel in turn and back to the view;
  // Shift+F6 goes round the other way. A hidden panel is passed by.
  void f6AndShiftF6TakeTheFocusRoundThePanes() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QWidget* view = frame.GetView();
    QWidget* files = frame.m_wndFileView->Tree();
    QWidget* variables = frame.m_wndVariableView->Tree();
    QWidget* plot = frame.m_wndXYPlot->widget();
    QVERIFY(frame.m_wndFileView->isVisible() && frame.m_wndVariableView->isVisible());
    QVERIFY(!frame.m_wndXYPlot->isVisible());
    view->setFocus();
    // Focus changes pass through the event loop, so the test waits for the widget instead of
    // checking once.
    QTRY_COMPARE(QApplication::focusWidget(), view);

    // Each key goes to the widget that has the focus now, so every step starts where the last one
    // ended, and so does every later call. The order lists where the focus should land, without
    // the starting point.
    const auto goRound = [&](Qt::KeyboardModifiers modifiers, std::vector<QWidget*> order) {
      for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
        QTRY_COMPARE(QApplication::focusWidget(), expected);
      }
    };
    goRound(Qt::NoModifier, {files, variables, view});
    goRound(Qt::ShiftModifier, {variables, files, view});
    frame.ShowControlBar(FrameBars::kXYPlot, true);
    QTRY_VERIFY(frame.m_wndXYPlot->isVisible());
    goRound(Qt::NoModifier, {files, variables, plot, view});
    // The round stops on the variables on purpose. The next step backwards would be the file tree,
    // so hiding that panel now makes the following call prove that it is skipped: the focus goes
    // from the variables straight to the view and then to the plot.
    goRound(Qt::ShiftModifier, {plot, variables});
    frame.ShowControlBar(FrameBars::kFileView, false);
    goRound(Qt::ShiftModifier, {view, plot});
  }

  // "View 2D", which nothing ever handles, stays disabled and says only what it is; the plane's
  // variable field, which only shows what the view writes, says what it shows. Neither claims
  // to be coming later.
  void whatNoHandlerServesKeepsItsOwnTip() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // With data marked as loaded, the missing data cannot be the reason that "View 2D" is
    // disabled.
    g_pGlobalSettings->dataLoaded = 1;
    frame.Actions().UpdateAll();
    const std::vector<QAction*>& view2D = frame.Actions().ActionsOf(kView2D);
    QVERIFY(!view2D.empty());
    for (QAction* entry : view2D) {
      QVERIFY(!entry->isEnabled());
      QCOMPARE(entry->statusTip(), QString("View 2D"));
    }
    QVERIFY(g_editPlaneName);
    frame.m_wnd3DPlotControlBar->UpdateControls();
    QVERIFY(g_editPlaneName->isEnabled());
    QCOMPARE(g_editPlaneName->statusTip(), QString("Plane Variable"));
    // The view writes the plane's variable there; nothing is sent back.
    g_editPlaneName->setText("Water Depth_IJ_0");
    QCOMPARE(g_editPlaneName->text(), QString("Water Depth_IJ_0"));
  }

  void aCommandIsEnabledOnceItsHandlerIsRegistered() {
    auto platform = MakePlatform();
    CMainFrame frame;
    // Any offered command still waiting for its handler shows the rule.
    const CommandInfo* unbuilt = nullptr;
    // The search wants a command that is offered, expects a handler, has none yet, is not an edit
    // or other control, and has a status text to compare. It must also have at least one action,
    // which makes the front() below valid.
    for (const CommandInfo& info : CommandCatalogue::Commands())
      if (info.offered && !info.noHandler && info.control == ControlKind::None &&
          !frame.GetView()->Router().IsBuilt(info.id) && !info.status.empty() &&
          !frame.Actions().ActionsOf(info.id).empty()) {
        unbuilt = &info;
        break;
      }
    // Once all such commands are built there is nothing to show the rule on, so the test is
    // skipped and not failed.
    if (!unbuilt) QSKIP("every offered command has its handler");
    QAction* button = frame.Actions().ActionsOf(unbuilt->id).front();
    QVERIFY(!button->isEnabled());
    QVERIFY(button->statusTip().endsWith(" (not available yet)"));
    int saved = 0;
    g_pGlobalSettings->dataLoaded = 1;  // many commands also wait for something loaded
    frame.GetView()->Router().Register(unbuilt->id, [&saved] { ++saved; });
    // Registering a handler does not touch the action itself; its state and tip change at the next
    // idle update, hence the wait.
    QTRY_VERIFY(button->isEnabled());  // the idle update catches up
    QCOMPARE(button->statusTip(),
             QString::fromUtf8(unbuilt->status.data(), static_cast<int>(unbuilt->status.size())));
    button->trigger();
    QCOMPARE(saved, 1);
  }

  void barTogglesFollowModelModeAndLoadedState_data() {
    QTest::addColumn<int>("modelMode");
    QTest::addColumn<int>("loaded");
    // Three modes times three loaded values give nine rows, each named after its two numbers.
    for (ModelMode mode : {ModelMode::TwoD, ModelMode::DigitalElevationModel, ModelMode::ThreeD})
      for (int loaded : {0, 1, 2})
        QTest::addRow("mode %d loaded %d", NumberOf(mode), loaded) << NumberOf(mode) << loaded;
  }

  void barTogglesFollowModelModeAndLoadedState() {
    QFETCH(int, modelMode);
    QFETCH(int, loaded);
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    g_pGlobalSettings->modelMode = modelMode;
    g_pGlobalSettings->dataLoaded = loaded;
    for (const BarToggle& toggle : BarToggles()) {
      const QString here = QString::number(toggle.command);
      frame.Actions().Update(toggle.command);
      // The expected state comes from the rule function, so this test checks that the actions
      // follow the rule in each combination, not the rule itself.
      const bool enabled = IsBarToggleEnabled(toggle, ModelModeOf(modelMode), loaded);
      for (QAction* action : frame.Actions().ActionsOf(toggle.command)) {
        QCOMPARE(action->isEnabled(), enabled);
        // The check mark is compared only for an enabled toggle; nothing is demanded of a disabled
        // one.
        if (enabled) QCOMPARE(action->isChecked(), frame.IsBarShown(toggle.bar));
      }
      if (!enabled) continue;
      // Twice: hidden and shown again, the check mark following the bar.
      for (int round = 0; round < 2; ++round) {
        // Two rounds flip the bar and flip it back, so the toggled bar ends as it began before the
        // next toggle is tried.
        const bool wasShown = frame.IsBarShown(toggle.bar);
        frame.Actions().ActionsOf(toggle.command).front()->trigger();
        QVERIFY2(frame.IsBarShown(toggle.bar) != wasShown, qPrintable(here));
        // Zero means the toggle has no companion. Otherwise the companion must match the bar's new
        // state, not merely have changed.
        if (toggle.companionBar)
          QCOMPARE(frame.IsBarShown(toggle.companionBar), frame.IsBarShown(toggle.bar));
        for (QAction* action : frame.Actions().ActionsOf(toggle.command))
          QCOMPARE(action->isChecked(), frame.IsBarShown(toggle.bar));
      }
    }
  }

  void xyPlotToggleFollowsThePanelAndCarriesTheSectionBar() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    g_pGlobalSettings->dataLoaded = 1;
    // Panel hidden, section bar shown: both end up shown.
    frame.ShowControlBar(FrameBars::kCrossSection, true);
    // The section bar takes the panel's new state and is not flipped by itself. Starting from
    // panel hidden and section bar shown, separate flips would leave them opposite; here both end
    // up shown, and the second trigger hides both.
    frame.Actions().Trigger(kViewXYPlot);
    QVERIFY(frame.m_wndXYPlot->isVisible());
    QVERIFY(frame.m_wndCrossSectionBar->isVisible());
    frame.Actions().Trigger(kViewXYPlot);
    QVERIFY(!frame.m_wndXYPlot->isVisible());
    QVERIFY(!frame.m_wndCrossSectionBar->isVisible());
    // "File View" shows and hides its panel like "Variable View".
    for (int command : {kViewFileView, kViewVariableView}) {
      QWidget* panel =
          frame.Bar(command == kViewFileView ? FrameBars::kFileView : FrameBars::kVariableView);
      // Both panels are shown at a first start, so the first trigger hides and the second shows.
      frame.Actions().Trigger(command);
      QVERIFY(!panel->isVisible());
      frame.Actions().Trigger(command);
      QVERIFY(panel->isVisible());
    }
  }

  // "Model View" is the view's: it shows and hides the File View panel, its check mark follows
  // the panel, and with no project open there is no tree to build.
  void modelViewShowsAndHidesTheFileViewPanel() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QAction* modelView = frame.Actions().ActionsOf(kViewModelView).front();
    // The panel reacts to the command at once, but the action's enabled state and check mark come
    // with the idle update. That is why the action is waited for while the panel is checked
    // directly.
    QTRY_VERIFY(modelView->isEnabled());
    QTRY_VERIFY(modelView->isChecked());
    frame.Actions().Trigger(kViewModelView);
    QVERIFY(!frame.m_wndFileView->isVisible());
    QTRY_VERIFY(!modelView->isChecked());
    frame.Actions().Trigger(kViewModelView);
    QVERIFY(frame.m_wndFileView->isVisible());
    QTRY_VERIFY(modelView->isChecked());
    QCOMPARE(frame.m_wndFileView->Tree()->topLevelItemCount(), 0);
  }

  void rightClickShowsTheTreeMenuOnceThenTheToolbarsMenu() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CQOVA_GUIView* view = frame.GetView();
    CGlobalSettings& settings = *g_pGlobalSettings;

    // With no tree action armed, a right click gives menu 256, over the view as well as over a
    // toolbar.
    SendContextMenu(view);
    QCOMPARE(TakeShownPopup(frame), 256);
    SendContextMenu(frame.m_wndViewToolBar);
    QCOMPARE(TakeShownPopup(frame), 256);

    struct Case {
      int action;
      int menu;
    };
    // Each case pairs the tree's action number with the menu it should bring up. Actions 9 and 10
    // share menu 258, while 101 and 102 lead to 256, the same menu as an unarmed click, so for
    // them only the cleared flag shows that the click was used.
    for (const Case& c : {Case{8, 229}, Case{9, 258}, Case{10, 258}, Case{11, 270}, Case{101, 256},
                          Case{102, 256}}) {
      settings.dataLoaded = 1;
      settings.contextMenuPending = 1;
      settings.treeAction = c.action;
      SendContextMenu(frame.m_wndFileView->Tree());
      QCOMPARE(TakeShownPopup(frame), c.menu);
      QCOMPARE(settings.contextMenuPending, 0);
      // The flag works once: after action 8 has brought up menu 229, the same right click again
      // must give 256, though treeAction still holds 8.
      SendContextMenu(view);
      QCOMPARE(TakeShownPopup(frame), 256);
    }

    // Armed with nothing loaded: the flag waits for a click with data.
    settings.dataLoaded = 0;
    settings.contextMenuPending = 1;
    settings.treeAction = 8;
    SendContextMenu(view);
    QCOMPARE(TakeShownPopup(frame), 256);
    // The click without data shows the general menu and leaves the flag set, so the next click,
    // now with data loaded, still gets menu 229 for action 8. That click goes to the view, so an
    // armed menu is not tied to the tree.
    QCOMPARE(settings.contextMenuPending, 1);
    settings.dataLoaded = 1;
    SendContextMenu(view);
    QCOMPARE(TakeShownPopup(frame), 229);
  }

  void statusTipsGoToTheFirstPaneAndLeaveTheProgressBarShown() {
    CQtPlatform platform;
    // The frame is given the platform's own progress object, which is how a CProgressBar created
    // anywhere comes to appear in this frame's status bar.
    CMainFrame frame(&platform.Progress());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QLabel* messagePane = frame.Pane(0);
    QCOMPARE(messagePane->text(), QString("Ready"));
    CProgressBar progress("Loading Mesh...", 95, 10);
    QProgressBar* bar = frame.statusBar()->findChild<QProgressBar*>();
    QVERIFY(bar && bar->isVisible());

    QAction* open = frame.Actions().ActionsOf(kFileOpen).front();
    QToolButton* button = qobject_cast<QToolButton*>(frame.m_wndToolBar->widgetForAction(open));
    QVERIFY(button);
    // Sending the event to the button imitates the mouse resting on it. Qt passes status tips up
    // the parents to the main window, whose stock handling is QStatusBar::showMessage, and that
    // hides the bar's ordinary widgets while the message stands. The visibility checks guard
    // against falling back to it.
    QStatusTipEvent tip(open->statusTip());
    QApplication::sendEvent(button, &tip);
    QCOMPARE(messagePane->text(), open->statusTip());
    QVERIFY(bar->isVisible());
    // An empty tip is what Qt sends when the mouse leaves, and it must bring the idle text back.
    QStatusTipEvent none(QString{});
    QApplication::sendEvent(button, &none);
    QCOMPARE(messagePane->text(), QString("Ready"));
    QVERIFY(bar->isVisible());
  }

  void lockPanesFollowTheKeyboard() {
    // The interface is null when Qt runs on another platform plugin than X11, and the lock state
    // could not be set there.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) QSKIP("no X display");
    Display* display = x11->display();
    // Caps Lock has the fixed bit LockMask, but the modifier bit of Num Lock depends on the
    // keyboard map, so it is asked from the server.
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    struct Case {
      unsigned locked;
      const char* caps;
      const char* num;
    };
    // The last case locks nothing, which tests that both panes empty again and also leaves the
    // keyboard unlocked after a full run.
    for (const Case& c : {Case{LockMask, "CAP", ""}, Case{numLock, "", "NUM"},
                          Case{LockMask | numLock, "CAP", "NUM"}, Case{0, "", ""}}) {
      // The third argument names the bits to change and the fourth their new values. Naming both
      // locks each time also releases the one a case does not want, so the cases do not build on
      // each other.
      XkbLockModifiers(display, XkbUseCoreKbd, LockMask | numLock, c.locked);
      // XSync sends the buffered request and waits until the server has handled it; otherwise it
      // could sit in the client's buffer while the test waits for the panes.
      XSync(display, 0);
      QTRY_COMPARE(frame.Pane(1)->text(), QString(c.caps));
      QTRY_COMPARE(frame.Pane(2)->text(), QString(c.num));
    }
  }

  void statusPanesStandInOrderWithTheirWidths() {
    auto platform = MakePlatform();
    CMainFrame frame;
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(frame.Pane(0)->width(), 230);
    QCOMPARE(frame.Pane(4)->width(), 80);
    for (int pane = 1; pane < 5; ++pane) QVERIFY(frame.Pane(pane)->x() > frame.Pane(pane - 1)->x());
    // The cursor pane takes what the others leave.
    QVERIFY(frame.Pane(3)->width() > frame.statusBar()->width() - 230 - 80 - 200);
    frame.SetCursorPaneText("X = 12.5  Y = 3.0");
    frame.SetCasePaneText("Case-2 Run-3");
    QCOMPARE(frame.Pane(3)->text(), QString("X = 12.5  Y = 3.0"));
    QCOMPARE(frame.Pane(4)->text(), QString("Case-2 Run-3"));
    // Writing to the cursor and case panes must leave the message pane alone.
    QCOMPARE(frame.Pane(0)->text(), QString("Ready"));

    // The case pane grows to show the whole case and run the view writes, and keeps its 80
    // pixels for a short one.
    QLabel* casePane = frame.Pane(4);
    // Long texts come first and short ones after, so the pane has to shrink again as well as grow.
    // The empty text comes last, which is why the width after the loop must be exactly 80.
    for (const char* text : {"Case-1_Run-1", "Case-12_Run-2147", "Case-1_", ""}) {
      frame.GetView()->SetCasePaneText(text);
      QCOMPARE(casePane->text(), QString(text));
      const int needed = casePane->fontMetrics().horizontalAdvance(casePane->text());
      // The label's contents rectangle leaves out its frame, so this is the width that text can
      // really use.
      const int room = casePane->contentsRect().width();
      QVERIFY2(room >= needed,
               qPrintable(QString("%1: %2 for %3").arg(text).arg(room).arg(needed)));
      // No wider than the text and the label's indent want.
      const int indent = casePane->fontMetrics().horizontalAdvance("xx");
      // Either the pane stands at its minimum of 80, or it exceeds the text by at most the width
      // of two letters x. If the text needs 100 pixels and "xx" takes 14, up to 114 is accepted.
      QVERIFY2(casePane->width() == 80 || room <= needed + indent,
               qPrintable(QString("%1: %2 for %3").arg(text).arg(room).arg(needed)));
      // The status bar's layout may follow a little later, so the test waits until the widened
      // pane lies inside the bar and is not pushed past its right edge.
      QTRY_VERIFY(casePane->geometry().right() < frame.statusBar()->width());
    }
    QCOMPARE(casePane->width(), 80);
  }
  void opensAndClearsToWhite() {
    CQtPlatform platform;
    CMainFrame frame(&platform.Progress());
    frame.resize(400, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    CQOVA_GUIView* view = frame.GetView();
    QVERIFY(view->isValid());
    QVERIFY(g_pGlobalSettings != nullptr);

    // grabFramebuffer draws the view and reads the result back, so the test does not depend on a
    // paint event having come already.
    const QImage picture = view->grabFramebuffer();
    QVERIFY(!picture.isNull());
    // The size check also keeps the sample points below inside the picture, near two opposite
    // corners and at the centre, so a clear that covered only part of it would show.
    QVERIFY(picture.width() > 10 && picture.height() > 10);
    for (const QPoint& p : {QPoint(2, 2), QPoint(picture.width() / 2, picture.height() / 2),
                            QPoint(picture.width() - 3, picture.height() - 3)})
      QCOMPARE(picture.pixelColor(p), QColor(255, 255, 255));

    // The names reserved in the view's context are the ones its scene draws with.
    QVERIFY(view->GetScene()->GetDrawingResources().displayListBase != 0);
    // OpenGL never hands out 0 as a name for a display list or a texture, so a non-zero value
    // shows that the reservation succeeded.
    QVERIFY(view->GetScene()->GetDrawingResources().TextureName(0) != 0);
    // The settings hold device pixels while Qt's width is in logical ones: a view 400 wide at a
    // ratio of 2 must give 800.
    QCOMPARE(g_pGlobalSettings->clientWidth, view->width() * view->devicePixelRatio());
  }

  void settingsGoWithTheView() {
    {
      CMainFrame frame;
      QVERIFY(g_pGlobalSettings != nullptr);
    }
    // The pointer must be cleared along with the view; if it kept the old address, later code
    // could not tell that the settings are gone.
    QVERIFY(g_pGlobalSettings == nullptr);
  }

  void progressBarShowsInTheStatusBar() {
    CQtPlatform platform;
    CMainFrame frame(&platform.Progress());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    {
      CProgressBar bar("Loading Mesh...", 95, 4);
      // One step out of the four given to the constructor, so the widget must read 1 with a
      // maximum of 4.
      bar.StepIt();
      const auto bars = frame.statusBar()->findChildren<QProgressBar*>();
      QCOMPARE(bars.size(), 1);
      QCOMPARE(bars[0]->value(), 1);
      QCOMPARE(bars[0]->maximum(), 4);
      // The status panes are labels too, so the caption is looked for by its text among them all.
      const auto labels = frame.statusBar()->findChildren<QLabel*>();
      bool captionShown = false;
      for (const QLabel* label : labels) captionShown |= label->text() == "Loading Mesh...";
      QVERIFY(captionShown);
    }
    // The widget must be really gone when CProgressBar leaves its scope: one merely hidden or
    // waiting for deleteLater would still be found as a child.
    QCOMPARE(frame.statusBar()->findChildren<QProgressBar*>().size(), 0);
  }

  // Loads step once per record; the bar keeps count between its refreshes and ends full.
  void progressBarKeepsCountOfEveryStep() {
    CQtPlatform platform;
    CMainFrame frame(&platform.Progress());
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    constexpr int kSteps = 200000;
    CProgressBar bar("Loading Database...", 95, kSteps);
    for (int n = 0; n < kSteps / 2; ++n) bar.StepIt();
    // The pause lets the time between two refreshes pass, so that the next step brings the widget
    // up to date. It must then show 100001, the steps really taken, and not the number of
    // refreshes.
    QTest::qWait(60);
    bar.StepIt();
    const auto bars = frame.statusBar()->findChildren<QProgressBar*>();
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0]->value(), kSteps / 2 + 1);
    // These bring the total to 300001 steps against a maximum of 200000, and the value has to stop
    // at the maximum.
    for (int n = 0; n < kSteps; ++n) bar.StepIt();  // past the end stays at the end
    QCOMPARE(bars[0]->value(), kSteps);
  }

  void numbersStayInTheCLocale() {
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // may be missing; the call below must win anyway
    UseCNumericLocale();
    char text[32];
    // A German numeric locale would print "1,50" here. Qt keeps its own default locale apart from
    // the C library's, so the line with QLocale checks that one separately.
    std::snprintf(text, sizeof text, "%.2f", 1.5);
    QCOMPARE(QString(text), QString("1.50"));
    QCOMPARE(QLocale().toString(1.5), QString("1.5"));
  }

  void fileFiltersAreConverted() {
    // The input is the Windows form: description and pattern in turn, separated by bars and closed
    // by two. Qt wants the patterns in brackets after each description and ";;" between filters.
    // "*.*" becomes "*", because in Qt the former would leave out names without a dot.
    QCOMPARE(ToQtFileFilter("QOVA_GUI GEO Files (*.geo)|*.geo|All Files (*.*)|*.*||"),
             QString("QOVA_GUI GEO Files (*.geo);;All Files (*)"));
    // This description has no brackets of its own, so the patterns are added to it, with the
    // semicolon between them turned into a space.
    QCOMPARE(ToQtFileFilter("Images|*.bmp;*.tif||"), QString("Images (*.bmp *.tif)"));
    QCOMPARE(ToQtFileFilter(""), QString());
  }
};

// The test class is declared in this source file and not in a header, so the moc output has to be
// included after it; without that the class's meta-object would be missing at link time.
QOVA_QTEST_MAIN(MainFrameTest)

#include "MainFrameTest.moc"
