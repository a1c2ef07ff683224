// The File View's "Boundary Conditions" on the bundled sample, as a new user tries it: the list
// of the case's inlet and outlet, "Edit BC" on the inlet (whose hydrograph shows first), a new
// flow angle kept with OK, and "Save BC" writing the node-string and solver boundary files;
// "Exit" writes nothing.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <vector>

#include "ModalScript.h"
#include "PageControls.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "TreeItems.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "app/TreeViewBar.h"
#include "dialogs/ui/DLGBoundaryConditions.h"
#include "dialogs/ui/DLGSpreadSheet.h"
#include "dialogs/ui/PSInletBC.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole application on a temporary copy of the sample and works its boundary condition
// dialogs by script. Open starts the application, a CModalScript is then given the answers to the
// coming dialogs, and a click on the tree item sets them off. Afterwards the tests read the case
// files from the copy to see what was written. Close shuts everything down and fails the test if
// the platform recorded a message. Each test opens its own copy, so one test's edits do not reach
// the other.
QTableWidget* ListOf(QWidget& dialog) { return dialog.findChild<QTableWidget*>("1087"); }

// Clicks the first row whose label says `kind` ("Inlet", "Outlet").
bool ClickRow(QTableWidget& list, const QString& kind) {
  for (int row = 0; row < list.rowCount(); ++row)
    if (list.item(row, 0) && list.item(row, 0)->text().endsWith(kind)) {
      // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
      // to the table itself.
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                        list.visualItemRect(list.item(row, 0)).center());
      return true;
    }
  return false;
}

}  // namespace

class BoundaryConditionsTreeTest : public QObject {
  Q_OBJECT

 private:
  // Members are destroyed in reverse order, so the application goes first, then its platform, then
  // the folder whose files it had open.
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;

  // The extension includes its dot: ".nsg" gives meander_Case-1/meander.nsg inside the temporary
  // folder.
  std::string CaseFile(const std::string& extension) const {
    return m_folder->filePath("meander_Case-1/meander").toStdString() + extension;
  }
  CMainFrame* Open() {
    m_folder = std::make_unique<QTemporaryDir>();
    // The tests save into the case's files, so they work on a copy and leave the bundled sample as
    // it was.
    fs::copy(QOVA_SAMPLE_DIR, m_folder->path().toStdString(), fs::copy_options::recursive);
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    // A null result stands for a failed start as well as a window that never appeared; each test
    // checks it before using the frame.
    if (!m_app->InitInstance({m_folder->filePath("meander.geo").toStdString()})) return nullptr;
    CMainFrame* frame = m_app->GetMainFrame();
    return QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
  }
  void ClickBoundaryConditions(CMainFrame* frame) {
    CProjectTreeCtrl* tree = frame->m_wndFileView->Tree();
    QTreeWidgetItem* item =
        FindTreeItem(*tree, {"Project:: meander", "Simulation", "Case-1", "Boundary Conditions"});
    QVERIFY(item);
    // Scrolling comes before the label's rectangle is read, since that rectangle changes with the
    // scroll position and an item out of sight cannot be clicked.
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->LabelRect(item).center());
  }
  void Close(CMainFrame* frame) {
    // The texts are copied out first because the platform that holds them is released below. The
    // check comes last, so the application is shut down even when it fails.
    QStringList messages;
    for (const MessageRecord& shown : m_platform->Messages())
      messages << QString::fromStdString(shown.text);
    frame->close();
    m_app.reset();
    m_platform.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

 private slots:
  // Qt's test mode sends the standard settings and data paths to separate places, so a run leaves
  // the user's own settings alone.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void editBcThenSaveBcWritesTheNodeStringAndBoundaryFiles() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    // The text searched for after saving must be absent beforehand, or finding it later would
    // prove nothing.
    const std::string nodeStrings = CTempFolder::Read(CaseFile(".nsg"));
    QVERIFY(nodeStrings.find("10.00000000") == std::string::npos);
    QString caption, shown;
    int rows = 0;
    // The script must exist before the click on the tree, because the dialogs are modal and are
    // answered while that click is still being handled. The list is answered twice: once to open
    // the inlet, and again after the inlet's page has closed.
    CModalScript user({
        When<CDLGBoundaryConditions>([&](CDLGBoundaryConditions& list) {
          caption = list.windowTitle();
          rows = ListOf(list)->rowCount();
          if (ClickRow(*ListOf(list), "Inlet")) FindControl<QPushButton>(&list, "Edit BC")->click();
        }),
        // The inlet's hydrograph shows as its page opens; nothing done there is kept.
        When<CDLGSpreadSheet>([&](CDLGSpreadSheet& sheet) {
          shown = sheet.windowTitle();
          FindControl<QPushButton>(&sheet, "Cancel")->click();
        }),
        When<CPSInletBC>([&](CPSInletBC& sheet) {
          // The typed 10 is looked for in the files as 10.00000000, with eight decimals.
          TypeInto(FindControl<QLineEdit>(&sheet, "Flow Angle"), "10");
          sheet.OkButton()->click();
        }),
        When<CDLGBoundaryConditions>([&](CDLGBoundaryConditions& list) {
          FindControl<QPushButton>(&list, "Save BC")->click();
        }),
    });
    ClickBoundaryConditions(frame);
    // All four steps must have run; a dialog that did not appear would leave the count lower.
    QCOMPARE(user.done, std::size_t{4});
    QCOMPARE(caption, QString("Boundary Conditions (Case-1)"));
    QCOMPARE(rows, 2);
    QCOMPARE(shown, QString("Discharge Hydrograph"));
    QVERIFY(CTempFolder::Read(CaseFile(".nsg")).find("10.00000000") != std::string::npos);
    // The solver's inflow file carries the angle; its boundary file is written anew with it.
    QVERIFY(CTempFolder::Read(CaseFile(".hyd")).find("10.00000000") != std::string::npos);
    // The comparison allows equality because two files written in quick succession can carry the
    // same time.
    QVERIFY(fs::last_write_time(CaseFile(".bnd")) >= fs::last_write_time(CaseFile(".nsg")));
    Close(frame);
  }

  void exitWritesNothing() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    const std::string nodeStrings = CTempFolder::Read(CaseFile(".nsg"));
    const std::string boundary = CTempFolder::Read(CaseFile(".bnd"));
    const auto written = fs::last_write_time(CaseFile(".nsg"));
    CModalScript user({When<CDLGBoundaryConditions>(
        [&](CDLGBoundaryConditions& list) { FindControl<QPushButton>(&list, "Exit")->click(); })});
    ClickBoundaryConditions(frame);
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(CTempFolder::Read(CaseFile(".nsg")), nodeStrings);
    QCOMPARE(CTempFolder::Read(CaseFile(".bnd")), boundary);
    // The time is compared besides the text, since rewriting the file with the same content would
    // leave the text equal.
    QVERIFY(fs::last_write_time(CaseFile(".nsg")) == written);
    Close(frame);
  }
};

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp; without it the
// class's meta-object code would be missing.
QOVA_QTEST_MAIN(BoundaryConditionsTreeTest)
#include "BoundaryConditionsTreeTest.moc"
