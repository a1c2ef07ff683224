#pragma once
// The main view's side of a tree click: what OnUpdate does with hint 90 (CTreeActions), carried
// out over the view's model (settings, data store, open projects). The project's own work (the
// File View rebuild, the geometry and mesh-header checks, the boundary and parameter files, the
// elevation grid) is done here; the view's own operations (activation, variable display,
// dialogs, the scene, the frame's case pane) are virtual and do nothing until the view
// overrides them.
//
// The view also hands its two tree controls over here, and every project that becomes current
// gets them before its trees are built.

#include <string>

#include "view/TreeActions.h"
#include "view/ViewContext.h"

class CProject;
class ITreeControl;

// The file strings of the view that the tree actions set and read.
struct CViewTreeStrings {
  std::string geometryFile;
  std::string loadedFlowResults;
  std::string loadedSedimentResults;
  // The scatter-point, cross-section or elevation-grid file loaded last.
  std::string pointDataFile;
  std::string caseFolder;
  // The cases the view showed last (the first two follow every case switch).
  std::string lastCase[3];
};

class CViewTreeActionTarget : public ITreeActionTarget {
 public:
  // The context is the view's own, followed as the view replaces its scene.
  explicit CViewTreeActionTarget(const CViewContext& context);
  explicit CViewTreeActionTarget(CViewContext&&) = delete;
  ~CViewTreeActionTarget() override = default;

  // What the view's OnUpdate forwards: only hint 90 does anything.
  void OnUpdate(int hint);

  // The "File View" and "Variable View" controls (not owned; null for a panel not there).
  void SetTreeControls(ITreeControl* fileView, ITreeControl* variableView);
  // Gives the project both controls; done for each project as it becomes current.
  void AttachTrees(CProject& project) const;
  // The project of the settings' project base path, now the current one; null for none.
  CProject* CurrentProject() const;
  // "Model View": the current project's File View built again from the disk.
  void ShowModelView();

  CViewTreeStrings& Strings() { return m_strings; }
  const CViewContext& Context() const { return m_context; }

  // --- The view's own operations: nothing until the view has them.
  void ActivateDataSet(int, const std::string&, int) override {}
  void LoadLatestRunResults(const std::string&) override {}
  void RefreshVariableDisplay() override {}
  void ReloadBoundaryData(const std::string&, int) override {}
  void OnVisualizationFlowIntermediateFile() override {}
  void OnVisualizationSedimentIntermediateFile() override {}
  void OnWaterQualityIntermediateFile() override {}
  void OnChemicalIntermediateFile() override {}
  void LoadPointDataFile(const std::string&) override {}
  void OnFileImportScatterPoints() override {}
  void OnFileImportDem() override {}
  void OnSetFlowParameters() override {}
  void OnSetSedimentParameters() override {}
  void OnSetWaterQualityParameters() override {}
  void OnSetChemicalParameters() override {}
  bool RunBoundaryConditionsDialog(const std::string&, const std::string&) override {
    return false;
  }
  void SetCasePaneText(const std::string&) override {}
  // Runs and histories open with their results (CResultsItemOpening).
  bool OpenResultsItem(int itemType) override;
  // The project's checks of a run's or a history's file.
  int CheckFlowResultsFile(int stage, const std::string& path) override;
  int CheckSedimentResultsFile(int stage, const std::string& path) override;
  int CheckHistoryMesh(int itemType, const std::string& path) override;
  void RebuildDataTree() override;

  // --- The scene's labels and the image's saved extent: nothing until the view has them.
  int CurrentLayerLabelCount() override { return -1; }
  int RemoveLabel(int) override { return 0; }
  void ApplySavedImageExtent() override {}

  // --- The map layers' check boxes: the flags of the scene shown, and the current project's
  // shapes. Nothing without a scene or a project.
  void SetBackgroundImageShown(int shown) override;
  void SetPointDataShown(int shown) override;
  bool HasShapeRecords() override;
  void SetShapeLayerShown(int layer, int shown) override;
  void RebindShapes() override;

  // --- The current project and the files of the cases.
  void RebuildProjectTree() override;
  int CheckGeometryFile(const std::string& caseBase) override;
  void LoadedMeshSize(int& ni, int& nj) override;
  int CheckCaseMeshHeader(int ni, int nj, const std::string& projectName,
                          const std::string& caseFolder) override;
  void SaveNodeStringFile(const std::string& path) override;
  void SaveWaterQualityBoundaryFiles(const std::string& path) override;
  void SaveChemicalBoundaryFile(const std::string& path) override;
  void SaveCohesiveBoundaryFile(const std::string& path) override;
  void LoadDemAsciiGrid(const std::string& path) override;
  void SetParameterFiles(const std::string& folder, const std::string& fileName) override;
  void ReadFlowParameters() override;
  void ReadSedimentParameters() override;
  void ReadWaterQualityFiles() override;
  void ReadChemicalFiles() override;

  // --- The view's file strings.
  void SetGeometryFile(const std::string& path) override { m_strings.geometryFile = path; }
  void ClearLoadedResultsFiles() override;
  std::string PointDataFile() override { return m_strings.pointDataFile; }
  void SetCaseFolder(const std::string& folder) override { m_strings.caseFolder = folder; }
  void SetLastCase(const std::string& caseName) override;

 private:
  const CViewContext& m_context;
  CViewTreeStrings m_strings;
  ITreeControl* m_fileView = nullptr;
  ITreeControl* m_variableView = nullptr;
};
