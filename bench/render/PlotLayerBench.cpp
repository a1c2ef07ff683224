// A plot layer over a 1000 x 1000 mesh with a smooth field, shading and contours on (bands and
// lines, 15 levels), mesh lines off, in the plan view, in a real drawing context (run under Xvfb,
// make bench). Each measure has its bare counterpart in the same run:
// - LayerBuild against BarePass: building the bands and lines against one pass over the cell
//   list that reads each triangle's corners and writes the same vertex layout in one colour;
//   the build should cost at most 2 times the bare pass;
// - LayerFrame against BareFrame: a frame of the built layer against the same triangles with
//   per-vertex colours drawn from one display list; at most 1.5 times;
// - LayerFrame's "builds" counter: frames with nothing changed build nothing (0).

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>

#include "RenderBench.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "render/GeometryBatch.h"
#include "render/GeometrySubmit.h"
#include "render/LayerCellGeometry.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerDrawing.h"
#include "render/RampColours.h"
#include "view/ViewFrame.h"

namespace {

constexpr int kSide = 1000;

// The mesh, its field and a layer bound to both, made once for every benchmark.
class CBenchLayer {
 public:
  CBenchLayer() {
    m_mesh.SetUp("mesh", 0, kSide, kSide, 1);
    {
      CMeshNodeEdit nodes = m_mesh.EditNodes();
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) nodes.Node(i, j).Set(i, j, 0.001 * (i + j), 0);
    }
    m_mesh.BuildCellList();
    m_values.SetUp("Water Depth", 0, kSide, kSide, 1);
    m_bed.SetUp("Initial Bed Elevation", 1, kSide, kSide, 1);
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        const int k = j * kSide + i;
        m_values.SetValue(k, std::sin(i / 150.0) + std::cos(j / 200.0));
        m_bed.SetValue(k, 0.001 * (i + j));
      }
    m_layer.Initialize("Plane_IJ", 0, 0);
    const int nk = 1;
    m_layer.SetGrid(m_mesh.Nodes().data(), m_mesh.ni, m_mesh.nj, nk);
    m_layer.SetCells(&m_mesh.cells, m_mesh.cellCount);
    m_layer.SetVariableValues(&m_values);
    m_layer.SetElevationValues(&m_bed);
    m_layer.SetDisplayRange(m_layer.GetDataMin(), m_layer.GetDataMax());
    PlotLayerStyle& style = m_layer.Style();
    style.contour = 1;
    style.contourType = 2;
    style.contourLevels = 15;
    style.meshLines = 0;
    style.shading = 1;
    style.boundary = 1;
  }

  CPlotLayer& Layer() { return m_layer; }
  const CMeshBlock& Mesh() const { return m_mesh; }
  const CVariable& Values() const { return m_values; }

 private:
  CMeshBlock m_mesh;
  CVariable m_values, m_bed;
  CPlotLayer m_layer{"Plane_IJ", 0};
};

CBenchLayer& BenchLayer() {
  static CBenchLayer layer;
  return layer;
}

// The bare pass: the same triangles, their corners read, one colour.
void BarePass(const CMeshBlock& mesh, const CVariable& values, const CRampColours* ramp,
              CGeometryBatch& batch) {
  batch.Reserve(6 * static_cast<std::size_t>(mesh.cellCount));
  const Rgba one{0, 0, 255, 255};
  const auto& nodes = mesh.Nodes();
  for (int n = 0; n < mesh.cellCount; ++n) {
    const CIntArray& cell = mesh.cells[static_cast<std::size_t>(n)];
    const int c0 = cell.GetAt(0), c1 = cell.GetAt(1), c2 = cell.GetAt(2), c3 = cell.GetAt(3);
    const std::array<std::array<int, 3>, 2> triangles{{{c2, c1, c0}, {c3, c2, c0}}};
    for (const auto& t : triangles)
      for (const int k : t) {
        const CMeshNode& node = nodes[static_cast<std::size_t>(k)];
        batch.AddVertex(node.x, node.y, node.z, ramp ? (*ramp)(values.GetValue(k)) : one);
      }
  }
}

void SetPlanProjection() {
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, kSide, 0.0, kSide, -10.0, 10.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

FrameSettings Frame() {
  const CGlobalSettings& s = *g_pGlobalSettings;
  return MakeFrameSettings(s, s.viewXMin, s.viewXMax, s.viewYMin, s.viewYMax);
}

void LayerBuild(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  const LayerCellInput in = MakeLayerCellInput(bench.Layer(), Frame(), true, false);
  for (auto _ : state) {
    LayerCellBatches batches;
    BuildCellGeometry(in, batches);
    benchmark::DoNotOptimize(batches.bands.VertexCount());
  }
}
BENCHMARK(LayerBuild)->Unit(benchmark::kMillisecond);

void BareBuild(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  for (auto _ : state) {
    CGeometryBatch batch(CGeometryBatch::kTriangles);
    BarePass(bench.Mesh(), bench.Values(), nullptr, batch);
    benchmark::DoNotOptimize(batch.VertexCount());
  }
}
BENCHMARK(BareBuild)->Unit(benchmark::kMillisecond);

void LayerFrame(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  CPlotLayerDrawing drawing;
  const LayerFrameFlags flags;
  SetPlanProjection();
  drawing.Draw(bench.Layer(), Frame(), flags);
  glFinish();
  const int built = drawing.GetBuildCount();
  for (auto _ : state) {
    SetPlanProjection();
    drawing.Draw(bench.Layer(), Frame(), flags);
    glFinish();
  }
  state.counters["builds"] = drawing.GetBuildCount() - built;
  drawing.Release();
}
BENCHMARK(LayerFrame)->Unit(benchmark::kMillisecond);

void BareFrame(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  const CPlotLayer& layer = bench.Layer();
  const CRampColours ramp(layer.GetDisplayMin(), layer.GetDisplayMax(), 1, 0);
  CCompiledGeometry list;
  {
    CGeometryBatch batch(CGeometryBatch::kTriangles);
    BarePass(bench.Mesh(), bench.Values(), &ramp, batch);
    list.Compile(batch);
  }
  for (auto _ : state) {
    SetPlanProjection();
    glDisable(GL_DEPTH_TEST);
    list.Call();
    glFinish();
  }
  list.Release();
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
