// The chemical Dispersion page on a real sheet: a new set shows Holly's transformation with the
// ratio usable, "No Transformation" makes the ratio's edit unusable while its value is still
// stored, the method list and every edit make Apply available, and the three coefficients go
// back to their own fields.

#include "dialogs/ui/DLGCHDif.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// The same text names the list and titles the group around it. These constants serve both as keys
// for finding controls and as the expected label texts.
const QString kMethod = "Calculation Method";
const QString kRatio = "Ratio of Dispersion Coefficient in Longitudinal and Transversal Directions";
const QString kSchmidt = "Schmidt Number";
const QString kMinimum = "Minimum Dispersion Coefficient (m^2/s)";
const QString kNone = "No Transformation";
const QString kHolly = "Holly's Transformation";

}  // namespace

class DLGCHDifTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Points into the harness, which creates the page, so it is cleared once the harness is gone.
  CDLGCHDif* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // Values a test puts into the record beforehand are what the page shows. The record is detached
  // before Show(), because showing is what initialises the page and fills its controls.
  void Open(bool withRecord = true) {
    m_page = m_harness->Make<CDLGCHDif>();
    if (!withRecord) m_page->SetRecord(nullptr);
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* MethodList() { return FindControl<QComboBox>(m_page, kMethod); }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  // UpdateData(true) moves the controls' texts into the page and SaveParameters() passes them on
  // to the record. If the first refuses a text, the second is not run.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // The platform belongs to the harness, so it has to be checked before the harness is reset.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void aNewSetShowsHollysTransformationAndItsCoefficientsAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Dispersion"));
    QGroupBox* method = FindGroup(m_page, "Calculation Method");
    QGroupBox* coefficients = FindGroup(m_page, "Dispersion Coefficients");
    QVERIFY(method && coefficients);
    QVERIFY(method->isAncestorOf(MethodList()));
    QCOMPARE(MethodList()->objectName(), QString("1321"));
    QStringList entries;
    for (int i = 0; i < MethodList()->count(); ++i) entries << MethodList()->itemText(i);
    QCOMPARE(entries, (QStringList{kNone, kHolly}));
    QCOMPARE(MethodList()->currentText(), kHolly);

    const struct {
      QString label;
      const char* id;
      const char* text;
    } edits[] = {{kRatio, "1322", "1"}, {kSchmidt, "1323", "0.1"}, {kMinimum, "1324", "0"}};
    // Starts below zero so that a first edit at the very top would pass. Mapping each position to
    // the page gives one common origin, although the edits sit inside a group.
    int above = -1;
    for (const auto& e : edits) {
      QLineEdit* edit = Edit(e.label);
      QVERIFY2(edit, e.id);
      QCOMPARE(edit->objectName(), QString(e.id));
      QCOMPARE(LabelTextOf(m_page, edit), e.label);
      QVERIFY(coefficients->isAncestorOf(edit));
      QCOMPARE(edit->text(), QString(e.text));
      const int y = edit->mapTo(m_page, QPoint()).y();
      QVERIFY2(y > above, e.id);
      above = y;
    }
    QVERIFY(Edit(kRatio)->isEnabled());
    // Filling the controls on opening must not count as a change by the user.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void noTransformationDisablesTheRatioWhichIsStillStored() {
    Record().chemDispersionMethod = 0;
    Record().chemDispersionRatio = 2.5;
    Open();
    QCOMPARE(MethodList()->currentText(), kNone);
    QVERIFY(!Edit(kRatio)->isEnabled());
    // Disabling the edit leaves its value in view, and the store below still reads it from there.
    QCOMPARE(Edit(kRatio)->text(), QString("2.5"));
    QVERIFY(Store());
    QCOMPARE(Record().chemDispersionMethod, 0);
    QCOMPARE(Record().chemDispersionRatio, 2.5);

    QVERIFY(PickEntry(MethodList(), kHolly));
    QVERIFY(Edit(kRatio)->isEnabled());
    QVERIFY(m_harness->ApplyEnabled());
    // The ratio is typed while Holly's transformation keeps the edit enabled and is disabled again
    // before the store, so the 4 has to come out of a disabled edit.
    TypeInto(Edit(kRatio), "4");
    QVERIFY(PickEntry(MethodList(), kNone));
    QVERIFY(!Edit(kRatio)->isEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().chemDispersionMethod, 0);
    QCOMPARE(Record().chemDispersionRatio, 4.0);
  }

  void aMethodWithoutAnEntryShowsNoneKeepsTheRatioUsableAndIsKept() {
    Record().chemDispersionMethod = 2;
    Open();
    // The two entries stand for methods 0 and 1, so 2 selects nothing. The store must then keep
    // the 2 and not derive a method from index -1.
    QCOMPARE(MethodList()->currentIndex(), -1);
    QVERIFY(Edit(kRatio)->isEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().chemDispersionMethod, 2);
  }

  void eachEditAndTheMethodListMakeApplyAvailable_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("method list") << kMethod;
    QTest::newRow("ratio") << kRatio;
    QTest::newRow("Schmidt number") << kSchmidt;
    QTest::newRow("minimum dispersion") << kMinimum;
  }

  void eachEditAndTheMethodListMakeApplyAvailable() {
    QFETCH(QString, control);
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    // A new set already shows Holly's transformation, so picking it again changes no value: the
    // pick itself is what makes Apply available.
    if (control == kMethod)
      QVERIFY(PickEntry(MethodList(), kHolly));
    else
      TypeInto(Edit(control), "0.5");
    QVERIFY(m_harness->ApplyEnabled());
  }

  void theCoefficientsTypedGoBackToTheirOwnFields() {
    Open();
    // The three values differ from each other and from a new set's 1, 0.1 and 0, so a swapped or
    // skipped field would show.
    TypeInto(Edit(kRatio), "3");
    TypeInto(Edit(kSchmidt), "0.7");
    TypeInto(Edit(kMinimum), "1e-06");
    QVERIFY(Store());
    QCOMPARE(Record().chemDispersionRatio, 3.0);
    QCOMPARE(Record().chemSchmidtNumber, 0.7);
    QCOMPARE(Record().chemMinDispersion, 1e-06);
    QCOMPARE(Record().chemDispersionMethod, 1);
  }

  void withoutARecordThePageShowsItsOwnValuesAndAnEmptyList() {
    Open(false);
    QCOMPARE(MethodList()->count(), 0);
    // These zeros are the page's own values; with a new record the ratio would read 1 and the
    // Schmidt number 0.1. Storing still succeeds with no record to write to.
    for (const QString& name : {kRatio, kSchmidt, kMinimum})
      QCOMPARE(Edit(name)->text(), QString("0"));
    QVERIFY(Store());
  }
};

QOVA_QTEST_MAIN(DLGCHDifTest)
#include "DLGCHDifTest.moc"
