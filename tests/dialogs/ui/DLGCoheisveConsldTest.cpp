// The Consolidation page on a real sheet: its four edits under their labels show the record's
// coefficients, what the user types is stored to the same fields and written to the case's
// consolidation file, text that is no number is refused with the focus on it, and a page without
// a record shows zeros and stores nothing.

#include "dialogs/ui/DLGCoheisveConsld.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "TempFolder.h"

namespace {

const QString kPd = "Bed Dry Density at Infinity Time (kg/m^3)  (Pd)";
// The blank at the start belongs to the label. The label check compares the text with it, while
// Edit trims it before searching.
const QString kToo = " Time When Dry Density Reaches Max (Hour) (too)";
const QString kA = "Coefficient for Bed Stength Calculation (a)";
const QString kB = "Coefficient for Bed Dry Density  Calculation (b)";

}  // namespace

// The harness owns the record, the sheet and the platform, and the page is made through it. Values
// travel from the record to the edits when the page is shown, and back in two steps:
// UpdateData(true) reads the edits into the page and SaveParameters passes them to the record.
// Tests set the record before Open and read it after Store.
class DLGCoheisveConsldTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Not owned here. It is cleared once the harness is gone, so no test can reach the page of the
  // one before.
  CDLGCoheisveConsld* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  void Open(bool withRecord = true) {
    m_page = m_harness->Make<CDLGCoheisveConsld>();
    // The record is taken away before Show, because the edits are filled when the page is shown.
    if (!withRecord) m_page->SetRecord(nullptr);
    m_harness->Show();
    // A failed check returns only from this helper; the calling test is marked as failed but runs
    // on.
    QVERIFY(m_page->IsInitialised());
  }

  // An edit goes by its label without the blanks around it.
  QLineEdit* Edit(const QString& label) { return FindControl<QLineEdit>(m_page, label.trimmed()); }
  // If an edit is refused, the && stops before SaveParameters, so nothing goes on to the record.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void editsStandTopToBottomUnderTheirLabelsAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Consolidation"));
    const struct {
      QString label;
      const char* id;
    } edits[] = {{kPd, "1351"}, {kToo, "1347"}, {kA, "1349"}, {kB, "1350"}};
    // Starts at -1 so that an edit at height 0 still counts as below the start.
    int above = -1;
    for (const auto& e : edits) {
      QLineEdit* edit = Edit(e.label);
      QVERIFY2(edit, e.id);
      QCOMPARE(edit->objectName(), QString(e.id));
      QCOMPARE(LabelTextOf(m_page, edit), e.label);
      QVERIFY(edit->y() > above);
      above = edit->y();
    }
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void recordsCoefficientsShowAndStoreBackUntouched() {
    Record().consolidatedDryDensity = 1600.0;
    Record().consolidationTime = 24.0;
    Record().bedStrengthCoefficient = 1.2;
    Record().dryDensityCoefficient = 0.3;
    Open();
    QCOMPARE(Edit(kPd)->text(), QString("1600"));
    QCOMPARE(Edit(kToo)->text(), QString("24"));
    QCOMPARE(Edit(kA)->text(), QString("1.2"));
    QCOMPARE(Edit(kB)->text(), QString("0.3"));
    // The record is changed behind the page's back, so the 1600 found after Store can only have
    // come from the page.
    Record().consolidatedDryDensity = 0.0;
    QVERIFY(Store());
    QCOMPARE(Record().consolidatedDryDensity, 1600.0);
    QCOMPARE(Record().dryDensityCoefficient, 0.3);
  }

  void typedCoefficientsAreWrittenToTheConsolidationFile() {
    CTempFolder folder;
    // The folder and the case name together make the file's path, here Case-1.cs_consld in the
    // temporary folder.
    Record().caseFolder = folder.Path().string();
    Record().caseName = "Case-1";
    Open();
    TypeInto(Edit(kPd), "1600");
    QVERIFY(m_harness->ApplyEnabled());
    TypeInto(Edit(kToo), "24");
    TypeInto(Edit(kA), "1.2");
    TypeInto(Edit(kB), "0.3");
    QVERIFY(Store());
    QCOMPARE(Record().consolidatedDryDensity, 1600.0);
    QCOMPARE(Record().consolidationTime, 24.0);
    QCOMPARE(Record().bedStrengthCoefficient, 1.2);
    QCOMPARE(Record().dryDensityCoefficient, 0.3);
    // Storing fills the record and this call writes the file: one value to a line, in the order of
    // the edits, with a carriage return and line feed after each.
    QCOMPARE(Record().WriteCohesiveConsolidation(), 1);
    QCOMPARE(CTempFolder::Read(folder.File("Case-1.cs_consld")),
             std::string("1600\r\n24\r\n1.2\r\n0.3\r\n"));
  }

  void textThatIsNoNumberIsRefusedAndTheRecordKept() {
    Open();
    TypeInto(Edit(kPd), "1700");
    // The blank between the digits makes this no number. The edit above it holds a valid 1700,
    // which shows whether a refusal holds back the good values too.
    TypeInto(Edit(kToo), "2 4");
    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages().front(), "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), Edit(kToo));
    QCOMPARE(Edit(kToo)->selectedText(), QString("2 4"));
    // After the refusal the page still saves what it had before, so the valid 1700 is not stored
    // either and the record keeps 1e-5 and 10.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().consolidatedDryDensity, 1e-5);
    QCOMPARE(Record().consolidationTime, 10.0);
  }

  void withoutARecordTheEditsShowZeroAndNothingIsStored() {
    Open(false);
    for (const QString& label : {kPd, kToo, kA, kB}) QCOMPARE(Edit(label)->text(), QString("0"));
    TypeInto(Edit(kPd), "1600");
    // Storing without a record counts as success; the harness's own record keeps its starting
    // value of 1e-5.
    QVERIFY(Store());
    QCOMPARE(Record().consolidatedDryDensity, 1e-5);
  }

  void aPageNeverShownStoresTheRecordsOwnValues() {
    Record().consolidatedDryDensity = 1550.0;
    Record().consolidationTime = 36.0;
    m_page = m_harness->Make<CDLGCoheisveConsld>();
    // Show is never called, so the page has to save the values it took from the record and must
    // not overwrite them with zeros.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().consolidatedDryDensity, 1550.0);
    QCOMPARE(Record().consolidationTime, 36.0);
    QCOMPARE(Record().bedStrengthCoefficient, 1e-7);
  }
};

QOVA_QTEST_MAIN(DLGCoheisveConsldTest)
#include "DLGCoheisveConsldTest.moc"
