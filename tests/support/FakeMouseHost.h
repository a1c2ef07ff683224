#pragma once
// The window as the mouse dispatch sees it, for tests without one: points convert through a
// fake view surface (z is 0 there), and what the dispatch asks of the window is counted.

#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "view/MouseHost.h"

class CFakeMouseHost : public IMouseHost {
 public:
  explicit CFakeMouseHost(CFakeViewSurface& surface) : m_surface(surface) {}

  bool WindowToWorld(int x, int y, double& worldX, double& worldY, double& worldZ) override {
    m_surface.ScreenToWorld(x, y, worldX, worldY);
    worldZ = 0.0;
    return true;
  }
  void SetCursorPaneText(const std::string& text) override { paneTexts.push_back(text); }
  void UpdateCursor() override { ++cursorUpdates; }
  void RepaintOverlay() override { ++overlayRepaints; }

  std::vector<std::string> paneTexts;
  int cursorUpdates = 0;
  int overlayRepaints = 0;

 private:
  CFakeViewSurface& m_surface;
};
