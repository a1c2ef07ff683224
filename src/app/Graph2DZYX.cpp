/*
 * Draws the series, titles, axes and time line of m_model with Qt Charts, keeping in m_drawn the
 * chart objects made for each series number. A change in the model calls OnModelChanged, which
 * queues one Draw for the event loop; a refresh calls OnRefresh, which draws and paints at once.
 * Draw drops the series the model no longer has, updates the others through DrawSeries, then sets
 * the ranges and places the time line, which depends on both the ranges and the plot area.
 */
#include "app/Graph2DZYX.h"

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
#include <cmath>

namespace {

constexpr qreal kLineWidth = 2.0;
constexpr qreal kMarkerSize = 7.0;

// A Windows colour value holds red in its lowest byte.
QColor FromColourValue(std::uint32_t colour) {
  // 0xFF8000 gives red 0, green 128 and blue 255. Passing the number to QColor as it is would swap
  // red and blue.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QString FromText(const std::string& text) { return QString::fromStdString(text); }

void SetRange(QValueAxis* axis, const SGraphRange& range) { axis->setRange(range.min, range.max); }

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

  // A child of the chart, so its coordinates are those of plotArea(); the high Z value keeps it
  // above the curves.
  m_timeLine = new QGraphicsLineItem(m_chart);
  m_timeLine->setPen(QPen(Qt::black, 1.0));
  m_timeLine->setZValue(10.0);

  m_view = new QChartView(m_chart, this);
  m_view->setFrameShape(QFrame::NoFrame);
  m_view->setMinimumSize(0, 0);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_view);

  // A resize moves the plot area without a change in the model, so the time line has to be placed
  // again from here.
  connect(m_chart, &QChart::plotAreaChanged, this, [this] { PlaceTimeLine(); });
  m_model.SetChangeHandler([this] { OnModelChanged(); });
  m_model.SetRefreshHandler([this] { OnRefresh(); });
  // Comes last because Draw uses the axes, the time line and the layout created above.
  Draw();
}

CGraph2DZYX::~CGraph2DZYX() {
  // Both handlers capture this, so they are taken back before the members they use are destroyed.
  m_model.SetChangeHandler({});
  m_model.SetRefreshHandler({});
}

QRectF CGraph2DZYX::PlotArea() const {
  // The area goes from chart to scene, from scene to the view's viewport and from there to this
  // widget, so the result is in the widget's own coordinates.
  const QRectF inScene = m_chart->mapRectToScene(m_chart->plotArea());
  const QRectF inViewport = m_view->viewportTransform().mapRect(inScene);
  return inViewport.translated(m_view->viewport()->mapTo(this, QPoint(0, 0)));
}

void CGraph2DZYX::Draw() {
  // Cleared first, so that a draw still waiting in the queue finds nothing left to do.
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
    // removeSeries hands the series back to the caller, hence the delete. erase returns the next
    // entry, which keeps the loop valid while entries go.
    m_chart->removeSeries(drawn->second.line);
    delete drawn->second.line;
    if (drawn->second.markers) {
      m_chart->removeSeries(drawn->second.markers);
      delete drawn->second.markers;
    }
    drawn = m_drawn.erase(drawn);
  }
  // For a new number m_drawn[number] makes an empty record, and its null line tells DrawSeries to
  // create the chart objects.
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
}

void CGraph2DZYX::DrawSeries(const SGraphSeries& series, SDrawnSeries& drawn) {
  const bool created = drawn.line == nullptr;
  if (created) {
    drawn.line = new QLineSeries();
    m_chart->addSeries(drawn.line);
  }
  drawn.line->setName(FromText(series.name));
  QPen pen(FromColourValue(series.lineColour), kLineWidth);
  // A cosmetic pen keeps its width in pixels whatever the view's transformation.
  pen.setCosmetic(true);
  drawn.line->setPen(pen);

  // Zero means no markers; the other values are not told apart here.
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

  // The points are copied only when their revision moved on, so a new colour or name costs no
  // copy. Markers switched on later need the points even at an unchanged revision, hence
  // markersCreated in the test.
  const std::uint64_t revision = series.pointsRevision.Value();
  if (created || markersCreated || revision != drawn.pointsRevision) {
    // Points that are not finite are left out, and the line joins their neighbours: with y missing
    // at x = 2, it runs straight from x = 1 to x = 3.
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(series.points.size()));
    for (const SGraphPoint& point : series.points)
      if (std::isfinite(point.x) && std::isfinite(point.y))
        points.append(QPointF(point.x, point.y));
    drawn.line->replace(points);
    if (drawn.markers) drawn.markers->replace(points);
    drawn.pointsRevision = revision;
  }

  // A new series has no axes yet, and markers added later must join those of their line.
  if (created || markersCreated || drawn.rightAxis != series.rightAxis) {
    drawn.rightAxis = series.rightAxis;
    AttachToAxes(drawn.line, drawn.markers, series.rightAxis);
  }
}

void CGraph2DZYX::AttachToAxes(QLineSeries* line, QScatterSeries* markers, bool rightAxis) {
  // Line and markers share the axes, or they would drift apart; the markers may be null. The old
  // axes are detached first, so a series moved to the right no longer follows the left one.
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
  // Taken from the axes and not from the model, so the line fits the scale on display even while a
  // draw is still queued.
  const SGraphRange range{m_xAxis->min(), m_xAxis->max()};
  // Linear from time to pixels: with a range of 0 to 50, a plot area starting at 40 and 500 wide,
  // time 10 lands at 40 + 10 / 50 * 500 = 140.
  const qreal x =
      area.left() + (m_model.Time() - range.min) / (range.max - range.min) * area.width();
  m_timeLine->setLine(x, area.top(), x, area.bottom());
  m_timeLine->show();
}

void CGraph2DZYX::OnModelChanged() {
  m_changed = true;
  // Many changes in a row cost one draw: the first starts the timer, the others only leave the
  // flag set. The timer fires once control is back in the event loop.
  if (m_drawQueued) return;
  m_drawQueued = true;
  QTimer::singleShot(0, this, [this] {
    m_drawQueued = false;
    // OnRefresh may have drawn in the meantime, which cleared the flag.
    if (m_changed) Draw();
  });
}

void CGraph2DZYX::OnRefresh() {
  Draw();
  // repaint paints before it returns, so the picture appears even while the caller keeps the event
  // loop waiting.
  m_view->viewport()->repaint();
}
