#pragma once
// What the data-set activation asks of the window around it: the modeless dialogs it closes, the
// status bar's case pane, the 3D Plot Control bar, the Variable View's tree and timer 1. The
// families it goes on to (the planes, the boundary reload, the save of mesh edits, the terrain
// commands' sampling of the measured sections) it holds itself. The main view implements it; tests
// give a recording fake.

#include <string>

class ITreeControl;

class IActivationHost {
 public:
  virtual ~IActivationHost() = default;

  // Each closes and deletes its dialog when it is open.
  virtual void CloseHistoryPlayer() = 0;
  virtual void CloseDataProbe() = 0;

  // Pane 4 of the status bar: the case and run shown.
  virtual void SetCasePaneText(const std::string& text) = 0;
  // Shown or hidden at once, not delayed.
  virtual void Show3DPlotControlBar(bool shown) = 0;
  // The Variable View's tree control, which the current project's data-tree builders fill; null
  // without the panel.
  virtual ITreeControl* VariableViewTree() = 0;

  // Timer 1 (the sand-bag and levee process, every second) stopped and started again; false
  // when it could not be started.
  virtual bool RestartMeshTimer() = 0;
};
