// The Run Simulation dialog on screen over a case on disk: its caption and run group, the
// options picked from the list (a refused one springs back without a second message), the
// result lists they enable, the check log, and Start, which ends the dialog only when every
// check passed.

#include "dialogs/ui/DLGRunSimulation.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <string>

#include "PageControls.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "RunSimulationCase.h"

namespace {

// Drives the dialog through its widgets, found by object name, and reads the outcome from
// Choice(), the log and the platform's messages. A test sets up a scripted platform, then the case
// with its result files, and only then the dialog, which shows what those files held. Tests that
// only look or pick show the dialog directly. Those that press Start go through RunModally,
// because the value that exec() returns is part of what they check.
const QString kOk = QString(50, '-') + "OK!";
// Closing line of one check in the log: fifty dashes, then the verdict.
const QString kNotOk = QString(50, '-') + "NOT OK!";

// Null when no child has both this type and this object name. The callers use the result
// unchecked, so the names below have to match those the dialog gives its controls. A const dialog
// still yields a control that can be clicked, because findChild is a const member returning a
// plain pointer.
template <typename Control>
Control* Find(const QDialog& dialog, const char* name) {
  return dialog.findChild<Control*>(name);
}
QComboBox* Options(const QDialog& dialog) { return Find<QComboBox>(dialog, "optionList"); }
QComboBox* FlowList(const QDialog& dialog) { return Find<QComboBox>(dialog, "flowList"); }
QComboBox* SedimentList(const QDialog& dialog) { return Find<QComboBox>(dialog, "sedimentList"); }
QListWidget* Log(const QDialog& dialog) { return Find<QListWidget>(dialog, "checkLog"); }
QPushButton* Start(const QDialog& dialog) { return Find<QPushButton>(dialog, "startButton"); }

QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}
QStringList Lines(const QListWidget* log) {
  QStringList lines;
  for (int i = 0; i < log->count(); ++i) lines << log->item(i)->text();
  return lines;
}
// What one press of Start adds to the log in these tests. Only the boundary verdict varies, and
// the flow parameters are expected to pass. Two results joined with + stand for two presses.
QStringList FlowRunLog(const QString& boundary) {
  return {"Checking Boundary Conditions ......", boundary, "Checking Flow Parameters ......", kOk};
}

// Runs the dialog modally; `whileShown` acts on it once it is up, and a dialog still open
// afterwards is closed with -1.
int RunModally(QDialog& dialog, const std::function<void()>& whileShown) {
  // exec() blocks until the dialog ends, so the actions are queued beforehand; a zero timer fires
  // once the event loop inside exec() runs.
  QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
    if (!ShowAndActivate(dialog)) qWarning("the dialog did not become active");
    whileShown();
    // A QVERIFY that fails inside whileShown leaves only that callback, so this line is still
    // reached and exec() cannot hang. The value -1 is neither Accepted (1) nor Rejected (0), so it
    // tells that nothing in the dialog itself ended it.
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

}  // namespace

// Qt Test runs each private slot as one test. There is no init or cleanup here: each test keeps
// its platform, case and dialog on the stack, and they are destroyed in reverse order, so the
// dialog goes before the project it was given a pointer to.
class DLGRunSimulationTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheCaseTheNewRunAndTheFourOptions() {
    CQtScriptedPlatform platform;
    CRunSimulationCase run;
    // The highest run number on disk is 2, so the group is expected to announce Run-3.
    run.Write("river_Run-2(0).flw", "3600 0 1\n");
    run.Write("river_Run-1(0).sdm", "60\n");
    CDLGRunSimulation dialog("river", &run.project);
    QVERIFY(ShowAndActivate(dialog));
    QCOMPARE(dialog.windowTitle(), QString("Run Simulation (Case-1)"));
    QCOMPARE(Find<QGroupBox>(dialog, "runGroup")->title(), QString("Run-3"));
    QCOMPARE(Entries(Options(dialog)),
             QStringList({"Start Flow Simulation from Rest",
                          "Continue Flow Simulation from a Selected Flow Field",
                          "Start Sediment Transport Simulation from a Selected Flow Field",
                          "Continue Sediment Transport Simulation from a Selected Sediment "
                          "Result"}));
    QVERIFY(!Options(dialog)->isEditable());
    QCOMPARE(Options(dialog)->currentIndex(), 0);
    // An entry joins the first number in the file with the run number in its name: 3600 in
    // river_Run-2(0).flw gives "3600s (Run-2)".
    QCOMPARE(Entries(FlowList(dialog)), QStringList{"3600s (Run-2)"});
    QCOMPARE(Entries(SedimentList(dialog)), QStringList{"60s (Run-1)"});
    // A run from rest needs no earlier result, so both lists are filled but disabled.
    QVERIFY(!FlowList(dialog)->isEnabled());
    QVERIFY(!SedimentList(dialog)->isEnabled());
    QCOMPARE(Log(dialog)->count(), 0);
    QVERIFY(Start(dialog)->isDefault());
    QCOMPARE(Start(dialog)->text(), QString("Start Simulation"));
    QCOMPARE(Find<QPushButton>(dialog, "cancelButton")->text(), QString("Cancel"));
    QVERIFY(platform.failures.isEmpty());
  }

  void pickedOptionEnablesItsResultList() {
    CQtScriptedPlatform platform;
    CRunSimulationCase run;
    run.Write("river_Run-2(0).flw", "3600 0 1\n");
    run.Write("river_Run-1(0).sdm", "60\n");
    CDLGRunSimulation dialog("river", &run.project);
    QVERIFY(ShowAndActivate(dialog));
    QVERIFY(PickEntry(Options(dialog), 3));
    QVERIFY(!FlowList(dialog)->isEnabled());
    QVERIFY(SedimentList(dialog)->isEnabled());
    // The run code is the list index plus one: index 3 gives 4.
    QCOMPARE(dialog.Choice().runCode, 4);
    // The new run comes first and the run it starts from in brackets: run 3 from sediment run 1.
    // With the flow option picked below, the same rule gives 3(2).
    QCOMPARE(dialog.Choice().sedimentRunLabel, std::string("3(1)"));
    QVERIFY(PickEntry(Options(dialog), 1));
    QVERIFY(FlowList(dialog)->isEnabled());
    QVERIFY(!SedimentList(dialog)->isEnabled());
    QCOMPARE(dialog.Choice().runCode, 2);
    QCOMPARE(dialog.Choice().flowRunLabel, std::string("3(2)"));
    QVERIFY(platform.Messages().empty());
    QVERIFY(platform.failures.isEmpty());
  }

  // The option list shows the run from rest again, and putting it back is no new pick.
  void refusedOptionSpringsBackWithOneMessage() {
    CQtScriptedPlatform platform;
    CRunSimulationCase run;
    CDLGRunSimulation dialog("river", &run.project);
    QVERIFY(ShowAndActivate(dialog));
    // Has to precede the pick, since the message appears while the pick is being handled.
    platform.ExpectNotice();
    QVERIFY(!PickEntry(Options(dialog), 2));
    QCOMPARE(Options(dialog)->currentIndex(), 0);
    QCOMPARE(platform.Messages().size(), std::size_t(1));
    QCOMPARE(platform.Messages()[0].text,
             std::string("No Flow Results are available !\n Please run a flow simulation from "
                         "rest first!"));
    QCOMPARE(platform.Messages()[0].caption, std::string("QOVA_GUI-Simulation Error"));
    QVERIFY(!FlowList(dialog)->isEnabled());
    QCOMPARE(dialog.Choice().runCode, 1);
    // With no results on disk the new run is number 1, and a start from rest puts 0 in the
    // brackets.
    QCOMPARE(dialog.Choice().flowRunLabel, std::string("1(0)"));
    QVERIFY(platform.failures.isEmpty());
  }

  void startWithEveryCheckPassedEndsWithTheChoice() {
    CQtScriptedPlatform platform;
    CRunSimulationCase run;
    // Both tests that press Start load a mesh first; the tests that only look at the controls do
    // without one.
    QCOMPARE(run.LoadMesh(), 1);
    run.Write("river_Run-1(0).flw", "0 0 1\n");
    run.Write("river_Run-4(1).flw", "0 0 1\n");
    CDLGRunSimulation dialog("river", &run.project);
    QStringList log;
    const int result = RunModally(dialog, [&] {
      // The option goes first, because the flow list stays disabled until an option that uses it
      // is picked.
      QVERIFY(PickEntry(Options(dialog), 1));
      QVERIFY(PickEntry(FlowList(dialog), 1));
      QTest::mouseClick(Start(dialog), Qt::LeftButton);
      // mouseClick delivers its events before it returns, so the checks have already written their
      // lines.
      log = Lines(Log(dialog));
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(log, FlowRunLog(kOk));
    const RunChoice choice = dialog.Choice();
    QCOMPARE(choice.runCode, 2);
    QCOMPARE(choice.runNumber, 5);
    // The second flow entry is the file of run 4, itself started from run 1. The highest number on
    // disk is 4, so the new run is 5 and its label 5(4).
    QCOMPARE(choice.flowStartLabel, std::string("4(1)"));
    QCOMPARE(choice.flowRunLabel, std::string("5(4)"));
    QCOMPARE(choice.fromRunText, std::string("4"));
    QVERIFY(platform.failures.isEmpty());
  }

  // A failed check leaves the dialog open with its log; the next press adds its own lines and
  // still cannot start the run.
  void failedCheckShowsTheLogAndKeepsTheDialogOpen() {
    CQtScriptedPlatform platform;
    CRunSimulationCase run;
    QCOMPARE(run.LoadMesh(), 1);
    // A folder under the boundary file's name exists but cannot be read as a file, which makes the
    // boundary check fail. Once it is removed, the check passes with no such file at all.
    std::filesystem::create_directory(run.CaseFile(".bnd"));
    CDLGRunSimulation dialog("river", &run.project);
    QStringList first, second;
    bool openAfterFirst = false, openAfterSecond = false, newestShown = false;
    const int result = RunModally(dialog, [&] {
      platform.ExpectNotice();
      QTest::mouseClick(Start(dialog), Qt::LeftButton);
      openAfterFirst = dialog.isVisible();
      first = Lines(Log(dialog));
      std::filesystem::remove(run.CaseFile(".bnd"));
      QTest::mouseClick(Start(dialog), Qt::LeftButton);
      openAfterSecond = dialog.isVisible();
      second = Lines(Log(dialog));
      // More lines than the log shows at once: it keeps the newest in view.
      for (int press = 0; press < 4; ++press) QTest::mouseClick(Start(dialog), Qt::LeftButton);
      QListWidget* log = Log(dialog);
      // Lets pending layout and scrolling finish before the item rectangles are read.
      QCoreApplication::processEvents();
      newestShown = log->viewport()->rect().contains(
          log->visualItemRect(log->item(log->count() - 1)).bottomLeft());
      // The first line must be out of view; otherwise the log would not have overflowed, and
      // seeing the last line would prove nothing about scrolling.
      QVERIFY(!log->viewport()->rect().contains(log->visualItemRect(log->item(0)).topLeft()));
    });
    // Neither press ended the dialog; the -1 comes from RunModally.
    QCOMPARE(result, -1);
    QVERIFY(openAfterFirst);
    QVERIFY(openAfterSecond);
    QCOMPARE(first, FlowRunLog(kNotOk));
    // The log is appended to, never cleared between these presses: eight lines after two of them.
    QCOMPARE(second, FlowRunLog(kNotOk) + FlowRunLog(kOk));
    QVERIFY(newestShown);
    QVERIFY(platform.failures.isEmpty());
  }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included after it.
QOVA_QTEST_MAIN(DLGRunSimulationTest)
#include "DLGRunSimulationTest.moc"
