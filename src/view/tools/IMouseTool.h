#pragma once
// A left-button mouse tool of the main view. The mouse dispatch has done the steps every tool
// shares (the press saves, the button flag, the press and last points) before it calls a tool,
// and runs the common release tail after OnRelease unless the tool ends the release early.
// Everything defaults to nothing.

#include "view/tools/ToolEvent.h"

class IOverlayPainter;

class IMouseTool {
 public:
  virtual ~IMouseTool() = default;

  virtual void OnPress(const CToolEvent& /*event*/) {}
  // A move with the left button held after a press in this tool.
  virtual void OnDrag(const CToolEvent& /*event*/) {}
  // Runs also without a press before it (the press happened outside the view): the press point
  // is then the one stored. False ends the release here, without the common tail.
  virtual bool OnRelease(const CToolEvent& /*event*/) { return true; }
  // The second click of a double click, after the press and release of the first.
  virtual void OnDoubleClick(const CToolEvent& /*event*/) {}
  // A key pressed over the view (the view's virtual-key code).
  virtual void OnKey(int /*key*/) {}
  // What the tool shows over the picture now; called at every paint while it is the tool.
  virtual void DrawOverlay(IOverlayPainter& /*painter*/) const {}
  // The tool's run in progress is abandoned (its overlay goes).
  virtual void Cancel() {}
};
