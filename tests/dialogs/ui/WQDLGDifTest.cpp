// The Diffusivity page on a real sheet: the method list decides whether the dispersion ratio
// can be typed, a pick marks the page, and the ratio is stored with either method.

#include "dialogs/ui/WQDLGDif.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// The tests look controls up by these label texts, and the data rows of the last test carry them
// as their values, so each must match the page's wording exactly.
const QString kMethod = "Calculation Method";
const QString kRatio =
    "Ratio of dispersion between longitudinal direction and transversal direction";
const QString kSchmidt = "Schmidt Number";
const QString kMinimum = "Minimum Dispersion (m^2/s)";

}  // namespace

// QtTest runs init and cleanup around each test function and each data row, so no test sees a
// record or page left by another.
class WQDLGDifTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CWQDLGDif* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  void Open() {
    m_page = m_harness->Make<CWQDLGDif>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }
  QComboBox* MethodList() { return FindControl<QComboBox>(m_page, kMethod); }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  // The platform belongs to the harness, so its check has to come before the reset. QtTest calls
  // cleanup after a failed test too.
  void cleanup() {
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void aNewSetShowsNoTransformationWithTheRatioDisabled() {
    Open();
    QCOMPARE(MethodList()->objectName(), QString("1297"));
    QVERIFY(MethodList()->isEditable());
    QStringList entries;
    for (int i = 0; i < MethodList()->count(); ++i) entries << MethodList()->itemText(i);
    QCOMPARE(entries, (QStringList{"No Transformation", "Holly's Transformation"}));
    QCOMPARE(MethodList()->currentText(), QString("No Transformation"));
    const struct {
      QString label;
      const char* id;
      const char* text;
    } edits[] = {{kRatio, "1298", "1"}, {kSchmidt, "1299", "1"}, {kMinimum, "1300", "0"}};
    for (const auto& e : edits) {
      QCOMPARE(Edit(e.label)->objectName(), QString(e.id));
      QCOMPARE(Edit(e.label)->text(), QString(e.text));
    }
    // The page's own label ends in a blank, which kRatio leaves out; the lookup still finds the
    // edit by the trimmed text.
    QCOMPARE(LabelTextOf(m_page, Edit(kRatio)), kRatio + " ");
    QVERIFY(!Edit(kRatio)->isEnabled());
    QVERIFY(Edit(kSchmidt)->isEnabled() && Edit(kMinimum)->isEnabled());
    QVERIFY(!m_harness->ApplyEnabled());
  }

  // Method code 1 shows Holly's Transformation and enables the ratio; code 0 is No Transformation
  // and disables it.
  void theMethodEnablesTheRatioWhichIsStoredWithEither() {
    Record().wqDispersionMethod = 1;
    Record().wqDispersionRatio = 2.0;
    Open();
    QCOMPARE(MethodList()->currentText(), QString("Holly's Transformation"));
    QVERIFY(Edit(kRatio)->isEnabled());
    QVERIFY(PickEntry(MethodList(), "No Transformation"));
    QVERIFY(!Edit(kRatio)->isEnabled());
    QVERIFY(m_page->IsModified());
    QVERIFY(PickEntry(MethodList(), "Holly's Transformation"));
    QVERIFY(Edit(kRatio)->isEnabled());
    // The ratio is typed while its edit is enabled and the method changed afterwards, so the store
    // below reads 3.5 from a disabled edit. The record held 2.0 before, which shows that the typed
    // value was taken.
    TypeInto(Edit(kRatio), "3.5");
    QVERIFY(PickEntry(MethodList(), "No Transformation"));
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    QCOMPARE(Record().wqDispersionMethod, 0);
    QCOMPARE(Record().wqDispersionRatio, 3.5);
  }

  void aPickOrTypingInAnyEditEnablesApply_data() {
    QTest::addColumn<QString>("control");
    for (const QString& name : {kMethod, kRatio, kSchmidt, kMinimum})
      QTest::newRow(qPrintable(name)) << name;
  }

  void aPickOrTypingInAnyEditEnablesApply() {
    QFETCH(QString, control);
    // Method 1 enables the ratio edit, so that its row can be typed into. It also means the method
    // row picks the entry already shown: the pick itself enables Apply, not a change of value.
    Record().wqDispersionMethod = 1;
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    if (control == kMethod)
      QVERIFY(PickEntry(MethodList(), "Holly's Transformation"));
    else
      TypeInto(Edit(control), "4");
    QVERIFY(m_harness->ApplyEnabled());
  }
};

QOVA_QTEST_MAIN(WQDLGDifTest)
#include "WQDLGDifTest.moc"
