#pragma once
// The display switches of the View menu and of the "View" and "View Tool" bars: what the scene
// and the current plot layer show, the plan and 3D views with their z scale, light, textures and
// frame, the axes with their margins, the mouse tools the bars choose, the view's keys (arrows
// turn the 3D view, Delete hides the selected texts) and the x axis of the cross-section plot.
// Every switch is read back by its update rule: enabled only while data is loaded (and, for the
// 3D switches, in the 3D view), checked while it is on. The scene applies the GL state of light,
// textures and depth from its switches in every frame, so nothing here needs a context.

#include "view/ToolMode.h"

class CCmdUI;
class CCommandRouter;
class CPlaneLayers;
class CCrossSectionCommands;
class CPlotLayer;
class CScene;
class CTextLabel;
class CZoomCommands;
struct CToolState;
struct CViewContext;
struct CViewState;

// The keys the view handles, by their virtual-key codes.
inline constexpr int kKeyLeft = 0x25;
inline constexpr int kKeyUp = 0x26;
inline constexpr int kKeyRight = 0x27;
inline constexpr int kKeyDown = 0x28;
inline constexpr int kKeyDelete = 0x2E;

class CDisplayToggles {
 public:
  // Contour styles of a plot layer.
  static constexpr int kNoContour = -1;
  static constexpr int kContourLines = 0;
  static constexpr int kFloodedBands = 1;
  static constexpr int kFloodedBandsAndLines = 2;

  // The z scale never goes below this by a decrease.
  static constexpr double kSmallestZScale = 0.2;

  // Going back to the plan view ends with the zoom commands' Zoom to Full Size; the dry-area
  // switch of a 3D model looks at the planes of the current orientation; the distance axis
  // switch draws the cross-section plot of `sections` again.
  CDisplayToggles(CViewContext& context, CViewState& state, CToolState& toolState,
                  CZoomCommands& zoom, const CPlaneLayers& planes, CCrossSectionCommands& sections)
      : m_context(context),
        m_state(state),
        m_toolState(toolState),
        m_zoom(zoom),
        m_planes(planes),
        m_sections(sections) {}

  void Register(CCommandRouter& router);

  // --- Mouse tools
  void OnViewSelect();
  void OnUpdateViewSelect(CCmdUI& ui) const;
  void OnViewRotate();
  void OnUpdateViewRotate(CCmdUI& ui) const;
  void OnAddText();
  void OnAddContourLabel();
  void OnUpdateAddContourLabel(CCmdUI& ui) const;
  void OnDeleteContourLabel();
  void OnUpdateDeleteContourLabel(CCmdUI& ui) const;

  // --- Plan and 3D view
  void OnView3D();
  void OnUpdateView3D(CCmdUI& ui) const;
  void OnViewIncreaseZScale();
  void OnViewDecreaseZScale();
  void OnUpdateViewZScale(CCmdUI& ui) const;
  void OnViewLightEffect();
  void OnUpdateViewLightEffect(CCmdUI& ui) const;
  void OnViewTextureEffect();
  void OnUpdateViewTextureEffect(CCmdUI& ui) const;
  void OnView3DFrame();
  void OnUpdateView3DFrame(CCmdUI& ui) const;

  // --- The current plot layer
  void OnShowHideBCVectors();
  void OnUpdateShowHideBCVectors(CCmdUI& ui) const;
  void OnShowHideMesh();
  void OnUpdateShowHideMesh(CCmdUI& ui) const;
  // Also binds the data set's velocities to the layer again.
  void OnShowHideVelocityField();
  void OnUpdateShowHideVelocityField(CCmdUI& ui) const;
  void OnShowUniformVelocityField();
  void OnUpdateShowUniformVelocityField(CCmdUI& ui) const;
  // The contour family: a command whose style is the current one switches contours off, any
  // other state switches its own style on.
  // The mesh layer's dry cells, and in the 3D model those of the working plane shown, hidden or
  // shown together, both to the opposite of the current layer's state.
  void OnShowHideDryArea();
  void OnUpdateShowHideDryArea(CCmdUI& ui) const;
  void OnShowHideContourLine();
  void OnUpdateShowHideContourLine(CCmdUI& ui) const;
  void OnShowContourLinesVariedColors();
  void OnUpdateShowContourLinesVariedColors(CCmdUI& ui) const;
  void OnShowHideColorShading();
  void OnUpdateShowHideColorShading(CCmdUI& ui) const;
  void OnShowHideFloodedContour();
  void OnUpdateShowHideFloodedContour(CCmdUI& ui) const;
  void OnShowContourFloodAndLine();
  void OnUpdateShowContourFloodAndLine(CCmdUI& ui) const;

  // --- Legend, titles, axes and points
  void OnShowHideLegend();
  void OnUpdateShowHideLegend(CCmdUI& ui) const;
  void OnShowHideTitle();
  void OnUpdateShowHideTitle(CCmdUI& ui) const;
  void OnShowHideSimulationTime();
  void OnUpdateShowHideSimulationTime(CCmdUI& ui) const;
  void OnShowHideXYZAxis();
  void OnUpdateShowHideXYZAxis(CCmdUI& ui) const;
  void OnShowHidePoints();
  void OnUpdateShowHidePoints(CCmdUI& ui) const;

  // --- The cross-section plot's x axis: point numbers or distance along the section.
  void OnSwitchXAxisToDistance();
  void OnUpdateSwitchXAxisToDistance(CCmdUI& ui) const;

  // --- Keys and the Add Text dialog
  // Arrow keys turn the 3D view by one degree. The key is never consumed: the window's own
  // handling follows whatever this did.
  void OnKeyDown(int key);
  // The Delete key: each selected text, after its question, is hidden (it keeps its number).
  void OnDeleteKey();
  // The box of the label the dialog changed (the newest label when none is named) is placed in
  // the world again so that its hit test follows it.
  void OnTextLabelChanged(CTextLabel* edited = nullptr);

 private:
  CPlotLayer* CurrentLayer() const;
  bool DataLoaded() const;
  bool InPlanView() const;
  // Enabled while data is loaded and `extra` holds, then checked as `check` says; otherwise
  // disabled with the check mark left alone.
  static void Apply(CCmdUI& ui, bool enabled, bool check);
  void UpdateLayerSwitch(CCmdUI& ui, bool extra, bool check) const;
  void SetMargins(int top, int bottom, int left, int right);
  void SetPlainMargins();
  void SetZScale(double zScale);
  void ToggleToolMode(int mode);
  void Redraw();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CZoomCommands& m_zoom;
  const CPlaneLayers& m_planes;
  CCrossSectionCommands& m_sections;
};
