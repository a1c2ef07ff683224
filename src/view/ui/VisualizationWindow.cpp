#include "view/ui/VisualizationWindow.h"

#include "dialogs/ui/DLGSelectFlowResults.h"
#include "dialogs/ui/DLGSelectSedimentResults.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/ui/FrameBars.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The dialog run modally over the view; false for Cancel, else what it offered and chose.
template <typename Dialog>
bool RunChoice(CQOVA_GUIView& view, int& count, std::string& path, int& runNumber) {
  Dialog dialog(&view);
  if (dialog.exec() != QDialog::Accepted) return false;
  count = dialog.ResultCount();
  path = dialog.SelectedFile();
  runNumber = dialog.SelectedRunNumber();
  return true;
}

}  // namespace

void CVisualizationWindow::ActivateDataSet(int kind, const std::string& file, int stage) {
  m_view.ActivateDataSet(kind, file, stage);
}

void CVisualizationWindow::Load3DConcentrationResults(const std::string& path) {
  m_view.Load3DConcentrationResults(path);
}

void CVisualizationWindow::RefreshVariableDisplay() { m_view.RefreshVariableDisplay(); }

void CVisualizationWindow::RebuildDataTree() {
  if (!g_pGlobalSettings) return;
  if (CProject* project = m_view.Projects().GetProject(g_pGlobalSettings->projectBasePath))
    project->RebuildDataTree();
}

void CVisualizationWindow::ShowTimeInXYPlot(double time) {
  IFrameBars* frame = m_view.GetMainFrame();
  if (CGraph2DZYX* graph = frame ? frame->XYPlotGraph() : nullptr) graph->InvokeMethod30(time);
}

void CVisualizationWindow::SetCasePaneText(const std::string& text) {
  m_view.SetCasePaneText(text);
}

bool CVisualizationWindow::ChooseFlowFinalResults(int& count, std::string& path, int& runNumber) {
  return RunChoice<CDLGSelectFlowResults>(m_view, count, path, runNumber);
}

bool CVisualizationWindow::ChooseSedimentFinalResults(int& count, std::string& path,
                                                      int& runNumber) {
  return RunChoice<CDLGSelectSedimentResults>(m_view, count, path, runNumber);
}
