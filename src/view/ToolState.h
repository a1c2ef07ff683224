#pragma once
// What the mouse tools keep between one mouse message and the next: the tool mode, the press
// and the drag in progress, what a press saves for the navigation tools, the click counters of
// the multi-click tools and the two points of the two-click tools. The counters belong to the
// tools that advance them: a change of mode leaves them as they are.

#include <array>

#include "view/ToolMode.h"

// A window point: client pixels of the framebuffer, y downwards.
struct CPixelPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CPixelPoint&) const = default;
};

struct CToolState {
  int m_nToolMode = kToolPan;
  // The last press that started a tool, and the latest point of its drag.
  CPixelPoint m_ptPress;
  CPixelPoint m_ptLast;
  // 1 from a press that started a tool until the next release.
  int m_bLButtonDown = 0;
  // Saved at every press: the scene's turns about X, Y and Z (degrees); in pan, the view
  // extent (x min, x max, y min, y max, z min, z max); in pan and pan image, the image window
  // and the image home window (x min, x max, y min, y max).
  std::array<double, 3> m_dPressAngles{};
  std::array<double, 4> m_dPressImageExtent{};
  std::array<double, 6> m_dPressExtent{};
  std::array<double, 4> m_dPressImageRect{0.0, 100.0, 0.0, 100.0};
  // Clicks already given to a two-click or multi-click tool, and to the rectangular region.
  int m_nToolStage = 0;
  int m_nRectangleStage = 0;
  // 1 while a polygon is being defined.
  int m_bPolygonStarted = 0;
  // The two points of the two-click tools (x, y): world coordinates, except where a tool says.
  std::array<double, 2> m_dFirstPoint{};
  std::array<double, 2> m_dSecondPoint{};
};
