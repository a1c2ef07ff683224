// The terrain and exchange steps on a 1000 x 1000 river, each against its bare work in the same
// run:
//  - sampling the bed along 100 measured sections (2 x NI points each) against bare
//    CMeshBlock::LocatePoint calls of the same points: at most 1.5 times (OfLocate);
//  - a tick of the mesh timer with no report in the exchange file against a bare open, read of
//    the first line and close: at most 3 times (OfBareRead);
//  - a tick answering a report that marks 1000 nodes against a bare pass over the node codes
//    plus writing the same bytes: at most 2 times (OfBareWrite).
// Each counter is the ratio of the means; the passes alternate which side runs first.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTimes.h"
#include "DisplayFamilies.h"
#include "QuietTerrainHost.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "view/CrossSectionCommands.h"
#include "view/SandBagExchange.h"
#include "view/TerrainCommands.h"
#include "view/TerrainHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kSide = 1000;
constexpr int kSections = 100;
constexpr int kMarked = 1000;

class CNoSurface : public IViewSurface {
 public:
  void Redraw() override {}
  void ScreenToWorld(int, int, double&, double&) override {}
  void WorldToScreen(double, double, int&, int&) override {}
  int ClientWidth() const override { return 1; }
  int ClientHeight() const override { return 1; }
  void MakeCurrent() override {}
};

// A slightly sheared 1000 x 1000 river 1 m apart with its bed, in case data 0 under `base`.
CMeshBlock& AddRiver(CCaseDataList& store, const std::string& base) {
  CCaseData& data = *store.AddCaseData(base, 0);
  data.AddMeshBlock(base, 0, kSide, kSide, 1);
  CMeshBlock& mesh = *data.PeekMeshBlock(base);
  {
    CMeshNodeEdit nodes = mesh.EditNodes();
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) nodes.Node(i, j).Set(i + 0.001 * j, j, 10.0 - 0.001 * j, 0);
  }
  mesh.BuildCellList();
  data.AddDataSet(base, 0, kSide, kSide, 1);
  CDataSet& set = *data.PeekDataSet(base);
  set.AddVariable("Bed Elevation", 0, kSide, kSide, 1);
  set.AddVariable("IniBed", 1, kSide, kSide, 1);
  for (int n = 0; n < kSide * kSide; ++n) {
    set.PeekVariable("Bed Elevation")->SetValue(n, 10.0 - 0.001 * (n / kSide));
    set.PeekVariable("IniBed")->SetValue(n, 9.0);
  }
  return mesh;
}

void SamplingAgainstLocatePoint(benchmark::State& state) {
  CGlobalSettings settings;
  settings.projectBasePath = "river";
  CCaseDataList store;
  CMeshBlock& mesh = AddRiver(store, "river");
  CCaseData& data = *store.GetCaseData(0);
  data.AddScatterPointSet("Scatter Points", 0, 0);
  CScatterPointSet& sections = *data.GetScatterPointSetById(0);
  sections.AllocateLines(kSections);
  std::vector<std::pair<double, double>> points;
  for (int s = 0; s < kSections; ++s) {
    // Across the river at a slant, from bank to bank.
    const double y0 = 5.0 + 9.9 * s, y1 = y0 + 3.0;
    sections.lines[s].AddPoint(0.5, y0, 1.0, 0);
    sections.lines[s].AddPoint(998.5, y1, 1.0, 1);
    for (int j = 0; j < 2 * kSide; ++j) {
      const double t = static_cast<double>(j) / (2 * kSide - 1);
      points.emplace_back(0.5 + 998.0 * t, y0 + 3.0 * t);
    }
  }
  CNoSurface surface;
  CViewContext context{&settings, &store, nullptr, nullptr, &surface, nullptr};
  CViewState view;
  CQuietTerrainHost window;
  CCrossSectionCommands plot(context, view);
  CDisplayFamilies shown(context, view);
  CTerrainCommands terrain(context, view, window, plot, shown.display);
  view.m_pCrossSectionLines.assign(kSections, {});
  terrain.InterpolateBedFromCrossSections();  // the search index is built once, as in the view

  Seconds sampled{0}, located{0};
  int found = 0;
  bool sampleFirst = true;
  for (auto _ : state) {
    const auto sample = [&] { terrain.InterpolateBedFromCrossSections(); };
    const auto locate = [&] {
      for (const auto& [x, y] : points) found += mesh.LocatePoint(x, y);
    };
    if (sampleFirst) {
      sampled += Timed(sample);
      located += Timed(locate);
    } else {
      located += Timed(locate);
      sampled += Timed(sample);
    }
    sampleFirst = !sampleFirst;
  }
  benchmark::DoNotOptimize(found);
  // The sampling keeps exactly the points the bare calls locate.
  std::size_t kept = 0;
  for (const CCrossSectionLine& profile : view.m_pCrossSectionLines) kept += profile.points.size();
  if (kept * state.iterations() != static_cast<std::size_t>(found) || kept < points.size() * 9 / 10)
    state.SkipWithError(
        ("sampled " + std::to_string(kept) + " of " + std::to_string(points.size()) + " points")
            .c_str());
  const double n = static_cast<double>(state.iterations());
  state.counters["SampleMs"] = 1e3 * sampled.count() / n;
  state.counters["LocateMs"] = 1e3 * located.count() / n;
  state.counters["OfLocate"] = sampled.count() / located.count();
}
BENCHMARK(SamplingAgainstLocatePoint)->Unit(benchmark::kMillisecond)->Iterations(10);

// The case folder of project "river" in the temporary folder.
struct ExchangeCase {
  ExchangeCase() {
    folder = std::filesystem::temp_directory_path() / "qova_terrain_bench";
    std::filesystem::create_directories(folder / "river_Case-1");
    settings.projectBasePath = (folder / "river").string();
    settings.meshRunName = "Case-1";
    view.m_strProjectName = "river";
    mesh = &AddRiver(store, settings.projectBasePath);
    view.m_pMeshBlock = mesh;
    view.m_pMeshDataSet = store.GetCaseData(0)->PeekDataSet(settings.projectBasePath);
    view.m_pNodeSandBag.assign(static_cast<std::size_t>(kSide) * kSide, -1);
    exchangeFile = (folder / "river_Case-1" / "river.sandbg10").string();
    leveeFile = (folder / "river_Case-1" / "river.leveebed").string();
  }
  ~ExchangeCase() { std::filesystem::remove_all(folder); }
  void WriteExchange(const char* line) const { std::ofstream(exchangeFile) << line; }

  std::filesystem::path folder;
  CGlobalSettings settings;
  CCaseDataList store;
  CMeshBlock* mesh = nullptr;
  CNoSurface surface;
  CViewContext context{&settings, &store, nullptr, nullptr, &surface, nullptr};
  CViewState view;
  std::string exchangeFile, leveeFile;
};

void QuietTickAgainstBareRead(benchmark::State& state) {
  ExchangeCase c;
  c.WriteExchange("0\t0\t0\n");
  CSandBagExchange exchange(c.context, c.view);
  constexpr int kTicks = 1000;
  Seconds ticks{0}, bare{0};
  int read = 0;
  bool tickFirst = true;
  for (auto _ : state) {
    const auto tick = [&] {
      for (int k = 0; k < kTicks; ++k) exchange.OnMeshTimer();
    };
    const auto open = [&] {
      for (int k = 0; k < kTicks; ++k) {
        std::FILE* file = std::fopen(c.exchangeFile.c_str(), "rb");
        char line[256];
        read += file && std::fgets(line, sizeof line, file) != nullptr;
        if (file) std::fclose(file);
      }
    };
    if (tickFirst) {
      ticks += Timed(tick);
      bare += Timed(open);
    } else {
      bare += Timed(open);
      ticks += Timed(tick);
    }
    tickFirst = !tickFirst;
  }
  benchmark::DoNotOptimize(read);
  const double n = static_cast<double>(state.iterations()) * kTicks;
  state.counters["TickUs"] = 1e6 * ticks.count() / n;
  state.counters["BareUs"] = 1e6 * bare.count() / n;
  state.counters["OfBareRead"] = ticks.count() / bare.count();
}
BENCHMARK(QuietTickAgainstBareRead)->Unit(benchmark::kMillisecond)->Iterations(20);

void ReportAgainstBareWrite(benchmark::State& state) {
  ExchangeCase c;
  CSandBagExchange exchange(c.context, c.view);
  std::vector<int> marked;
  for (int k = 0; k < kMarked; ++k) marked.push_back((k * 997 + 13) % (kSide * kSide));
  const auto mark = [&] {
    CMeshNodeEdit nodes = c.mesh->EditNodes();
    for (const int n : marked) nodes[n].code = 30001;
  };
  // The bytes the report writes, written bare.
  std::string levee = std::to_string(kMarked) + "\n";
  for (int k = 0; k < kMarked; ++k) levee += "1000\t1000\t9.00000000\n";
  Seconds reports{0}, bare{0};
  long long count = 0;
  bool reportFirst = true;
  for (auto _ : state) {
    const auto report = [&] { exchange.OnMeshTimer(); };
    const auto pass = [&] {
      for (const CMeshNode& node : c.mesh->Nodes()) count += node.code > 0;
      // Files of their own, so that the report still finds its own.
      std::FILE* file = std::fopen((c.leveeFile + ".bare").c_str(), "wb");
      std::fwrite(levee.data(), 1, levee.size(), file);
      std::fclose(file);
      file = std::fopen((c.exchangeFile + ".bare").c_str(), "wb");
      std::fputs("0\t1\t5\n", file);
      std::fclose(file);
    };
    state.PauseTiming();
    mark();
    c.WriteExchange("-1\t0\t5\n");
    state.ResumeTiming();
    if (reportFirst) {
      reports += Timed(report);
      bare += Timed(pass);
    } else {
      bare += Timed(pass);
      reports += Timed(report);
    }
    reportFirst = !reportFirst;
  }
  benchmark::DoNotOptimize(count);
  if (c.mesh->Nodes()[static_cast<std::size_t>(marked[0])].code != 1)
    state.SkipWithError("the report was not answered");
  const double n = static_cast<double>(state.iterations());
  state.counters["ReportMs"] = 1e3 * reports.count() / n;
  state.counters["BareMs"] = 1e3 * bare.count() / n;
  state.counters["OfBareWrite"] = reports.count() / bare.count();
}
BENCHMARK(ReportAgainstBareWrite)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
