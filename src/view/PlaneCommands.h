#pragma once
// The 3D Plot Control bar's commands: the orientation buttons, the plane number beside the
// slider, the plane combo and Add a Plane and Delete a Plane, with their update rules. They
// move the working planes through the mesh and keep the planes the user added; the bar is
// reached through IPlaneBarHost. The variable display, which follows a plane chosen in the
// combo, holds these commands and registers the combo's handler.

#include <string>

class CCmdUI;
class CCommandRouter;
class CPlaneLayers;
class IPlaneBarHost;
class IPlaneRebuildHost;
class IVerticalDistributionHost;
struct CViewContext;
struct CViewState;

class CPlaneCommands {
 public:
  CPlaneCommands(CViewContext& context, CViewState& state, CPlaneLayers& planes)
      : m_context(context), m_state(state), m_planes(planes) {}

  // The planes the bar works on.
  CPlaneLayers& Layers() { return m_planes; }
  // Null while there is no bar yet: the commands then leave it out.
  void SetBar(IPlaneBarHost* bar) { m_bar = bar; }
  void Register(CCommandRouter& router);
  // The dialog of Vertical Distribution and the plane code its surface edits go to; without
  // both the command does nothing.
  void SetVerticalDistribution(IVerticalDistributionHost* dialog, IPlaneRebuildHost* planes) {
    m_verticalDialog = dialog;
    m_planeEdits = planes;
  }

  // The orientation becomes current: the slider takes its count, ticks and current plane,
  // its button alone is checked, the combo lists its added planes, its group becomes current
  // and its working plane alone is visible. The working plane itself is not rebuilt.
  void OnPlaneIJ() { ChooseOrientation(0); }
  void OnPlaneJK() { ChooseOrientation(1); }
  void OnPlaneKI() { ChooseOrientation(2); }
  // The slider's plane on the working plane of the current orientation, then a redraw;
  // refused with a warning while the case has no vertical-layer file.
  void OnChangePlaneNumber();
  // The added planes of the current orientation, in the order added; the first selected.
  void FillPlaneCombo();
  // The plane chosen in the combo becomes the current layer and takes its variable's name,
  // colour and range; true when a plane was chosen, and the display is then to show it.
  bool OnSelchangePlaneCombo();
  // Adds the slider's plane of the current orientation (once); nothing is redrawn.
  void OnAddAPlane();
  // Deletes the combo's plane of the current orientation; nothing is redrawn.
  void OnDeleteAPlane();

  // Without the case's vertical-layer file a warning and nothing else; then the dialog, and
  // after OK its action: a surface added or deleted through the plane code, or every column's
  // levels stretched anew into the vertical-layer file (the old one kept as ".fuz0").
  void OnVerticalDistribution();

  // Add a Plane, Delete a Plane and Vertical Distribution: data loaded in the 3D model.
  void OnUpdatePlaneCommands(CCmdUI& ui) const;
  // The orientation buttons also need the case's vertical-layer file.
  void OnUpdatePlaneIJ(CCmdUI& ui) const { OnUpdateOrientation(ui); }
  void OnUpdatePlaneJK(CCmdUI& ui) const { OnUpdateOrientation(ui); }
  void OnUpdatePlaneKI(CCmdUI& ui) const { OnUpdateOrientation(ui); }

 private:
  void ChooseOrientation(int orientation);
  void OnUpdateOrientation(CCmdUI& ui) const;
  // The working plane of `shown` visible, with its boundary when `boundaries`; the others
  // hidden (and their boundaries too when `boundaries`).
  void ShowWorkingPlane(int shown, bool boundaries);
  bool Is3DDataLoaded() const;

  CViewContext& m_context;
  CViewState& m_state;
  CPlaneLayers& m_planes;
  IPlaneBarHost* m_bar = nullptr;
  IVerticalDistributionHost* m_verticalDialog = nullptr;
  IPlaneRebuildHost* m_planeEdits = nullptr;
};
