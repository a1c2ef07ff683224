#pragma once
// The main frame's decisions that need no window: where the frame opens, when a bar toggle may
// be used, which pop-up menu a right click brings up, and which pane F6 and Shift+F6 go to.
// The frame applies them to its widgets.

#include <span>

// The frame's bars by their window ids; a saved layout names them by these numbers.
namespace FrameBars {
inline constexpr int kStandard = 59392;  // the main toolbar
inline constexpr int kStatusBar = 59393;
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

// Screen pixels. The frame opens maximised; this is the rectangle it restores to, and the point
// where the floating 3D Plot Control bar first stands.
struct FramePlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int plotControlX = 0;
  int plotControlY = 0;
};

// Four fifths of the screen each way. The frame is centred on the screen size recomputed from
// that four-fifths size (so its offset is truncated twice), the bar on the measured screen.
FramePlacement InitialFramePlacement(int screenWidth, int screenHeight);

enum class ToggleCondition {
  Always,
  DataLoaded,             // anything loaded (dataLoaded non-zero)
  TwoDimensionalModel,    // model mode 0
  ThreeDimensionalModel,  // model mode 6
};

// A command that shows a hidden bar and hides a shown one; its check mark follows `bar`.
struct BarToggle {
  int command = 0;
  int bar = 0;
  int companionBar = 0;  // takes the same shown state as `bar` (0 for none)
  ToggleCondition condition = ToggleCondition::Always;
};

std::span<const BarToggle> BarToggles();
// Null for a command that toggles no bar of the frame.
const BarToggle* FindBarToggle(int command);
bool IsBarToggleEnabled(const BarToggle& toggle, int modelMode, int dataLoaded);

struct ContextMenuChoice {
  int menu = 0;                // the pop-up menu resource to show
  bool clearsPending = false;  // the armed tree menu has been used up
};

// An armed tree click with data loaded picks the node's menu (and is used up); anything else
// gets the "Toolbars" menu and leaves the flag as it is.
ContextMenuChoice ChooseContextMenu(int menuPending, int dataLoaded, int treeAction);

// F6 and Shift+F6: the keyboard focus to the frame's next or previous pane.
namespace FramePanes {
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
}  // namespace FramePanes

// The pane after `current` (before it when not `forward`) of `count` panes, round the end; from
// none (-1), the first going forward and the last going back. -1 when there are none.
int NextPane(int current, int count, bool forward);
