#pragma once
// The Visualization menu's way to the frame's case pane and the two dialogs that choose a run's
// final results.

#include "view/VisualizationHost.h"

class CQOVA_GUIView;

class CVisualizationWindow : public IVisualizationHost {
 public:
  explicit CVisualizationWindow(CQOVA_GUIView& view) : m_view(view) {}

  void SetCasePaneText(const std::string& text) override;
  bool ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) override;
  bool ChooseSedimentFinalResults(int& count, std::string& path, int& runNumber) override;

 private:
  CQOVA_GUIView& m_view;
};
