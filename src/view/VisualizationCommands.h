#pragma once
// The Visualization menu's four loads of the current case's results: the flow and sediment
// intermediate files found by name in the case folder, and the final files of a run the user
// chooses; each in the 2D model or, in the 3D model, with the 3D file kinds. The files are
// checked before they are loaded; the loading itself is the view's activation of a data set.
// Check marks show the stage of the results shown.

#include <string>

class CCmdUI;
class CCommandRouter;
class IVisualizationHost;
struct CViewContext;
struct CViewState;

class CVisualizationCommands {
 public:
  CVisualizationCommands(CViewContext& context, CViewState& state, IVisualizationHost& host)
      : m_context(context), m_state(state), m_host(host) {}

  void Register(CCommandRouter& router);

  void OnVisualizationFlowIntermediateFile();
  void OnUpdateVisualizationFlowIntermediateFile(CCmdUI& ui) const;
  void OnVisualizationFlowFinalFile();
  void OnUpdateVisualizationFlowFinalFile(CCmdUI& ui) const;
  void OnVisualizationSedimentIntermediateFile();
  void OnUpdateVisualizationSedimentIntermediateFile(CCmdUI& ui) const;
  void OnVisualizationSedimentFinalFile();
  void OnUpdateVisualizationSedimentFinalFile(CCmdUI& ui) const;

  // The current case's files: project base path, "_", case name, "/", project name.
  std::string CaseFileBase() const;
  // Every label of the current plot layer's contour-label list goes.
  void RemoveContourLabels();

 private:
  bool Model3D() const;
  void UpdateStage(CCmdUI& ui, bool check) const;
  void ShowTimeInXYPlot();

  CViewContext& m_context;
  CViewState& m_state;
  IVisualizationHost& m_host;
};
