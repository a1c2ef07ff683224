// Point location and elevation interpolation on a 1000 x 1000 mesh. The nearest-node scan
// over every node is measured alongside, as the cost the indexed search avoids.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/MeshBlock.h"
#include "model/MeshNodeSearch.h"

namespace {

constexpr int kSize = 1000;

// A gently bending channel mesh, 2 m across the cells and 3 m along them.
const CMeshBlock& ChannelMesh() {
  static const CMeshBlock* mesh = [] {
    auto* block = new CMeshBlock("mesh", 0);
    block->SetUp("mesh", 0, kSize, kSize, 1);
    auto nodes = block->EditNodes();
    for (int j = 0; j < kSize; ++j)
      for (int i = 0; i < kSize; ++i)
        nodes.Node(i, j).Set(2.0 * i + 40.0 * std::sin(j * 0.004), 3.0 * j, 0.0, 0);
    return block;
  }();
  return *mesh;
}

// A DEM of 1000 x 1000 nodes at 3.5 m over the channel, rows running downwards as in an
// ASCII grid.
const CMeshBlock& Dem() {
  static const CMeshBlock* dem = [] {
    auto* block = new CMeshBlock("DEM", 1000);
    block->SetUp("DEM", 1000, kSize, kSize, 1);
    auto nodes = block->EditNodes();
    for (int j = 0; j < kSize; ++j)
      for (int i = 0; i < kSize; ++i)
        nodes.Node(i, j).Set(-100.0 + 3.5 * i, 3100.0 - 3.5 * j,
                             std::sin(i * 0.01) + std::cos(j * 0.013), 0);
    return block;
  }();
  return *dem;
}

std::vector<std::pair<double, double>> PointsInMesh(int count) {
  std::mt19937 random(1);
  std::uniform_real_distribution<double> along(0.0, 3.0 * (kSize - 1));
  std::uniform_real_distribution<double> across(0.0, 2.0 * (kSize - 1));
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < count; ++k) {
    const double y = along(random);
    points.emplace_back(across(random) + 40.0 * std::sin(y / 3.0 * 0.004), y);
  }
  return points;
}

void BM_LocatePoint(benchmark::State& state) {
  CMeshBlock block;
  block.CopyFrom(ChannelMesh());
  const auto points = PointsInMesh(4096);
  block.LocatePoint(0.0, 0.0);  // builds the search index once
  std::size_t k = 0;
  int found = 0;
  for (auto _ : state) {
    const auto& [x, y] = points[k++ % points.size()];
    found += block.LocatePoint(x, y);
  }
  benchmark::DoNotOptimize(found);
  state.counters["located"] = static_cast<double>(found) / state.iterations();
}
BENCHMARK(BM_LocatePoint);

// An edit that ends rebuilds the cell list (BuildCellList alone has nothing to do on an
// unchanged mesh).
void BM_BuildCellList(benchmark::State& state) {
  CMeshBlock block;
  block.CopyFrom(ChannelMesh());
  for (auto _ : state) block.EditNodes();
}
BENCHMARK(BM_BuildCellList)->Unit(benchmark::kMillisecond);

// The first LocatePoint after an edit also builds the search indexes.
void BM_LocatePointAfterEdit(benchmark::State& state) {
  CMeshBlock block;
  block.CopyFrom(ChannelMesh());
  for (auto _ : state) {
    block.EditNodes();
    benchmark::DoNotOptimize(block.LocatePoint(1000.0, 1500.0));
  }
}
BENCHMARK(BM_LocatePointAfterEdit)->Unit(benchmark::kMillisecond);

void BM_NearestNodeScan(benchmark::State& state) {
  const CMeshBlock& block = ChannelMesh();
  const auto points = PointsInMesh(64);
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& [x, y] = points[k++ % points.size()];
    benchmark::DoNotOptimize(CMeshNodeSearch::ScanNearest(block.Nodes(), x, y));
  }
}
BENCHMARK(BM_NearestNodeScan)->Unit(benchmark::kMicrosecond);

void BM_InterpolateElevationsTo(benchmark::State& state) {
  const CMeshBlock& dem = Dem();
  CMeshBlock target;
  target.CopyFrom(ChannelMesh());
  for (auto _ : state) {
    dem.InterpolateElevationsTo(&target);
    benchmark::DoNotOptimize(target.Nodes()[12345].z);
  }
  state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(target.Nodes().size()),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_InterpolateElevationsTo)->Unit(benchmark::kMillisecond);

}  // namespace
