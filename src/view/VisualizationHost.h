#pragma once
// What the Visualization menu's loads ask of the window: the frame's case pane and the choice
// of a run's final results. Tests give a recording host.

#include <string>

class IVisualizationHost {
 public:
  virtual ~IVisualizationHost() = default;

  virtual void SetCasePaneText(const std::string& text) = 0;

  // The case's run result files of one family, for the user to choose from: false for Cancel;
  // otherwise the number of files offered and, when there are any, the chosen file's full path
  // and run number.
  virtual bool ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) = 0;
  virtual bool ChooseSedimentFinalResults(int& count, std::string& path, int& runNumber) = 0;
};
