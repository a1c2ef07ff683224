// Simulation > Set Flow Parameters... on the bundled sample, as a user meets it: the sheet of
// the current case with its pages, and what its OK writes into the case folder.

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>

#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "app/Application.h"
#include "app/CommandActions.h"
#include "app/MainFrame.h"
#include "dialogs/ui/PSSetParameters.h"
#include "model/GlobalSettings.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSetFlowParameters = 32903;

// Runs `act` on the parameter sheet once it is up, from inside its modal run.
void WhenSheetOpens(std::function<void(CPSSetParameters&)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    auto* sheet = qobject_cast<CPSSetParameters*>(QApplication::activeModalWidget());
    if (!sheet || !sheet->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*sheet);
  });
  poll->start(20);
}

QStringList TabTexts(const CPSSetParameters& sheet) {
  QStringList texts;
  const QTabWidget* tabs = sheet.findChild<QTabWidget*>();
  for (int i = 0; tabs && i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

int CurrentTab(const CPSSetParameters& sheet) {
  const QTabWidget* tabs = sheet.findChild<QTabWidget*>();
  return tabs ? tabs->currentIndex() : -1;
}

}  // namespace

class ParameterSheetMenuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;

  std::string CaseFile(const std::string& extension) const {
    return m_folder->filePath("meander_Case-1/meander").toStdString() + extension;
  }
  CMainFrame* Open() {
    m_folder = std::make_unique<QTemporaryDir>();
    fs::copy(QOVA_SAMPLE_DIR, m_folder->path().toStdString(), fs::copy_options::recursive);
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    if (!m_app->InitInstance({m_folder->filePath("meander.geo").toStdString()})) return nullptr;
    CMainFrame* frame = m_app->GetMainFrame();
    return QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
  }
  void Trigger(CMainFrame* frame, int id) {
    frame->Actions().UpdateAll();
    QAction* entry = frame->Actions().ActionsOf(id).front();
    QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
    entry->trigger();
  }
  void Close(CMainFrame* frame) {
    QStringList messages;
    for (const MessageRecord& message : m_platform->Messages())
      messages << QString::fromStdString(message.text);
    frame->close();
    m_app.reset();
    m_platform.reset();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void flowSheetShowsTheCurrentCaseFromItsFirstPage() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    QString title;
    QStringList tabs;
    int current = -1;
    WhenSheetOpens([&](CPSSetParameters& sheet) {
      title = sheet.windowTitle();
      tabs = TabTexts(sheet);
      current = CurrentTab(sheet);
      sheet.CancelButton()->click();
    });
    Trigger(frame, kSetFlowParameters);
    QCOMPARE(title, QString("Set Flow Parameters (Case-1)"));
    QCOMPARE(tabs, QStringList({"Simulation Parameters", "Bed Roughness", "Wind", "Advanced"}));
    QCOMPARE(current, 0);
    Close(frame);
  }

  void threeDOkWritesTheFlowAnd3DFilesTheLayersAndTheMesh() {
    CMainFrame* frame = Open();
    QVERIFY(frame);
    g_pGlobalSettings->modelMode = 6;
    g_pGlobalSettings->levelCount = 11;
    QVERIFY(g_pGlobalSettings->AllocateVerticalLevels(11));
    { std::ofstream(CaseFile(".fuz")) << "old layers\n"; }
    const std::string geometryBefore = CTempFolder::Read(CaseFile(".geo"));
    fs::remove(CaseFile(".flw_pmt"));

    QStringList tabs;
    WhenSheetOpens([&](CPSSetParameters& sheet) {
      tabs = TabTexts(sheet);
      sheet.OkButton()->click();
    });
    Trigger(frame, kSetFlowParameters);
    QCOMPARE(tabs, QStringList({"Simulation Parameters", "3D Parameters", "Wind", "Advanced"}));
    QVERIFY(fs::exists(CaseFile(".flw_pmt")));
    QVERIFY(fs::exists(CaseFile(".pmt3d")));
    QCOMPARE(CTempFolder::Read(CaseFile(".fuz0")), std::string("old layers\n"));
    QVERIFY(CTempFolder::Read(CaseFile(".fuz")) != "old layers\n");
    QVERIFY(CTempFolder::Read(CaseFile(".geo")) != geometryBefore);
    QVERIFY(!fs::exists(CaseFile(".wind")));
    Close(frame);
  }
};

QOVA_QTEST_MAIN(ParameterSheetMenuTest)
#include "ParameterSheetMenuTest.moc"
