#include "view/ui/HistoryWindow.h"

#include "dialogs/ui/DLGHistoryFile.h"
#include "view/HistoryCommands.h"

CHistoryWindow::CHistoryWindow(QWidget* view, ViewOperations operations)
    : m_view(view), m_operations(std::move(operations)) {}

CDLGHistoryFile* CHistoryWindow::Player() const { return m_player.data(); }

// Not inside one of its signals here: the player can go at once.
CHistoryWindow::~CHistoryWindow() { delete m_player.data(); }

CHistoryPlayback* CHistoryWindow::HistoryPlayer() {
  return m_player ? &m_player->Playback() : nullptr;
}

void CHistoryWindow::OpenHistoryPlayer(int historyType, int rangeMode, int frameCount,
                                       CProject* project, double customMin, double customMax) {
  if (m_player) return;
  m_player = new CDLGHistoryFile(historyType, rangeMode, frameCount, project, customMin, customMax,
                                 m_view);
  if (m_operations.fillToolBar) m_operations.fillToolBar(m_player->ToolBar());
  // The view redraws before the player goes on (Play waits for each picture).
  QObject::connect(m_player, &CDLGHistoryFile::redrawRequested, m_player, [this](int wParam) {
    if (m_commands) m_commands->OnHistoryDialogNotify(wParam);
  });
  QObject::connect(m_player, &CDLGHistoryFile::closeRequested, m_player, [this] {
    if (m_commands)
      m_commands->OnHistoryDialogClosed();
    else
      DestroyHistoryPlayer();
  });
  m_player->show();
}

void CHistoryWindow::RetargetHistoryPlayer(int historyType, int frameCount) {
  if (!m_player) return;
  m_player->SetHistoryType(historyType);
  if (frameCount >= 0) m_player->SetFrameCount(frameCount);
  m_player->show();
  m_player->raise();
  m_player->activateWindow();
}

// The player may be the one asking to close: it goes once its own handler has returned, and
// hears nothing more before then.
void CHistoryWindow::DestroyHistoryPlayer() {
  if (!m_player) return;
  CDLGHistoryFile* player = m_player;
  m_player.clear();
  QObject::disconnect(player, nullptr, nullptr, nullptr);
  player->hide();
  player->deleteLater();
}

void CHistoryWindow::CloseWizard() {
  if (m_operations.closeWizard) m_operations.closeWizard();
}

void CHistoryWindow::CloseDataProbe() {
  if (m_operations.closeDataProbe) m_operations.closeDataProbe();
}
