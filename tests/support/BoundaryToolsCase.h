#pragma once
// A 6 x 11 case shown in the families that draw boundaries on it, for the tests of the node-
// string, structure and point-discharge tools: its outer ring of nodes carries the special
// (boundary) code, the dialogs are a recording host and the wizard a recording run host.
// Clicks are tool events at a node: its world point (model less the origin) and model point.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "dialogs/BoundaryDialogsHost.h"
#include "dialogs/StructureDialogsHost.h"
#include "model/MeshBlock.h"
#include "model/NodeStringGroup.h"
#include "model/NodeStringSegment.h"
#include "render/PlotLayer.h"
#include "view/BoundaryCommands.h"
#include "view/CrossSectionCommands.h"
#include "view/RunCommands.h"
#include "view/RunHost.h"
#include "view/tools/ToolEvent.h"

class CRecordingBoundaryDialogs : public IBoundaryDialogsHost, public IStructureDialogsHost {
 public:
  std::optional<int> RunSelectBoundary() override {
    calls.push_back("select");
    return kindAnswer;
  }
  // The sheet's page gives the string its kind as it opens.
  bool RunBoundarySheet(const std::string& caption, const std::string&, CNodeStringSegment& segment,
                        CProject*, int mode) override {
    calls.push_back(caption);
    segment.SetKind(mode == 0 ? 1 : 2);
    return sheetAnswer;
  }
  bool RunBoundaryList(CNodeStringGroup*, const std::string&, const std::string&, CProject*,
                       CCaseDataList*) override {
    calls.push_back("list");
    return false;
  }
  int RunPointDischarge(CNodeStringSegment& pointDischarge, int ordinates) override {
    calls.push_back("point discharge " + std::to_string(ordinates));
    if (typeAnswer != 0) pointDischarge.SetKind(-typeAnswer);
    return typeAnswer;
  }
  std::optional<int> RunStructureOption(int twoDimensionalPick) override {
    calls.push_back("option " + std::to_string(twoDimensionalPick));
    return structureAnswer;
  }

  std::optional<int> kindAnswer = 1;
  bool sheetAnswer = true;
  int typeAnswer = 1;
  std::optional<int> structureAnswer = 1;
  std::vector<std::string> calls;
};

class CWizardRunHost : public IRunHost {
 public:
  std::optional<RunChoice> RunSimulationDialog(const std::string&, CProject*) override {
    return std::nullopt;
  }
  void RunCaseProperties(CProject*, const std::string&, int) override {}
  void OnUndo() override {}
  bool HasWizard() const override { return wizard; }
  void OpenWizard() override { wizard = true; }
  void FocusWizard() override { calls.push_back("focus wizard"); }
  void DestroyWizard() override { wizard = false; }
  int WizardKind() const override { return 0; }
  int WizardStep() const override { return 0; }
  void UpdateWizardStepStatus() override { calls.push_back("wizard status"); }
  void CloseHistoryPlayer() override {}
  void CloseDataProbe() override {}

  bool wizard = false;
  std::vector<std::string> calls;
};

class BoundaryToolsCase : public ActivationTest {
 protected:
  static constexpr int kNI = 6, kNJ = 11;

  BoundaryToolsCase() {
    settings.caseNumber = 1;
    state.m_strProjectName = "river";
  }

  // The case shown; false when it could not be.
  bool Show(double x0 = 1000.0, double y0 = 2000.0) {
    GeometryFileContent content = Mesh2D(kNI, kNJ, x0, y0);
    for (int j = 0; j < kNJ; ++j)
      for (int i = 0; i < kNI; ++i)
        if (i == 0 || j == 0 || i == kNI - 1 || j == kNJ - 1)
          content.nodes[static_cast<std::size_t>(j) * kNI + i].code = -20000;
    WriteMesh(GeometryPath(), content);
    if (activation.ActivateDataSet(1, GeometryPath(), 1) != 1 || !Mesh() || !Layer()) return false;
    // The project's first look at its cases fills the case folder; what it holds then is the
    // case's own, and the tools' files are what comes after.
    Project().UpdateCaseTree(settings.caseNumber, 0);
    m_caseFilesShown.clear();
    for (const auto& entry : std::filesystem::directory_iterator(CaseFolder()))
      m_caseFilesShown.push_back(entry.path().filename().string());
    return true;
  }

  CPlotLayer* Layer() { return scene.GetCurrentPlotLayer(); }
  bool Highlighted() { return Layer()->GetStyle().markers != 0; }
  std::vector<int> SelectedBlock() {
    return {Layer()->GetIFrom(), Layer()->GetITo(), Layer()->GetJFrom(), Layer()->GetJTo()};
  }

  // A click at node (i, j), or at a model point.
  CToolEvent At(double modelX, double modelY) const {
    CToolEvent event;
    event.modelX = modelX;
    event.modelY = modelY;
    event.worldX = modelX - settings.originX;
    event.worldY = modelY - settings.originY;
    event.leftButton = false;
    return event;
  }
  CToolEvent AtNode(int i, int j) {
    const CMeshNode& node = Mesh()->Node(i, j);
    return At(node.x, node.y);
  }

  CNodeStringGroup* Group(const char* name) { return Case()->PeekNodeStringGroup(name); }
  CNodeStringGroup* Boundary() { return Case()->PeekNodeStringGroupById(0); }
  // "kind i1 j1 i2 j2" of each segment, in list order.
  static std::vector<std::string> Ranges(const CNodeStringGroup* group) {
    std::vector<std::string> ranges;
    if (group)
      for (const auto& s : *group)
        ranges.push_back(std::to_string(s->kind) + " " + std::to_string(s->I1) + " " +
                         std::to_string(s->J1) + " " + std::to_string(s->I2) + " " +
                         std::to_string(s->J2));
    return ranges;
  }

  bool Exists(const std::string& extension) const {
    return std::filesystem::exists(CaseFile(extension));
  }
  // The files the tools wrote into the case folder since it was shown.
  std::vector<std::string> CaseFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CaseFolder())) {
      const std::string name = entry.path().filename().string();
      if (std::find(m_caseFilesShown.begin(), m_caseFilesShown.end(), name) ==
          m_caseFilesShown.end())
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  void RemoveCaseFiles() {
    for (const std::string& name : CaseFiles()) std::filesystem::remove(CaseFolder() + "/" + name);
  }

  std::vector<std::string> m_caseFilesShown;
  CRecordingBoundaryDialogs dialogs;
  CWizardRunHost runHost;
  CBoundaryCommands boundary{context, dialogs};
  CCrossSectionCommands sections{context, state};
  CRunCommands run{context, state, caseSave, reload, display, sections, runHost};
};
