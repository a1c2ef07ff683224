// The set-up after each document, New Project, Open Project File, Save as Geometry File and the
// closing of the project shown.

#include "view/ProjectCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "MessageExpectations.h"
#include "RecordingProjectFamilies.h"
#include "RecordingProjectHost.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "project/ProjectFile.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/EditCounters.h"
#include "view/ImagePlacement.h"
#include "view/PlaneLayers.h"
#include "view/ProjectFileReader.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Pairs a settings member pointer with its name, so that one loop can set or check many integer
// fields and a failure still names the field that broke. The two tables below must not share a
// field, since one expects zero and the other the old value.
struct IntField {
  const char* name;
  int CGlobalSettings::*field;
};

// What a new document clears.
constexpr IntField kCleared[] = {
    {"dataLoaded", &CGlobalSettings::dataLoaded},
    {"flowResultStage", &CGlobalSettings::flowResultStage},
    {"chemResultStage", &CGlobalSettings::chemResultStage},
    {"cohesiveResultStage", &CGlobalSettings::cohesiveResultStage},
    {"wqResultStage", &CGlobalSettings::wqResultStage},
    {"hasShapeFiles", &CGlobalSettings::hasShapeFiles},
    {"shapeFileCount", &CGlobalSettings::shapeFileCount},
    {"wqConstituentCount", &CGlobalSettings::wqConstituentCount},
    {"chemBedLayerCount", &CGlobalSettings::chemBedLayerCount},
    {"cohesiveBedLayerCount", &CGlobalSettings::cohesiveBedLayerCount},
    {"cohesiveClassCount", &CGlobalSettings::cohesiveClassCount},
    {"sedimentResultOption", &CGlobalSettings::sedimentResultOption},
    {"sedimentResultStage", &CGlobalSettings::sedimentResultStage},
    {"hasScatterPoints", &CGlobalSettings::hasScatterPoints},
    {"hasImage", &CGlobalSettings::hasImage},
    {"extentValid", &CGlobalSettings::extentValid},
};

// Neighbours that a new document leaves alone.
constexpr IntField kKept[] = {
    {"modelMode", &CGlobalSettings::modelMode},
    {"caseNumber", &CGlobalSettings::caseNumber},
    {"imageLoaded", &CGlobalSettings::imageLoaded},
    {"hasDem", &CGlobalSettings::hasDem},
    {"flow3DResultStage", &CGlobalSettings::flow3DResultStage},
    {"projectOpen", &CGlobalSettings::projectOpen},
    {"treeAction", &CGlobalSettings::treeAction},
    {"margin2", &CGlobalSettings::margin2},
};

using Calls = std::vector<std::string>;

class ProjectCommandsTest : public testing::Test {
 protected:
  // Members are initialised before this body runs, so planeLayers and commands have already been
  // given the context when its pointers are filled in here. A constructor of theirs that read
  // through the context would come too early.
  ProjectCommandsTest() {
    context.settings = &*settings;
    context.dataStore = &dataStore;
    context.projects = &projects;
    context.scene = &scene;
    context.surface = &surface;
  }

  // A project "river" with two case folders, its geometry beside them.
  std::string MakeProject(const std::string& name = "river") {
    // The base path carries no extension: "river" gives <folder>/river, with river.geo beside
    // river_Case-1/river.geo and river_Case-2/river.geo. No .qova file is written, so a test that
    // needs one on disk adds it itself.
    const std::string base = folder.File(name);
    folder.Write(name + ".geo", "geometry of " + name + "\n");
    for (const char* caseName : {"_Case-1", "_Case-2"}) {
      std::filesystem::create_directory(base + caseName);
      folder.Write(name + caseName + "/" + name + ".geo", "case mesh\n");
    }
    return base;
  }

  // A failure reported by the scripted platform becomes a failure of the running test instead of
  // passing unnoticed.
  CScriptedPlatform platform{[](const std::string& failure) { ADD_FAILURE() << failure; }};
  CTempFolder folder;
  CSettingsScope settings;
  CCaseDataList dataStore;
  CProjectList projects{&dataStore};
  CScene scene;
  CViewState state;
  CToolState toolState;
  CImagePlacement placement;
  CEditCounters counters;
  CFakeViewSurface surface;
  CViewContext context;
  CRecordingProjectHost host;
  CPlaneLayers planeLayers{context, state};
  // Refers into planeLayers, so it has to stay declared after it.
  CPlaneState& planeState = planeLayers.State();
  // Shares the host's call list, which is why the host must be declared first.
  CRecordingProjectFamilies families{host.calls};
  // One families object fills all six family parameters. The log therefore shows the order of
  // calls across families, but not through which parameter a call came.
  CProjectCommands commands{context,     state,    toolState, placement, counters,
                            planeLayers, families, families,  families,  families,
                            families,    families, host};
};

// No base path and no open project are set here, so the reset is seen by itself, without a project
// being opened after it.
TEST_F(ProjectCommandsTest, ANewDocumentClearsTheLoadedStateAndKeepsTheRest) {
  // Each field gets a different non-zero number: the 16 cleared ones 3 to 18, the 8 kept ones 19
  // to 26. A kept field that was zeroed or overwritten with a neighbour's value is then noticed.
  int value = 3;
  for (const IntField& f : kCleared) settings.operator*().*f.field = value++;
  for (const IntField& f : kKept) settings.operator*().*f.field = value++;
  settings->AddShapeFileName("levee.shp");
  settings->AddShapeFileName("roads.shp");

  commands.OnInitialUpdate();

  for (const IntField& f : kCleared) EXPECT_EQ(settings.operator*().*f.field, 0) << f.name;
  // Back to the first number given to a kept field, 3 + 16 = 19. Both tables must still be walked
  // in the order used for the set-up.
  value = 3 + static_cast<int>(std::size(kCleared));
  for (const IntField& f : kKept) EXPECT_EQ(settings.operator*().*f.field, value++) << f.name;
  // Only the count of the shapefile names goes.
  EXPECT_EQ(settings->shapeFileNames.size(), 2u);
  EXPECT_TRUE(host.calls.empty());
}

// The reader is asked for river.qova first; as it does not succeed, the project is opened from
// river.geo and the last of its two cases becomes the current one.
TEST_F(ProjectCommandsTest, AGeometryWithoutProjectFileOpensItsNewestCase) {
  const std::string base = MakeProject();
  settings->projectBasePath = base;
  state.m_strOpenProject = folder.File("shown");  // written by the open before the reset

  commands.OnInitialUpdate();

  // The whole log is compared, so an extra, missing or swapped call fails as well. The numbers
  // around the path in ActivateDataSet are the kind of data and its stage.
  EXPECT_EQ(host.calls,
            (Calls{"SetDocumentTitle " + base, "AttachTrees", "CloseWizard",
                   "ReadProjectFile " + base + ".qova", "ActivateDataSet 1 " + base + ".geo 1",
                   "OnRunLoad", "ResetXYPlot", "RefreshVariableDisplay"}));
  EXPECT_EQ(state.m_strProjectName, "river");
  EXPECT_EQ(state.m_strCaseFolder, folder.Path().string());
  // Counted from the folders river_Case-1 and river_Case-2; the newest case name below follows
  // from this count.
  EXPECT_EQ(state.m_nCaseCount, 2);
  EXPECT_EQ(settings->caseCount, 2);
  EXPECT_EQ(settings->meshRunName, "Case-2");
  EXPECT_EQ(settings->treeCaseName, "Case-2");
  EXPECT_EQ(settings->treeCaseNumber, 2);
  EXPECT_EQ(state.m_strBoundaryCase, "Case-2");
  EXPECT_EQ(settings->treeItemPath, base + ".geo");
  ASSERT_NE(projects.GetProject(base), nullptr);
}

// The recording reader loads nothing, it just reports success. Any mesh activation or OnRunLoad in
// the log would therefore come from the geometry road, which must stay closed once the reader
// returns 1.
TEST_F(ProjectCommandsTest, AReadableProjectFileBringsTheProjectBackWithoutTheGeometryRoad) {
  const std::string base = MakeProject();
  settings->projectBasePath = base;
  families.readResult = 1;
  settings->meshRunName = "Case-1";  // what the reader found in the file

  commands.OnInitialUpdate();

  EXPECT_TRUE(host.CallsStartingWith("ActivateDataSet").empty());
  EXPECT_TRUE(host.CallsStartingWith("OnRunLoad").empty());
  EXPECT_EQ(host.calls.back(), "RefreshVariableDisplay");
  // The parameter case follows the mesh run the reader left in the settings, Case-1, and not the
  // newest case, Case-2.
  EXPECT_EQ(state.m_strFlowParameterCase, "Case-1");
}

// A geometry opened after New Project becomes the new project's mesh; a different mesh there
// is replaced only on Yes, and No opens the geometry as a project of its own.
TEST_F(ProjectCommandsTest, AGeometryOpenedAfterNewProjectIsAdopted) {
  // One row of the table. When adopted is true the project opened is "fresh", otherwise it is
  // "river".
  struct Case {
    const char* name;
    bool targetExists;
    MessageAnswer answer;
    bool adopted;
  };
  // The Ok of the first row is not queued, because without an existing fresh.geo no question is
  // expected.
  const Case cases[] = {
      {"no mesh yet", false, MessageAnswer::Ok, true},
      {"replace: Yes", true, MessageAnswer::Yes, true},
      {"replace: No", true, MessageAnswer::No, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row needs a folder of its own: the first one leaves a fresh.geo behind, which would
    // make the target exist in the rows after it.
    CTempFolder own;
    const std::string river = own.File("river");
    own.Write("river.geo", "river mesh\n");
    std::filesystem::create_directory(river + "_Case-1");
    const std::string fresh = own.File("fresh");
    if (c.targetExists) own.Write("fresh.geo", "another mesh\n");
    // An open new project is recognised by projectOpen together with its base path in
    // m_strOpenProject, the state a successful OnFileNew leaves. Both are set again for each row
    // because opening the geometry changes the state.
    settings->projectOpen = 1;
    settings->projectBasePath = river;
    state.m_strOpenProject = fresh;
    if (c.targetExists) platform.QueueAnswer(c.answer);
    host.calls.clear();

    commands.OnInitialUpdate();

    // The platform is shared by the rows and its messages pile up, so the newest one is looked at.
    if (c.targetExists)
      ExpectMessage(platform, platform.Messages().size() - 1,
                    "The file " + fresh + ".geo already exists.\nDo you want to replace it?",
                    "QOVA_GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
    const std::string base = c.adopted ? fresh : river;
    EXPECT_EQ(settings->projectBasePath, base);
    EXPECT_EQ(host.calls.front(), "SetDocumentTitle " + base);
    // On adoption fresh.geo takes over the river mesh; after No it keeps its own. The next check
    // shows that the mesh is copied, not moved, since river.geo is still there in each row.
    EXPECT_EQ(CTempFolder::Read(fresh + ".geo"), c.adopted ? "river mesh\n" : "another mesh\n");
    EXPECT_EQ(CTempFolder::Read(river + ".geo"), "river mesh\n");
  }
}

// Closing has to save first and forget afterwards: the project file is written while the scene,
// the trees and the case data still exist.
TEST_F(ProjectCommandsTest, ClosingAProjectWritesItsFileAndForgetsItsData) {
  const std::string old = folder.File("river");
  state.m_strOpenProject = old;
  settings->projectBasePath = old;
  dataStore.AddCaseData(old, 0);
  // The block lives on the stack of this test. Closing may reset the view's pointer to it but must
  // not delete what it points to.
  CMeshBlock block;
  state.m_pMeshBlock = &block;
  // The cast merely supplies an address that is not null. The block is no plot layer, so closing
  // must clear this pointer without following it.
  planeState.m_pWorkingPlaneIJ = reinterpret_cast<CPlotLayer*>(&block);
  settings->dataLoaded = 1;
  settings->hasImage = 1;

  commands.CloseCurrentProject();

  // WriteProjectFile stands before ReplaceScene and EmptyTrees. The two pane entries end in a
  // blank because the text handed over is empty.
  EXPECT_EQ(host.calls, (Calls{"CloseWizard", "CloseHistoryPlayer", "CloseDataProbe",
                               "WriteProjectFile " + old + ".qova", "ReplaceScene", "EmptyTrees",
                               "SetCursorPaneText ", "SetCasePaneText ", "ClearWindow"}));
  EXPECT_EQ(dataStore.GetCaseData(0), nullptr);
  EXPECT_EQ(state.m_pMeshBlock, nullptr);
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ, nullptr);
  EXPECT_EQ(settings->dataLoaded, 0);
  EXPECT_EQ(settings->hasImage, 0);
}

// No ends the command before anything is closed and before the file dialog opens, hence the empty
// log and the empty dialog list.
TEST_F(ProjectCommandsTest, NewProjectAsksOnlyWhileANewProjectIsOpen) {
  settings->projectOpen = 1;
  platform.QueueAnswer(MessageAnswer::No);

  commands.OnFileNew();

  ExpectMessage(platform, 0,
                "Do you want to create a new project ?\n The current project will be closed.",
                "QOVA-GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(platform.FileDialogs().empty());
}

// projectOpen is not set here, so no answer is queued and none is needed: the shown project is
// closed without the question.
TEST_F(ProjectCommandsTest, NewProjectClosesTheShownOneAndNamesTheNewFile) {
  state.m_strOpenProject = folder.File("river");
  platform.QueueFileName(folder.File("my reach.qova"));

  commands.OnFileNew();

  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRecord& dialog = platform.FileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.request.title, "Create New Project");
  EXPECT_EQ(dialog.request.filter, "QOVA Project Files (*.qova)|*.qova||");
  EXPECT_EQ(dialog.request.defaultName, "*.qova");
  EXPECT_EQ(dialog.request.defaultExtension, "qova");
  // The extension is dropped and the blank replaced: "my reach.qova" becomes the base path
  // my_reach. The file written later is thus not the one typed in the dialog.
  const std::string base = folder.File("my_reach");
  // The old project is saved on closing, before the new project's file is written.
  EXPECT_EQ(host.CallsStartingWith("WriteProjectFile"),
            (Calls{"WriteProjectFile " + folder.File("river") + ".qova",
                   "WriteProjectFile " + base + ".qova"}));
  EXPECT_EQ(settings->projectBasePath, base);
  EXPECT_EQ(state.m_strOpenProject, base);
  EXPECT_EQ(state.m_strProjectName, "my_reach");
  EXPECT_EQ(settings->projectOpen, 1);
  EXPECT_EQ(host.CallsStartingWith("SetDocumentTitle"), (Calls{"SetDocumentTitle " + base}));
}

// The shown project is closed before the dialog opens, so cancelling does not bring it back: its
// scene has been replaced once and no new title is set.
TEST_F(ProjectCommandsTest, CancellingNewProjectLeavesNothingOpen) {
  state.m_strOpenProject = folder.File("river");
  platform.QueueFileName(std::nullopt);

  commands.OnFileNew();

  EXPECT_EQ(host.CallsStartingWith("ReplaceScene").size(), 1u);
  EXPECT_EQ(settings->projectOpen, 0);
  EXPECT_TRUE(host.CallsStartingWith("SetDocumentTitle").empty());
}

// Unlike New Project, this command asks for the file first and closes afterwards, so a cancelled
// dialog leaves the shown project and the log untouched.
TEST_F(ProjectCommandsTest, CancellingOpenProjectFileChangesNothing) {
  state.m_strOpenProject = folder.File("river");
  platform.QueueFileName(std::nullopt);

  commands.OnFileOpenProjectFile();

  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_FALSE(platform.FileDialogs()[0].save);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open a QOVA Project");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter, "QOVA Project File (*.qova)|*.qova||");
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ProjectCommandsTest, OpenProjectFileReadsTheChosenFile) {
  const std::string base = MakeProject();
  platform.QueueFileName(base + ".qova");
  families.readResult = 1;
  settings->meshRunName = "Case-1";

  commands.OnFileOpenProjectFile();

  EXPECT_EQ(host.CallsStartingWith("ReadProjectFile"),
            (Calls{"ReadProjectFile " + base + ".qova"}));
  EXPECT_TRUE(host.CallsStartingWith("ActivateDataSet").empty());
  // This road ends with ResetXYPlot, while the one through OnInitialUpdate goes on to
  // RefreshVariableDisplay.
  EXPECT_EQ(host.calls.back(), "ResetXYPlot");
  EXPECT_EQ(settings->projectBasePath, base);
  EXPECT_EQ(state.m_strOpenProject, base);
  EXPECT_EQ(state.m_nCaseCount, 2);
  EXPECT_EQ(state.m_strSedimentParameterCase, "Case-1");
}

// What makes the reading fail is readResult 0; the recording reader does not look into the text
// written to river.qova.
TEST_F(ProjectCommandsTest, AnUnreadableProjectFileFallsBackToTheGeometry) {
  const std::string base = MakeProject();
  folder.Write("river.qova", "not a project file");
  platform.QueueFileName(base + ".qova");
  settings->meshRunName = "Case-2";
  families.readResult = 0;

  commands.OnFileOpenProjectFile();

  // Stepping back six places from the end is undefined on a shorter list, so the size is asserted
  // first.
  ASSERT_GE(host.calls.size(), 6u);
  const Calls tail(host.calls.end() - 6, host.calls.end());
  // Two different meshes are used: the mesh is activated from river.geo beside the case folders,
  // while the latest results are looked for from the geometry inside the folder of meshRunName,
  // here Case-2.
  EXPECT_EQ(tail, (Calls{"SetDocumentTitle " + base, "CloseWizard",
                         "ActivateDataSet 1 " + base + ".geo 1",
                         "LoadLatestRunResults " + base + "_Case-2/river.geo", "ResetXYPlot",
                         "RefreshVariableDisplay"}));
  EXPECT_EQ(state.m_strGeometryFile, base + ".geo");
  EXPECT_EQ(settings->treeItemPath, base + ".geo");
}

// Only a new project's name loses its blanks: a chosen project file keeps its name, which its
// reader refuses before the project opens from the geometry beside it.
TEST_F(ProjectCommandsTest, AProjectNamedWithABlankIsRefusedByItsReaderThenOpensFromItsGeometry) {
  const std::string base = MakeProject("My Site");
  // A complete, well-formed project file is saved, so the blank in the name is what is left for
  // the reader to refuse.
  CProjectFileContent saved;
  saved.files.meshPath = base + "_Case-1/My Site.geo";
  saved.variable.meshRun = "Case-1";
  ASSERT_TRUE(WriteProjectFile(saved, "My Site", base + ".qova"));
  // A real reader over the same context, state, families and host, so that its effects land where
  // those of the commands do.
  CProjectFileReader reader(context, state, placement, families, families, families, families,
                            families, families, host);
  // Sends the recorded read on to the real reader, whose result the command then acts upon.
  families.onRead = [&reader](const std::string& path) { return reader.ReadProjectFile(path); };
  // Noted at the moment the mesh is activated. One message by then means that the refusal came
  // before the geometry road; a count taken at the end could not tell the order.
  std::size_t messagesBeforeTheMesh = 0;
  families.onActivate = [&](int, const std::string&, int) {
    messagesBeforeTheMesh = platform.Messages().size();
  };
  settings->meshRunName = "Case-1";
  platform.QueueFileName(base + ".qova");
  platform.ExpectNotice();

  commands.OnFileOpenProjectFile();

  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "The project name has spaces!\nLoading Project File Failed!", "Error",
                MessageButtons::Ok, MessageIcon::Stop);
  EXPECT_EQ(messagesBeforeTheMesh, 1u);
  EXPECT_EQ(settings->projectBasePath, base);
  EXPECT_EQ(state.m_strOpenProject, base);
  EXPECT_EQ(state.m_strProjectName, "My Site");
  // The geometry road sets the title again after the refused reading, with the same base path.
  EXPECT_EQ(host.CallsStartingWith("SetDocumentTitle"),
            (Calls{"SetDocumentTitle " + base, "SetDocumentTitle " + base}));
  EXPECT_EQ(host.CallsStartingWith("ActivateDataSet"),
            (Calls{"ActivateDataSet 1 " + base + ".geo 1"}));
  EXPECT_EQ(host.CallsStartingWith("LoadLatestRunResults"),
            (Calls{"LoadLatestRunResults " + base + "_Case-1/My Site.geo"}));
  EXPECT_EQ(state.m_nCaseCount, 2);
  EXPECT_NE(projects.GetProject(base), nullptr);
}

// Saving the geometry ends the edit history: undo records and node string snapshots go and both
// counters return to zero, while mesh blocks and data sets stay.
TEST_F(ProjectCommandsTest, SaveAsGeometryFileDropsEveryEditRecordAndSnapshotButNoMeshBlock) {
  settings->projectBasePath = folder.File("river");
  dataStore.AddCaseData(settings->projectBasePath, 0);
  CCaseData& caseData = *dataStore.GetCaseData(0);
  // A thousand edits: the elevation grid (block 1000) and other blocks are no snapshots.
  const int edits = 1000;
  // Every edit k leaves an undo record and two snapshots, Edit_k and Edit_k_POINTDIS, both with
  // the id -k. That makes 2000 snapshots before the two extra ones below.
  for (int k = 1; k <= edits; ++k) {
    caseData.AddUndoRecord("Edit_" + std::to_string(k), k, CUndoRecord::kMoveNode);
    caseData.AddNodeStringGroup("Edit_" + std::to_string(k), -k);
    caseData.AddNodeStringGroup("Edit_" + std::to_string(k) + "_POINTDIS", -k);
  }
  // One past the edit count, and still dropped: the clean-up reaches 1001 for 1000 edits, and
  // Edit_1002 is the first name it leaves.
  caseData.AddNodeStringGroup("Edit_1001", -1001);
  caseData.AddNodeStringGroup("Edit_1002", -1002);  // past the edits: not this history's
  // The ids 1000 and 2 are also edit numbers. A clean-up that removed blocks by edit number would
  // take the grid with it.
  caseData.AddMeshBlock("grid", 1000, 2, 2, 1);
  caseData.AddMeshBlock("edit2", 2, 2, 2, 1);
  caseData.AddDataSet("edit2", 2, 2, 2, 1);
  counters.m_nEditCount = edits;
  counters.m_nCurrentEdit = edits;
  toolState.m_nToolMode = 11;
  platform.QueueFileName(folder.File("copy.geo"));

  commands.OnFileSaveAsGeometryFile();

  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Save as Geo File");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter, "Geo Files (*.geo)|*.geo||");
  EXPECT_EQ(platform.FileDialogs()[0].request.defaultExtension, "geo");
  EXPECT_EQ(caseData.GetUndoRecordCount(), 0);
  // Of 2002 snapshots the one past the history remains.
  EXPECT_EQ(caseData.GetNodeStringGroupCount(), 1);
  EXPECT_NE(caseData.PeekNodeStringGroup("Edit_1002"), nullptr);
  EXPECT_NE(caseData.GetMeshBlockById(1000), nullptr);
  EXPECT_NE(caseData.GetMeshBlockById(2), nullptr);
  EXPECT_NE(caseData.GetDataSetById(2), nullptr);
  EXPECT_EQ(counters.m_nEditCount, 0);
  EXPECT_EQ(counters.m_nCurrentEdit, 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolPan);
}

}  // namespace
