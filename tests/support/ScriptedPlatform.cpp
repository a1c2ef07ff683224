/*
 * Stands in for the platform while a test runs: the program's calls arrive through g_pPlatform,
 * are noted down, and are answered from what the test queued beforehand. Dialog calls record first
 * and then take the front of their queue; an empty queue goes to the failure handler, and a
 * declining answer lets the caller carry on. Progress bars, the wait cursor and the profile need
 * no queue and keep plain state.
 */
#include "ScriptedPlatform.h"

#include <algorithm>
#include <filesystem>

CScriptedPlatform::CScriptedPlatform(FailureHandler onFailure) : m_onFailure(std::move(onFailure)) {
  m_platform.messageBoxes = this;
  m_platform.fileDialogs = this;
  m_platform.colourDialogs = this;
  m_platform.progress = this;
  m_platform.profile = this;
  m_platform.processes = this;
  m_platform.clock = this;
  m_platform.fileOpens = this;
  // The old pointer must be saved before it is overwritten, as the destructor restores it; nested
  // instances therefore have to end in reverse order of creation.
  m_previous = g_pPlatform;
  g_pPlatform = &m_platform;
}

CScriptedPlatform::~CScriptedPlatform() { g_pPlatform = m_previous; }

int CScriptedPlatform::OpenCount(const std::string& path) const {
  // Compares spelling only: "a/./b.geo" matches "a/b.geo", but links are not followed and a
  // relative path does not match its absolute form.
  const std::filesystem::path wanted = std::filesystem::path(path).lexically_normal();
  return static_cast<int>(
      std::count_if(m_opens.begin(), m_opens.end(), [&](const std::string& opened) {
        return std::filesystem::path(opened).lexically_normal() == wanted;
      }));
}

MessageAnswer CScriptedPlatform::Show(const std::string& text, const std::string& caption,
                                      MessageButtons buttons, MessageIcon icon) {
  m_messages.push_back({text, caption, buttons, icon});
  if (m_answers.empty()) {
    m_onFailure("unexpected message \"" + text + "\" under \"" + caption + "\"");
    // The least committing answer the buttons allow: No for YesNo, Cancel for other sets with a
    // choice.
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
  }
  const MessageAnswer answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

std::optional<std::string> CScriptedPlatform::NextFileName(bool save,
                                                           const FileDialogRequest& request) {
  m_fileDialogs.push_back({save, request});
  // Open and save dialogs share one queue. A queued nullopt is a scripted Cancel and passes
  // silently; only an empty queue is reported.
  if (m_fileNames.empty()) {
    m_onFailure("unexpected file dialog \"" + request.title + "\"");
    return std::nullopt;
  }
  std::optional<std::string> path = m_fileNames.front();
  m_fileNames.pop_front();
  return path;
}

std::optional<std::string> CScriptedPlatform::OpenFile(const FileDialogRequest& request) {
  return NextFileName(false, request);
}

std::optional<std::string> CScriptedPlatform::SaveFile(const FileDialogRequest& request) {
  return NextFileName(true, request);
}

std::optional<int> CScriptedPlatform::ChooseColour(int initial) {
  m_colourDialogs.push_back(initial);
  if (m_colours.empty()) {
    m_onFailure("unexpected colour dialog");
    return std::nullopt;
  }
  const std::optional<int> colour = m_colours.front();
  m_colours.pop_front();
  return colour;
}

int CScriptedPlatform::Begin(const std::string& caption, int widthPercent, int rangeMax,
                             bool /*smooth*/, int /*pane*/) {
  m_progress.push_back({caption, widthPercent, rangeMax});
  // The token is the bar's index, 0 for the first. Ended bars stay in the list, so tokens are not
  // reused.
  return static_cast<int>(m_progress.size()) - 1;
}

void CScriptedPlatform::Step(int token) {
  if (token < 0 || token >= static_cast<int>(m_progress.size()) || m_progress[token].ended) {
    m_onFailure("progress step on a bar that is not shown");
    return;
  }
  ++m_progress[token].steps;
}

void CScriptedPlatform::End(int token) {
  if (token < 0 || token >= static_cast<int>(m_progress.size()) || m_progress[token].ended) {
    m_onFailure("progress bar removed twice");
    return;
  }
  m_progress[token].ended = true;
}

// Counts nesting: on, on, off leaves 1, and balanced calls return to 0.
void CScriptedPlatform::SetWaitCursor(bool on) { m_waitCursor += on ? 1 : -1; }

std::string CScriptedPlatform::GetString(const std::string& section, const std::string& key,
                                         const std::string& fallback) {
  const auto it = m_profile.find(section + '/' + key);
  return it == m_profile.end() ? fallback : it->second;
}

void CScriptedPlatform::SetString(const std::string& section, const std::string& key,
                                  const std::string& value) {
  m_profile[section + '/' + key] = value;
}

int CScriptedPlatform::GetInt(const std::string& section, const std::string& key, int fallback) {
  const auto it = m_profile.find(section + '/' + key);
  if (it == m_profile.end()) return fallback;
  try {
    // Text without a leading number, or one too large for int, throws and yields the fallback; "12
    // px" reads as 12.
    return std::stoi(it->second);
  } catch (...) {
    return fallback;
  }
}

void CScriptedPlatform::SetInt(const std::string& section, const std::string& key, int value) {
  m_profile[section + '/' + key] = std::to_string(value);
}

bool CScriptedPlatform::Start(const ProcessRequest& request) {
  m_processes.push_back(request);
  if (!m_processesExpected) m_onFailure("unexpected start of \"" + request.executable + "\"");
  // An unexpected start is reported yet still gets the scripted result, true unless the test
  // changed it.
  return m_processResult;
}
