// The Climate and Temperature page on a real sheet: the record's light, wind and lengths in
// their groups, the roughness by scale (a pick stores the scale's value and marks the page),
// and the two series buttons over the record's curves, disabled while no editor is installed.

#include "dialogs/ui/WQDLGClimateTemp.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "RecordingSeriesEditor.h"
#include "model/DataSet.h"

namespace {

// This label and the next appear in both the Climate and the Temperature group, so they are
// searched for inside a group, not on the whole page.
const QString kOrdinates = "Number of Ordinates";
const QString kEditProfile = "View/Edit Profile ...";
const QString kRoughness = "Equivalent Roughness";

}  // namespace

// Tests the page on a sheet supplied by the harness. A test fills Record() and perhaps Curves(),
// then Open builds and shows the page from them. Clicks on the series buttons go to m_editor,
// which records each request and answers as the test has set it. Edits reach the record only
// through UpdateData(true) and SaveParameters(), while ApplyEnabled() tells whether the page was
// marked.
class WQDLGClimateTempTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Installed by address, so it has to outlive its installation; cleanup uninstalls it after every
  // test.
  CRecordingSeriesEditor m_editor;
  CWQDLGClimateTemp* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CDataSet& Curves() { return *Record().wqCurves; }
  // Record values and series must be in place before this call. A failed QVERIFY here returns only
  // from Open, so the calling test would still run on.
  void Open() {
    m_page = m_harness->Make<CWQDLGClimateTemp>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }
  QGroupBox* Group(const QString& title) { return FindGroup(m_page, title); }
  QLineEdit* Ordinates(const QString& group) {
    return FindControl<QLineEdit>(Group(group), kOrdinates);
  }
  QPushButton* Button(const QString& group) {
    return FindControl<QPushButton>(Group(group), kEditProfile);
  }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  QComboBox* RoughnessList() { return FindControl<QComboBox>(m_page, kRoughness); }
  // Appends a series at the next free index and fills it with steps of one: n = 7 and first = 15
  // give 15, 16, up to 21.
  void AddSeries(const std::string& name, int n, double first) {
    Curves().AddSeriesVariable(name, Curves().GetVariableCount(), n);
    for (int i = 0; i < n; ++i) Curves().GetVariable(name)->SetValue(i, first + i);
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    // A new recorder drops the requests and answers of the test before, so counts of requests
    // start at zero. It is installed before the page opens, because the buttons are enabled or
    // disabled according to the editor present then.
    m_editor = CRecordingSeriesEditor();
    InstallTimeSeriesEditor(&m_editor);
  }

  void cleanup() {
    // Takes the editor out before the harness and its page go, so no pointer to it stays installed
    // between tests.
    InstallTimeSeriesEditor(nullptr);
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void thePageShowsTheRecordInItsGroups() {
    Record().wqClimateOrdinates = 4;
    Record().wqSaturatedLight = 250;
    Record().wqLightAttenuation = 0.75;
    Record().wqDaylightFraction = 0.45;
    Record().wqWindDrag = 0.0012;
    Record().wqWindSpeed = 2.5;
    Record().wqTemperatureOrdinates = 6;
    Open();
    QCOMPARE(Ordinates("Climate")->objectName(), QString("1284"));
    QCOMPARE(Ordinates("Climate")->text(), QString("4"));
    QCOMPARE(Button("Climate")->objectName(), QString("1285"));
    QCOMPARE(Ordinates("Temperature")->objectName(), QString("1289"));
    QCOMPARE(Ordinates("Temperature")->text(), QString("6"));
    QCOMPARE(Button("Temperature")->objectName(), QString("1290"));
    const struct {
      QString label;
      const char* id;
      const char* text;
    } edits[] = {{"Saturated Light Intensity", "1286", "250"},
                 {"Background Light Attenuation (/m)", "1288", "0.75"},
                 {"Fraction of Daylight Time", "1287", "0.45"},
                 {"Drag Coefficient of Wind", "1291", "0.0012"},
                 {"Wind Speed (m/s)", "1294", "2.5"}};
    // Each edit is found by its label and then checked for its id, which ties the two together.
    // The expected texts are the record's numbers in short form, such as 250 and not 250.0.
    for (const auto& e : edits) {
      QCOMPARE(Edit(e.label)->objectName(), QString(e.id));
      QCOMPARE(Edit(e.label)->text(), QString(e.text));
    }
    QCOMPARE(RoughnessList()->objectName(), QString("1295"));
    QStringList scales;
    for (int i = 0; i < RoughnessList()->count(); ++i) scales << RoughnessList()->itemText(i);
    QCOMPARE(scales, (QStringList{"Small Scale", "Medium Scale", "Large Scale"}));
    QVERIFY(Button("Climate")->isEnabled() && Button("Temperature")->isEnabled());
    // Showing the record, including the choice in the roughness list, must leave Apply disabled.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void theRoughnessShowsItsScale_data() {
    QTest::addColumn<double>("roughness");
    QTest::addColumn<QString>("scale");
    // 0.35, 0.30 and 0.4 are the values of the three scales. 0.25 belongs to none and shows Small
    // Scale, although 0.30 (Medium) is the nearest, so the list does not round to the closest
    // scale.
    QTest::newRow("0.35") << 0.35 << "Large Scale";
    QTest::newRow("0.4") << 0.4 << "Small Scale";
    QTest::newRow("0.30") << 0.30 << "Medium Scale";
    QTest::newRow("0.25") << 0.25 << "Small Scale";
  }

  void theRoughnessShowsItsScale() {
    QFETCH(double, roughness);
    QFETCH(QString, scale);
    Record().wqRoughness = roughness;
    Open();
    QCOMPARE(RoughnessList()->currentText(), scale);
  }

  void aPickStoresTheScalesRoughnessAndMarksThePage() {
    // 0.4 opens as Small Scale, so picking Medium Scale is a real change.
    Record().wqRoughness = 0.4;
    Open();
    QVERIFY(PickEntry(RoughnessList(), "Medium Scale"));
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    QCOMPARE(Record().wqRoughness, 0.30);
    // This time there is no UpdateData(true) before saving: the pick itself has to store 0.35 in
    // the page.
    QVERIFY(PickEntry(RoughnessList(), "Large Scale"));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().wqRoughness, 0.35);
  }

  void aNewCaseShowsNoOrdinatesAndOpensAnEmptyEditor() {
    // Nothing is put in the record, so both lengths show 0 and the editor is asked for zero rows.
    // That must still work and hand over an empty series, not be refused.
    Open();
    QCOMPARE(Ordinates("Climate")->text(), QString("0"));
    QCOMPARE(Ordinates("Temperature")->text(), QString("0"));
    QTest::mouseClick(Button("Climate"), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    const TimeSeriesEdit& asked = m_editor.requests.front();
    QCOMPARE(asked.rows, 0);
    QCOMPARE(asked.title, std::string("Daily Light Intensity"));
    // Compared as pointers: the editor is given the record's own curves and not copies, so what it
    // changes is changed in the record.
    QCOMPARE(asked.times, Curves().PeekVariable("WQCLITIME"));
    QCOMPARE(asked.values, Curves().PeekVariable("WQCLI"));
    QVERIFY(asked.values->GetValues().empty());
    // The editor's OK marks the page.
    QVERIFY(m_harness->ApplyEnabled());
  }

  void anExistingSeriesReplacesTheTypedLength() {
    // Seven temperatures exist, 15 to 21, and the user types 3. The click must put the length back
    // to 7 before the editor opens. The editor is set to refuse, so the 7 shown afterwards cannot
    // come from an accepted edit.
    AddSeries("WQTEMPTIME", 7, 0);
    AddSeries("WQTEMP", 7, 15);
    Record().wqTemperatureOrdinates = 7;
    m_editor.accept = false;
    Open();
    TypeInto(Ordinates("Temperature"), "3");
    QTest::mouseClick(Button("Temperature"), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests.front().rows, 7);
    QCOMPARE(m_editor.requests.front().title, std::string("Temperature (degree)"));
    // The last value seen is 15 + 6 = 21, which shows that the whole series was passed and not
    // just the three rows typed.
    QCOMPARE(m_editor.seenValues.back(), 21.0);
    QCOMPARE(Ordinates("Temperature")->text(), QString("7"));
  }

  void theEditorsRowCountBecomesTheLength() {
    Record().wqClimateOrdinates = 3;
    // The editor answers with 5 rows for a length of 3. The 5 has to appear in the edit first and
    // reach the record only when the page is saved.
    m_editor.answerRows = 5;
    Open();
    QTest::mouseClick(Button("Climate"), Qt::LeftButton);
    QCOMPARE(Ordinates("Climate")->text(), QString("5"));
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    QCOMPARE(Record().wqClimateOrdinates, 5);
  }

  void withoutAnEditorTheButtonsSayWhyTheyAreDisabled() {
    // Has to come before Open, which is when the buttons take their state and tool tip.
    InstallTimeSeriesEditor(nullptr);
    Open();
    for (const QString group : {"Climate", "Temperature"}) {
      QVERIFY(!Button(group)->isEnabled());
      QCOMPARE(Button(group)->toolTip(), kEditProfile + " (not available yet)");
    }
  }

  void typingInAnyEditEnablesApply_data() {
    QTest::addColumn<int>("id");
    // The ids of the seven line edits. 1285 and 1290 are the series buttons and 1295 is the
    // roughness list, so they are left out.
    for (const int id : {1284, 1286, 1287, 1288, 1289, 1291, 1294})
      QTest::newRow(qPrintable(QString::number(id))) << id;
  }

  void typingInAnyEditEnablesApply() {
    QFETCH(int, id);
    Open();
    // Found by id, because "Number of Ordinates" would name two edits.
    TypeInto(m_page->findChild<QLineEdit*>(QString::number(id)), "4");
    QVERIFY(m_harness->ApplyEnabled());
  }
};

QOVA_QTEST_MAIN(WQDLGClimateTempTest)
#include "WQDLGClimateTempTest.moc"
