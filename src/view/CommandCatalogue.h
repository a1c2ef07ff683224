#pragma once
// Every command of the main window in one place: its id, its resource name, the texts the
// status bar and the tooltip show, its shortcut, and where the menus, the pop-up menus and the
// toolbars put it. The window builds its actions, menus and bars from these tables alone, so a
// command shows up (disabled until a handler is registered for its id) wherever it belongs.
// The texts are the program's own words, odd blanks and typos included: nothing here tidies them.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "view/CommandIds.h"

// What a toolbar item is made of in the two bars that carry live controls.
enum class ControlKind {
  None,           // an ordinary command
  ComboBox,       // a drop-down list; its selection change is the command
  RadioButton,    // a plain radio button that only the view checks
  Slider,         // its moves reach the view through the number field beside it
  ReadOnlyField,  // a read-only, centred edit; its text change is the command, if any
};

struct CommandInfo {
  int id = 0;
  std::string_view name;      // resource name, "ID_FILE_OPEN"
  std::string_view status;    // status-bar prompt; may be empty
  std::string_view tooltip;   // may be empty
  std::string_view shortcut;  // portable key text ("Ctrl+O", "Shift+F6"); empty when none
  bool checkable = false;     // its entry or button carries a check mark
  // False when no menu entry, toolbar button, pop-up entry or shortcut sends the command; it is
  // kept for the handler it has, which other code calls directly or nothing calls at all.
  bool offered = true;
  // True when nothing ever handles the command, so its entry stays disabled for good rather
  // than waiting for a handler ("View 2D": "View 3D" switches both ways), and a field shows
  // what the view writes into it without sending anything (the plane's variable).
  bool noHandler = false;
  ControlKind control = ControlKind::None;
  std::string_view caption;  // the text on a radio-button control ("I ", "IJ "); else empty
};

enum class MenuItemKind {
  Command,  // an entry that sends `id`
  Separator,
  SubMenu,     // `text` is its title, `items` its entries
  RecentFile,  // a slot of the recent-file list: the window shows the file's name, or hides it
};

struct MenuItem {
  MenuItemKind kind = MenuItemKind::Separator;
  int id = 0;
  // As shown, with its mnemonic ('&') and, after a tab, its accelerator text.
  std::string_view text;
  std::span<const MenuItem> items;
};

struct TopMenu {
  std::string_view title;
  std::span<const MenuItem> items;
};

struct PopupMenu {
  int resource = 0;
  std::string_view title;
  std::span<const MenuItem> items;
};

enum class ToolbarItemKind {
  Button,     // a command button
  Control,    // a live control (see ControlKind of its command)
  Separator,  // `id` is 0
  Covered,    // a button of the bar's resource that lies under the controls: shows nothing
  Spare,      // a visible button of the resource that no command stands behind: always disabled
};

struct ToolbarItem {
  ToolbarItemKind kind = ToolbarItemKind::Separator;
  int id = 0;
};

struct ToolbarLayout {
  int resource = 0;
  int barId = 0;  // the bar's window id in the frame; 0 for the bar of a dialog
  std::string_view title;
  std::span<const ToolbarItem> items;
};

// A place on a toolbar; positions count from 0 and separators take a place too.
struct ToolbarPlace {
  int resource = 0;
  int position = 0;
};

namespace CommandCatalogue {

// Toolbar resources.
inline constexpr int kMainToolbar = 128;
inline constexpr int kViewBarToolbar = 134;
inline constexpr int kViewToolToolbar = 136;
inline constexpr int kMeshEditingToolbar = 157;
inline constexpr int kSimulationToolbar = 159;
inline constexpr int kImageEditingToolbar = 161;
inline constexpr int kCrossSectionToolbar = 155;
inline constexpr int kPlotControlToolbar = 309;
inline constexpr int kPlaybackToolbar = 184;  // the history playback dialog's own bar

// Pop-up menu resources.
inline constexpr int kCaseMenu = 229;
inline constexpr int kRunMenu = 258;
inline constexpr int kShapeMenu = 270;
inline constexpr int kToolbarsMenu = 256;

// Every command, grouped by where it belongs.
std::span<const CommandInfo> Commands();
// Null for an id that is no command (a separator, a spare button, an unknown id).
const CommandInfo* Find(int id);

// "&File", "&View", "Simulation", "Visualization", "Data", "&Help", in that order.
std::span<const TopMenu> MainMenu();
// Every place of the id in the main menu, as "&View > Toolbars > Model View"; several for a
// command with more than one entry, none for one without.
std::vector<std::string> MenuPaths(int id);

std::span<const ToolbarLayout> Toolbars();
const ToolbarLayout* FindToolbar(int resource);
std::vector<ToolbarPlace> ToolbarPlaces(int id);

std::span<const PopupMenu> PopupMenus();
const PopupMenu* FindPopupMenu(int resource);
// The ids of a pop-up menu's entries in order, 0 for a separator; empty for an unknown menu.
std::vector<int> PopupMenuIds(int resource);

}  // namespace CommandCatalogue
