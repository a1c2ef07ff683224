#pragma once
// Navigation: the View menu's Zoom and Pan tools and their three mouse tools (zoom box, pan and
// pan image, rotate), the two zoom steps and the wheel, which share one step, and Zoom to Full
// Size. Each step moves every side of the view extent by a tenth of its width or height,
// inwards or outwards, and the background image's window with it.

#include <memory>

#include "view/ExtentSteps.h"

class CCmdUI;
class CCommandRouter;
class CPanTool;
class CRotateTool;
class CToolTable;
class CZoomBoxTool;
class IViewSurface;
struct CImagePlacement;
struct CToolState;
struct CViewContext;
struct CViewState;

inline constexpr int kZoomIn = 1;
inline constexpr int kZoomOut = -1;

// One zoom step of a window (x min, x max, y min, y max): in (kZoomIn) leaves 80 % of each
// side, out (kZoomOut) adds 20 %, so in and then out leaves 96 %.
void ZoomStep(double& xMin, double& xMax, double& yMin, double& yMax, int direction);

class CZoomCommands {
 public:
  CZoomCommands(CViewContext& context, CViewState& state, CImagePlacement& image,
                CToolState& tools);
  ~CZoomCommands();

  void Register(CCommandRouter& router);
  // The zoom box (1), pan (2), pan image (21, its drag) and rotate (4) tools.
  void RegisterTools(CToolTable& table);
  // The image window the navigation moves with the view, which a press saves.
  const CImagePlacement& Image() const { return m_image; }

  // View > Zoom and View > Pan: their tool, or no tool when it is already the one.
  void OnViewZoom();
  void OnViewPan();
  // Enabled while data or a background image is loaded, checked in its mode.
  void OnUpdateViewZoom(CCmdUI& ui) const;
  void OnUpdateViewPan(CCmdUI& ui) const;
  void OnViewIncreasinglyZoomIn() { Zoom(kZoomIn, false); }
  void OnViewIncreasinglyZoomOut() { Zoom(kZoomOut, false); }
  // A wheel message with data loaded: one step in (delta above 0) or out (below 0), in
  // interactive mode outside the plan view; nothing for a delta of 0.
  void OnMouseWheel(int delta);
  // The whole model in the window: the view extent becomes the model extent, the axes frame
  // takes its size and loses its drag, and the background image goes back to where it was
  // placed.
  void OnViewZoomToFullSize();
  // Shared with Zoom to Full Size: enabled while data or a background image is loaded. The
  // commands themselves do not ask.
  void OnUpdateViewZoomToFullSize(CCmdUI& ui) const;

 private:
  void Zoom(int direction, bool interactive);
  void ToggleToolMode(int mode);
  bool DataOrImageLoaded() const;

  CViewContext& m_context;
  CViewState& m_state;
  CImagePlacement& m_image;
  CToolState& m_tools;
  std::unique_ptr<CZoomBoxTool> m_zoomBox;
  std::unique_ptr<CPanTool> m_pan;
  std::unique_ptr<CPanTool> m_panImage;
  std::unique_ptr<CRotateTool> m_rotate;
};
