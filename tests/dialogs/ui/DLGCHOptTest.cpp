// The chemical Options page on a real sheet: the fate list, the flow-field buttons and the
// history interval show the record's values and store them back; a flow field other than steady
// or unsteady checks neither button and is kept until one is clicked; every pick, click and the
// interval's typing make Apply available; a page without a record shows an empty list.

#include "dialogs/ui/DLGCHOpt.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// Serves as the group's title, as the list's name and, further down, as the name of a gesture in a
// data table.
const QString kFate = "Fate Process";
const QString kSteady = "Steady Flow Fields";
const QString kUnsteady = "Unsteady Flow Fields";
const QString kInterval = "Time Interval for Saving History File";
const QString kSimpleFate = "Simple Fate Process. 2 Phase Partition. Const FD, FP";

}  // namespace

class DLGCHOptTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Valid only as long as the harness that made the page, hence cleared in cleanup().
  CDLGCHOpt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // The record's values are read when the page is shown, so a test sets them first. With false the
  // page is cut off from the record before it initialises.
  void Open(bool withRecord = true) {
    m_page = m_harness->Make<CDLGCHOpt>();
    if (!withRecord) m_page->SetRecord(nullptr);
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* FateList() { return FindControl<QComboBox>(m_page, kFate); }
  QRadioButton* Radio(const QString& name) { return FindControl<QRadioButton>(m_page, name); }
  QLineEdit* Interval() { return FindControl<QLineEdit>(m_page, kInterval); }
  // A refused interval makes UpdateData(true) return false, and the record is then not written at
  // all.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Reads the platform inside the harness and so must come before the reset.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void pageShowsItsGroupsAndControlsAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Options"));
    QGroupBox* fate = FindGroup(m_page, "Fate Process");
    QGroupBox* flowField = FindGroup(m_page, "Flow Field");
    QVERIFY(fate && flowField);
    QVERIFY(fate->isAncestorOf(FateList()));
    QCOMPARE(FateList()->objectName(), QString("1316"));
    QCOMPARE(FateList()->count(), 1);
    QCOMPARE(FateList()->itemText(0), kSimpleFate);
    QCOMPARE(FateList()->currentText(), kSimpleFate);
    const struct {
      QString text;
      const char* id;
    } radios[] = {{kSteady, "1317"}, {kUnsteady, "1318"}};
    for (const auto& r : radios) {
      QVERIFY2(Radio(r.text), r.id);
      QCOMPARE(Radio(r.text)->objectName(), QString(r.id));
      QCOMPARE(Radio(r.text)->text(), r.text);
      // Both buttons must lie in the one group; the flow-field tests below rely on a click on one
      // unchecking the other.
      QVERIFY(flowField->isAncestorOf(Radio(r.text)));
    }
    QCOMPARE(Interval()->objectName(), QString("1320"));
    QCOMPARE(LabelTextOf(m_page, Interval()), kInterval);
    // A new set: the one fate process, steady flow fields, no history interval.
    QVERIFY(Radio(kSteady)->isChecked());
    QVERIFY(!Radio(kUnsteady)->isChecked());
    QCOMPARE(Interval()->text(), QString("0"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void showsTheRecordsValuesAndStoresWhatIsTyped() {
    Record().chemFlowField = 2;
    Record().chemHistoryInterval = 600;
    Open();
    QVERIFY(Radio(kUnsteady)->isChecked());
    QVERIFY(!Radio(kSteady)->isChecked());
    QCOMPARE(Interval()->text(), QString("600"));
    TypeInto(Interval(), "1800");
    QVERIFY(Store());
    QCOMPARE(Record().chemHistoryInterval, 1800);
    // Only the interval was typed, so the flow field and the fate process have to return with the
    // values they had on opening.
    QCOMPARE(Record().chemFlowField, 2);
    QCOMPARE(Record().chemFateProcess, 1);
  }

  void flowFieldWithoutAButtonChecksNeitherAndIsKeptUntilAClick_data() {
    QTest::addColumn<int>("flowField");
    QTest::addColumn<QString>("clicked");  // empty: no click
    QTest::addColumn<int>("stored");
    // Steady is stored as 1 and unsteady as 2, so 3 and 0 lie on either side of the values that
    // have a button.
    QTest::newRow("3, no click") << 3 << "" << 3;
    QTest::newRow("0, no click") << 0 << "" << 0;
    QTest::newRow("3, steady clicked") << 3 << kSteady << 1;
    QTest::newRow("3, unsteady clicked") << 3 << kUnsteady << 2;
  }

  void flowFieldWithoutAButtonChecksNeitherAndIsKeptUntilAClick() {
    QFETCH(int, flowField);
    QFETCH(QString, clicked);
    QFETCH(int, stored);
    Record().chemFlowField = flowField;
    Open();
    QVERIFY(!Radio(kSteady)->isChecked());
    QVERIFY(!Radio(kUnsteady)->isChecked());
    if (!clicked.isEmpty()) {
      ClickButton(Radio(clicked));
      QVERIFY(Radio(clicked)->isChecked());
      // Looks at the button that was not clicked: starting from neither checked, a click must
      // leave exactly one checked.
      QVERIFY(!Radio(clicked == kSteady ? kUnsteady : kSteady)->isChecked());
    }
    // Showing a value without a button is no change in itself; only the click makes Apply
    // available.
    QCOMPARE(m_harness->ApplyEnabled(), !clicked.isEmpty());
    QVERIFY(Store());
    QCOMPARE(Record().chemFlowField, stored);
  }

  void radioClicksSwitchTheFlowField() {
    Open();
    ClickButton(Radio(kUnsteady));
    QVERIFY(Radio(kUnsteady)->isChecked());
    QVERIFY(!Radio(kSteady)->isChecked());
    QVERIFY(Store());
    QCOMPARE(Record().chemFlowField, 2);
    // The second click goes to the same open page after a store, which shows that the page can be
    // stored repeatedly and does not hold on to the 2.
    ClickButton(Radio(kSteady));
    QVERIFY(!Radio(kUnsteady)->isChecked());
    QVERIFY(Store());
    QCOMPARE(Record().chemFlowField, 1);
  }

  void eachPickClickAndIntervalTypingMakesApplyAvailable_data() {
    QTest::addColumn<QString>("gesture");
    QTest::newRow("fate pick") << kFate;
    // A new set already has the steady button checked, so this click changes no value and must
    // still make Apply available.
    QTest::newRow("click on the checked button") << kSteady;
    QTest::newRow("click on the other button") << kUnsteady;
    QTest::newRow("interval typed") << kInterval;
  }

  void eachPickClickAndIntervalTypingMakesApplyAvailable() {
    QFETCH(QString, gesture);
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    // The gesture is named by the control's own text, so the last branch can pass it on as the
    // name of the button. The one fate entry is picked although it is already shown.
    if (gesture == kFate)
      QVERIFY(PickEntry(FateList(), 0));
    else if (gesture == kInterval)
      TypeInto(Interval(), "60");
    else
      ClickButton(Radio(gesture));
    QVERIFY(m_harness->ApplyEnabled());
  }

  void fateProcessWithoutAnEntryShowsNoneAndIsKeptUntilPicked() {
    Record().chemFateProcess = 2;
    Open();
    // The only entry stands for process 1, so a record holding 2 selects nothing. The 2 survives a
    // store until the entry is picked, which then stores 1.
    QCOMPARE(FateList()->currentIndex(), -1);
    QVERIFY(Store());
    QCOMPARE(Record().chemFateProcess, 2);
    QVERIFY(PickEntry(FateList(), kSimpleFate));
    QVERIFY(Store());
    QCOMPARE(Record().chemFateProcess, 1);
  }

  void anIntervalThatIsNoWholeNumberIsRefusedWithTheFocusOnIt() {
    Record().chemHistoryInterval = 600;
    Open();
    TypeInto(Interval(), "1.5");
    // Moves the focus away first; otherwise the interval could still hold it from the typing and
    // the focus check below would prove nothing.
    m_harness->sheet->OkButton()->setFocus();
    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages()[0], "Please enter an integer.");
    QCOMPARE(QApplication::focusWidget(), Interval());
    // The refusal happens while the controls are being read, and SaveParameters() is not called,
    // so the record keeps its 600.
    QCOMPARE(Record().chemHistoryInterval, 600);
  }

  void withoutARecordThePageShowsItsOwnValuesAndAnEmptyList() {
    Open(false);
    QCOMPARE(FateList()->count(), 0);
    // The page's own flow field matches neither button, unlike a new record's, which checks the
    // steady one.
    QVERIFY(!Radio(kSteady)->isChecked());
    QVERIFY(!Radio(kUnsteady)->isChecked());
    QCOMPARE(Interval()->text(), QString("0"));
    QVERIFY(Store());
  }

  void aPageNeverShownStoresWhatItWouldHaveShown() {
    Record().chemFlowField = 3;
    Record().chemHistoryInterval = 240;
    m_page = m_harness->Make<CDLGCHOpt>();
    QVERIFY(!m_page->IsInitialised());
    QVERIFY(m_page->SaveParameters());
    // Both values differ from what the page holds without a record, where no button is checked and
    // the interval is 0. Saving those instead would overwrite the record and show here.
    QCOMPARE(Record().chemFlowField, 3);
    QCOMPARE(Record().chemHistoryInterval, 240);
  }
};

QOVA_QTEST_MAIN(DLGCHOptTest)
#include "DLGCHOptTest.moc"
