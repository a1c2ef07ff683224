#pragma once
// The operations of the 2D graph that a dialog's logic calls by name while it plots, so that
// the logic can plot without a window: the graph's model (CGraphModel) carries them out for the
// graph widget, and a test records them. The numbers in brackets are those the callers know the
// operations by.

#include <cstdint>
#include <string>

class IGraph2D {
 public:
  virtual ~IGraph2D() = default;

  // [39] removes every series.
  virtual void ClearGraph() = 0;
  // [9] a whole series from the caller's arrays (copied), in place of any series of that number.
  virtual void AddSeries(const std::string& name, int series, int count, const double* x,
                         const double* y) = 0;
  // [8], [6], [7] the titles of the graph, the x axis and the left y axis; [15] the right y
  // axis' title.
  virtual void SetGraphTitle(const std::string& title) = 0;
  virtual void SetXAxisTitle(const std::string& title) = 0;
  virtual void SetYAxisTitle(const std::string& title) = 0;
  virtual void InvokeMethod15(const std::string& title) = 0;
  // [22] the marker style of a series; [20] its line colour, a Windows colour value.
  virtual void InvokeMethod22(int series, int style) = 0;
  virtual void SetSeriesColor(int series, std::uint32_t colour) = 0;
  // [55] to [61] the display switches.
  virtual void InvokeMethod55(int value) = 0;
  virtual void InvokeMethod56(int value) = 0;
  virtual void InvokeMethod57(int value) = 0;
  virtual void InvokeMethod58(int value) = 0;
  virtual void InvokeMethod59(int value) = 0;
  virtual void InvokeMethod60(int value) = 0;
  virtual void InvokeMethod61(int value) = 0;
  // [3] the x range, [4] and [14] the left y range (the shapefile table's plot sets both); a
  // graph without axes of its own ignores them.
  virtual void InvokeMethod3(double /*xMin*/, double /*xMax*/) {}
  virtual void InvokeMethod4(double /*yMin*/, double /*yMax*/) {}
  virtual void InvokeMethod14(double /*min*/, double /*max*/) {}
  // [40] draws the graph now.
  virtual void RefreshGraph() = 0;
};
