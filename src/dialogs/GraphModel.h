#pragma once
// What the 2D graph of the XY Plot panel, the spreadsheet and the attributes table shows: named
// and numbered series of (x, y) points, the titles, the x axis with a left and a right y axis,
// the six display switches and the time marker of a hydrograph plot. The callers reach it
// through the operations of the graph, each named and numbered as they call it (the number in
// brackets); the window draws what it holds.
//
// Series are kept by number; a number holds at most one series. Colours are Windows colour
// values: red in the lowest byte, then green, then blue.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogs/Graph2D.h"
#include "model/Revision.h"

struct SGraphPoint {
  double x = 0.0;
  double y = 0.0;
};

struct SGraphSeries {
  std::string name;
  // A point that was made room for but never set holds NaN in x and y and is not drawn.
  std::vector<SGraphPoint> points;
  std::uint32_t lineColour = 0;
  std::uint32_t markerColour = 0;
  // The marker style [22]: 0 draws the line alone, any other value a marker at every point.
  int markerStyle = 0;
  bool rightAxis = false;
  // Raised with every change of the points, so that a drawing keeps its copy while it holds.
  CRevision pointsRevision;
  // The extent of the set points (x min, x max, y min, y max) and the revision it was found at.
  mutable std::array<double, 4> extent{};
  mutable std::uint64_t extentRevision = 0;
};

struct SGraphAxis {
  std::string title;
  // The range as the callers set it; the drawn range is the model's DisplayedRange.
  double min = 0.0;
  double max = 0.0;
  bool rangeSet = false;
};

struct SGraphRange {
  double min = 0.0;
  double max = 1.0;
  bool operator==(const SGraphRange&) const = default;
};

class CGraphModel : public IGraph2D {
 public:
  // The widest range a series or axis can be asked to grow by: what an empty series reports.
  static constexpr double kEmptyMin = 1e20;
  static constexpr double kEmptyMax = -1e20;

  enum class EAxis { X, Left, Right };

  // --- operations, by the number the callers know them by -----------------------------------
  // [2] the x range and the left y range.
  void InvokeMethod2(double xMin, double xMax, double yMin, double yMax);
  // [3] the x range.
  void InvokeMethod3(double xMin, double xMax) override;
  // [4] the left y range.
  void InvokeMethod4(double yMin, double yMax) override;
  // [6], [7], [8] the titles of the x axis, the left y axis and the graph.
  void SetXAxisTitle(const std::string& title) override;
  void SetYAxisTitle(const std::string& title) override;
  void SetGraphTitle(const std::string& title) override;
  // [9] a whole series from the caller's arrays (copied; count < 1 or a missing array gives a
  // series without points), in place of any series of that number.
  void AddSeries(const std::string& name, int series, int count, const double* x,
                 const double* y) override;
  // [14] the right y range; [15] the right y title ("" clears it).
  void InvokeMethod14(double min, double max) override;
  void InvokeMethod15(const std::string& title) override;
  // [16] the marker colour and [20] the line colour of a series; the callers give both the
  // same colour.
  void InvokeMethod16(int series, std::uint32_t colour);
  void SetSeriesColor(int series, std::uint32_t colour) override;
  // [22] the marker style of a series (the callers pass 0: a line alone).
  void InvokeMethod22(int series, int style) override;
  // [24] defines series `series` anew with its name and `count` points not yet set; its
  // colours, marker style and axis stay.
  void InvokeMethod24(const std::string& name, int series, int count);
  // [26] the kind of plot: 1 a hydrograph (the time marker shows), 0 any other.
  void InvokeMethod26(int plotKind);
  // [30] the time of the displayed results, marked by a vertical line in a hydrograph plot.
  void InvokeMethod30(double time);
  // [38] point `point` of series `series`; a point past the end makes room for it.
  void InvokeMethod38(int series, int point, double x, double y);
  // [39] removes every series; the axes go back to following the data. Titles, switches, the
  // plot kind and the time stay.
  void ClearGraph() override;
  // [40] draws the graph now.
  void RefreshGraph() override;
  // [41] creates the empty series `series` with its name when the graph has no series of that
  // number.
  void InvokeMethod41(const std::string& name, int series);
  // [42] the number of points along the current section: series `series` is cut or extended
  // to it (extended with points not yet set).
  void InvokeMethod42(int series, int count);
  // [43] renames series `series`.
  void InvokeMethod43(int series, const std::string& name);
  // [45] the number of series.
  int InvokeMethod45() const;
  // [46] a new empty series with its name, in place of any series of that number.
  void InvokeMethod46(const std::string& name, int series);
  // [47] removes the kept series of that name: every one but series 0, the graph's base series,
  // which only a removal by number ([54]) or a clear takes away.
  void InvokeMethod47(const std::string& name);
  // [49] part of resetting the plot; it only counts its calls.
  void InvokeMethod49();
  // [50] 0 when a series of that name is in the graph, else -1.
  short InvokeMethod50(const std::string& name) const;
  // [54] removes series `series` when it carries that name.
  void InvokeMethod54(const std::string& name, int series);
  // [55] to [61] display switches: each keeps the value given.
  void InvokeMethod55(int value) override { SetDisplaySwitch(55, value); }
  void InvokeMethod56(int value) override { SetDisplaySwitch(56, value); }
  void InvokeMethod57(int value) override { SetDisplaySwitch(57, value); }
  void InvokeMethod58(int value) override { SetDisplaySwitch(58, value); }
  void InvokeMethod59(int value) override { SetDisplaySwitch(59, value); }
  void InvokeMethod60(int value) override { SetDisplaySwitch(60, value); }
  void InvokeMethod61(int value) override { SetDisplaySwitch(61, value); }
  // [64] series `series`, [69] every series of that name: on the right y axis when `right` is
  // non-zero, else on the left.
  void InvokeMethod64(int series, int right);
  void InvokeMethod69(const std::string& name, int right);
  // [65] to [68] x min, x max, y min, y max of the set points of a series; an empty or missing
  // series gives kEmptyMin for a minimum and kEmptyMax for a maximum, so that a caller who
  // widens a range by it leaves the range as it was.
  double InvokeMethod65(int series) const;
  double InvokeMethod66(int series) const;
  double InvokeMethod67(int series) const;
  double InvokeMethod68(int series) const;

  // --- what the window reads ---------------------------------------------------------------
  const std::string& GraphTitle() const { return m_graphTitle; }
  const SGraphAxis& Axis(EAxis axis) const;
  // In ascending number.
  const std::map<int, SGraphSeries>& AllSeries() const { return m_series; }
  const SGraphSeries* FindSeries(int series) const;
  int PlotKind() const { return m_plotKind; }
  double Time() const { return m_time; }
  int SectionPointCount() const { return m_sectionPointCount; }
  int DisplaySwitch(int id) const;
  int ResetCount() const { return m_resetCount; }

  // The range an axis is drawn with: the range set, when it is finite and not empty; else the
  // span of the set points of the series on it (of all series for x), widened when it is a
  // single value; the right axis without series of its own follows the left one.
  SGraphRange DisplayedRange(EAxis axis) const;
  // The right axis is drawn while a series is on it or it has a title.
  bool ShowsRightAxis() const;
  // The time line is drawn in a hydrograph plot when the time lies in the drawn x range.
  bool ShowsTimeLine() const;

  // Told after every change (the window draws at its next turn) and on RefreshGraph (the
  // window draws at once).
  void SetChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }
  void SetRefreshHandler(std::function<void()> handler) { m_onRefresh = std::move(handler); }

 private:
  // A fresh series in place of any of that number, in the graph's colour for its number.
  SGraphSeries& MakeSeries(int series, const std::string& name, int markerStyle);
  SGraphSeries* Find(int series);
  void SetDisplaySwitch(int id, int value);
  void SetRange(SGraphAxis& axis, double min, double max);
  // Extent of the set points of one series: {x min, x max, y min, y max}, empty when none.
  static std::array<double, 4> Extent(const SGraphSeries& series);
  void Changed();

  std::string m_graphTitle;
  SGraphAxis m_xAxis;
  SGraphAxis m_leftAxis;
  SGraphAxis m_rightAxis;
  std::map<int, SGraphSeries> m_series;
  int m_plotKind = 0;
  double m_time = 0.0;
  int m_sectionPointCount = 0;
  std::array<int, 7> m_displaySwitches{};
  int m_resetCount = 0;
  std::function<void()> m_onChange;
  std::function<void()> m_onRefresh;
};
