#pragma once
// A window test's own temporary folder and scripted platform, made afresh before each test of
// its class and ended after it; a platform call nobody expected fails the test then, since a Qt
// Test failure cannot be raised from inside a platform call.

#include <QString>
#include <memory>

#include "QtScriptedPlatform.h"
#include "TempFolder.h"

class CViewTestWorld {
 public:
  void Begin() {
    m_folder = std::make_unique<CTempFolder>();
    m_platform = std::make_unique<CQtScriptedPlatform>();
  }
  // The platform calls nobody expected, one a line; the platform goes before its folder.
  QString End() {
    const QString unexpected = m_platform ? m_platform->failures.join('\n') : QString();
    m_platform.reset();
    m_folder.reset();
    return unexpected;
  }
  CTempFolder& Folder() { return *m_folder; }
  CScriptedPlatform& Platform() { return *m_platform; }

 private:
  std::unique_ptr<CTempFolder> m_folder;
  std::unique_ptr<CQtScriptedPlatform> m_platform;
};
