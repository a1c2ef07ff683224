// One step of the J sections on a 1000 x 1000 case (the slider moved by one line; the view's
// redraw left out, as the surface does nothing) against setting the same 1000 points into the
// XY graph's model (target: at most 1.5 times).

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analysis/SectionProfile.h"
#include "dialogs/GraphModel.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CrossSectionBarHost.h"
#include "view/CrossSectionCommands.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

constexpr int kSide = 1000;
constexpr const char* kProject = "/bench/section/river";

class CQuietSurface : public IViewSurface {
 public:
  void Redraw() override {}
  // The output arguments are left untouched, so a caller sees whatever it had put in them.
  void ScreenToWorld(int, int, double&, double&) override {}
  void WorldToScreen(double, double, int&, int&) override {}
  int ClientWidth() const override { return 800; }
  int ClientHeight() const override { return 600; }
  void MakeCurrent() override {}
};

class CBenchBar : public ICrossSectionBarHost {
 public:
  // The position is the only state the bar keeps: Step writes it directly, and the section
  // commands can read it back through GetSectionSliderPos. It counts lines from 1.
  int position = 1;
  void ResetDataTypeCombo() override {}
  void AddDataTypeEntry(const std::string&) override {}
  int GetDataTypeCount() const override { return 3; }
  void SetDataTypeSelection(int) override {}
  int GetDataTypeSelection() const override { return 0; }
  void SetSectionButtonCheck(int, bool) override {}
  void SetSectionSliderRange(int, int) override {}
  void SetSectionSliderTicks(int) override {}
  void SetSectionSliderPos(int p) override { position = p; }
  int GetSectionSliderPos() const override { return position; }
  void EnableSectionSlider(bool) override {}
  void SetSectionNumberText(const std::string&) override {}
  std::string GetSectionNumberText() const override { return {}; }
};

class CBenchCase {
 public:
  // Points the global settings at its own member and does not put the old pointer back, so the
  // object has to outlive every use of that global; the static in BenchCase lasts until the
  // program ends.
  CBenchCase() : m_caseData(kProject, 0) {
    g_pGlobalSettings = &m_settings;
    m_settings.projectBasePath = kProject;
    m_settings.dataLoaded = 1;
    m_settings.variableName = "Water Surface";
    m_caseData.AddMeshBlock(kProject, 0, kSide, kSide, 1);
    m_mesh = m_caseData.PeekMeshBlock(kProject);
    {
      // The inner block ends the node edit before BuildCellList runs on the finished coordinates.
      CMeshNodeEdit nodes = m_mesh->EditNodes();
      // Each J line is straight at y = 3j and shifted in x by a sine of up to 40: node (10, 100)
      // gets x = 20 + 40 sin 0.4, about 35.6, and y = 300.
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
          nodes.Node(i, j).Set(2.0 * i + 40.0 * std::sin(j * 0.004), 3.0 * j, 0.0, 0);
    }
    m_mesh->BuildCellList();
    m_caseData.AddDataSet(kProject, 0, kSide, kSide, 1);
    CDataSet* data = m_caseData.PeekDataSet(kProject);
    data->AddVariable("Water Surface", 1, kSide, kSide, 1);
    m_variable = data->PeekVariable("Water Surface");
    for (int n = 0; n < kSide * kSide; ++n) m_variable->SetValue(n, 0.001 * n);
    CPlotLayer* layer = m_scene.AddLayerGroup("Mesh", 0)->AddLayer(kProject, 88888);
    layer->Initialize(kProject, 0, 88888);

    m_state.m_pMeshBlock = m_mesh;
    m_state.m_pVariable = m_variable;
    m_state.m_nSectionMarker = 1;
    m_context.settings = &m_settings;
    m_context.scene = &m_scene;
    m_context.surface = &m_surface;
    // The bar and the graph are attached first, so that selecting the J section and every later
    // Step find them in place.
    m_commands.SetBar(&m_bar);
    m_commands.SetGraph(&m_graph);
    m_commands.OnSelectJCrossSection();
  }

  void Step(int line) {
    m_bar.position = line;
    m_commands.OnChangeSectionNumber();
  }
  CMeshBlock& Mesh() { return *m_mesh; }
  CVariable& Variable() { return *m_variable; }

 private:
  CGlobalSettings m_settings;
  CCaseData m_caseData;
  CMeshBlock* m_mesh = nullptr;
  CVariable* m_variable = nullptr;
  CScene m_scene;
  CViewState m_state;
  CQuietSurface m_surface;
  CViewContext m_context;
  CBenchBar m_bar;
  CGraphModel m_graph;
  // Declared after the context and the state it refers to, so that both are built before it and
  // destroyed after it.
  CCrossSectionCommands m_commands{m_context, m_state};
};

// The case is built on the first call and shared by both benchmarks, so the million nodes are set
// up once, outside the timed loops.
CBenchCase& BenchCase() {
  static CBenchCase bench;
  return bench;
}

void BM_SectionJStep(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  int line = 1;
  for (auto _ : state) {
    // Goes 2, 3, up to 1000, and then 1000 % 1000 + 1 = 1, so each step moves to another line
    // within the range.
    line = line % kSide + 1;
    bench.Step(line);
  }
}
BENCHMARK(BM_SectionJStep)->Unit(benchmark::kMicrosecond);

void BM_SectionBareGraphPoints(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  const double* values = bench.Variable().GetValues().data();
  // A graph of its own, set up before the timing, so that the points set here leave the section
  // commands' graph alone.
  CGraphModel graph;
  graph.InvokeMethod41("CS", 0);
  graph.InvokeMethod42(0, kSide);
  int line = 1;
  for (auto _ : state) {
    line = line % kSide + 1;
    const std::size_t first = static_cast<std::size_t>(line - 1) * kSide;
    // The node's number along the line is passed for the point, with no distance worked out, so
    // the loop costs little beyond the calls themselves.
    for (int p = 0; p < kSide; ++p) graph.InvokeMethod38(0, p, p, values[first + p]);
    graph.RefreshGraph();
  }
}
BENCHMARK(BM_SectionBareGraphPoints)->Unit(benchmark::kMicrosecond);

}  // namespace
