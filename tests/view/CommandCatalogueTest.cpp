#include "view/CommandCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace CommandCatalogue;

std::vector<int> ToolbarIds(const ToolbarLayout& toolbar) {
  std::vector<int> ids;
  for (const ToolbarItem& item : toolbar.items) ids.push_back(item.id);
  return ids;
}

// Every command, separator and sub-menu of the main menu and the pop-up menus, with the path
// of titles above it.
void WalkMenus(const std::function<void(const MenuItem&, std::span<const MenuItem> siblings,
                                        const std::string& where)>& visit) {
  std::function<void(std::span<const MenuItem>, const std::string&)> walk =
      [&](std::span<const MenuItem> items, const std::string& where) {
        for (const MenuItem& item : items) {
          visit(item, items, where);
          if (item.kind == MenuItemKind::SubMenu)
            walk(item.items, where + " > " + std::string(item.text));
        }
      };
  for (const TopMenu& menu : MainMenu()) walk(menu.items, std::string(menu.title));
  for (const PopupMenu& menu : PopupMenus())
    walk(menu.items, "pop-up " + std::to_string(menu.resource));
}

bool IsOnAnyToolbar(int id) { return !ToolbarPlaces(id).empty(); }

bool IsInAnyPopupMenu(int id) {
  for (const PopupMenu& menu : PopupMenus())
    for (const MenuItem& item : menu.items)
      if (item.id == id) return true;
  return false;
}

TEST(CommandCatalogue, GivesEveryCommandItsOwnIdAndName) {
  std::set<int> ids;
  std::set<std::string_view> names;
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(command.id);
    EXPECT_TRUE(ids.insert(command.id).second) << "id used twice";
    EXPECT_TRUE(names.insert(command.name).second) << command.name << " used twice";
    ASSERT_GT(command.name.size(), 3u);
    EXPECT_EQ(command.name.substr(0, 3), "ID_");
    EXPECT_NE(command.name.back(), '_');
    for (char c : command.name)
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_')
          << command.name;
  }
}

TEST(CommandCatalogue, FindsEveryCommandByItsIdAndNothingElse) {
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(command.id);
    EXPECT_EQ(Find(command.id), &command);
  }
  // A separator, an unknown id, and a resource button that only lies under the controls.
  for (int id : {0, 1, 32770, 32863, 32883, 99999}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Find(id), nullptr);
  }
}

TEST(CommandCatalogue, BuildsEachToolbarFromItsResourceInOrder) {
  struct Case {
    int resource;
    int barId;
    std::vector<int> ids;  // 0 stands for a separator
  };
  std::vector<int> crossSection = {32854, 32883, 32856, 32855, 32857, 32858, 32859};
  for (int id = 32862; id <= 32878; ++id) crossSection.push_back(id);
  crossSection.insert(crossSection.end(), {32860, 32861, 32879, 32880, 32881, 32882});
  std::vector<int> plotControl = {33075, 32883, 33076, 33077, 33078, 33080,
                                  33079, 33100, 32864, 32865, 32866, 32867};
  plotControl.insert(plotControl.end(), 16, 32863);
  plotControl.insert(plotControl.end(), {0, 33081, 33082});

  const Case cases[] = {
      {128, 59392, {57601, 57603, 0, 57607, 0, 57664}},
      {134, 123, {32844, 32784, 0, 32853, 32845, 32846, 0,     32966, 0,     33014, 32968, 32814, 0,
                  32831, 32832, 0, 32976, 32835, 32836, 32958, 32957, 32834, 32837, 32838}},
      {136, 125, {32850, 0,     32786, 0,     33016, 32771, 32939, 32940, 32772,
                  32773, 0,     32840, 32841, 32849, 32843, 32842, 0,     32803,
                  32809, 32810, 32811, 32812, 32813, 0,     32960, 32929, 32839}},
      {157,
       127,
       {32888, 32889, 32886, 32887, 33085, 32892, 32894, 32893, 0, 33047, 33048, 0, 32897, 32925,
        32898, 32899, 0, 33074}},
      {159, 126, {32900, 32967, 32901, 0,     32903, 32910, 0,     32913, 32963, 32964, 0,    32905,
                  32904, 32907, 32908, 0,     33007, 33008, 0,     33043, 33044, 33045, 0,    32902,
                  32909, 32954, 33036, 32952, 32953, 32948, 32950, 32949, 32951, 32956, 32955}},
      {161,
       128,
       {32914, 32915, 32916, 32917, 32918, 32919, 32920, 32921, 32922, 0, 32928, 32924, 32923,
        33116}},
      {155, 122, crossSection},
      {309, 120, plotControl},
      {184, 0, {32931, 32932, 32934, 32933, 32935, 0, 32936, 32937, 32938}},
  };
  ASSERT_EQ(Toolbars().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    const ToolbarLayout* toolbar = FindToolbar(c.resource);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->barId, c.barId);
    EXPECT_EQ(ToolbarIds(*toolbar), c.ids);
  }
  EXPECT_EQ(crossSection.size(), 30u);
  EXPECT_EQ(plotControl.size(), 31u);
  EXPECT_EQ(FindToolbar(131), nullptr);
}

TEST(CommandCatalogue, PutsCommandsAtThePlacesTheirToolbarsGiveThem) {
  struct Case {
    int id;
    int resource;
    int position;
  };
  const Case cases[] = {
      {32888, kMeshEditingToolbar, 0},   {32889, kMeshEditingToolbar, 1},
      {32886, kMeshEditingToolbar, 2},   {32887, kMeshEditingToolbar, 3},
      {32892, kMeshEditingToolbar, 5},   {32894, kMeshEditingToolbar, 6},
      {32893, kMeshEditingToolbar, 7},   {33047, kMeshEditingToolbar, 9},
      {33048, kMeshEditingToolbar, 10},  {32897, kMeshEditingToolbar, 12},
      {32925, kMeshEditingToolbar, 13},  {33074, kMeshEditingToolbar, 17},
      {32976, kViewToolbar, 16},         {32853, kViewToolbar, 3},
      {32900, kSimulationToolbar, 0},    {32901, kSimulationToolbar, 2},
      {32879, kCrossSectionToolbar, 26}, {33081, kPlotControlToolbar, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::vector<ToolbarPlace> places = ToolbarPlaces(c.id);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].resource, c.resource);
    EXPECT_EQ(places[0].position, c.position);
  }
  // Sixteen times under the 3D bar's controls, once under the cross-section bar's.
  EXPECT_EQ(ToolbarPlaces(32863).size(), 17u);
  EXPECT_EQ(ToolbarPlaces(32883).size(), 2u);
  EXPECT_TRUE(ToolbarPlaces(33083).empty());
  EXPECT_TRUE(ToolbarPlaces(0).empty());
}

TEST(CommandCatalogue, KeepsTheControlsOverTheLeadingButtonsOfTheirBars) {
  struct Case {
    int resource;
    std::size_t covered;  // how many leading items the controls stand over
  };
  for (const Case& c : {Case{kCrossSectionToolbar, 23}, Case{kPlotControlToolbar, 28}}) {
    SCOPED_TRACE(c.resource);
    const ToolbarLayout* toolbar = FindToolbar(c.resource);
    ASSERT_NE(toolbar, nullptr);
    for (std::size_t i = 0; i < toolbar->items.size(); ++i) {
      SCOPED_TRACE(i);
      const ToolbarItemKind kind = toolbar->items[i].kind;
      const bool underControls =
          kind == ToolbarItemKind::Control || kind == ToolbarItemKind::Covered;
      EXPECT_EQ(underControls, i < c.covered);
    }
  }
  // The visible buttons that no command stands behind.
  std::vector<int> spare;
  for (const ToolbarLayout& toolbar : Toolbars())
    for (const ToolbarItem& item : toolbar.items)
      if (item.kind == ToolbarItemKind::Spare) spare.push_back(item.id);
  EXPECT_EQ(spare, (std::vector<int>{32878, 32880, 32881, 32882}));
}

TEST(CommandCatalogue, BacksEveryToolbarButtonAndControlWithAnOfferedCommand) {
  for (const ToolbarLayout& toolbar : Toolbars()) {
    for (const ToolbarItem& item : toolbar.items) {
      SCOPED_TRACE(std::to_string(toolbar.resource) + " item " + std::to_string(item.id));
      const CommandInfo* command = Find(item.id);
      switch (item.kind) {
        case ToolbarItemKind::Separator:
          EXPECT_EQ(item.id, 0);
          break;
        case ToolbarItemKind::Covered:
        case ToolbarItemKind::Spare:
          EXPECT_EQ(command, nullptr);
          break;
        case ToolbarItemKind::Button:
        case ToolbarItemKind::Control:
          ASSERT_NE(command, nullptr);
          EXPECT_TRUE(command->offered);
          EXPECT_EQ(command->control != ControlKind::None, item.kind == ToolbarItemKind::Control);
          break;
      }
    }
  }
}

TEST(CommandCatalogue, OrdersTheTopMenusAsTheMenuBarShowsThem) {
  std::vector<std::string_view> titles;
  for (const TopMenu& menu : MainMenu()) titles.push_back(menu.title);
  EXPECT_EQ(titles, (std::vector<std::string_view>{"&File", "&View", "Simulation", "Visualization",
                                                   "Data", "&Help"}));
}

TEST(CommandCatalogue, WritesEveryMenuEntryWellFormed) {
  WalkMenus([](const MenuItem& item, std::span<const MenuItem> siblings, const std::string& where) {
    SCOPED_TRACE(where + " > " + std::string(item.text));
    const std::size_t index = static_cast<std::size_t>(&item - siblings.data());
    if (item.kind == MenuItemKind::Separator) {
      EXPECT_EQ(item.id, 0);
      EXPECT_TRUE(item.text.empty());
      EXPECT_NE(index, 0u) << "a menu opens with a separator";
      EXPECT_NE(index + 1, siblings.size()) << "a menu ends with a separator";
      if (index > 0) {
        EXPECT_NE(siblings[index - 1].kind, MenuItemKind::Separator);
      }
      return;
    }
    ASSERT_FALSE(item.text.empty());
    EXPECT_NE(item.text.front(), ' ');
    const std::string_view label = item.text.substr(0, item.text.find('\t'));
    EXPECT_NE(label.back(), ' ');
    EXPECT_LE(std::count(label.begin(), label.end(), '&'), 1);
    const std::size_t mnemonic = label.find('&');
    if (mnemonic != std::string_view::npos) {
      ASSERT_LT(mnemonic + 1, label.size());
      EXPECT_NE(label[mnemonic + 1], ' ');
    }
    if (item.kind == MenuItemKind::SubMenu) {
      EXPECT_EQ(item.id, 0);
      EXPECT_FALSE(item.items.empty());
      EXPECT_EQ(label, item.text) << "a sub-menu has no accelerator";
      return;
    }
    const CommandInfo* command = Find(item.id);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->offered);
    EXPECT_EQ(command->control, ControlKind::None);
    const std::size_t tab = item.text.find('\t');
    if (tab != std::string_view::npos) {
      EXPECT_EQ(item.text.substr(tab + 1), command->shortcut);
    }
  });
}

TEST(CommandCatalogue, SpellsTheMenuPathsAsTheyAreWritten) {
  struct Case {
    int id;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {57601, {"&File > &Open Geometry File...\tCtrl+O"}},
      {33011, {"&File > Open Project File..."}},
      {57603, {"&File > &Save Project File\tCtrl+S"}},
      {33010, {"&File > Save as Geometry File"}},
      {32927, {"&File > Import > Bitmap Image (*.bmp)"}},
      {32930, {"&File > Import > Scatter Points (*.mesh_xyz)"}},
      {33107, {"&File > Import > Measured Cross Sections (*.mesh_mcs)"}},
      {33063, {"&File > Import > Digital Elevation Model (ASCII ) (*.asc)"}},
      {33022, {"&File > Import > Shape File (*.shp)"}},
      {32851, {"&File > Export As > Bitmap (*.bmp)"}},
      {57606, {"&File > P&rint Setup..."}},
      {57616, {"&File > Recent File"}},
      {57665, {"&File > E&xit"}},
      {32850, {"&View > Select"}},
      {32771, {"&View > &Zoom"}},
      {32772, {"&View > Pan"}},
      {32773, {"&View > Zoom to Full Size"}},
      {32939, {"&View > Increasingly Zoom In"}},
      {32940, {"&View > Increasingly Zoom Out"}},
      {32785, {"&View > View 2D"}},
      {32786, {"&View > View 3D"}},
      {32803, {"&View > Rotate"}},
      {32809, {"&View > Increase Scale in Z Direction"}},
      {32810, {"&View > Decrease Scale in Z Direction"}},
      {32811, {"&View > Light Effect"}},
      {32813, {"&View > Texture Effect"}},
      {32812, {"&View > 3D Frame"}},
      {32960, {"&View > Options..."}},
      {32783, {"&View > Toolbars > File View"}},
      {32844, {"&View > Toolbars > Model View"}},
      {32853, {"&View > Toolbars > XY Plot View", "Visualization > 2D XY Plot"}},
      {32900, {"Simulation > Wizard..."}},
      {32901, {"Simulation > Run Simulation..."}},
      {32967, {"Simulation > Run Properties..."}},
      {32903, {"Simulation > Set Flow Parameters..."}},
      {32910, {"Simulation > Set Sediment Parameters..."}},
      {32904, {"Simulation > Set Boundary Conditions > Add Node String"}},
      {32905, {"Simulation > Set Boundary Conditions > Select Node string"}},
      {32908, {"Simulation > Set Boundary Conditions > Modify Node String"}},
      {32902, {"Simulation > Set Initial Conditions > Set Flow I.C."}},
      {32909, {"Simulation > Set Initial Conditions > Set Sediment I.C."}},
      {32954, {"Simulation > Set Initial Conditions > Define a Rectangular Region"}},
      {32953, {"Simulation > Set Initial Conditions > Interpolate in J Direction"}},
      {32956, {"Simulation > Set Initial Conditions > Save a Polygon..."}},
      {32913, {"Simulation > Edit Monitor Points > Add Monitor Point"}},
      {32964, {"Simulation > Edit Monitor Points > Save Monitor Points"}},
      {32775, {"Visualization > Flow Intermediate File"}},
      {32776, {"Visualization > Flow Final File ..."}},
      {32778, {"Visualization > Flow History File Editor ..."}},
      {32781, {"Visualization > Sediment History File"}},
      {32966, {"Data > Probe..."}},
      {32970, {"Data > Extract from Polyline..."}},
      {32845, {"Data > Table..."}},
      {57664, {"&Help > &About QOVA_GUI..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(MenuPaths(c.id), c.paths);
  }
}

TEST(CommandCatalogue, GivesToolbarOnlyAndShortcutOnlyCommandsNoMenuEntry) {
  // Toolbar buttons without an entry, New Project (Ctrl+N alone), the 3D bar's toggle (only
  // in the "Toolbars" pop-up menu) and the pop-up menus' own commands.
  for (int id : {33007, 33008, 33043, 33044, 33045, 32955, 32958, 32957, 33016,
                 32888, 33074, 33047, 32897, 32846, 32968, 32929, 32842, 32914,
                 32922, 32860, 32879, 33081, 57600, 33083, 32975, 33015, 33023}) {
    SCOPED_TRACE(id);
    ASSERT_NE(Find(id), nullptr);
    EXPECT_TRUE(MenuPaths(id).empty());
  }
}

TEST(CommandCatalogue, LeavesCommandsThatNothingSendsOutOfEveryMenuAndToolbar) {
  std::vector<int> notOffered;
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(command.id);
    const bool placed = !MenuPaths(command.id).empty() || IsOnAnyToolbar(command.id) ||
                        IsInAnyPopupMenu(command.id);
    if (command.offered) {
      EXPECT_TRUE(placed || !command.shortcut.empty()) << "offered but nowhere to be found";
    } else {
      EXPECT_FALSE(placed);
      EXPECT_TRUE(command.shortcut.empty());
      notOffered.push_back(command.id);
    }
  }
  // Handlers other code calls directly (parameter sheets and results opened from the project
  // tree) or that nothing calls at all.
  for (int id : {33017, 33025, 33019, 33029, 33118, 33111, 33119, 32895, 33037, 33066}) {
    SCOPED_TRACE(id);
    EXPECT_NE(std::find(notOffered.begin(), notOffered.end(), id), notOffered.end());
  }
  // Model modes, sand-bag tools and the shape toolbar that is never created are no commands.
  for (int id : {33068, 33069, 33102, 33070, 33071, 33094, 33095, 33096, 33049, 33057, 33067, 32815,
                 32830, 32833}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Find(id), nullptr);
  }
}

TEST(CommandCatalogue, FillsThePopupMenusOfTheFileViewAndTheBars) {
  struct Case {
    int resource;
    std::string_view title;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {229, "Run", {33015, 0, 32975, 0, 32973, 32971, 32972, 0, 32974}},
      {258, "Run", {32972}},
      {270, "Shape", {33023, 33024}},
      {256,
       "Toolbars",
       {32783, 32979, 59392, 32978, 32844, 32977, 59393, 32784, 32980, 32981, 32853, 33083}},
  };
  ASSERT_EQ(PopupMenus().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    const PopupMenu* menu = FindPopupMenu(c.resource);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title, c.title);
    EXPECT_EQ(PopupMenuIds(c.resource), c.ids);
    for (int id : c.ids)
      if (id != 0) {
        EXPECT_NE(Find(id), nullptr) << id;
      }
  }
  std::vector<std::string_view> caseTexts;
  for (const MenuItem& item : FindPopupMenu(kCaseMenu)->items) caseTexts.push_back(item.text);
  EXPECT_EQ(caseTexts, (std::vector<std::string_view>{"Refresh", "", "Load", "", "New...",
                                                      "Clone...", "Delete", "", "Properties..."}));
  std::vector<std::string_view> toolbarTexts;
  for (const MenuItem& item : FindPopupMenu(kToolbarsMenu)->items)
    toolbarTexts.push_back(item.text);
  EXPECT_EQ(toolbarTexts, (std::vector<std::string_view>{
                              "File View", "Image Editing", "Standard", "Mesh Editing",
                              "Model View", "Simulation", "Status Bar", "Variable View",
                              "View Tool", "View", "XY Plot View", "3D Plot Control"}));
  EXPECT_TRUE(PopupMenuIds(128).empty());
}

TEST(CommandCatalogue, OffersTheToolbarsPopupInTheViewMenuWithoutThe3DPlotControl) {
  const MenuItem* toolbars = nullptr;
  for (const MenuItem& item : MainMenu()[1].items)
    if (item.kind == MenuItemKind::SubMenu && item.text == "Toolbars") toolbars = &item;
  ASSERT_NE(toolbars, nullptr);
  std::vector<int> ids;
  for (const MenuItem& item : toolbars->items) ids.push_back(item.id);
  std::vector<int> expected = PopupMenuIds(kToolbarsMenu);
  expected.erase(std::remove(expected.begin(), expected.end(), 33083), expected.end());
  EXPECT_EQ(ids, expected);
}

TEST(CommandCatalogue, KeepsTheStatusAndTooltipTextsAsWritten) {
  struct Case {
    int id;
    std::string_view status;
    std::string_view tooltip;
  };
  const Case cases[] = {
      // Typos and odd blanks stay.
      {32968, "Show/Hide Boundary Condition Vectors", "Shw/Hide Boundary Condition Vectors"},
      {32810, "Decrease Z Scale", " Decrease Z Scale"},
      {32838, "Show Contour with Flood + Line ", " Show Contour with Flood + Lines"},
      {32836, "Show Contour Lines with Varied Colors", "Show Contour Lines with Varied Colors."},
      {32843, "Show/Hide XYZ Axis", "Show/Hide XYZAxis"},
      {32839, "Show/Hide Points", "Show Points"},
      {32888, "ADD I Line", "Add I Line"},
      {32855, "Select j cross section", "Select J Cross Section"},
      {32854, "Select datatype", "Select Data Type"},
      {33016, "Measure Distance between Two Points", "Measure Distance bewteen Two Points"},
      {33007, "Add Hydraulic Structure", "Add Hydraulic structure"},
      {32964, "Save Monitor Points", "Show/Hide Monitor Points"},
      {32967, "Case Properties", "Case Properties..."},
      {32844, "Show/Hide Project View", "Show/Hide Project View"},
      {57600, "Create a new document", "New"},
      {32779, "Load Sediment Intermediate Results", "Load Sediment Intermediate Results"},
      {32975, "Load a Run", "Load a Run"},
      {32973, "Create a new Run", "Create a new Run"},
      {32901, "Run Simulation", "Run Simulation"},
      {32899, "Save Changes to a New Run", "Save Changes to a New Run"},
      {32786, "3D", "3D"},
      {32811, "Light ON/OFF", "Light ON/OFF"},
      // Entries that hold only a tooltip.
      {33011, "", "Open Project File."},
      {33010, "", "Save as Geometry File"},
      {33047, "", "Extend Mesh Upstream"},
      {33074, "", "Generate Rectangular Mesh"},
      {32879, "", "Switch X axis from I/J number to distance"},
      // One text given, the name fills the other half.
      {57603, "Save Project", "Save Project File"},
      {33085, "Vertical Distribution", "3D Vertical Distribution"},
      {32845, "Tabular Data", "Tabular Data"},
      {32900, "Simulation Wizard", "Simulation Wizard"},
      // No string of their own: the name serves as both.
      {32775, "Flow Intermediate File", "Flow Intermediate File"},
      {32853, "XY Plot View", "XY Plot View"},
      {32923, "Set Editing Properties", "Set Editing Properties"},
      {32929, "Show/Hide Image", "Show/Hide Image"},
      {32958, "Add Contour Label", "Add Contour Label"},
      {32938, "Create AVI", "Create AVI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CommandInfo* command = Find(c.id);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->status, c.status);
    EXPECT_EQ(command->tooltip, c.tooltip);
  }
}

TEST(CommandCatalogue, BindsTheFrameAcceleratorsAndNoOtherShortcut) {
  struct Case {
    int id;
    std::string_view shortcut;
  };
  const Case cases[] = {
      {57600, "Ctrl+N"}, {57601, "Ctrl+O"}, {57603, "Ctrl+S"},
      {57607, "Ctrl+P"}, {57680, "F6"},     {57681, "Shift+F6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(Find(c.id), nullptr);
    EXPECT_EQ(Find(c.id)->shortcut, c.shortcut);
  }
  std::size_t withShortcut = 0;
  for (const CommandInfo& command : Commands())
    if (!command.shortcut.empty()) ++withShortcut;
  EXPECT_EQ(withShortcut, std::size(cases));
}

TEST(CommandCatalogue, MarksTheCommandsThatCarryACheckMark) {
  struct Case {
    int id;
    bool checkable;
  };
  const Case cases[] = {
      {32850, true},  {32771, true},  {32772, true},  {32786, true},  {32844, true},
      {32853, true},  {59393, true},  {32784, true},  {32776, true},  {32966, true},
      {32831, true},  {33074, true},  {32922, true},  {32879, true},  {32856, true},
      {32773, false}, {32939, false}, {32897, false}, {32842, false}, {32846, false},
      {32777, false}, {32901, false}, {32964, false}, {33036, false}, {32914, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(Find(c.id), nullptr);
    EXPECT_EQ(Find(c.id)->checkable, c.checkable);
  }
}

TEST(CommandCatalogue, DescribesTheControlsOfTheTwoControlBars) {
  struct Case {
    int id;
    ControlKind kind;
    std::string_view caption;
  };
  const Case cases[] = {
      {32854, ControlKind::ComboBox, ""},       {32856, ControlKind::RadioButton, "I "},
      {32855, ControlKind::RadioButton, "J "},  {32857, ControlKind::RadioButton, "MCS"},
      {32858, ControlKind::Slider, ""},         {32859, ControlKind::ReadOnlyField, ""},
      {33075, ControlKind::ComboBox, ""},       {33076, ControlKind::RadioButton, "IJ "},
      {33077, ControlKind::RadioButton, "KI "}, {33078, ControlKind::RadioButton, "JK "},
      {33080, ControlKind::Slider, ""},         {33079, ControlKind::ReadOnlyField, ""},
      {33100, ControlKind::ReadOnlyField, ""},  {32860, ControlKind::None, ""},
      {33081, ControlKind::None, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(Find(c.id), nullptr);
    EXPECT_EQ(Find(c.id)->control, c.kind);
    EXPECT_EQ(Find(c.id)->caption, c.caption);
  }
}

TEST(CommandCatalogue, LeavesOnlyView2DAndThePlaneVariableFieldWithoutAHandlerForGood) {
  std::vector<int> handlerless;
  for (const CommandInfo& command : Commands())
    if (command.noHandler) handlerless.push_back(command.id);
  EXPECT_EQ(handlerless, (std::vector<int>{32785, 33100}));
  ASSERT_NE(Find(32783), nullptr);
  EXPECT_FALSE(Find(32783)->noHandler) << "File View toggles its panel like Variable View";
}

}  // namespace
