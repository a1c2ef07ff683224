#pragma once
// Stands in for the families the project road calls (the activation, the variable display, the
// case loading, the project file's reader and writer, the case save, the history, terrain, image,
// shapefile and cross-section commands): every call is written down, in order, as one line of
// text ("ActivateDataSet 1 /tmp/x/reach.geo 1") into the list given, which the window's
// recording host shares, and answered with what the test sets. Hooks let a test act as the
// family would (an activation that sets the open project, say) when a call comes in.

#include <functional>
#include <string>
#include <vector>

#include "view/BackgroundImageLoading.h"
#include "view/CurrentRunSave.h"
#include "view/DataSetActivator.h"
#include "view/HistoryPlayerOpening.h"
#include "view/PointDataLoading.h"
#include "view/ProjectFileReading.h"
#include "view/ProjectFileWriting.h"
#include "view/RunLoading.h"
#include "view/ShapeFileLoading.h"
#include "view/VariableRefresh.h"
#include "view/XYPlotReset.h"

class CRecordingProjectFamilies : public IDataSetActivator,
                                  public IVariableRefresh,
                                  public IRunLoading,
                                  public IProjectFileReading,
                                  public IProjectFileWriting,
                                  public ICurrentRunSave,
                                  public IHistoryPlayerOpening,
                                  public IPointDataLoading,
                                  public IBackgroundImageLoading,
                                  public IShapeFileLoading,
                                  public IXYPlotReset {
 public:
  explicit CRecordingProjectFamilies(std::vector<std::string>& log) : calls(log) {}

  std::vector<std::string>& calls;

  int activateResult = 1;
  int readResult = 0;
  int writeResult = 1;
  int shapeResult = 1;
  std::function<void(int kind, const std::string& path, int stage)> onActivate;
  std::function<void()> onRunLoad;
  std::function<void(const std::string& geometryFile)> onLoadLatest;
  std::function<int(const std::string& path)> onRead;
  std::function<int(const std::string& path)> onWrite;

  int ActivateDataSet(const int& kind, const std::string& path, const int& stage) override {
    Record("ActivateDataSet " + std::to_string(kind) + " " + path + " " + std::to_string(stage));
    if (onActivate) onActivate(kind, path, stage);
    return activateResult;
  }
  void RefreshVariableDisplay() override { Record("RefreshVariableDisplay"); }
  void LoadLatestRunResults(const std::string& geometryFile) override {
    Record("LoadLatestRunResults " + geometryFile);
    if (onLoadLatest) onLoadLatest(geometryFile);
  }
  void OnRunLoad() override {
    Record("OnRunLoad");
    if (onRunLoad) onRunLoad();
  }
  int ReadProjectFile(const std::string& path) override {
    Record("ReadProjectFile " + path);
    return onRead ? onRead(path) : readResult;
  }
  int WriteProjectFile(const std::string& path) override {
    Record("WriteProjectFile " + path);
    return onWrite ? onWrite(path) : writeResult;
  }
  void OnSaveChangesToCurrentRun() override { Record("OnSaveChangesToCurrentRun"); }
  void ShowHistoryPlayer(int historyType, int frameCount) override {
    Record("ShowHistoryPlayer " + std::to_string(historyType) + " " + std::to_string(frameCount));
  }

  void LoadPointDataFile(const std::string& path) override { Record("LoadPointDataFile " + path); }
  void OnFileImportScatterPoints() override { Record("OnFileImportScatterPoints"); }
  void OnFileImportDem() override { Record("OnFileImportDem"); }
  void LoadBackgroundImage(const std::string& path) override {
    Record("LoadBackgroundImage " + path);
  }
  void OnFileImportBitmapImage() override { Record("OnFileImportBitmapImage"); }
  int LoadShapeFileLayer(const std::string& shpPath, int append, int fromProject) override {
    Record("LoadShapeFileLayer " + shpPath + " " + std::to_string(append) + " " +
           std::to_string(fromProject));
    return shapeResult;
  }
  void ResetXYPlot() override { Record("ResetXYPlot"); }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};
