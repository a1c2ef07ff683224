#pragma once
// The platform for tests: every call is recorded, message boxes, file dialogs and the colour
// dialog answer from queues the test fills, and a call nobody expected is reported to the failure
// handler.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

struct MessageRecord {
  std::string text;
  std::string caption;
  MessageButtons buttons;
  MessageIcon icon;
};

struct FileDialogRecord {
  bool save;
  FileDialogRequest request;
};

struct ProgressRecord {
  std::string caption;
  int widthPercent;
  int rangeMax;
  int steps = 0;
  bool ended = false;
};

class CScriptedPlatform : public IMessageBoxes,
                          public IFileDialogs,
                          public IColourDialogs,
                          public IProgress,
                          public IProfile,
                          public IProcesses,
                          public IClock,
                          public IFileOpens {
 public:
  using FailureHandler = std::function<void(const std::string&)>;

  // Installs itself as g_pPlatform; the previous platform comes back on destruction.
  explicit CScriptedPlatform(FailureHandler onFailure);
  ~CScriptedPlatform() override;
  CScriptedPlatform(const CScriptedPlatform&) = delete;
  CScriptedPlatform& operator=(const CScriptedPlatform&) = delete;

  // Answers, taken in order.
  void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
  // A notice (OK button) the test expects to be shown.
  void ExpectNotice() { QueueAnswer(MessageAnswer::Ok); }
  void QueueFileName(std::optional<std::string> path) { m_fileNames.push_back(std::move(path)); }
  // What the colour dialog answers: a colour, or nothing for Cancel.
  void QueueColour(std::optional<int> colour) { m_colours.push_back(colour); }
  void SetProcessResult(bool started) { m_processResult = started; }
  void ExpectProcesses() { m_processesExpected = true; }

  const std::vector<MessageRecord>& Messages() const { return m_messages; }
  const std::vector<FileDialogRecord>& FileDialogs() const { return m_fileDialogs; }
  // The colour each colour dialog was preset with.
  const std::vector<int>& ColourDialogs() const { return m_colourDialogs; }
  const std::vector<ProgressRecord>& ProgressBars() const { return m_progress; }
  const std::vector<ProcessRequest>& Processes() const { return m_processes; }
  int WaitCursorDepth() const { return m_waitCursor; }
  // How often the readers opened the file at `path` (spelt as the reader was given it, or as
  // its lexically normal form).
  int OpenCount(const std::string& path) const;
  const std::vector<std::string>& Opens() const { return m_opens; }
  void ForgetOpens() { m_opens.clear(); }
  std::size_t UnusedAnswers() const {
    return m_answers.size() + m_fileNames.size() + m_colours.size();
  }

  // IMessageBoxes
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) override;
  // IFileDialogs
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
  // IColourDialogs
  std::optional<int> ChooseColour(int initial) override;
  // IProgress
  int Begin(const std::string& caption, int widthPercent, int rangeMax, bool smooth,
            int pane) override;
  void Step(int token) override;
  void End(int token) override;
  void SetWaitCursor(bool on) override;
  // IProfile: an in-memory profile
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& fallback) override;
  void SetString(const std::string& section, const std::string& key,
                 const std::string& value) override;
  int GetInt(const std::string& section, const std::string& key, int fallback) override;
  void SetInt(const std::string& section, const std::string& key, int value) override;
  // IProcesses: recorded, never started
  bool Start(const ProcessRequest& request) override;
  // IClock: a clock that only moves when slept
  std::int64_t NowMilliseconds() override { return m_now; }
  void Sleep(int milliseconds) override { m_now += milliseconds; }
  // IFileOpens: recorded, never refused
  void Opened(const std::string& path) override { m_opens.push_back(path); }

 private:
  std::optional<std::string> NextFileName(bool save, const FileDialogRequest& request);

  FailureHandler m_onFailure;
  CPlatform m_platform;
  CPlatform* m_previous = nullptr;
  std::deque<MessageAnswer> m_answers;
  std::deque<std::optional<std::string>> m_fileNames;
  std::deque<std::optional<int>> m_colours;
  std::vector<MessageRecord> m_messages;
  std::vector<int> m_colourDialogs;
  std::vector<FileDialogRecord> m_fileDialogs;
  std::vector<ProgressRecord> m_progress;
  std::vector<ProcessRequest> m_processes;
  std::vector<std::string> m_opens;
  std::map<std::string, std::string> m_profile;
  bool m_processResult = true;
  bool m_processesExpected = false;
  int m_waitCursor = 0;
  std::int64_t m_now = 0;
};
