// The variable display over a 1000 x 1000 case as the user meets it: the refresh that shows the
// other of two variables, with the redraw it asks for drawn in a real drawing context (run under
// Xvfb, make bench), as the view's paint routine draws the scene: its one layer as the mesh's
// activation makes it, with flood shading, mesh lines and the boundary. Each iteration shows the
// other variable, so that every refresh binds new values to the layer.
//
// RefreshVariableDisplay reports beside its time, from the same run in turn with it, one bare
// frame of the same scene with nothing changed (FrameMs) and the switch's cost over it
// (OfFrame): a switch rebuilds colours only, and should cost at most 1.5 frames. BareMinMax is
// one min/max pass over the values, BareMinMaxOverLiveNodes the same skipping dead nodes as the
// layer's binding does: what finding the range alone costs. (The same switch in the real window,
// from the click to the swapped picture, is LargeCaseClicks of qova_window_bench.)

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QOpenGLWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "BenchTimes.h"
#include "DisplayFamilies.h"
#include "RenderBench.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "platform/qt/QtFonts.h"
#include "render/DrawingResources.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"

namespace {

constexpr int kSide = 1000;
constexpr const char* kProject = "/bench/river";
constexpr const char* kShown[2] = {"Water Depth", "Water Surface"};
constexpr const char* kBed = "Initial Bed Elevation";
// The case fills the plot area, so that most of the picture is the case's.
constexpr double kDrawnShare = 0.4;

using Clock = std::chrono::steady_clock;

// The window's redraw is given to the case, which draws.
class CDrawingSurface : public IViewSurface {
 public:
  CDrawingSurface(const CGlobalSettings& settings, std::function<void()> redraw)
      : m_settings(settings), m_redraw(std::move(redraw)) {}
  void Redraw() override { m_redraw(); }
  void ScreenToWorld(int, int, double&, double&) override {}
  void WorldToScreen(double, double, int&, int&) override {}
  int ClientWidth() const override { return m_settings.clientWidth; }
  int ClientHeight() const override { return m_settings.clientHeight; }
  void MakeCurrent() override { g_widget->makeCurrent(); }

 private:
  const CGlobalSettings& m_settings;
  std::function<void()> m_redraw;
};

class CBenchCase {
 public:
  CBenchCase() : m_settings(*g_pGlobalSettings) {
    Installed installed(m_settings);
    m_settings.projectBasePath = kProject;
    CCaseData* caseData = m_cases.AddCaseData(kProject, 0);
    caseData->AddMeshBlock(kProject, 0, kSide, kSide, 1);
    CMeshBlock* mesh = caseData->GetMeshBlock(kProject);
    {
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i) nodes.Node(i, j).Set(i, j, 0.001 * (i + j), 0);
    }
    mesh->BuildCellList();
    m_mesh = mesh;
    caseData->AddDataSet(kProject, 0, kSide, kSide, 1);
    m_dataSet = caseData->GetDataSet(kProject);
    for (int v = 0; v < 2; ++v) {
      m_dataSet->AddVariable(kShown[v], v, kSide, kSide, 1);
      CVariable* variable = m_dataSet->GetVariable(kShown[v]);
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
          variable->SetValue(j * kSide + i, v + std::sin(i / 150.0) + std::cos(j / 200.0));
    }
    m_dataSet->AddVariable(kBed, 2, kSide, kSide, 1);
    CVariable* bed = m_dataSet->GetVariable(kBed);
    for (int k = 0; k < kSide * kSide; ++k) bed->SetValue(k, mesh->Nodes()[k].z);
    // The layer as the mesh's activation makes it: the plane's one layer over the bed, drawn
    // with the style's defaults (flood shading, mesh lines and the boundary).
    m_scene.Initialize(g_fonts, ClientWindow(m_settings));
    m_scene.ComputeDataExtent(mesh->Nodes().data(), kSide, kSide, 1, m_settings.originZ);
    m_scene.AddLayerGroup("Plane_IJ", 0)->AddLayer(kProject, 0);
    CPlotLayer* layer = m_scene.GetCurrentPlotLayer();
    layer->Initialize("Plane_IJ", 0, 0);
    layer->SetGrid(mesh->Nodes().data(), kSide, kSide, 1);
    layer->SetCells(&mesh->cells, mesh->cellCount);
    layer->SetVariableValues(bed);
    layer->SetElevationValues(bed);
    m_state.m_dXMin = m_settings.viewXMin, m_state.m_dXMax = m_settings.viewXMax;
    m_state.m_dYMin = m_settings.viewYMin, m_state.m_dYMax = m_settings.viewYMax;
    m_settings.dataLoaded = 1;
    // The first display builds what every later frame keeps.
    Show(0);
    m_display.RefreshVariableDisplay();
  }
  // The case's settings are the program's while a benchmark runs.
  class Installed {
   public:
    explicit Installed(CGlobalSettings& settings) : m_previous(g_pGlobalSettings) {
      g_pGlobalSettings = &settings;
    }
    ~Installed() { g_pGlobalSettings = m_previous; }

   private:
    CGlobalSettings* m_previous;
  };

  void Show(int v) {
    m_settings.variableName = kShown[v];
    m_settings.variableParent = "Flow Results";
  }
  CVariableDisplay& Display() { return m_display; }
  CGlobalSettings& Settings() { return m_settings; }
  const CVariable& Variable(int v) { return *m_dataSet->PeekVariable(kShown[v]); }
  const LargeVector<CMeshNode>& Nodes() const { return m_mesh->Nodes(); }

  // Pixels of the last picture that are not the white background, sampled every 4th row and
  // column: a frame that drew nothing of the case would measure nothing.
  int DrawnPixels() {
    const CGlobalSettings& s = m_settings;
    g_widget->makeCurrent();
    std::vector<std::uint8_t> rgba(4 * static_cast<std::size_t>(s.clientWidth) * s.clientHeight);
    glReadPixels(0, 0, s.clientWidth, s.clientHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int drawn = 0;
    for (int y = 0; y < s.clientHeight; y += 4)
      for (int x = 0; x < s.clientWidth; x += 4) {
        const std::uint8_t* pixel = &rgba[4 * (static_cast<std::size_t>(y) * s.clientWidth + x)];
        if (pixel[0] < 250 || pixel[1] < 250 || pixel[2] < 250) ++drawn;
      }
    return drawn;
  }

  // The picture as the view's paint routine draws it, finished.
  void Draw() {
    g_widget->makeCurrent();
    ClearView(1.0f, 1.0f, 1.0f);
    m_scene.Render(PrepareViewFrame(m_scene, m_settings, m_state, m_placement));
    glFinish();
  }

 private:
  CGlobalSettings m_settings;
  CCaseDataList m_cases;
  CScene m_scene;
  CViewState m_state;
  CImagePlacement m_placement;
  CQuietVariableDisplayHost m_host;
  CDrawingSurface m_surface{m_settings, [this] { Draw(); }};
  CViewContext m_context{&m_settings, &m_cases, nullptr, &m_scene, &m_surface, nullptr};
  CPlaneLayers m_planeLayers{m_context, m_state};
  CPlaneCommands m_planeCommands{m_context, m_state, m_planeLayers};
  CVariableDisplay m_display{m_context, m_state, m_planeCommands, m_host};
  CDataSet* m_dataSet = nullptr;
  const CMeshBlock* m_mesh = nullptr;
};

// Never destroyed: its scene's lists live in the drawing context, which main ends first.
CBenchCase& BenchCase() {
  static CBenchCase* bench = new CBenchCase;
  return *bench;
}

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void RefreshVariableDisplay(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  CBenchCase::Installed installed(bench.Settings());
  bench.Draw();
  if (bench.DrawnPixels() < kDrawnShare * (kWidth / 4) * (kHeight / 4))
    return state.SkipWithError("the frame drew too little of the case");
  std::vector<double> switches, frames;
  int v = 1;
  for (auto _ : state) {
    switches.push_back(MillisecondsOf([&] {
      bench.Show(v);
      bench.Display().RefreshVariableDisplay();
    }));
    v = 1 - v;
    state.PauseTiming();
    frames.push_back(MillisecondsOf([&] { bench.Draw(); }));
    state.ResumeTiming();
  }
  state.counters["SwitchMs"] = Median(switches);
  state.counters["FrameMs"] = Median(frames);
  state.counters["OfFrame"] = Median(switches) / Median(frames);
  std::printf(
      "Variable switch on the %d x %d case with its redraw: %.0f ms against one bare frame of "
      "%.0f ms: %.2fx (target at most 1.5x)\n",
      kSide, kSide, Median(switches), Median(frames), Median(switches) / Median(frames));
}
BENCHMARK(RefreshVariableDisplay)->Unit(benchmark::kMillisecond)->Iterations(5);

void BareMinMax(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  int v = 0;
  for (auto _ : state) {
    const CVariable::Values& values = bench.Variable(v).GetValues();
    double lo = 1e20, hi = -1e20;
    for (const double value : values) {
      lo = std::min(lo, value);
      hi = std::max(hi, value);
    }
    benchmark::DoNotOptimize(lo);
    benchmark::DoNotOptimize(hi);
    v = 1 - v;
  }
}
BENCHMARK(BareMinMax)->Unit(benchmark::kMillisecond);

void BareMinMaxOverLiveNodes(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  const auto& nodes = bench.Nodes();
  int v = 0;
  for (auto _ : state) {
    const CVariable::Values& values = bench.Variable(v).GetValues();
    double lo = 1e20, hi = -1e20;
    for (std::size_t k = 0; k < values.size(); ++k) {
      if (nodes[k].code == -10000) continue;
      lo = std::min(lo, values[k]);
      hi = std::max(hi, values[k]);
    }
    benchmark::DoNotOptimize(lo);
    benchmark::DoNotOptimize(hi);
    v = 1 - v;
  }
}
BENCHMARK(BareMinMaxOverLiveNodes)->Unit(benchmark::kMillisecond);

}  // namespace
