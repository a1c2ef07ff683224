/*
 * Works out the main frame's choices from plain numbers alone, so the results depend only on the
 * arguments and the constant toggle table. A command id is first looked up in that table, and the
 * entry found carries the condition that the enabling test then checks. The menu and pane choices
 * stand apart from the table and change nothing themselves; the caller acts on what they return.
 */
#include "view/FrameRules.h"

#include "project/TreeClickRules.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"

namespace {

using enum ToggleCondition;
using namespace FrameBars;

constexpr BarToggle kBarToggles[] = {
    {kViewToolbar, kStandard, 0, Always},
    {kViewStatusBar, kStatusBar, 0, Always},
    {kViewFileView, kFileView, 0, Always},
    {kViewVariableView, kVariableView, 0, Always},
    // The cross-section bar belongs to the plot: it comes and goes with the panel.
    {kViewXYPlot, kXYPlot, kCrossSection, DataLoaded},
    {kViewMeshEditingBar, kMeshEditing, 0, Always},
    {kViewSimulationBar, kSimulation, 0, TwoDimensionalModel},
    {kViewViewBar, kView, 0, Always},
    {kViewViewToolBar, kViewTool, 0, Always},
    {kViewImageEditingBar, kImageEditing, 0, TwoDimensionalModel},
    {kView3DPlotControlBar, kPlotControl, 0, ThreeDimensionalModel},
};

}  // namespace

FramePlacement InitialFramePlacement(int screenWidth, int screenHeight) {
  FramePlacement placement;
  placement.height = screenHeight * 4 / 5;
  placement.width = screenWidth * 4 / 5;
  // Multiplying before dividing matters in integers. A screen 1366 wide gives width 1092,
  // recomputed as 1365, so left is 136, while plotControlX from the measured width is 137.
  placement.top = (placement.height * 5 / 4 - placement.height) / 2;
  placement.left = (placement.width * 5 / 4 - placement.width) / 2;
  placement.plotControlX = (screenWidth - screenWidth * 4 / 5) / 2;
  placement.plotControlY = (screenHeight - screenHeight * 4 / 5) / 2;
  return placement;
}

std::span<const BarToggle> BarToggles() { return kBarToggles; }

// The pointer leads into the constant table, so it stays valid and must not be freed.
const BarToggle* FindBarToggle(int command) {
  for (const BarToggle& toggle : kBarToggles)
    if (toggle.command == command) return &toggle;
  return nullptr;
}

bool IsBarToggleEnabled(const BarToggle& toggle, ModelMode modelMode, int dataLoaded) {
  switch (toggle.condition) {
    case Always:
      return true;
    case DataLoaded:
      return dataLoaded != 0;
    case TwoDimensionalModel:
      return modelMode == ModelMode::TwoD;
    case ThreeDimensionalModel:
      return IsThreeD(modelMode);
  }
  // Reached only by a value outside the enumeration, which leaves the bar disabled.
  return false;
}

ContextMenuChoice ChooseContextMenu(int menuPending, int dataLoaded, int treeAction) {
  // Both conditions must hold before treeAction is looked at, so a stale action value has no
  // effect.
  if (menuPending == 0 || dataLoaded == 0) return {CommandCatalogue::kToolbarsMenu, false};
  switch (treeAction) {
    case TreeMenuCase:
      return {CommandCatalogue::kCaseMenu, true};
    case TreeMenuFlowRun:
    case TreeMenuSedimentRun:
      return {CommandCatalogue::kRunMenu, true};
    case TreeMenuShapeFile:
      return {CommandCatalogue::kShapeMenu, true};
    default:
      // A click on a layer's check image (show or hide) has no menu of its own.
      return {CommandCatalogue::kToolbarsMenu, true};
  }
}

int NextPane(int current, int count, bool forward) {
  if (count <= 0) return -1;
  if (current < 0 || current >= count) return forward ? 0 : count - 1;
  // Adding count before subtracting keeps the dividend from going negative: from pane 0 of 4,
  // going back gives (0 + 4 - 1) % 4 = 3.
  return forward ? (current + 1) % count : (current + count - 1) % count;
}
