// The Simulation Parameters page on a real sheet: its groups, labels and ids, the record shown at
// the first activation, the turbulence list's codes and the viscosity edit that follows the
// model, the typed iteration method, the quasi-steady box and its steps, the total that follows
// the two time edits while typing, a time typed key by key that is refused only when it is left
// with no number, and the refused time step that leaves the record alone.

#include "dialogs/ui/DLGSimulationPmt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <utility>

#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "platform/Platform.h"

namespace {

// Runs the simulation page on a parameter sheet and checks what it shows, what it refuses and what
// SaveParameters writes to the record and the settings. Controls are named by SimulationControl
// values, whose label from the shared control table is the key for finding the widget. A typical
// test fills the record, opens the page, acts on it, and reads the record, the Apply state and the
// messages collected by the scripted platform. Text that is no number in a time edit is refused on
// input or on leaving the edit, while a time step too small for the solver is refused by
// SaveParameters.
QString LabelOf(SimulationControl control) {
  return QString::fromLatin1(SimulationControlOf(control).label);
}

// A message box that, while its message is up, lets something else reach the page, the way
// keys already on their way still arrive; the message itself goes to the scripted platform.
class CInterruptedMessageBoxes : public IMessageBoxes {
 public:
  // Keeps the boxes installed so far before putting itself in their place, so the platform must
  // already exist. Messages pass through here until the destructor runs.
  explicit CInterruptedMessageBoxes(std::function<void()> meanwhile)
      : m_next(g_pPlatform->messageBoxes), m_meanwhile(std::move(meanwhile)) {
    g_pPlatform->messageBoxes = this;
  }
  // Puts the earlier boxes back. The object is a local of the test, so this happens before cleanup
  // takes the harness down.
  ~CInterruptedMessageBoxes() override { g_pPlatform->messageBoxes = m_next; }

  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) override {
    // The exchange empties m_meanwhile before the call, so the action runs once at most, even if
    // it brings up a second message and enters Show again.
    if (m_meanwhile) std::exchange(m_meanwhile, nullptr)();
    return m_next->Show(text, caption, buttons, icon);
  }

 private:
  // Not owned, only borrowed from the platform for later restoring.
  IMessageBoxes* m_next;
  std::function<void()> m_meanwhile;
};

}  // namespace

class DLGSimulationPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Null until a test makes the page, and cleared in cleanup along with the harness that made it.
  CDLGSimulationPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  const std::vector<MessageRecord>& Messages() { return m_harness->platform->Messages(); }

  // Record and settings have to be filled before this call, since the page takes them over when it
  // is first shown. A page that is only made stays uninitialised.
  void Open() {
    m_page = m_harness->Make<CDLGSimulationPmt>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QLineEdit* Edit(SimulationControl control) {
    return FindControl<QLineEdit>(m_page, LabelOf(control));
  }
  QComboBox* Turbulence() {
    return FindControl<QComboBox>(m_page, LabelOf(SimulationControl::kTurbulenceModel));
  }
  QComboBox* IterationMethod() {
    return FindControl<QComboBox>(m_page, LabelOf(SimulationControl::kIterationMethod));
  }
  QCheckBox* QuasiSteady() {
    return FindControl<QCheckBox>(m_page, LabelOf(SimulationControl::kQuasiSteady));
  }
  QString TotalTimeSteps() {
    return FindControl<QLabel>(m_page, LabelOf(SimulationControl::kTotalTimeSteps))->text();
  }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Checks for messages nobody scripted while the platform still exists, which is why it stands
    // before the reset.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void eachControlSitsInItsGroupUnderItsLabelAndIdAndShowsItsField() {
    // The values are chosen to differ from one another, so two edits bound to each other's fields
    // would be noticed. The times give the total: 3600 / 0.5 = 7200.
    Record().simulationTime = 3600.0;
    Record().timeStep = 0.5;
    Record().intermediateOutput = 11;
    Record().historyOutput = 44;
    Record().monitorOutput = 33;
    Record().screenOutput = 22;
    Record().viscosityCoefficient = 1.75;
    Record().wallCoefficient = 0.25;
    Record().criticalDepth = 0.03;
    Record().turbulenceOption = 7;
    Record().iterationMethod = 2;
    // One field holds both the box and its count: a value other than 0 opens the box checked, with
    // 55 as the number of steps.
    Record().quasiSteadyOption = 55;
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0),
             QString("Simulation Parameters"));

    // Walks the shared control table, so a control added there is checked here without a change to
    // this test.
    for (const SimulationControlInfo& info : SimulationControls()) {
      const QString label = QString::fromLatin1(info.label);
      QWidget* control = nullptr;
      for (QWidget* widget : m_page->findChildren<QWidget*>())
        if (widget->accessibleName() == label) control = widget;
      QVERIFY2(control, qPrintable(label));
      QCOMPARE(control->objectName(), QString::number(info.id));
      QGroupBox* group = FindGroup(m_page, QString::fromLatin1(info.group));
      QVERIFY2(group && group->isAncestorOf(control), qPrintable(label));
    }
    const QStringList texts = {"3600", "0.5", "11", "44", "33", "22", "1.75", "55", "0.25", "0.03"};
    const SimulationControl edits[] = {
        SimulationControl::kSimulationTime,       SimulationControl::kTimeStep,
        SimulationControl::kIntermediateFile,     SimulationControl::kHistoryFile,
        SimulationControl::kMonitorPoints,        SimulationControl::kConvergence,
        SimulationControl::kViscosityCoefficient, SimulationControl::kSteadySteps,
        SimulationControl::kWallSlipness,         SimulationControl::kDryDepth,
    };
    // The two lists run in parallel: texts[i] is what edits[i] must show, so an entry added to one
    // needs its partner in the other.
    for (int i = 0; i < texts.size(); ++i) QCOMPARE(Edit(edits[i])->text(), texts[i]);
    QCOMPARE(TotalTimeSteps(), QString("7200"));

    QStringList turbulence;
    for (int i = 0; i < Turbulence()->count(); ++i) turbulence << Turbulence()->itemText(i);
    // The order matters beyond looks, because a record code can fall back on an entry's position,
    // as the row "4 by position" shows.
    QCOMPARE(turbulence,
             QStringList({"Parabolic Eddy Viscosity Model", "Mixing Length Model",
                          "K-Epsilon Model", "For Wind-Driven Flow", "Smagorinski Model"}));
    QVERIFY(!Turbulence()->isEditable());
    QCOMPARE(Turbulence()->currentText(), QString("Smagorinski Model"));
    QVERIFY(IterationMethod()->isEditable());
    QCOMPARE(IterationMethod()->count(), 3);
    QCOMPARE(IterationMethod()->currentText(), QString("Method 2"));
    QVERIFY(QuasiSteady()->isChecked());
    QVERIFY(Edit(SimulationControl::kSteadySteps)->isEnabled());
    // Loading the record must not mark the page as modified.
    QVERIFY(!m_harness->ApplyEnabled());

    // Stored untouched, the record keeps every value.
    const SFlowParameters before = Record();
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().intermediateOutput, before.intermediateOutput);
    QCOMPARE(Record().historyOutput, before.historyOutput);
    QCOMPARE(Record().monitorOutput, before.monitorOutput);
    QCOMPARE(Record().screenOutput, before.screenOutput);
    QCOMPARE(Record().turbulenceOption, 7);
    QCOMPARE(Record().iterationMethod, 2);
    QCOMPARE(Record().quasiSteadyOption, 55);
    QCOMPARE(Record().criticalDepth, 0.03);
    // The dry depth is stored twice, in the record and in the settings, and both must agree.
    QCOMPARE(m_harness->settings.criticalDepth, 0.03);
  }

  void aStoredTurbulenceCodeOpensOnItsEntryWithTheViscosityEditEnabled_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("stored");
    // A code is looked up as a code first: 5 gives K-Epsilon, the third entry, and not the fifth
    // one, Smagorinski.
    QTest::newRow("K-Epsilon") << 5 << "K-Epsilon Model" << 5;
    QTest::newRow("parabolic") << 1 << "Parabolic Eddy Viscosity Model" << 1;
    QTest::newRow("wind-driven") << 3 << "For Wind-Driven Flow" << 3;
    // No entry has the code 4, so the fourth entry is taken. Storing then writes that entry's own
    // code, 3, and the record changes without any input.
    QTest::newRow("4 by position") << 4 << "For Wind-Driven Flow" << 3;
    // 6 is neither a code nor a position in a list of five, so nothing is selected and 0 is
    // stored.
    QTest::newRow("6 none") << 6 << "" << 0;
    QTest::newRow("0 none") << 0 << "" << 0;
  }

  void aStoredTurbulenceCodeOpensOnItsEntryWithTheViscosityEditEnabled() {
    QFETCH(int, code);
    QFETCH(QString, shown);
    QFETCH(int, stored);
    Record().turbulenceOption = code;
    Open();
    QCOMPARE(Turbulence()->currentText(), shown);
    QCOMPARE(Turbulence()->currentIndex() < 0, shown.isEmpty());
    // Holds for K-Epsilon as well: opening never disables this edit, only choosing the model from
    // the list does.
    QVERIFY(Edit(SimulationControl::kViscosityCoefficient)->isEnabled());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().turbulenceOption, stored);
  }

  void choosingKEpsilonDisablesTheViscosityEditAndAnyOtherModelEnablesIt() {
    // Opens on K-Epsilon, so that picking another model first makes the later return to it a real
    // change.
    Record().turbulenceOption = 5;
    Open();
    QVERIFY(PickEntry(Turbulence(), "Mixing Length Model"));
    QVERIFY(Edit(SimulationControl::kViscosityCoefficient)->isEnabled());
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(PickEntry(Turbulence(), "K-Epsilon Model"));
    QVERIFY(!Edit(SimulationControl::kViscosityCoefficient)->isEnabled());
    QVERIFY(PickEntry(Turbulence(), "For Wind-Driven Flow"));
    QVERIFY(Edit(SimulationControl::kViscosityCoefficient)->isEnabled());
    QVERIFY(m_page->SaveParameters());
    // Wind-driven flow is the fourth entry but has the code 3. The record gets the code.
    QCOMPARE(Record().turbulenceOption, 3);
  }

  void theIterationMethodIsTheEntryItsTextNames_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");  // empty: "Method 3" picked from the list
    QTest::addColumn<int>("result");
    QTest::newRow("picked") << 1 << "" << 3;
    // Text that names no entry is accepted on the page but stored as 0.
    QTest::newRow("typed, no entry") << 2 << "Newton" << 0;
    QTest::newRow("typed, an entry's text") << 1 << "Method 2" << 2;
    // The text must match an entry exactly, including upper and lower case.
    QTest::newRow("typed, other case") << 1 << "method 2" << 0;
    QTest::newRow("stored 0 opens empty") << 0 << "" << 3;
  }

  void theIterationMethodIsTheEntryItsTextNames() {
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(int, result);
    Record().iterationMethod = stored;
    Open();
    // Only the row with a stored 0 checks the opening text: 0 names no method, so the box starts
    // blank.
    if (stored == 0) QCOMPARE(IterationMethod()->currentText(), QString());
    if (typed.isEmpty()) {
      QVERIFY(PickEntry(IterationMethod(), "Method 3"));
    } else {
      TypeInto(IterationMethod()->lineEdit(), typed);
      QCOMPARE(IterationMethod()->currentText(), typed);
      // Typed text must not be added to the list as a new entry.
      QCOMPARE(IterationMethod()->count(), 3);
    }
    // The method has no handler of its own: choosing or typing one leaves Apply alone.
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().iterationMethod, result);
  }

  void quasiSteadyStepsAreStoredOnlyWhileTheBoxIsChecked() {
    Record().quasiSteadyOption = 0;
    Open();
    QLineEdit* steps = Edit(SimulationControl::kSteadySteps);
    QVERIFY(!QuasiSteady()->isChecked());
    QVERIFY(!steps->isEnabled());
    // A record without quasi-steady steps still shows a usable count, so checking the box at once
    // gives 1 step and not 0.
    QCOMPARE(steps->text(), QString("1"));
    QVERIFY(!m_harness->ApplyEnabled());

    ClickButton(QuasiSteady());
    QVERIFY(QuasiSteady()->isChecked());
    QVERIFY(steps->isEnabled());
    QVERIFY(m_harness->ApplyEnabled());
    TypeInto(steps, "500");
    // Stored while the box is checked, the field takes the count itself.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().quasiSteadyOption, 500);

    ClickButton(QuasiSteady());
    QVERIFY(!QuasiSteady()->isChecked());
    QVERIFY(!steps->isEnabled());
    // Unchecking keeps a valid count in view, yet the store below writes 0, because the field also
    // says whether the option is on.
    QCOMPARE(steps->text(), QString("500"));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().quasiSteadyOption, 0);
  }

  void uncheckingKeepsOnlyAStepCountFromOneToAMillion_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The rows sit on and beyond the limits: 1000000 is still kept, while 2000000, 0 and an empty
    // text each fall back to 1.
    QTest::newRow("2000000") << "2000000"
                             << "1";
    QTest::newRow("250") << "250"
                         << "250";
    QTest::newRow("1000000") << "1000000"
                             << "1000000";
    QTest::newRow("0") << "0"
                       << "1";
    QTest::newRow("empty") << ""
                           << "1";
  }

  void uncheckingKeepsOnlyAStepCountFromOneToAMillion() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    // The box has to start checked, or the steps edit would be disabled and take no typing.
    Record().quasiSteadyOption = 40;
    Open();
    TypeInto(Edit(SimulationControl::kSteadySteps), typed);
    ClickButton(QuasiSteady());
    QCOMPARE(Edit(SimulationControl::kSteadySteps)->text(), kept);
    // The disabled edit is read back with the page and never refused.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().quasiSteadyOption, 0);
    // Checking the box again brings the kept count into force: after "2000000" the record gets 1,
    // after "250" it gets 250.
    ClickButton(QuasiSteady());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().quasiSteadyOption, kept.toInt());
  }

  void theTotalFollowsTheTimeEditsAndAZeroStepLeavesIt() {
    Record().simulationTime = 100.0;
    Record().timeStep = 0.01;
    Open();
    // 100 / 0.01 = 10000. The new time then gives 3600 / 0.01 = 360000, and the new step 3600 /
    // 0.5 = 7200.
    QCOMPARE(TotalTimeSteps(), QString("10000"));
    TypeInto(Edit(SimulationControl::kSimulationTime), "3600");
    QCOMPARE(TotalTimeSteps(), QString("360000"));
    QVERIFY(m_harness->ApplyEnabled());
    TypeInto(Edit(SimulationControl::kTimeStep), "0.5");
    QCOMPARE(TotalTimeSteps(), QString("7200"));
    // No total can be worked out with a step of 0, so the last one stays. It is no reason for a
    // message while typing, as 0 may be the start of 0.25.
    TypeInto(Edit(SimulationControl::kTimeStep), "0");
    QCOMPARE(TotalTimeSteps(), QString("7200"));
    QVERIFY(Messages().empty());
  }

  void aZeroStepOpensWithNoTotal() {
    Record().timeStep = 0.0;
    Open();
    // On opening there is no earlier total to keep, so the label is empty.
    QCOMPARE(TotalTimeSteps(), QString());
  }

  void aTimeStepTheSolverCannotTakeIsRefusedAndNothingStored_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("refused");
    // Positive but still refused, while 2e-15 is accepted, so the limit lies between the two and
    // not at 0 itself.
    QTest::newRow("1e-16") << "1e-16" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("negative") << "-0.5" << true;
    QTest::newRow("2e-15") << "2e-15" << false;
  }

  void aTimeStepTheSolverCannotTakeIsRefusedAndNothingStored() {
    QFETCH(QString, step);
    QFETCH(bool, refused);
    // Differs from the 0.02 entered below, so the settings show whether the dry depth was written.
    m_harness->settings.criticalDepth = 0.04;
    Open();
    // The rest of the page changed as well, so a partial store would show.
    Edit(SimulationControl::kSimulationTime)->setText("86400");
    Edit(SimulationControl::kDryDepth)->setText("0.02");
    Edit(SimulationControl::kTimeStep)->setText(step);
    PickEntry(Turbulence(), "Smagorinski Model");
    // Puts the focus on another edit, so that finding it on the time step later proves that the
    // refusal moved it.
    Edit(SimulationControl::kSimulationTime)->setFocus();
    if (refused) m_harness->platform->ExpectNotice();
    const SFlowParameters before = Record();

    // Called without a separate UpdateData: SaveParameters reads the controls and checks the step
    // by itself.
    QCOMPARE(m_page->SaveParameters(), !refused);
    if (refused) {
      QCOMPARE(Messages().size(), std::size_t{1});
      CompareRefusal(Messages().front(), "The time step must be greater than 0.",
                     "QOVA_GUI-Time Step");
      QCOMPARE(QApplication::focusWidget(), Edit(SimulationControl::kTimeStep));
      // A refusal must leave the record as a whole alone, not just the time step. The fields below
      // were all given new values on the page.
      QCOMPARE(Record().timeStep, before.timeStep);
      QCOMPARE(Record().simulationTime, before.simulationTime);
      QCOMPARE(Record().criticalDepth, before.criticalDepth);
      QCOMPARE(Record().turbulenceOption, before.turbulenceOption);
      QCOMPARE(m_harness->settings.criticalDepth, 0.04);
    } else {
      QVERIFY(Messages().empty());
      QCOMPARE(Record().timeStep, 2e-15);
      QCOMPARE(Record().simulationTime, 86400.0);
      QCOMPARE(Record().turbulenceOption, 7);
      QCOMPARE(m_harness->settings.criticalDepth, 0.02);
    }
  }

  void aTimeTextThatIsNoNumberIsRefusedAtOnceWithItsEditSelected() {
    Open();
    QLineEdit* time = Edit(SimulationControl::kSimulationTime);
    // Focus and selection come first so that the inserted text replaces the old number instead of
    // joining it.
    time->setFocus();
    time->selectAll();
    // Scripted ahead, as the refusal comes up within the insert call itself.
    m_harness->platform->ExpectNotice();
    // Pasted, so the whole text arrives as one change.
    time->insert("abc");
    QCOMPARE(Messages().size(), std::size_t{1});
    // "abc" cannot be the beginning of a number, so it is refused without waiting for the edit to
    // be left. An unfinished "2e-" is not.
    CompareRefusal(Messages().front(), "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), time);
    QCOMPARE(time->selectedText(), QString("abc"));
    QCOMPARE(Record().simulationTime, 100.0);
  }

  void whatReachesATimeEditWhileItsRefusalIsUpOpensNoSecondOne() {
    Open();
    QLineEdit* step = Edit(SimulationControl::kTimeStep);
    step->setFocus();
    // The X reaches the same edit while the first refusal is still up, and again makes a text that
    // is no number.
    CInterruptedMessageBoxes boxes([step] { QTest::keyClick(step, Qt::Key_X); });
    m_harness->platform->ExpectNotice();
    TypeInto(step, "x");
    // The inner key changed the text again, so without a guard in the page there would be two
    // messages here.
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages().front(), "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), step);
  }

  void aTimeTypedKeyByKeyIsNeverRefusedOnTheWay_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("total");
    // Controls travel through the data table as int, which Qt Test takes without any registration,
    // and are cast back in the test.
    const int time = static_cast<int>(SimulationControl::kSimulationTime);
    const int step = static_cast<int>(SimulationControl::kTimeStep);
    // The other time keeps its value from the test, 100 or 0.01: 100 / 2e-15 = 5e+16 here, and
    // 2e-15 / 0.01 = 2e-13 in the next row.
    QTest::newRow("time step 2e-15") << step << "2e-15"
                                     << "5e+16";
    QTest::newRow("simulation time 2e-15") << time << "2e-15"
                                           << "2e-13";
    // A negative time is still a number, so typing it is not refused: -0.5 / 0.01 = -50.
    QTest::newRow("simulation time -.5") << time << "-.5"
                                         << "-50";
    // 100 / 150 is shown with six significant digits.
    QTest::newRow("time step 1.5E+2") << step << "1.5E+2"
                                      << "0.666667";
    // Cleared, the edit holds no number yet; the total keeps the last one.
    QTest::newRow("simulation time cleared") << time << ""
                                             << "10000";
  }

  void aTimeTypedKeyByKeyIsNeverRefusedOnTheWay() {
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(QString, total);
    Record().simulationTime = 100.0;
    Record().timeStep = 0.01;
    Open();
    QLineEdit* edit = Edit(static_cast<SimulationControl>(control));
    // Cleared first, then one key at a time: "2", "2e", "2e-", "2e-1", "2e-15".
    TypeInto(edit, "");
    QVERIFY(Messages().empty());
    // Sends real key presses, so the page sees each unfinished text in turn, such as "2e-", and
    // must stay silent at all of them.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), typed);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(TotalTimeSteps(), total);
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Messages().empty());
    // The cleared row ends here, because leaving an edit without a number is refused, which the
    // next test covers.
    if (typed.isEmpty()) return;
    // Left with a number, the edit is taken without a word.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != edit);
    // Lets work queued by the focus change run, so that a late refusal would be caught by the
    // check below.
    RunDeferredWork();
    QVERIFY(Messages().empty());
  }

  void leavingATimeEditWithTextThatIsNoNumberIsRefused_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byMouse");
    const int time = static_cast<int>(SimulationControl::kSimulationTime);
    const int step = static_cast<int>(SimulationControl::kTimeStep);
    // Each text could still become a number, so it is tolerated until the focus goes, by Tab in
    // two rows and by a click on another edit in the others.
    QTest::newRow("time step 2e-, Tab") << step << "2e-" << false;
    QTest::newRow("simulation time cleared, Tab") << time << "" << false;
    QTest::newRow("simulation time -, click") << time << "-" << true;
    QTest::newRow("time step ., click") << step << "." << true;
  }

  void leavingATimeEditWithTextThatIsNoNumberIsRefused() {
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(bool, byMouse);
    Open();
    QLineEdit* edit = Edit(static_cast<SimulationControl>(control));
    TypeInto(edit, typed);
    // Nothing may be refused while the focus is still in the edit.
    QVERIFY(Messages().empty());
    m_harness->platform->ExpectNotice();
    if (byMouse)
      QTest::mouseClick(Edit(SimulationControl::kWallSlipness), Qt::LeftButton);
    else
      QTest::keyClick(edit, Qt::Key_Tab);
    // Waits for the message instead of expecting it at once, since it need not come up within the
    // key press or click itself.
    QTRY_COMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages().front(), "Please enter a number.");
    // The refusal brings the focus back from the control it had moved to.
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), typed);
  }

  void cancelWithAHalfTypedTimeClosesTheSheetWithoutAWord() {
    Open();
    // Leaves a text that would be refused if the focus simply moved to another edit.
    TypeInto(Edit(SimulationControl::kTimeStep), "2e-");
    QTest::mouseClick(m_harness->sheet->CancelButton(), Qt::LeftButton);
    // Runs pending work before looking, so that a refusal queued by the click on Cancel would be
    // seen.
    RunDeferredWork();
    QVERIFY(!m_harness->sheet->isVisible());
    QVERIFY(Messages().empty());
  }

  void aPageNeverShownLeavesTheRecordAndTheSettingsAlone() {
    // A shown page would turn 6 into 0 on storing, and 9 names none of the three methods. Both
    // therefore reveal a write by a page that was never filled.
    Record().turbulenceOption = 6;
    Record().iterationMethod = 9;
    Record().criticalDepth = 0.02;
    m_harness->settings.criticalDepth = 0.04;
    m_page = m_harness->Make<CDLGSimulationPmt>();
    // Saving reports success, since a page nobody opened has nothing to store and must not hold up
    // the sheet.
    QVERIFY(m_page->SaveParameters());
    QVERIFY(!m_page->IsInitialised());
    QCOMPARE(Record().turbulenceOption, 6);
    QCOMPARE(Record().iterationMethod, 9);
    QCOMPARE(m_harness->settings.criticalDepth, 0.04);
  }

  void theOtherEditsMarkThePageModifiedAndTheCountsTakeDigitsOnly_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Intermediate File")
        << static_cast<int>(SimulationControl::kIntermediateFile) << "1a-2.5"
        << "125";
    QTest::newRow("History File") << static_cast<int>(SimulationControl::kHistoryFile) << "-30"
                                  << "30";
    QTest::newRow("Monitor Points") << static_cast<int>(SimulationControl::kMonitorPoints) << "7 "
                                    << "7";
    QTest::newRow("Convergence") << static_cast<int>(SimulationControl::kConvergence) << "+20"
                                 << "20";
    // The coefficients are not limited to digits: sign, point and exponent stay as typed.
    QTest::newRow("Wall slipness") << static_cast<int>(SimulationControl::kWallSlipness) << "-0.5"
                                   << "-0.5";
    QTest::newRow("Viscosity") << static_cast<int>(SimulationControl::kViscosityCoefficient)
                               << "2e-1"
                               << "2e-1";
    QTest::newRow("Dry depth") << static_cast<int>(SimulationControl::kDryDepth) << "0.1"
                               << "0.1";
  }

  void theOtherEditsMarkThePageModifiedAndTheCountsTakeDigitsOnly() {
    QFETCH(int, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Open();
    QLineEdit* edit = Edit(static_cast<SimulationControl>(control));
    TypeInto(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Unlike the iteration method, each of these edits marks the page as modified when typed into.
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Messages().empty());
  }
};

QOVA_QTEST_MAIN(DLGSimulationPmtTest)
#include "DLGSimulationPmtTest.moc"
