// Opening a geometry named on the command line, as the window does it, against the mesh load
// alone, on a 1000 x 1000 mesh whose case folder holds the same mesh and the final flow results
// of its run: the document's vetting of the file, then the view's initial update through the
// view's own families (the project's mesh shown, Run > Load of the case, its newest results,
// the variable shown), without drawing. The geometry is parsed once and the case's copy read
// raw, so what the open costs beyond the load is the parse of the results, which hold more
// numbers than the mesh, and the building of the case shown: OfLoad should stay below 5.
// OpenMs, LoadMs: medians of the timed runs; OfLoad: OpenMs over LoadMs; GeometryReads and
// CaseGeometryReads: how often an open opened the project's geometry file and the case's copy
// (line 1 for the case tree, then the bytes compared). Each timed run starts from a program
// that has read nothing, and the two roads take turns in going first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "io/NumberFormat.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/TreeControl.h"
#include "platform/Platform.h"
#include "project/GeometryDocument.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ActivationHost.h"
#include "view/BoundaryReload.h"
#include "view/CaseLoading.h"
#include "view/CaseSave.h"
#include "view/CaseSaveHost.h"
#include "view/DataActivation.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/ProjectCommands.h"
#include "view/ProjectFileReader.h"
#include "view/ProjectFileWriter.h"
#include "view/ProjectHost.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1000;

using Seconds = std::chrono::duration<double>;

// The case's final flow results at one hour, one entry per node in node order.
void MakeFlowResults(const fs::path& path) {
  if (IsBenchFileMade(path.string())) return;
  std::string text = "3600.0\t7.5\t4\r\n";
  text.reserve(96u * kSide * kSide);
  for (int n = 0; n < kSide * kSide; ++n) {
    const std::string number = std::to_string(n + 1);
    text += number + '\t' + number + '\t' + std::to_string(n / kSide + 1) + '\t' +
            std::to_string(n % kSide + 1) + "\r\n0.0\t0.5\t0.01\r\n";
    AppendFixed8(text, 11.5);
    text += '\t';
    AppendFixed8(text, 10.0);
    text += "\t0.1\t0.2\t0\r\n";
  }
  std::ofstream(path, std::ios::binary) << text;
}

// A window surface that shows nothing.
class CQuietSurface : public IViewSurface {
 public:
  void Redraw() override {}
  void ScreenToWorld(int x, int y, double& worldX, double& worldY) override {
    worldX = x;
    worldY = y;
  }
  void WorldToScreen(double worldX, double worldY, int& x, int& y) override {
    x = static_cast<int>(worldX);
    y = static_cast<int>(worldY);
  }
  int ClientWidth() const override { return 1280; }
  int ClientHeight() const override { return 1024; }
  void MakeCurrent() override {}
};

// The program as the window wires it, the window's own parts doing nothing: the document, then
// the view's families with the view's answers to their hosts.
class CWindowlessProgram : public IProjectHost,
                           public IActivationHost,
                           public IVariableDisplayHost,
                           public ICaseSaveHost {
 public:
  explicit CWindowlessProgram(CGlobalSettings& settings)
      : m_projects(&m_store),
        m_scene(std::make_unique<CScene>()),
        m_context{&settings, &m_store, &m_projects, m_scene.get(), &m_surface, nullptr},
        m_commands(m_context, m_state, *this),
        m_reader(m_context, m_state, *this),
        m_writer(m_context, m_state, *this),
        m_caseLoading(m_context, m_state, *this),
        m_planeLayers(m_context, m_state),
        m_planeCommands(m_context, m_state, m_planeLayers),
        m_reload(m_context, m_state),
        m_display(m_context, m_state, m_planeCommands, *this),
        m_caseSave(m_context, m_state, m_display, *this),
        m_activation(m_context, m_state, m_planeLayers, m_planeCommands, m_reload, m_caseSave,
                     *this) {
    m_document.SetSaveShownProject([this] { m_commands.WriteOpenProjectFile(); });
    m_document.SetGeometryReads(&m_projects.GeometryReads());
  }

  // What the program does with the file named on its command line.
  bool Open(const std::string& path) {
    if (!m_document.OnOpenDocument(path)) return false;
    m_commands.OnInitialUpdate();
    return true;
  }
  const CViewState& State() const { return m_state; }

  int ActivateDataSet(int kind, const std::string& path, int stage) override {
    return m_activation.ActivateDataSet(kind, path, stage);
  }
  void RefreshVariableDisplay() override { m_display.RefreshVariableDisplay(); }
  void LoadLatestRunResults(const std::string& geometryFile) override {
    m_caseLoading.LoadLatestRunResults(geometryFile);
  }
  void OnRunLoad() override { m_caseLoading.OnRunLoad(); }
  int ReadProjectFile(const std::string& path) override { return m_reader.ReadProjectFile(path); }
  int WriteProjectFile(const std::string& path) override { return m_writer.WriteProjectFile(path); }
  void ReplaceScene() override {
    m_scene = std::make_unique<CScene>();
    m_context.scene = m_scene.get();
  }
  void AttachTrees(CProject& project) override {
    project.SetProjectTreePanel(&m_fileView);
    project.SetDataTreeCtrl(&m_variableView);
  }
  ITreeControl* VariableViewTree() override { return &m_variableView; }
  bool RestartMeshTimer() override { return true; }

  void OnSaveChangesToCurrentRun() override {}
  void CloseWizard() override {}
  void CloseHistoryPlayer() override {}
  void CloseDataProbe() override {}
  void ShowHistoryPlayer(int, int) override {}
  void LoadPointDataFile(const std::string&) override {}
  void OnFileImportScatterPoints() override {}
  void OnFileImportDem() override {}
  void LoadBackgroundImage(const std::string&) override {}
  void OnFileImportBitmapImage() override {}
  int LoadShapeFileLayer(const std::string&, int, int) override { return 0; }
  void SetDocumentTitle(const std::string&) override {}
  void SetCasePaneText(const std::string&) override {}
  void SetCursorPaneText(const std::string&) override {}
  void ResetXYPlot() override {}
  void EmptyTrees() override {}
  void ClearWindow() override {}
  void Show3DPlotControlBar(bool) override {}
  void InterpolateBedFromCrossSections() override {}
  void OnUndo() override {}
  int GetXYSeriesCount() override { return 1; }
  void AddXYSeries(const std::string&, int) override {}
  void SetXYGraphTitle(const std::string&) override {}
  void SetXYXAxisTitle(const std::string&) override {}
  void SetXYYAxisTitle(const std::string&) override {}
  void SetXYRightAxisTitle(const std::string&) override {}
  void SetXYRanges(double, double, double, double) override {}
  void SetXYPointCount(int, int) override {}
  void SetPlaneSliderPosition(int) override {}
  void SetPlaneNameText(const std::string&) override {}

 private:
  CCaseDataList m_store;
  CProjectList m_projects;
  std::unique_ptr<CScene> m_scene;
  CQuietSurface m_surface;
  CDetachedTreeControl m_fileView, m_variableView;
  CViewState m_state;
  CViewContext m_context;
  CGeometryDocument m_document;
  CProjectCommands m_commands;
  CProjectFileReader m_reader;
  CProjectFileWriter m_writer;
  CCaseLoading m_caseLoading;
  CPlaneLayers m_planeLayers;
  CPlaneCommands m_planeCommands;
  CBoundaryReload m_reload;
  CVariableDisplay m_display;
  CCaseSave m_caseSave;
  CDataActivation m_activation;
};

// Counts the files the readers open; no message boxes, so every message takes its default.
class COpenCounter : public IFileOpens {
 public:
  COpenCounter() : m_previous(g_pPlatform) {
    m_platform.fileOpens = this;
    g_pPlatform = &m_platform;
  }
  ~COpenCounter() override { g_pPlatform = m_previous; }
  void Opened(const std::string& path) override { ++m_opens[fs::path(path).lexically_normal()]; }
  int Count(const std::string& path) const {
    const auto found = m_opens.find(fs::path(path).lexically_normal());
    return found == m_opens.end() ? 0 : found->second;
  }
  void Forget() { m_opens.clear(); }

 private:
  CPlatform m_platform;
  CPlatform* m_previous;
  std::map<fs::path, int> m_opens;
};

double Median(std::vector<Seconds> times) {
  std::sort(times.begin(), times.end());
  return times.empty() ? 0.0 : times[times.size() / 2].count();
}

void OpenProjectAgainstLoad(benchmark::State& state) {
  const fs::path folder = MakeBenchFolder("qova-bench-open-geometry");
  CGlobalSettings settings;
  CGlobalSettings* previous = g_pGlobalSettings;
  InstallBenchSettings(settings, folder);
  const fs::path caseFolder = folder / "river_Case-1";
  fs::create_directories(caseFolder);
  const std::string geometry = MakeChannelGeometry(folder, kSide);
  const std::string caseGeometry = (caseFolder / "river.geo").string();
  if (!IsBenchFileMade(caseGeometry)) fs::copy_file(geometry, caseGeometry);
  const fs::path flowResults = caseFolder / "river_Run-1(0).flw";
  MakeFlowResults(flowResults);
  COpenCounter counter;

  const auto timed = [](auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Seconds(std::chrono::steady_clock::now() - start);
  };
  const auto load = [&] {
    CCaseDataList store;
    CProjectList projects(&store);
    InstallBenchSettings(settings, folder);
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    store.AddCaseData(settings.projectBasePath, 0);
    Seconds taken = timed([&] {
      if (!projects.GetProject(settings.projectBasePath)
               ->LoadMesh(geometry, settings.projectBasePath))
        state.SkipWithError("not loaded");
    });
    return taken;
  };
  int geometryReads = 0, caseGeometryReads = 0;
  const auto open = [&] {
    counter.Forget();
    auto program = std::make_unique<CWindowlessProgram>(settings);
    Seconds taken = timed([&] {
      if (!program->Open(geometry)) state.SkipWithError("not opened");
    });
    if (program->State().m_strFlowResultsFile != flowResults.string())
      state.SkipWithError("the newest results are not shown");
    geometryReads = counter.Count(geometry);
    caseGeometryReads = counter.Count(caseGeometry);
    return taken;
  };

  std::vector<Seconds> loads, opens;
  bool loadFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      if ((turn == 0) == loadFirst)
        loads.push_back(load());
      else
        opens.push_back(open());
    }
    loadFirst = !loadFirst;
  }
  const double loadSeconds = Median(loads);
  state.counters["LoadMs"] = 1000.0 * loadSeconds;
  state.counters["OpenMs"] = 1000.0 * Median(opens);
  state.counters["OfLoad"] = Median(opens) / loadSeconds;
  state.counters["GeometryReads"] = geometryReads;
  state.counters["CaseGeometryReads"] = caseGeometryReads;
  g_pGlobalSettings = previous;
}
BENCHMARK(OpenProjectAgainstLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
