#pragma once
// The main frame's decisions that need no window: where the frame opens, when a bar toggle may
// be used, which pop-up menu a right click brings up, and which pane F6 and Shift+F6 go to.
// The frame applies them to its widgets.

#include <span>

#include "model/ModelMode.h"
#include "view/CommandIds.h"
#include "view/FrameBarIds.h"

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
  TwoDimensionalModel,    // ModelMode::TwoD
  ThreeDimensionalModel,  // ModelMode::ThreeD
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
bool IsBarToggleEnabled(const BarToggle& toggle, ModelMode modelMode, int dataLoaded);

struct ContextMenuChoice {
  int menu = 0;                // the pop-up menu resource to show
  bool clearsPending = false;  // the armed tree menu has been used up
};

// An armed tree click with data loaded picks the node's menu (and is used up); anything else
// gets the "Toolbars" menu and leaves the flag as it is.
ContextMenuChoice ChooseContextMenu(int menuPending, int dataLoaded, int treeAction);

// Where F6 and Shift+F6 (kNextPane, kPrevPane) move the keyboard focus among the frame's panes:
// the pane after `current` (before it when not `forward`) of `count` panes, round the end; from
// none (-1), the first going forward and the last going back. -1 when there are none.
int NextPane(int current, int count, bool forward);
