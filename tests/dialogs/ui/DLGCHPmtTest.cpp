// The chemical Parameters page on a real sheet: the ten constants top to bottom under their
// labels, each typed value stored into its own constant, typing in the six rate and bed edits
// makes Apply available while typing in the other four does not (their values are stored all
// the same), and a text that is no number is refused.

#include "dialogs/ui/DLGCHPmt.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// Each text is both the label expected beside an edit and the key by which Edit() finds it, so a
// changed spelling on the page makes the lookup fail too.
const QString kDecayWater = "Chemical Decay Rate in Water (/s)";
const QString kDecaySediment = "Chemical Decay Rate in Sediment (/s)";
const QString kSedimentation = "Sedimentation Rate (m/s)";
const QString kPartition = "Chemical Partition Coefficient";
const QString kPorosity = "Bed Porosity";
const QString kVertical = "Vertical Dispersion Coefficient (m^2/s)";
const QString kGasTransfer = "Gas Phase Transfer Rate (m/s)";
const QString kMolecularWeight = "Molecular Weight (g/mol)";
const QString kHenry = "Henry's Constant (atm m^3/mol)";
const QString kSuspended = "Suspended Sediment Concentration (mg/l)";

}  // namespace

class DLGCHPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Owned elsewhere: it lives with the harness and is set back to null after the harness is reset.
  CDLGCHPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // Showing the page is what fills its edits, so the record has to be set up, or detached with
  // false, before Show().
  void Open(bool withRecord = true) {
    m_page = m_harness->Make<CDLGCHPmt>();
    if (!withRecord) m_page->SetRecord(nullptr);
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  // Reads all ten edits before anything reaches the record; one refused text keeps
  // SaveParameters() from running.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // The harness holds the platform, so this cannot wait until after the reset.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void theTenConstantsStandTopToBottomUnderTheirLabels() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Parameters"));
    // A new set's constants.
    const struct {
      // The rows follow the order on the page, which is not the order of the ids: 1329 stands
      // between 1325 and 1326. Keep them in that order, because the loop below demands growing
      // heights.
      QString label;
      const char* id;
      const char* text;
    } edits[] = {
        {kDecayWater, "1324", "1e-05"},    {kDecaySediment, "1325", "1e-05"},
        {kSedimentation, "1329", "1e-07"}, {kPartition, "1326", "10"},
        {kPorosity, "1327", "0.4"},        {kVertical, "1330", "1e-07"},
        {kGasTransfer, "1332", "1e-05"},   {kMolecularWeight, "1328", "100"},
        {kHenry, "1331", "1e-05"},         {kSuspended, "1333", "10"},
    };
    int above = -1;
    for (const auto& e : edits) {
      QLineEdit* edit = Edit(e.label);
      QVERIFY2(edit, e.id);
      QCOMPARE(edit->objectName(), QString(e.id));
      QCOMPARE(LabelTextOf(m_page, edit), e.label);
      QCOMPARE(edit->text(), QString(e.text));
      // Measured from the page's corner, so the heights compare even if an edit lies inside
      // another widget.
      const int y = edit->mapTo(m_page, QPoint()).y();
      QVERIFY2(y > above, e.id);
      above = y;
    }
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void eachTypedConstantIsStoredIntoItsOwnField() {
    Open();
    const struct {
      QString label;
      double value;
      // A pointer to member ties each label to its field, so one table drives both the typing and
      // the check.
      double SChemicalParameters::*field;
    } typed[] = {
        {kDecayWater, 1, &SChemicalParameters::chemDecayRateWater},
        {kDecaySediment, 2, &SChemicalParameters::chemDecayRateSediment},
        {kSedimentation, 3, &SChemicalParameters::chemSedimentationRate},
        {kPartition, 4, &SChemicalParameters::chemPartitionCoefficient},
        {kPorosity, 5, &SChemicalParameters::chemBedPorosity},
        {kVertical, 6, &SChemicalParameters::chemVerticalDispersion},
        {kGasTransfer, 7, &SChemicalParameters::chemGasTransferRate},
        {kMolecularWeight, 8, &SChemicalParameters::chemMolecularWeight},
        {kHenry, 9, &SChemicalParameters::chemHenryConstant},
        {kSuspended, 10, &SChemicalParameters::chemSuspendedSediment},
    };
    // All ten are typed before the single store. Their values run from 1 to 10 without repeats, so
    // two exchanged fields could not go unnoticed.
    for (const auto& t : typed) TypeInto(Edit(t.label), QString::number(t.value));
    QVERIFY(Store());
    const SChemicalParameters& stored = Record();
    for (const auto& t : typed) QCOMPARE(stored.*t.field, t.value);
  }

  void typingMakesApplyAvailableOnlyInTheRateAndBedEdits_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("marks");
    QTest::newRow("decay in water") << kDecayWater << true;
    QTest::newRow("decay in sediment") << kDecaySediment << true;
    QTest::newRow("sedimentation rate") << kSedimentation << true;
    QTest::newRow("partition coefficient") << kPartition << true;
    QTest::newRow("bed porosity") << kPorosity << true;
    QTest::newRow("vertical dispersion") << kVertical << true;
    // From here on typing leaves Apply as it was; the six rows above are the ones that mark the
    // page.
    QTest::newRow("gas phase transfer rate") << kGasTransfer << false;
    QTest::newRow("molecular weight") << kMolecularWeight << false;
    QTest::newRow("Henry's constant") << kHenry << false;
    QTest::newRow("suspended sediment") << kSuspended << false;
  }

  void typingMakesApplyAvailableOnlyInTheRateAndBedEdits() {
    QFETCH(QString, edit);
    QFETCH(bool, marks);
    Open();
    // "0.5" is a valid number for all ten edits and equals none of a new set's values, so the text
    // really changes in each row.
    TypeInto(Edit(edit), "0.5");
    QCOMPARE(m_harness->ApplyEnabled(), marks);
  }

  void aNewMolecularWeightAloneLeavesApplyDisabledButIsStored() {
    Open();
    TypeInto(Edit(kMolecularWeight), "150");
    QVERIFY(!m_harness->ApplyEnabled());
    // The page's own mark stays off together with the button, yet the store still takes the 150,
    // because it reads the edits without asking whether the page was modified.
    QVERIFY(!m_page->IsModified());
    QVERIFY(Store());
    QCOMPARE(Record().chemMolecularWeight, 150.0);
  }

  void aConstantThatIsNoNumberIsRefusedWithTheFocusOnIt() {
    Open();
    // A valid text goes into another edit first, so the end of the test can show what a refusal
    // does to values that were fine.
    TypeInto(Edit(kDecayWater), "2e-4");
    TypeInto(Edit(kHenry), "abc");
    // Takes the focus off the edit, so that finding it there again is the work of the refusal.
    m_harness->sheet->OkButton()->setFocus();
    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages()[0], "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), Edit(kHenry));
    // Called directly, past the stop in Store(), to see what the page holds after the refusal. The
    // decay rate is still 1e-05 and not the 2e-4 typed, so the refused read handed over nothing
    // for it.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().chemDecayRateWater, 1e-05);
  }

  void withoutARecordThePageShowsZeros() {
    Open(false);
    // A new record would show 1e-05, 100 and 10 in these three, so the zeros can only be the
    // page's own values.
    for (const QString& name : {kDecayWater, kMolecularWeight, kSuspended})
      QCOMPARE(Edit(name)->text(), QString("0"));
    QVERIFY(Store());
  }
};

QOVA_QTEST_MAIN(DLGCHPmtTest)
#include "DLGCHPmtTest.moc"
