#pragma once
// The main view's side of a tree click (CTreeActions), carried out over the view's model
// (settings, data store, open projects, scene): the project's own work (the File View rebuild,
// the geometry, mesh-header and results-file checks, the boundary and parameter files, the
// elevation grid), the map layers' flags, and the window's case pane and redraw.
//
// The view also hands its two tree controls over here, and every project that becomes current
// gets them before its trees are built.

#include <functional>
#include <string>

#include "view/TreeActionTarget.h"
#include "view/ViewContext.h"

class CProject;
class ITreeControl;

class CViewTreeActionTarget : public ITreeActionTarget {
 public:
  // The context is the view's own, followed as the view replaces its scene; the case pane's
  // text goes to setCasePaneText (nowhere without one).
  explicit CViewTreeActionTarget(const CViewContext& context,
                                 std::function<void(const std::string&)> setCasePaneText = {});
  explicit CViewTreeActionTarget(CViewContext&&,
                                 std::function<void(const std::string&)> = {}) = delete;
  ~CViewTreeActionTarget() override = default;

  // The "File View" and "Variable View" controls (not owned; null for a panel not there).
  void SetTreeControls(ITreeControl* fileView, ITreeControl* variableView);
  // Gives the project both controls; done for each project as it becomes current.
  void AttachTrees(CProject& project) const;
  // The project of the settings' project base path, now the current one; null for none.
  CProject* CurrentProject() const;
  // "Model View": the current project's File View built again from the disk.
  void ShowModelView();

  const CViewContext& Context() const { return m_context; }

  // --- The window.
  void SetCasePaneText(const std::string& text) override;
  void RebuildDataTree() override;
  void Redraw() override;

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
  bool HasCurrentProject() override;
  void RebuildProjectTree() override;
  int CheckGeometryFile(const std::string& caseBase) override;
  void LoadedMeshSize(int& ni, int& nj) override;
  int CheckCaseMeshHeader(int ni, int nj, const std::string& projectName,
                          const std::string& caseFolder) override;
  // The project's checks of a run's or a history's file.
  int CheckFlowResultsFile(int stage, const std::string& path) override;
  int CheckSedimentResultsFile(int stage, const std::string& path) override;
  int CheckHistoryMesh(int itemType, const std::string& path) override;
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

 private:
  const CViewContext& m_context;
  std::function<void(const std::string&)> m_setCasePaneText;
  ITreeControl* m_fileView = nullptr;
  ITreeControl* m_variableView = nullptr;
};
