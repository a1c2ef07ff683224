#pragma once
// What the history commands ask of the window: the one modeless playback dialog, which the
// window makes over the view, keeps and deletes, and the other modeless dialogs that give way
// to it. Tests give a recording host.

class CHistoryPlayback;
class CProject;

class IHistoryHost {
 public:
  virtual ~IHistoryHost() = default;

  // The open player's logic; null when none is open.
  virtual CHistoryPlayback* HistoryPlayer() = 0;
  // Made modeless over the view with these values, and shown.
  virtual void OpenHistoryPlayer(int historyType, int rangeMode, int frameCount, CProject* project,
                                 double customMin, double customMax) = 0;
  // The open player given the type and the frame count, the focus, and shown.
  virtual void RetargetHistoryPlayer(int historyType, int frameCount) = 0;
  // Closed and deleted once its own handlers have returned; nothing without a player.
  virtual void DestroyHistoryPlayer() = 0;
  virtual void CloseWizard() = 0;
  virtual void CloseDataProbe() = 0;
};
