// The Wind page on a real sheet: the wind type decides what can be edited without marking the
// page, the series buttons open the installed editor on the record's wind series (made when
// missing) and show the length the series have, and a stored unsteady wind reaches the wind
// file even when its series were never opened.

#include "dialogs/ui/DLGWindPmt.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <sstream>
#include <vector>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// A null series gives an empty vector, so a request without series is recorded as such. The values
// are copied, which keeps what the series held at that moment even if it changes later.
std::vector<double> ValuesOf(const CVariable* series) {
  if (!series) return {};
  return {series->GetValues().begin(), series->GetValues().end()};
}

// Stands in for the time-series editor: keeps what it was asked and what it saw, and answers
// OK or Cancel as told.
class CRecordingEditor : public ITimeSeriesEditor {
 public:
  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override {
    // The request is kept with its series pointers, which stay usable only while the record's data
    // set lives. What the series held is therefore copied separately, at the time of the call.
    requests.push_back(edit);
    seenTimes = ValuesOf(edit.times);
    seenValues = ValuesOf(edit.values);
    // The length goes back exactly as it was asked for, so a number of ordinates that changes on
    // the page comes from the page's own handling and not from the editor.
    return {accept, edit.rows};
  }

  // Answer for the next call. Set it before the click, because the editor is asked during the
  // click itself.
  bool accept = true;
  std::vector<TimeSeriesEdit> requests;
  std::vector<double> seenTimes;
  std::vector<double> seenValues;
};

// Controls are looked up by the label in the page's own table, so rewording a label there needs no
// change here. Spaces around the label are dropped before the lookup.
QString LabelOf(WindEdit edit) { return QString::fromLatin1(WindEditOf(edit).label).trimmed(); }
QString LabelOf(WindSeries series) { return QString::fromLatin1(WindSeriesOf(series).label); }

// Times the page gives to new series of five ordinates: row i lies at i * 3600, so the last is 4 *
// 3600 = 14400.
const std::vector<double> kHours5 = {0, 3600, 7200, 10800, 14400};

}  // namespace

// Tests that show the page fill the record first and then call Open(), since the controls are
// expected to show what the record held by then. init() gives each test a fresh record and editor.
class DLGWindPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Installed by address in init(), so it has to stay in place as long as a page can reach it.
  // cleanup() uninstalls it before the harness goes.
  CRecordingEditor m_editor;
  // Made through the harness and not deleted here. It is cleared after the harness is gone, so
  // that no later test starts with a dangling pointer.
  CDLGWindPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CDataSet& Curves() { return *Record().windCurves; }

  // Showing is what initialises the page: a page that was made but not shown still reports
  // IsInitialised() as false. QVERIFY returns only from the function it stands in, so a failure
  // here is recorded while the calling test runs on.
  void Open() {
    m_page = m_harness->Make<CDLGWindPmt>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* TypeList() { return FindControl<QComboBox>(m_page, "Select a Type"); }
  QLineEdit* Edit(WindEdit edit) { return FindControl<QLineEdit>(m_page, LabelOf(edit)); }
  QPushButton* Button(WindSeries series) {
    return FindControl<QPushButton>(m_page, LabelOf(series));
  }

  // Every edit and both buttons enabled or not, each named when it is not.
  void VerifyControlsEnabled(bool enabled) {
    for (const EditInfo<WindEdit>& info : WindEdits())
      QVERIFY2(Edit(info.edit)->isEnabled() == enabled, info.label);
    for (const WindSeries series : {WindSeries::kU, WindSeries::kV})
      QVERIFY2(Button(series)->isEnabled() == enabled, WindSeriesOf(series).label);
  }

  // Adds a series of n values that climb by one from `first`. With n = 12 and first = 1 it holds 1
  // to 12, so its last value tells whether the whole series reached the editor.
  void AddSeries(const std::string& name, int n, double first) {
    Curves().AddSeriesVariable(name, Curves().GetVariableCount(), n);
    for (int i = 0; i < n; ++i) Curves().GetVariable(name)->SetValue(i, first + i);
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    // Assigning a new value empties the recorded requests and sets the answer back to OK, while
    // the object keeps the address that is installed next.
    m_editor = CRecordingEditor();
    InstallTimeSeriesEditor(&m_editor);
  }

  void cleanup() {
    InstallTimeSeriesEditor(nullptr);
    // The check has to come before the reset, because the platform it asks belongs to the harness.
    if (m_harness) m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void thePageShowsItsControlsAndTheRecord() {
    // Each value differs from the others, so two edits bound to each other's fields would show up
    // as a wrong text below.
    Record().windType = 1;
    Record().windTimeOrdinates = 6;
    Record().windDragCoefficient = 0.0025;
    Record().airDensity = 1.225;
    Record().airEddyViscosity = 0.125;
    Record().airVelocityU = 3.5;
    Record().airVelocityV = -1.5;
    Record().windEddyViscosityParameter = 0.75;
    Open();
    QComboBox* list = TypeList();
    // The controls carry their numeric ids as object names, here and for the edits and buttons
    // below.
    QCOMPARE(list->objectName(), QString("1330"));
    QVERIFY(list->isEditable());
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), QString("No Wind"));
    QCOMPARE(list->itemText(1), QString("Steady. Constant Distribution"));
    QCOMPARE(list->itemText(2), QString("Unsteady. Constant Distribution"));
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(FindGroup(m_page, "Select a Type"));
    QGroupBox* profile = FindGroup(m_page, "Profile");
    QVERIFY(profile);
    // The edits and buttons have to sit inside the group, not merely beside it, so ancestry is
    // tested and not position.
    QVERIFY(profile->isAncestorOf(Edit(WindEdit::kTimeOrdinates)));
    QVERIFY(profile->isAncestorOf(Button(WindSeries::kU)));

    const std::vector<std::pair<WindEdit, QString>> shown = {
        {WindEdit::kDragCoefficient, "0.0025"}, {WindEdit::kAirDensity, "1.225"},
        {WindEdit::kAirEddyViscosity, "0.125"}, {WindEdit::kAirVelocityU, "3.5"},
        {WindEdit::kAirVelocityV, "-1.5"},      {WindEdit::kEddyViscosityParameter, "0.75"},
        {WindEdit::kTimeOrdinates, "6"},
    };
    for (const auto& [edit, text] : shown) {
      QCOMPARE(Edit(edit)->objectName(), QString::number(WindEditOf(edit).id));
      QCOMPARE(Edit(edit)->text(), text);
    }
    QCOMPARE(Button(WindSeries::kU)->objectName(), QString("1338"));
    QCOMPARE(Button(WindSeries::kV)->objectName(), QString("1339"));
    VerifyControlsEnabled(true);
    // Filling the edits from the record changes their text too, but it must not count as a change
    // made by the user.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void theWindTypeEnablesTheControlsWithoutMarkingThePage() {
    Open();
    // A fresh record holds no wind, so the page opens on entry 0 with its controls disabled. Apply
    // is checked after picking in both directions, since either one could mark the page.
    QCOMPARE(TypeList()->currentIndex(), 0);
    VerifyControlsEnabled(false);
    QVERIFY(PickEntry(TypeList(), "Unsteady. Constant Distribution"));
    VerifyControlsEnabled(true);
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(PickEntry(TypeList(), "No Wind"));
    VerifyControlsEnabled(false);
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void textTypedIntoTheListChoosesNoType() {
    Open();
    QLineEdit* typed = TypeList()->lineEdit();
    QVERIFY(typed);
    // The text is the beginning of a real entry and still must not select it: the controls stay
    // disabled, and storing the page leaves type 0 in the record.
    TypeInto(typed, "Unsteady");
    VerifyControlsEnabled(false);
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(m_page->UpdateData(true));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().windType, 0);
  }

  void typingInAnyEditEnablesApply_data() {
    QTest::addColumn<int>("edit");
    // One row for each edit in the page's table, so an edit added there is tested without a change
    // here. The enum travels as an int, which Qt can hold in a data column without registration.
    for (const EditInfo<WindEdit>& info : WindEdits())
      QTest::newRow(info.label) << static_cast<int>(info.edit);
  }

  void typingInAnyEditEnablesApply() {
    QFETCH(int, edit);
    // With no wind the edits are disabled and typed keys would not reach them, so a type that
    // enables them is set first.
    Record().windType = 2;
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    TypeInto(Edit(static_cast<WindEdit>(edit)), "4");
    QVERIFY(m_harness->ApplyEnabled());
  }

  // The record starts without series. The click has to create the times and the U values in the
  // stored length of 5, and open the editor on them.
  void theUButtonMakesTheSeriesTheEditorOpens() {
    Record().windType = 2;
    Record().windTimeOrdinates = 5;
    Open();
    QTest::mouseClick(Button(WindSeries::kU), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    const TimeSeriesEdit& asked = m_editor.requests.front();
    QCOMPARE(asked.rows, 5);
    QCOMPARE(asked.columns, 2);
    QCOMPARE(asked.title, std::string("X Velocity (m/s)"));
    QVERIFY(!asked.field);
    // Pointers are compared, not values: the editor must get the data set's own series, so that
    // what it edits is what the record keeps.
    QCOMPARE(asked.times, Curves().PeekVariable("WINDTIME"));
    QCOMPARE(asked.values, Curves().PeekVariable("WIND_U"));
    // These values were copied during the call, which proves that the series were already filled
    // when the editor opened.
    QCOMPARE(m_editor.seenTimes, kHours5);
    QCOMPARE(m_editor.seenValues, std::vector<double>(5, 0.0));
    QCOMPARE(Edit(WindEdit::kTimeOrdinates)->text(), QString("5"));
  }

  void theButtonOpensTheSeriesLengthAndOnlyOkMarksThePage_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
  }

  // The stored count says 5 but the series hold 12 values, and the length of the series wins. The
  // edit shows 12 after OK and after Cancel alike; only the Apply button depends on the answer.
  void theButtonOpensTheSeriesLengthAndOnlyOkMarksThePage() {
    QFETCH(bool, accept);
    Record().windType = 2;
    Record().windTimeOrdinates = 5;
    AddSeries("WINDTIME", 12, 0);
    AddSeries("WIND_V", 12, 1);
    m_editor.accept = accept;
    Open();
    QTest::mouseClick(Button(WindSeries::kV), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests.front().rows, 12);
    QCOMPARE(m_editor.requests.front().title, std::string("Y Velocity (m/s)"));
    QCOMPARE(m_editor.seenValues.size(), std::size_t{12});
    QCOMPARE(m_editor.seenValues.back(), 12.0);
    QCOMPARE(Edit(WindEdit::kTimeOrdinates)->text(), QString("12"));
    QCOMPARE(m_harness->ApplyEnabled(), accept);
  }

  void theButtonTakesTheTypedNumberOfOrdinates() {
    Record().windType = 2;
    Record().windTimeOrdinates = 5;
    Open();
    // The record still says 5. As no series exist yet, the typed 3 decides their length, although
    // the page has not been stored.
    TypeInto(Edit(WindEdit::kTimeOrdinates), "3");
    QTest::mouseClick(Button(WindSeries::kU), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests.front().rows, 3);
    QCOMPARE(m_editor.seenTimes, (std::vector<double>{0, 3600, 7200}));
  }

  // The bad text stands in the density edit, which has nothing to do with the series, and still
  // stops the click: the page's edits must be accepted before a series is made or the editor
  // opens.
  void aRefusedEditKeepsTheEditorClosed() {
    Record().windType = 2;
    Open();
    QLineEdit* density = Edit(WindEdit::kAirDensity);
    TypeInto(density, "abc");
    // Announced ahead of the click, because the message appears while the click is being handled.
    m_harness->platform->ExpectNotice();
    QTest::mouseClick(Button(WindSeries::kU), Qt::LeftButton);
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages().front(), "Please enter a number.");
    QVERIFY(m_editor.requests.empty());
    // The refusal comes before anything is created, so the data set stays empty.
    QCOMPARE(Curves().GetVariableCount(), 0);
    // The user is taken back to the refused edit with its text selected, ready to be typed over.
    QCOMPARE(QApplication::focusWidget(), density);
    QCOMPARE(density->selectedText(), QString("abc"));
  }

  void withoutAnEditorTheButtonsSayWhyTheyAreDisabled() {
    // Undoes the installation made by init(). It comes before Open(), so the page is built with no
    // editor at hand.
    InstallTimeSeriesEditor(nullptr);
    Record().windType = 2;
    Open();
    for (const WindSeries series : {WindSeries::kU, WindSeries::kV}) {
      QVERIFY(!Button(series)->isEnabled());
      QCOMPARE(Button(series)->toolTip(), LabelOf(series) + " (not available yet)");
    }
    // The type still decides for the edits, and never enables the buttons.
    QVERIFY(Edit(WindEdit::kTimeOrdinates)->isEnabled());
    // With an editor installed this type enables the buttons. Without one they have to stay
    // disabled through a change of type as well.
    QVERIFY(PickEntry(TypeList(), "Steady. Constant Distribution"));
    QVERIFY(!Button(WindSeries::kU)->isEnabled());
    QVERIFY(PickEntry(TypeList(), "No Wind"));
    QVERIFY(!Edit(WindEdit::kTimeOrdinates)->isEnabled());
  }

  void aStoredUnsteadyWindIsWrittenWithoutOpeningItsSeries() {
    CTempFolder folder;
    // Folder and name together decide where the file goes: the wind file is read back below as
    // river.wind in this folder.
    Record().caseFolder = folder.Path().string();
    Record().caseName = "river";
    Record().turbulenceOption = CModelParameterSet::kWindDrivenTurbulence;
    Open();
    QVERIFY(PickEntry(TypeList(), "Unsteady. Constant Distribution"));
    TypeInto(Edit(WindEdit::kTimeOrdinates), "3");
    TypeInto(Edit(WindEdit::kAirDensity), "1.25");
    // As the sheet stores a page.
    QVERIFY(m_page->UpdateData(true));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().windType, 2);
    QCOMPARE(Record().windTimeOrdinates, 3);
    QCOMPARE(Record().airDensity, 1.25);
    // No series button was clicked, so the series the file needs have to come from the typed count
    // of 3 alone.
    QCOMPARE(Record().WriteWindParameters(), 1);

    std::istringstream file(CTempFolder::Read(folder.File("river.wind")));
    std::vector<QString> lines;
    // Trimming removes whitespace at the ends of a line, so the comparison does not depend on the
    // kind of line ending. The tabs between columns remain.
    for (std::string line; std::getline(file, line);)
      lines.push_back(QString::fromStdString(line).trimmed());
    // Guards the step back of four lines from the end just below.
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.front(), QString("2"));
    // The tail of the file is the number of ordinates and then one row for each. With 3 ordinates
    // the times are 0, 3600 and 7200, and both velocities are zero because nobody edited them.
    const std::vector<QString> rows(lines.end() - 4, lines.end());
    QCOMPARE(rows, (std::vector<QString>{"3", "0\t0\t0", "3600\t0\t0", "7200\t0\t0"}));
  }

  void aPageNeverShownStoresTheRecordUnchanged() {
    Record().windType = 2;
    Record().windTimeOrdinates = 4;
    Record().airDensity = 1.1;
    // Made but not shown, so its controls were not filled from the record. Storing must then leave
    // the record alone instead of writing the page's unfilled values over it.
    m_page = m_harness->Make<CDLGWindPmt>();
    QVERIFY(!m_page->IsInitialised());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().windType, 2);
    QCOMPARE(Record().windTimeOrdinates, 4);
    QCOMPARE(Record().airDensity, 1.1);
  }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// after it; without that the test's meta-object would be undefined at link time.
QOVA_QTEST_MAIN(DLGWindPmtTest)
#include "DLGWindPmtTest.moc"
