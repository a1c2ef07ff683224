// Simulation > Run Simulation... on the bundled sample, with a stand-in solver started for real:
// the run dialog's checks pass, the solver starts in the case folder with no arguments while the
// program goes on (the solver runs until the test, back from the command, tells it to end), and
// the case shows no results afterwards. Then the same with no solver set,
// the Case Properties of the case, and the wizard following a parameter sheet's OK.

#include <QAbstractItemView>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "ModalScript.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/MainFrame.h"
#include "dialogs/ui/DLGCaseProperties.h"
#include "dialogs/ui/DLGRunSimulation.h"
#include "dialogs/ui/DLGWizard.h"
#include "dialogs/ui/PSSetParameters.h"
#include "model/GlobalSettings.h"
#include "platform/qt/QtPlatform.h"
#include "project/SolverHandOver.h"
#include "view/CommandIds.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

namespace fs = std::filesystem;

// How long a started solver may take to show up: a bound on a wait for a program that is
// surely coming, not a measure of anything.
constexpr int kSolverStartMs = 120000;

void ClickButton(QWidget& dialog, const char* name) {
  QPushButton* button = dialog.findChild<QPushButton*>(name);
  QVERIFY2(button, name);
  button->click();
}

}  // namespace

class RunSimulationTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  CQtProcesses m_processes;
  std::unique_ptr<CQOVA_GUIApp> m_app;

  std::string CaseFolder() const { return m_folder->filePath("meander_Case-1").toStdString(); }
  std::string CaseFile(const std::string& name) const { return CaseFolder() + "/" + name; }
  CMainFrame* Open(const std::string& solver) {
    m_folder = std::make_unique<QTemporaryDir>();
    fs::copy(QOVA_SAMPLE_DIR, m_folder->path().toStdString(), fs::copy_options::recursive);
    m_platform = std::make_unique<CQtScriptedPlatform>();
    // The solver is started for real; everything else stays scripted.
    g_pPlatform->processes = &m_processes;
    m_platform->SetString(kSolverProfileSection, kSolverProfileKey, solver);
    m_app = std::make_unique<CQOVA_GUIApp>();
    if (!m_app->InitInstance({m_folder->filePath("meander.geo").toStdString()})) return nullptr;
    CMainFrame* frame = m_app->GetMainFrame();
    return QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
  }
  static void Run(CMainFrame* frame, int command) {
    QVERIFY(frame->GetView()->Router().Execute(command));
  }
  void Close(CMainFrame* frame, int expectedMessages = 0) {
    QStringList messages;
    for (const MessageRecord& shown : m_platform->Messages())
      messages << QString::fromStdString(shown.text);
    const QStringList failures = m_platform->failures;
    frame->close();
    m_app.reset();
    m_platform.reset();
    QVERIFY2(messages.size() == expectedMessages, qPrintable(messages.join('\n')));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void firstRunStartsTheSolverInTheCaseFolderAndReturnsWhileItRuns() {
    CMainFrame* frame = Open(QOVA_STAND_IN_SOLVER);
    QVERIFY(frame);
    QString caption;
    CModalScript user({When<CDLGRunSimulation>([&](CDLGRunSimulation& dialog) {
      caption = dialog.windowTitle();
      ClickButton(dialog, "startButton");
    })});
    Run(frame, kRunSimulation);
    // The command is back before the solver has finished: the solver ends only once told to.
    QVERIFY(!fs::exists(CaseFile("solver.done")));
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(caption, QString("Run Simulation (Case-1)"));
    QCOMPARE(QString::fromStdString(CTempFolder::Read(CaseFile("case"))),
             QString("meander\r\n1\r\n0(0)\r\n1(0)\r\n0\r\n"));
    QVERIFY(CTempFolder::Read(CaseFile("meander.cif")).find("1\t1") != std::string::npos);
    for (const char* copy :
         {"meander_Run-1(0).nsg", "meander_Run-1(0).ldk", "meander_Run-1(0).flw_pmt"})
      QVERIFY2(fs::exists(CaseFile(copy)), copy);

    std::ofstream(CaseFile("solver.go")) << "go\n";
    QTRY_VERIFY_WITH_TIMEOUT(fs::exists(CaseFile("solver.done")), kSolverStartMs);
    const std::string record = CTempFolder::Read(CaseFile("solver.record"));
    QCOMPARE(QString::fromStdString(record),
             QString::fromStdString(fs::canonical(CaseFolder()).string() + "\n0\n"));
    QCOMPARE(QString::fromStdString(g_pGlobalSettings->variableName),
             QString("Initial Bed Elevation"));
    Close(frame);
  }

  void withoutASolverTheRunIsReportedAndTheCaseShowsNoResults() {
    CMainFrame* frame = Open("");
    QVERIFY(frame);
    std::ofstream(CaseFile("meander.mdw")) << "old";
    m_platform->ExpectNotice();
    CModalScript user({When<CDLGRunSimulation>(
        [&](CDLGRunSimulation& dialog) { ClickButton(dialog, "startButton"); })});
    Run(frame, kRunSimulation);
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(m_platform->Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(m_platform->Messages()[0].text),
             QString("Could not run the QOVA2D model."));
    QCOMPARE(QString::fromStdString(m_platform->Messages()[0].caption),
             QString("QOVA_GUI-QOVA2D Model Run Error"));
    QVERIFY(fs::exists(CaseFile("case")));
    QVERIFY(fs::exists(CaseFile("meander.cif")));
    QVERIFY(!fs::exists(CaseFile("meander.mdw")));
    QCOMPARE(g_pGlobalSettings->flowResultStage, 0);
    QCOMPARE(QString::fromStdString(g_pGlobalSettings->variableName),
             QString("Initial Bed Elevation"));
    Close(frame, 1);
  }

  void runPropertiesShowsTheCurrentCase() {
    CMainFrame* frame = Open("");
    QVERIFY(frame);
    QString caption;
    CModalScript user({When<CDLGCaseProperties>([&](CDLGCaseProperties& dialog) {
      caption = dialog.windowTitle();
      ClickButton(dialog, "cancelButton");
    })});
    Run(frame, kRunProperties);
    QCOMPARE(user.done, std::size_t{1});
    QCOMPARE(caption, QString("Case-1"));
    Close(frame);
  }

  // The wizard stays open while a step's sheet runs, and shows what the sheet's OK wrote.
  void wizardShowsTheFlowParametersAvailableAfterTheSheetsOk() {
    CMainFrame* frame = Open("");
    QVERIFY(frame);
    for (const char* file : {"meander.flw_pmt", "meander.ph_pmt"}) fs::remove(CaseFile(file));
    Run(frame, kSimulationWizard);
    QPointer<CDLGWizard> wizard = frame->GetView()->findChild<CDLGWizard*>();
    QVERIFY(wizard);
    QVERIFY(QTest::qWaitForWindowExposed(wizard));
    QTableWidget* steps = wizard->findChild<QTableWidget*>("stepList");
    QVERIFY(steps);
    QCOMPARE(steps->item(1, 2)->text(), QString("Missing"));

    QTest::mouseClick(steps->viewport(), Qt::LeftButton, {},
                      steps->visualItemRect(steps->item(1, 1)).center());
    CModalScript user(
        {When<CPSSetParameters>([&](CPSSetParameters& sheet) { sheet.OkButton()->click(); })});
    ClickButton(*wizard, "executeButton");
    QCOMPARE(user.done, std::size_t{1});
    QVERIFY(fs::exists(CaseFile("meander.flw_pmt")));
    QCOMPARE(frame->GetView()->findChild<CDLGWizard*>(), wizard.data());
    QCOMPARE(steps->item(1, 2)->text(), QString("Available"));

    Run(frame, kSimulationWizard);
    QCOMPARE(frame->GetView()->findChildren<CDLGWizard*>().size(), qsizetype{1});
    ClickButton(*wizard, "cancelButton");
    QTRY_VERIFY(wizard.isNull());
    Close(frame);
  }
};

QOVA_QTEST_MAIN(RunSimulationTest)
#include "RunSimulationTest.moc"
