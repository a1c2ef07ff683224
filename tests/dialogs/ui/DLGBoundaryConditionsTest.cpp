// The "Boundary Conditions" dialog driven as a user does over strings in memory: the list read,
// rows clicked with the mouse or moved through with the keys, the sheet of "Edit BC" answered
// by a recording runner, strings deleted, and the two buttons that end the dialog.

#include "dialogs/ui/DLGBoundaryConditions.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <initializer_list>
#include <memory>

#include "BoundaryListCase.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "RecordingSheetRunner.h"

namespace {

// The fields run type, start node, end node, flow code, sediment code, value and angle. Nodes
// count from 0 but are listed from 1, so 0, 0 to 0, 4 reads (1,1) to (1,5); type 1 reads Inlet,
// flow code 2 Total Discharge and sediment code 1 Bed Load.
const BoundaryString kFirstInlet{1, 0, 0, 0, 4, 2, 1, 150.0, 0.0};
const BoundaryString kOutlet{2, 0, 10, 4, 10, 1, 3, 12.5, 0.0};
const BoundaryString kSecondInlet{1, 4, 2, 4, 8, 3, 2, 20.0, 30.0};
// Along row 0 from the first inlet's corner node.
const BoundaryString kCornerOutlet{2, 0, 0, 4, 0, 2, 0, 3.0, 0.0};

}  // namespace

class DLGBoundaryConditionsTest : public QObject {
  Q_OBJECT

 private:
  // Members are destroyed in reverse order, so the dialog, declared last, goes before the runner
  // and the strings it was handed by reference and pointer.
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CBoundaryListCase> m_case;
  std::unique_ptr<CRecordingSheetRunner> m_runner;
  std::unique_ptr<CDLGBoundaryConditions> m_dialog;

  // Fills the group before the dialog is built, so the strings are there when the list is read. A
  // failing QVERIFY leaves only this helper: the calling test is marked as failed but runs on.
  void Open(std::initializer_list<BoundaryString> strings) {
    m_case->Fill(strings);
    m_dialog = std::make_unique<CDLGBoundaryConditions>(&m_case->Main(), "Case-1", "river", nullptr,
                                                        &m_case->store, *m_runner);
    QVERIFY(ShowAndActivate(*m_dialog));
  }
  QTableWidget* List() { return m_dialog->findChild<QTableWidget*>("1087"); }
  QPushButton* Button(const QString& text) {
    return FindControl<QPushButton>(m_dialog.get(), text);
  }
  // A missing item gives "(no cell)", so a test that expects "" also proves that the cell exists.
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = List()->item(row, column);
    return item ? item->text() : QString("(no cell)");
  }
  QStringList Labels() {
    QStringList labels;
    for (int row = 0; row < List()->rowCount(); ++row) labels << Cell(row, 0);
    return labels;
  }
  // visualRect() answers in viewport coordinates, so the click has to go to the viewport and not
  // to the table itself.
  void ClickRow(int row) {
    const QRect cell = List()->visualRect(List()->model()->index(row, 2));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // Whether "Edit BC", "Delete BC" and "Save BC" are all enabled (true) or all disabled.
  bool ButtonsEnabled() {
    const bool edit = Button("Edit BC")->isEnabled();
    // A disagreement is only logged; the result is then the state of "Edit BC" alone.
    if (Button("Delete BC")->isEnabled() != edit || Button("Save BC")->isEnabled() != edit)
      qWarning("the three buttons disagree");
    return edit;
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_case = std::make_unique<CBoundaryListCase>();
    m_runner = std::make_unique<CRecordingSheetRunner>();
  }
  void cleanup() {
    // The dialog is destroyed before the check, so whatever its destruction raises is checked as
    // well. The platform has to outlive both steps.
    m_dialog.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void listsEachStringWithItsConditionUnderTheSevenColumns() {
    Open({kFirstInlet, kOutlet, kSecondInlet});
    QCOMPARE(m_dialog->windowTitle(), QString("Boundary Conditions (Case-1)"));
    QTableWidget* list = List();
    QVERIFY(list);
    const QStringList titles = {"Bnd Type", "From (I, J)", "To (I, J)", "Flow BC",
                                "Value",    "Angle",       "Sed BC"};
    // The widths add up to 460, the least viewport width asked for at the end of this test, so
    // that all seven columns fit without scrolling sideways.
    const int widths[] = {60, 60, 60, 80, 60, 60, 80};
    QCOMPARE(list->columnCount(), 7);
    for (int column = 0; column < 7; ++column) {
      QCOMPARE(list->horizontalHeaderItem(column)->text(), titles[column]);
      QCOMPARE(list->columnWidth(column), widths[column]);
    }
    QVERIFY(list->verticalHeader()->isHidden());
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(list->showGrid());

    // The number is the string's place in the whole group, not among its own type: the second
    // inlet is "3. Inlet" because an outlet stands before it.
    QCOMPARE(Labels(), (QStringList{"1. Inlet", "2. Outlet", "3. Inlet"}));
    const QStringList first = {"1. Inlet", "(1,1)", "(1,5)",   "Total Discharge",
                               "150",      "0",     "Bed Load"};
    for (int column = 0; column < 7; ++column) {
      QCOMPARE(Cell(0, column), first[column]);
      // The item can be dereferenced here because a missing one would have failed the text
      // comparison just above and ended the test.
      QVERIFY(Qt::Alignment(list->item(0, column)->textAlignment()) == Qt::AlignCenter);
    }
    QCOMPARE(Cell(1, 3), QString("Water Level"));
    // The outlet's sediment code is 3, which the list shows as an empty text.
    QCOMPARE(Cell(1, 6), QString(""));
    QCOMPARE(Cell(2, 0), QString("3. Inlet"));
    QCOMPARE(Cell(2, 6), QString("Suspended Load"));
    QVERIFY(list->viewport()->width() >= 460);
  }

  void onlyAMouseClickOnARowEnablesTheButtons() {
    Open({kFirstInlet, kOutlet});
    QVERIFY(!ButtonsEnabled());
    QVERIFY(Button("Exit")->isEnabled());

    // Moving to a row with the keys selects it, but picks no string.
    List()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    // Without this check the test could pass merely because the keys never reached the list. Which
    // row they select does not matter.
    QVERIFY(!List()->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!ButtonsEnabled());
    // A Return that reaches a QDialog presses its default button if it has one, so the dialog must
    // still be visible afterwards.
    QTest::keyClick(List(), Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());

    ClickRow(1);
    QVERIFY(ButtonsEnabled());
    // The pointer is compared, so the dialog has to refer to the group's own string and not to an
    // equal copy.
    QCOMPARE(m_dialog->Values().SelectedString(), m_case->At(1));
    ClickRow(0);
    QCOMPARE(m_dialog->Values().SelectedString(), m_case->At(0));
  }

  void editWithOkRefreshesTheRowAndCancelDoesNot() {
    Open({kFirstInlet, kOutlet});
    // The runner applies this function to the string in place of a user's typing. Flow code 3 on
    // an outlet must then read "Rating Curve" in the refreshed row.
    m_runner->store = [](CNodeStringSegment& segment) {
      segment.flowBCType = 3;
      segment.bcValue = 75.5;
    };
    ClickRow(1);
    QTest::mouseClick(Button("Edit BC"), Qt::LeftButton);
    // The count comes first because the lines below index into the openings. An outlet, type 2,
    // opens the sheet in mode 1; the inlet further down opens it in mode 0.
    QCOMPARE(m_runner->openings.size(), std::size_t{1});
    QCOMPARE(m_runner->openings[0].caption, std::string("Outlet B.C.---Case-1"));
    QCOMPARE(m_runner->openings[0].mode, 1);
    QCOMPARE(m_runner->openings[0].projectName, std::string("river"));
    QCOMPARE(Cell(1, 3), QString("Rating Curve"));
    QCOMPARE(Cell(1, 4), QString("75.5"));
    // The edited row stays the selected one.
    QCOMPARE(List()->selectionModel()->selectedRows().value(0).row(), 1);

    // What a cancelled sheet stored with Apply shows at the next refill only.
    m_runner->answer = false;
    m_runner->store = [](CNodeStringSegment& segment) { segment.bcValue = 99.0; };
    ClickRow(0);
    QTest::mouseClick(Button("Edit BC"), Qt::LeftButton);
    QCOMPARE(m_runner->openings.size(), std::size_t{2});
    QCOMPARE(m_runner->openings[1].caption, std::string("Inlet B.C.---Case-1"));
    QCOMPARE(m_runner->openings[1].mode, 0);
    QCOMPARE(Cell(0, 4), QString("150"));
    // The string did change to 99 while its cell still reads 150, which proves that the row was
    // left alone and not that the store never ran.
    QCOMPARE(m_case->At(0)->bcValue, 99.0);
  }

  void deletingTheSecondStringTakesItsCompanionsAndRenumbersTheRows() {
    Open({kFirstInlet, kSecondInlet, kOutlet});
    ClickRow(1);
    QTest::mouseClick(Button("Delete BC"), Qt::LeftButton);
    QCOMPARE(Labels(), (QStringList{"1. Inlet", "2. Outlet"}));
    QCOMPARE(Cell(0, 1), QString("(1,1)"));
    QCOMPARE(Cell(1, 1), QString("(1,11)"));
    // Only the first inlet's range may remain in either companion group. The outlet is still
    // listed but has no range there, so the rows and these groups do not match one to one.
    for (CNodeStringGroup* group : {&m_case->WaterQuality(), &m_case->Chemical()})
      QVERIFY(CBoundaryListCase::Ranges(*group) ==
              (std::vector<CBoundaryListCase::Range>{{0, 0, 0, 4}}));

    // No string is selected now; the buttons wait for the next click.
    QVERIFY(List()->selectionModel()->selectedRows().isEmpty());
    // The buttons stay enabled after a deletion, so the two clicks below really reach their
    // handlers, which must do nothing without a selected string.
    QVERIFY(ButtonsEnabled());
    QTest::mouseClick(Button("Delete BC"), Qt::LeftButton);
    QTest::mouseClick(Button("Edit BC"), Qt::LeftButton);
    QCOMPARE(List()->rowCount(), 2);
    QVERIFY(m_runner->openings.empty());
  }

  void ofTwoStringsSharingACornerTheClickedOneGoes() {
    // Both strings start at node 0, 0, so the start node alone cannot tell them apart; a deletion
    // that matched on it could take the inlet or its companion.
    Open({kFirstInlet, kCornerOutlet});
    ClickRow(1);
    QTest::mouseClick(Button("Delete BC"), Qt::LeftButton);
    QCOMPARE(Labels(), (QStringList{"1. Inlet"}));
    // The end node identifies the survivor: the inlet ends at (1,5), while the corner outlet would
    // show (5,1).
    QCOMPARE(Cell(0, 2), QString("(1,5)"));
    QCOMPARE(m_case->WaterQuality().GetSegmentCount(), 1);
  }

  void anEmptyGroupCanOnlyBeLeftWithExit() {
    Open({});
    QCOMPARE(List()->rowCount(), 0);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(!ButtonsEnabled());
    QTest::mouseClick(Button("Exit"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    // Rejected is also the result of a QDialog that has not ended yet, so only the hidden window
    // proves that "Exit" closed it.
    QVERIFY(!m_dialog->isVisible());
  }

  void saveBcEndsTheDialogWithOk() {
    Open({kFirstInlet});
    // The click is needed first, since "Save BC" stays disabled until a row has been clicked.
    ClickRow(0);
    QTest::mouseClick(Button("Save BC"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(m_runner->openings.empty());
  }
};

QOVA_QTEST_MAIN(DLGBoundaryConditionsTest)
#include "DLGBoundaryConditionsTest.moc"
