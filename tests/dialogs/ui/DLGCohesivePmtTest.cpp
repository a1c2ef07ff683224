// The cohesive Parameters page on a real sheet: the method list and the six floc parameters under
// their labels show the record's values and store them back, the list picks the method without
// making Apply available while any edit does, and a page without a record shows the first method
// and zeros.

#include "dialogs/ui/DLGCohesivePmt.h"

#include <QComboBox>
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

const QString kMethod = "Method for Determin Bed Strength using Dry Density";
const QString kFlocSize = "Floc Size Parameter (g^2m/cm^3/s^2)";
const QString kB1 = "Parameter for Floc Settling Velocity (B1)";
const QString kB2 = "Parameter for Floc Settling Velocity (B2)";
const QString kA0 = "Site Specific Parameter for Floc Erosion Rate (A0)";
const QString kM = "Parameter for Floc Erosion Rate (M)";
const QString kN = "Parameter for Floc Erosion Rate (N)";

}  // namespace

// The page is made by the harness, shown on its sheet and filled from the harness's record. Edits
// and the method list are found by their labels, and Store brings them back to the record through
// UpdateData(true) and SaveParameters. The record numbers the methods from 1 while the list counts
// from 0, so method 2 is the second entry, "Owen's Formula".
class DLGCohesivePmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Points into what the harness made, so it is valid only until cleanup resets the harness.
  CDLGCohesivePmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  void Open(bool withRecord = true) {
    m_page = m_harness->Make<CDLGCohesivePmt>();
    // Has to come before Show, which fills the controls from whatever record the page has then.
    if (!withRecord) m_page->SetRecord(nullptr);
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  QComboBox* MethodList() { return FindControl<QComboBox>(m_page, kMethod); }
  // SaveParameters runs only if every control was read without a refusal.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Checked while the harness still exists, because the platform is part of it.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void controlsStandTopToBottomUnderTheirLabelsAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Parameters"));
    QCOMPARE(MethodList()->objectName(), QString("1352"));
    QCOMPARE(LabelTextOf(m_page, MethodList()), kMethod);
    QVERIFY(MethodList()->isEditable());
    // The list can be typed into, but with NoInsert a typed text does not become a new entry.
    QCOMPARE(MethodList()->insertPolicy(), QComboBox::NoInsert);
    QStringList entries;
    for (int i = 0; i < MethodList()->count(); ++i) entries << MethodList()->itemText(i);
    QCOMPARE(entries,
             (QStringList{"Value in Bed Sample", "Owen's Formula", "Thorn and Parsons' Formula"}));
    const struct {
      QString label;
      const char* id;
    } edits[] = {{kFlocSize, "1346"}, {kB1, "1347"}, {kB2, "1348"},
                 {kA0, "1349"},       {kM, "1350"},  {kN, "1351"}};
    // Starts from the method list's height, so the first edit has to stand below the list.
    int above = MethodList()->y();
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

  void flocParametersShowAndStoreBackUnchanged() {
    CTempFolder folder;
    Record().caseFolder = folder.Path().string();
    Record().caseName = "Case-1";
    Record().flocSizeParameter = 2.5e-4;
    Record().flocSettlingB1 = 9.6e-4;
    Record().flocSettlingB2 = 7.5e-6;
    Record().flocErosionA0 = 0.1;
    Record().flocErosionM = 2.0;
    Record().flocErosionN = 3.0;
    Record().bedStrengthMethod = 2;
    Open();
    QCOMPARE(MethodList()->currentText(), QString("Owen's Formula"));
    const struct {
      QString label;
      QString text;
    } shown[] = {{kFlocSize, "0.00025"}, {kB1, "0.00096"}, {kB2, "7.5e-06"},
                 {kA0, "0.1"},           {kM, "2"},        {kN, "3"}};
    // Small values change form as they shrink: 2.5e-4 shows as 0.00025, while 7.5e-6 shows as
    // 7.5e-06.
    for (const auto& s : shown) QCOMPARE(Edit(s.label)->text(), s.text);

    QCOMPARE(Record().WriteCohesiveParameters(), 1);
    // The file is written once before the page stores and once after. Equal contents show that a
    // value shown as text and read back loses nothing that reaches the file.
    const std::string before = CTempFolder::Read(folder.File("Case-1.cs_pmt"));
    QVERIFY(Store());
    QCOMPARE(Record().bedStrengthMethod, 2);
    QCOMPARE(Record().flocSettlingB2, 7.5e-6);
    QCOMPARE(Record().WriteCohesiveParameters(), 1);
    QCOMPARE(CTempFolder::Read(folder.File("Case-1.cs_pmt")), before);
  }

  void theMethodPickIsStoredWithoutMakingApplyAvailable() {
    // Starts on the last method, so the 1 found after Store must come from the pick.
    Record().bedStrengthMethod = 3;
    Open();
    QCOMPARE(MethodList()->currentText(), QString("Thorn and Parsons' Formula"));
    QVERIFY(PickEntry(MethodList(), "Value in Bed Sample"));
    // A pick in the list leaves Apply unavailable, yet Store still carries it to the record.
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().bedStrengthMethod, 1);
  }

  void anyEditTypedIntoMakesApplyAvailable_data() {
    QTest::addColumn<QString>("label");
    // Each label also names its row, so a failure tells which edit it was. The page is built anew
    // for each row, so Apply starts unavailable every time.
    for (const QString& label : {kFlocSize, kB1, kB2, kA0, kM, kN})
      QTest::newRow(qPrintable(label)) << label;
  }

  void anyEditTypedIntoMakesApplyAvailable() {
    QFETCH(QString, label);
    Open();
    TypeInto(Edit(label), "0.5");
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
  }

  void aTextNamingNoMethodGoesBackToTheMethodShown() {
    Record().bedStrengthMethod = 2;
    Open();
    MethodList()->lineEdit()->setFocus(Qt::MouseFocusReason);
    MethodList()->lineEdit()->selectAll();
    // "Stokes" matches none of the three entries, and the typing alone does not settle that.
    QTest::keyClicks(MethodList()->lineEdit(), "Stokes");
    // Moving the focus to another control is what brings the earlier method's text back; storing
    // afterwards therefore keeps method 2.
    Edit(kM)->setFocus(Qt::TabFocusReason);
    QCOMPARE(MethodList()->currentText(), QString("Owen's Formula"));
    QVERIFY(Store());
    QCOMPARE(Record().bedStrengthMethod, 2);
  }

  void withoutARecordTheFirstMethodAndZerosShowAndNothingIsStored() {
    Open(false);
    QCOMPARE(MethodList()->currentText(), QString("Value in Bed Sample"));
    for (const QString& label : {kFlocSize, kB1, kB2, kA0, kM, kN})
      QCOMPARE(Edit(label)->text(), QString("0"));
    // The pick changes only the page. With no record set, Store succeeds and the harness's record
    // stays at its starting values, method 1 and 1e-8.
    QVERIFY(PickEntry(MethodList(), "Owen's Formula"));
    QVERIFY(Store());
    QCOMPARE(Record().bedStrengthMethod, 1);
    QCOMPARE(Record().flocErosionA0, 1e-8);
  }
};

QOVA_QTEST_MAIN(DLGCohesivePmtTest)
#include "DLGCohesivePmtTest.moc"
