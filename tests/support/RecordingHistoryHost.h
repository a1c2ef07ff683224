/*
 * Opening builds a playback object owned by this host and wires its redraw callback to the
 * commands; retargeting changes that same object, and destroying frees it. Opening again replaces
 * the previous player. Destroying leaves no line in the call list, so a test sees it by the null
 * player.
 */
#pragma once
// A history host whose player is the real playback logic without a window: its redraw
// requests reach the history commands at once, as the dialog's signal does.

#include <memory>
#include <string>
#include <vector>

#include "dialogs/HistoryPlayback.h"
#include "view/HistoryCommands.h"
#include "view/HistoryHost.h"

class CRecordingHistoryHost : public IHistoryHost {
 public:
  CHistoryPlayback* HistoryPlayer() override { return player.get(); }
  void OpenHistoryPlayer(int historyType, int rangeMode, int frameCount, CProject* project,
                         double customMin, double customMax) override {
    calls.push_back("Open " + std::to_string(historyType) + " " + std::to_string(frameCount));
    player = std::make_unique<CHistoryPlayback>(historyType, rangeMode, frameCount, project,
                                                customMin, customMax);
    // The callback holds this host's address, so the host must stay in place while the player
    // lives. It reads commands at each redraw, so commands may be set after opening; while null,
    // requests are dropped.
    player->redraw = [this](int wParam) {
      if (commands) commands->OnHistoryDialogNotify(wParam);
    };
  }
  void RetargetHistoryPlayer(int historyType, int frameCount) override {
    calls.push_back("Retarget " + std::to_string(historyType) + " " + std::to_string(frameCount));
    // Needs a player opened before; the type is set ahead of the frame count.
    player->SetHistoryType(historyType);
    // A negative count keeps the player's present one; zero is passed on.
    if (frameCount >= 0) player->SetFrameCount(frameCount);
  }
  void DestroyHistoryPlayer() override { player.reset(); }
  void CloseWizard() override { calls.push_back("CloseWizard"); }
  void CloseDataProbe() override { calls.push_back("CloseDataProbe"); }

  CHistoryCommands* commands = nullptr;
  std::unique_ptr<CHistoryPlayback> player;
  std::vector<std::string> calls;
};
