// A movie of 100 frames of 1000 x 1000 pixels, each read from a frame bitmap and added, against
// a bare read of the same bitmaps and write of their bytes into one file, in the same run.
// OverBare should stay at or below 1.3; PeakGrowthFrames (the growth of the peak resident size
// while the movie is written, in frames of 3 MB) at or below 4.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "BenchRiver.h"
#include "BenchTimes.h"
#include "export/AviWriter.h"
#include "export/ViewBitmap.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1000, kFrames = 100, kBitmaps = 4;

double Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_AviWriter(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-avi");
  std::vector<std::string> bitmaps;
  for (int k = 0; k < kBitmaps; ++k) {
    bitmaps.push_back((folder / ("frame-" + std::to_string(k) + ".BMP")).string());
    WriteViewBitmap(bitmaps.back(), BenchPicture(kSide, kSide, 10 * k));
  }
  const std::string movie = (folder / "movie.avi").string();
  const std::string bare = (folder / "bare.bin").string();
  const auto writeMovie = [&] {
    CAviWriter writer;
    auto avi = writer.Open(movie, 100);
    for (int frame = 0; frame < kFrames; ++frame) {
      const BitmapRead read = ReadBitmapFile(bitmaps[frame % kBitmaps]);
      writer.AddFrame(avi.get(), read.Ok() ? &read.image : nullptr, 1);
    }
    writer.Close(std::move(avi));
  };
  const auto writeBare = [&] {
    std::FILE* out = std::fopen(bare.c_str(), "wb");
    std::vector<char> bytes;
    for (int frame = 0; frame < kFrames; ++frame) {
      const std::string& path = bitmaps[frame % kBitmaps];
      bytes.resize(fs::file_size(path));
      std::FILE* in = std::fopen(path.c_str(), "rb");
      std::fread(bytes.data(), 1, bytes.size(), in);
      std::fclose(in);
      std::fwrite(bytes.data(), 1, bytes.size(), out);
    }
    std::fclose(out);
  };
  writeBare();  // both roads find the bitmaps in the page cache
  std::vector<double> own, raw;
  double growthKb = 0.0;
  bool ownFirst = true;
  for (auto _ : state) {
    const auto ours = [&] {
      ResetPeakMemory();
      const long before = ResidentMemoryKb();
      own.push_back(Time(writeMovie));
      growthKb = std::max(growthKb, static_cast<double>(PeakMemoryKb() - before));
    };
    const auto theirs = [&] { raw.push_back(Time(writeBare)); };
    if (ownFirst) {
      ours();
      theirs();
    } else {
      theirs();
      ours();
    }
    ownFirst = !ownFirst;
  }
  const double frameKb = 3.0 * kSide * kSide / 1024.0;
  state.counters["MovieMs"] = 1000.0 * Median(own);
  state.counters["BareMs"] = 1000.0 * Median(raw);
  state.counters["OverBare"] = Median(own) / Median(raw);
  state.counters["PeakGrowthFrames"] = growthKb / frameKb;
  fs::remove(movie);
  fs::remove(bare);
}

}  // namespace

BENCHMARK(BM_AviWriter)->Unit(benchmark::kMillisecond)->Iterations(5);
