/*
 * Draws a graph model with Qt Charts and keeps the two in step. An ordinary model change queues
 * one draw for the next turn of the event loop, while a refresh draws and paints at once. Drawing
 * runs in a fixed order: titles, series and axis ranges first, then the layout, and last the time
 * line and the points, which depend on the plot area the layout leaves. A change of plot area
 * repeats only those last two steps. The map of drawn series, keyed by the model's series numbers,
 * remembers what each chart series was last given, so unchanged points are not handed over again.
 */
#include "dialogs/ui/Graph2DZYX.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "dialogs/GraphDecimation.h"

namespace {

constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 7.0;

// A Windows colour value holds red in its lowest byte.
QColor FromColourValue(std::uint32_t colour) {
  // 0x0000FF80 gives red 128, green 255 and blue 0; bits above the lowest 24 are ignored.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QString FromText(const std::string& text) { return QString::fromStdString(text); }

void SetRange(QValueAxis* axis, const SGraphRange& range) { axis->setRange(range.min, range.max); }

QList<QPointF> ToChartPoints(const std::vector<SGraphPoint>& points) {
  QList<QPointF> chart;
  chart.reserve(static_cast<qsizetype>(points.size()));
  for (const SGraphPoint& point : points) chart.append(QPointF(point.x, point.y));
  return chart;
}

// Points with a NaN or infinite coordinate are left out, so the line joins their neighbours
// directly.
std::vector<SGraphPoint> SetPointsOf(const SGraphSeries& series) {
  std::vector<SGraphPoint> set;
  set.reserve(series.points.size());
  for (const SGraphPoint& point : series.points)
    if (std::isfinite(point.x) && std::isfinite(point.y)) set.push_back(point);
  return set;
}

}  // namespace

CGraph2DZYX::CGraph2DZYX(QWidget* parent) : QWidget(parent) {
  m_chart = new QChart();
  m_chart->setBackgroundRoundness(0);
  m_chart->layout()->setContentsMargins(0, 0, 0, 0);
  m_chart->setMargins(QMargins(4, 4, 4, 4));
  m_chart->legend()->setAlignment(Qt::AlignBottom);

  m_xAxis = new QValueAxis(m_chart);
  m_leftAxis = new QValueAxis(m_chart);
  m_rightAxis = new QValueAxis(m_chart);
  m_chart->addAxis(m_xAxis, Qt::AlignBottom);
  m_chart->addAxis(m_leftAxis, Qt::AlignLeft);
  m_chart->addAxis(m_rightAxis, Qt::AlignRight);

  m_timeLine = new QGraphicsLineItem(m_chart);
  m_timeLine->setPen(QPen(Qt::black, 1.0));
  m_timeLine->setZValue(10.0);

  m_view = new QChartView(m_chart, this);
  m_view->setFrameShape(QFrame::NoFrame);
  m_view->setMinimumSize(0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_view);

  // The time line is placed in pixels and long lines are thinned per pixel column, so both go
  // stale on a resize. The layout step inside Draw can also fire this, by which time the series
  // and ranges are already set.
  connect(m_chart, &QChart::plotAreaChanged, this, [this] {
    PlaceTimeLine();
    UpdatePoints();
  });
  m_model.SetChangeHandler([this] { OnModelChanged(); });
  m_model.SetRefreshHandler([this] { OnRefresh(); });
  Draw();
}

// The handlers capture this widget, so they are cleared before its members are destroyed. A queued
// draw needs no such care: its timer has the widget as context and is dropped with it.
CGraph2DZYX::~CGraph2DZYX() {
  m_model.SetChangeHandler({});
  m_model.SetRefreshHandler({});
}

// Maps the area from chart to scene, scene to viewport, and viewport to this widget.
QRectF CGraph2DZYX::PlotArea() const {
  const QRectF inScene = m_chart->mapRectToScene(m_chart->plotArea());
  const QRectF inViewport = m_view->viewportTransform().mapRect(inScene);
  return inViewport.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
}

void CGraph2DZYX::Draw() {
  // Cleared first, so a queued draw that a refresh has overtaken finds nothing left to do.
  m_changed = false;
  m_chart->setTitle(FromText(m_model.GraphTitle()));
  m_xAxis->setTitleText(FromText(m_model.Axis(CGraphModel::EAxis::X).title));
  m_leftAxis->setTitleText(FromText(m_model.Axis(CGraphModel::EAxis::Left).title));
  m_rightAxis->setTitleText(FromText(m_model.Axis(CGraphModel::EAxis::Right).title));

  const auto& all = m_model.AllSeries();
  for (auto drawn = m_drawn.begin(); drawn != m_drawn.end();) {
    if (all.count(drawn->first)) {
      ++drawn;
      continue;
    }
    // removeSeries hands ownership back, so the series must be deleted here.
    m_chart->removeSeries(drawn->second.line);
    delete drawn->second.line;
    if (drawn->second.markers) {
      m_chart->removeSeries(drawn->second.markers);
      delete drawn->second.markers;
    }
    drawn = m_drawn.erase(drawn);
  }
  // A new number gets an empty entry, whose null line tells DrawSeries to create the chart
  // objects.
  for (const auto& [number, series] : all) DrawSeries(series, m_drawn[number]);

  SetRange(m_xAxis, m_model.DisplayedRange(CGraphModel::EAxis::X));
  SetRange(m_leftAxis, m_model.DisplayedRange(CGraphModel::EAxis::Left));
  SetRange(m_rightAxis, m_model.DisplayedRange(CGraphModel::EAxis::Right));
  m_rightAxis->setVisible(m_model.ShowsRightAxis());
  m_chart->legend()->setVisible(!all.empty());
  // The chart lays itself out on a posted event; the time line and a redraw now need the plot
  // area the new titles and legend leave.
  m_chart->layout()->activate();
  PlaceTimeLine();
  UpdatePoints();
}

// Rounds up and never gives less than 1, even before the plot has any width: 412.3 becomes 413.
int CGraph2DZYX::PlotColumns() const {
  return std::max(1, static_cast<int>(std::ceil(m_chart->plotArea().width())));
}

void CGraph2DZYX::ReplacePoints(const SGraphSeries& series, SDrawnSeries& drawn, bool withMarkers) {
  const std::vector<SGraphPoint> set = SetPointsOf(series);
  const int columns = PlotColumns();
  const SGraphRange x = m_model.DisplayedRange(CGraphModel::EAxis::X);
  // At 500 columns, 2000 points are still drawn whole and 2001 are thinned, provided they run in x
  // order.
  drawn.thinned = set.size() > 4 * static_cast<std::size_t>(columns) && IsInXOrder(set);
  drawn.line->replace(
      ToChartPoints(drawn.thinned ? ThinToColumns(set, x.min, x.max, columns) : set));
  // Markers take the full set, so a mere change of width or range leaves them alone.
  if (drawn.markers && withMarkers) drawn.markers->replace(ToChartPoints(set));
  drawn.columns = columns;
  drawn.xRange = x;
  drawn.pointsRevision = series.pointsRevision.Value();
  drawn.pointsStale = false;
}

void CGraph2DZYX::UpdatePoints() {
  const int columns = PlotColumns();
  const SGraphRange x = m_model.DisplayedRange(CGraphModel::EAxis::X);
  for (auto& [number, drawn] : m_drawn) {
    // A line drawn whole already holds all its points; only a thinned one depends on width and
    // range.
    const bool rethin = drawn.thinned && (drawn.columns != columns || !(drawn.xRange == x));
    if (!drawn.pointsStale && !rethin) continue;
    // A series the model has dropped stays in the map until the next Draw, and a resize in between
    // finds no series here.
    if (const SGraphSeries* series = m_model.FindSeries(number))
      ReplacePoints(*series, drawn, drawn.pointsStale);
  }
}

void CGraph2DZYX::DrawSeries(const SGraphSeries& series, SDrawnSeries& drawn) {
  const bool created = drawn.line == nullptr;
  if (created) {
    drawn.line = new QLineSeries();
    m_chart->addSeries(drawn.line);
  }
  drawn.line->setName(FromText(series.name));
  QPen pen(FromColourValue(series.lineColour), kLineWidth);
  pen.setCosmetic(true);
  drawn.line->setPen(pen);

  const bool wantsMarkers = series.markerStyle != 0;
  bool markersCreated = false;
  if (wantsMarkers && !drawn.markers) {
    drawn.markers = new QScatterSeries();
    drawn.markers->setMarkerSize(kMarkerSize);
    m_chart->addSeries(drawn.markers);
    // The markers belong to the line: one entry in the legend.
    for (QLegendMarker* marker : m_chart->legend()->markers(drawn.markers))
      marker->setVisible(false);
    markersCreated = true;
  } else if (!wantsMarkers && drawn.markers) {
    m_chart->removeSeries(drawn.markers);
    delete drawn.markers;
    drawn.markers = nullptr;
  }
  if (drawn.markers) {
    const QColor colour = FromColourValue(series.markerColour);
    drawn.markers->setColor(colour);
    drawn.markers->setBorderColor(colour);
  }

  // The points follow once the chart is laid out, thinned to the plot's final width.
  if (created || markersCreated || series.pointsRevision.Value() != drawn.pointsRevision)
    drawn.pointsStale = true;

  // A newly added chart series has no axes yet; existing ones are reattached only when they change
  // sides.
  if (created || markersCreated || drawn.rightAxis != series.rightAxis) {
    drawn.rightAxis = series.rightAxis;
    AttachToAxes(drawn.line, drawn.markers, series.rightAxis);
  }
}

void CGraph2DZYX::AttachToAxes(QLineSeries* line, QScatterSeries* markers, bool rightAxis) {
  for (QXYSeries* series : {static_cast<QXYSeries*>(line), static_cast<QXYSeries*>(markers)}) {
    if (!series) continue;
    for (QAbstractAxis* axis : series->attachedAxes()) series->detachAxis(axis);
    series->attachAxis(m_xAxis);
    series->attachAxis(rightAxis ? m_rightAxis : m_leftAxis);
  }
}

void CGraph2DZYX::PlaceTimeLine() {
  if (!m_model.ShowsTimeLine()) {
    m_timeLine->hide();
    return;
  }
  const QRectF area = m_chart->plotArea();
  // Taken from the axis, not the model, so the line agrees with the scale on screen. With a range
  // of 0 to 10, time 2.5 and a plot 400 wide starting at 50, x is 150.
  const SGraphRange range{m_xAxis->min(), m_xAxis->max()};
  const qreal x =
      area.left() + (m_model.Time() - range.min) / (range.max - range.min) * area.width();
  m_timeLine->setLine(x, area.top(), x, area.bottom());
  m_timeLine->show();
}

void CGraph2DZYX::OnModelChanged() {
  m_changed = true;
  // Any number of changes before the timer fires share one draw.
  if (m_drawQueued) return;
  m_drawQueued = true;
  QTimer::singleShot(0, this, [this] {
    m_drawQueued = false;
    if (m_changed) Draw();
  });
}

void CGraph2DZYX::OnRefresh() {
  Draw();
  // repaint paints before it returns, so the new state shows even if the caller does not go back
  // to the event loop.
  m_view->viewport()->repaint();
}
