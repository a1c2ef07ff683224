#pragma once
// The program's open of a file named on its command line, without a window: the document's
// vetting, then the view's initial update through the view's own command families, wired as the
// main view wires them (activation, the project file's reader and writer, Run > Load, the
// newest results, the boundary reload, the variable display and the case save). What only the
// window does (panes, graph, dialogs, drawing) and the families not built here (the history,
// terrain, image, shapefile and cross-section commands) do nothing.

#include <functional>
#include <memory>
#include <string>

#include "FakeViewSurface.h"
#include "MemoryTreeControl.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/GeometryDocument.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ActivationHost.h"
#include "view/BackgroundImageLoading.h"
#include "view/BoundaryReload.h"
#include "view/CaseLoading.h"
#include "view/CaseSave.h"
#include "view/CaseSaveHost.h"
#include "view/DataActivation.h"
#include "view/DataSetActivator.h"
#include "view/EditCounters.h"
#include "view/HistoryPlayerOpening.h"
#include "view/ImagePlacement.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/PointDataLoading.h"
#include "view/ProjectCommands.h"
#include "view/ProjectFileReader.h"
#include "view/ProjectFileWriter.h"
#include "view/ProjectHost.h"
#include "view/SectionBedSampling.h"
#include "view/ShapeFileLoading.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/XYPlotReset.h"

class CWindowlessOpen : public IProjectHost,
                        public IActivationHost,
                        public IVariableDisplayHost,
                        public ICaseSaveHost,
                        public IDataSetActivator,
                        public IHistoryPlayerOpening,
                        public IPointDataLoading,
                        public IBackgroundImageLoading,
                        public IShapeFileLoading,
                        public ISectionBedSampling,
                        public IXYPlotReset {
 public:
  explicit CWindowlessOpen(CGlobalSettings& settings)
      : projects(&store),
        scene(std::make_unique<CScene>()),
        context{&settings, &store, &projects, scene.get(), &surface, nullptr},
        m_planeLayers(context, state),
        m_planeCommands(context, state, m_planeLayers),
        m_reload(context, state),
        m_display(context, state, m_planeCommands, *this),
        m_caseSave(context, state, m_toolState, m_counters, m_display, *this),
        m_activation(context, state, m_toolState, m_planeLayers, m_planeCommands, m_reload,
                     m_caseSave, *this, *this),
        m_caseLoading(context, state, m_placement, *this, m_display, *this, *this, *this),
        m_reader(context, state, m_placement, m_caseLoading, *this, *this, *this, *this, *this,
                 *this),
        m_writer(context, state, m_placement, m_counters, m_caseSave),
        m_commands(context, state, m_toolState, m_placement, m_counters, m_planeLayers, m_reader,
                   m_writer, *this, m_caseLoading, m_display, *this, *this) {
    m_document.SetSaveShownProject([this] { m_commands.WriteOpenProjectFile(); });
    m_document.SetGeometryReads(&projects.GeometryReads());
  }

  // True when the document took the file; the view has then shown it.
  bool Open(const std::string& path) {
    if (!m_document.OnOpenDocument(path)) return false;
    m_commands.OnInitialUpdate();
    return true;
  }

  // --- The activation, with the hook before it.
  int ActivateDataSet(const int& kind, const std::string& path, const int& stage) override {
    if (beforeActivation) beforeActivation(kind, path);
    return m_activation.ActivateDataSet(kind, path, stage);
  }

  // --- The window's scene and trees.
  void ReplaceScene() override {
    scene = std::make_unique<CScene>();
    context.scene = scene.get();
  }
  void AttachTrees(CProject& project) override {
    project.SetProjectTreePanel(&fileView);
    project.SetDataTreeCtrl(&variableView);
  }
  ITreeControl* VariableViewTree() override { return &variableView; }
  bool RestartMeshTimer() override { return true; }

  // --- What only the window does, and the families not built here.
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

  // Runs before each activation, as the user's edit of a file between two reads of it would.
  std::function<void(int kind, const std::string& path)> beforeActivation;

  CCaseDataList store;
  CProjectList projects;
  std::unique_ptr<CScene> scene;
  CFakeViewSurface surface;
  CMemoryTreeControl fileView, variableView;
  CViewState state;
  CViewContext context;

 private:
  CGeometryDocument m_document;
  CEditCounters m_counters;
  CImagePlacement m_placement;
  CToolState m_toolState;
  CPlaneLayers m_planeLayers;
  CPlaneCommands m_planeCommands;
  CBoundaryReload m_reload;
  CVariableDisplay m_display;
  CCaseSave m_caseSave;
  CDataActivation m_activation;
  CCaseLoading m_caseLoading;
  CProjectFileReader m_reader;
  CProjectFileWriter m_writer;
  CProjectCommands m_commands;
};
