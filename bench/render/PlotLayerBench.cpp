// A plot layer over a 1000 x 1000 mesh with a smooth field, drawn as the window draws it by
// default (shading and mesh lines, the boundary on) in the plan view of the benchmarks' window
// (800 x 600 with its margins: the whole mesh on 500 x 500 pixels, half a pixel a cell), in a
// real drawing context (run under Xvfb, make bench). The comparisons measure both sides in the
// same loop and print their ratio, so that it holds on machines of any speed:
// - LayerOpen: the first frame of a layer (tiles, node positions and colours, the index sets
//   of the view's steps, their upload) against a bare open: positions, colours and the
//   triangles of every cell built and uploaded, and drawn once;
// - LayerFrame: a frame of the built layer, and ZoomedOutFrame against a bare frame of a grid
//   of one cell per 2 x 2 pixels over the same 500 x 500 pixels: at most 2 times;
// - VariableSwitch: binding another variable of the mesh and drawing a frame, against one bare
//   frame of every cell of the mesh from buffer objects: at most 1.5 times;
// - LayerFrameZoomedIn: 100 x 100 cells in the view, 5 pixels a cell;
// - LayerBuild against BareBuild: the contour bands and lines (15 levels) of the cell pass
//   against one pass over the cell list that writes the same vertex layout in one colour;
// - ContourLayerFrame: the layer with contours instead of mesh lines, seen over the window.
// The "builds" counters show that frames with nothing changed build nothing (0).

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "RenderBench.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "render/GeometryBatch.h"
#include "render/GlBufferObject.h"
#include "render/LayerCellGeometry.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerDrawing.h"
#include "render/RampColours.h"
#include "render/SceneProjection.h"
#include "render/WindowProjection.h"
#include "view/ViewFrame.h"

namespace {

constexpr int kSide = 1000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// The mesh, two fields and a layer bound to the first, made once for every benchmark.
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
    m_values.SetUp("Velocity Magnitude", 0, kSide, kSide, 1);
    m_other.SetUp("Water Surface", 1, kSide, kSide, 1);
    m_bed.SetUp("Initial Bed Elevation", 2, kSide, kSide, 1);
    for (int j = 0; j < kSide; ++j)
      for (int i = 0; i < kSide; ++i) {
        const int k = j * kSide + i;
        m_values.SetValue(k, std::sin(i / 150.0) + std::cos(j / 200.0));
        m_other.SetValue(k, std::cos(i / 90.0) * std::sin(j / 120.0));
        m_bed.SetValue(k, 0.001 * (i + j));
      }
    m_layer.Initialize("Plane_IJ", 0, 0);
    const int nk = 1;
    m_layer.SetGrid(m_mesh.Nodes().data(), m_mesh.ni, m_mesh.nj, nk);
    m_layer.SetCells(&m_mesh.cells, m_mesh.cellCount);
    m_layer.SetElevationValues(&m_bed);
    Show(m_values);
    // The window's default layer: shading, mesh lines and the boundary.
    m_layer.Style() = PlotLayerStyle{};
  }

  // Binds the other field, as choosing another variable does.
  void SwitchVariable() { Show(m_showingOther ? m_values : m_other), m_showingOther ^= true; }

  CPlotLayer& Layer() { return m_layer; }
  const CPlotLayer& GetLayer() const { return m_layer; }
  const CMeshBlock& Mesh() const { return m_mesh; }
  const CVariable& Values() const { return m_values; }

 private:
  void Show(CVariable& variable) {
    m_layer.SetVariableValues(&variable);
    m_layer.SetDisplayRange(m_layer.GetDataMin(), m_layer.GetDataMax());
  }

  CMeshBlock m_mesh;
  CVariable m_values, m_other, m_bed;
  CPlotLayer m_layer{"Plane_IJ", 0};
  bool m_showingOther = false;
};

CBenchLayer& BenchLayer() {
  static CBenchLayer layer;
  return layer;
}

// The view's frame over the extent, or over the settings' displayed extent.
FrameSettings Frame(double x0, double x1, double y0, double y1) {
  return MakeFrameSettings(*g_pGlobalSettings, x0, x1, y0, y1);
}
FrameSettings DefaultFrame() {
  const CGlobalSettings& s = *g_pGlobalSettings;
  return Frame(s.viewXMin, s.viewXMax, s.viewYMin, s.viewYMax);
}

// Clears the window and loads the projection the scene makes of the frame's extent.
void StartFrame(const FrameSettings& frame) {
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  CSceneProjection projection;
  projection.SetWindow(frame.window);
  ProjectionRequest request;
  request.xMin = frame.xMin, request.xMax = frame.xMax;
  request.yMin = frame.yMin, request.yMax = frame.yMax;
  request.modelWidth = frame.ModelWidth(), request.modelHeight = frame.ModelHeight();
  projection.Compute(request);
  LoadProjection(projection.GetViewport(), projection.GetProjection(), projection.GetModelView());
}

double LayerFrameSeconds(CPlotLayerDrawing& drawing, CPlotLayer& layer,
                         const FrameSettings& frame) {
  const Clock::time_point start = Clock::now();
  StartFrame(frame);
  drawing.Draw(layer, frame, LayerFrameFlags{});
  glFinish();
  return Seconds(start);
}

// A bare grid: nodes with colours and the two triangles of every cell, in buffer objects.
class CBareGrid {
 public:
  // ni x nj nodes spread over the mesh's extent, coloured by the ramp of a smooth field.
  CBareGrid(int ni, int nj) {
    const double dx = double(kSide - 1) / (ni - 1), dy = double(kSide - 1) / (nj - 1);
    std::vector<float> positions;
    std::vector<Rgba> colours;
    std::vector<std::uint32_t> indices;
    positions.reserve(3 * std::size_t(ni) * nj);
    colours.reserve(std::size_t(ni) * nj);
    const CRampColours ramp(-2.0, 2.0, 1, 0);
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        positions.insert(positions.end(), {float(i * dx), float(j * dy), 0.0f});
        colours.push_back(ramp(std::sin(i * dx / 150.0) + std::cos(j * dy / 200.0)));
      }
    indices.reserve(6 * std::size_t(ni - 1) * (nj - 1));
    for (int j = 0; j + 1 < nj; ++j)
      for (int i = 0; i + 1 < ni; ++i) {
        const auto k = std::uint32_t(j * ni + i), up = k + std::uint32_t(ni);
        indices.insert(indices.end(), {k, k + 1, up + 1, k, up + 1, up});
      }
    Upload(positions, colours, indices);
  }
  // The bench mesh's own nodes, colours and cells.
  explicit CBareGrid(const CBenchLayer& bench) {
    const CMeshBlock& mesh = bench.Mesh();
    const CPlotLayer& layer = bench.GetLayer();
    const CRampColours ramp(layer.GetDisplayMin(), layer.GetDisplayMax(), 1, 0);
    std::vector<float> positions;
    std::vector<Rgba> colours;
    std::vector<std::uint32_t> indices;
    positions.reserve(3 * mesh.Nodes().size());
    colours.reserve(mesh.Nodes().size());
    for (std::size_t k = 0; k < mesh.Nodes().size(); ++k) {
      const CMeshNode& node = mesh.Nodes()[k];
      positions.insert(positions.end(), {float(node.x), float(node.y), float(node.z)});
      colours.push_back(ramp(bench.Values().GetValue(int(k))));
    }
    indices.reserve(6 * std::size_t(mesh.cellCount));
    for (int n = 0; n < mesh.cellCount; ++n) {
      const CIntArray& cell = mesh.cells[std::size_t(n)];
      const auto c = [&](int m) { return std::uint32_t(cell.GetAt(m)); };
      indices.insert(indices.end(), {c(0), c(1), c(2), c(0), c(2), c(3)});
    }
    Upload(positions, colours, indices);
  }

  void Draw() const {
    glDisable(GL_DEPTH_TEST);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    m_positions.Bind();
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
    glEnableClientState(GL_COLOR_ARRAY);
    m_colours.Bind();
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr);
    m_indices.Bind();
    glDrawElements(GL_TRIANGLES, m_count, GL_UNSIGNED_INT, nullptr);
    CGlBufferObject::Unbind(CGlBufferObject::kIndices);
    CGlBufferObject::Unbind(CGlBufferObject::kVertices);
    glPopClientAttrib();
  }

 private:
  void Upload(const std::vector<float>& positions, const std::vector<Rgba>& colours,
              const std::vector<std::uint32_t>& indices) {
    m_positions.Upload(positions.data(), positions.size() * sizeof(float));
    m_colours.Upload(colours.data(), colours.size() * sizeof(Rgba));
    m_indices.Upload(indices.data(), indices.size() * sizeof(std::uint32_t));
    CGlBufferObject::Unbind(CGlBufferObject::kVertices);
    CGlBufferObject::Unbind(CGlBufferObject::kIndices);
    m_count = GLsizei(indices.size());
  }

  CGlBufferObject m_positions{CGlBufferObject::kVertices}, m_colours{CGlBufferObject::kVertices};
  CGlBufferObject m_indices{CGlBufferObject::kIndices};
  GLsizei m_count = 0;
};

double BareFrameSeconds(const CBareGrid& grid) {
  const Clock::time_point start = Clock::now();
  StartFrame(DefaultFrame());
  grid.Draw();
  glFinish();
  return Seconds(start);
}

// Both sides of a comparison, timed in the same loop: the first as the benchmark's time.
void ReportPair(benchmark::State& state, double layer, double bare, const char* bareName) {
  const double n = double(state.iterations());
  state.counters["layer_ms"] = 1e3 * layer / n;
  state.counters[bareName] = 1e3 * bare / n;
  state.counters["ratio"] = layer / bare;
}

double PeakMemoryMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void LayerOpen(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  const FrameSettings frame = DefaultFrame();
  CPlotLayerDrawing drawing;
  double layer = 0.0, bare = 0.0;
  for (auto _ : state) {
    drawing.Release();
    const double open = LayerFrameSeconds(drawing, bench.Layer(), frame);
    const Clock::time_point start = Clock::now();
    {
      const CBareGrid grid(bench);
      StartFrame(frame);
      grid.Draw();
      glFinish();
    }
    bare += Seconds(start);
    layer += open;
    state.SetIterationTime(open);
  }
  ReportPair(state, layer, bare, "bare_open_ms");
  state.counters["frame_ms"] = 1e3 * LayerFrameSeconds(drawing, bench.Layer(), frame);
  state.counters["build_ms"] = state.counters["layer_ms"] - state.counters["frame_ms"];
  state.counters["peak_rss_mb"] = PeakMemoryMegabytes();
  drawing.Release();
}
BENCHMARK(LayerOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Builds what the frames of the view need, then times frames in which nothing changes.
void TimeFrames(benchmark::State& state, const FrameSettings& frame) {
  CBenchLayer& bench = BenchLayer();
  CPlotLayerDrawing drawing;
  LayerFrameSeconds(drawing, bench.Layer(), frame);
  const int built = drawing.GetBuildCount();
  for (auto _ : state) state.SetIterationTime(LayerFrameSeconds(drawing, bench.Layer(), frame));
  state.counters["builds"] = drawing.GetBuildCount() - built;
  drawing.Release();
}

void LayerFrame(benchmark::State& state) { TimeFrames(state, DefaultFrame()); }
BENCHMARK(LayerFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void LayerFrameZoomedIn(benchmark::State& state) {
  TimeFrames(state, Frame(450.0, 550.0, 450.0, 550.0));
}
BENCHMARK(LayerFrameZoomedIn)->Unit(benchmark::kMillisecond)->UseManualTime();

void ZoomedOutFrame(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  const FrameSettings frame = DefaultFrame();
  CPlotLayerDrawing drawing;
  LayerFrameSeconds(drawing, bench.Layer(), frame);
  // The mesh covers 500 x 500 pixels of the view: 250 x 250 cells of 2 x 2 pixels.
  const CBareGrid pixelGrid(251, 251);
  double layer = 0.0, bare = 0.0;
  for (auto _ : state) {
    const double seconds = LayerFrameSeconds(drawing, bench.Layer(), frame);
    layer += seconds;
    bare += BareFrameSeconds(pixelGrid);
    state.SetIterationTime(seconds);
  }
  ReportPair(state, layer, bare, "pixel_grid_ms");
  drawing.Release();
}
BENCHMARK(ZoomedOutFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void VariableSwitch(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  const FrameSettings frame = DefaultFrame();
  CPlotLayerDrawing drawing;
  LayerFrameSeconds(drawing, bench.Layer(), frame);
  const CBareGrid meshGrid(bench);
  const int positions = drawing.GetPositionBuildCount(), colours = drawing.GetColourBuildCount();
  double layer = 0.0, bare = 0.0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    bench.SwitchVariable();
    LayerFrameSeconds(drawing, bench.Layer(), frame);
    const double seconds = Seconds(start);
    layer += seconds;
    bare += BareFrameSeconds(meshGrid);
    state.SetIterationTime(seconds);
  }
  ReportPair(state, layer, bare, "bare_frame_ms");
  state.counters["position_builds"] = drawing.GetPositionBuildCount() - positions;
  state.counters["colour_builds"] = drawing.GetColourBuildCount() - colours;
  drawing.Release();
}
BENCHMARK(VariableSwitch)->Unit(benchmark::kMillisecond)->UseManualTime();

void BareFrame(benchmark::State& state) {
  const CBareGrid meshGrid(BenchLayer());
  for (auto _ : state) state.SetIterationTime(BareFrameSeconds(meshGrid));
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The contours as the Contour page sets them by default, over the layer's shading.
PlotLayerStyle ContourStyle() {
  PlotLayerStyle style;
  style.contour = 1;
  style.contourType = 2;
  style.contourLevels = 15;
  style.meshLines = 0;
  return style;
}

// The bare pass: the same triangles, their corners read, one colour.
void BarePass(const CMeshBlock& mesh, CGeometryBatch& batch) {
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
        batch.AddVertex(node.x, node.y, node.z, one);
      }
  }
}

void LayerBuild(benchmark::State& state) {
  CBenchLayer& bench = BenchLayer();
  LayerCellInput in = MakeLayerCellInput(bench.Layer(), DefaultFrame(), true, false);
  in.style = ContourStyle();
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
    BarePass(bench.Mesh(), batch);
    benchmark::DoNotOptimize(batch.VertexCount());
  }
}
BENCHMARK(BareBuild)->Unit(benchmark::kMillisecond);

void ContourLayerFrame(benchmark::State& state) {
  CPlotLayer& layer = BenchLayer().Layer();
  const PlotLayerStyle kept = layer.GetStyle();
  layer.Style() = ContourStyle();
  TimeFrames(state, DefaultFrame());
  layer.Style() = kept;
}
BENCHMARK(ContourLayerFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
