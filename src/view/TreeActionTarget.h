#pragma once
// What the tree actions (CTreeActions) ask of the window and of the current project: the
// trees, the case pane, redraws, the scene's map layers, and the project's checks and files of
// the cases. The view's is CViewTreeActionTarget.

#include <string>

class ITreeActionTarget {
 public:
  virtual ~ITreeActionTarget() = default;

  // --- The window.
  // The frame's case pane.
  virtual void SetCasePaneText(const std::string& text) = 0;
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
  // Runs and histories need one: without it there is no mesh to show them on.
  virtual bool HasCurrentProject() = 0;
  virtual void RebuildProjectTree() = 0;
  // caseBase: the case folder and the project name; 0 after the check's own message.
  virtual int CheckGeometryFile(const std::string& caseBase) = 0;
  // NI and NJ of the loaded mesh; 0 and 0 without one.
  virtual void LoadedMeshSize(int& ni, int& nj) = 0;
  virtual int CheckCaseMeshHeader(int ni, int nj, const std::string& projectName,
                                  const std::string& caseFolder) = 0;
  // The results-file checks of a case (CResultsFileCheck): flow stages 3 and 4 answer the stage
  // when the file is usable, the sediment stages 2 and 3 0 after a message.
  virtual int CheckFlowResultsFile(int stage, const std::string& path) = 0;
  virtual int CheckSedimentResultsFile(int stage, const std::string& path) = 0;
  // 1 when the history's first record fits the loaded mesh (item types 5, 9 and 12).
  virtual int CheckHistoryMesh(int itemType, const std::string& path) = 0;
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
};
