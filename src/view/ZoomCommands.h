#pragma once
// The View menu's two zoom steps: each moves every side of the view extent by a tenth of its
// width or height, inwards or outwards, and the background image's window with it.

class CCmdUI;
class CCommandRouter;
class IViewSurface;
struct CViewContext;
struct CViewState;

inline constexpr int kZoomIn = 1;
inline constexpr int kZoomOut = -1;

// One zoom step of a window (x min, x max, y min, y max): in (kZoomIn) leaves 80 % of each
// side, out (kZoomOut) adds 20 %, so in and then out leaves 96 %.
void ZoomStep(double& xMin, double& xMax, double& yMin, double& yMax, int direction);

// Width and height in pixels of a world window as the view shows it (the axes frame's size).
void ExtentSizeInPixels(IViewSurface& surface, double xMin, double xMax, double yMin, double yMax,
                        double& width, double& height);

class CZoomCommands {
 public:
  CZoomCommands(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  void Register(CCommandRouter& router);

  void OnViewIncreasinglyZoomIn() { Zoom(kZoomIn); }
  void OnViewIncreasinglyZoomOut() { Zoom(kZoomOut); }
  // The whole model in the window: the view extent becomes the model extent, the axes frame
  // takes its size and loses its drag, and the background image goes back to where it was
  // placed.
  void OnViewZoomToFullSize();
  // Shared with Zoom to Full Size: enabled while data or a background image is loaded. The
  // commands themselves do not ask.
  void OnUpdateViewZoomToFullSize(CCmdUI& ui) const;

 private:
  void Zoom(int direction);

  CViewContext& m_context;
  CViewState& m_state;
};
