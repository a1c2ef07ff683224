#pragma once
// The history commands' way to the window: the one modeless playback dialog, made over the
// view, kept while the view shows histories (Exit only hides it) and deleted when data that is
// no history is activated; its two signals reach the history commands, and its toolbar is the
// frame's, whose buttons go through the view's router.

#include <QPointer>
#include <functional>

#include "view/HistoryHost.h"

class CDLGHistoryFile;
class CHistoryCommands;
class QToolBar;
class QWidget;

class CHistoryWindow : public IHistoryHost {
 public:
  // What closes the wizard and the probe.
  struct ViewOperations {
    std::function<void()> closeWizard;
    std::function<void()> closeDataProbe;
    // Fills a new player's toolbar with the frame commands; none leaves it empty.
    std::function<void(QToolBar* bar)> fillToolBar;
  };

  CHistoryWindow(QWidget* view, ViewOperations operations);
  ~CHistoryWindow() override;
  CHistoryWindow(const CHistoryWindow&) = delete;
  CHistoryWindow& operator=(const CHistoryWindow&) = delete;

  void SetCommands(CHistoryCommands* commands) { m_commands = commands; }
  void SetToolBarFiller(std::function<void(QToolBar* bar)> fill) {
    m_operations.fillToolBar = std::move(fill);
  }
  // The open player; null when none.
  CDLGHistoryFile* Player() const;

  CHistoryPlayback* HistoryPlayer() override;
  void OpenHistoryPlayer(int historyType, int rangeMode, int frameCount, CProject* project,
                         double customMin, double customMax) override;
  void RetargetHistoryPlayer(int historyType, int frameCount) override;
  void DestroyHistoryPlayer() override;
  void CloseWizard() override;
  void CloseDataProbe() override;

 private:
  QWidget* m_view;
  ViewOperations m_operations;
  CHistoryCommands* m_commands = nullptr;
  QPointer<CDLGHistoryFile> m_player;
};
