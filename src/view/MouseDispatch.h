#pragma once
// The main view's mouse messages, handed to the tool of the current mode. The dispatch does
// what every mode shares: nothing without loaded data or in mode 0; at a press the button flag,
// the press and last points and the saves of the navigation tools; the drag only while the
// button that pressed in a tool is held; at the release the common tail (interactive mode off,
// the picture drawn again); after every move the read-out of the model point under the pointer
// in pane 3. The right button has no tool; the wheel is the zoom family's.
//
// Points are window points of the framebuffer, y downwards: the view scales Qt's logical
// positions by its device pixel ratio before they come here.

#include <string>

class CToolTable;
class CZoomCommands;
class IMouseHost;
class IMouseTool;
class IOverlayPainter;
struct CToolEvent;
struct CToolState;
struct CViewContext;
struct CViewState;

class CMouseDispatch {
 public:
  CMouseDispatch(CViewContext& context, CViewState& view, CToolState& tools,
                 const CToolTable& table, CZoomCommands& zoom, IMouseHost& host);

  void OnLButtonDown(int x, int y);
  // `leftButton`: the message reports the left button held.
  void OnMouseMove(int x, int y, bool leftButton);
  void OnLButtonUp(int x, int y);
  // The second click of a double click; its press is not reported again.
  void OnLButtonDblClk(int x, int y);
  // The right button has no tool: nothing changes.
  void OnRButtonUp(int x, int y);
  // One message is one zoom step, whatever the size of the delta.
  void OnMouseWheel(int delta);
  void OnKeyDown(int key);
  // The current tool's overlay.
  void DrawOverlay(IOverlayPainter& painter) const;

  // The read-out of the model point (x, y) by the current plot layer; empty without one.
  std::string ReadOutAt(double modelX, double modelY) const;

 private:
  bool DataLoaded() const;
  IMouseTool* CurrentTool() const;
  CToolEvent MakeEvent(int x, int y, bool leftButton) const;
  void SavePress();
  void ShowReadOut(const CToolEvent& event);

  CViewContext& m_context;
  CViewState& m_view;
  CToolState& m_tools;
  const CToolTable& m_table;
  CZoomCommands& m_zoom;
  IMouseHost& m_host;
};
