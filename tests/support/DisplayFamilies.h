#pragma once
// The families that show what a command loaded, for the tests of the families that hold them:
// the planes, the boundary reload and the variable display, over one context. The display's
// window shows nothing: its graph has its one series and the bar's fields are dropped.

#include <string>

#include "view/BoundaryReload.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"

class CQuietVariableDisplayHost : public IVariableDisplayHost {
 public:
  int GetXYSeriesCount() override { return 1; }
  void AddXYSeries(const std::string&, int) override {}
  void SetXYGraphTitle(const std::string&) override {}
  void SetXYXAxisTitle(const std::string&) override {}
  void SetXYYAxisTitle(const std::string&) override {}
  void SetXYRightAxisTitle(const std::string&) override {}
  void SetXYRanges(double, double, double, double) override {}
  void SetXYPointCount(int, int) override {}
  void SetPlaneSliderPosition(int) override {}
  void SetPlaneNameText(const std::string&) override {}
};

struct CDisplayFamilies {
  CDisplayFamilies(CViewContext& context, CViewState& state)
      : planeLayers(context, state),
        planeCommands(context, state, planeLayers),
        reload(context, state),
        display(context, state, planeCommands, displayHost) {}

  CPlaneLayers planeLayers;
  CPlaneCommands planeCommands;
  CBoundaryReload reload;
  CQuietVariableDisplayHost displayHost;
  CVariableDisplay display;
};
