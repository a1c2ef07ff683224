// Opening a 1000 x 1000 geometry with its progress bar shown in a real status bar (offscreen)
// against the same load with no progress service at all. The bar should cost at most 5 %:
// OfBare, the load with the bar over the load without it, should stay at or below 1.05.
// Each iteration loads once with and once without the bar, taking turns in going first, so the
// drift of the machine's speed meets both alike. ShownMs, BareMs: their mean times; the
// medians beside them, since a virtual machine now and then stalls one pass for many times its
// length. InBarMs: the time one load spent inside the progress service (placing, stepping and
// painting the bar), and InBarShare that time over the load's: the bar's cost, which the noise
// of a busy machine leaves almost untouched. Steps: how many steps the bar took in one load.

#include <benchmark/benchmark.h>

// The model's headers come before Qt's, whose keyword macros (slots) would break them.
#include "BenchRiver.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"
// Qt's after.
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "OffscreenApplication.h"
#include "platform/qt/QtPlatform.h"

namespace {

constexpr int kMeshSide = 1000;

std::filesystem::path BenchFolder() {
  static const std::filesystem::path folder = MakeBenchFolder("qova-bench-progress");
  return folder;
}

CGlobalSettings& Settings() {
  static CGlobalSettings settings;
  static const bool installed = (InstallBenchSettings(settings, BenchFolder()), true);
  (void)installed;
  return settings;
}

const std::string& GeometryFile() {
  static const std::string path = MakeChannelGeometry(BenchFolder(), kMeshSide);
  return path;
}

// The status bar as the main window lays it out: five permanent panes, the first one carrying
// the loaders' bars.
struct SStatusWindow {
  SStatusWindow() {
    window.resize(1024, 768);
    QStatusBar* bar = window.statusBar();
    const int widths[] = {230, 30, 30, 0, 80};
    for (int width : widths) {
      auto* pane = new QLabel(bar);
      if (width) pane->setFixedWidth(width);
      bar->addPermanentWidget(pane, width ? 0 : 1);
      panes.push_back(pane);
    }
    panes[0]->setText("Ready");
    window.show();
    progress.SetStatusBar(bar, panes);
  }
  ~SStatusWindow() { progress.SetStatusBar(nullptr); }

  QMainWindow window;
  std::vector<QLabel*> panes;
  CQtProgress progress;
};

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Counts the steps that reach the service and the time spent in it, and passes everything on.
class CCountingProgress : public IProgress {
 public:
  explicit CCountingProgress(IProgress& inner) : m_inner(inner) {}
  int Begin(const std::string& caption, int widthPercent, int rangeMax, bool smooth,
            int pane) override {
    const auto start = Clock::now();
    const int token = m_inner.Begin(caption, widthPercent, rangeMax, smooth, pane);
    inService += Clock::now() - start;
    return token;
  }
  void Step(int token) override {
    const auto start = Clock::now();
    ++steps;
    m_inner.Step(token);
    inService += Clock::now() - start;
  }
  void End(int token) override {
    const auto start = Clock::now();
    m_inner.End(token);
    inService += Clock::now() - start;
  }
  void SetWaitCursor(bool on) override { m_inner.SetWaitCursor(on); }
  long steps = 0;
  Clock::duration inService{};

 private:
  IProgress& m_inner;
};

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double value : values) sum += value;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void LoadMeshWithProgressBar(benchmark::State& state) {
  OffscreenApplication();
  CGlobalSettings& settings = Settings();
  const std::string path = GeometryFile();
  SStatusWindow status;
  CCountingProgress counting(status.progress);
  CPlatform shown;
  shown.progress = &counting;
  CPlatform bare;
  CPlatform* const previous = g_pPlatform;

  CCaseDataList store;
  CProject project;
  project.SetDataStore(&store);
  const auto release = [&] {
    store.RemoveById(0);
    store.AddCaseData(settings.projectBasePath, 0);
  };
  store.AddCaseData(settings.projectBasePath, 0);
  const auto timedLoad = [&](CPlatform& platform) {
    release();
    g_pPlatform = &platform;
    const auto start = Clock::now();
    const bool loaded = project.LoadMesh(path, settings.projectBasePath) != 0;
    const double elapsed = Milliseconds(Clock::now() - start).count();
    g_pPlatform = previous;
    if (!loaded) state.SkipWithError("not loaded");
    return elapsed;
  };
  // One of each before timing: the file in the page cache, the bar's first paint behind us.
  timedLoad(shown);
  timedLoad(bare);
  counting.steps = 0;
  counting.inService = {};

  std::vector<double> shownTimes, bareTimes;
  bool shownFirst = true;
  for (auto _ : state) {
    if (shownFirst) {
      shownTimes.push_back(timedLoad(shown));
      bareTimes.push_back(timedLoad(bare));
    } else {
      bareTimes.push_back(timedLoad(bare));
      shownTimes.push_back(timedLoad(shown));
    }
    shownFirst = !shownFirst;
  }
  release();
  state.counters["ShownMs"] = Mean(shownTimes);
  state.counters["BareMs"] = Mean(bareTimes);
  state.counters["OfBare"] = Mean(shownTimes) / Mean(bareTimes);
  state.counters["ShownMedianMs"] = Median(shownTimes);
  state.counters["BareMedianMs"] = Median(bareTimes);
  state.counters["OfBareMedian"] = Median(shownTimes) / Median(bareTimes);
  // The bar's own share, free of the drift between passes: the time spent inside the progress
  // service over the time of the loads that showed it.
  state.counters["InBarMs"] =
      Milliseconds(counting.inService).count() / static_cast<double>(shownTimes.size());
  state.counters["InBarShare"] = state.counters["InBarMs"] / Mean(shownTimes);
  state.counters["Steps"] =
      static_cast<double>(counting.steps) / static_cast<double>(shownTimes.size());
  // The bar is gone once the load is over.
  if (!status.window.findChildren<QProgressBar*>().isEmpty())
    state.SkipWithError("a progress bar outlived its load");
}
BENCHMARK(LoadMeshWithProgressBar)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
