// The Case Properties dialog driven as a user does over a real project in a temporary folder:
// the case read from its controls, runs picked from the list, the buttons answered by
// recording dialogs, notes typed, and the dialog left with OK, Cancel and Escape.

#include "dialogs/ui/DLGCaseProperties.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "CasePropertiesCase.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "RecordingCaseDialogs.h"
#include "formats/CaseInfoFile.h"

namespace {

// Reads the notes back from the case info file and strips the line breaks at their end, so a test
// compares only the text that was typed: "First note\n" becomes "First note". Line breaks inside
// the notes stay, and empty notes come back empty because the loop checks for that before it looks
// at the last character.
std::string NotesOf(const std::string& cifPath) {
  std::string notes = ReadCaseInfoFile(cifPath).record.notes;
  while (!notes.empty() && notes.back() == '\n') notes.pop_back();
  return notes;
}

}  // namespace

// Qt Test runs init before each test slot and cleanup after it, so every test starts from a new
// platform, project and recorder. A test fills m_case first, then calls Open, which hands the
// dialog the project, the store, the address of the case number and the recorder. Results are read
// from three places: the dialog's controls, the project in memory and the case info file on disk.
class DLGCasePropertiesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CCasePropertiesCase> m_case;
  std::unique_ptr<CRecordingCaseDialogs> m_dialogs;
  std::unique_ptr<CDLGCaseProperties> m_dialog;
  // The dialog gets the address of this field, so it has to live as long as the dialog does. A
  // test for another case changes it before calling Open.
  int m_caseNumber = 1;

  // In each run the first number is the run, the second the run its flow starts from, with 0 for
  // rest, and the last the status: {3, 2, 0, 1, 1} shows as Run-3, from Run-2, "Running". The runs
  // are given newest first, and the dialog's list is expected in that same order.
  void AddThreeRuns() {
    m_case->AddCase(1, {{3, 2, 0, 1, 1}, {2, 1, 0, 2, 2}, {1, 0, 0, 1, 3}}, "First note");
  }
  // A null project is allowed. The one recorder fills both dialog parameters, so everything the
  // buttons open ends up in m_dialogs. On a second call the new dialog is built before the
  // assignment destroys the old one.
  bool Open(CProject* project) {
    m_dialog = std::make_unique<CDLGCaseProperties>(project, "river", &m_case->store, &m_caseNumber,
                                                    *m_dialogs, *m_dialogs);
    return ShowAndActivate(*m_dialog);
  }
  // Looks a control up by type and object name together; a wrong name or type gives null. Most
  // callers use the result directly, so a renamed control has to be renamed here too.
  template <typename T>
  T* Control(const char* name) {
    return m_dialog->findChild<T*>(name);
  }
  QTableWidget* RunInfo() { return Control<QTableWidget>("runInfo"); }
  QComboBox* RunList() { return Control<QComboBox>("runList"); }
  // A missing item becomes a text of its own, so a comparison fails with a readable message
  // instead of following a null pointer.
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = RunInfo()->item(row, column);
    return item ? item->text() : QString("(no cell)");
  }
  QStringList Column(int column) {
    QStringList cells;
    for (int row = 0; row < RunInfo()->rowCount(); ++row) cells << Cell(row, column);
    return cells;
  }
  // Selecting everything first makes the first key replace the notes the dialog loaded; without it
  // the typed text would be added to "First note".
  void TypeNotes(const QString& text) {
    QTextEdit* notes = Control<QTextEdit>("notes");
    notes->setFocus(Qt::MouseFocusReason);
    notes->selectAll();
    QTest::keyClicks(notes, text);
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_case = std::make_unique<CCasePropertiesCase>();
    m_dialogs = std::make_unique<CRecordingCaseDialogs>();
    // All tests run on the same object, so a number changed by one test would otherwise carry over
    // into the next.
    m_caseNumber = 1;
  }
  void cleanup() {
    // The dialog goes first because it was given the store, the case number and the recorder. The
    // platform goes last, after it has been asked about messages raised up to and including the
    // dialog's destruction.
    m_dialog.reset();
    // A failed QCOMPARE returns from cleanup at once; the objects left over are then replaced by
    // the next init.
    QCOMPARE(m_dialogs->unexpected, 0);
    m_dialogs.reset();
    m_case.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  // Nothing is picked here, so the rows must be those of the list's first entry, Run-3.
  void showsTheCaseItsRunsAndTheFirstRunsRows() {
    AddThreeRuns();
    QVERIFY(Open(m_case->project));
    QCOMPARE(m_dialog->windowTitle(), QString("Case-1"));
    for (const char* title : {"Mesh", "Run Information", "Notes/Comments"})
      QVERIFY2(FindGroup(m_dialog.get(), title), title);

    const struct {
      const char* name;
      const char* label;
      const char* text;
    } numbers[] = {{"imaxEdit", "Imax =", "21"},
                   {"jmaxEdit", "Jmax =", "31"},
                   {"changesEdit", "Changes =", "4"},
                   {"fromEdit", "From =", "2"}};
    for (const auto& number : numbers) {
      QLineEdit* edit = Control<QLineEdit>(number.name);
      // Stops the test with the control's name before a null pointer can be used in the lines
      // below.
      QVERIFY2(edit, number.name);
      QCOMPARE(edit->text(), QString(number.text));
      QVERIFY(edit->isReadOnly());
      QCOMPARE(LabelTextOf(m_dialog.get(), edit), QString(number.label));
    }

    QComboBox* runs = RunList();
    QVERIFY(!runs->isEditable());
    QCOMPARE(LabelTextOf(m_dialog.get(), runs), QString("Select Run"));
    QCOMPARE(runs->count(), 3);
    QCOMPARE(runs->itemText(0), QString("Run-3"));
    QCOMPARE(runs->itemText(2), QString("Run-1"));
    QCOMPARE(runs->currentText(), QString("Run-3"));

    QTableWidget* info = RunInfo();
    QCOMPARE(info->columnCount(), 2);
    QCOMPARE(info->horizontalHeaderItem(0)->text(), QString("Item"));
    QCOMPARE(info->horizontalHeaderItem(1)->text(), QString("Infomation"));
    QCOMPARE(info->columnWidth(0), 80);
    QCOMPARE(info->columnWidth(1), 180);
    QCOMPARE(info->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(info->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(info->showGrid());
    QCOMPARE(Column(0), (QStringList{"Run Status", "Run Option", "From Flow", "From Sediment"}));
    // Run-3 was added as {3, 2, 0, 1, 1}: its flow start 2 reads "Run-2" and its sediment start 0
    // reads "Rest".
    QCOMPARE(Column(1), (QStringList{"Running", "Run flow simulation from rest", "Run-2", "Rest"}));
    QVERIFY(Qt::Alignment(info->item(1, 1)->textAlignment()) == Qt::AlignCenter);
    // The four rows show whole.
    QVERIFY(info->viewport()->height() >= info->rowViewportPosition(3) + info->rowHeight(3));

    const struct {
      const char* name;
      const char* text;
    } buttons[] = {{"bcButton", "View/Edit B.C."},
                   {"flowButton", "View/Edit Flow Parameters"},
                   {"sedimentButton", "View/Edit Sediment Parameters"},
                   {"okButton", "OK"},
                   {"cancelButton", "Cancel"}};
    for (const auto& button : buttons) {
      QPushButton* control = Control<QPushButton>(button.name);
      QVERIFY2(control, button.name);
      QCOMPARE(control->text(), QString(button.text));
      QVERIFY(control->isEnabled());
    }
    QTextEdit* notes = Control<QTextEdit>("notes");
    QVERIFY(!notes->acceptRichText());
    QCOMPARE(notes->toPlainText(), QString("First note"));
  }

  // Each pick has to replace the rows of the one before. If rows were added instead, the second
  // pick would already show more than four. Run-1 comes twice to check that going back to a run
  // gives the same rows.
  void pickingRunsAgainAndAgainKeepsTwoColumnsAndFourRows() {
    AddThreeRuns();
    QVERIFY(Open(m_case->project));
    const struct {
      const char* run;
      const char* status;
      const char* fromFlow;
    } picks[] = {{"Run-1", "Falied", "Rest"},
                 {"Run-2", "Succeeded", "Run-1"},
                 {"Run-3", "Running", "Run-2"},
                 {"Run-1", "Falied", "Rest"}};
    for (const auto& pick : picks) {
      QVERIFY(PickEntry(RunList(), pick.run));
      QCOMPARE(RunInfo()->columnCount(), 2);
      QCOMPARE(RunInfo()->rowCount(), 4);
      QCOMPARE(Cell(0, 1), QString(pick.status));
      QCOMPARE(Cell(2, 1), QString(pick.fromFlow));
      QCOMPARE(m_dialog->Values().SelectedRunName(), std::string(pick.run));
    }
  }

  void theButtonsOpenTheCopiesOfThePickedRun() {
    AddThreeRuns();
    // The time step 0.25 serves as a marker: finding it in the opened sheet shows that the values
    // came from Run-2's own file. No sediment file is written, which is what leads to the refusal
    // further down.
    m_case->WriteFlowParameters(1, "river_Run-2(1)", 0.25);
    m_case->WriteNodeStrings(m_case->CaseFile(1, "river_Run-2(1).nsg"),
                             CCasePropertiesCase::InletAndOutlet(150));
    m_dialogs->listAnswer = false;
    QVERIFY(Open(m_case->project));
    QVERIFY(PickEntry(RunList(), "Run-2"));

    QTest::mouseClick(Control<QPushButton>("flowButton"), Qt::LeftButton);
    QCOMPARE(m_dialogs->sheets.size(), std::size_t{1});
    QCOMPARE(m_dialogs->sheets[0].caption, std::string("Set Flow Parameters (Case-1_Run-2)"));
    QCOMPARE(m_dialogs->sheets[0].name, std::string("river_Run-2(1)"));
    QCOMPARE(m_dialogs->sheets[0].timeStep, 0.25);

    QTest::mouseClick(Control<QPushButton>("bcButton"), Qt::LeftButton);
    QCOMPARE(m_dialogs->lists.size(), std::size_t{1});
    QCOMPARE(m_dialogs->lists[0].values.size(), std::size_t{2});

    (*m_platform)->ExpectNotice();
    // The notice is announced before the click because the message comes up while the click is
    // being handled.
    QTest::mouseClick(Control<QPushButton>("sedimentButton"), Qt::LeftButton);
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0],
                   "The Sediment Parameters File for Run-2 is not found !",
                   "QOVA_GUI-File Open Error");
    // A refused button leaves the dialog open for further use.
    QVERIFY(m_dialog->isVisible());
  }

  void okKeepsTheTypedNotesAndWritesThem() {
    AddThreeRuns();
    QVERIFY(Open(m_case->project));
    TypeNotes("Calibrated");
    QTest::keyClick(Control<QTextEdit>("notes"), Qt::Key_Return);
    QTest::keyClicks(Control<QTextEdit>("notes"), "n = 0.03");
    // Enter in the notes starts a line; it does not end the dialog.
    QVERIFY(m_dialog->isVisible());
    // The edit is read-only, so the typed 99 must change nothing: the project and the file are
    // both expected to keep 21.
    TypeInto(Control<QLineEdit>("imaxEdit"), "99");
    QTest::mouseClick(Control<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // OK has to update both the project in memory and the file, so each is checked on its own.
    QCOMPARE(m_case->project->FindCase(1)->notes, std::string("Calibrated\nn = 0.03"));
    QCOMPARE(NotesOf(m_case->CifPath(1)), std::string("Calibrated\nn = 0.03"));
    QCOMPARE(m_case->project->FindCase(1)->imax, 21);
    QCOMPARE(ReadCaseInfoFile(m_case->CifPath(1)).record.imax, 21);
  }

  void cancelAndEscapeRewriteTheFileWithoutTheTypedNotes() {
    AddThreeRuns();
    for (const bool escape : {false, true}) {
      // The file is removed at the start of each pass, so finding it afterwards proves that this
      // way of leaving the dialog wrote it. In the second pass that also rules out the file left
      // by the first.
      std::filesystem::remove(m_case->CifPath(1));
      QVERIFY(Open(m_case->project));
      TypeNotes("Thrown away");
      if (escape)
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
      else
        QTest::mouseClick(Control<QPushButton>("cancelButton"), Qt::LeftButton);
      QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
      QVERIFY(!m_dialog->isVisible());
      // The typed text must reach neither the project nor the rewritten file; both keep "First
      // note".
      QCOMPARE(m_case->project->FindCase(1)->notes, std::string("First note"));
      QVERIFY(std::filesystem::exists(m_case->CifPath(1)));
      QCOMPARE(NotesOf(m_case->CifPath(1)), std::string("First note"));
    }
  }

  void withoutAProjectOkIsDisabledAndNothingIsWritten() {
    AddThreeRuns();
    QVERIFY(Open(nullptr));
    // The title follows the case number alone, so it reads "Case-1" even with no project.
    QCOMPARE(m_dialog->windowTitle(), QString("Case-1"));
    QVERIFY(!Control<QPushButton>("okButton")->isEnabled());
    QVERIFY(Control<QPushButton>("cancelButton")->isEnabled());
    QCOMPARE(RunList()->count(), 0);
    QCOMPARE(RunInfo()->rowCount(), 0);
    QCOMPARE(RunInfo()->columnCount(), 2);
    QCOMPARE(Control<QLineEdit>("imaxEdit")->text(), QString());
    QCOMPARE(Control<QTextEdit>("notes")->toPlainText(), QString());
    // With OK disabled, Enter must not end the dialog.
    QTest::keyClick(m_dialog.get(), Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());
    QTest::mouseClick(Control<QPushButton>("cancelButton"), Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    // This also relies on AddThreeRuns leaving no case info file behind, since the case was added
    // to the project before the dialog opened.
    QVERIFY(!std::filesystem::exists(m_case->CifPath(1)));
  }

  void aCaseNotInTheProjectShowsEmptyControls() {
    AddThreeRuns();
    // The project holds only case 1, so the dialog finds no record for this number although the
    // project itself is there.
    m_caseNumber = 2;
    QVERIFY(Open(m_case->project));
    QCOMPARE(m_dialog->windowTitle(), QString("Case-2"));
    QCOMPARE(RunList()->count(), 0);
    QCOMPARE(RunInfo()->rowCount(), 0);
    for (const char* name : {"imaxEdit", "jmaxEdit", "changesEdit", "fromEdit"})
      QCOMPARE(Control<QLineEdit>(name)->text(), QString());
    // OK is pressed with no case behind the controls, and it must not create a file for case 2.
    QTest::mouseClick(Control<QPushButton>("okButton"), Qt::LeftButton);
    QVERIFY(!std::filesystem::exists(m_case->CifPath(2)));
  }
};

// The moc output is included after this line because the Q_OBJECT class is defined in a source
// file and has no header of its own for moc to handle.
QOVA_QTEST_MAIN(DLGCasePropertiesTest)
#include "DLGCasePropertiesTest.moc"
