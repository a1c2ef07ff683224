#pragma once
// Shows the variable chosen for display (the settings' displayed name and its parent): its
// values on the current plot layer, the display range of layer and legend, the title and time
// lines with name and unit, in the 3D model the plane it belongs on, the XY plot's titles and
// ranges for the cross-section plot, the layer's switches that follow the kind of variable, and
// the redraw. It runs after everything that changes what is shown. It holds the plane commands,
// whose working plane it moves, and shows the plane chosen in their combo.

#include <string>

#include "view/VariableRefresh.h"

class CCommandRouter;
class CPlaneCommands;
class CPlaneLayers;
class CVariable;
class IVariableDisplayHost;
class CCrossSectionCommands;
struct CPlaneState;
struct CViewContext;
struct CViewState;

class CVariableDisplay : public IVariableRefresh {
 public:
  CVariableDisplay(CViewContext& context, CViewState& state, CPlaneCommands& planeCommands,
                   IVariableDisplayHost& host)
      : m_context(context), m_state(state), m_planeCommands(planeCommands), m_host(host) {}

  // The plane combo of the 3D Plot Control bar.
  void Register(CCommandRouter& router);
  // The cross-section plot, which follows the variable shown; null leaves it alone.
  void SetCrossSections(CCrossSectionCommands* sections) { m_sections = sections; }

  void RefreshVariableDisplay() override;
  // The plane layers the display shows, which a load of 3D results binds.
  CPlaneLayers& PlaneLayers() const;
  // The plane chosen in the combo becomes the current layer and shows its variable.
  void OnSelchangePlaneCombo();

 private:
  struct Refresh;

  // The plane of the current orientation (or the top or bottom I-J plane) takes the variable;
  // the variable, the plane layer and the profile mesh change with it.
  void ShowOnPlane(Refresh& refresh);
  void ShowOnIJPlane(Refresh& refresh, int planeNumber);
  void ShowOnCurrentPlane(Refresh& refresh);
  // Binds the variable to the plane layer of plane index k of the orientation's group and, while
  // the working plane follows the Variable View, to the working plane too.
  void BindPlaneLayers(Refresh& refresh, int orientation, int k, const std::string& shownName);

  void ApplyRange(Refresh& refresh, CVariable& variable, bool waterDepthRule);
  void WriteXYPlot(const Refresh& refresh, bool component);
  void WriteTimeLabel(const CVariable& variable);
  void WriteVariableTitle(Refresh& refresh);
  void WriteComponentTitle(const Refresh& refresh, const CVariable& component);
  void SetEditingSwitches();

  // The planes shown, as the plane bar's layers keep them.
  CPlaneState& Planes() const;

  CViewContext& m_context;
  CViewState& m_state;
  CPlaneCommands& m_planeCommands;
  IVariableDisplayHost& m_host;
  CCrossSectionCommands* m_sections = nullptr;
};
