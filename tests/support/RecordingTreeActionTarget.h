#pragma once
// A view for the tree actions that writes down every call, in order, as "Name(argument, ...)",
// and answers the checks as the test sets them.

#include <set>
#include <string>
#include <vector>

#include "view/TreeActions.h"

class CRecordingTreeActionTarget : public ITreeActionTarget {
 public:
  // Answers.
  int geometryCheck = 1;
  int meshHeaderCheck = 1;
  int meshNi = 0, meshNj = 0;
  bool dialogOk = true;
  bool resultsRefresh = true;
  int activationResult = 1;
  int flowResultsCheck = -1;  // -1: the stage asked for (the file is usable)
  int sedimentResultsCheck = 3;
  int historyMeshCheck = 1;
  int pendingEdits = 0;
  std::set<int> labels;  // numbers of the current layer's labels
  bool hasLabelList = false;
  int labelCount = 0;  // what the list says its count is
  bool hasShapeRecords = false;
  std::string pointDataFile;

  std::vector<std::string> calls;

  void ActivateDataSet(int kind, const std::string& file, int stage) override {
    Record("ActivateDataSet(" + std::to_string(kind) + ", " + file + ", " + std::to_string(stage) +
           ")");
  }
  void LoadLatestRunResults(const std::string& file) override {
    Record("LoadLatestRunResults(" + file + ")");
  }
  void RefreshVariableDisplay() override { Record("RefreshVariableDisplay()"); }
  void ReloadBoundaryData(const std::string& file, int reload) override {
    Record("ReloadBoundaryData(" + file + ", " + std::to_string(reload) + ")");
  }
  void OnVisualizationFlowIntermediateFile() override {
    Record("OnVisualizationFlowIntermediateFile()");
  }
  void OnVisualizationSedimentIntermediateFile() override {
    Record("OnVisualizationSedimentIntermediateFile()");
  }
  void OnWaterQualityIntermediateFile() override { Record("OnWaterQualityIntermediateFile()"); }
  void OnChemicalIntermediateFile() override { Record("OnChemicalIntermediateFile()"); }
  void LoadPointDataFile(const std::string& path) override {
    Record("LoadPointDataFile(" + path + ")");
  }
  void OnFileImportScatterPoints() override { Record("OnFileImportScatterPoints()"); }
  void OnFileImportDem() override { Record("OnFileImportDem()"); }
  void SetParameterCase(int itemType, const std::string& caseName) override {
    Record("SetParameterCase(" + std::to_string(itemType) + ", " + caseName + ")");
  }
  void OnSetFlowParameters() override { Record("OnSetFlowParameters()"); }
  void OnSetSedimentParameters() override { Record("OnSetSedimentParameters()"); }
  void OnSetWaterQualityParameters() override { Record("OnSetWaterQualityParameters()"); }
  void OnSetChemicalParameters() override { Record("OnSetChemicalParameters()"); }
  bool RunBoundaryConditionsDialog(const std::string& caseName,
                                   const std::string& projectName) override {
    Record("RunBoundaryConditionsDialog(" + caseName + ", " + projectName + ")");
    return dialogOk;
  }
  void SetCasePaneText(const std::string& text) override {
    Record("SetCasePaneText(" + text + ")");
  }
  bool OpenResultsItem(int itemType) override {
    Record("OpenResultsItem(" + std::to_string(itemType) + ")");
    return resultsRefresh;
  }
  int ActivateResults(int kind, const std::string& file, int stage) override {
    ActivateDataSet(kind, file, stage);
    return activationResult;
  }
  int CheckFlowResultsFile(int stage, const std::string& path) override {
    Record("CheckFlowResultsFile(" + std::to_string(stage) + ", " + path + ")");
    return flowResultsCheck < 0 ? stage : flowResultsCheck;
  }
  int CheckSedimentResultsFile(int stage, const std::string& path) override {
    Record("CheckSedimentResultsFile(" + std::to_string(stage) + ", " + path + ")");
    return sedimentResultsCheck;
  }
  int CheckHistoryMesh(int itemType, const std::string& path) override {
    Record("CheckHistoryMesh(" + std::to_string(itemType) + ", " + path + ")");
    return historyMeshCheck;
  }
  int PendingEditCount() override { return pendingEdits; }
  void SetHistoryType(int type) override { Record("SetHistoryType(" + std::to_string(type) + ")"); }
  void ShowHistoryPlayer() override { Record("ShowHistoryPlayer()"); }
  void RebuildDataTree() override { Record("RebuildDataTree()"); }
  void Redraw() override { Record("Redraw()"); }

  int CurrentLayerLabelCount() override {
    Record("CurrentLayerLabelCount()");
    return hasLabelList ? labelCount : -1;
  }
  int RemoveLabel(int number) override {
    Record("RemoveLabel(" + std::to_string(number) + ")");
    return static_cast<int>(labels.erase(number));
  }
  void SetBackgroundImageShown(int shown) override {
    Record("SetBackgroundImageShown(" + std::to_string(shown) + ")");
  }
  void SetPointDataShown(int shown) override {
    Record("SetPointDataShown(" + std::to_string(shown) + ")");
  }
  void ApplySavedImageExtent() override { Record("ApplySavedImageExtent()"); }
  bool HasShapeRecords() override { return hasShapeRecords; }
  void SetShapeLayerShown(int layer, int shown) override {
    Record("SetShapeLayerShown(" + std::to_string(layer) + ", " + std::to_string(shown) + ")");
  }
  void RebindShapes() override { Record("RebindShapes()"); }

  void RebuildProjectTree() override { Record("RebuildProjectTree()"); }
  int CheckGeometryFile(const std::string& base) override {
    Record("CheckGeometryFile(" + base + ")");
    return geometryCheck;
  }
  void LoadedMeshSize(int& ni, int& nj) override {
    ni = meshNi;
    nj = meshNj;
  }
  int CheckCaseMeshHeader(int ni, int nj, const std::string& name,
                          const std::string& folder) override {
    Record("CheckCaseMeshHeader(" + std::to_string(ni) + ", " + std::to_string(nj) + ", " + name +
           ", " + folder + ")");
    return meshHeaderCheck;
  }
  void SaveNodeStringFile(const std::string& path) override {
    Record("SaveNodeStringFile(" + path + ")");
  }
  void SaveWaterQualityBoundaryFiles(const std::string& path) override {
    Record("SaveWaterQualityBoundaryFiles(" + path + ")");
  }
  void SaveChemicalBoundaryFile(const std::string& path) override {
    Record("SaveChemicalBoundaryFile(" + path + ")");
  }
  void SaveCohesiveBoundaryFile(const std::string& path) override {
    Record("SaveCohesiveBoundaryFile(" + path + ")");
  }
  void LoadDemAsciiGrid(const std::string& path) override {
    Record("LoadDemAsciiGrid(" + path + ")");
  }
  void SetParameterFiles(const std::string& folder, const std::string& fileName) override {
    Record("SetParameterFiles(" + folder + ", " + fileName + ")");
  }
  void ReadFlowParameters() override { Record("ReadFlowParameters()"); }
  void ReadSedimentParameters() override { Record("ReadSedimentParameters()"); }
  void ReadWaterQualityFiles() override { Record("ReadWaterQualityFiles()"); }
  void ReadChemicalFiles() override { Record("ReadChemicalFiles()"); }

  void SetGeometryFile(const std::string& path) override {
    Record("SetGeometryFile(" + path + ")");
  }
  void ClearLoadedResultsFiles() override { Record("ClearLoadedResultsFiles()"); }
  std::string PointDataFile() override { return pointDataFile; }
  void SetCaseFolder(const std::string& folder) override {
    Record("SetCaseFolder(" + folder + ")");
  }
  void SetLastCase(const std::string& caseName) override {
    Record("SetLastCase(" + caseName + ")");
  }

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};
