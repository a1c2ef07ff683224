#pragma once
// What the data-set activation asks of the window around it: the modeless dialogs it closes, the
// status bar's case pane, the 3D Plot Control bar, the Variable View's tree, the boundary reload,
// the 3D plane handlers of the bar, timer 1 and the save question of unsaved mesh edits. The
// main view implements it by forwarding; tests give a recording fake.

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

  // The node strings, structures and boundary series of the case from the folder of the
  // node-string file (reload 1), then the current layer's marker table.
  virtual void ReloadBoundaryData(const std::string& nodeStringFile, int reload) = 0;

  // The 3D planes of the bar: the plane layer of `plane` (index from 0) showing `variable` in
  // the orientation (0 IJ, 1 JK, 2 KI); mode 0 binds the orientation's working plane.
  virtual void BuildPlaneLayer(int plane, const std::string& variable, int orientation,
                               int mode) = 0;
  // IJ becomes the working orientation.
  virtual void OnPlaneIJ() = 0;
  // The working plane follows the current plane number of the working orientation.
  virtual void OnChangePlaneNumber() = 0;

  // Timer 1 (the sand-bag and levee process, every second) stopped and started again; false
  // when it could not be started.
  virtual bool RestartMeshTimer() = 0;

  // Asks whether to save the unsaved mesh edits into the current run.
  virtual void OnSaveChangesToCurrentRun() = 0;

  // The bed of the mesh brought in line with the measured cross sections, when such are loaded.
  virtual void InterpolateBedFromCrossSections() = 0;
};
