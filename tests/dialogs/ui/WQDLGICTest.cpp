// The Initial Concentration page on a real sheet: only the constituents in the run can be
// typed into, showing their packed values of "WQINICON"; what is typed reaches the initial
// concentration file; RefreshPage follows new roles on the page already shown; the only
// distribution is the uniform one.

#include "dialogs/ui/WQDLGIC.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

using Roles = std::array<int, kWqConstituentCount>;

// The index is the constituent and the value its role. Zero keeps a constituent out of the run and
// its edit disabled; 1 and 2 both put it in. Here constituents 4 and 5 are in the run.
const Roles kStreeterPhelps = {0, 0, 0, 0, 1, 1, 0, 0};
const Roles kPhytoplanktonOnly = {2, 2, 2, 1, 0, 0, 0, 0};
const Roles kIntermediateKinetics = {1, 1, 1, 1, 1, 1, 1, 1};

QString LabelOf(int constituent) { return kWqConstituentLabels[constituent]; }

}  // namespace

class WQDLGICTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CWQDLGIC* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CVariable* Packed() { return Record().wqCurves->PeekVariable("WQINICON"); }
  // Values fill the slots from 0 upwards. A slot counts the constituents with a nonzero role in
  // order, not the constituent numbers: with kStreeterPhelps slot 0 belongs to constituent 4 and
  // slot 1 to constituent 5. Slots beyond the list given keep what they had.
  void Pack(std::initializer_list<double> values) {
    int k = 0;
    for (double value : values) Packed()->SetValue(k++, value);
  }

  void Open() {
    m_page = m_harness->Make<CWQDLGIC>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QLineEdit* Concentration(int constituent) {
    return FindControl<QLineEdit>(m_page, LabelOf(constituent));
  }
  QLineEdit* BeginningDay() { return FindControl<QLineEdit>(m_page, "Beginning Day (day)"); }

  // The concentration edits that can be typed into, and what each shows.
  void VerifyOffered(const Roles& roles, const QStringList& shown) {
    for (int c = 0; c < kWqConstituentCount; ++c) {
      QLineEdit* edit = Concentration(c);
      // The text of a disabled edit is not compared, but the list in shown still needs an entry at
      // that position, because it is indexed by constituent and not by slot. Callers put an empty
      // string there.
      QVERIFY2(edit->isEnabled() == (roles[c] != 0), kWqConstituentLabels[c]);
      if (roles[c] != 0) QCOMPARE(edit->text(), shown.at(c));
    }
  }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  // The platform is checked while the harness that owns it still exists, and the page pointer is
  // cleared so that it cannot carry over to the next test.
  void cleanup() {
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void thePageShowsItsControlsAndOnlyTheUniformDistribution() {
    Record().wqStartDay = 120.5;
    // Code 2 is stored on purpose: the page still shows the uniform button checked and must hand
    // the 2 back at the store.
    Record().wqInitialDistribution = 2;
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0),
             QString("Initial Concentration"));
    QCOMPARE(BeginningDay()->objectName(), QString("1284"));
    QCOMPARE(BeginningDay()->text(), QString("120.5"));
    QVERIFY(BeginningDay()->isEnabled());
    QGroupBox* group = FindGroup(m_page, "Concentration (mg/l)");
    QVERIFY(group);
    for (int c = 0; c < kWqConstituentCount; ++c) {
      // The control ids run on from 1275 in constituent order, so constituent 4 has id 1279.
      QCOMPARE(Concentration(c)->objectName(), QString::number(1275 + c));
      QCOMPARE(LabelTextOf(m_page, Concentration(c)), LabelOf(c));
      QVERIFY(group->isAncestorOf(Concentration(c)));
    }
    auto* uniform = FindControl<QRadioButton>(m_page, "Uniform Distribution");
    auto* varied = FindControl<QRadioButton>(m_page, "Varied Distribution");
    QVERIFY(FindGroup(m_page, "Distribution Option")->isAncestorOf(varied));
    QCOMPARE(uniform->objectName(), QString("1273"));
    QCOMPARE(varied->objectName(), QString("1274"));
    QVERIFY(uniform->isChecked() && uniform->isEnabled());
    QVERIFY(!varied->isChecked() && !varied->isEnabled());
    QVERIFY(!m_harness->ApplyEnabled());
    // The option read goes back as it came.
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    QCOMPARE(Record().wqInitialDistribution, 2);
  }

  void theDoCycleAtLevelOneTakesCbodAndDoAndWritesWhatIsTyped() {
    CTempFolder folder;
    // The folder and the case name together give the path of the file written below, river.wq_ini.
    Record().caseFolder = folder.Path().string();
    Record().caseName = "river";
    Record().wqConstituentRole = kStreeterPhelps;
    Record().wqUsedConstituentCount = 2;
    // Two constituents are in the run, but a third value is packed. The 9 in slot 2 belongs to no
    // edit and shows whether the store writes past the used slots.
    Pack({3, 4, 9});
    Open();
    VerifyOffered(kStreeterPhelps, {"", "", "", "", "3", "4", "", ""});
    TypeInto(Concentration(4), "5");
    TypeInto(Concentration(5), "8");
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    QCOMPARE(Packed()->GetValue(0), 5.0);
    QCOMPARE(Packed()->GetValue(1), 8.0);
    QCOMPARE(Packed()->GetValue(2), 9.0);
    // The file is written from the record, so the typed values have to be stored first. Its last
    // line holds the packed values 5 and 8, each followed by a tab.
    QCOMPARE(Record().WriteWqInitialConcentrations(), 1);
    QCOMPARE(CTempFolder::Read(folder.File("river.wq_ini")),
             std::string("2\r\n1\r\n0\r\n5\t8\t\r\n"));
  }

  void refreshPageFollowsTheRolesOnThePageShown() {
    Record().wqConstituentRole = kStreeterPhelps;
    Pack({3, 4});
    Open();
    // The 7 is typed but not stored. RefreshPage reads the record again, so the day 2 set below
    // replaces it.
    TypeInto(BeginningDay(), "7");
    // As the options page stores eutrophication option 1 and re-packs.
    Record().wqConstituentRole = kPhytoplanktonOnly;
    Record().wqStartDay = 2;
    // Four roles are nonzero now, so four slots are filled, and they belong to constituents 0 to 3
    // instead of 4 and 5.
    Pack({1, 2, 3, 0.5});
    m_page->RefreshPage();
    VerifyOffered(kPhytoplanktonOnly, {"1", "2", "3", "0.5", "", "", "", ""});
    QCOMPARE(BeginningDay()->text(), QString("2"));
    TypeInto(Concentration(2), "6");
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    // After the refresh slot 2 is constituent 2. The store must use the new roles: 6 lands in slot
    // 2 and the neighbouring 0.5 stays.
    QCOMPARE(Packed()->GetValue(2), 6.0);
    QCOMPARE(Packed()->GetValue(3), 0.5);
  }

  void aNewSetShowsEveryConstituentInTheRunAtZero() {
    Record().wqConstituentRole = kIntermediateKinetics;
    Open();
    VerifyOffered(kIntermediateKinetics, QStringList(8, "0"));
    QCOMPARE(BeginningDay()->text(), QString("0"));
  }

  // The varied distribution has no row because its button is disabled.
  void typingInAnyEditOrClickingTheDistributionEnablesApply_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Beginning Day (day)") << QString("Beginning Day (day)");
    for (int c = 0; c < kWqConstituentCount; ++c)
      QTest::newRow(kWqConstituentLabels[c]) << LabelOf(c);
    QTest::newRow("Uniform Distribution") << QString("Uniform Distribution");
  }

  void typingInAnyEditOrClickingTheDistributionEnablesApply() {
    QFETCH(QString, control);
    // With no role at zero each concentration edit is enabled, so that its row can be typed into.
    Record().wqConstituentRole = kIntermediateKinetics;
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    // The radio button is found by its object name, and its accessible name is compared with the
    // row's control to choose between a click and typing.
    if (auto* radio = m_page->findChild<QRadioButton*>("1273"); control == radio->accessibleName())
      ClickButton(radio);
    else
      TypeInto(FindControl<QLineEdit>(m_page, control), "4");
    QVERIFY(m_harness->ApplyEnabled());
  }

  // The page is made but not shown, so its controls are not initialised. SaveParameters is called
  // without UpdateData and must still succeed, leaving the packed values and the beginning day as
  // they were.
  void aPageNeverShownStoresTheRecordUnchanged() {
    Record().wqConstituentRole = kStreeterPhelps;
    Record().wqStartDay = 3;
    Pack({1.5, 2.5});
    m_page = m_harness->Make<CWQDLGIC>();
    QVERIFY(!m_page->IsInitialised());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Packed()->GetValue(0), 1.5);
    QCOMPARE(Packed()->GetValue(1), 2.5);
    QCOMPARE(Record().wqStartDay, 3.0);
  }
};

QOVA_QTEST_MAIN(WQDLGICTest)
#include "WQDLGICTest.moc"
