#pragma once
// The scripted platform of a page test, and how a refusal looks to the user.

#include <QtTest>
#include <string>
#include <vector>

#include "ScriptedPlatform.h"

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
inline void CompareRefusal(const MessageRecord& shown, const QString& text,
                           const std::string& caption = "QOVA_GUI") {
  QCOMPARE(QString::fromStdString(shown.text), text);
  QCOMPARE(shown.caption, caption);
  QCOMPARE(shown.buttons, MessageButtons::Ok);
  QCOMPARE(shown.icon, MessageIcon::Exclamation);
}
