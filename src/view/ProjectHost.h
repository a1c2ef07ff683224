#pragma once
// What the project families (the project file's reader and writer, the newest-run loader, the
// case commands and the project file commands) ask of the main view and the window around it.
// The view implements it by forwarding to its own operations and its frame; tests give a
// recording fake. Operations of tools not built yet do nothing in the view, but are called
// where the project road calls them, so that their paths are kept and written back.

#include <string>

class CProject;

class IProjectHost {
 public:
  virtual ~IProjectHost() = default;

  // --- The view's own operations.
  // kind: 1 mesh, 2 2D flow, 3 2D sediment, 4 water quality, 5 chemicals, 7 3D flow,
  // 9 3D sediment; 0 when nothing was shown.
  virtual int ActivateDataSet(int kind, const std::string& path, int stage) = 0;
  // Shows the variable the settings name, then redraws.
  virtual void RefreshVariableDisplay() = 0;
  // The newest flow and sediment results of the case whose mesh file is given.
  virtual void LoadLatestRunResults(const std::string& geometryFile) = 0;
  // Run > Load on the settings' tree case (treeCaseName / treeCaseNumber).
  virtual void OnRunLoad() = 0;
  // The project file at `path`: 1 after the whole screen came back, 0 when it stopped early.
  virtual int ReadProjectFile(const std::string& path) = 0;
  // 1 after saving, 0 when the scene has no plot layer (nothing written).
  virtual int WriteProjectFile(const std::string& path) = 0;
  // Asks whether to write the edits into the current run, and writes them on Yes.
  virtual void OnSaveChangesToCurrentRun() = 0;

  // --- Modeless dialogs: each closes and deletes its dialog when it is open.
  virtual void CloseWizard() = 0;
  virtual void CloseHistoryPlayer() = 0;
  virtual void CloseDataProbe() = 0;
  // The history player for `historyType` (0 flow, 1 sediment, 6 3D flow, 8 3D sediment) with
  // the project's frame count of that kind; made when missing, shown either way.
  virtual void ShowHistoryPlayer(int historyType, int frameCount) = 0;

  // --- Map layers and terrain, each with its own messages.
  virtual void LoadPointDataFile(const std::string& path) = 0;
  virtual void OnFileImportScatterPoints() = 0;
  virtual void OnFileImportDem() = 0;
  virtual void LoadBackgroundImage(const std::string& path) = 0;
  virtual void OnFileImportBitmapImage() = 0;
  // shpPath ends in ".shp"; append 0 replaces the project's shapes, 1 adds to them; fromProject
  // 1 leaves the view's shapefile list alone. 0 when the shapefile cannot be read.
  virtual int LoadShapeFileLayer(const std::string& shpPath, int append, int fromProject) = 0;

  // --- The window.
  // The document's title (the frame shows it with the program's name).
  virtual void SetDocumentTitle(const std::string& title) = 0;
  virtual void SetCasePaneText(const std::string& text) = 0;
  virtual void SetCursorPaneText(const std::string& text) = 0;
  // The XY Plot panel's graph cleared and its "Base" series made again, the cross-section
  // bar's data types refilled and the I cross section plotted.
  virtual void ResetXYPlot() = 0;
  // Both tree panels emptied.
  virtual void EmptyTrees() = 0;
  // Gives the project both tree panels; done for each project as it becomes current.
  virtual void AttachTrees(CProject& project) = 0;
  // The scene deleted and a new, empty one made, with the drawing context current.
  virtual void ReplaceScene() = 0;
  // The window cleared to white at once.
  virtual void ClearWindow() = 0;
};
