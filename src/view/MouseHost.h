#pragma once
// What the mouse dispatch asks of the view's window: the conversion of a window point, the
// status bar's pane 3, the cursor and a paint of the kept picture with the tool's overlay.

#include <string>

class IMouseHost {
 public:
  virtual ~IMouseHost() = default;
  // A window point (framebuffer pixels, y downwards) unprojected at depth 0.5 into world
  // coordinates through the picture on the screen; false when it cannot be converted.
  virtual bool WindowToWorld(int x, int y, double& worldX, double& worldY, double& worldZ) = 0;
  // Pane 3: what lies under the cursor.
  virtual void SetCursorPaneText(const std::string& text) = 0;
  // The cursor of the tool mode and its counters as they are now.
  virtual void UpdateCursor() = 0;
  // The kept picture shown again with the current tool's overlay over it; the scene is not
  // drawn.
  virtual void RepaintOverlay() = 0;
};
