#pragma once
// The Simulation menu's parameter commands: the case's parameter files read into the current
// project's parameter set, the parameter sheet run over it, and after OK the case refreshed in
// the File View with what the mode writes besides (the bed file, the vertical layers). Each
// command works on one case, its target: the view keeps one per command, the current case
// until a File View item names another. The import of a chemical properties table works on the
// chemical command's target without a sheet.

#include <string>

class CCommandRouter;
class CModelParameterSet;
class CProject;
class IParameterSheetHost;
class IWizardRefresh;
struct CViewContext;
struct CViewState;

class CParameterCommands {
 public:
  // After a 2D sheet's OK the run commands' wizard shows the case's files anew.
  CParameterCommands(CViewContext& context, CViewState& state, IWizardRefresh& wizard,
                     IParameterSheetHost& host)
      : m_context(context), m_state(state), m_wizard(wizard), m_host(host) {}

  void Register(CCommandRouter& router);

  // The flow sheet, or the 3D flow sheet in the 3D model.
  void OnSetFlowParameters();
  void OnSetSedimentParameters();
  void OnSetWaterQualityParameters();
  void OnSetChemicalParameters();
  // Five chemical constants from a properties table into the parameter set of the case the
  // chemical sheet would open, and that case's constants file rewritten.
  void OnImportChemicalProperties();

  // A File View item of `caseName` opens the next sheet of its kind on that case.
  void SetTargetCase(int itemType, const std::string& caseName);

 private:
  struct Opening;
  void OpenSheet(const Opening& opening, std::string& targetCase);
  // The project's parameter set, pointed at the case's folder and named after the project.
  CModelParameterSet& PointAtCase(CProject& project, const std::string& caseName) const;
  // Writes the bed of the shown mesh to path; a bed that cannot be written is reported.
  void SaveBed(CProject& project, const std::string& path) const;
  // The project the settings name; null without data or project.
  CProject* CurrentProject() const;
  std::string ProjectName() const;

  CViewContext& m_context;
  CViewState& m_state;
  IWizardRefresh& m_wizard;
  IParameterSheetHost& m_host;
};
