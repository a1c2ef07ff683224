#pragma once
// The Visualization menu's way to the view, its frame and the two dialogs that choose a run's
// final results.

#include "view/VisualizationHost.h"

class CQOVA_GUIView;

class CVisualizationWindow : public IVisualizationHost {
 public:
  explicit CVisualizationWindow(CQOVA_GUIView& view) : m_view(view) {}

  void ActivateDataSet(int kind, const std::string& file, int stage) override;
  void RefreshVariableDisplay() override;
  void RebuildDataTree() override;
  void Load3DConcentrationResults(const std::string& path) override;
  void ShowTimeInXYPlot(double time) override;
  void SetCasePaneText(const std::string& text) override;
  bool ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) override;
  bool ChooseSedimentFinalResults(int& count, std::string& path, int& runNumber) override;

 private:
  CQOVA_GUIView& m_view;
};
