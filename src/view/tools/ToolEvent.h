#pragma once
// One mouse message as a tool sees it: the window point the view measured (framebuffer pixels,
// y downwards), converted once into the world point under it (unprojected at depth 0.5) and the
// model point (the world point plus the coordinate origin), and whether the left button is held.

#include "view/ToolState.h"

struct CToolEvent {
  CPixelPoint window;
  double worldX = 0.0, worldY = 0.0, worldZ = 0.0;
  double modelX = 0.0, modelY = 0.0, modelZ = 0.0;
  bool leftButton = false;
};
