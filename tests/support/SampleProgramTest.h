#pragma once
// The base of the window tests that run the whole program on a copy of the bundled sample
// (QOVA_SAMPLE_DIR), as a new user would: the copy is made once for the test class, and the
// program is started afresh on its meander.geo before each test, over a scripted platform, and
// closed after it.

#include <QObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>

#include "QtScriptedPlatform.h"
#include "app/Application.h"
#include "app/MainFrame.h"

class CSampleProgramTest : public QObject {
 protected:
  // For initTestCase: true when the copy is made.
  bool CopySample() {
    QStandardPaths::setTestModeEnabled(true);
    if (!m_folder.isValid()) return false;
    std::filesystem::copy(QOVA_SAMPLE_DIR, m_folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    m_geometry = m_folder.filePath("meander.geo").toStdString();
    return true;
  }
  // For init: true when the program opened the copy and its frame is shown.
  bool StartProgram() {
    m_platform = std::make_unique<CQtScriptedPlatform>();
    m_app = std::make_unique<CQOVA_GUIApp>();
    if (!m_app->InitInstance({m_geometry})) return false;
    m_frame = m_app->GetMainFrame();
    return QTest::qWaitForWindowExposed(m_frame);
  }
  // For cleanup: the program closed; what the platform saw that no test expected, and the
  // answers a test scripted that nobody asked for, one a line.
  QString EndProgram() {
    if (m_frame) m_frame->close();
    m_app.reset();
    m_frame = nullptr;
    QStringList failures = m_platform->failures;
    if (m_platform->UnusedAnswers() != 0)
      failures << QString("%1 scripted answers were never asked for")
                      .arg(static_cast<qulonglong>(m_platform->UnusedAnswers()));
    m_platform.reset();
    return failures.join('\n');
  }

  QTemporaryDir m_folder;
  std::string m_geometry;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
  std::unique_ptr<CQOVA_GUIApp> m_app;
  CMainFrame* m_frame = nullptr;
};
