/*
 * Checks the tables that describe the program's commands, toolbars, main menu and pop-up menus, in
 * two ways. Some tests compare them with literal lists of ids, titles and texts, so an intended
 * change to the catalogue must be repeated here. Others walk the tables and hold them to rules
 * that tie them together, such as a toolbar button or a menu entry leading to an offered command.
 * Small helpers flatten toolbars and menus for both kinds. The tests only read the catalogue and
 * share no fixture, so they can run in any order.
 */
#include "view/CommandCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "view/CommandIds.h"
#include "view/FrameRules.h"

namespace {

using namespace CommandCatalogue;

// Separators stay in the list with their id 0, so an index in the result is the same as the item's
// position on the toolbar.
std::vector<int> ToolbarIds(const ToolbarLayout& toolbar) {
  std::vector<int> ids;
  for (const ToolbarItem& item : toolbar.items) ids.push_back(item.id);
  return ids;
}

// Every command, separator and sub-menu of the main menu and the pop-up menus, with the path
// of titles above it.
void WalkMenus(const std::function<void(const MenuItem&, std::span<const MenuItem> siblings,
                                        const std::string& where)>& visit) {
  // Held in a std::function because the lambda has to call itself for sub-menus; it captures walk
  // by reference, which is valid as long as the calls are made inside WalkMenus.
  std::function<void(std::span<const MenuItem>, const std::string&)> walk =
      [&](std::span<const MenuItem> items, const std::string& where) {
        for (const MenuItem& item : items) {
          // The visitor gets the element itself and the whole list it lies in, not a copy, so that
          // it can work out the item's index from the two addresses. A sub-menu's own entry is
          // visited before its contents.
          visit(item, items, where);
          // The path grows by one title per level: the entries of Import in the File menu are
          // visited with "&File > Import". Mnemonic marks are left in.
          if (item.kind == MenuItemKind::SubMenu)
            walk(item.items, where + " > " + std::string(item.text));
        }
      };
  for (const TopMenu& menu : MainMenu()) walk(menu.items, std::string(menu.title));
  // Pop-up menus are named by their resource number, as in "pop-up 229", since two of them share
  // the title "Run" and a title alone would not tell which one failed.
  for (const PopupMenu& menu : PopupMenus())
    walk(menu.items, "pop-up " + std::to_string(menu.resource));
}

// Counts buttons without a command too: ToolbarPlaces also reports ids that only lie under the
// controls.
bool IsOnAnyToolbar(int id) { return !ToolbarPlaces(id).empty(); }

// Looks at the top level of each pop-up menu and does not go into sub-menus. That is enough while
// the pop-up menus are flat; a command placed in a nested one would be taken for unplaced by the
// test of offered commands.
bool IsInAnyPopupMenu(int id) {
  for (const PopupMenu& menu : PopupMenus())
    for (const MenuItem& item : menu.items)
      if (item.id == id) return true;
  return false;
}

// Ids and names are each collected in a set, whose insert reports false in its second member when
// the value is already there, so the failure is traced to the later of the two commands.
TEST(CommandCatalogue, GivesEveryCommandItsOwnIdAndName) {
  std::set<int> ids;
  std::set<std::string_view> names;
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(command.id);
    EXPECT_TRUE(ids.insert(command.id).second) << "id used twice";
    EXPECT_TRUE(names.insert(command.name).second) << command.name << " used twice";
    // Must stay an ASSERT ahead of the checks below, which take the first three characters and the
    // last one. It also turns away a name that is nothing but the "ID_" prefix.
    ASSERT_GT(command.name.size(), 3u);
    EXPECT_EQ(command.name.substr(0, 3), "ID_");
    EXPECT_NE(command.name.back(), '_');
    // Names are limited to capitals, digits and underscores. The casts are needed because isupper
    // and isdigit are undefined for a negative char.
    for (char c : command.name)
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                  std::isdigit(static_cast<unsigned char>(c)) || c == '_')
          << command.name;
  }
}

TEST(CommandCatalogue, FindsEveryCommandByItsIdAndNothingElse) {
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(command.id);
    // Compares addresses, not contents: Find has to return the entry inside the table that
    // Commands() gives out. A copy with equal fields would fail, and so would the second of two
    // entries sharing an id.
    EXPECT_EQ(Find(command.id), &command);
  }
  // A separator, unknown ids (one just under the first command), and resource buttons that only
  // lie under the controls.
  const int absent[] = {0, 1, kViewZoom - 1, kButton32863, kButton32883, 99999};
  for (int id : absent) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Find(id), nullptr);
  }
}

// Compares the full id list of each toolbar, separators included, so an added, removed or moved
// button shows up. Toolbars are looked up by resource number, which leaves the order of the cases
// free.
TEST(CommandCatalogue, BuildsEachToolbarFromItsResourceInOrder) {
  struct Case {
    int resource;
    // The frame's bar that the toolbar fills; the playback toolbar is expected to have 0 here.
    int barId;
    std::vector<int> ids;  // 0 stands for a separator
  };
  // The cross-section list is built in three parts: 7 leading items, the run of ids from
  // kButton32862 to kButton32878, and 6 closing ones. The loop relies on the ids in that run being
  // consecutive numbers.
  std::vector<int> crossSection = {kDataTypeCombo,       kButton32883,         kSelectICrossSection,
                                   kSelectJCrossSection, kSelectKCrossSection, kSectionSlider,
                                   kSectionNumber};
  for (int id = kButton32862; id <= kButton32878; ++id) crossSection.push_back(id);
  crossSection.insert(crossSection.end(),
                      {kAddACrossSection, kDeleteACrossSection, kSwitchXAxisToDistance,
                       kButton32880, kButton32881, kButton32882});
  std::vector<int> plotControl = {kPlaneCombo,  kButton32883, kPlaneIJ,     kPlaneKI,
                                  kPlaneJK,     kPlaneSlider, kPlaneNumber, kPlaneName,
                                  kButton32864, kButton32865, kButton32866, kButton32867};
  // This is the count-and-value form of insert: 16 copies of the same id, not a range. They fill
  // positions 12 to 27, so the separator that follows stands at 28 and kAddAPlane at 29.
  plotControl.insert(plotControl.end(), 16, kButton32863);
  plotControl.insert(plotControl.end(), {0, kAddAPlane, kDeleteAPlane});

  const Case cases[] = {
      {kMainToolbar,
       FrameBars::kStandard,
       {kFileOpen, kFileSaveProjectFile, 0, kFilePrint, 0, kAppAbout}},
      {kViewBarToolbar,
       FrameBars::kView,
       {kViewModelView,
        kViewVariableView,
        0,
        kViewXYPlot,
        kDataTable,
        kHistoryFileEditor,
        0,
        kDataProbe,
        0,
        kShowHideBankErosionHistory,
        kShowHideBCVectors,
        kShowHideMesh,
        0,
        kShowHideVelocityField,
        kShowUniformVelocityField,
        0,
        kShowHideDryArea,
        kShowHideContourLine,
        kShowContourLinesVariedColors,
        kAddContourLabel,
        kDeleteContourLabel,
        kShowHideColorShading,
        kShowHideFloodedContour,
        kShowContourFloodAndLine}},
      {kViewToolToolbar,
       FrameBars::kViewTool,
       {kViewSelect,
        0,
        kView3D,
        0,
        kMeasureDistance,
        kViewZoom,
        kViewIncreasinglyZoomIn,
        kViewIncreasinglyZoomOut,
        kViewPan,
        kViewZoomToFullSize,
        0,
        kShowHideLegend,
        kShowHideTitle,
        kShowHideSimulationTime,
        kShowHideXYZAxis,
        kAddText,
        0,
        kViewRotate,
        kViewIncreaseZScale,
        kViewDecreaseZScale,
        kViewLightEffect,
        kView3DFrame,
        kViewTextureEffect,
        0,
        kViewOptions,
        kShowHideImage,
        kShowHidePoints}},
      {kMeshEditingToolbar,
       FrameBars::kMeshEditing,
       {kAddILine, kDeleteILine, kAddJLine, kDeleteJLine, kVerticalDistribution, kMoveNode,
        kMoveILine, kMoveJLine, 0, kExtendMeshUpstream, kExtendMeshDownstream, 0, kUndo,
        kRestorePreviousUndo, kSaveChangesToCurrentRun, kSaveChangesToANewRun, 0,
        kGenerateRectangularMesh}},
      {kSimulationToolbar,
       FrameBars::kSimulation,
       {kSimulationWizard,
        kRunProperties,
        kRunSimulation,
        0,
        kSetFlowParameters,
        kSetSedimentParameters,
        0,
        kAddMonitorPoint,
        kDeleteMonitorPoint,
        kSaveMonitorPoints,
        0,
        kSelectNodeString,
        kAddNodeString,
        kDeleteNodeString,
        kModifyNodeString,
        0,
        kAddHydraulicStructure,
        kDeleteHydraulicStructure,
        0,
        kAddPointDischarge,
        kDeletePointDischarge,
        kSelectPointDischarge,
        0,
        kSetFlowIC,
        kSetSedimentIC,
        kDefineRectangularRegion,
        kSetValuesForWholeDomain,
        kInterpolateInI,
        kInterpolateInJ,
        kDefinePolygon,
        kDeletePolygon,
        kSelectPolygon,
        kUndoPolygonPoint,
        kSavePolygon,
        kShowHidePolygon}},
      {kImageEditingToolbar,
       FrameBars::kImageEditing,
       {kZoomInImage, kZoomOutImage, kRotateImageAnticlockwise, kRotateImageClockwise,
        kMoveImageLeft, kMoveImageRight, kMoveImageUpward, kMoveImageDownward, kPanImage, 0,
        kSelectReferencePoint, kTransformCoordinates, kSetImageEditingProperties, kDeleteImage}},
      {kCrossSectionToolbar, FrameBars::kCrossSection, crossSection},
      {kPlotControlToolbar, FrameBars::kPlotControl, plotControl},
      {kPlaybackToolbar,
       0,
       {kPlayFrame, kNextFrame, kLastFrame, kPreviousFrame, kFirstFrame, 0, kExtractFrameData,
        kExportImage, kCreateAVI}},
  };
  // Together with the lookup of each distinct resource below, the equal count rules out a toolbar
  // that the cases do not mention.
  ASSERT_EQ(Toolbars().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    const ToolbarLayout* toolbar = FindToolbar(c.resource);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->barId, c.barId);
    EXPECT_EQ(ToolbarIds(*toolbar), c.ids);
  }
  // Checks the lists put together above rather than the catalogue: 7 + 17 + 6 = 30 items and 12 +
  // 16 + 3 = 31. If the ids of the run stopped being consecutive, the first sum would no longer
  // hold.
  EXPECT_EQ(crossSection.size(), 30u);
  EXPECT_EQ(plotControl.size(), 31u);
  // A number that belongs to no toolbar gives null, not some default toolbar.
  EXPECT_EQ(FindToolbar(131), nullptr);
}

// Positions count from 0 and include separators. On the mesh editing toolbar kMoveJLine is at 7
// and a separator takes 8, so kExtendMeshUpstream is at 9; adding or dropping a separator shifts
// the commands after it.
TEST(CommandCatalogue, PutsCommandsAtThePlacesTheirToolbarsGiveThem) {
  struct Case {
    int id;
    int resource;
    int position;
  };
  const Case cases[] = {
      {kAddILine, kMeshEditingToolbar, 0},
      {kDeleteILine, kMeshEditingToolbar, 1},
      {kAddJLine, kMeshEditingToolbar, 2},
      {kDeleteJLine, kMeshEditingToolbar, 3},
      {kMoveNode, kMeshEditingToolbar, 5},
      {kMoveILine, kMeshEditingToolbar, 6},
      {kMoveJLine, kMeshEditingToolbar, 7},
      {kExtendMeshUpstream, kMeshEditingToolbar, 9},
      {kExtendMeshDownstream, kMeshEditingToolbar, 10},
      {kUndo, kMeshEditingToolbar, 12},
      {kRestorePreviousUndo, kMeshEditingToolbar, 13},
      {kGenerateRectangularMesh, kMeshEditingToolbar, 17},
      {kShowHideDryArea, kViewBarToolbar, 16},
      {kViewXYPlot, kViewBarToolbar, 3},
      {kSimulationWizard, kSimulationToolbar, 0},
      {kRunSimulation, kSimulationToolbar, 2},
      {kSwitchXAxisToDistance, kCrossSectionToolbar, 26},
      {kAddAPlane, kPlotControlToolbar, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::vector<ToolbarPlace> places = ToolbarPlaces(c.id);
    // Stops the test before places[0] is read from an empty list, and also demands that these
    // commands stand on one toolbar only.
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].resource, c.resource);
    EXPECT_EQ(places[0].position, c.position);
  }
  // Sixteen times under the 3D bar's controls, once under the cross-section bar's.
  EXPECT_EQ(ToolbarPlaces(kButton32863).size(), 17u);
  // Once on each of the two control bars, at position 1 of both.
  EXPECT_EQ(ToolbarPlaces(kButton32883).size(), 2u);
  // A real command that is reached through the "Toolbars" pop-up menu and has no button, so the
  // empty answer is not that of an unknown id.
  EXPECT_TRUE(ToolbarPlaces(kView3DPlotControlBar).empty());
  // Id 0 marks separators, which the toolbars do contain, yet they are not reported as places of a
  // command.
  EXPECT_TRUE(ToolbarPlaces(0).empty());
}

// The controls hide a run of buttons at the start of their bar, and that run must have no gap. For
// the cross-section bar it is 7 leading items and the 16 buttons kButton32862 to kButton32877, 23
// in all; for the 3D bar it is 12 leading items and 16 repeated buttons, 28 in all.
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
      // Holds in both directions: an item before the limit must be a control or covered by one,
      // and an item from the limit on must be neither. Index 23 of the cross-section bar is
      // kButton32878, the first one left visible.
      EXPECT_EQ(underControls, i < c.covered);
    }
  }
  // The visible buttons that no command stands behind.
  std::vector<int> spare;
  for (const ToolbarLayout& toolbar : Toolbars())
    for (const ToolbarItem& item : toolbar.items)
      if (item.kind == ToolbarItemKind::Spare) spare.push_back(item.id);
  // The order counts here: toolbars as the catalogue lists them, then items by position.
  EXPECT_EQ(spare, (std::vector<int>{kButton32878, kButton32880, kButton32881, kButton32882}));
}

// Ties the kind of a toolbar item to what Find returns for its id. A new item kind needs a branch
// of its own here, because the switch has no default and would let it pass unchecked.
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
          // These buttons exist in the toolbar resource only. Giving one of them a command means
          // changing its kind as well.
          EXPECT_EQ(command, nullptr);
          break;
        case ToolbarItemKind::Button:
        case ToolbarItemKind::Control:
          // Has to be an ASSERT, as the lines below read through the pointer.
          ASSERT_NE(command, nullptr);
          EXPECT_TRUE(command->offered);
          // An equality of two conditions, so both mismatches fail: a plain button whose command
          // describes a control, and a control item whose command describes none.
          EXPECT_EQ(command->control != ControlKind::None, item.kind == ToolbarItemKind::Control);
          break;
      }
    }
  }
}

// The position of a title matters beyond this test, since the test of the Toolbars sub-menu takes
// the View menu by its index 1.
TEST(CommandCatalogue, OrdersTheTopMenusAsTheMenuBarShowsThem) {
  std::vector<std::string_view> titles;
  for (const TopMenu& menu : MainMenu()) titles.push_back(menu.title);
  EXPECT_EQ(titles, (std::vector<std::string_view>{"&File", "&View", "Simulation", "Visualization",
                                                   "Data", "&Help"}));
}

// Applies the same form rules to the main menu and the pop-up menus. The checks run inside a
// callback, so a return or a failed ASSERT ends the visit of that one item and the walk goes on
// with the next.
TEST(CommandCatalogue, WritesEveryMenuEntryWellFormed) {
  WalkMenus([](const MenuItem& item, std::span<const MenuItem> siblings, const std::string& where) {
    SCOPED_TRACE(where + " > " + std::string(item.text));
    // The item's index is the distance between its address and the start of its siblings, which
    // works only because WalkMenus hands over the element itself.
    const std::size_t index = static_cast<std::size_t>(&item - siblings.data());
    if (item.kind == MenuItemKind::Separator) {
      EXPECT_EQ(item.id, 0);
      EXPECT_TRUE(item.text.empty());
      EXPECT_NE(index, 0u) << "a menu opens with a separator";
      EXPECT_NE(index + 1, siblings.size()) << "a menu ends with a separator";
      // The guard is needed because a failed EXPECT does not stop the visit: for a separator at
      // index 0, reading the entry before it would run out of the list. Two separators in a row
      // are refused.
      if (index > 0) {
        EXPECT_NE(siblings[index - 1].kind, MenuItemKind::Separator);
      }
      return;
    }
    // Comes first because front() may not be called on empty text.
    ASSERT_FALSE(item.text.empty());
    EXPECT_NE(item.text.front(), ' ');
    // The label is the part before the tab: "&Save Project File\tCtrl+S" gives "&Save Project
    // File". Without a tab find returns npos, and substr then takes the whole text.
    const std::string_view label = item.text.substr(0, item.text.find('\t'));
    EXPECT_NE(label.back(), ' ');
    // One ampersand at most, as it marks the mnemonic; "E&xit" marks the x. An ampersand at the
    // very end or before a blank would mark no usable key, which the checks below rule out.
    EXPECT_LE(std::count(label.begin(), label.end(), '&'), 1);
    const std::size_t mnemonic = label.find('&');
    if (mnemonic != std::string_view::npos) {
      ASSERT_LT(mnemonic + 1, label.size());
      EXPECT_NE(label[mnemonic + 1], ' ');
    }
    if (item.kind == MenuItemKind::SubMenu) {
      // A sub-menu only opens a list and sends nothing, so it has no id and returns before the
      // command lookup further down.
      EXPECT_EQ(item.id, 0);
      EXPECT_FALSE(item.items.empty());
      EXPECT_EQ(label, item.text) << "a sub-menu has no accelerator";
      return;
    }
    const CommandInfo* command = Find(item.id);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->offered);
    // Commands that stand for a combo box, slider or other control belong on a bar and may not
    // appear as a menu entry.
    EXPECT_EQ(command->control, ControlKind::None);
    // An accelerator written in the entry must be the very text of the command's shortcut,
    // "Ctrl+O" for example. The check goes one way: an entry that shows no accelerator passes even
    // if its command has one.
    const std::size_t tab = item.text.find('\t');
    if (tab != std::string_view::npos) {
      EXPECT_EQ(item.text.substr(tab + 1), command->shortcut);
    }
  });
}

// A path is the titles joined by " > ", with ampersands, dots and the tabbed accelerator left as
// they are in the menu. Entries are compared exactly, so a changed blank or mnemonic fails.
TEST(CommandCatalogue, SpellsTheMenuPathsAsTheyAreWritten) {
  struct Case {
    int id;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {kFileOpen, {"&File > &Open Geometry File...\tCtrl+O"}},
      {kFileOpenProjectFile, {"&File > Open Project File..."}},
      {kFileSaveProjectFile, {"&File > &Save Project File\tCtrl+S"}},
      {kFileSaveAsGeometryFile, {"&File > Save as Geometry File"}},
      {kFileImportBitmapImage, {"&File > Import > Bitmap Image (*.bmp)"}},
      {kFileImportScatterPoints, {"&File > Import > Scatter Points (*.mesh_xyz)"}},
      {kFileImportMeasuredCrossSections, {"&File > Import > Measured Cross Sections (*.mesh_mcs)"}},
      {kFileImportDEM, {"&File > Import > Digital Elevation Model (ASCII ) (*.asc)"}},
      {kFileImportShapeFile, {"&File > Import > Shape File (*.shp)"}},
      {kFileExportAsBitmap, {"&File > Export As > Bitmap (*.bmp)"}},
      {kFilePrintSetup, {"&File > P&rint Setup..."}},
      {kFileMRUFile1, {"&File > Recent File"}},
      {kAppExit, {"&File > E&xit"}},
      {kViewSelect, {"&View > Select"}},
      {kViewZoom, {"&View > &Zoom"}},
      {kViewPan, {"&View > Pan"}},
      {kViewZoomToFullSize, {"&View > Zoom to Full Size"}},
      {kViewIncreasinglyZoomIn, {"&View > Increasingly Zoom In"}},
      {kViewIncreasinglyZoomOut, {"&View > Increasingly Zoom Out"}},
      {kView2D, {"&View > View 2D"}},
      {kView3D, {"&View > View 3D"}},
      {kViewRotate, {"&View > Rotate"}},
      {kViewIncreaseZScale, {"&View > Increase Scale in Z Direction"}},
      {kViewDecreaseZScale, {"&View > Decrease Scale in Z Direction"}},
      {kViewLightEffect, {"&View > Light Effect"}},
      {kViewTextureEffect, {"&View > Texture Effect"}},
      {kView3DFrame, {"&View > 3D Frame"}},
      {kViewOptions, {"&View > Options..."}},
      {kViewFileView, {"&View > Toolbars > File View"}},
      {kViewModelView, {"&View > Toolbars > Model View"}},
      {kViewXYPlot, {"&View > Toolbars > XY Plot View", "Visualization > 2D XY Plot"}},
      {kSimulationWizard, {"Simulation > Wizard..."}},
      {kRunSimulation, {"Simulation > Run Simulation..."}},
      {kRunProperties, {"Simulation > Run Properties..."}},
      {kSetFlowParameters, {"Simulation > Set Flow Parameters..."}},
      {kSetSedimentParameters, {"Simulation > Set Sediment Parameters..."}},
      {kAddNodeString, {"Simulation > Set Boundary Conditions > Add Node String"}},
      {kSelectNodeString, {"Simulation > Set Boundary Conditions > Select Node string"}},
      {kModifyNodeString, {"Simulation > Set Boundary Conditions > Modify Node String"}},
      {kSetFlowIC, {"Simulation > Set Initial Conditions > Set Flow I.C."}},
      {kSetSedimentIC, {"Simulation > Set Initial Conditions > Set Sediment I.C."}},
      {kDefineRectangularRegion,
       {"Simulation > Set Initial Conditions > Define a Rectangular Region"}},
      {kInterpolateInJ, {"Simulation > Set Initial Conditions > Interpolate in J Direction"}},
      {kSavePolygon, {"Simulation > Set Initial Conditions > Save a Polygon..."}},
      {kAddMonitorPoint, {"Simulation > Edit Monitor Points > Add Monitor Point"}},
      {kSaveMonitorPoints, {"Simulation > Edit Monitor Points > Save Monitor Points"}},
      {kVisualizationFlowIntermediateFile, {"Visualization > Flow Intermediate File"}},
      {kVisualizationFlowFinalFile, {"Visualization > Flow Final File ..."}},
      {kVisualizationFlowHistoryFileEditor, {"Visualization > Flow History File Editor ..."}},
      {kVisualizationSedimentHistoryFile, {"Visualization > Sediment History File"}},
      {kDataProbe, {"Data > Probe..."}},
      {kDataExtractFromPolyline, {"Data > Extract from Polyline..."}},
      {kDataTable, {"Data > Table..."}},
      {kAppAbout, {"&Help > &About QOVA_GUI..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Compares the whole list, so a second entry for the command fails too. kViewXYPlot is the
    // case with two paths, expected in menu order: View first, then Visualization.
    EXPECT_EQ(MenuPaths(c.id), c.paths);
  }
}

// MenuPaths covers the main menu alone, which is why commands of the pop-up menus, such as
// kRunLoad, are expected to have no path.
TEST(CommandCatalogue, GivesToolbarOnlyAndShortcutOnlyCommandsNoMenuEntry) {
  // Toolbar buttons without an entry, New Project (Ctrl+N alone), the 3D bar's toggle (only
  // in the "Toolbars" pop-up menu) and the pop-up menus' own commands.
  for (int id : {kAddHydraulicStructure,
                 kDeleteHydraulicStructure,
                 kAddPointDischarge,
                 kDeletePointDischarge,
                 kSelectPointDischarge,
                 kShowHidePolygon,
                 kAddContourLabel,
                 kDeleteContourLabel,
                 kMeasureDistance,
                 kAddILine,
                 kGenerateRectangularMesh,
                 kExtendMeshUpstream,
                 kUndo,
                 kHistoryFileEditor,
                 kShowHideBCVectors,
                 kShowHideImage,
                 kAddText,
                 kZoomInImage,
                 kPanImage,
                 kAddACrossSection,
                 kSwitchXAxisToDistance,
                 kAddAPlane,
                 kFileNew,
                 kView3DPlotControlBar,
                 kRunLoad,
                 kRunRefresh,
                 kShapeAttributes}) {
    SCOPED_TRACE(id);
    // Without this an id missing from the catalogue would pass, as it has no menu path either.
    ASSERT_NE(Find(id), nullptr);
    EXPECT_TRUE(MenuPaths(id).empty());
  }
}

// Checks the offered flag against the places a command is really found in. An offered command
// needs a menu entry, a toolbar button, a pop-up entry or at least a shortcut; one that is not
// offered may have none of these.
TEST(CommandCatalogue, LeavesCommandsThatNothingSendsOutOfEveryMenuAndToolbar) {
  std::vector<int> notOffered;
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(command.id);
    const bool placed = !MenuPaths(command.id).empty() || IsOnAnyToolbar(command.id) ||
                        IsInAnyPopupMenu(command.id);
    if (command.offered) {
      // The shortcut alone is enough: kFileNew has neither a button nor an entry and is reached by
      // Ctrl+N.
      EXPECT_TRUE(placed || !command.shortcut.empty()) << "offered but nowhere to be found";
    } else {
      EXPECT_FALSE(placed);
      EXPECT_TRUE(command.shortcut.empty());
      notOffered.push_back(command.id);
    }
  }
  // Handlers other code calls directly (parameter sheets and results opened from the project
  // tree) or that nothing calls at all.
  for (int id :
       {kSetWaterQualityParameters, kSetChemicalParameters, kWaterQualityIntermediateFile,
        kChemicalIntermediateFile, kVisualization3DConcentrationHistoryFile,
        kShowAnimatedVectorField, kSelectHydraulicStructure, kMoveKLine, kExportFlowHistoryAsText,
        kImportChemicalProperties, kPointSelector, kLineSelector, kPolygonSelector, kSelector,
        kAddASimpleShape, kDeleteAShape, kAddSandBag, kDeleteSandBag, kSelectSandBag}) {
    SCOPED_TRACE(id);
    // Tests membership only, so further commands may be marked as not offered without being listed
    // here. Being in the list also proves that the command is in the catalogue.
    EXPECT_NE(std::find(notOffered.begin(), notOffered.end(), id), notOffered.end());
  }
  // Model modes and the first button of the shape toolbar that is never created are no commands.
  for (int id : {kSetModelMode0, kSetModelMode1, kSetModelMode2, kSetModelMode3, kSetModelMode4,
                 kShapeToolbarFirstButton, kStartDatabaseProgram, kMeshColoringSwitch,
                 kBoundarySwitch, kVectorColoringSwitch}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Find(id), nullptr);
  }
}

// Checks ids, titles and texts apart from each other. The ids keep a 0 for each separator, so the
// grouping of the entries is compared along with their order.
TEST(CommandCatalogue, FillsThePopupMenusOfTheFileViewAndTheBars) {
  struct Case {
    int resource;
    std::string_view title;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {229,
       "Run",
       {kRunRefresh, 0, kRunLoad, 0, kRunNew, kRunClone, kRunDelete, 0, kRunCaseProperties}},
      {258, "Run", {kRunDelete}},
      {270, "Shape", {kShapeAttributes, kShapeSettings}},
      {256,
       "Toolbars",
       {kViewFileView, kViewImageEditingBar, kViewToolbar, kViewMeshEditingBar, kViewModelView,
        kViewSimulationBar, kViewStatusBar, kViewVariableView, kViewViewToolBar, kViewViewBar,
        kViewXYPlot, kView3DPlotControlBar}},
  };
  ASSERT_EQ(PopupMenus().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    const PopupMenu* menu = FindPopupMenu(c.resource);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title, c.title);
    EXPECT_EQ(PopupMenuIds(c.resource), c.ids);
    // Zeros are separators, for which Find returns null by design.
    for (int id : c.ids)
      if (id != 0) {
        EXPECT_NE(Find(id), nullptr) << id;
      }
  }
  std::vector<std::string_view> caseTexts;
  for (const MenuItem& item : FindPopupMenu(kCaseMenu)->items) caseTexts.push_back(item.text);
  // The empty texts belong to the separators and fall where the zeros stand in the id list: after
  // Refresh, after Load and before Properties.
  EXPECT_EQ(caseTexts, (std::vector<std::string_view>{"Refresh", "", "Load", "", "New...",
                                                      "Clone...", "Delete", "", "Properties..."}));
  std::vector<std::string_view> toolbarTexts;
  for (const MenuItem& item : FindPopupMenu(kToolbarsMenu)->items)
    toolbarTexts.push_back(item.text);
  // Some captions are not what the ids suggest: kViewToolbar is shown as "Standard",
  // kViewViewToolBar as "View Tool" and kViewViewBar as "View".
  EXPECT_EQ(toolbarTexts, (std::vector<std::string_view>{
                              "File View", "Image Editing", "Standard", "Mesh Editing",
                              "Model View", "Simulation", "Status Bar", "Variable View",
                              "View Tool", "View", "XY Plot View", "3D Plot Control"}));
  // An unknown menu number gives an empty list, so a caller of PopupMenuIds needs no null check.
  EXPECT_TRUE(PopupMenuIds(128).empty());
}

// The expected ids are derived from the pop-up menu instead of being written out, so the two menus
// have to be changed together and keep the same order, with the 3D plot control as the single
// difference.
TEST(CommandCatalogue, OffersTheToolbarsPopupInTheViewMenuWithoutThe3DPlotControl) {
  // Points at an entry of the menu and is used after the loop, so the menu's items must outlive
  // the call that returned them.
  const MenuItem* toolbars = nullptr;
  for (const MenuItem& item : MainMenu()[1].items)
    if (item.kind == MenuItemKind::SubMenu && item.text == "Toolbars") toolbars = &item;
  ASSERT_NE(toolbars, nullptr);
  std::vector<int> ids;
  for (const MenuItem& item : toolbars->items) ids.push_back(item.id);
  std::vector<int> expected = PopupMenuIds(kToolbarsMenu);
  // remove only moves the ids to be kept to the front; erase then cuts off the rest. The 12 ids of
  // the pop-up menu become 11.
  expected.erase(std::remove(expected.begin(), expected.end(), kView3DPlotControlBar),
                 expected.end());
  EXPECT_EQ(ids, expected);
}

// Compares the texts character by character. The status text and the tooltip of
// kViewDecreaseZScale differ by one leading blank, and trimming it in the catalogue would fail
// here.
TEST(CommandCatalogue, KeepsTheStatusAndTooltipTextsAsWritten) {
  struct Case {
    int id;
    std::string_view status;
    std::string_view tooltip;
  };
  const Case cases[] = {
      // Typos and odd blanks stay.
      {kShowHideBCVectors, "Show/Hide Boundary Condition Vectors",
       "Shw/Hide Boundary Condition Vectors"},
      {kViewDecreaseZScale, "Decrease Z Scale", " Decrease Z Scale"},
      {kShowContourFloodAndLine, "Show Contour with Flood + Line ",
       " Show Contour with Flood + Lines"},
      {kShowContourLinesVariedColors, "Show Contour Lines with Varied Colors",
       "Show Contour Lines with Varied Colors."},
      {kShowHideXYZAxis, "Show/Hide XYZ Axis", "Show/Hide XYZAxis"},
      {kShowHidePoints, "Show/Hide Points", "Show Points"},
      {kAddILine, "ADD I Line", "Add I Line"},
      {kSelectJCrossSection, "Select j cross section", "Select J Cross Section"},
      {kDataTypeCombo, "Select datatype", "Select Data Type"},
      {kMeasureDistance, "Measure Distance between Two Points",
       "Measure Distance bewteen Two Points"},
      {kAddHydraulicStructure, "Add Hydraulic Structure", "Add Hydraulic structure"},
      {kSaveMonitorPoints, "Save Monitor Points", "Show/Hide Monitor Points"},
      {kRunProperties, "Case Properties", "Case Properties..."},
      {kViewModelView, "Show/Hide Project View", "Show/Hide Project View"},
      {kFileNew, "Create a new document", "New"},
      {kVisualizationSedimentIntermediateFile, "Load Sediment Intermediate Results",
       "Load Sediment Intermediate Results"},
      {kRunLoad, "Load a Run", "Load a Run"},
      {kRunNew, "Create a new Run", "Create a new Run"},
      {kRunSimulation, "Run Simulation", "Run Simulation"},
      {kSaveChangesToANewRun, "Save Changes to a New Run", "Save Changes to a New Run"},
      {kView3D, "3D", "3D"},
      {kViewLightEffect, "Light ON/OFF", "Light ON/OFF"},
      // Entries that hold only a tooltip.
      {kFileOpenProjectFile, "", "Open Project File."},
      {kFileSaveAsGeometryFile, "", "Save as Geometry File"},
      {kExtendMeshUpstream, "", "Extend Mesh Upstream"},
      {kGenerateRectangularMesh, "", "Generate Rectangular Mesh"},
      {kSwitchXAxisToDistance, "", "Switch X axis from I/J number to distance"},
      // One text given, the name fills the other half.
      {kFileSaveProjectFile, "Save Project", "Save Project File"},
      {kVerticalDistribution, "Vertical Distribution", "3D Vertical Distribution"},
      {kDataTable, "Tabular Data", "Tabular Data"},
      {kSimulationWizard, "Simulation Wizard", "Simulation Wizard"},
      // No string of their own: the name serves as both.
      {kVisualizationFlowIntermediateFile, "Flow Intermediate File", "Flow Intermediate File"},
      {kViewXYPlot, "XY Plot View", "XY Plot View"},
      {kSetImageEditingProperties, "Set Editing Properties", "Set Editing Properties"},
      {kShowHideImage, "Show/Hide Image", "Show/Hide Image"},
      {kAddContourLabel, "Add Contour Label", "Add Contour Label"},
      {kCreateAVI, "Create AVI", "Create AVI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const CommandInfo* command = Find(c.id);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->status, c.status);
    EXPECT_EQ(command->tooltip, c.tooltip);
  }
}

// The listed commands are checked one by one, then the commands with a shortcut are counted. Six
// listed and six counted leaves no room for a seventh, so a new accelerator needs a line in this
// table.
TEST(CommandCatalogue, BindsTheFrameAcceleratorsAndNoOtherShortcut) {
  struct Case {
    int id;
    std::string_view shortcut;
  };
  const Case cases[] = {
      {kFileNew, "Ctrl+N"},   {kFileOpen, "Ctrl+O"}, {kFileSaveProjectFile, "Ctrl+S"},
      {kFilePrint, "Ctrl+P"}, {kNextPane, "F6"},     {kPrevPane, "Shift+F6"},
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

// A sample from both sides, not a full list. Similar commands can differ: kViewZoom carries a mark
// while kViewIncreasinglyZoomIn does not, and the final flow file does while the flow history file
// does not.
TEST(CommandCatalogue, MarksTheCommandsThatCarryACheckMark) {
  struct Case {
    int id;
    bool checkable;
  };
  const Case cases[] = {
      {kViewSelect, true},
      {kViewZoom, true},
      {kViewPan, true},
      {kView3D, true},
      {kViewModelView, true},
      {kViewXYPlot, true},
      {kViewStatusBar, true},
      {kViewVariableView, true},
      {kVisualizationFlowFinalFile, true},
      {kDataProbe, true},
      {kShowHideVelocityField, true},
      {kGenerateRectangularMesh, true},
      {kPanImage, true},
      {kSwitchXAxisToDistance, true},
      {kSelectICrossSection, true},
      {kViewZoomToFullSize, false},
      {kViewIncreasinglyZoomIn, false},
      {kUndo, false},
      {kAddText, false},
      {kHistoryFileEditor, false},
      {kVisualizationFlowHistoryFile, false},
      {kRunSimulation, false},
      {kSaveMonitorPoints, false},
      {kSetValuesForWholeDomain, false},
      {kZoomInImage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(Find(c.id), nullptr);
    EXPECT_EQ(Find(c.id)->checkable, c.checkable);
  }
}

// Captions are compared with their trailing blanks, so "I " is not "I". The last two cases are
// ordinary buttons on the same bars and must describe no control.
TEST(CommandCatalogue, DescribesTheControlsOfTheTwoControlBars) {
  struct Case {
    int id;
    ControlKind kind;
    std::string_view caption;
  };
  const Case cases[] = {
      {kDataTypeCombo, ControlKind::ComboBox, ""},
      {kSelectICrossSection, ControlKind::RadioButton, "I "},
      {kSelectJCrossSection, ControlKind::RadioButton, "J "},
      {kSelectKCrossSection, ControlKind::RadioButton, "MCS"},
      {kSectionSlider, ControlKind::Slider, ""},
      {kSectionNumber, ControlKind::ReadOnlyField, ""},
      {kPlaneCombo, ControlKind::ComboBox, ""},
      {kPlaneIJ, ControlKind::RadioButton, "IJ "},
      {kPlaneKI, ControlKind::RadioButton, "KI "},
      {kPlaneJK, ControlKind::RadioButton, "JK "},
      {kPlaneSlider, ControlKind::Slider, ""},
      {kPlaneNumber, ControlKind::ReadOnlyField, ""},
      {kPlaneName, ControlKind::ReadOnlyField, ""},
      {kAddACrossSection, ControlKind::None, ""},
      {kAddAPlane, ControlKind::None, ""},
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
  // The order follows Commands(), so kView2D has to come before kPlaneName in the table. Both are
  // still offered, one as a menu entry and the other as a read-only field on the 3D bar.
  EXPECT_EQ(handlerless, (std::vector<int>{kView2D, kPlaneName}));
  ASSERT_NE(Find(kViewFileView), nullptr);
  EXPECT_FALSE(Find(kViewFileView)->noHandler) << "File View toggles its panel like Variable View";
}

}  // namespace
