#pragma once
// The mouse dispatch's way to the window: conversions, pane 3, the cursor, the overlay.

#include "view/MouseHost.h"

class CQOVA_GUIView;

class CMouseWindow : public IMouseHost {
 public:
  explicit CMouseWindow(CQOVA_GUIView& view) : m_view(view) {}

  bool WindowToWorld(int x, int y, double& worldX, double& worldY, double& worldZ) override;
  void SetCursorPaneText(const std::string& text) override;
  void UpdateCursor() override;
  // The kept picture is still the one to show: the paint copies it and adds the overlay.
  void RepaintOverlay() override;

 private:
  CQOVA_GUIView& m_view;
};
