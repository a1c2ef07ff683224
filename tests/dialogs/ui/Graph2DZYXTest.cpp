// The graph as drawn: series in their Windows colours, markers in theirs, a series on the right
// axis against the right range, the legend, and the time line of a hydrograph where the time
// lies. Pictures are read back from the widget.

#include "dialogs/ui/Graph2DZYX.h"

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLegendMarker>
#include <QtTest>
#include <cstdint>
#include <optional>
#include <vector>

#include "QtTestMain.h"

namespace {

// Where a value lands on the widget for the ranges given.
QPoint PixelOf(const CGraph2DZYX& graph, double x, double y, double xMin, double xMax, double yMin,
               double yMax) {
  const QRectF area = graph.PlotArea();
  return QPoint(qRound(area.left() + (x - xMin) / (xMax - xMin) * area.width()),
                qRound(area.top() + (yMax - y) / (yMax - yMin) * area.height()));
}

// The colour within two pixels above or below, when one there has it.
bool ColourNear(const QImage& picture, QPoint at, const QColor& colour) {
  for (int dy = -2; dy <= 2; ++dy)
    if (picture.pixelColor(at.x(), at.y() + dy) == colour) return true;
  return false;
}

bool IsBlack(const QColor& colour) {
  return colour.red() < 40 && colour.green() < 40 && colour.blue() < 40;
}

// How much of the plot height column x (or a neighbour) holds black, 0 to 1.
double BlackShare(const QImage& picture, const QRectF& area, int x) {
  double best = 0.0;
  const int top = qCeil(area.top()) + 3;
  const int bottom = qFloor(area.bottom()) - 3;
  for (int column = x - 1; column <= x + 1; ++column) {
    int black = 0;
    for (int y = top; y <= bottom; ++y) black += IsBlack(picture.pixelColor(column, y));
    best = std::max(best, double(black) / (bottom - top + 1));
  }
  return best;
}

void Show(CGraph2DZYX& graph) {
  graph.resize(420, 320);
  graph.show();
  QVERIFY(QTest::qWaitForWindowExposed(&graph));
}

// A flat line at y = 5 across 0 to 10 on both axes.
void AddFlatLine(CGraph2DZYX& graph, std::uint32_t colour) {
  const double x[] = {0.0, 10.0};
  const double y[] = {5.0, 5.0};
  graph.InvokeMethod2(0.0, 10.0, 0.0, 10.0);
  graph.AddSeries("Value", 0, 2, x, y);
  graph.SetSeriesColor(0, colour);
  graph.InvokeMethod16(0, colour);
  graph.InvokeMethod22(0, 0);
}

}  // namespace

class Graph2DZYXTest : public QObject {
  Q_OBJECT

 private slots:
  void seriesReadsBackInItsColour_data() {
    QTest::addColumn<std::uint32_t>("colourValue");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("blue") << std::uint32_t(0xFF0000) << QColor(0, 0, 255);
    QTest::newRow("red") << std::uint32_t(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("green") << std::uint32_t(0x00FF00) << QColor(0, 255, 0);
    QTest::newRow("three bytes") << std::uint32_t(0x336699) << QColor(0x99, 0x66, 0x33);
  }
  void seriesReadsBackInItsColour() {
    QFETCH(std::uint32_t, colourValue);
    QFETCH(QColor, expected);
    CGraph2DZYX graph;
    Show(graph);
    AddFlatLine(graph, colourValue);
    graph.RefreshGraph();
    const QImage picture = graph.grab().toImage();
    for (const double x : {2.0, 5.0, 8.0})
      QVERIFY(ColourNear(picture, PixelOf(graph, x, 5.0, 0, 10, 0, 10), expected));
    QVERIFY(!ColourNear(picture, PixelOf(graph, 5.0, 8.0, 0, 10, 0, 10), expected));
  }

  // A section series set point by point carries markers in the colour of [16] over a line in
  // the colour of [20].
  void markersTakeTheirOwnColour() {
    CGraph2DZYX graph;
    Show(graph);
    graph.InvokeMethod2(0.0, 10.0, 0.0, 10.0);
    graph.InvokeMethod24("CS I = 1", 0, 3);
    for (int p = 0; p < 3; ++p) graph.InvokeMethod38(0, p, 5.0 * p, 5.0);
    graph.SetSeriesColor(0, 0x0000FF);
    graph.InvokeMethod16(0, 0xFF0000);
    graph.RefreshGraph();
    const QImage picture = graph.grab().toImage();
    QVERIFY(ColourNear(picture, PixelOf(graph, 5.0, 5.0, 0, 10, 0, 10), QColor(0, 0, 255)));
    QVERIFY(ColourNear(picture, PixelOf(graph, 2.5, 5.0, 0, 10, 0, 10), QColor(255, 0, 0)));
  }

  // Left 0 to 10, right 90 to 110: y = 95 on the right lies a quarter up; on the left it would
  // lie outside the plot.
  void seriesOnTheRightAxisIsDrawnAgainstTheRightRange() {
    CGraph2DZYX graph;
    Show(graph);
    const double x[] = {0.0, 10.0};
    const double y[] = {95.0, 95.0};
    graph.InvokeMethod2(0.0, 10.0, 0.0, 10.0);
    graph.InvokeMethod14(90.0, 110.0);
    graph.AddSeries("Stage Hydrograph", 1, 2, x, y);
    graph.SetSeriesColor(1, 0xFF0000);
    graph.InvokeMethod64(1, 1);
    graph.RefreshGraph();
    const QImage picture = graph.grab().toImage();
    QVERIFY(ColourNear(picture, PixelOf(graph, 5.0, 2.5, 0, 10, 0, 10), QColor(0, 0, 255)));
  }

  void legendNamesEachSeriesOnceAndAClearEmptiesTheGraph() {
    CGraph2DZYX graph;
    Show(graph);
    AddFlatLine(graph, 0xFF0000);
    graph.InvokeMethod24("CS", 1, 2);
    graph.InvokeMethod38(1, 0, 0.0, 1.0);
    graph.InvokeMethod38(1, 1, 10.0, 2.0);
    graph.RefreshGraph();
    QChart* chart = graph.findChild<QChartView*>()->chart();
    QStringList names;
    for (QLegendMarker* marker : chart->legend()->markers())
      if (marker->isVisible()) names << marker->label();
    QCOMPARE(names, QStringList({"Value", "CS"}));
    QVERIFY(chart->legend()->isVisible());

    graph.ClearGraph();
    graph.RefreshGraph();
    QVERIFY(chart->series().isEmpty());
    QVERIFY(!chart->legend()->isVisible());
    const QImage picture = graph.grab().toImage();
    const QRect area = graph.PlotArea().toAlignedRect();
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        QVERIFY(picture.pixelColor(x, y) != QColor(0, 0, 255));
  }

  void timeLineShowsWhereTheTimeIs_data() {
    QTest::addColumn<int>("plotKind");
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("shown");
    QTest::newRow("hydrograph at 3") << 1 << 3.0 << true;
    QTest::newRow("hydrograph at 6.5") << 1 << 6.5 << true;
    QTest::newRow("hydrograph before a run") << 1 << -100.0 << false;
    QTest::newRow("cross section") << 0 << 5.0 << false;
  }
  void timeLineShowsWhereTheTimeIs() {
    QFETCH(int, plotKind);
    QFETCH(double, time);
    QFETCH(bool, shown);
    CGraph2DZYX graph;
    Show(graph);
    AddFlatLine(graph, 0xC0C0C0);
    graph.InvokeMethod26(plotKind);
    graph.InvokeMethod30(time);
    graph.RefreshGraph();
    const QImage picture = graph.grab().toImage();
    const QRectF area = graph.PlotArea();
    if (shown) {
      const int x = PixelOf(graph, time, 0.0, 0, 10, 0, 10).x();
      QVERIFY2(BlackShare(picture, area, x) > 0.9, "a line from the top of the plot to its foot");
      QVERIFY(BlackShare(picture, area, x + 12) < 0.5);
    } else {
      for (int x = qCeil(area.left()) + 3; x < qFloor(area.right()) - 3; ++x)
        QVERIFY2(BlackShare(picture, area, x) < 0.5, qPrintable(QString("column %1").arg(x)));
    }
  }

  // A hydrograph of 50,000 points is drawn through the points that show: a one-point peak and a
  // one-point trough still reach their values, also after the graph is widened.
  void aLongLineKeepsItsOnePointPeakAndTrough() {
    CGraph2DZYX graph;
    Show(graph);
    constexpr int kPoints = 50000;
    std::vector<double> x(kPoints), y(kPoints, 5.0);
    for (int k = 0; k < kPoints; ++k) x[k] = 10.0 * k / (kPoints - 1);
    y[kPoints * 3 / 10] = 9.0;
    y[kPoints * 7 / 10] = 1.0;
    graph.InvokeMethod2(0.0, 10.0, 0.0, 10.0);
    graph.AddSeries("Discharge", 0, kPoints, x.data(), y.data());
    graph.SetSeriesColor(0, 0xFF0000);
    graph.RefreshGraph();
    for (const int width : {420, 700}) {
      graph.resize(width, 320);
      QTRY_COMPARE(graph.PlotArea().width() > width - 120, true);
      graph.RefreshGraph();
      const QImage picture = graph.grab().toImage();
      const QColor blue(0, 0, 255);
      QVERIFY2(ColourNear(picture, PixelOf(graph, x[kPoints * 3 / 10], 9.0, 0, 10, 0, 10), blue),
               qPrintable(QString("no peak at width %1").arg(width)));
      QVERIFY(ColourNear(picture, PixelOf(graph, x[kPoints * 7 / 10], 1.0, 0, 10, 0, 10), blue));
      QVERIFY(ColourNear(picture, PixelOf(graph, 5.0, 5.0, 0, 10, 0, 10), blue));
      QVERIFY(!ColourNear(picture, PixelOf(graph, 5.0, 8.0, 0, 10, 0, 10), blue));
    }
  }

  // History playback hands the time over without a refresh: the line moves all the same.
  void timeHandedOverWithoutARefreshMovesTheLine() {
    CGraph2DZYX graph;
    Show(graph);
    AddFlatLine(graph, 0xC0C0C0);
    graph.InvokeMethod26(1);
    graph.InvokeMethod30(2.0);
    graph.RefreshGraph();
    graph.InvokeMethod30(8.0);
    const int at8 = PixelOf(graph, 8.0, 0.0, 0, 10, 0, 10).x();
    const int at2 = PixelOf(graph, 2.0, 0.0, 0, 10, 0, 10).x();
    QTRY_VERIFY(BlackShare(graph.grab().toImage(), graph.PlotArea(), at8) > 0.9);
    QVERIFY(BlackShare(graph.grab().toImage(), graph.PlotArea(), at2) < 0.5);
  }
};

QOVA_QTEST_MAIN(Graph2DZYXTest)
#include "Graph2DZYXTest.moc"
