#include "view/FrameRules.h"

#include "view/CommandCatalogue.h"

namespace {

// The node kinds a right click in the File View leaves in the tree action.
constexpr int kTreeMenuCase = 8;
constexpr int kTreeMenuFlowRun = 9;
constexpr int kTreeMenuSedimentRun = 10;
constexpr int kTreeMenuShapeFile = 11;

using enum ToggleCondition;
using namespace FrameBars;

constexpr BarToggle kBarToggles[] = {
    {59392, kStandard, 0, Always},
    {59393, kStatusBar, 0, Always},
    {32783, kFileView, 0, Always},
    {32784, kVariableView, 0, Always},
    // The cross-section bar belongs to the plot: it comes and goes with the panel.
    {32853, kXYPlot, kCrossSection, DataLoaded},
    {32978, kMeshEditing, 0, Always},
    {32977, kSimulation, 0, TwoDimensionalModel},
    {32981, kView, 0, Always},
    {32980, kViewTool, 0, Always},
    {32979, kImageEditing, 0, TwoDimensionalModel},
    {33083, kPlotControl, 0, ThreeDimensionalModel},
};

}  // namespace

FramePlacement InitialFramePlacement(int screenWidth, int screenHeight) {
  FramePlacement placement;
  placement.height = screenHeight * 4 / 5;
  placement.width = screenWidth * 4 / 5;
  placement.top = (placement.height * 5 / 4 - placement.height) / 2;
  placement.left = (placement.width * 5 / 4 - placement.width) / 2;
  placement.plotControlX = (screenWidth - screenWidth * 4 / 5) / 2;
  placement.plotControlY = (screenHeight - screenHeight * 4 / 5) / 2;
  return placement;
}

std::span<const BarToggle> BarToggles() { return kBarToggles; }

const BarToggle* FindBarToggle(int command) {
  for (const BarToggle& toggle : kBarToggles)
    if (toggle.command == command) return &toggle;
  return nullptr;
}

bool IsBarToggleEnabled(const BarToggle& toggle, int modelMode, int dataLoaded) {
  switch (toggle.condition) {
    case Always:
      return true;
    case DataLoaded:
      return dataLoaded != 0;
    case TwoDimensionalModel:
      return modelMode == 0;
    case ThreeDimensionalModel:
      return modelMode == 6;
  }
  return false;
}

ContextMenuChoice ChooseContextMenu(int menuPending, int dataLoaded, int treeAction) {
  if (menuPending == 0 || dataLoaded == 0) return {CommandCatalogue::kToolbarsMenu, false};
  switch (treeAction) {
    case kTreeMenuCase:
      return {CommandCatalogue::kCaseMenu, true};
    case kTreeMenuFlowRun:
    case kTreeMenuSedimentRun:
      return {CommandCatalogue::kRunMenu, true};
    case kTreeMenuShapeFile:
      return {CommandCatalogue::kShapeMenu, true};
    default:
      // A click on a layer's check image (show or hide) has no menu of its own.
      return {CommandCatalogue::kToolbarsMenu, true};
  }
}

int NextPane(int current, int count, bool forward) {
  if (count <= 0) return -1;
  if (current < 0 || current >= count) return forward ? 0 : count - 1;
  return forward ? (current + 1) % count : (current + count - 1) % count;
}
