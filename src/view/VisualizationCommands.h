#pragma once
// The Visualization menu's four loads of the current case's results: the flow and sediment
// intermediate files found by name in the case folder, and the final files of a run the user
// chooses; each in the 2D model or, in the 3D model, with the 3D file kinds. The files are
// checked before they are loaded; the loading itself is the data-set activation's, after which
// the current project's Variable View is built again, the XY plot marks the time shown and the
// variable display follows. Check marks show the stage of the results shown.

#include <string>

class CCmdUI;
class CCommandRouter;
class CCrossSectionCommands;
class CDataActivation;
class CVariableDisplay;
class IVisualizationHost;
struct CViewContext;
struct CViewState;

class CVisualizationCommands {
 public:
  CVisualizationCommands(CViewContext& context, CViewState& state, CDataActivation& activation,
                         CVariableDisplay& display, CCrossSectionCommands& sections,
                         IVisualizationHost& host)
      : m_context(context),
        m_state(state),
        m_activation(activation),
        m_display(display),
        m_sections(sections),
        m_host(host) {}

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
  void Activate(int kind, const std::string& file, int stage);
  // The current project's Variable View built again from the results shown.
  void RebuildDataTree();

  CViewContext& m_context;
  CViewState& m_state;
  CDataActivation& m_activation;
  CVariableDisplay& m_display;
  CCrossSectionCommands& m_sections;
  IVisualizationHost& m_host;
};
