#pragma once
// What the program asks of the desktop: message boxes, file dialogs, the colour dialog, the
// status-bar progress bar, the profile, starting programs and the clock. The program installs the
// Qt services at start-up; tests install scripted ones. Everything is reached through g_pPlatform.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation, Question, Stop, Information };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class IMessageBoxes {
 public:
  virtual ~IMessageBoxes() = default;
  virtual MessageAnswer Show(const std::string& text, const std::string& caption,
                             MessageButtons buttons, MessageIcon icon) = 0;
};

// filter is written "Description (*.ext)|*.ext|...||": pairs of a description and its patterns.
struct FileDialogRequest {
  std::string title;
  std::string filter;
  std::string startFolder;
  std::string defaultName;
  // Added to a name chosen without an extension ("qova", "geo"); empty for none.
  std::string defaultExtension;
};

class IFileDialogs {
 public:
  virtual ~IFileDialogs() = default;
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
};

// Colours are packed RGB, red in the lowest byte, as the scene stores them.
class IColourDialogs {
 public:
  virtual ~IColourDialogs() = default;
  // The chosen colour, or nothing when the dialog was cancelled.
  virtual std::optional<int> ChooseColour(int initial) = 0;
};

// Progress bars nest: Begin returns a token that Step and End take.
class IProgress {
 public:
  virtual ~IProgress() = default;
  virtual int Begin(const std::string& caption, int widthPercent, int rangeMax, bool smooth,
                    int pane) = 0;
  virtual void Step(int token) = 0;
  virtual void End(int token) = 0;
  virtual void SetWaitCursor(bool on) = 0;
};

// The profile: the settings the program keeps between runs (recent files, panel layout, the
// solver location).
class IProfile {
 public:
  virtual ~IProfile() = default;
  virtual std::string GetString(const std::string& section, const std::string& key,
                                const std::string& fallback) = 0;
  virtual void SetString(const std::string& section, const std::string& key,
                         const std::string& value) = 0;
  virtual int GetInt(const std::string& section, const std::string& key, int fallback) = 0;
  virtual void SetInt(const std::string& section, const std::string& key, int value) = 0;
};

// A program is started directly with its argument list, never through a shell.
struct ProcessRequest {
  std::string executable;
  std::vector<std::string> arguments;
  std::string workingFolder;
  bool detached = true;
};

class IProcesses {
 public:
  virtual ~IProcesses() = default;
  // Detached: true once the program has started. Attached: true when it ran and exited with 0.
  virtual bool Start(const ProcessRequest& request) = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  virtual std::int64_t NowMilliseconds() = 0;
  virtual void Sleep(int milliseconds) = 0;
};

// Told of every file the readers open, so that a test can count how often the program reads a
// file; the program itself installs none.
class IFileOpens {
 public:
  virtual ~IFileOpens() = default;
  virtual void Opened(const std::string& path) = 0;
};

struct CPlatform {
  IMessageBoxes* messageBoxes = nullptr;
  IFileDialogs* fileDialogs = nullptr;
  IColourDialogs* colourDialogs = nullptr;
  IProgress* progress = nullptr;
  IProfile* profile = nullptr;
  IProcesses* processes = nullptr;
  IClock* clock = nullptr;
  IFileOpens* fileOpens = nullptr;
};

extern CPlatform* g_pPlatform;

// The message box every caller uses. Without a platform nothing is shown and the answer is the
// cautious one (OK for a notice, No or Cancel for a question).
MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Exclamation);

// An error notice: OK button, exclamation icon.
void ShowError(const std::string& text, const std::string& caption);

// A Yes/No question with the question icon; true for Yes.
bool AskYesNo(const std::string& text, const std::string& caption);

std::optional<std::string> AskOpenFileName(const FileDialogRequest& request);
std::optional<std::string> AskSaveFileName(const FileDialogRequest& request);

// The standard colour dialog preset with `initial`; nothing when cancelled or without a platform.
std::optional<int> AskColour(int initial);

bool StartProgram(const ProcessRequest& request);

// What the readers call once they have opened a file for reading.
void NoteFileOpened(const std::string& path);
