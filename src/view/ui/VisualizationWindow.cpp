/*
 * Passes the menu's requests on to the view: pane text goes straight through, while both result
 * choices run the same modal dialog template and differ only in the dialog type.
 */
#include "view/ui/VisualizationWindow.h"

#include "dialogs/ui/DLGSelectFlowResults.h"
#include "dialogs/ui/DLGSelectSedimentResults.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

// The dialog run modally over the view; false for Cancel, else what it offered and chose.
template <typename Dialog>
bool RunChoice(CQOVA_GUIView& view, int& count, std::string& path, int& runNumber) {
  Dialog dialog(&view);
  if (dialog.exec() != QDialog::Accepted) return false;
  // The outputs are written only after acceptance, so Cancel leaves the caller's values as they
  // were. The dialog dies on return, hence the copying here.
  count = dialog.ResultCount();
  path = dialog.SelectedFile();
  runNumber = dialog.SelectedRunNumber();
  return true;
}

}  // namespace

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
