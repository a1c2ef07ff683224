// The Bed Samples page filled from a record of 500 samples of 20 size classes and stored back,
// against a bare QTableWidget filled with the same strings (its columns sized once) and read
// back, in the same run and taking turns in going first. OfBare, the page's time over the bare
// table's, should stay at or below 1.5. PageMs, BareMs: the mean times of one fill and read;
// the medians beside them, since a busy machine now and then stalls one pass.

#include <benchmark/benchmark.h>

// The model's headers come before Qt's, whose keyword macros (slots) would break them.
#include "dialogs/pages/BedSampleValues.h"
#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"
// Qt's after.
#include <QTableWidget>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchTimes.h"
#include "OffscreenApplication.h"
#include "dialogs/ui/DLGBedSample.h"

namespace {

constexpr int kSamples = 500;
constexpr int kClasses = 20;

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

void FillRecord(CModelParameterSet& record) {
  record.SetSizeClassCount(kClasses);
  for (int k = 0; k < kClasses; ++k) record.SetSizeClassDiameter(k, 0.00001 * (k + 1));
  for (int s = 0; s < kSamples; ++s) {
    CBedSample& sample = record.bedSamples[static_cast<std::size_t>(s)];
    sample.SetSizeClassCount(kClasses);
    for (int k = 0; k < kClasses; ++k) sample.SetValue(k, 1.0 / kClasses);
    sample.SetValue(kClasses, 0.3 + 0.0001 * s);
  }
  record.sampleCount = kSamples;
}

// What the bare table does: every cell set from its text, the columns sized once, every text
// read back.
std::size_t FillAndReadBare(QTableWidget& table, const CCellGrid& cells) {
  table.clearContents();
  table.setRowCount(cells.Rows());
  table.setColumnCount(cells.Columns());
  for (int r = 0; r < cells.Rows(); ++r)
    for (int c = 0; c < cells.Columns(); ++c)
      table.setItem(r, c, new QTableWidgetItem(QString::fromStdString(cells.Text(r, c))));
  table.resizeColumnsToContents();
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(cells.Rows()) * cells.Columns());
  for (int r = 0; r < table.rowCount(); ++r)
    for (int c = 0; c < table.columnCount(); ++c)
      texts.push_back(table.item(r, c)->text().toStdString());
  return texts.size();
}

void FillAndStoreBedSamplePage(benchmark::State& state) {
  OffscreenApplication();
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  g_pGlobalSettings = &settings;
  {
    CModelParameterSet record;
    FillRecord(record);
    CDLGBedSample page;
    page.SetRecord(&record);
    page.resize(1000, 700);
    page.OnInitDialog();
    page.show();
    CBedSampleValues values;
    values.Load(record);
    QTableWidget bare;
    bare.resize(1000, 700);
    bare.show();

    std::vector<double> pageTimes, bareTimes;
    bool pageFirst = true;
    for (auto _ : state) {
      const auto timePage = [&] {
        const auto start = Clock::now();
        page.RefreshPage();
        if (!page.SaveParameters()) state.SkipWithError("the page refused its samples");
        pageTimes.push_back(Milliseconds(Clock::now() - start).count());
      };
      const auto timeBare = [&] {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(FillAndReadBare(bare, values.Grid()));
        bareTimes.push_back(Milliseconds(Clock::now() - start).count());
      };
      if (pageFirst) {
        timePage();
        timeBare();
      } else {
        timeBare();
        timePage();
      }
      pageFirst = !pageFirst;
    }
    if (record.sampleCount != kSamples) state.SkipWithError("the samples were not stored");
    state.counters["PageMs"] = Mean(pageTimes);
    state.counters["BareMs"] = Mean(bareTimes);
    state.counters["OfBare"] = Mean(pageTimes) / Mean(bareTimes);
    state.counters["PageMedianMs"] = Median(pageTimes);
    state.counters["BareMedianMs"] = Median(bareTimes);
    state.counters["OfBareMedian"] = Median(pageTimes) / Median(bareTimes);
  }
  g_pGlobalSettings = previous;
}

}  // namespace

BENCHMARK(FillAndStoreBedSamplePage)->Unit(benchmark::kMillisecond)->Iterations(20);
