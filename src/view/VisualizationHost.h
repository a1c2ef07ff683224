#pragma once
// What the Visualization menu's loads ask of the view: the activation of a data set, the
// variable display, the current project's data tree and 3D concentrations, the XY plot's time,
// the frame's case pane, and the choice of a run's final results. The view forwards each to its
// owner; tests give a recording host.

#include <string>

class IVisualizationHost {
 public:
  virtual ~IVisualizationHost() = default;

  // kind: 2 2D flow, 3 2D sediment, 7 3D flow, 9 3D suspended load; stage as the kind counts.
  virtual void ActivateDataSet(int kind, const std::string& file, int stage) = 0;
  // Shows the variable the settings name, and redraws.
  virtual void RefreshVariableDisplay() = 0;
  // The current project's Variable View built again from the results shown.
  virtual void RebuildDataTree() = 0;
  // The current project reads the 3D concentration file; a missing file is skipped silently.
  virtual void Load3DConcentrationResults(const std::string& path) = 0;
  // The XY plot marks the time of the results shown.
  virtual void ShowTimeInXYPlot(double time) = 0;
  virtual void SetCasePaneText(const std::string& text) = 0;

  // The case's run result files of one family, for the user to choose from: false for Cancel;
  // otherwise the number of files offered and, when there are any, the chosen file's full path
  // and run number.
  virtual bool ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) = 0;
  virtual bool ChooseSedimentFinalResults(int& count, std::string& path, int& runNumber) = 0;
};
