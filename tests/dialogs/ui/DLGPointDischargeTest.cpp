// "View/Edit Point Discharge" over a segment of the test's own: the type picked from the real
// list reaching the segment's kind and enabling the series buttons, the three editor titles,
// a count the editor cannot take refused with its message, and Enter pressing
// "Discharge Profile..." without ever closing the dialog, which only "Exit" ends.

#include "dialogs/ui/DLGPointDischarge.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "RecordingSeriesEditor.h"
#include "model/DataSet.h"
#include "model/NodeStringSegment.h"

namespace {

constexpr const char* kDischargeText = "Discharge Profile...";
constexpr const char* kChemicalText = "Chemical Mass Rate...";

}  // namespace

// The type shown and the segment's kind are the same number with opposite signs, so list entry 2
// is kind -2. The dialog writes a picked type straight to the segment, and its series buttons pass
// a request to the installed editor. Here that is a recording one, which keeps each request and
// answers as the test tells it to.
class DLGPointDischargeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  // The dialog is given a plain pointer to it, so the segment has to outlive the dialog.
  std::unique_ptr<CNodeStringSegment> m_segment;
  CRecordingSeriesEditor m_editor;
  std::unique_ptr<CDLGPointDischarge> m_dialog;

  // The kind is set before the dialog is built, because the opening type is taken from it.
  void Open(int kind, int ordinates = 10) {
    m_segment->kind = kind;
    m_dialog = std::make_unique<CDLGPointDischarge>(m_segment.get(), &ordinates);
    QVERIFY(ShowAndActivate(*m_dialog));
  }

  QComboBox* TypeList() { return FindControl<QComboBox>(m_dialog.get(), "Select a Type"); }
  QLineEdit* Count() { return FindControl<QLineEdit>(m_dialog.get(), "Number of Ordinates"); }
  QPushButton* Button(const char* text) { return FindControl<QPushButton>(m_dialog.get(), text); }
  QPushButton* Discharge() { return Button(kDischargeText); }
  QPushButton* Chemical() { return Button(kChemicalText); }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_segment = std::make_unique<CNodeStringSegment>();
    // Starts with no requests and the default answers, so nothing carries over from the test
    // before.
    m_editor = CRecordingSeriesEditor();
    InstallTimeSeriesEditor(&m_editor);
  }

  // The editor is uninstalled first, so none stays installed for the next test, and the dialog
  // goes before the segment it points to.
  void cleanup() {
    InstallTimeSeriesEditor(nullptr);
    m_platform->VerifyNothingUnexpected();
    m_dialog.reset();
    m_segment.reset();
    m_platform.reset();
  }

  void theDialogShowsItsControlsAndTheSegmentsType() {
    // The series already has 6 rows while Open passes 10. The count shown must be 6, so the length
    // of an existing series wins over the number handed in.
    m_segment->dataSet->AddSeriesVariable("POINT_DIS_TIME", 0, 6);
    Open(-2);
    QCOMPARE(m_dialog->windowTitle(), QString("View/Edit Point Discharge"));
    QComboBox* list = TypeList();
    QCOMPARE(list->objectName(), QString("1392"));
    QVERIFY(list->isEditable());
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->itemText(0), QString("No Discharge"));
    QCOMPARE(list->itemText(1), QString("Water Intake only"));
    QCOMPARE(list->itemText(2), QString("Water with Chemical Injection"));
    QCOMPARE(list->itemText(3), QString("Chemical Spill only"));
    QCOMPARE(list->currentIndex(), 2);
    QCOMPARE(Count()->objectName(), QString("1370"));
    QCOMPARE(Count()->text(), QString("6"));
    QCOMPARE(Discharge()->objectName(), QString("1"));
    QVERIFY(Discharge()->isDefault());
    QCOMPARE(Chemical()->objectName(), QString("3"));
    QCOMPARE(Button("Exit")->objectName(), QString("2"));
    QVERIFY(Discharge()->isEnabled());
    QVERIFY(Chemical()->isEnabled());
    QCOMPARE(m_dialog->GetType(), 2);
    QCOMPARE(m_dialog->GetOrdinates(), 6);
  }

  // The discharge button needs a type with water in it, the chemical button one with a chemical;
  // entry 2 has both and entry 0 neither.
  void theTypePickedSetsTheKindAndTheButtons_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("discharge");
    QTest::addColumn<bool>("chemical");
    QTest::newRow("No Discharge") << 0 << false << false;
    QTest::newRow("Water Intake only") << 1 << true << false;
    QTest::newRow("Water with Chemical Injection") << 2 << true << true;
    QTest::newRow("Chemical Spill only") << 3 << false << true;
  }

  void theTypePickedSetsTheKindAndTheButtons() {
    QFETCH(int, entry);
    QFETCH(bool, discharge);
    QFETCH(bool, chemical);
    // From the other end of the table, so every button changes on the way.
    Open(entry == 2 ? 0 : -2);
    QVERIFY(PickEntry(TypeList(), entry));
    // Entry 3, for instance, must leave the segment with kind -3.
    QCOMPARE(m_segment->kind, -entry);
    QCOMPARE(m_dialog->GetType(), entry);
    QCOMPARE(Discharge()->isEnabled(), discharge);
    QCOMPARE(Chemical()->isEnabled(), chemical);
  }

  // The list is editable and "Chemical" is the start of its last entry, yet only picking an entry
  // may set the kind. The buttons therefore stay as they are for kind -1.
  void textTypedIntoTheListChoosesNoType() {
    Open(-1);
    TypeInto(TypeList()->lineEdit(), "Chemical");
    QCOMPARE(m_segment->kind, -1);
    QVERIFY(Discharge()->isEnabled());
    QVERIFY(!Chemical()->isEnabled());
  }

  // The title depends on the kind and not just on the button: the chemical button asks for mg/l
  // with kind -2 and for g/s with kind -3, though both edit the same variable.
  void eachButtonTitlesItsEditorAndTheDialogStaysOpen_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("chemical");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("values");
    QTest::newRow("discharge") << -1 << false << "Water Intake"
                               << "POINT_DIS_FLOW";
    QTest::newRow("chemical injection") << -2 << true << "Chemical (mg/l)"
                                        << "POINT_DIS_LOAD";
    QTest::newRow("chemical spill") << -3 << true << "Chemical Rate (g/s)"
                                    << "POINT_DIS_LOAD";
  }

  void eachButtonTitlesItsEditorAndTheDialogStaysOpen() {
    QFETCH(int, kind);
    QFETCH(bool, chemical);
    QFETCH(QString, title);
    QFETCH(QString, values);
    // The segment has no series yet, so pressing the button has to create them with 5 rows.
    Open(kind, 5);
    QTest::mouseClick(chemical ? Chemical() : Discharge(), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    const TimeSeriesEdit& asked = m_editor.requests[0];
    QCOMPARE(QString::fromStdString(asked.title), title);
    QCOMPARE(asked.rows, 5);
    QCOMPARE(asked.times, m_segment->dataSet->PeekVariable("POINT_DIS_TIME"));
    QCOMPARE(asked.values, m_segment->dataSet->PeekVariable(values.toStdString()));
    // What the editor found when it was called: a new series is five zeros.
    QCOMPARE(m_editor.seenValues, std::vector<double>(5, 0.0));
    QVERIFY(m_dialog->isVisible());
  }

  void aNegativeCountIsRefusedWithItsMessage() {
    Open(-1, 5);
    TypeInto(Count(), "-5");
    (*m_platform)->ExpectNotice();
    QTest::mouseClick(Discharge(), Qt::LeftButton);
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], "Please enter an integer between 0 and 100000.");
    QVERIFY(m_editor.requests.empty());
    // The refusal comes before any series is created, so the data set is still empty.
    QCOMPARE(m_segment->dataSet->GetVariableCount(), 0);
    QCOMPARE(QApplication::focusWidget(), Count());
    QCOMPARE(Count()->selectedText(), QString("-5"));
    // The refused text does not replace the count, which stays at the 5 it opened with.
    QCOMPARE(m_dialog->GetOrdinates(), 5);
    QVERIFY(m_dialog->isVisible());
  }

  void theCountShownAfterOkIsTheLengthOfTheSeries() {
    Open(-2, 5);
    // OK, then No to keeping the sheet: the editor's count is its last filled row.
    m_editor.keep = false;
    // Differs from the 5 rows in use, so a count wrongly taken from the editor would show as 2.
    m_editor.answerRows = 2;
    QTest::mouseClick(Discharge(), Qt::LeftButton);
    QCOMPARE(Count()->text(), QString("5"));
    // With the sheet kept, the series takes on the 9 rows of the answer, and both the edit and
    // GetOrdinates follow.
    m_editor.keep = true;
    m_editor.answerRows = 9;
    QTest::mouseClick(Chemical(), Qt::LeftButton);
    QCOMPARE(Count()->text(), QString("9"));
    QCOMPARE(m_dialog->GetOrdinates(), 9);
  }

  // The second column is the number of editor requests expected over the whole run of key presses.
  void enterPressesTheDischargeProfileAndNeverCloses_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("edits");
    // Enter in the count, on "Exit" and in the count again.
    QTest::newRow("water intake") << -1 << 3;
    QTest::newRow("chemical spill: the default button is disabled") << -3 << 0;
  }

  void enterPressesTheDischargeProfileAndNeverCloses() {
    QFETCH(int, kind);
    QFETCH(int, edits);
    Open(kind, 3);
    // For kind -1 the chemical button is disabled and skipped, so Return in the count and on
    // "Exit" gives two requests and the keypad Enter below a third. For kind -3 all three controls
    // get the key, but the disabled default button lets none of them open an editor.
    for (QWidget* focus : std::vector<QWidget*>{Count(), Button("Exit"), Chemical()}) {
      if (!focus->isEnabled()) continue;
      focus->setFocus(Qt::TabFocusReason);
      QTest::keyClick(focus, Qt::Key_Return);
      QVERIFY(m_dialog->isVisible());
    }
    // The keypad's Enter is a different key code from Return and must act the same.
    QTest::keyClick(Count(), Qt::Key_Enter);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_editor.requests.size(), static_cast<std::size_t>(edits));
    // Not even the focus on another button may change which editor Enter asks for.
    for (const TimeSeriesEdit& asked : m_editor.requests)
      QCOMPARE(asked.title, std::string("Water Intake"));
  }

  void onlyExitEndsTheModalRun() {
    m_segment->kind = -1;
    int ordinates = 4;
    // Built here and not through Open, which would show the dialog before exec does.
    m_dialog = std::make_unique<CDLGPointDischarge>(m_segment.get(), &ordinates);
    // Queued before exec, which blocks; the steps run inside its event loop.
    QTimer::singleShot(0, m_dialog.get(), [this] {
      if (!ShowAndActivate(*m_dialog)) qWarning("the dialog did not become active");
      QTest::keyClick(Count(), Qt::Key_Return);
      QVERIFY(PickEntry(TypeList(), 3));
      QTest::mouseClick(Button("Exit"), Qt::LeftButton);
      // Without this a dialog that ignored "Exit" would keep exec from returning; -1 also fails
      // the check below.
      if (m_dialog->isVisible()) m_dialog->done(-1);
    });
    // "Exit" ends with Rejected, but that undoes nothing: the type picked is in the segment
    // already.
    QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_dialog->GetType(), 3);
    QCOMPARE(m_segment->kind, -3);
    QCOMPARE(m_dialog->GetOrdinates(), 4);
  }

  void withoutAnEditorTheSeriesButtonsStayDisabled() {
    // Taken out again before the dialog is built, so there is nothing for its buttons to open.
    InstallTimeSeriesEditor(nullptr);
    Open(-2);
    QVERIFY(!Discharge()->isEnabled());
    QVERIFY(!Chemical()->isEnabled());
    // This type would enable the discharge button if an editor were installed. The kind is still
    // written, as that needs none.
    QVERIFY(PickEntry(TypeList(), 1));
    QVERIFY(!Discharge()->isEnabled());
    QCOMPARE(m_segment->kind, -1);
  }
};

QOVA_QTEST_MAIN(DLGPointDischargeTest)
#include "DLGPointDischargeTest.moc"
