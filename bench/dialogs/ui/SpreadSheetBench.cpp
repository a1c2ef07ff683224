// The time-series editor on a series of 100,000 points: opened (the sheet filled and shown),
// plotted and kept with OK and Yes, against a bare pass over the same numbers: the 200,000
// values formatted with FormatGeneral, one scan of the texts and their parsing back with
// ParseDouble. In the same run, taking turns in going first. OfBare, the editor's time over the
// bare pass', should stay at or below 3. EditorMs, BareMs: the mean times of one pass; the
// medians beside them, since a busy machine now and then stalls one pass.

#include <benchmark/benchmark.h>

// The model's headers come before Qt's, whose keyword macros (slots) would break them.
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "model/Variable.h"
#include "platform/Platform.h"
// Qt's after.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "BenchTimes.h"
#include "OffscreenApplication.h"
#include "dialogs/ui/DLGSpreadSheet.h"

namespace {

constexpr int kPoints = 100000;

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The user who keeps the sheet.
class CAnswerYes : public IMessageBoxes {
 public:
  MessageAnswer Show(const std::string&, const std::string&, MessageButtons, MessageIcon) override {
    return MessageAnswer::Yes;
  }
};

// A week of flood at a six-second step.
void FillHydrograph(CVariable& times, CVariable& values) {
  times.SetUpSeries(times.GetName(), times.GetId(), kPoints);
  values.SetUpSeries(values.GetName(), values.GetId(), kPoints);
  for (int k = 0; k < kPoints; ++k) {
    const double t = 6.0 * k;
    times.SetValue(k, t);
    values.SetValue(k, 150.0 + 900.0 * std::exp(-std::pow((t - 250000.0) / 90000.0, 2.0)) +
                           20.0 * std::sin(t / 86400.0 * 2.0 * M_PI));
  }
}

// The bare pass: every value formatted, the texts scanned once for the last filled one, and
// parsed back.
double BarePass(const CVariable& times, const CVariable& values) {
  std::vector<std::string> texts;
  texts.reserve(2 * kPoints);
  for (int k = 0; k < kPoints; ++k) {
    texts.push_back(FormatGeneral(times.GetValue(k)));
    texts.push_back(FormatGeneral(values.GetValue(k)));
  }
  std::size_t last = 0;
  for (std::size_t i = texts.size(); i-- > 0;)
    if (!texts[i].empty()) {
      last = i;
      break;
    }
  double sum = 0.0;
  for (std::size_t i = 0; i <= last; ++i) sum += ParseDouble(texts[i]);
  return sum;
}

void EditorPass(CVariable& times, CVariable& values) {
  const int rows = kPoints, columns = 2;
  CDLGSpreadSheet dialog(&rows, &columns, "Discharge Hydrograph", nullptr, &times, &values);
  dialog.show();
  QApplication::processEvents();
  dialog.OnPlot();
  QApplication::processEvents();
  dialog.OnOK();
}

void OpenPlotAndKeepSpreadSheet(benchmark::State& state) {
  OffscreenApplication();
  CAnswerYes answers;
  CPlatform platform;
  platform.messageBoxes = &answers;
  CPlatform* previous = g_pPlatform;
  g_pPlatform = &platform;
  {
    CVariable times("HYDTIME", 0), values("HYD", 1);
    FillHydrograph(times, values);
    // The first pass meets cold caches (the fonts, the chart's first layout): not timed.
    EditorPass(times, values);
    benchmark::DoNotOptimize(BarePass(times, values));
    std::vector<double> editorTimes, bareTimes;
    bool editorFirst = true;
    for (auto _ : state) {
      const auto timeEditor = [&] {
        const auto start = Clock::now();
        EditorPass(times, values);
        editorTimes.push_back(Milliseconds(Clock::now() - start).count());
      };
      const auto timeBare = [&] {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(BarePass(times, values));
        bareTimes.push_back(Milliseconds(Clock::now() - start).count());
      };
      if (editorFirst) {
        timeEditor();
        timeBare();
      } else {
        timeBare();
        timeEditor();
      }
      editorFirst = !editorFirst;
    }
    if (times.GetValues().size() != static_cast<std::size_t>(kPoints))
      state.SkipWithError("the series were not kept whole");
    state.counters["EditorMs"] = Mean(editorTimes);
    state.counters["BareMs"] = Mean(bareTimes);
    state.counters["OfBare"] = Mean(editorTimes) / Mean(bareTimes);
    state.counters["EditorMedianMs"] = Median(editorTimes);
    state.counters["BareMedianMs"] = Median(bareTimes);
    state.counters["OfBareMedian"] = Median(editorTimes) / Median(bareTimes);
  }
  g_pPlatform = previous;
}

}  // namespace

BENCHMARK(OpenPlotAndKeepSpreadSheet)->Unit(benchmark::kMillisecond)->Iterations(10);
