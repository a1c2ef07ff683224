#pragma once
// The desktop services of the program, over Qt.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "platform/Platform.h"

class QLabel;
class QProgressBar;
class QStatusBar;
class QWidget;

// "Text (*.a)|*.a|All (*.*)|*.*||" becomes "Text (*.a);;All (*)".
QString ToQtFileFilter(const std::string& filter);

class CQtMessageBoxes : public IMessageBoxes {
 public:
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) override;
};

class CQtFileDialogs : public IFileDialogs {
 public:
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
};

// Shows the bar in the frame's status bar once the frame has handed it over.
class CQtProgress : public IProgress {
 public:
  void SetStatusBar(QStatusBar* statusBar) { m_statusBar = statusBar; }

  int Begin(const std::string& caption, int widthPercent, int rangeMax, bool smooth,
            int pane) override;
  void Step(int token) override;
  void End(int token) override;
  void SetWaitCursor(bool on) override;

 private:
  struct Bar {
    int token;
    QLabel* label;
    QProgressBar* bar;
    int steps = 0;
    QElapsedTimer shown;  // since the bar last showed its steps; invalid before the first
  };
  Bar* FindBar(int token);

  QPointer<QStatusBar> m_statusBar;
  std::vector<Bar> m_bars;
  int m_nextToken = 1;
};

class CQtProfile : public IProfile {
 public:
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& fallback) override;
  void SetString(const std::string& section, const std::string& key,
                 const std::string& value) override;
  int GetInt(const std::string& section, const std::string& key, int fallback) override;
  void SetInt(const std::string& section, const std::string& key, int value) override;
};

class CQtProcesses : public IProcesses {
 public:
  bool Start(const ProcessRequest& request) override;
};

class CQtClock : public IClock {
 public:
  std::int64_t NowMilliseconds() override;
  void Sleep(int milliseconds) override;
};

// Owns the Qt services and installs them as g_pPlatform for its lifetime.
class CQtPlatform {
 public:
  CQtPlatform();
  ~CQtPlatform();
  CQtPlatform(const CQtPlatform&) = delete;
  CQtPlatform& operator=(const CQtPlatform&) = delete;

  CQtProgress& Progress() { return m_progress; }

 private:
  CQtMessageBoxes m_messageBoxes;
  CQtFileDialogs m_fileDialogs;
  CQtProgress m_progress;
  CQtProfile m_profile;
  CQtProcesses m_processes;
  CQtClock m_clock;
  CPlatform m_platform;
  CPlatform* m_previous = nullptr;
};
