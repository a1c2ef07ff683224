// Simulation > Set Flow Parameters... on the bundled sample, as a user meets it: the sheet of
// the current case with its pages, and what its OK writes into the case folder.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "TreeItems.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "dialogs/ui/PSSetParameters.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

namespace fs = std::filesystem;

// Runs `act` on the parameter sheet once it is up, from inside its modal run.
void WhenSheetOpens(std::function<void(CPSSetParameters&)> act) {
  // Call this before the action that opens the sheet: the trigger does not return until the sheet
  // closes, so the work has to come from a timer that the modal event loop keeps serving. `act`
  // must end by closing the sheet, or the trigger stays blocked.
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    // The cast gives null when no modal widget is up or when it is of another type; the timer then
    // simply tries again 20 ms later.
    auto* sheet = qobject_cast<CPSSetParameters*>(QApplication::activeModalWidget());
    if (!sheet || !sheet->isVisible()) return;
    // Stopped before `act` runs, so an event loop started inside `act` cannot enter this handler a
    // second time. The timer is deleted later rather than here because its own handler, which
    // holds `act`, is still running.
    poll->stop();
    poll->deleteLater();
    act(*sheet);
  });
  poll->start(20);
}

// A sheet without a tab widget gives an empty list, which fails the caller's comparison instead of
// crashing.
QStringList TabTexts(const CPSSetParameters& sheet) {
  QStringList texts;
  const QTabWidget* tabs = sheet.findChild<QTabWidget*>();
  for (int i = 0; tabs && i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

int CurrentTab(const CPSSetParameters& sheet) {
  const QTabWidget* tabs = sheet.findChild<QTabWidget*>();
  return tabs ? tabs->currentIndex() : -1;
}

}  // namespace

// Each test opens its own copy of the sample with Open, arms WhenSheetOpens, triggers the command,
// checks what the sheet showed or wrote, and ends with Close.
class ParameterSheetMenuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;

  // `extension` brings its own dot: CaseFile(".flw_pmt", 2) is meander_Case-2/meander.flw_pmt in
  // the temporary folder.
  std::string CaseFile(const std::string& extension, int number = 1) const {
    const QString stem = QString("meander_Case-%1/meander").arg(number);
    return m_folder->filePath(stem).toStdString() + extension;
  }
  // The sample, with a second case made as a copy of the first when `cases` is 2.
  CMainFrame* Open(int cases = 1) {
    // A fresh folder for each call, so what one test deletes or overwrites reaches neither the
    // bundled sample nor the next test.
    m_folder = std::make_unique<QTemporaryDir>();
    fs::copy(QOVA_SAMPLE_DIR, m_folder->path().toStdString(), fs::copy_options::recursive);
    if (cases == 2)
      fs::copy(m_folder->filePath("meander_Case-1").toStdString(),
               m_folder->filePath("meander_Case-2").toStdString(), fs::copy_options::recursive);
    // Made before the application and reset after it in Close, so the scripted platform is there
    // for the application's whole life.
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    if (!m_app->InitInstance({m_folder->filePath("meander.geo").toStdString()})) return nullptr;
    CMainFrame* frame = m_app->GetMainFrame();
    return QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
  }
  void Trigger(CMainFrame* frame, int id) {
    // Refreshes the enabled states first. A disabled QAction ignores trigger(), so without the
    // check below the test would go on with no sheet opened.
    frame->Actions().UpdateAll();
    QAction* entry = frame->Actions().ActionsOf(id).front();
    QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    entry->trigger();
  }
  // Fails for any message after the `expected` first ones.
  void Close(CMainFrame* frame, std::size_t expected = 0) {
    // The texts are copied out before the platform that holds them is reset, and checked last, so
    // that an unexpected message still leaves everything torn down.
    QStringList messages;
    for (std::size_t i = expected; i < m_platform->Messages().size(); ++i)
      messages << QString::fromStdString(m_platform->Messages()[i].text);
    frame->close();
    m_app.reset();
    m_platform.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void flowSheetShowsTheCurrentCaseFromItsFirstPage() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    QString title;
    QStringList tabs;
    // Stays -1 if the sheet never came up, which cannot be mistaken for the first page, 0.
    int current = -1;
    WhenSheetOpens([&](CPSSetParameters& sheet) {
      title = sheet.windowTitle();
      tabs = TabTexts(sheet);
      current = CurrentTab(sheet);
      sheet.CancelButton()->click();
    });
    Trigger(frame, kSetFlowParameters);
    QCOMPARE(title, QString("Set Flow Parameters (Case-1)"));
    QCOMPARE(tabs, QStringList({"Simulation Parameters", "Bed Roughness", "Wind", "Advanced"}));
    QCOMPARE(current, 0);
    Close(frame);
  }

  void threeDOkWritesTheFlowAnd3DFilesTheLayersAndTheMesh() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    g_pGlobalSettings->modelMode = NumberOf(ModelMode::ThreeD);
    g_pGlobalSettings->levelCount = 11;
    QVERIFY(g_pGlobalSettings->AllocateVerticalLevels(11));
    { std::ofstream(CaseFile(".fuz")) << "old layers\n"; }
    // Kept to show afterwards that OK rewrote the mesh: the file exists either way, so only its
    // content can tell.
    const std::string geometryBefore = CTempFolder::Read(CaseFile(".geo"));
    // Removed so that finding it after OK proves that OK wrote it.
    fs::remove(CaseFile(".flw_pmt"));

    QStringList tabs;
    WhenSheetOpens([&](CPSSetParameters& sheet) {
      tabs = TabTexts(sheet);
      sheet.OkButton()->click();
    });
    Trigger(frame, kSetFlowParameters);
    QCOMPARE(tabs, QStringList({"Simulation Parameters", "3D Parameters", "Wind", "Advanced"}));
    QVERIFY(fs::exists(CaseFile(".flw_pmt")));
    QVERIFY(fs::exists(CaseFile(".pmt3d")));
    // The former layer file is kept under .fuz0, while .fuz gets new content.
    QCOMPARE(CTempFolder::Read(CaseFile(".fuz0")), std::string("old layers\n"));
    QVERIFY(CTempFolder::Read(CaseFile(".fuz")) != "old layers\n");
    QVERIFY(CTempFolder::Read(CaseFile(".geo")) != geometryBefore);
    QVERIFY(!fs::exists(CaseFile(".wind")));
    Close(frame);
  }

  void sedimentOkWritesTheSedimentFilesAndThenTheBed() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    for (const char* extension : {".sed_pmt", ".sgp", ".bank", ".ns_pmt", ".sd_pmt", ".bed"})
      fs::remove(CaseFile(extension));
    QString title;
    QStringList tabs;
    WhenSheetOpens([&](CPSSetParameters& sheet) {
      title = sheet.windowTitle();
      tabs = TabTexts(sheet);
      sheet.OkButton()->click();
    });
    Trigger(frame, kSetSedimentParameters);
    QCOMPARE(title, QString("Set Sediment Parameters (Case-1)"));
    QCOMPARE(tabs, QStringList({"Sediment Size Classes", "Sediment Transport", "Sediment",
                                "Bed Roughness", "Bed Samples", "Boundary Condition File"}));
    for (const char* extension : {".sed_pmt", ".sgp", ".bank", ".ns_pmt", ".sd_pmt", ".bed"})
      QVERIFY2(fs::exists(CaseFile(extension)), extension);
    // Equal times pass too, since two quick writes can fall within one step of the file clock.
    QVERIFY(fs::last_write_time(CaseFile(".bed")) >= fs::last_write_time(CaseFile(".sed_pmt")));
    // The sample's case has no size classes yet: the Boundary Condition File page and the Bed
    // Samples page each say so as OK shows them.
    QCOMPARE(m_platform->Messages().size(), std::size_t(2));
    for (const MessageRecord& shown : m_platform->Messages()) {
      QCOMPARE(shown.text, std::string("Please define size classes first !"));
      QCOMPARE(shown.caption, std::string("QOVA_GUI-Error"));
    }
    Close(frame, 2);
  }

  // The File View item of another case asks to go there; the sheet then edits that case alone,
  // before the view goes over to it.
  void aFlowParametersItemOfAnotherCaseWritesThatCaseOnly() {
    CMainFrame* frame = Open(2);
    QVERIFY(frame);
    // A copy, because the run name changes to the other case before the question's text is
    // checked.
    const std::string shown = g_pGlobalSettings->meshRunName;
    const int current = shown == "Case-1" ? 1 : 2;
    // Swaps the two case numbers: 1 gives 2 and 2 gives 1.
    const int other = 3 - current;
    const QString otherName = QString("Case-%1").arg(other);
    const std::string currentFlow = CTempFolder::Read(CaseFile(".flw_pmt", current));
    CProjectTreeCtrl* tree = frame->m_wndFileView->Tree();
    QTreeWidgetItem* item =
        FindTreeItem(*tree, {"Project:: meander", "Simulation", otherName, "Flow Parameters"});
    QVERIFY(item);
    // Queued before the click, since the question is asked and answered while the click is being
    // handled.
    m_platform->QueueAnswer(MessageAnswer::Yes);
    QString title;
    WhenSheetOpens([&](CPSSetParameters& sheet) {
      title = sheet.windowTitle();
      sheet.OkButton()->click();
    });
    // The click goes to a point in the viewport, so the item has to be scrolled into sight before
    // its label's rectangle is taken.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->LabelRect(item).center());
    QCOMPARE(title, "Set Flow Parameters (" + otherName + ")");
    QCOMPARE(m_platform->Messages().size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(m_platform->Messages()[0].text),
             QString::fromStdString("Now you are in " + shown + "! \nDo you want to go to ") +
                 otherName + "?");
    // The .wind file appears in the other case alone, and the current case's flow file keeps its
    // content, so OK wrote to the case that was clicked.
    QVERIFY(fs::exists(CaseFile(".wind", other)));
    QVERIFY(!fs::exists(CaseFile(".wind", current)));
    QCOMPARE(CTempFolder::Read(CaseFile(".flw_pmt", current)), currentFlow);
    QCOMPARE(QString::fromStdString(g_pGlobalSettings->meshRunName), otherName);
    Close(frame, 1);
  }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
QOVA_QTEST_MAIN(ParameterSheetMenuTest)
#include "ParameterSheetMenuTest.moc"
