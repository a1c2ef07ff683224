// One frame of Export Image over a window of 1000 x 1000 pixels (a surface that hands over its
// picture, a frame reader that reads nothing): the frame read, drawn and saved as its bitmap,
// against a bare write of the bitmap's bytes. OverBare should stay at or below 1.5.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ActivationFamilies.h"
#include "BenchPicture.h"
#include "BenchRiver.h"
#include "BenchTimes.h"
#include "dialogs/HistoryPlayback.h"
#include "export/ViewBitmap.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "view/EditCounters.h"
#include "view/FrameExportCommands.h"
#include "view/HistoryCommands.h"
#include "view/HistoryHost.h"
#include "view/PictureExport.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace fs = std::filesystem;

namespace {

// The picture and the client size both take this value, so the surface never hands over a picture
// of another size than it reports.
constexpr int kSide = 1000;

// Nothing is rendered here: Redraw and MakeCurrent are empty, so the export's time holds no
// drawing by a window.
class CPictureWindow : public IViewSurface {
 public:
  BitmapImage picture = BenchPicture(kSide, kSide);
  void Redraw() override {}
  void ScreenToWorld(int x, int y, double& worldX, double& worldY) override {
    worldX = x;
    worldY = y;
  }
  void WorldToScreen(double, double, int&, int&) override {}
  int ClientWidth() const override { return kSide; }
  int ClientHeight() const override { return kSide; }
  void MakeCurrent() override {}
  // As a window reads its buffer: the picture's bytes copied out.
  bool ReadPicture(BitmapImage& copy) override {
    // The copy of all pixels falls inside the timed export, as a part of its cost over the bare
    // write.
    copy = picture;
    return true;
  }
};

// Reports one frame for every project and touches neither the project nor the request, so no file
// reading enters the measurement.
class CNoFrames : public IFrameReader {
 public:
  bool HasReader(int) const override { return true; }
  int FrameCount(CProject&, int) const override { return 1; }
  int ReadFrame(CProject&, int, const HistoryFrameRequest&) override { return 1; }
};

// The host owns one player from construction on; opening and destroying do nothing, so the same
// player serves every iteration.
class CPlayerHost : public IHistoryHost {
 public:
  CHistoryPlayback* HistoryPlayer() override { return player.get(); }
  void OpenHistoryPlayer(int, int, int, CProject*, double, double) override {}
  void RetargetHistoryPlayer(int, int) override {}
  void DestroyHistoryPlayer() override {}
  void CloseWizard() override {}
  void CloseDataProbe() override {}
  std::unique_ptr<CHistoryPlayback> player =
      std::make_unique<CHistoryPlayback>(0, 1, 1, nullptr, 0.0, 0.0);
};

// Returns seconds; the counters scale to milliseconds.
double Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ExportImageFrame(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-frame-export");
  CGlobalSettings settings;
  InstallBenchSettings(settings, folder);
  CCaseDataList store;
  CProjectList projects(&store);
  projects.AddProject(settings.projectBasePath, settings.projectBasePath);
  CPictureWindow window;
  // The context holds pointers to these locals, so they are declared before it and outlive it and
  // the command objects built on it.
  CViewContext context{&settings, &store, &projects, nullptr, &window, nullptr};
  CViewState viewState;
  CActivationFamilies families(context, viewState);
  CEditCounters counters;
  CPlayerHost host;
  // The end frame matches the single frame that CNoFrames reports.
  host.player->EditFields().endFrame = 1;
  CHistoryCommands history(context, viewState, counters, families.activation,
                           families.shown.display, host);
  CPictureExport pictures(context);
  CFrameExportCommands exports(context, viewState, host, history, families.shown.display, pictures);
  exports.UseFrameReader(std::make_unique<CNoFrames>());

  // Encoded once outside the loop, so the bare side times file output alone while the export is
  // timed whole.
  const std::vector<std::uint8_t> bytes = EncodeViewBitmap(window.picture);
  const std::string bare = (folder / "bare.BMP").string();
  // Mode "wb" truncates, so each pass rewrites the same file; fclose is timed too, since it
  // flushes what stdio still buffers.
  const auto writeBare = [&] {
    std::FILE* out = std::fopen(bare.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  };
  // An untimed export first, so that one-time costs stay out of the samples.
  exports.OnExportImage();
  std::vector<double> own, raw;
  bool ownFirst = true;
  for (auto _ : state) {
    // The two swap order each pass: over 20 iterations each goes first 10 times, so neither always
    // gains from following the other.
    if (ownFirst) {
      own.push_back(Time([&] { exports.OnExportImage(); }));
      raw.push_back(Time(writeBare));
    } else {
      raw.push_back(Time(writeBare));
      own.push_back(Time([&] { exports.OnExportImage(); }));
    }
    ownFirst = !ownFirst;
  }
  state.counters["FrameMs"] = 1000.0 * Median(own);
  state.counters["BareMs"] = 1000.0 * Median(raw);
  // A ratio of medians: 6 ms against 4 ms gives 1.5.
  state.counters["OverBare"] = Median(own) / Median(raw);
}

}  // namespace

// The time the library itself prints covers the export and the bare write together; the counters
// keep them apart.
BENCHMARK(BM_ExportImageFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
