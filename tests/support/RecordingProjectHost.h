#pragma once
// A project host that writes down every call of the window, in order, as one line of text
// ("SetDocumentTitle /tmp/x/reach"). The families' own operations are recorded by
// CRecordingProjectFamilies, which can write into the same list.

#include <string>
#include <vector>

#include "view/ProjectHost.h"

class CRecordingProjectHost : public IProjectHost {
 public:
  std::vector<std::string> calls;

  // The calls whose line starts with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }

  void CloseWizard() override { Record("CloseWizard"); }
  void CloseHistoryPlayer() override { Record("CloseHistoryPlayer"); }
  void CloseDataProbe() override { Record("CloseDataProbe"); }

  void SetDocumentTitle(const std::string& title) override { Record("SetDocumentTitle " + title); }
  void SetCasePaneText(const std::string& text) override { Record("SetCasePaneText " + text); }
  void SetCursorPaneText(const std::string& text) override { Record("SetCursorPaneText " + text); }
  void EmptyTrees() override { Record("EmptyTrees"); }
  void AttachTrees(CProject&) override { Record("AttachTrees"); }
  void ReplaceScene() override { Record("ReplaceScene"); }
  void ClearWindow() override { Record("ClearWindow"); }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};
