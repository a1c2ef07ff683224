#pragma once
// What the terrain imports ask of the window: the XY Plot panel's graph, the document's title,
// the view's initial update (a grid opened with nothing loaded starts a project) and its
// refresh of the variable shown. The view forwards to its frame and its own operations; tests
// give a recording host.

#include <string>

class ITerrainHost {
 public:
  virtual ~ITerrainHost() = default;
  virtual void ClearXYGraph() = 0;
  virtual void SetXYGraphTitle(const std::string& title) = 0;
  virtual void SetXYXAxisTitle(const std::string& title) = 0;
  virtual void SetXYRanges(double xMin, double xMax, double yMin, double yMax) = 0;
  virtual void SetXYPointCount(int series, int count) = 0;
  virtual void SetDocumentTitle(const std::string& title) = 0;
  virtual void OnInitialUpdate() = 0;
  // Shows the variable the settings name, then redraws.
  virtual void RefreshVariableDisplay() = 0;
};

// The cross-section toolbar and its plot, as the measured cross sections' import prepares them
// for the sections just read.
class ICrossSectionBar {
 public:
  virtual ~ICrossSectionBar() = default;
  // The three cross-section buttons released and no section series kept in the plot.
  virtual void ReleaseSectionButtons() = 0;
  virtual void ClearPlottedSeries() = 0;
  // The data-type list refilled ("Cross Section", "Flow Hydrograph", "Flow Rating Curve") and
  // the entry at `index` selected.
  virtual void ResetXYPlotDataTypes() = 0;
  virtual void SelectXYDataType(int index) = 0;
  // The section slider over first..last with its selection cleared, a tick every `tick`
  // sections, at `position`.
  virtual void SetSectionSlider(int first, int last, int tick, int position) = 0;
  // The plot of the current data type drawn again.
  virtual void OnChangeSectionNumber() = 0;
};
