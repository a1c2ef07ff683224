// Save Changes to Current Run and to a New Run over a real case on disk: a 4 x 3 mesh (not
// square, so that I and J cannot be taken for each other) activated from the project's geometry,
// its case folder river_Case-1, and a recording host standing in for the view's Undo. The edits are
// made by hand as the editing tools would leave them.

#include "view/CaseSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "FlowHistoryBytes.h"
#include "MessageExpectations.h"
#include "formats/GeometryFile.h"
#include "model/CaseInfo.h"
#include "model/DataSet.h"
#include "model/ModelMode.h"
#include "model/Variable.h"
#include "view/CaseSaveHost.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNI = 4;
constexpr int kNJ = 3;
constexpr int kEditedNode = 4;
constexpr double kOldRoughness = 0.03;  // the fixture's mesh
constexpr double kEditedRoughness = 0.05;
const char* const kQuestion = "QOVA-GUI-Save Changes";
const char* const kSaveError = "QOVA_GUI-File Save Error";
const char* const kOld = "old\n";

class CRecordingCaseSaveHost : public ICaseSaveHost {
 public:
  void OnUndo() override {
    ++undos;
    if (onUndo) onUndo();
  }

  int undos = 0;
  std::function<void()> onUndo;
};

class CaseSave : public ActivationTest {
 protected:
  void SetUp() override {
    WriteMesh(GeometryPath(), Mesh2D(kNI, kNJ));
    // What the tests go on to use: without it a test stops here instead of reaching into it.
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    ASSERT_NE(Data(), nullptr);
    ASSERT_NE(Data()->PeekVariable("Bed Roughness"), nullptr);
    ASSERT_NE(Case()->PeekNodeStringGroupById(0), nullptr);
    WriteMesh(CaseFile(".geo"), Mesh2D(kNI, kNJ));
    Project().SetProjectTreePanel(&fileView);
    Project().RebuildProjectTree();
    state.m_nCaseCount = settings.caseCount = 1;
    // A string of no kind: the node-string writer has a string to write and asks nothing.
    Case()->PeekNodeStringGroupById(0)->AddSegment()->SetIndexRange(0, 0, 0, 2);
    host.calls.clear();
  }

  // What an editing tool leaves: the value changed, the counters raised, the record and the
  // node-string snapshot of each edit in the data store.
  void Edit(int edits = 1, int current = 1) {
    Data()->PeekVariable("Bed Roughness")->SetValue(kEditedNode, kEditedRoughness);
    counters.m_nEditCount = edits;
    counters.m_nCurrentEdit = current;
    for (int i = 1; i <= edits; ++i) {
      Case()->AddUndoRecord("Edit_" + std::to_string(i), i, 10);
      Case()->AddNodeStringGroup("Edit_" + std::to_string(i), -i);
    }
  }

  // The view's Undo, as far as these commands rely on it: the edit taken back in memory.
  void UndoTakesTheEditBack() {
    saveHost.onUndo = [this] {
      Data()->PeekVariable("Bed Roughness")->SetValue(kEditedNode, kOldRoughness);
      counters.m_nCurrentEdit = std::max(counters.m_nCurrentEdit - 1, 0);
    };
  }

  // A flow results file of the solver's layout in the case folder, shown as final results; the
  // test stops when they are not (call it through ASSERT_NO_FATAL_FAILURE).
  void ShowFlowResults(const std::string& name, std::string& path) {
    path = CaseFile(name);
    {
      std::ofstream out(path, std::ios::binary);
      out << "3600.0\t7.5\t4\r\n";
      for (int n = 0; n < kNI * kNJ; ++n) {
        out << n + 1 << '\t' << n + 1 << '\t' << n / kNI + 1 << '\t' << n % kNI + 1 << "\r\n";
        out << "0.0\t0.5\t0.01\r\n";
        out << "11.5\t10.0\t0.1\t0.2\t0\r\n";
      }
    }
    ASSERT_EQ(activation.ActivateDataSet(2, path, 3), 1);
    ASSERT_NE(Data()->PeekVariable("U Velocity (x)"), nullptr);
  }

  void WriteCaseFiles(const std::vector<std::string>& names, const std::string& bytes = kOld) {
    for (const std::string& name : names) folder.Write("river_Case-1/" + name, bytes);
  }

  static double RoughnessIn(const std::string& geometry) {
    const FileRead<GeometryFileContent> read = ReadGeometryFile(geometry, GeometryFileLimits{});
    if (!read.Ok() || read.record.nodes.size() <= kEditedNode) return -1.0;
    return read.record.nodes[kEditedNode].roughness;
  }

  bool SaveEnabled() const {
    CCmdUI ui(kSaveChangesToCurrentRun);
    save.OnUpdateSaveChanges(ui);
    return ui.IsEnabled();
  }

  void ExpectEditsKept(int edits) {
    EXPECT_EQ(counters.m_nEditCount, edits);
    EXPECT_EQ(Case()->GetUndoRecordCount(), edits);
    EXPECT_NE(Case()->PeekNodeStringGroupById(-1), nullptr);
  }

  std::string Warning() const {
    return "WARNING: The mesh size (Imax * Jmax) is changed. Saving the changes to the current "
           "Case-1 will DELETE all the results ! \nDo you want to save the changes to Case-1 ?";
  }

  CMemoryTreeControl fileView;
  CRecordingCaseSaveHost saveHost;
  CCaseSave save{context, state, toolState, counters, display, saveHost};
};

TEST_F(CaseSave, EnabledOnlyWithDataLoadedAndAnEdit) {
  EXPECT_FALSE(SaveEnabled()) << "no edits";
  Edit();
  EXPECT_TRUE(SaveEnabled());
  settings.dataLoaded = 0;
  EXPECT_FALSE(SaveEnabled()) << "no data";
}

TEST_F(CaseSave, AValuesEditGoesIntoTheCurrentCaseWithTheShownFlowResults) {
  std::string flow;
  ASSERT_NO_FATAL_FAILURE(ShowFlowResults("_Run-1(0).flw", flow));
  WriteCaseFiles({"river.bed", "river.nsg", "river.ldk", "river.pdis"});
  Edit();
  Data()->PeekVariable("U Velocity (x)")->SetValue(kEditedNode, 0.75);
  toolState.m_nToolMode = 7;
  platform.QueueAnswer(MessageAnswer::Yes);

  save.OnSaveChangesToCurrentRun();

  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "Do you want to save the changes to Case-1 ?", kQuestion,
                MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_DOUBLE_EQ(RoughnessIn(CaseFile(".geo")), kEditedRoughness);
  EXPECT_NE(CTempFolder::Read(flow).find("0.75000000"), std::string::npos)
      << "the flow results under their own name";
  for (const char* extension : {".bed", ".nsg", ".ldk", ".pdis"})
    EXPECT_NE(CTempFolder::Read(CaseFile(extension)), kOld) << extension << " rewritten";
  EXPECT_TRUE(fs::exists(CaseFile(".bnd"))) << "the solver's boundary files follow the .nsg";

  EXPECT_EQ(counters.m_nEditCount + counters.m_nCurrentEdit + counters.m_nRedoEdit, 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolPan);
  EXPECT_EQ(Case()->GetUndoRecordCount(), 0);
  EXPECT_EQ(Case()->PeekNodeStringGroupById(-1), nullptr);
  EXPECT_EQ(settings.savedMeshNI, kNI);
  EXPECT_EQ(settings.savedMeshNJ, kNJ);
  const CCaseInfo* caseInfo = Project().FindCaseByName("Case-1");
  ASSERT_NE(caseInfo, nullptr);
  EXPECT_EQ(caseInfo->changes, 1);
  EXPECT_EQ(caseInfo->imax, kNI);
  EXPECT_EQ(caseInfo->jmax, kNJ);
  EXPECT_FALSE(SaveEnabled());
  EXPECT_EQ(saveHost.undos, 0);
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

TEST_F(CaseSave, AFlowHistoryShownOverFinalResultsLeavesTheResultsFileAsItWas) {
  std::string flow;
  ASSERT_NO_FATAL_FAILURE(ShowFlowResults("_Run-1(0).flw", flow));
  const std::string before = CTempFolder::Read(flow);
  std::vector<HistoryNodeBytes> nodes(kNI * kNJ);
  for (int n = 0; n < kNI * kNJ; ++n) {
    nodes[n].index = n + 1;
    nodes[n].surface = 30.0f;
    nodes[n].u = 2.0f;
  }
  const std::string history = CaseFile(".his");
  folder.Write("river_Case-1/river.his", FlowHistoryRecordBytes(60.0, 60.0, nodes));
  ASSERT_EQ(activation.ActivateDataSet(2, history, 4), 1);
  ASSERT_EQ(Project().ReadFlowHistoryFrame({0, 1, std::string(), 0, 0.0, 0.0}), 1);
  WriteCaseFiles({"river.bed", "river.nsg", "river.ldk", "river.pdis"});
  Edit();
  platform.QueueAnswer(MessageAnswer::Yes);

  save.OnSaveChangesToCurrentRun();

  EXPECT_DOUBLE_EQ(RoughnessIn(CaseFile(".geo")), kEditedRoughness);
  EXPECT_EQ(CTempFolder::Read(flow), before);
}

TEST_F(CaseSave, NoToTheQuestionChangesNothing) {
  WriteCaseFiles({"river.bed"});
  Edit();
  platform.QueueAnswer(MessageAnswer::No);
  save.OnSaveChangesToCurrentRun();
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_DOUBLE_EQ(RoughnessIn(CaseFile(".geo")), kOldRoughness);
  EXPECT_EQ(CTempFolder::Read(CaseFile(".bed")), kOld);
  ExpectEditsKept(1);
}

const std::vector<std::string> kResults = {"river.flw", "river_Run-2(1).flw", "river.his",
                                           "river.sed"};
const std::vector<std::string> kKept = {"river.flw_pmt", "river.sed_pmt", "river_Run-2(1).flw_pmt",
                                        "river.history.txt"};

TEST_F(CaseSave, AChangedMeshSizeWarnsAndYesDeletesTheCasesResults) {
  WriteCaseFiles(kResults);
  WriteCaseFiles(kKept);
  Edit();
  counters.m_bMeshSizeChanged = 1;
  platform.QueueAnswer(MessageAnswer::Yes);

  save.OnSaveChangesToCurrentRun();

  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, Warning(), kQuestion, MessageButtons::YesNo, MessageIcon::Question);
  for (const std::string& name : kResults) EXPECT_FALSE(fs::exists(CaseFile(name.substr(5))));
  for (const std::string& name : kKept)
    EXPECT_EQ(CTempFolder::Read(CaseFile(name.substr(5))), kOld) << name;
  EXPECT_TRUE(fs::exists(CaseFile(".bed")));
  EXPECT_DOUBLE_EQ(RoughnessIn(CaseFile(".geo")), kEditedRoughness);
  EXPECT_EQ(counters.m_bMeshSizeChanged, 0);
  EXPECT_EQ(counters.m_nEditCount, 0);
}

// Three edits, the last one undone: the new case takes what memory holds, then every edit is
// taken back, and only after the new case's files were all written.
TEST_F(CaseSave, NoToTheWarningThenYesSavesIntoANewCaseAndUndoesInMemory) {
  std::string flow;
  ASSERT_NO_FATAL_FAILURE(ShowFlowResults("_Run-1(0).flw", flow));
  const std::string flowBytes = CTempFolder::Read(flow);
  WriteCaseFiles(kResults);
  WriteCaseFiles({"river.sgp"}, "classes\n");
  WriteCaseFiles({"river.flw_pmt"}, "flow parameters\n");
  const std::string caseGeometry = CTempFolder::Read(CaseFile(".geo"));
  Edit(3, 2);
  counters.m_bMeshSizeChanged = 1;
  toolState.m_nToolMode = 7;
  UndoTakesTheEditBack();
  std::vector<bool> writtenAtUndo;
  const std::string newCase = folder.File("river_Case-2");
  const auto undo = saveHost.onUndo;
  saveHost.onUndo = [&] {
    writtenAtUndo.push_back(fs::exists(newCase + "/river.pdis"));
    undo();
  };
  platform.QueueAnswer(MessageAnswer::No);
  platform.QueueAnswer(MessageAnswer::Yes);
  const int redraws = surface.redraws;

  save.OnSaveChangesToCurrentRun();

  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 0, Warning(), kQuestion, MessageButtons::YesNo, MessageIcon::Question);
  ExpectMessage(platform, 1, "Do you want to save the changes to Case-2 ?", kQuestion,
                MessageButtons::YesNo, MessageIcon::Question);
  // The new case holds the edits, the shown results and the current case's parameter files.
  EXPECT_DOUBLE_EQ(RoughnessIn(newCase + "/river.geo"), kEditedRoughness);
  EXPECT_TRUE(fs::exists(newCase + "/river_Run-1(0).flw"));
  EXPECT_EQ(CTempFolder::Read(newCase + "/river.sgp"), "classes\n");
  EXPECT_EQ(CTempFolder::Read(newCase + "/river.flw_pmt"), "flow parameters\n");
  EXPECT_FALSE(fs::exists(newCase + "/river.bank")) << "the current case has none";
  for (const char* extension : {".bed", ".nsg", ".ldk", ".pdis", ".bnd"})
    EXPECT_TRUE(fs::exists(newCase + "/river" + extension)) << extension;
  // The current case is left as it was, results and all.
  EXPECT_EQ(CTempFolder::Read(CaseFile(".geo")), caseGeometry);
  EXPECT_EQ(CTempFolder::Read(flow), flowBytes);
  for (const std::string& name : kResults) EXPECT_TRUE(fs::exists(CaseFile(name.substr(5))));

  EXPECT_EQ(saveHost.undos, 3);
  EXPECT_EQ(writtenAtUndo, (std::vector<bool>{true, true, true}));
  // The display showed the current case again, once.
  EXPECT_EQ(surface.redraws - redraws, 1);
  EXPECT_DOUBLE_EQ(Data()->PeekVariable("Bed Roughness")->GetValues()[kEditedNode], kOldRoughness);
  EXPECT_EQ(counters.m_nEditCount + counters.m_nCurrentEdit + counters.m_nRedoEdit, 0);
  EXPECT_EQ(counters.m_bMeshSizeChanged, 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolNone);
  EXPECT_EQ(Case()->GetUndoRecordCount(), 0);
  EXPECT_EQ(settings.savedMeshNI, kNI);
  EXPECT_EQ(settings.savedMeshNJ, kNJ);

  EXPECT_EQ(state.m_nCaseCount, 2);
  EXPECT_EQ(settings.caseCount, 2);
  EXPECT_NE(Project().FindCase(2), nullptr);
  EXPECT_NE(fileView.Outline().find("Case-2"), std::string::npos);
  const CCaseInfo* current = Project().FindCaseByName("Case-1");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->changes, 3);
  EXPECT_EQ(settings.meshRunName, "Case-1") << "the current case stays the selected one";
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

TEST_F(CaseSave, NoToTheWarningThenNoChangesNothingAndKeepsTheFlag) {
  WriteCaseFiles(kResults);
  WriteCaseFiles({"river.bed"});
  Edit();
  counters.m_bMeshSizeChanged = 1;
  platform.QueueAnswer(MessageAnswer::No);
  platform.QueueAnswer(MessageAnswer::No);

  save.OnSaveChangesToCurrentRun();

  EXPECT_EQ(platform.Messages().size(), 2u);
  EXPECT_FALSE(fs::exists(folder.File("river_Case-2")));
  EXPECT_EQ(CTempFolder::Read(CaseFile(".bed")), kOld);
  for (const std::string& name : kResults) EXPECT_TRUE(fs::exists(CaseFile(name.substr(5))));
  EXPECT_EQ(counters.m_bMeshSizeChanged, 1);
  ExpectEditsKept(1);
  EXPECT_EQ(saveHost.undos, 0);
  EXPECT_EQ(state.m_nCaseCount, 1);
}

// A folder standing where the bed file must go: the user learns which file, the edits stay to
// be saved again, and the results the save would delete stay with them.
TEST_F(CaseSave, AFileThatCannotBeWrittenIsReportedAndTheEditsAndResultsKept) {
  WriteCaseFiles(kResults);
  fs::create_directory(CaseFile(".bed"));
  Edit();
  counters.m_bMeshSizeChanged = 1;
  toolState.m_nToolMode = 7;
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.ExpectNotice();

  save.OnSaveChangesToCurrentRun();

  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 1,
                "These files could not be written:\n" + CaseFile(".bed") +
                    "\nThe changes are kept; save them again once the files can be written.",
                kSaveError);
  EXPECT_DOUBLE_EQ(RoughnessIn(CaseFile(".geo")), kEditedRoughness) << "the rest was written";
  for (const std::string& name : kResults) EXPECT_TRUE(fs::exists(CaseFile(name.substr(5))));
  ExpectEditsKept(1);
  EXPECT_EQ(counters.m_nCurrentEdit, 1);
  EXPECT_EQ(counters.m_bMeshSizeChanged, 1);
  EXPECT_EQ(toolState.m_nToolMode, 7);
  EXPECT_EQ(settings.savedMeshNI, 0);
  EXPECT_TRUE(SaveEnabled());
}

// Flow results said to be shown that the data store does not hold cannot be written into the
// new case: nothing is undone and the new case is not added.
TEST_F(CaseSave, ANewCaseNotWrittenInFullUndoesNothing) {
  settings.flowResultStage = 3;
  state.m_strFlowResultsFile = CaseFile("_Run-1(0).flw");
  Edit();
  UndoTakesTheEditBack();
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.ExpectNotice();

  save.OnSaveChangesToANewRun();

  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 1,
                "These files could not be written:\n" + folder.File("river_Case-2") +
                    "/river_Run-1(0).flw\nThe changes are kept; save them again once the files "
                    "can be written.",
                kSaveError);
  EXPECT_EQ(saveHost.undos, 0);
  EXPECT_DOUBLE_EQ(Data()->PeekVariable("Bed Roughness")->GetValues()[kEditedNode],
                   kEditedRoughness);
  ExpectEditsKept(1);
  EXPECT_EQ(state.m_nCaseCount, 1);
  EXPECT_EQ(Project().FindCase(2), nullptr);
}

// A folder and a file already carry the names of the next cases: the new case is the first
// number that is free, and the question names it.
TEST_F(CaseSave, ANewCaseTakesTheFirstFreeCaseNumber) {
  fs::create_directory(folder.File("river_Case-2"));
  folder.Write("river_Case-3", "not a case");
  Edit();
  platform.QueueAnswer(MessageAnswer::Yes);

  save.OnSaveChangesToANewRun();

  ExpectMessage(platform, 0, "Do you want to save the changes to Case-4 ?", kQuestion,
                MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_DOUBLE_EQ(RoughnessIn(folder.File("river_Case-4/river.geo")), kEditedRoughness);
  EXPECT_TRUE(fs::is_empty(folder.File("river_Case-2")));
  EXPECT_EQ(CTempFolder::Read(folder.File("river_Case-3")), "not a case");
  EXPECT_EQ(state.m_nCaseCount, 4);
}

// The 3D parameters belong to a 3D case only: a new case takes them over in the 3D model and
// not in the 2D one.
TEST_F(CaseSave, ANewCaseTakesTheThreeDParametersOnlyInTheThreeDModel) {
  WriteCaseFiles({"river.pmt3d"}, "3d parameters\n");
  const struct {
    ModelMode modelMode;
    const char* newCase;
    bool copied;
  } cases[] = {{ModelMode::TwoD, "river_Case-2", false}, {ModelMode::ThreeD, "river_Case-3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(NumberOf(c.modelMode));
    settings.modelMode = NumberOf(c.modelMode);
    Edit();
    platform.QueueAnswer(MessageAnswer::Yes);
    // Shown again in the 3D model, the case's bed goes onto its planes, and this 2D case has no
    // vertical-layer file for them: the plane commands say so.
    if (IsThreeD(c.modelMode)) platform.ExpectNotice();
    save.OnSaveChangesToANewRun();
    const std::string folderOfCase = folder.File(c.newCase);
    ASSERT_TRUE(fs::exists(folderOfCase + "/river.geo"));
    EXPECT_EQ(fs::exists(folderOfCase + "/river.pmt3d"), c.copied);
    if (c.copied) {
      EXPECT_EQ(CTempFolder::Read(folderOfCase + "/river.pmt3d"), "3d parameters\n");
    }
  }
}

TEST_F(CaseSave, NoFreeCaseNumberIsReportedAndNothingWritten) {
  state.m_nCaseCount = 999;
  Edit();
  platform.ExpectNotice();

  save.OnSaveChangesToANewRun();

  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "No folder for a new case can be made beside " + BasePath() + ".",
                kSaveError);
  ExpectEditsKept(1);
  EXPECT_EQ(saveHost.undos, 0);
}

}  // namespace

namespace {

// Water-quality and chemical results shown on the 4 x 3 mesh, as their activations leave them.
class QualityCaseSave : public CaseSave {
 protected:
  void ShowQualityResults() {
    std::string quality = "1800\n", chemical = "1800\t2\n";
    for (int n = 0; n < kNI * kNJ; ++n) {
      quality += std::to_string(n) + " 2 3 4 5 6 7 8\n";
      chemical += std::to_string(n) + "\n1 2 3 4\n1\n5 6 7 8 9\n";
    }
    settings.chemBedLayerCount = 1;
    ASSERT_EQ(activation.ActivateDataSet(4, folder.Write("river_Case-1/river.wq_mdw", quality), 1),
              1);
    ASSERT_EQ(activation.ActivateDataSet(5, folder.Write("river_Case-1/river.ch_mdw", chemical), 1),
              1);
  }
};

TEST_F(QualityCaseSave, ANewCaseTakesTheWaterQualityAndChemicalResultsShown) {
  ASSERT_NO_FATAL_FAILURE(ShowQualityResults());
  Data()->PeekVariable("Ammonia Nitrogen (NH3)")->SetValue(7, 42.5);
  Edit();
  platform.QueueAnswer(MessageAnswer::Yes);

  save.OnSaveChangesToANewRun();

  ASSERT_EQ(platform.Messages().size(), 1u);
  const std::string quality = CTempFolder::Read(folder.File("river_Case-2/river.wq_mdw"));
  EXPECT_EQ(quality.substr(0, 6), "1800\r\n");
  EXPECT_NE(quality.find("42.5\t2\t3\t"), std::string::npos);
  EXPECT_EQ(CTempFolder::Read(folder.File("river_Case-2/river.ch_mdw")).substr(0, 8),
            "1800\t2\r\n");
  EXPECT_FALSE(fs::exists(folder.File("river_Case-2/river.cs_mdw"))) << "no cohesive results shown";
  // The current case's own files stay as the solver wrote them.
  EXPECT_EQ(CTempFolder::Read(CaseFile(".wq_mdw")).find("42.5"), std::string::npos);
}

TEST_F(QualityCaseSave, AQualityResultsFileThatCannotBeWrittenIsNamed) {
  ASSERT_NO_FATAL_FAILURE(ShowQualityResults());
  // Results said to be shown whose variables are gone cannot be written.
  Data()->RemoveVariableByName("Dissolved Fraction (bed)");
  settings.cohesiveResultStage = 1;
  Edit();
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.ExpectNotice();

  save.OnSaveChangesToANewRun();

  ASSERT_EQ(platform.Messages().size(), 2u);
  const std::string stem = folder.File("river_Case-2") + "/river";
  ExpectMessage(platform, 1,
                "These files could not be written:\n" + stem + ".ch_mdw\n" + stem +
                    ".cs_mdw\nThe changes are kept; save them again once the files can be "
                    "written.",
                kSaveError);
  EXPECT_EQ(saveHost.undos, 0);
}

TEST_F(QualityCaseSave, AWaterQualityHistoryShownLeavesTheFlowResultsFileAlone) {
  std::string path;
  ASSERT_NO_FATAL_FAILURE(ShowFlowResults("_Run-1(0).flw", path));
  const std::string before = CTempFolder::Read(path);
  settings.wqResultStage = 3;
  Data()->PeekVariable("Water Surface")->SetValue(0, 99.0);
  Edit();
  platform.QueueAnswer(MessageAnswer::Yes);
  save.OnSaveChangesToCurrentRun();
  EXPECT_EQ(CTempFolder::Read(path), before);
}

}  // namespace
