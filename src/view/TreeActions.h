#pragma once
// What the main view does after a click in the "File View" or the "Variable View". The tree
// records the click in the settings and sends the views the update hint 90; the view's
// OnUpdate hands the hint here. A plain selection removes the current layer's text labels, a
// click on a root rebuilds the File View, a check box shows or hides a map layer, and a file of
// a case opens: its mesh, its boundary conditions, a parameter sheet, intermediate results, or
// (through the results target) a run or a history. An item of another case first asks whether
// to go to that case. Every path ends with the variable display, unless a geometry check
// failed on the way.
//
// Everything the actions call goes through ITreeActionTarget, which the view implements.

#include <string>

#include "view/TreeClick.h"

class CGlobalSettings;

class ITreeActionTarget {
 public:
  virtual ~ITreeActionTarget() = default;

  // --- The view's own operations.
  // kind: 1 mesh, 2 2D flow, 3 sediment, 4 water quality, 5 chemicals, 7-9 3D results.
  virtual void ActivateDataSet(int kind, const std::string& file, int stage) = 0;
  virtual void LoadLatestRunResults(const std::string& geometryFile) = 0;
  // Shows the variable the settings name and redraws.
  virtual void RefreshVariableDisplay() = 0;
  virtual void ReloadBoundaryData(const std::string& nodeStringFile, int reload) = 0;
  virtual void OnVisualizationFlowIntermediateFile() = 0;
  virtual void OnVisualizationSedimentIntermediateFile() = 0;
  virtual void OnWaterQualityIntermediateFile() = 0;
  virtual void OnChemicalIntermediateFile() = 0;
  virtual void LoadPointDataFile(const std::string& path) = 0;
  virtual void OnFileImportScatterPoints() = 0;
  virtual void OnFileImportDem() = 0;
  // The parameter sheet the next command opens works on the item's case.
  virtual void SetParameterCase(int /*itemType*/, const std::string& /*caseName*/) {}
  virtual void OnSetFlowParameters() = 0;
  virtual void OnSetSedimentParameters() = 0;
  virtual void OnSetWaterQualityParameters() = 0;
  virtual void OnSetChemicalParameters() = 0;
  // The "Boundary Conditions" dialog on the view's current node-string group, modal; true
  // after OK.
  virtual bool RunBoundaryConditionsDialog(const std::string& caseName,
                                           const std::string& projectName) = 0;
  // The frame's case pane.
  virtual void SetCasePaneText(const std::string& text) = 0;
  // A run or a history of a case (item types 4, 5, 8, 9, 12, 15 and 18), with the shared steps
  // of this class. False when a geometry check ended the action: the display is then not
  // refreshed.
  virtual bool OpenResultsItem(int itemType) = 0;

  // --- Runs and histories of a case (item types 4, 5, 8, 9, 12, 15 and 18, CResultsItemOpening).
  // The activation with its answer: 0 when the results or the history were refused.
  virtual int ActivateResults(int kind, const std::string& file, int stage) {
    ActivateDataSet(kind, file, stage);
    return 1;
  }
  // The results-file checks of a case (CResultsFileCheck): flow stages 3 and 4 answer the stage
  // when the file is usable, the sediment stages 2 and 3 0 after a message.
  virtual int CheckFlowResultsFile(int /*stage*/, const std::string& /*path*/) { return 0; }
  virtual int CheckSedimentResultsFile(int /*stage*/, const std::string& /*path*/) { return 0; }
  // 1 when the history's first record fits the loaded mesh (item types 5, 9 and 12).
  virtual int CheckHistoryMesh(int /*itemType*/, const std::string& /*path*/) { return 0; }
  // The edit snapshots recorded and not saved.
  virtual int PendingEditCount() { return 0; }
  virtual void SetHistoryType(int /*historyType*/) {}
  // The player for the view's history type with the project's frame count of it.
  virtual void ShowHistoryPlayer() {}
  virtual void RebuildDataTree() {}
  virtual void Redraw() {}

  // --- The scene.
  // The number of text labels of the current plot layer, -1 when it has no label list.
  virtual int CurrentLayerLabelCount() = 0;
  // 0 when no label has the number.
  virtual int RemoveLabel(int number) = 0;
  virtual void SetBackgroundImageShown(int shown) = 0;
  virtual void SetPointDataShown(int shown) = 0;
  // The background image gets the view's saved image extent.
  virtual void ApplySavedImageExtent() = 0;
  // The current project's shapes of all loaded shapefile layers: whether there are any, the
  // shown flag of those of one layer, and binding them to the scene again.
  virtual bool HasShapeRecords() = 0;
  virtual void SetShapeLayerShown(int layer, int shown) = 0;
  virtual void RebindShapes() = 0;

  // --- The current project and the files of the cases.
  virtual void RebuildProjectTree() = 0;
  // caseBase: the case folder and the project name; 0 after the check's own message.
  virtual int CheckGeometryFile(const std::string& caseBase) = 0;
  // NI and NJ of the loaded mesh; 0 and 0 without one.
  virtual void LoadedMeshSize(int& ni, int& nj) = 0;
  virtual int CheckCaseMeshHeader(int ni, int nj, const std::string& projectName,
                                  const std::string& caseFolder) = 0;
  virtual void SaveNodeStringFile(const std::string& path) = 0;
  virtual void SaveWaterQualityBoundaryFiles(const std::string& path) = 0;
  virtual void SaveChemicalBoundaryFile(const std::string& path) = 0;
  virtual void SaveCohesiveBoundaryFile(const std::string& path) = 0;
  virtual void LoadDemAsciiGrid(const std::string& path) = 0;
  // The folder and file name (the project name) of the project's parameter files.
  virtual void SetParameterFiles(const std::string& folder, const std::string& fileName) = 0;
  virtual void ReadFlowParameters() = 0;
  virtual void ReadSedimentParameters() = 0;
  virtual void ReadWaterQualityFiles() = 0;
  virtual void ReadChemicalFiles() = 0;

  // --- The view's file strings.
  virtual void SetGeometryFile(const std::string& path) = 0;
  // The loaded flow and sediment results files are forgotten.
  virtual void ClearLoadedResultsFiles() = 0;
  // The scatter-point, cross-section or elevation-grid file loaded last; empty for none.
  virtual std::string PointDataFile() = 0;
  virtual void SetCaseFolder(const std::string& folder) = 0;
  // The case the view showed last.
  virtual void SetLastCase(const std::string& caseName) = 0;
};

class CTreeActions {
 public:
  // The answer of the case question (step A).
  enum class CaseChoice {
    SameCase,    // the item belongs to the current case: nothing was asked
    SwitchCase,  // asked, and Yes
    StayInCase,  // asked, and No
  };

  CTreeActions(CGlobalSettings* settings, ITreeActionTarget& target)
      : m_settings(settings), m_target(target) {}

  // Only the tree-click hint does anything: the click is read from the settings then.
  void OnUpdate(int hint);
  // Carries out the click.
  void OnUpdate(const TreeClick& click);

  // The steps the openings share, for the results too.
  // A: when the item's case is not the current one, asks whether to go there.
  CaseChoice AskToGoToItemCase();
  // B: checks and activates the item case's mesh, which becomes the current case, with its
  // newest run results; with the point data (C) and the image extent (D) when asked; then E.
  // False when the geometry check failed.
  bool OpenItemCaseMesh(bool withPointDataAndImage);
  // C: reloads the point data file, or offers to search for it.
  void ReloadPointData();
  // D.
  void RestoreImageExtent();
  // E: the case pane and the view's last case.
  void ShowCurrentCase();

  // "Case-" + the item's case number.
  std::string ItemCaseName() const;
  // The folder of the clicked file, and that folder with the project name.
  std::string CaseFolder() const;
  std::string CaseBase() const;
  std::string ProjectName() const;

 private:
  void DeleteLabels();
  void ShowOrHide(int action);
  // False when a geometry check failed.
  bool OpenItem(int itemType);
  bool OpenMesh();
  bool OpenBoundaryConditions();
  bool OpenParameterSheet(int itemType);

  CGlobalSettings* m_settings;
  ITreeActionTarget& m_target;
  TreeClick m_click;  // the click being carried out
};
