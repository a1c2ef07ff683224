#pragma once
// A loaded case for the mesh-editing tests, built in memory: an 8 x 5 mesh whose columns and
// rows are unequally spaced and turned by 30 degrees, at map coordinates far from the origin of
// the scene (the coordinate origin is set); border nodes special, inner nodes normal. Its data
// set holds two variables and a two-component field with values that differ at every node; its
// node strings are an inlet on row 0 with a value, angle, hydrograph and series, an outlet on
// the last row, a string along I = 5, a one-line dike along row 2 from I = 3 to 5 and a one-node
// point discharge at (4, 2). The scene has the mesh layer as its current layer; the project of
// the case is open, its geometry file the case's river.geo.

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

struct CMeshEditCase {
  static constexpr int kNI = 8;
  static constexpr int kNJ = 5;
  static constexpr double kOriginX = 1000.0, kOriginY = 2000.0, kOriginZ = 5.0;
  // Distances of the columns and rows from the first, before the turn.
  static constexpr std::array<double, kNI> kU{0.0, 3.0, 7.0, 12.0, 18.0, 25.0, 33.0, 42.0};
  static constexpr std::array<double, kNJ> kV{0.0, 10.0, 22.0, 36.0, 52.0};

  explicit CMeshEditCase(CGlobalSettings& settings, CViewState& state, IViewSurface& surface)
      : m_settings(settings) {
    settings.projectBasePath = folder.File("river");
    settings.meshRunName = "Case-1";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::TwoD);
    settings.originX = kOriginX, settings.originY = kOriginY, settings.originZ = kOriginZ;
    std::filesystem::create_directory(settings.projectBasePath + "_Case-1");
    state.m_strProjectName = "river";
    state.m_strGeometryFile = settings.projectBasePath + "_Case-1/river.geo";
    settings.geoHeaderCount = 2;
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    // As the project's loader names them when it reads the mesh.
    projects.GetProject(settings.projectBasePath)->CaseMesh().m_strMeshName =
        settings.projectBasePath;
    caseData = dataStore.AddCaseData(settings.projectBasePath, 0);
    BuildMesh(kNI, kNJ);
    BuildDataSet();
    BuildStrings();
    scene.Initialize(&fonts, SettingsWindow());
    scene.AddLayerGroup("Plane_IJ", 0)->AddLayer(settings.projectBasePath, 0);
    layer = scene.GetCurrentPlotLayer();
    layer->Initialize("Plane_IJ", 0, 0);
    scene.ComputeDataExtent(mesh->Nodes().data(), mesh->ni, mesh->nj, 1, kOriginZ);
    layer->SetCells(&mesh->cells, mesh->cellCount);
    context.settings = &settings;
    context.dataStore = &dataStore;
    context.projects = &projects;
    context.scene = &scene;
    context.surface = &surface;
    context.fonts = &fonts;
  }

  // A mesh of ni x nj nodes replacing the case's (the first ni columns and nj rows).
  void BuildMesh(int ni, int nj) {
    const std::string& base = m_settings.projectBasePath;
    if (!caseData->PeekMeshBlock(base)) caseData->AddMeshBlock(base, 0, ni, nj, 1);
    mesh = caseData->PeekMeshBlock(base);
    LargeVector<CMeshNode> nodes(static_cast<std::size_t>(ni) * nj);
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        const bool border = i == 0 || j == 0 || i == ni - 1 || j == nj - 1;
        nodes[static_cast<std::size_t>(j) * ni + i].Set(X(i, j), Y(i, j), Z(i, j),
                                                        border ? -20000 : 0);
      }
    mesh->ReplaceNodes(std::move(nodes), ni, nj);
    mesh->nk = 1;
    mesh->ShowWholeMesh();
    // The layer draws the nodes it was given: a new mesh is given to it again.
    if (layer) {
      scene.ComputeDataExtent(mesh->Nodes().data(), mesh->ni, mesh->nj, 1, kOriginZ);
      layer->SetCells(&mesh->cells, mesh->cellCount);
    }
  }

  static double X(int i, int j) {
    return kOriginX + std::cos(kTurn) * kU[i] - std::sin(kTurn) * kV[j];
  }
  static double Y(int i, int j) {
    return kOriginY + std::sin(kTurn) * kU[i] + std::cos(kTurn) * kV[j];
  }
  static double Z(int i, int j) { return 3.0 + 0.1 * kU[i] - 0.02 * kV[j]; }

  // The model point at fractions a across and b along cell (i, j) of the mesh as it is now.
  CPoint3 PointInCell(int i, int j, double a, double b) const {
    const CMeshNode& n00 = mesh->Node(i, j);
    const CMeshNode& n10 = mesh->Node(i + 1, j);
    const CMeshNode& n11 = mesh->Node(i + 1, j + 1);
    const CMeshNode& n01 = mesh->Node(i, j + 1);
    auto mix = [&](double p00, double p10, double p11, double p01) {
      return (1 - a) * (1 - b) * p00 + a * (1 - b) * p10 + a * b * p11 + (1 - a) * b * p01;
    };
    return {mix(n00.x, n10.x, n11.x, n01.x), mix(n00.y, n10.y, n11.y, n01.y),
            mix(n00.z, n10.z, n11.z, n01.z)};
  }

  CNodeStringGroup* Group(const std::string& name) { return caseData->PeekNodeStringGroup(name); }
  CNodeStringGroup* Boundary() { return caseData->PeekNodeStringGroupById(0); }
  CNodeStringSegment* Inlet() {
    for (auto& segment : *Boundary())
      if (segment->kind == 1) return segment.get();
    return nullptr;
  }

  CTempFolder folder;
  CFixedAdvanceFonts fonts;
  CCaseDataList dataStore;
  CProjectList projects{&dataStore};
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CDataSet* dataSet = nullptr;
  CScene scene;
  CPlotLayer* layer = nullptr;
  CViewContext context;

 private:
  static constexpr double kTurn = 0.5235987755982988;  // 30 degrees

  void BuildDataSet() {
    const std::string& base = m_settings.projectBasePath;
    caseData->AddDataSet(base, 0, kNI, kNJ, 1);
    dataSet = caseData->PeekDataSet(base);
    dataSet->AddVariable("Initial Bed Elevation", 0, kNI, kNJ, 1);
    dataSet->AddVariable("Bed Roughness", 2, kNI, kNJ, 1);
    dataSet->AddField("Layer Thickness", 0, 2, kNI, kNJ, 1);
    CVariable* bed = dataSet->PeekVariable("Initial Bed Elevation");
    CVariable* roughness = dataSet->PeekVariable("Bed Roughness");
    CField* layers = dataSet->PeekField("Layer Thickness");
    for (int n = 0; n < kNI * kNJ; ++n) {
      bed->SetValue(n, mesh->Nodes()[n].z);
      roughness->SetValue(n, 0.02 + 0.001 * n);
      layers->GetComponent(0)->SetValue(n, 0.05 * n);
      layers->GetComponent(1)->SetValue(n, 1.0 + n * n);
    }
    m_settings.variableName = "Initial Bed Elevation";
  }

  static void Range(CNodeStringSegment& segment, int i1, int j1, int i2, int j2, int kind) {
    segment.SetIndexRange(i1, j1, i2, j2);
    segment.kind = kind;
  }

  void BuildStrings() {
    caseData->AddNodeStringGroup(m_settings.projectBasePath, 0);
    CNodeStringGroup* boundary = Boundary();
    Range(*boundary->AddSegment(), 5, 0, 5, kNJ - 1, 0);
    Range(*boundary->AddSegment(), 0, kNJ - 1, kNI - 1, kNJ - 1, 2);
    CNodeStringSegment& inlet = *boundary->AddSegment();
    Range(inlet, 0, 0, kNI - 1, 0, 1);
    inlet.bcValue = 12.5;
    inlet.flowAngle = 30.0;
    inlet.tidalFlag = 1;
    inlet.hydrographFile = "inflow.hyd";
    inlet.dataSet = std::make_unique<CDataSet>("inflow", 1);
    inlet.dataSet->AddSeriesVariable("Q", 0, 3);
    inlet.dataSet->AddSeriesVariable("QTIME", 1, 3);
    for (int k = 0; k < 3; ++k) {
      inlet.dataSet->PeekVariable("Q")->SetValue(k, 40.0 + 5 * k);
      inlet.dataSet->PeekVariable("QTIME")->SetValue(k, 3600.0 * k);
    }
    caseData->AddNodeStringGroup("OneLineDike", 1);
    Range(*Group("OneLineDike")->AddSegment(), 3, 2, 5, 2, -1);
    caseData->AddNodeStringGroup("POINTDISCHARGE", 2);
    CNodeStringSegment& discharge = *Group("POINTDISCHARGE")->AddSegment();
    Range(discharge, 4, 2, 4, 2, 0);
    discharge.bcValue = 2.5;
  }

  CGlobalSettings& m_settings;
};
