// The 3D flow results on a 200 x 100 mesh of 10 levels, one column in 50 dead: the load of a
// .flw3d against bare from_chars over the same bytes plus a bare fill of as many doubles as
// the planes hold; Next Frame of a 20-frame .flw3d_his (local range) against a bare seek and
// read of one record plus that fill; the open against one bare sequential read of the file plus
// that fill. LoadOverBare, NextOverBare and OpenOverBare should stay at or below 2.

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "BenchTimes.h"
#include "io/BinaryReader.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNI = 200, kNJ = 100, kLevels = 10, kFrames = 20;
constexpr int kColumns = kNI * kNJ;
// Seven quantities in three plane families, each family holding every column's levels.
constexpr std::size_t kPlaneValues = 7u * 3u * kColumns * kLevels;

using Seconds = std::chrono::duration<double>;

// One column in 50 is dead, so 400 of the 20000 are left out of the layers, results and history.
// MakeFiles and the record size both go by this test, and must keep agreeing.
bool Dead(int n) { return n % 50 == 49; }

int ActiveCount() {
  int count = 0;
  for (int n = 0; n < kColumns; ++n) count += Dead(n) ? 0 : 1;
  return count;
}

// Writes the low byte first by shifting, so the bytes come out the same whatever the byte order of
// the machine.
void Put32(std::string& bytes, std::uint32_t value) {
  for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

void PutFloat(std::string& bytes, float value) {
  Put32(bytes, std::bit_cast<std::uint32_t>(value));
}

struct Files {
  std::string geometry, results, history;
};

// Builds the texts in memory and writes each in one go, but the history one frame at a time, about
// 4.6 MB each. The files are made outside the timed passes, and made again only when one of the
// three tested here is not there yet.
Files MakeFiles(const fs::path& folder) {
  Files files{(folder / "river.geo").string(), (folder / "river_Case1" / "river.flw3d").string(),
              (folder / "river_Case1" / "river.flw3d_his").string()};
  if (IsBenchFileMade(files.geometry) && IsBenchFileMade(files.results) &&
      IsBenchFileMade(files.history))
    return files;
  fs::create_directories(folder / "river_Case1");
  // The third number is the count of layers between levels, one less than the levels: 9 for 10.
  // BM_Results3D checks that the mesh comes back with 10.
  std::string geometry =
      std::to_string(kNI) + "\t" + std::to_string(kNJ) + "\t" + std::to_string(kLevels - 1) + "\n";
  std::string layers, results = "60.0\t0.0\t0\t0\t0\n";
  for (int n = 0; n < kColumns; ++n) {
    const int i = n % kNI, j = n / kNI;
    geometry += FormatFixed8(10.0 * i) + "\t" + FormatFixed8(10.0 * j) + "\t12.5\t" +
                FormatFixed8(10.0 - 0.001 * j) + (Dead(n) ? "\t-10000\t" : "\t0\t") + "0.03\n";
    // A dead column keeps its row in the geometry, since the mesh needs all its nodes, but has no
    // rows in the layers or the results.
    if (Dead(n)) continue;
    layers += std::to_string(n + 1) + "\t1\t0\t1\t0\n";
    // The results number columns from 0 but i and j from 1, while the layers number columns from
    // 1. Column 250 has i = 50 and j = 1, so it is written here as 250, 51, 2 and in the layers as
    // 251.
    results +=
        std::to_string(n) + "\t" + std::to_string(i + 1) + "\t" + std::to_string(j + 1) + "\n";
    for (int k = 0; k < kLevels; ++k) {
      layers += FormatFixed8(10.0 + 0.25 * k) + "\n";
      results += FormatFixed8(0.5 + 0.01 * k) + "\t" + FormatFixed8(0.1 * i / kNI) + "\t" +
                 FormatFixed8(0.001 * k) + "\t" + FormatFixed8(0.02) + "\n";
    }
    results += "12.50000000\t10.00000000\t0.20000000\t0.10000000\t0.01000000\n";
  }
  std::ofstream(files.geometry, std::ios::binary) << geometry;
  std::ofstream((folder / "river.fuz").string(), std::ios::binary) << layers;
  std::ofstream((folder / "river_Case1" / "river.fuz").string(), std::ios::binary) << layers;
  std::ofstream(files.results, std::ios::binary) << results;
  std::ofstream history(files.history, std::ios::binary);
  std::string record;
  for (int frame = 1; frame <= kFrames; ++frame) {
    record.clear();
    // The time goes out as the eight bytes of a double, low half first, so Put32 can write it in
    // two calls.
    const auto time = std::bit_cast<std::uint64_t>(60.0 * frame);
    Put32(record, static_cast<std::uint32_t>(time));
    Put32(record, static_cast<std::uint32_t>(time >> 32));
    for (int n = 0; n < kColumns; ++n) {
      if (Dead(n)) continue;
      // Four integers (16 bytes), then five floats a level (20 bytes each), then five closing
      // floats (20 bytes). A change here must be made in recordBytes too, or the bare seeks land
      // off the start of a record.
      for (int value : {n + 1, 0, 0, 0}) Put32(record, static_cast<std::uint32_t>(value));
      for (int k = 0; k < kLevels; ++k)
        for (float value : {10.0f + 0.25f * k, 0.5f + 0.01f * frame, 0.1f, 0.001f * k, 0.02f})
          PutFloat(record, value);
      for (float value : {12.5f + 0.01f * frame, 10.0f, 0.2f, 0.1f, 0.01f}) PutFloat(record, value);
    }
    history.write(record.data(), static_cast<std::streamsize>(record.size()));
  }
  return files;
}

// The work is called directly as its own type, with no wrapper between the two clock readings. The
// steady clock cannot jump back during a pass.
double Time(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every number of the text parsed, as a bare reader would.
double ParseAll(const std::string& text) {
  double sum = 0.0, value = 0.0;
  const char* at = text.data();
  const char* end = at + text.size();
  // from_chars does not skip leading blanks, so they are stepped over first. The test after that
  // ends the loop at the file's last newline, and text that is no number also ends it, with the
  // sum so far.
  while (at < end) {
    while (at < end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) ++at;
    if (at == end) break;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc()) break;
    sum += value;
    at = next;
  }
  return sum;
}

void BM_Results3D(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-results3d");
  CGlobalSettings settings;
  InstallBenchSettings(settings, folder);
  settings.geoHeaderCount = 3;
  const Files files = MakeFiles(folder);
  // Declared before the project, which is given its address, so that it is destroyed after it.
  CCaseDataList store;
  store.AddCaseData(settings.projectBasePath, 0);
  CProject project;
  project.SetDataStore(&store);
  // The level count is compared only once the load has succeeded. With another count the planes
  // would not match kPlaneValues and the ratios would mean nothing.
  if (!project.LoadMesh(files.geometry, settings.projectBasePath) ||
      settings.levelCount != kLevels) {
    state.SkipWithError("the 3D mesh did not load");
    return;
  }
  // Read before the timing starts, so the bare parse works on bytes already in memory.
  const std::string text = ReadWhole(files.results);
  // Allocated once, 4.2 million doubles, so the bare fill pays for the writes and not for getting
  // the memory.
  std::vector<double> fill(kPlaneValues);
  const auto bareFill = [&] {
    for (std::size_t v = 0; v < fill.size(); ++v) fill[v] = static_cast<double>(v & 7);
    benchmark::DoNotOptimize(fill.data());
  };
  // The size of one history record as MakeFiles writes it: 8 + 19600 * (16 + 200 + 20) = 4625608
  // bytes.
  const std::uint64_t recordBytes =
      8 + static_cast<std::uint64_t>(ActiveCount()) * (16 + 20 * kLevels + 20);
  std::vector<std::uint8_t> buffer(recordBytes);
  // Opened once and kept for all the bare frame reads, so they time a seek and a read without an
  // open.
  CBinaryReader bare(files.history);
  // Opens its own reader each time, as an open is what it is compared with. The last chunk is cut
  // to what is left: 20 records of 4625608 bytes take eleven full chunks of 8 MiB and a short
  // twelfth.
  const auto readAll = [&] {
    CBinaryReader file(files.history);
    std::vector<std::uint8_t> chunk(8u << 20);
    std::uint64_t left = file.Size();
    while (left > 0) {
      const std::size_t count =
          static_cast<std::size_t>(std::min<std::uint64_t>(left, chunk.size()));
      file.ReadBytes(chunk.data(), count);
      left -= count;
    }
    benchmark::DoNotOptimize(chunk.data());
  };
  project.Load3DFlowResults(files.results);  // warms the page cache and the planes
  std::vector<double> load, loadBare, next, nextBare, open, openBare;
  for (auto _ : state) {
    load.push_back(Time([&] { project.Load3DFlowResults(files.results); }));
    loadBare.push_back(Time([&] {
      benchmark::DoNotOptimize(ParseAll(text));
      bareFill();
    }));
    // Must come before the frame loop, which reads from the history opened here.
    open.push_back(Time([&] { project.Open3DFlowHistory(files.history); }));
    openBare.push_back(Time([&] {
      readAll();
      bareFill();
    }));
    for (int frame = 1; frame <= kFrames; ++frame) {
      next.push_back(Time([&] {
        project.Read3DFlowHistoryFrame({0, frame, std::string(), 0, 0.0, 0.0});
      }));
      nextBare.push_back(Time([&] {
        // Frames count from 1 and records from 0, so frame 3 starts at 2 * 4625608 = 9251216.
        bare.Seek(static_cast<std::uint64_t>(frame - 1) * recordBytes);
        bare.ReadBytes(buffer.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        bareFill();
      }));
    }
  }
  // Each ratio divides two medians, so a single slow pass on either side hardly moves it.
  state.counters["LoadMs"] = 1000.0 * Median(load);
  state.counters["LoadOverBare"] = Median(load) / Median(loadBare);
  state.counters["NextMs"] = 1000.0 * Median(next);
  state.counters["NextOverBare"] = Median(next) / Median(nextBare);
  state.counters["OpenMs"] = 1000.0 * Median(open);
  state.counters["OpenOverBare"] = Median(open) / Median(openBare);
}

}  // namespace

// One iteration holds a load, an open, 20 frames and all their bare counterparts, so the time the
// library prints is their sum. The counters carry the results, from 5 loads and opens and 100
// frames.
BENCHMARK(BM_Results3D)->Unit(benchmark::kMillisecond)->Iterations(5);
