// The Sediment page on a real sheet: the curvature box enables the width edit and, when cleared,
// shows a width out of range as "0"; the bed-rock box shows a file's flag but cannot be used;
// the rock erosion coefficient is refused outside its range with the focus on it; what is typed
// is stored and the time-step factor passes through.

#include "dialogs/ui/DLGSedimentParameters.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// Drives the sediment page on a parameter sheet and checks both what its controls show and what
// reaches the record. Each test gets a fresh harness, sets record fields where it needs them, and
// then calls Open, because showing the page is what fills its controls. It then acts on controls
// looked up by label and stores through UpdateData followed by SaveParameters. The label strings
// serve as lookup keys and as expected texts, so a changed caption breaks both. Messages go to the
// harness's scripted platform, which cleanup checks after each test.
const QString kCurvature = "Include curvature effects";
const QString kBedRock = "Bed Rock simulation";
const QString kGravity = "Sediment specific gravity";
const QString kWidth = "Average channel width (m)";
const QString kTimeAdjust = "Time steps to adjust flow";
const QString kLimit = "Erosion/Deposition limit (0.01-0.05 of depth)";
const QString kRockErosion = "Rock Erosion Coefficient";

}  // namespace

class DLGSedimentParametersTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Made through m_harness and cleared with it in cleanup, so it is null until a test calls Open.
  CDLGSedimentParameters* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // A failed QVERIFY in here returns from Open only. The failure is recorded, but the calling test
  // carries on with its next line.
  void Open() {
    m_page = m_harness->Make<CDLGSedimentParameters>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QCheckBox* Check(const QString& name) { return FindControl<QCheckBox>(m_page, name); }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }

  // The && matters: SaveParameters runs only when UpdateData(true) has accepted the controls, so a
  // refused page stores nothing through this path.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Has to come before the reset, because the scripted platform is part of the harness.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void pageShowsItsGroupsAndControlsAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Sediment"));
    QGroupBox* curvature = FindGroup(m_page, "Curvature Effects");
    QGroupBox* steady = FindGroup(m_page, "Steady Flow Computation");
    QGroupBox* rock = FindGroup(m_page, "Bed Rock");
    QVERIFY(curvature && steady && rock);
    // A null group means that no group is checked for that control, as with the gravity edit. The
    // id doubles as the failure message of the row.
    const struct {
      QWidget* control;
      QGroupBox* group;
      const char* id;
    } placed[] = {
        {Edit(kGravity), nullptr, "1163"},  {Check(kCurvature), curvature, "1165"},
        {Edit(kWidth), curvature, "1166"},  {Edit(kTimeAdjust), steady, "1161"},
        {Edit(kLimit), steady, "1162"},     {Check(kBedRock), rock, "1405"},
        {Edit(kRockErosion), rock, "1164"},
    };
    for (const auto& p : placed) {
      // Stops the test on a control that was not found, before the next line dereferences it.
      QVERIFY2(p.control, p.id);
      QCOMPARE(p.control->objectName(), QString(p.id));
      if (p.group) QVERIFY2(p.group->isAncestorOf(p.control), p.id);
    }
    // Only the edits have a separate label. The two check boxes carry their caption as their own
    // text and are compared below.
    for (const QString& name : {kGravity, kWidth, kTimeAdjust, kLimit, kRockErosion})
      QCOMPARE(LabelTextOf(m_page, Edit(name)), name);
    QCOMPARE(Check(kCurvature)->text(), kCurvature);
    QCOMPARE(Check(kBedRock)->text(), kBedRock);

    QCOMPARE(Edit(kGravity)->text(), QString("2.65"));
    QCOMPARE(Edit(kWidth)->text(), QString("1000"));
    QCOMPARE(Edit(kTimeAdjust)->text(), QString("100"));
    QCOMPARE(Edit(kLimit)->text(), QString("0.01"));
    QCOMPARE(Edit(kRockErosion)->text(), QString("1000000"));
    // Filling the controls from the record must not count as a change by the user, so Apply stays
    // disabled.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  // The two flags vary independently, so a control wired to the wrong flag fails in one of the
  // mixed rows.
  void boxesOpenAsTheRecordSays_data() {
    QTest::addColumn<int>("curvature");
    QTest::addColumn<int>("bedRock");
    QTest::newRow("neither") << 0 << 0;
    QTest::newRow("curvature") << 1 << 0;
    QTest::newRow("bed rock from a file") << 0 << 1;
    QTest::newRow("both") << 1 << 1;
  }

  void boxesOpenAsTheRecordSays() {
    QFETCH(int, curvature);
    QFETCH(int, bedRock);
    Record().curvatureOption = curvature;
    Record().bedRockOption = bedRock;
    Open();
    QCOMPARE(Check(kCurvature)->isChecked(), curvature == 1);
    // Each edit follows its own flag on opening: the width follows curvature, and the rock erosion
    // coefficient follows bed rock.
    QCOMPARE(Edit(kWidth)->isEnabled(), curvature == 1);
    QCOMPARE(Check(kBedRock)->isChecked(), bedRock == 1);
    QVERIFY(!Check(kBedRock)->isEnabled());
    QCOMPARE(Edit(kRockErosion)->isEnabled(), bedRock == 1);
    // The disabled bed-rock box does not take a click.
    ClickButton(Check(kBedRock));
    QCOMPARE(Check(kBedRock)->isChecked(), bedRock == 1);
    QVERIFY(!m_harness->ApplyEnabled());
    // Both flags must survive a store unchanged, bed rock included, although its box can never be
    // altered by hand.
    QVERIFY(Store());
    QCOMPARE(Record().bedRockOption, bedRock);
    QCOMPARE(Record().curvatureOption, curvature);
  }

  void clearingCurvatureShowsAWidthOutOfRangeAsZero_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    // Both bad rows end as "0" on the page and 0.0 in the record. The in-range row shows that
    // clearing the box does not wipe a usable width.
    QTest::newRow("negative") << "-5"
                              << "0" << 0.0;
    QTest::newRow("beyond 1e15") << "3e15"
                                 << "0" << 0.0;
    QTest::newRow("in range") << "250"
                              << "250" << 250.0;
  }

  void clearingCurvatureShowsAWidthOutOfRangeAsZero() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    // Curvature starts on because the width edit is enabled, and so can be typed into, only while
    // the box is checked.
    Record().curvatureOption = 1;
    Open();
    TypeInto(Edit(kWidth), typed);
    // This click clears the box, and the width is checked at that moment: "-5" becomes "0", while
    // "250" stays as typed.
    ClickButton(Check(kCurvature));
    QVERIFY(!Check(kCurvature)->isChecked());
    QVERIFY(!Edit(kWidth)->isEnabled());
    QCOMPARE(Edit(kWidth)->text(), shown);
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().curvatureOption, 0);
    // The width is stored although its edit is now disabled, so the value left in the edit still
    // counts.
    QCOMPARE(Record().averageWidth, stored);
  }

  void checkingCurvatureEnablesTheWidthAndApply() {
    Open();
    // The default record opens with curvature off, so one click turns it on.
    ClickButton(Check(kCurvature));
    QVERIFY(Check(kCurvature)->isChecked());
    QVERIFY(Edit(kWidth)->isEnabled());
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().curvatureOption, 1);
  }

  void typedValuesAreStoredAndTheTimeStepFactorPassesThrough() {
    // Set before opening and compared after storing. None of the edits typed into below belongs to
    // this field.
    Record().timeStepFactor = 0.75;
    // Bed rock must be on here, or the rock erosion edit would be disabled and could not take
    // "2e5".
    Record().bedRockOption = 1;
    Open();
    // In "4a0" the letter is dropped as it is typed, which leaves 40 in the edit and in the
    // record.
    const struct {
      QString edit;
      QString typed;
    } typing[] = {{kGravity, "2.7"}, {kTimeAdjust, "4a0"}, {kLimit, "0.03"}, {kRockErosion, "2e5"}};
    for (const auto& t : typing) {
      TypeInto(Edit(t.edit), t.typed);
      QVERIFY2(m_harness->ApplyEnabled(), qPrintable(t.edit));
    }
    // The interval takes digits only.
    QCOMPARE(Edit(kTimeAdjust)->text(), QString("40"));
    QVERIFY(Store());
    QCOMPARE(Record().specificGravity, 2.7);
    QCOMPARE(Record().timeAdjust, 40);
    QCOMPARE(Record().bedChangeLimit, 0.03);
    QCOMPARE(Record().rockErosionCoefficient, 2e5);
    QCOMPARE(Record().timeStepFactor, 0.75);
  }

  // Without bed rock the coefficient's edit is disabled: a value from the file beyond its range
  // is kept, and neither it nor the page is refused.
  void aDisabledRockErosionOutsideItsRangeIsKeptAndThePageStores() {
    Record().bedRockOption = 0;
    // 2e15 lies above the upper limit of 1e15, so an enabled edit would be refused with this
    // value.
    Record().rockErosionCoefficient = 2e15;
    Open();
    QVERIFY(!Edit(kRockErosion)->isEnabled());
    QCOMPARE(Edit(kRockErosion)->text(), QString("2e+15"));
    // A valid change elsewhere shows that the store really ran and did not merely leave the record
    // alone.
    TypeInto(Edit(kLimit), "0.04");
    QVERIFY(Store());
    QVERIFY(m_harness->platform->Messages().empty());
    QCOMPARE(Record().rockErosionCoefficient, 2e15);
    QCOMPARE(Record().bedChangeLimit, 0.04);
  }

  // The rows go beyond the range check: 2e15 and -1 fall outside 0 to 1e15, "heavy" is no number,
  // and an emptied interval is no integer.
  void rockErosionOutsideItsRangeIsRefusedWithTheFocusOnIt_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString range = "Please enter a number between 0 and 1e+15.";
    QTest::newRow("rock erosion above") << kRockErosion << "2e15" << range;
    QTest::newRow("rock erosion below") << kRockErosion << "-1" << range;
    QTest::newRow("gravity no number") << kGravity << "heavy"
                                       << "Please enter a number.";
    QTest::newRow("interval emptied") << kTimeAdjust << ""
                                      << "Please enter an integer.";
  }

  void rockErosionOutsideItsRangeIsRefusedWithTheFocusOnIt() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // Enables the rock erosion edit. A disabled one is not refused, as the test above shows.
    Record().bedRockOption = 1;
    Open();
    // A valid change beside the refused one is not taken either.
    TypeInto(Edit(kLimit), "0.04");
    TypeInto(Edit(edit), typed);
    // Moves the focus away first, so that finding it on the edit afterwards proves that the
    // refusal put it there.
    m_harness->sheet->OkButton()->setFocus();
    // Must be scripted ahead, because the message comes up inside the UpdateData call.
    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages()[0], message);
    QCOMPARE(QApplication::focusWidget(), Edit(edit));
    // The whole refused text is selected, ready to be typed over. In the emptied row both sides
    // are empty strings.
    QCOMPARE(Edit(edit)->selectedText(), typed);
    // Saving still succeeds after the refusal, but it writes the values the page held before: the
    // limit stays 0.01 although 0.04 was typed.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().bedChangeLimit, 0.01);
    QCOMPARE(Record().rockErosionCoefficient, 1000000.0);
  }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file,
// so its meta-object code has to be compiled here.
QOVA_QTEST_MAIN(DLGSedimentParametersTest)
#include "DLGSedimentParametersTest.moc"
