// A hydrograph of 100,000 points handed to the XY Plot graph and drawn (AddSeries, then
// RefreshGraph) against the bare Qt Charts work it stands on: QLineSeries::replace with a
// ready list of points and a repaint of a chart view of the same size. The graph should cost
// at most 1.5 times the bare pass.
// The two take turns in going first within each iteration, so that neither always meets the
// caches the other left. GraphMs, BareMs: their mean times; OfBare: GraphMs over BareMs.

#include <benchmark/benchmark.h>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <chrono>
#include <cmath>
#include <vector>

#include "OffscreenApplication.h"
#include "dialogs/ui/Graph2DZYX.h"

namespace {

constexpr int kPoints = 100000;
const QSize kSize(800, 400);

// A week of flood at a six-second step: discharge rising and falling with a daily ripple.
struct SHydrograph {
  std::vector<double> time;
  std::vector<double> discharge;
  QList<QPointF> points;
};

const SHydrograph& Hydrograph() {
  static const SHydrograph hydrograph = [] {
    SHydrograph made;
    for (int k = 0; k < kPoints; ++k) {
      const double t = 6.0 * k;
      const double q = 150.0 + 900.0 * std::exp(-std::pow((t - 250000.0) / 90000.0, 2.0)) +
                       20.0 * std::sin(t / 86400.0 * 2.0 * M_PI);
      made.time.push_back(t);
      made.discharge.push_back(q);
      made.points.append(QPointF(t, q));
    }
    return made;
  }();
  return hydrograph;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_AddSeriesAgainstBareReplace(benchmark::State& state) {
  OffscreenApplication();
  const SHydrograph& hydrograph = Hydrograph();

  CGraph2DZYX graph;
  graph.resize(kSize);
  graph.show();
  const auto drawGraph = [&] {
    graph.AddSeries("Discharge Hydrograph", 0, kPoints, hydrograph.time.data(),
                    hydrograph.discharge.data());
    graph.RefreshGraph();
  };

  QChartView bare;
  auto* chart = new QChart();
  auto* series = new QLineSeries();
  auto* xAxis = new QValueAxis();
  auto* yAxis = new QValueAxis();
  chart->addSeries(series);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  series->attachAxis(xAxis);
  series->attachAxis(yAxis);
  xAxis->setRange(0.0, 6.0 * kPoints);
  yAxis->setRange(0.0, 1200.0);
  bare.setChart(chart);
  bare.resize(kSize);
  bare.show();
  const auto drawBare = [&] {
    series->replace(hydrograph.points);
    bare.viewport()->repaint();
  };

  QApplication::processEvents();
  drawGraph();
  drawBare();

  double graphMs = 0.0;
  double bareMs = 0.0;
  bool graphFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool isGraph = graphFirst == (turn == 0);
      const auto start = std::chrono::steady_clock::now();
      if (isGraph)
        drawGraph();
      else
        drawBare();
      (isGraph ? graphMs : bareMs) += Milliseconds(std::chrono::steady_clock::now() - start);
    }
    graphFirst = !graphFirst;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["GraphMs"] = graphMs / runs;
  state.counters["BareMs"] = bareMs / runs;
  state.counters["OfBare"] = graphMs / bareMs;
}
BENCHMARK(BM_AddSeriesAgainstBareReplace)->Unit(benchmark::kMillisecond)->MinTime(10.0);

}  // namespace
