#pragma once
// What the display page tests share beyond the scenes and the controls: a sheet to host a page
// in, the scripted platform that fails a test for any message nobody expected, and a refusal's
// check.

#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "DisplayPageScene.h"
#include "PageControls.h"
#include "ScriptedPlatform.h"
#include "dialogs/ui/PropertySheet.h"

// The scripted platform of one test: a message box, file or colour dialog the test did not queue
// an answer for, or an answer left unused, fails the test when it ends.
class CPageTestPlatform {
 public:
  CPageTestPlatform()
      : m_platform([this](const std::string& failure) { m_failures.push_back(failure); }) {}

  CScriptedPlatform& operator*() { return m_platform; }
  CScriptedPlatform* operator->() { return &m_platform; }

  // Called from the test's cleanup.
  void VerifyNothingUnexpected() {
    QCOMPARE(m_platform.UnusedAnswers(), std::size_t{0});
    for (const std::string& failure : m_failures) qWarning("%s", failure.c_str());
    QVERIFY(m_failures.empty());
  }

 private:
  std::vector<std::string> m_failures;
  CScriptedPlatform m_platform;
};

// A refusal of the data exchange as the user sees it.
inline void CompareRefusal(const MessageRecord& shown, const QString& text) {
  QCOMPARE(QString::fromStdString(shown.text), text);
  QCOMPARE(shown.caption, std::string("QOVA_GUI"));
  QCOMPARE(shown.buttons, MessageButtons::Ok);
  QCOMPARE(shown.icon, MessageIcon::Exclamation);
}

// A sheet holding one page, shown and active.
class CPageSheet {
 public:
  explicit CPageSheet(CPropertyPage* page) : sheet("Display Options") { sheet.AddPage(page); }

  void Show() { QVERIFY(ShowAndActivate(sheet)); }

  bool ApplyEnabled() const { return sheet.ApplyButton()->isEnabled(); }

  CPropertySheet sheet;
};
