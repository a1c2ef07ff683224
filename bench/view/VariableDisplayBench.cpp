// The variable display over a 1000 x 1000 case, without its redraw, against one bare min/max
// pass over the same values in the same run. Each iteration shows the other of two variables,
// so that every refresh binds new values to the layer. The refresh should cost at most 2 times
// the bare pass. BareMinMaxOverLiveNodes is the same pass skipping dead nodes as the layer's
// binding does, reading each node's code: what the binding itself costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"

namespace {

constexpr int kSide = 1000;
constexpr const char* kProject = "/bench/river";
// The index v used throughout picks one of these names, and is also the offset added to that
// variable's values.
constexpr const char* kShown[2] = {"Water Depth", "Water Surface"};

// A graph, bar and window that take everything and draw nothing.
class CQuietHost : public IVariableDisplayHost {
 public:
  int GetXYSeriesCount() override { return 1; }
  void AddXYSeries(const std::string&, int) override {}
  void SetXYGraphTitle(const std::string&) override {}
  void SetXYXAxisTitle(const std::string&) override {}
  void SetXYYAxisTitle(const std::string&) override {}
  void SetXYRightAxisTitle(const std::string&) override {}
  void SetXYRanges(double, double, double, double) override {}
  void SetXYPointCount(int, int) override {}
  void OnPlaneIJ() override {}
  void SetPlaneSliderPosition(int) override {}
  void OnChangePlaneNumber() override {}
  void SetPlaneNameText(const std::string&) override {}
  void Redraw() override {}
};

class CBenchCase {
 public:
  // Leaves the global settings pointing at this object's member, so the object must stay alive as
  // long as they are used; BenchCase keeps it in a static.
  CBenchCase() {
    g_pGlobalSettings = &m_settings;
    m_settings.projectBasePath = kProject;
    CCaseData* caseData = m_cases.AddCaseData(kProject, 0);
    caseData->AddMeshBlock(kProject, 0, kSide, kSide, 1);
    CMeshBlock* mesh = caseData->GetMeshBlock(kProject);
    {
      // The edit is confined to this block, so it is over before the cell list is built.
      CMeshNodeEdit nodes = mesh->EditNodes();
      // Every node gets code 0, so none is dead and both bare passes look at all million values.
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
      // Both variables have the same shape, one unit apart: v = 0 runs from about -2 to 2 and v =
      // 1 from about -1 to 3, since i / 150 and j / 200 reach far enough for the sine and cosine
      // to take both extremes. Each switch therefore changes the limits as well as the values.
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
          variable->SetValue(j * kSide + i, v + std::sin(i / 150.0) + std::cos(j / 200.0));
    }
    m_scene.Initialize(nullptr, ClientWindow(m_settings));
    CPlotLayer* layer = m_scene.AddLayerGroup(kProject, 0)->AddLayer(kProject, 0);
    // The layer is handed a raw pointer to the nodes and the address of the cell list, so this
    // comes after BuildCellList, when the cell count is final.
    layer->SetGrid(mesh->Nodes().data(), kSide, kSide, 1);
    layer->SetCells(&mesh->cells, mesh->cellCount);
  }

  // Only names the variable in the settings; nothing is bound until RefreshVariableDisplay is
  // called.
  void Show(int v) {
    m_settings.variableName = kShown[v];
    m_settings.variableParent = "Flow Results";
  }
  CVariableDisplay& Display() { return m_display; }
  const CVariable& Variable(int v) { return *m_dataSet->PeekVariable(kShown[v]); }
  const LargeVector<CMeshNode>& Nodes() const { return m_mesh->Nodes(); }

 private:
  CGlobalSettings m_settings;
  CCaseDataList m_cases;
  CScene m_scene;
  CViewState m_state;
  CQuietHost m_host;
  // The context holds pointers to the members above, and its surface is null: the display gets its
  // quiet Redraw from the host instead.
  CViewContext m_context{&m_settings, &m_cases, nullptr, &m_scene, nullptr, nullptr};
  // Must stay below the context, state and host, which it refers to: members are built in the
  // order of their declaration.
  CVariableDisplay m_display{m_context, m_state, m_host};
  CDataSet* m_dataSet = nullptr;
  const CMeshBlock* m_mesh = nullptr;
};

// A static, so the costly set-up happens once for all three benchmarks, before their timed loops.
CBenchCase& BenchCase() {
  static CBenchCase bench;
  return bench;
}

void RefreshVariableDisplay(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  int v = 0;
  for (auto _ : state) {
    // The name is set inside the timed loop, but two short string assignments are negligible
    // beside a pass over a million values.
    bench.Show(v);
    bench.Display().RefreshVariableDisplay();
    // Switches between 0 and 1, so no two refreshes in a row show the same variable.
    v = 1 - v;
  }
}
BENCHMARK(RefreshVariableDisplay)->Unit(benchmark::kMillisecond);

void BareMinMax(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  int v = 0;
  for (auto _ : state) {
    const CVariable::Values& values = bench.Variable(v).GetValues();
    // The limits start far outside the data, which lies between about -2 and 3, so the first value
    // replaces both.
    double lo = 1e20, hi = -1e20;
    for (const double value : values) {
      lo = std::min(lo, value);
      hi = std::max(hi, value);
    }
    // Nothing else uses the limits; without these calls the compiler could drop the whole loop.
    benchmark::DoNotOptimize(lo);
    benchmark::DoNotOptimize(hi);
    // Takes turns as the refresh does, so that both read the same two arrays alternately.
    v = 1 - v;
  }
}
BENCHMARK(BareMinMax)->Unit(benchmark::kMillisecond);

void BareMinMaxOverLiveNodes(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  // Nodes and values share one numbering, j * 1000 + i, so k addresses the same node in both.
  const auto& nodes = bench.Nodes();
  int v = 0;
  for (auto _ : state) {
    const CVariable::Values& values = bench.Variable(v).GetValues();
    double lo = 1e20, hi = -1e20;
    for (std::size_t k = 0; k < values.size(); ++k) {
      // The skip is never taken here, as all codes are 0: the limits match those of BareMinMax,
      // and the extra time is that of reading and testing the codes.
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
