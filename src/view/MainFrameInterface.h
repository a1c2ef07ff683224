#pragma once
// What the view asks of the main frame, so that the view and its families never include the
// frame's window class. The frame implements it and hands itself to the view.

#include <string>

class IMainFrame {
 public:
  virtual ~IMainFrame() = default;
  // Status pane 3: the position under the mouse and the value there; "" clears it.
  virtual void SetCursorPaneText(const std::string& text) = 0;
  // Status pane 4: the case and run of the data shown; "" clears it.
  virtual void SetCasePaneText(const std::string& text) = 0;
};
