#pragma once
// The desktop services of the program, over Qt.

#include <QColor>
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

// Packed colours (red in the lowest byte) and Qt's.
QColor ToQColor(int packed);
int ToPackedColour(const QColor& colour);

// Message boxes and dialogs that belong to a window: the one the program names (its main view),
// else the active window.
class CQtOwnedDialogs {
 public:
  void SetDialogParent(QWidget* parent);
  QWidget* DialogParent() const;

 private:
  QPointer<QWidget> m_parent;
};

class CQtMessageBoxes : public IMessageBoxes, public CQtOwnedDialogs {
 public:
  MessageAnswer Show(const std::string& text, const std::string& caption, MessageButtons buttons,
                     MessageIcon icon) override;
};

class CQtFileDialogs : public IFileDialogs, public CQtOwnedDialogs {
 public:
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override;
};

class CQtColourDialogs : public IColourDialogs, public CQtOwnedDialogs {
 public:
  std::optional<int> ChooseColour(int initial) override;
};

// A status-bar pane's edges as the status bar measures them: right and bottom lie just past the
// pane's last pixel.
struct PaneEdges {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PaneEdges&) const = default;
};

// Where a progress bar stands in its pane: right of its caption with a margin of two blanks on
// either side (no room taken without a caption), `sizePercent` of the width left over, and a
// tenth of the pane's height off the top and off the bottom. A caption too wide leaves a bar of
// no width.
PaneEdges ProgressBarEdges(const PaneEdges& pane, bool hasCaption, int captionWidth, int blankWidth,
                           int sizePercent);

// The progress bars of long loads, each in a status-bar pane beside its caption. A step
// repaints the bar on the spot and never runs the event loop: nothing else of the program gets
// to run in the middle of a load.
class CQtProgress : public IProgress {
 public:
  CQtProgress();
  ~CQtProgress() override;
  CQtProgress(const CQtProgress&) = delete;
  CQtProgress& operator=(const CQtProgress&) = delete;

  // The status bar and its panes, by index; without panes the whole status bar is pane 0.
  void SetStatusBar(QStatusBar* statusBar, std::vector<QLabel*> panes = {});

  int Begin(const std::string& caption, int widthPercent, int rangeMax, bool smooth,
            int pane) override;
  void Step(int token) override;
  void End(int token) override;
  void SetWaitCursor(bool on) override;

 private:
  struct Bar {
    int token = 0;
    int pane = 0;
    QString caption;
    QString previousText;
    int sizePercent = 100;
    int maximum = 0;
    int steps = 0;
    QPointer<QProgressBar> bar;
    QPointer<QLabel> ownCaption;  // where the status bar has no pane labels
    QElapsedTimer shown;          // since the bar last showed its steps; invalid before the first
  };
  Bar* FindBar(int token);
  QLabel* PaneLabel(int pane) const;
  void Place(Bar& bar);
  void PlaceAll();

  QPointer<QStatusBar> m_statusBar;
  std::vector<QPointer<QLabel>> m_panes;
  std::unique_ptr<QObject> m_paneWatcher;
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
  // The window message boxes and dialogs belong to, as long as it lives; the program names its
  // main view once the view is made.
  void SetDialogParent(QWidget* parent);
  QWidget* DialogParent() const { return m_messageBoxes.DialogParent(); }

 private:
  CQtMessageBoxes m_messageBoxes;
  CQtFileDialogs m_fileDialogs;
  CQtColourDialogs m_colourDialogs;
  CQtProgress m_progress;
  CQtProfile m_profile;
  CQtProcesses m_processes;
  CQtClock m_clock;
  CPlatform m_platform;
  CPlatform* m_previous = nullptr;
};
