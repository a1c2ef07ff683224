#pragma once
// What the view asks of the frame around it: the status bar's panes, its bars shown or hidden,
// the XY Plot panel's graph and the controls of the two control bars. The frame implements it
// and introduces itself to the view once it has its bars; the view never sees the frame itself,
// which stands above it.

#include <QString>

class CGraph2DZYX;
class ICrossSectionBarHost;
class IPlaneBarHost;
class QToolBar;

class IFrameBars {
 public:
  virtual ~IFrameBars() = default;

  // Pane 3: what lies under the cursor. Pane 4: the case and run shown.
  virtual void SetCursorPaneText(const QString& text) = 0;
  virtual void SetCasePaneText(const QString& text) = 0;

  // A bar or panel by its window id (FrameBars in view/FrameRules.h).
  virtual bool IsBarShown(int barId) const = 0;
  virtual void ShowControlBar(int barId, bool show) = 0;

  // The XY Plot panel's graph; null while the frame has none.
  virtual CGraph2DZYX* XYPlotGraph() const = 0;
  // The 3D Plot Control bar's controls; null while the frame has no such bar.
  virtual IPlaneBarHost* PlotControlBar() const = 0;

  // The cross-section bar's controls; null while the frame has no such bar.
  virtual ICrossSectionBarHost* CrossSectionBar() const = 0;

  // The history player's bar (184) filled with the frame's own buttons of its commands.
  virtual void FillPlaybackBar(QToolBar* /*bar*/) {}
};
