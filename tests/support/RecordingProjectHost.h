#pragma once
// A project host that writes down every call, in order, as one line of text ("ActivateDataSet
// 1 /tmp/x/reach.geo 1"), and answers with what the test sets. Hooks let a test act as the
// view would (an activation that sets the open project, say) when a call comes in.

#include <functional>
#include <string>
#include <vector>

#include "view/ProjectHost.h"

class CRecordingProjectHost : public IProjectHost {
 public:
  std::vector<std::string> calls;

  int activateResult = 1;
  int readResult = 0;
  int writeResult = 1;
  int shapeResult = 1;
  std::function<void(int kind, const std::string& path, int stage)> onActivate;
  std::function<void()> onRunLoad;
  std::function<void(const std::string& geometryFile)> onLoadLatest;
  std::function<int(const std::string& path)> onRead;
  std::function<int(const std::string& path)> onWrite;

  // The calls whose line starts with `prefix`.
  std::vector<std::string> CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls)
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }

  int ActivateDataSet(int kind, const std::string& path, int stage) override {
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

  void CloseWizard() override { Record("CloseWizard"); }
  void CloseHistoryPlayer() override { Record("CloseHistoryPlayer"); }
  void CloseDataProbe() override { Record("CloseDataProbe"); }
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

  void SetDocumentTitle(const std::string& title) override { Record("SetDocumentTitle " + title); }
  void SetCasePaneText(const std::string& text) override { Record("SetCasePaneText " + text); }
  void SetCursorPaneText(const std::string& text) override { Record("SetCursorPaneText " + text); }
  void ResetXYPlot() override { Record("ResetXYPlot"); }
  void EmptyTrees() override { Record("EmptyTrees"); }
  void AttachTrees(CProject&) override { Record("AttachTrees"); }
  void ReplaceScene() override { Record("ReplaceScene"); }
  void ClearWindow() override { Record("ClearWindow"); }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};
