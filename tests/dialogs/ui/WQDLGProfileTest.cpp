// The Profiles page on a real sheet: the list offers the constituents given by a profile and
// each entry's button opens its place's profile; without any, the list's group is disabled and
// the suspended sediment stays usable; a pick sets the shared length without marking the page;
// the number of profiles stored follows the record's roles at the store.

#include "dialogs/ui/WQDLGProfile.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "RecordingSeriesEditor.h"
#include "model/DataSet.h"

namespace {

using Roles = std::array<int, kWqConstituentCount>;

// A role of 2 marks a constituent given by a profile. Here constituents 0 to 2 get profiles 0 to
// 2.
const Roles kPhytoplanktonOnly = {2, 2, 2, 1, 0, 0, 0, 0};
const Roles kStreeterPhelps = {0, 0, 0, 0, 1, 1, 0, 0};
const Roles kModifiedStreeterPhelps = {1, 0, 0, 0, 1, 1, 0, 0};
// Constituent 3 alone has role 2, so this set needs one profile, whereas the two sets above it
// need none.
const Roles kFullLinearDoBalance = {1, 1, 0, 2, 1, 1, 1, 0};

// Both groups hold an edit and a button with the same label texts, so the lookups below search
// inside a group and not the whole page.
const QString kVariables = "Profiles for Variables";
const QString kSediment = "Suspended Sediments for Phytoplankton";

}  // namespace

class WQDLGProfileTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // The page reaches this editor through the pointer passed to InstallTimeSeriesEditor, so it has
  // to outlive the page. It records each request and the times it was shown.
  CRecordingSeriesEditor m_editor;
  CWQDLGProfile* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CDataSet& Curves() { return *Record().wqCurves; }
  void Open() {
    m_page = m_harness->Make<CWQDLGProfile>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }
  QComboBox* VariableList() { return FindControl<QComboBox>(m_page, "Select a Variable"); }
  // The lookup starts at the group box because a search for "Number of Ordinates" on the page
  // would fit two edits.
  QLineEdit* Ordinates(const QString& group) {
    return FindControl<QLineEdit>(FindGroup(m_page, group), "Number of Ordinates");
  }
  QPushButton* Button(const QString& group) {
    return FindControl<QPushButton>(FindGroup(m_page, group), "View/Edit Profiles...");
  }
  QStringList Entries() {
    QStringList entries;
    for (int i = 0; i < VariableList()->count(); ++i) entries << VariableList()->itemText(i);
    return entries;
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    // A fresh editor drops the requests of the previous test, so the tests can count from zero. It
    // is installed before a page is opened, as the buttons depend on an editor being there.
    m_editor = CRecordingSeriesEditor();
    InstallTimeSeriesEditor(&m_editor);
  }

  void cleanup() {
    // The installed editor is a plain pointer to a member of this object, so it is taken out again
    // before the page goes.
    InstallTimeSeriesEditor(nullptr);
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  // The place in the list numbers the profile: "Nitrate (NO3)" is entry 1 and opens "WQPROFILE_1".
  // All profiles share the times in "WQPROFILETIME".
  void eachGivenConstituentOpensTheProfileOfItsPlace() {
    Record().wqConstituentRole = kPhytoplanktonOnly;
    Record().wqProfileOrdinates = 4;
    Open();
    QCOMPARE(VariableList()->objectName(), QString("1286"));
    QCOMPARE(Ordinates(kVariables)->objectName(), QString("1289"));
    QCOMPARE(Ordinates(kSediment)->objectName(), QString("1290"));
    QCOMPARE(Button(kVariables)->objectName(), QString("1287"));
    QCOMPARE(Button(kSediment)->objectName(), QString("1288"));
    const QStringList expected = {"Ammonia (NH3)", "Nitrate (NO3)", "Phosphate (PO4)"};
    QCOMPARE(Entries(), expected);
    QCOMPARE(VariableList()->currentText(), expected.front());
    QCOMPARE(Ordinates(kVariables)->text(), QString("4"));
    for (int k = 0; k < 3; ++k) {
      QVERIFY(PickEntry(VariableList(), k));
      QTest::mouseClick(Button(kVariables), Qt::LeftButton);
      // Each click makes exactly one request, so after entry k there are k + 1.
      QCOMPARE(m_editor.requests.size(), std::size_t(k + 1));
      const TimeSeriesEdit& asked = m_editor.requests.back();
      QCOMPARE(QString::fromStdString(asked.title), expected.at(k));
      QCOMPARE(asked.rows, 4);
      // This compares pointers: the editor must be handed the record's own variable, so that its
      // edits reach the record.
      QCOMPARE(asked.values, Curves().PeekVariable("WQPROFILE_" + std::to_string(k)));
      QCOMPARE(asked.times, Curves().PeekVariable("WQPROFILETIME"));
      // The record had no times before. Four ordinates give four times in steps of 3600 starting
      // at 0.
      QCOMPARE(m_editor.seenTimes, (std::vector<double>{0, 3600, 7200, 10800}));
    }
  }

  void withoutGivenConstituentsTheVariablesAreDisabled_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("Streeter-Phelps") << 1;
    QTest::newRow("Modified Streeter-Phelps") << 2;
  }

  void withoutGivenConstituentsTheVariablesAreDisabled() {
    QFETCH(int, level);
    // Neither set contains a 2, so the list stays empty. A nonzero role alone is not enough, as
    // both sets have constituents with role 1.
    Record().wqConstituentRole = level == 1 ? kStreeterPhelps : kModifiedStreeterPhelps;
    Open();
    QCOMPARE(VariableList()->count(), 0);
    QVERIFY(!VariableList()->isEnabled());
    QVERIFY(!Button(kVariables)->isEnabled());
    QVERIFY(!Ordinates(kVariables)->isEnabled());
    QVERIFY(Ordinates(kSediment)->isEnabled());
    QVERIFY(Button(kSediment)->isEnabled());
    // The button uses the length typed a moment ago, without a store in between: 2 ordinates give
    // the times 0 and 3600.
    TypeInto(Ordinates(kSediment), "2");
    QTest::mouseClick(Button(kSediment), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests.front().title, std::string("Suspended Sediment (mg/l)"));
    QCOMPARE(m_editor.requests.front().values, Curves().PeekVariable("WQSS"));
    QCOMPARE(m_editor.seenTimes, (std::vector<double>{0, 3600}));
  }

  void aPickWithoutTimesSetsTenWithoutMarkingThePage() {
    Record().wqConstituentRole = kPhytoplanktonOnly;
    Open();
    QCOMPARE(Ordinates(kVariables)->text(), QString("0"));
    // With no shared times in the record a pick falls back to 10 ordinates. The page writes that
    // number into the edit itself, and this must not count as typing, so Apply stays disabled.
    QVERIFY(PickEntry(VariableList(), "Nitrate (NO3)"));
    QCOMPARE(Ordinates(kVariables)->text(), QString("10"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void aPickTakesTheLengthOfTheSharedTimes() {
    Record().wqConstituentRole = kPhytoplanktonOnly;
    // The shared times get their 6 rows before the page opens.
    Curves().AddSeriesVariable("WQPROFILETIME", Curves().GetVariableCount(), 6);
    Open();
    // The 2 is typed but not stored. The pick replaces it with 6, the length of the shared times.
    TypeInto(Ordinates(kVariables), "2");
    QVERIFY(PickEntry(VariableList(), "Phosphate (PO4)"));
    QCOMPARE(Ordinates(kVariables)->text(), QString("6"));
  }

  void theNumberOfProfilesStoredFollowsTheRolesAtTheStore() {
    Record().wqConstituentRole = kPhytoplanktonOnly;
    Open();
    QCOMPARE(VariableList()->count(), 3);
    TypeInto(Ordinates(kVariables), "5");
    TypeInto(Ordinates(kSediment), "3");
    // The options page stored DO level 3 in the same sheet: phytoplankton alone is given.
    Record().wqConstituentRole = kFullLinearDoBalance;
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    // The number comes from the roles now in the record, not from the three entries in the list:
    // the new roles contain a single 2.
    QCOMPARE(Record().wqProfileCount, 1);
    QCOMPARE(Record().wqProfileOrdinates, 5);
    QCOMPARE(Record().wqSuspendedSedimentOrdinates, 3);
    // The list stays as it was built.
    QCOMPARE(VariableList()->count(), 3);
  }

  void withoutAnEditorTheButtonsSayWhyTheyAreDisabled() {
    // This undoes the installation made by init and has to come before Open. The groups stay
    // usable otherwise, so the list of variables is still enabled.
    InstallTimeSeriesEditor(nullptr);
    Record().wqConstituentRole = kPhytoplanktonOnly;
    Open();
    for (const QString& group : {kVariables, kSediment}) {
      QVERIFY(!Button(group)->isEnabled());
      QCOMPARE(Button(group)->toolTip(), QString("View/Edit Profiles... (not available yet)"));
    }
    QVERIFY(VariableList()->isEnabled());
  }

  // Typing a length marks the page, unlike the length that a pick fills in.
  void typingEitherLengthEnablesApply_data() {
    QTest::addColumn<QString>("group");
    QTest::newRow("profiles") << kVariables;
    QTest::newRow("suspended sediment") << kSediment;
  }

  void typingEitherLengthEnablesApply() {
    QFETCH(QString, group);
    // A set with given constituents is needed here; without one the profiles edit would be
    // disabled and its row could not be typed into.
    Record().wqConstituentRole = kPhytoplanktonOnly;
    Open();
    TypeInto(Ordinates(group), "4");
    QVERIFY(m_harness->ApplyEnabled());
  }
};

QOVA_QTEST_MAIN(WQDLGProfileTest)
#include "WQDLGProfileTest.moc"
