/*
 * Scope guards over the platform's progress service: building one shows the bar or the wait
 * cursor, destroying it takes that away again.
 */
#include "platform/ProgressBar.h"

#include "platform/Platform.h"

namespace {

IProgress* ProgressService() { return g_pPlatform ? g_pPlatform->progress : nullptr; }

}  // namespace

CProgressBar::CProgressBar(const std::string& text, int widthPercent, int rangeMax, bool smooth,
                           int pane)
    : m_progress(ProgressService()) {
  if (m_progress) m_token = m_progress->Begin(text, widthPercent, rangeMax, smooth, pane);
}

CProgressBar::~CProgressBar() {
  if (m_progress) m_progress->End(m_token);
}

void CProgressBar::StepIt() {
  if (m_progress) m_progress->Step(m_token);
}

CWaitCursor::CWaitCursor() {
  if (IProgress* progress = ProgressService()) progress->SetWaitCursor(true);
}

CWaitCursor::~CWaitCursor() {
  // Asks for the service anew, whereas CProgressBar keeps the one it began with.
  if (IProgress* progress = ProgressService()) progress->SetWaitCursor(false);
}
