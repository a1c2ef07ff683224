#pragma once
// The 2D graph of the XY Plot panel, the spreadsheet and the analysis tools, offering by name
// the operations the program calls on it. What it shows is a CGraphModel; the widget draws the
// model with Qt Charts (a long line through the points that show in the plot's pixel columns).
// RefreshGraph draws at once; any other change shows at the next turn of
// the event loop, so a time handed over without a refresh still moves the time line.

#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

#include "dialogs/GraphModel.h"

class QChart;
class QChartView;
class QGraphicsLineItem;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class CGraph2DZYX : public QWidget {
  Q_OBJECT

 public:
  explicit CGraph2DZYX(QWidget* parent = nullptr);
  ~CGraph2DZYX() override;

  // Plain code (the view's command families) works on the model and ends with RefreshGraph.
  CGraphModel& Model() { return m_model; }
  const CGraphModel& Model() const { return m_model; }

  // The operations, as CGraphModel describes them.
  void InvokeMethod2(double xMin, double xMax, double yMin, double yMax) {
    m_model.InvokeMethod2(xMin, xMax, yMin, yMax);
  }
  void InvokeMethod3(double xMin, double xMax) { m_model.InvokeMethod3(xMin, xMax); }
  void InvokeMethod4(double yMin, double yMax) { m_model.InvokeMethod4(yMin, yMax); }
  void SetXAxisTitle(const std::string& title) { m_model.SetXAxisTitle(title); }
  void SetYAxisTitle(const std::string& title) { m_model.SetYAxisTitle(title); }
  void SetGraphTitle(const std::string& title) { m_model.SetGraphTitle(title); }
  void AddSeries(const std::string& name, int series, int count, const double* x, const double* y) {
    m_model.AddSeries(name, series, count, x, y);
  }
  void InvokeMethod14(double min, double max) { m_model.InvokeMethod14(min, max); }
  void InvokeMethod15(const std::string& title) { m_model.InvokeMethod15(title); }
  void InvokeMethod16(int series, std::uint32_t colour) { m_model.InvokeMethod16(series, colour); }
  void SetSeriesColor(int series, std::uint32_t colour) { m_model.SetSeriesColor(series, colour); }
  void InvokeMethod22(int series, int style) { m_model.InvokeMethod22(series, style); }
  void InvokeMethod24(const std::string& name, int series, int count) {
    m_model.InvokeMethod24(name, series, count);
  }
  void InvokeMethod26(int plotKind) { m_model.InvokeMethod26(plotKind); }
  void InvokeMethod30(double time) { m_model.InvokeMethod30(time); }
  void InvokeMethod38(int series, int point, double x, double y) {
    m_model.InvokeMethod38(series, point, x, y);
  }
  void ClearGraph() { m_model.ClearGraph(); }
  void RefreshGraph() { m_model.RefreshGraph(); }
  void InvokeMethod41(const std::string& name, int series) { m_model.InvokeMethod41(name, series); }
  void InvokeMethod42(int series, int count) { m_model.InvokeMethod42(series, count); }
  void InvokeMethod43(int series, const std::string& name) { m_model.InvokeMethod43(series, name); }
  int InvokeMethod45() const { return m_model.InvokeMethod45(); }
  void InvokeMethod46(const std::string& name, int series) { m_model.InvokeMethod46(name, series); }
  void InvokeMethod47(const std::string& name) { m_model.InvokeMethod47(name); }
  void InvokeMethod49() { m_model.InvokeMethod49(); }
  short InvokeMethod50(const std::string& name) const { return m_model.InvokeMethod50(name); }
  void InvokeMethod54(const std::string& name, int series) { m_model.InvokeMethod54(name, series); }
  void InvokeMethod55(int value) { m_model.InvokeMethod55(value); }
  void InvokeMethod56(int value) { m_model.InvokeMethod56(value); }
  void InvokeMethod57(int value) { m_model.InvokeMethod57(value); }
  void InvokeMethod58(int value) { m_model.InvokeMethod58(value); }
  void InvokeMethod59(int value) { m_model.InvokeMethod59(value); }
  void InvokeMethod60(int value) { m_model.InvokeMethod60(value); }
  void InvokeMethod61(int value) { m_model.InvokeMethod61(value); }
  void InvokeMethod64(int series, int right) { m_model.InvokeMethod64(series, right); }
  void InvokeMethod69(const std::string& name, int right) { m_model.InvokeMethod69(name, right); }
  double InvokeMethod65(int series) const { return m_model.InvokeMethod65(series); }
  double InvokeMethod66(int series) const { return m_model.InvokeMethod66(series); }
  double InvokeMethod67(int series) const { return m_model.InvokeMethod67(series); }
  double InvokeMethod68(int series) const { return m_model.InvokeMethod68(series); }

  // Where the plot area lies in this widget's coordinates, as last drawn.
  QRectF PlotArea() const;

  // Room for a readable plot where a panel first docks it.
  QSize sizeHint() const override { return QSize(320, 240); }

 private:
  struct SDrawnSeries {
    QLineSeries* line = nullptr;
    QScatterSeries* markers = nullptr;
    std::uint64_t pointsRevision = 0;
    bool rightAxis = false;
    // A long line is drawn through the points that show in the plot's columns: thinned for this
    // many columns over this x range.
    bool thinned = false;
    int columns = 0;
    SGraphRange xRange;
    // The model's points changed since they were handed to the chart.
    bool pointsStale = false;
  };

  // Brings the chart to the model's state.
  void Draw();
  void DrawSeries(const SGraphSeries& series, SDrawnSeries& drawn);
  // The series' set points to the chart (its line thinned when it is long and in x order).
  void ReplacePoints(const SGraphSeries& series, SDrawnSeries& drawn, bool withMarkers);
  // The points of the series whose points changed, and thinned lines again after the plot's
  // width or x range changed.
  void UpdatePoints();
  int PlotColumns() const;
  void AttachToAxes(QLineSeries* line, QScatterSeries* markers, bool rightAxis);
  void PlaceTimeLine();
  void OnModelChanged();
  void OnRefresh();

  CGraphModel m_model;
  QChart* m_chart = nullptr;
  QChartView* m_view = nullptr;
  QValueAxis* m_xAxis = nullptr;
  QValueAxis* m_leftAxis = nullptr;
  QValueAxis* m_rightAxis = nullptr;
  QGraphicsLineItem* m_timeLine = nullptr;
  std::map<int, SDrawnSeries> m_drawn;
  bool m_changed = false;
  bool m_drawQueued = false;
};
