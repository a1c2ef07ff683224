// The water-quality and chemicals page of an inlet on a sheet of its own: the simulated
// constituents in its list, the two series buttons opening the installed editor on the inlet's
// companion strings with the constituent's name or "Chemical (mg/l)" as title, a count the
// editor cannot take refused with its message, and the counts shown after the editor being the
// lengths of the series.

#include "dialogs/ui/DLGWQCHBC.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <initializer_list>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "RecordingSeriesEditor.h"
#include "SeriesValues.h"
#include "SettingsScope.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/NodeStringGroup.h"
#include "project/Project.h"

namespace {

constexpr const char* kButtonText = "View/Edit Hydrograph...";
constexpr const char* kCountLabel = "Number of Ordinates";

}  // namespace

// The fixture owns the project, both string groups, the inlet and the page, while the project's
// boundary and the page are given plain pointers to them. That makes the order of init(), Open()
// and cleanup() matter. A test sets up constituents and any ready-made series first, then calls
// Open(), then works the controls.
class DLGWQCHBCTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CProject> m_project;
  std::unique_ptr<CNodeStringGroup> m_waterQuality;
  std::unique_ptr<CNodeStringGroup> m_chemical;
  std::unique_ptr<CNodeStringSegment> m_inlet;
  // A plain member, so it outlives every test that installs its address as the editor.
  CRecordingSeriesEditor m_editor;
  std::unique_ptr<CDLGWQCHBC> m_page;
  std::unique_ptr<CPropertySheet> m_sheet;

  // Constituents are numbered from 1 and the roles are indexed from 0: Simulate({2, 6}) sets
  // entries 1 and 5. Call it before Open(), so that the roles are in place when the page is shown.
  void Simulate(std::initializer_list<int> constituents) {
    for (const int c : constituents)
      m_project->ModelParameters().wqConstituentRole[static_cast<std::size_t>(c - 1)] = 1;
  }

  // The page alone on a sheet, shown: no sheet of the program adds it.
  void Open() {
    // Project and inlet are handed over before the sheet is shown, and IsInitialised() confirms
    // that showing it has set up the page. A QVERIFY failing here leaves Open() only, not the test
    // that called it.
    m_page = std::make_unique<CDLGWQCHBC>();
    m_page->SetProject(m_project.get());
    m_page->SetInlet(m_inlet.get());
    m_sheet = std::make_unique<CPropertySheet>("Inlet B.C.---Case-1");
    m_sheet->AddPage(m_page.get());
    QVERIFY(ShowAndActivate(*m_sheet));
    QVERIFY(m_page->IsInitialised());
  }

  QGroupBox* WaterQualityGroup() { return FindGroup(m_page.get(), "Water Quality"); }
  QGroupBox* ChemicalGroup() { return FindGroup(m_page.get(), "Chemical Transport"); }
  QComboBox* List() { return FindControl<QComboBox>(m_page.get(), "Water Quality"); }
  // Both groups carry a button with the same text, and the count fields share one label too, so
  // the search has to start from the group and not from the page.
  QPushButton* Button(QGroupBox* group) { return FindControl<QPushButton>(group, kButtonText); }
  QLineEdit* Count(QGroupBox* group) { return FindControl<QLineEdit>(group, kCountLabel); }

  // A companion is tied to the inlet by its end points alone, here (4, 1) to (4, 9). Tests that
  // expect one to exist check the result for null first.
  CNodeStringSegment* Companion(CNodeStringGroup& group) {
    return group.GetSegment(m_inlet->I1, m_inlet->J1, m_inlet->I2, m_inlet->J2);
  }

 private slots:
  void init() {
    m_settings = std::make_unique<CSettingsScope>();
    m_platform = std::make_unique<CPageTestPlatform>();
    m_project = std::make_unique<CProject>();
    m_waterQuality = std::make_unique<CNodeStringGroup>("WQBNDSTRING", 1);
    m_chemical = std::make_unique<CNodeStringGroup>("CHBNDSTRING", 2);
    // The boundary keeps raw pointers, so the groups must live as long as the project uses them;
    // cleanup() drops the project first.
    m_project->Boundary().m_pWaterQualityGroup = m_waterQuality.get();
    m_project->Boundary().m_pChemicalGroup = m_chemical.get();
    m_inlet = std::make_unique<CNodeStringSegment>();
    m_inlet->kind = 1;
    m_inlet->SetIndexRange(4, 1, 4, 9);
    // The one editor object serves all tests, so it is replaced by a fresh one to clear the
    // requests and answers of the test before.
    m_editor = CRecordingSeriesEditor();
    // Must come before Open(): a page opened without an editor has its series buttons disabled.
    InstallTimeSeriesEditor(&m_editor);
  }

  void cleanup() {
    // Withdrawn first, so that nothing can reach the editor while the page and its data are taken
    // apart.
    InstallTimeSeriesEditor(nullptr);
    m_platform->VerifyNothingUnexpected();
    // The page first: deleted with the sheet it would go twice.
    m_page.reset();
    m_sheet.reset();
    m_project.reset();
    m_waterQuality.reset();
    m_chemical.reset();
    m_inlet.reset();
    m_platform.reset();
    m_settings.reset();
  }

  void thePageShowsItsGroupsAndTheSimulatedConstituents() {
    // Constituents 2 and 6 become list entries 0 and 1, so a position in the list is not the
    // constituent's number.
    Simulate({2, 6});
    Open();
    QCOMPARE(m_page->Caption(), QString("Water Quality and Chemicals"));
    QVERIFY(WaterQualityGroup());
    QVERIFY(ChemicalGroup());
    QComboBox* list = List();
    QCOMPARE(list->objectName(), QString("1290"));
    QVERIFY(list->isEditable());
    QVERIFY(WaterQualityGroup()->isAncestorOf(list));
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), QString("Nitrate (NO3)"));
    QCOMPARE(list->itemText(1), QString("Dissolved Oxygen (DO)"));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(Button(WaterQualityGroup())->objectName(), QString("1069"));
    QCOMPARE(Button(ChemicalGroup())->objectName(), QString("1070"));
    QCOMPARE(Count(WaterQualityGroup())->objectName(), QString("1296"));
    QCOMPARE(Count(ChemicalGroup())->objectName(), QString("1297"));
    // Neither string has a series yet, and both counts then show 10.
    QCOMPARE(Count(WaterQualityGroup())->text(), QString("10"));
    QCOMPARE(Count(ChemicalGroup())->text(), QString("10"));
    QVERIFY(list->isEnabled());
    QVERIFY(Button(WaterQualityGroup())->isEnabled());
    QVERIFY(Button(ChemicalGroup())->isEnabled());
    // Opening gave the inlet its chemical companion, and only that.
    QCOMPARE(m_chemical->GetSegmentCount(), 1);
    QVERIFY(Companion(*m_chemical));
    QCOMPARE(m_waterQuality->GetSegmentCount(), 0);
  }

  void withoutASimulatedConstituentOnlyTheChemicalPartIsUsable() {
    Open();
    QCOMPARE(List()->count(), 0);
    QVERIFY(!List()->isEnabled());
    QVERIFY(!Button(WaterQualityGroup())->isEnabled());
    QPushButton* chemical = Button(ChemicalGroup());
    QVERIFY(chemical->isEnabled());
    QTest::mouseClick(chemical, Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests[0].title, std::string("Chemical (mg/l)"));
    // The request has to name the series held by the inlet's own chemical companion, which opening
    // the page created.
    QCOMPARE(m_editor.requests[0].times,
             Companion(*m_chemical)->dataSet->PeekVariable("CH_HYD_TIME"));
  }

  void theConstituentPickedFromTheListTitlesItsEditor() {
    // The entry picked below is second in the list but is constituent 5. Its number goes into the
    // variable names, WQ_5_TIME and WQ_5_LOAD, and its zero-based index 4 into the series bounds.
    Simulate({1, 5, 7});
    Open();
    QVERIFY(PickEntry(List(), "Carbonaceous Biological Oxygen Demand (CBOD)"));
    TypeInto(Count(WaterQualityGroup()), "4");
    QTest::mouseClick(Button(WaterQualityGroup()), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    const TimeSeriesEdit& asked = m_editor.requests[0];
    QCOMPARE(asked.title, std::string("Carbonaceous Biological Oxygen Demand (CBOD)"));
    QCOMPARE(asked.rows, 4);
    CNodeStringSegment* companion = Companion(*m_waterQuality);
    // Opening the page makes no water-quality companion, so this one comes from pressing the
    // button.
    QVERIFY(companion);
    QCOMPARE(asked.times, companion->dataSet->PeekVariable("WQ_5_TIME"));
    QCOMPARE(asked.values, companion->dataSet->PeekVariable("WQ_5_LOAD"));
    // The new series is already filled when the editor sees it: four rows, 3600 apart, starting at
    // 0.
    QCOMPARE(m_editor.seenTimes, (std::vector<double>{0, 3600, 7200, 10800}));
    QCOMPARE(m_project->Boundary().m_nWaterQualitySeriesBound[4], 4);
  }

  void pickingAConstituentShowsTheLengthOfItsSeries() {
    Simulate({3, 8});
    // Added by hand with the inlet's end points before Open(), so the page finds this string as
    // the inlet's companion.
    CNodeStringSegment* companion = m_waterQuality->AddSegment();
    companion->SetIndexRange(4, 1, 4, 9);
    companion->dataSet->AddSeriesVariable("WQ_8_TIME", 14, 6);
    Open();
    // Constituent 3 is current at first and has no series, hence 10. Entry 1 is constituent 8,
    // whose series is 6 long.
    QCOMPARE(Count(WaterQualityGroup())->text(), QString("10"));
    // Typed so that the last check can tell whether a pick in the water-quality list disturbs the
    // chemical count.
    TypeInto(Count(ChemicalGroup()), "3");
    QVERIFY(PickEntry(List(), 1));
    QCOMPARE(Count(WaterQualityGroup())->text(), QString("6"));
    QCOMPARE(Count(ChemicalGroup())->text(), QString("3"));
  }

  void aCountTheEditorCannotTakeIsRefused_data() {
    QTest::addColumn<bool>("chemical");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("water quality, negative") << false << "-5"
                                             << "Please enter an integer between 0 and 100000.";
    // 2000000000 still fits a 32-bit int, so it is refused for its range and not as unreadable
    // text.
    QTest::newRow("chemical, huge") << true << "2000000000"
                                    << "Please enter an integer between 0 and 100000.";
    QTest::newRow("chemical, text") << true << "many"
                                    << "Please enter an integer.";
  }

  void aCountTheEditorCannotTakeIsRefused() {
    QFETCH(bool, chemical);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Simulate({1});
    Open();
    QGroupBox* group = chemical ? ChemicalGroup() : WaterQualityGroup();
    QLineEdit* count = Count(group);
    TypeInto(count, typed);
    (*m_platform)->ExpectNotice();
    QTest::mouseClick(Button(group), Qt::LeftButton);
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], message);
    QVERIFY(m_editor.requests.empty());
    // After the message the focus is back in the field with the whole entry selected, so typing
    // replaces it.
    QCOMPARE(QApplication::focusWidget(), count);
    QCOMPARE(count->selectedText(), typed);
    // The refusal comes before anything is created: no companion is left behind and the editor was
    // never asked.
    QCOMPARE(m_waterQuality->GetSegmentCount(), 0);
  }

  void afterOkTheCountIsTheLengthOfTheSeries() {
    Simulate({1});
    CNodeStringSegment* companion = m_waterQuality->AddSegment();
    companion->SetIndexRange(4, 1, 4, 9);
    companion->dataSet->AddSeriesVariable("WQ_1_TIME", 0, 5);
    companion->dataSet->AddSeriesVariable("WQ_1_LOAD", 1, 5);
    Open();
    QCOMPARE(Count(WaterQualityGroup())->text(), QString("5"));
    // OK, then No to keeping the sheet: the editor's count is its last filled row.
    m_editor.keep = false;
    // Since the sheet is not kept, these 2 rows must not reach the field, which stays at 5.
    m_editor.answerRows = 2;
    QTest::mouseClick(Button(WaterQualityGroup()), Qt::LeftButton);
    QCOMPARE(Count(WaterQualityGroup())->text(), QString("5"));
    m_editor.keep = true;
    m_editor.answerRows = 12;
    QTest::mouseClick(Button(WaterQualityGroup()), Qt::LeftButton);
    QCOMPARE(Count(WaterQualityGroup())->text(), QString("12"));
    // The bound follows the kept answer as well: constituent 1 is at index 0 and now holds 12.
    QCOMPARE(m_project->Boundary().m_nWaterQualitySeriesBound[0], 12);
    QCOMPARE(m_editor.requests.size(), std::size_t{2});
    // The second request still asks for 5 rows, so the first answer changed nothing behind the
    // field either.
    QCOMPARE(m_editor.requests[1].rows, 5);
  }

  void withoutAnEditorTheButtonsSayWhy() {
    // Takes back what init() installed, and does so before Open() so that the page is set up
    // without an editor.
    InstallTimeSeriesEditor(nullptr);
    Simulate({1});
    Open();
    for (QGroupBox* group : {WaterQualityGroup(), ChemicalGroup()}) {
      QVERIFY(!Button(group)->isEnabled());
      QCOMPARE(Button(group)->toolTip(), QString("View/Edit Hydrograph... (not available yet)"));
    }
    // Only the buttons depend on the editor; the list stays usable because a constituent is
    // simulated.
    QVERIFY(List()->isEnabled());
  }
};

QOVA_QTEST_MAIN(DLGWQCHBCTest)
#include "DLGWQCHBCTest.moc"
