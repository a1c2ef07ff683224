#pragma once
// The tree actions over the view's real families, for the tests of what a click does. The
// project of ActivationTest (<folder>/river, Case-1 with Run-1) shows Case-1's 3 x 2 mesh; the
// folders of Case-1 to Case-3 hold that mesh. After the mesh is shown the activation's rows
// only record "ActivateDataSet(kind, file, stage)" and answer `activationResult` (the mesh
// kind 1), so that a click on a run or a history needs no real results file.
//
// One list of calls, in order: the window's part (the recording target), the families' dialogs
// and each picture drawn ("Drawn", which the variable display ends with).

#include <filesystem>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "RecordingTreeActionTarget.h"
#include "TreeClickFamilies.h"
#include "formats/ModelParameterSet.h"
#include "project/Project.h"
#include "project/TreeClickRules.h"
#include "view/TreeActions.h"

class TreeActionWorld : public ActivationTest {
 protected:
  TreeActionWorld() {
    state.m_strProjectName = "river";
    for (int n = 1; n <= 3; ++n) {
      std::filesystem::create_directories(CaseFolderOf(n));
      WriteMesh(CaseFileOf(n, ".geo"), Mesh2D(3, 2));
    }
    WriteMesh(GeometryPath(), Mesh2D(3, 2));
    EXPECT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    // The boundary group the "Boundary Conditions" dialog works on.
    if (!Case()->PeekNodeStringGroupById(0)) Case()->AddNodeStringGroup(BasePath(), 0);
    RecordActivations();
    settings.dataLoaded = 1;
    context.surface = &drawing;
    target.calls.clear();
  }

  std::string CaseFolderOf(int n) const {
    return settings.projectBasePath + "_Case-" + std::to_string(n);
  }
  std::string CaseFileOf(int n, const std::string& extension) const {
    return CaseFolderOf(n) + "/river" + extension;
  }
  std::string CaseBaseOf(int n) const { return CaseFolderOf(n) + "/river"; }

  // The intermediate results of Case-1 of every kind, as their checks take them.
  void WriteIntermediateFiles() {
    folder.Write("river_Case-1/river.mdw", "0 0 0\n");
    folder.Write("river_Case-1/river.bed", "1\n");
    folder.Write("river_Case-1/river.mds", "0\n3\n");
    folder.Write("river_Case-1/river.wq_mdw", "x\n");
    folder.Write("river_Case-1/river.ch_mdw", "x\n");
  }

  // Case n is the one shown: the actions cleared the view's results files, the parameter
  // sheets follow the case, and its newest run results were looked for beside its mesh (which
  // points the project's parameter files at its folder).
  void ExpectShownCase(int n) {
    const std::string caseName = "Case-" + std::to_string(n);
    EXPECT_EQ(settings.meshRunName, caseName);
    EXPECT_EQ(state.m_strGeometryFile, "");
    EXPECT_EQ(state.m_strFlowResultsFile, "");
    EXPECT_EQ(state.m_strSedimentResultsFile, "");
    EXPECT_EQ(state.m_strFlowParameterCase, caseName);
    EXPECT_EQ(state.m_strSedimentParameterCase, caseName);
    EXPECT_EQ(state.m_strWaterQualityCase, caseName);
    EXPECT_EQ(state.m_strChemicalCase, caseName);
    EXPECT_EQ(Project().ModelParameters().caseFolder, CaseFolderOf(n));
  }
  // The view's file strings as a mesh open finds them.
  void FillFileStrings() {
    state.m_strGeometryFile = GeometryPath();
    state.m_strFlowResultsFile = "flow";
    state.m_strSedimentResultsFile = "sediment";
    state.m_strCaseFolder = "elsewhere";
  }

  // A click on a file of case n, as the File View records it.
  void ClickFile(int caseNumber, const std::string& file, int type) {
    settings.treeAction = TreeActionOpen;
    settings.treeItemType = type;
    settings.caseNumber = caseNumber;
    settings.treeItemPath = CaseFolderOf(caseNumber) + "/" + file;
  }
  // The click carried out as the tree gives it; the calls it made.
  TreeCalls Update() {
    target.calls.clear();
    actions.OnUpdate(kTreeClickHint);
    return target.calls;
  }
  static TreeCalls Join(TreeCalls first, const TreeCalls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }

  CRecordingTreeActionTarget target;
  CDrawingSurface drawing{target.calls};
  int activationResult = 1;
  CTreeCommandFamilies families{context, state, counters, activation, display, target.calls};
  CRecordingProjectHost& projectHost = families.projectHost;
  CTreeBoundaryDialogs& boundaryDialogs = families.boundaryDialogs;
  CTreeActions actions{&settings, state, families.Of(activation, display, reload, counters),
                       target};

 private:
  void RecordActivations() {
    std::vector<ActivationRow> rows;
    for (int kind = 1; kind <= 9; ++kind)
      for (int stage = 1; stage <= 4; ++stage) {
        ActivationRow row;
        row.kind = kind;
        row.stages = {stage};
        row.reader = [this, kind, stage](CProject&, const std::string& file, const std::string&) {
          target.calls.push_back("ActivateDataSet(" + std::to_string(kind) + ", " + file + ", " +
                                 std::to_string(stage) + ")");
          return kind == 1 ? 1 : activationResult;
        };
        row.readerResultCounts = true;
        row.refusalFails = true;
        rows.push_back(std::move(row));
      }
    activation.Rows() = std::move(rows);
  }
};
