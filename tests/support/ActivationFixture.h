#pragma once
// A project in a temporary folder with the model, a scene, a fake window, the real families the
// activation holds, a recording activation host and a count of the sections' samplings, for the
// tests of the data-set activation and the boundary reload. The project base path is
// <folder>/river, its case Case-1 with the run Run-1; meshes and boundary files are written with
// the formats' own writers.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "MemoryTreeControl.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/GeometryFile.h"
#include "formats/VerticalLayerFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ActivationHost.h"
#include "view/BoundaryReload.h"
#include "view/CaseSave.h"
#include "view/CaseSaveHost.h"
#include "view/DataActivation.h"
#include "view/EditCounters.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/SectionBedSampling.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

// Records every request of the window in order.
class CRecordingActivationHost : public IActivationHost {
 public:
  void CloseHistoryPlayer() override { calls.push_back("CloseHistoryPlayer"); }
  void CloseDataProbe() override { calls.push_back("CloseDataProbe"); }
  void SetCasePaneText(const std::string& text) override {
    calls.push_back("SetCasePaneText");
    casePane = text;
  }
  void Show3DPlotControlBar(bool shown) override {
    calls.push_back(shown ? "Show3DPlotControlBar" : "Hide3DPlotControlBar");
    barShown = shown ? 1 : 0;
  }
  ITreeControl* VariableViewTree() override { return &variableView; }
  bool RestartMeshTimer() override {
    calls.push_back("RestartMeshTimer");
    return true;
  }

  bool Called(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }

  std::vector<std::string> calls;
  std::string casePane;
  int barShown = -1;  // -1 never asked
  CMemoryTreeControl variableView;
};

// The terrain commands' sampling of the measured sections, counted.
class CRecordingSectionBeds : public ISectionBedSampling {
 public:
  void InterpolateBedFromCrossSections() override { ++samplings; }
  int samplings = 0;
};

// What the save of mesh edits asks of the window: an undo.
class CRecordingCaseSaveHost : public ICaseSaveHost {
 public:
  void OnUndo() override { ++undos; }
  int undos = 0;
};

class ActivationTest : public ::testing::Test {
 protected:
  ActivationTest()
      : settings(*m_scope),
        projects(&store),
        context{&settings, &store, &projects, &scene, &surface, nullptr},
        planeLayers(context, state),
        planeCommands(context, state, planeLayers),
        reload(context, state),
        display(context, state, planeCommands, displayHost),
        caseSave(context, state, toolState, counters, display, saveHost),
        activation(context, state, toolState, planeLayers, planeCommands, reload, caseSave,
                   sectionBeds, host) {
    settings.projectBasePath = folder.File("river");
    settings.meshRunName = "Case-1";
    settings.flowRunName = "Run-1";
    settings.geoHeaderCount = 2;
    settings.levelCount = 0;
    settings.extentValid = 0;
    std::filesystem::create_directory(CaseFolder());
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
  }

  std::string BasePath() const { return settings.projectBasePath; }
  std::string CaseFolder() const { return settings.projectBasePath + "_Case-1"; }
  std::string GeometryPath() const { return settings.projectBasePath + ".geo"; }
  std::string CaseFile(const std::string& extension) const {
    return CaseFolder() + "/river" + extension;
  }
  CProject& Project() { return *projects.GetProject(BasePath()); }
  CCaseData* Case() { return store.GetCaseData(0); }
  CDataSet* Data() { return Case() ? Case()->PeekDataSet(BasePath()) : nullptr; }
  CMeshBlock* Mesh() { return Case() ? Case()->PeekMeshBlock(BasePath()) : nullptr; }

  // An ni x nj mesh 10 m apart from (x0, y0), wet everywhere, its bed falling along J.
  static GeometryFileContent Mesh2D(int ni, int nj, double x0 = 1000.0, double y0 = 2000.0,
                                    int layers = 0) {
    GeometryFileContent content;
    content.header.entries = layers > 0 ? 3 : 2;
    content.header.ni = ni;
    content.header.nj = nj;
    content.header.layers = layers;
    content.nodes.resize(static_cast<std::size_t>(ni) * nj);
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        GeometryNode& node = content.nodes[static_cast<std::size_t>(j) * ni + i];
        node.x = x0 + 10.0 * i;
        node.y = y0 + 10.0 * j;
        node.waterSurface = 12.0;
        node.bedElevation = 10.0 - 0.5 * j + 0.1 * i;
        node.roughness = 0.03;
      }
    return content;
  }

  std::string WriteMesh(const std::string& path, const GeometryFileContent& content) {
    EXPECT_TRUE(WriteGeometryFile(path, content).Ok());
    return path;
  }

  // The n x n mesh with n levels between its bed and 12 m, and its layer file beside it and in
  // the case folder.
  std::string WriteMesh3D(int n) {
    const GeometryFileContent content = Mesh2D(n, n, 1000.0, 2000.0, n - 1);
    VerticalLayerFileContent layers;
    layers.levelCount = n;
    for (std::size_t node = 0; node < content.nodes.size(); ++node) {
      layers.entries.push_back({static_cast<int>(node) + 1, 1});
      const double bed = content.nodes[node].bedElevation;
      for (int k = 0; k < n; ++k) layers.elevations.push_back(bed + (12.0 - bed) * k / (n - 1));
    }
    EXPECT_TRUE(WriteVerticalLayerFile(settings.projectBasePath + ".fuz", layers).Ok());
    // The case keeps its own copy, which the plane commands look for.
    EXPECT_TRUE(WriteVerticalLayerFile(CaseFile(".fuz"), layers).Ok());
    settings.geoHeaderCount = 3;
    return WriteMesh(GeometryPath(), content);
  }

  std::vector<std::string> LayerNames(const CPlotLayerGroup& group) const {
    std::vector<std::string> names;
    for (const auto& layer : group.Layers()) names.push_back(layer->GetName());
    return names;
  }

  CTempFolder folder;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CTestPlatform platform;
  CCaseDataList store;
  CProjectList projects;
  CScene scene;
  CFakeViewSurface surface;
  CViewState state;
  CToolState toolState;
  // The undo history's counters, which these families are handed.
  CEditCounters counters;
  CViewContext context;
  CPlaneLayers planeLayers;
  CPlaneState& planeState = planeLayers.State();
  CPlaneCommands planeCommands;
  CBoundaryReload reload;
  CQuietVariableDisplayHost displayHost;
  CVariableDisplay display;
  CRecordingCaseSaveHost saveHost;
  CCaseSave caseSave;
  CRecordingSectionBeds sectionBeds;
  CRecordingActivationHost host;
  CDataActivation activation;
};
