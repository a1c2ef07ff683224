/*
 * Calls that act or check append a line to the shared list and then answer from public fields that
 * the test sets beforehand. The checks open no file and compare nothing: their paths and sizes
 * serve only the log. HasShapeRecords, HasCurrentProject and LoadedMeshSize answer without leaving
 * a line, so they don't appear in an expected sequence.
 */
#pragma once
// The window's and the current project's part of the tree actions, writing down every call, in
// order, as "Name(argument, ...)", and answering the checks as the test sets them.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "view/TreeActionTarget.h"

class CRecordingTreeActionTarget : public ITreeActionTarget {
 public:
  // Answers.
  int geometryCheck = 1;
  int meshHeaderCheck = 1;
  int meshNi = 0, meshNj = 0;
  bool hasCurrentProject = true;
  int flowResultsCheck = -1;  // -1: the stage asked for (the file is usable)
  int sedimentResultsCheck = 3;
  int historyMeshCheck = 1;
  std::set<int> labels;  // numbers of the current layer's labels
  // While false, the count is answered as -1, whatever labelCount holds.
  bool hasLabelList = false;
  // Kept apart from the labels set, so the stated count can differ from the numbers that exist;
  // removing a label doesn't lower it.
  int labelCount = 0;  // what the list says its count is
  bool hasShapeRecords = false;
  std::function<void()> onApplySavedImageExtent;

  // Nothing here clears the list; a test that wants only the later calls empties it first.
  std::vector<std::string> calls;

  void SetCasePaneText(const std::string& text) override {
    Record("SetCasePaneText(" + text + ")");
  }
  void RebuildDataTree() override { Record("RebuildDataTree()"); }
  void Redraw() override { Record("Redraw()"); }

  int CurrentLayerLabelCount() override {
    Record("CurrentLayerLabelCount()");
    return hasLabelList ? labelCount : -1;
  }
  // Erasing from the set gives 1 when the number was there and 0 when not: with labels {2, 5},
  // removing 2 answers 1, and removing 2 again answers 0. The call is logged either way.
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
  // The line is written before the hook runs, so whatever the hook calls on this target is listed
  // after it.
  void ApplySavedImageExtent() override {
    Record("ApplySavedImageExtent()");
    if (onApplySavedImageExtent) onApplySavedImageExtent();
  }
  bool HasShapeRecords() override { return hasShapeRecords; }
  void SetShapeLayerShown(int layer, int shown) override {
    Record("SetShapeLayerShown(" + std::to_string(layer) + ", " + std::to_string(shown) + ")");
  }
  void RebindShapes() override { Record("RebindShapes()"); }

  bool HasCurrentProject() override { return hasCurrentProject; }
  void RebuildProjectTree() override { Record("RebuildProjectTree()"); }
  int CheckGeometryFile(const std::string& base) override {
    Record("CheckGeometryFile(" + base + ")");
    return geometryCheck;
  }
  // Both references are overwritten on every call, with 0 and 0 unless the test sets a mesh size.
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
  // By default stage 2 is answered with 2. A field of 0 or more is a fixed answer instead: with 1,
  // stage 2 gets 1.
  int CheckFlowResultsFile(int stage, const std::string& path) override {
    Record("CheckFlowResultsFile(" + std::to_string(stage) + ", " + path + ")");
    return flowResultsCheck < 0 ? stage : flowResultsCheck;
  }
  // Unlike the flow check, the answer doesn't follow the stage: the default 3 is returned even
  // when stage 1 is asked for.
  int CheckSedimentResultsFile(int stage, const std::string& path) override {
    Record("CheckSedimentResultsFile(" + std::to_string(stage) + ", " + path + ")");
    return sedimentResultsCheck;
  }
  int CheckHistoryMesh(int itemType, const std::string& path) override {
    Record("CheckHistoryMesh(" + std::to_string(itemType) + ", " + path + ")");
    return historyMeshCheck;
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

 private:
  void Record(std::string call) { calls.push_back(std::move(call)); }
};
