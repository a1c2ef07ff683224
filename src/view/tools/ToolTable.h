#pragma once
// The tool of each mode, filled by the families that own the tools (each family's Register):
//   1 zoom box, 2 pan, 4 rotate: CZoomCommands (navigation);
//   5, 6, 29 to 34, 37, 44 to 48: the annotation and probe tools;
//   7 to 10, 23 to 28, 35, 36, 41 to 43, 55: the boundary and initial-condition tools;
//   11, 12, 14, 15, 17 to 20, 50: the mesh-editing tools;
//   21 (its release) and 22: the image tools; 49: the shapefile tools; 51 to 53: sand bags.
// A mode without a tool has only the steps every mode shares. The table does not own the tools.

#include <array>

#include "view/ToolMode.h"

class IMouseTool;

class CToolTable {
 public:
  // A later registration of a mode replaces the earlier one; modes outside 0 to
  // kToolModeLimit - 1 are refused (false).
  bool Register(int mode, IMouseTool& tool);
  // Null for a mode without a tool.
  IMouseTool* Find(int mode) const;

 private:
  std::array<IMouseTool*, kToolModeLimit> m_tools{};
};
