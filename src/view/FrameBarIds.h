#pragma once
// The main frame's bars by their window ids; a saved layout names them by these numbers. The
// main toolbar and the status bar take the ids of the commands that show and hide them.

#include "view/CommandIds.h"

namespace FrameBars {
inline constexpr int kStandard = kViewToolbar;  // the main toolbar
inline constexpr int kStatusBar = kViewStatusBar;
inline constexpr int kPlotControl = 120;
inline constexpr int kCrossSection = 122;
inline constexpr int kView = 123;
inline constexpr int kViewTool = 125;
inline constexpr int kSimulation = 126;
inline constexpr int kMeshEditing = 127;
inline constexpr int kImageEditing = 128;
inline constexpr int kXYPlot = 129;
inline constexpr int kFileView = 130;
inline constexpr int kVariableView = 131;
}  // namespace FrameBars
