// The Boundary Condition File page on a real sheet, as a user works it: New fills a table that
// Save... writes as shown, cells typed into reach the file as typed, a row whose fractions miss 1
// stops the save, another file kind empties the table, Import... and Load read a file of the
// record's classes, and the page follows the size classes when the sheet refreshes it.

#include "dialogs/ui/DLGSedBCFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "dialogs/pages/SizeClassValues.h"
#include "dialogs/ui/PSSetParameters.h"
#include "dialogs/ui/ParameterGrid.h"

// Works the page through its visible controls, with a scripted platform answering file dialogs and
// recording messages. A test puts the size classes into the record, opens the page, then types and
// clicks, and compares the grid, the saved bytes and the messages. File names and expected notices
// have to be queued before the click that uses them. The harness and the temporary folder are new
// for each test. The last test replaces the harness's sheet with the full sediment sheet.
class DLGSedBCFileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  std::unique_ptr<CTempFolder> m_folder;
  // Not owned: the page belongs to the harness or, in the last test, to a local sheet. It is null
  // until a page is opened, and the lookups below depend on it.
  CDLGSedBCFile* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CScriptedPlatform& Platform() { return *m_harness->platform; }
  const std::vector<MessageRecord>& Messages() { return Platform().Messages(); }
  CParameterGrid* Grid() { return FindControl<CParameterGrid>(m_page, "Boundary Condition File"); }
  QPushButton* Button(const char* label) { return FindControl<QPushButton>(m_page, label); }
  QLineEdit* Edit(const char* label) { return FindControl<QLineEdit>(m_page, label); }
  QComboBox* KindList() { return m_page->findChild<QComboBox*>("1098"); }

  // Changes the record only; an open page follows when it is refreshed. The count is set first so
  // that each index written afterwards lies within it. An empty list leaves no classes.
  void SetClasses(const std::vector<double>& diameters) {
    Record().SetSizeClassCount(static_cast<int>(diameters.size()));
    for (std::size_t k = 0; k < diameters.size(); ++k)
      Record().SetSizeClassDiameter(static_cast<int>(k), diameters[k]);
  }
  // The classes must be in the record by now, because the page builds its columns from them as it
  // opens. A failing QVERIFY here leaves this helper, not the test that called it.
  void Open() {
    m_page = m_harness->Make<CDLGSedBCFile>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }
  void Click(const char* label) { QTest::mouseClick(Button(label), Qt::LeftButton); }
  // A new table of that many rows, as the user makes it.
  void MakeTable(int rows) {
    TypeInto(Edit("Number of Data Sets"), QString::number(rows));
    Click("New");
  }
  // Texts of one data row, counted from 0 below the two heading rows: Row(2) reads grid row 4.
  // Column 0 holds the row number and is left out.
  QStringList Row(int row) {
    QStringList texts;
    for (int c = 1; c < Grid()->columnCount(); ++c) texts << Grid()->CellText(row + 2, c);
    return texts;
  }
  // Clicks the cell and types, which opens its editor; Enter ends the edit.
  void TypeIntoCell(int row, int column, const QString& text) {
    // Row and column are those of the grid, headings included, so typing into row 3 changes what
    // Row(1) returns.
    CParameterGrid* grid = Grid();
    const QModelIndex index = grid->model()->index(row, column);
    // A cell outside the viewport has no place to click, so it is brought into view first.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    QCOMPARE(grid->currentRow(), row);
    // The first character only opens the editor. The rest goes to the focus widget, which by then
    // is the editor and no longer the grid.
    QTest::keyClicks(grid, text.left(1));
    QTRY_VERIFY(grid->IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!grid->IsEditing());
    QCOMPARE(grid->CellText(row, column), text);
    // Enter must end the edit only; in a dialog it could also press the default button and close
    // the sheet.
    QVERIFY(m_harness->sheet->isVisible());
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    m_folder = std::make_unique<CTempFolder>();
  }

  void cleanup() {
    // Asked before the reset, because the platform goes away with the harness.
    if (m_harness) m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_folder.reset();
    m_page = nullptr;
  }

  void thePageShowsTheClassesAndItsControls() {
    SetClasses({0.0001, 0.002});
    Open();
    CParameterGrid* grid = Grid();
    QCOMPARE(grid->objectName(), QString("1339"));
    QCOMPARE(grid->rowCount(), 1000);
    // Three fixed columns and one for each size class, so two classes give five.
    QCOMPARE(grid->columnCount(), 5);
    QCOMPARE(grid->CellText(0, 0), QString(" No. "));
    QCOMPARE(grid->CellText(0, 2), QString("Concentration"));
    QCOMPARE(grid->CellText(1, 2), QString("kg/m^3"));
    QCOMPARE(grid->CellText(0, 4), QString("Size Class-2"));
    QCOMPARE(grid->CellText(1, 4), QString("(0.002)"));
    QCOMPARE(grid->CellText(2, 0), QString("1"));
    QCOMPARE(grid->item(2, 1)->background().color(), QColor(255, 255, 224));
    // The pale yellow marks cells for data; the heading rows have another background.
    QVERIFY(grid->item(1, 1)->background().color() != QColor(255, 255, 224));
    QVERIFY(!(grid->item(0, 1)->flags() & Qt::ItemIsEditable));

    const std::vector<std::pair<const char*, const char*>> buttons = {
        {"New", "4"}, {"Load", "7"}, {"Import...", "5"}, {"Save...", "6"}};
    for (const auto& [label, id] : buttons) QCOMPARE(Button(label)->objectName(), QString(id));
    QCOMPARE(KindList()->count(), 2);
    QCOMPARE(KindList()->itemText(0), QString("Suspended Sediment Boundary Condition File (.sbc)"));
    QCOMPARE(KindList()->itemText(1), QString("BedLoad Boundary Condition File (.bbc)"));
    QCOMPARE(KindList()->currentIndex(), 0);
    QCOMPARE(Edit("Number of Size Classes")->objectName(), QString("1099"));
    QCOMPARE(Edit("Number of Size Classes")->text(), QString("2"));
    QVERIFY(!Edit("Number of Size Classes")->isEnabled());
    QCOMPARE(Edit("Number of Data Sets")->objectName(), QString("1100"));
    QCOMPARE(Edit("Number of Data Sets")->text(), QString("1"));
    QVERIFY(Edit("Number of Data Sets")->isEnabled());
    QVERIFY(Messages().empty());
    // Filling the controls on opening must not count as a change by the user.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void aNewTableIsSavedAsShownAndTypedCellsAsTyped() {
    SetClasses({0.0001, 0.002});
    Open();
    MakeTable(3);
    // New numbers the first column in steps of 10 from 0, puts 1 in the second and shares 1
    // equally among the classes, 0.5 each for two. Rows past the count stay blank.
    QCOMPARE(Row(0), QStringList({"0", "1", "0.5", "0.5"}));
    QCOMPARE(Row(2), QStringList({"20", "1", "0.5", "0.5"}));
    QCOMPARE(Row(3), QStringList({"", "", "", ""}));

    const std::string path = m_folder->File("inlet.sbc");
    Platform().QueueFileName(path);
    Click("Save...");
    // The first line holds the class count and the row count. In the rows each value is followed
    // by a tab, the last one too, and lines end in CR LF.
    QCOMPARE(CTempFolder::Read(path),
             std::string("2\t3\r\n0\t1\t0.5\t0.5\t\r\n10\t1\t0.5\t0.5\t\r\n20\t1\t0.5\t0.5\t\r\n"));
    QCOMPARE(Platform().FileDialogs().back().request.title, std::string("Save As SBC File"));

    // Reaches the file as 1.5e1, not as 15: the save writes the cell's text, not a number
    // formatted anew.
    TypeIntoCell(3, 1, "1.5e1");
    TypeIntoCell(3, 3, "0.25");
    // Together with 0.25 this makes 1, so the changed row passes the sum check.
    TypeIntoCell(3, 4, "0.75");
    Platform().QueueFileName(path);
    Click("Save...");
    QCOMPARE(
        CTempFolder::Read(path),
        std::string("2\t3\r\n0\t1\t0.5\t0.5\t\r\n1.5e1\t1\t0.25\t0.75\t\r\n20\t1\t0.5\t0.5\t\r\n"));
    QVERIFY(Messages().empty());
  }

  void aRowWhoseFractionsMissOneStopsTheSave() {
    SetClasses({0.0001, 0.002});
    Open();
    MakeTable(3);
    // The second data row now adds up to 0.5 + 0.4 = 0.9; the message counts rows from 1 and names
    // row 2.
    TypeIntoCell(3, 4, "0.4");
    // The file exists beforehand, so its old content shows that a refused save never touched it.
    const std::string path = m_folder->Write("out.sbc", "kept");
    Platform().QueueFileName(path);
    Platform().ExpectNotice();
    Click("Save...");
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages()[0], "The sum of the fractions of 2 should be 1.", "QOVA_GUI-Error");
    QCOMPARE(CTempFolder::Read(path), std::string("kept"));
    // The typed cell stays for mending.
    QCOMPARE(Grid()->CellText(3, 4), QString("0.4"));

    // 0.5 + 0.4995 = 0.9995 is let through, so the sum may miss 1 by a little: 0.0005 is accepted
    // where 0.1 was not.
    TypeIntoCell(3, 4, "0.4995");
    Platform().QueueFileName(path);
    Click("Save...");
    QCOMPARE(Messages().size(), std::size_t{1});
    QCOMPARE(
        CTempFolder::Read(path),
        std::string("2\t3\r\n0\t1\t0.5\t0.5\t\r\n10\t1\t0.5\t0.4995\t\r\n20\t1\t0.5\t0.5\t\r\n"));
  }

  void aRowCountOutOfRangeIsRefusedAtNew() {
    SetClasses({0.001});
    Open();
    MakeTable(2);
    // One more than the largest count allowed.
    TypeInto(Edit("Number of Data Sets"), "10001");
    QVERIFY(m_harness->ApplyEnabled());
    Platform().ExpectNotice();
    Click("New");
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages()[0], "Please enter an integer between 0 and 10000.");
    QCOMPARE(QApplication::focusWidget(), Edit("Number of Data Sets"));
    // The refusal comes before the table is touched: its two rows stand and no third appears.
    QCOMPARE(Row(1), QStringList({"10", "1", "1"}));
    QCOMPARE(Row(2), QStringList({"", "", ""}));
    // The sheet's stores still keep nothing of the page.
    QVERIFY(m_page->SaveParameters());
  }

  void anotherFileKindEmptiesTheTableAndRelabelsIt() {
    SetClasses({0.0001, 0.002});
    Open();
    MakeTable(3);
    QVERIFY(PickEntry(KindList(), 1));
    QCOMPARE(Grid()->CellText(0, 2), QString("Transport Rate"));
    QCOMPARE(Grid()->CellText(1, 2), QString("kg/m/s"));
    QCOMPARE(Row(0), QStringList({"", "", "", ""}));
    // Only the cells are emptied; the row count stays, so New can fill the same number of rows for
    // the new kind.
    QCOMPARE(Edit("Number of Data Sets")->text(), QString("3"));

    // No name stands for a cancelled file dialog. Only the title and the default name it was asked
    // with matter here.
    Platform().QueueFileName(std::nullopt);
    Click("Save...");
    QCOMPARE(Platform().FileDialogs().back().request.title, std::string("Save As BBC File"));
    QCOMPARE(Platform().FileDialogs().back().request.defaultName, std::string("*.bbc"));
  }

  void importAndLoadReadAFileOfTheRecordsClasses() {
    SetClasses({0.0001, 0.002});
    // Load asks for no name: it takes the case name with the extension of the chosen kind from the
    // case folder, here river.sbc.
    Record().caseFolder = m_folder->Path().string();
    Record().caseName = "river";
    Open();
    MakeTable(3);

    // No file of the case's own: nothing changes and nothing is said.
    Click("Load");
    QCOMPARE(Row(2), QStringList({"20", "1", "0.5", "0.5"}));
    QVERIFY(Messages().empty());

    m_folder->Write("river.sbc", "2\t2\r\n0\t4\t0.3\t0.7\t\r\n3600\t5\t0.4\t0.6\t\r\n");
    Click("Load");
    QCOMPARE(Edit("Number of Data Sets")->text(), QString("2"));
    QCOMPARE(Row(1), QStringList({"3600", "5", "0.4", "0.6"}));
    // The file has two rows where the table had three, so the left-over third row must be cleared.
    QCOMPARE(Row(2), QStringList({"", "", "", ""}));

    // Three classes against the two of the record. The file is refused as a whole, and the table
    // loaded before stays.
    Platform().QueueFileName(m_folder->Write("three.sbc", "3 1\n0 1 0.2 0.3 0.5\n"));
    Platform().ExpectNotice();
    Click("Import...");
    CompareRefusal(Messages()[0], "Number of size classes is not compatiable !", "QOVA_GUI-Error");
    QCOMPARE(Edit("Number of Data Sets")->text(), QString("2"));
    QCOMPARE(Row(1), QStringList({"3600", "5", "0.4", "0.6"}));
    QCOMPARE(Platform().FileDialogs().back().request.title, std::string("Open a SBC file"));

    // All on one line and parted by blanks: the reader goes by white space, not by lines or tabs.
    // It reads 2 classes and 1 row, then 60, 8, 0.1 and 0.9.
    Platform().QueueFileName(m_folder->Write("one.sbc", "2 1 60 8 0.1 0.9"));
    Click("Import...");
    QCOMPARE(Edit("Number of Data Sets")->text(), QString("1"));
    QCOMPARE(Row(0), QStringList({"60", "8", "0.1", "0.9"}));
    QCOMPARE(Row(1), QStringList({"", "", "", ""}));
  }

  void withoutClassesTheUserIsToldAndCannotCountRows() {
    // Set before Open, since the page already complains while it opens.
    Platform().ExpectNotice();
    Open();
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages()[0], "Please define size classes first !", "QOVA_GUI-Error");
    QVERIFY(!Edit("Number of Data Sets")->isEnabled());
    QCOMPARE(Edit("Number of Size Classes")->text(), QString("0"));
    QCOMPARE(Grid()->columnCount(), 3);

    Platform().ExpectNotice();
    Click("New");
    QCOMPARE(Messages().size(), std::size_t{2});
    CompareRefusal(Messages()[1], "Please define size classes first !", "QOVA_GUI-Error");
    // New repeats the message but still fills one row, which has no fraction cells because there
    // are no classes.
    QCOMPARE(Row(0), QStringList({"0", "1"}));
  }

  void aRefreshFollowsTheAppliedClasses() {
    SetClasses({0.0001});
    Open();
    MakeTable(2);
    SetClasses({0.0001, 0.0005, 0.002});
    m_page->RefreshPage();
    QCOMPARE(Grid()->columnCount(), 6);
    QCOMPARE(Grid()->CellText(1, 4), QString("(0.0005)"));
    QCOMPARE(Grid()->CellText(0, 5), QString("Size Class-3"));
    QCOMPARE(Edit("Number of Size Classes")->text(), QString("3"));
    // A refresh must not add the file kinds a second time.
    QCOMPARE(KindList()->count(), 2);
    QCOMPARE(KindList()->currentIndex(), 0);
    // The refresh adds columns but leaves the cells alone: the old fraction 1 stays in the first
    // class and the two new classes are blank.
    QCOMPARE(Row(1), QStringList({"10", "1", "1", "", ""}));

    Click("New");
    // Only New shares the fractions out again: 1/3 to six digits. They add up to 0.999999, nearer
    // to 1 than the 0.9995 accepted when saving.
    QCOMPARE(Row(1), QStringList({"10", "1", "0.333333", "0.333333", "0.333333"}));

    SetClasses({});
    Platform().ExpectNotice();
    m_page->RefreshPage();
    CompareRefusal(Messages()[0], "Please define size classes first !", "QOVA_GUI-Error");
    QVERIFY(!Edit("Number of Data Sets")->isEnabled());
  }

  void theSedimentSheetRefreshesThePageWhenTheClassesAreApplied() {
    CGlobalSettings& settings = m_harness->settings;
    // The case folder created below is this base path followed by _Case-1.
    settings.projectBasePath = m_folder->File("river");
    settings.levelCount = 11;
    settings.AllocateVerticalLevels(11);
    std::filesystem::create_directory(m_folder->File("river_Case-1"));
    Record().caseName = "river";
    SetClasses({0.0001});
    const int mode = 1;
    CPSSetParameters sheet("Set Sediment Parameters (Case-1)", "Case-1", &mode, &Record());
    QVERIFY(ShowAndActivate(sheet));
    auto* tabs = sheet.findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(tabs->count() - 1), QString("Boundary Condition File"));
    tabs->setCurrentIndex(tabs->count() - 1);
    // The page is fetched from this sheet, so the helpers that go through m_page now look at it
    // and not at a page of the harness.
    m_page = qobject_cast<CDLGSedBCFile*>(sheet.Page(ParameterPageId::kSedBCFile));
    QVERIFY(m_page && m_page->IsInitialised());
    QCOMPARE(Grid()->columnCount(), 4);
    MakeTable(2);

    tabs->setCurrentIndex(0);
    TypeInto(sheet.findChild<QLineEdit*>(QString::number(kDiameterEdit.id)), "0.002");
    QTest::mouseClick(sheet.findChild<QAbstractButton*>(QString::number(kAddSizeClassButton.id)),
                      Qt::LeftButton);
    // Apply stores the second diameter in the record, and the hidden boundary page has to follow
    // without being turned to.
    sheet.ApplyButton()->click();
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(Grid()->columnCount(), 5);
    QCOMPARE(Grid()->CellText(1, 4), QString("(0.002)"));
    QCOMPARE(Edit("Number of Size Classes")->text(), QString("2"));
    QCOMPARE(KindList()->count(), 2);
    QCOMPARE(Row(1), QStringList({"10", "1", "1", ""}));
    QVERIFY(Messages().empty());
    // The local sheet and its page end with this scope, so the pointer is dropped first.
    m_page = nullptr;
  }
};

QOVA_QTEST_MAIN(DLGSedBCFileTest)
#include "DLGSedBCFileTest.moc"
