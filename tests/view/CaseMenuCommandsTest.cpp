// The case commands of the File View's pop-up menus on a real project in a temporary folder.

#include "view/CaseMenuCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "MemoryTreeControl.h"
#include "MessageExpectations.h"
#include "RecordingProjectFamilies.h"
#include "RecordingProjectHost.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/CaseFolders.h"
#include "project/ProjectList.h"
#include "project/TreeClickRules.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr MessageAnswer kYes = MessageAnswer::Yes;
constexpr MessageAnswer kNo = MessageAnswer::No;

// The tests run the menu commands on a project "reach" whose Case-1 is current. Nothing lies on
// disk until Open writes files and builds the tree from them; after that a test fakes a right
// click through the settings, queues answers for the questions, runs a command and then checks the
// disk, the tree and the case count. Requests to load a case are only recorded, in host.calls.
class CaseMenuCommandsTest : public testing::Test {
 protected:
  // The initializers rely on the declaration order below: m_scope comes before settings, and store
  // before projects. The context keeps plain addresses of these members, with null for the rest of
  // its pointers.
  CaseMenuCommandsTest()
      : settings(*m_scope), projects(&store), context{&settings, &store,  &projects,
                                                      nullptr,   nullptr, nullptr} {
    settings.projectBasePath = folder.File("reach");
    settings.dataLoaded = 1;
    settings.caseNumber = 1;
    settings.meshRunName = "Case-1";
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    // The project must have been added by now, since Project() dereferences its lookup. The tree
    // is attached here so that the rebuild in Open has somewhere to draw.
    Project().SetProjectTreePanel(&fileView);
  }

  CProject& Project() { return *projects.GetProject(settings.projectBasePath); }
  std::string Path(const std::string& relative) const { return folder.File(relative); }
  // Each file holds its own name, so a copy shows where it came from.
  void PutAll(const Names& relatives) const {
    for (const std::string& relative : relatives) {
      // Creates the case folder on the way: "reach_Case-1/reach.geo" needs reach_Case-1, while for
      // "reach.geo" the parent is the temporary folder itself.
      fs::create_directories(fs::path(Path(relative)).parent_path());
      folder.Write(relative, relative);
    }
  }
  Names Listing(const std::string& relative) const {
    return CCaseFolders::ListFolder(Path(relative));
  }
  // The File View built from the disk, with the case count as opening the project leaves it.
  void Open(const Names& files) {
    // The order matters: files first, then the scan that builds the tree and the case list, then
    // the count taken from that list. Files written after this call are unknown to the tree, which
    // some tests use on purpose.
    PutAll(files);
    Project().RebuildProjectTree();
    state.m_nCaseCount = settings.caseCount = Project().CaseList().m_nCaseCount;
  }
  // Sets the fields a right click on a case would leave behind. The current case in caseNumber and
  // meshRunName isn't touched, so clicked and current case can differ.
  void RightClickCase(int number) {
    settings.treeAction = TreeMenuCase;
    settings.treeCaseNumber = number;
    settings.treeCaseName = "Case-" + std::to_string(number);
  }
  void ExpectQuestion(std::size_t index, const std::string& text) {
    ExpectMessage(platform, index, text, "QOVA-GUI-Question", MessageButtons::YesNo,
                  MessageIcon::Question);
  }
  // The count is kept twice, in the view state and in the settings, and the commands have to keep
  // both equal.
  void ExpectCaseCount(int count) {
    EXPECT_EQ(state.m_nCaseCount, count);
    EXPECT_EQ(settings.caseCount, count);
  }

  CTestPlatform platform;
  CTempFolder folder;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CCaseDataList store;
  CProjectList projects;
  CMemoryTreeControl fileView;
  CViewState state;
  CViewContext context;
  // The case commands ask nothing of the window; its list holds what the case loading is asked.
  CRecordingProjectHost host;
  CRecordingProjectFamilies families{host.calls};
  CCaseMenuCommands commands{context, state, families};
};

// --- New

TEST_F(CaseMenuCommandsTest, NewCaseGetsTheProjectGeometryOnYesAndNothingOnNo) {
  // The highest case is 2, so the next one is Case-3. The answer No leaves the count at 2, and for
  // that reason the second question offers Case-3 again.
  Open({"reach.geo", "reach_Case-1/reach.geo", "reach_Case-2/reach.geo"});
  const std::string before = fileView.Outline();

  platform.QueueAnswer(kNo);
  commands.OnRunNew();
  ExpectQuestion(0, "Are you sure you want to create a new Case (Case-3)?");
  EXPECT_FALSE(fs::exists(Path("reach_Case-3")));
  EXPECT_EQ(fileView.Outline(), before);
  ExpectCaseCount(2);

  platform.QueueAnswer(kYes);
  commands.OnRunNew();
  ExpectQuestion(1, "Are you sure you want to create a new Case (Case-3)?");
  EXPECT_EQ(Listing("reach_Case-3"), (Names{"reach.geo"}));
  // The content proves the source: a copy of the project's own file reads "reach.geo", one taken
  // from Case-1 would read "reach_Case-1/reach.geo".
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-3/reach.geo")), "reach.geo");
  EXPECT_EQ(fileView.Branch("Case-3"),
            "\"Case-3\" 3/1\n"
            "  \"Flow Final Results\" 3/1\n"
            "  \"Sediment Final Results\" 3/1\n"
            "  \"Mesh\" 2/2\n");
  ExpectCaseCount(3);
  // Adding a case doesn't load it.
  EXPECT_TRUE(host.calls.empty());
}

// A missing project geometry is no error: the question is the one message, the folder is made
// empty and the tree gets its node.
TEST_F(CaseMenuCommandsTest, NewCaseWithoutProjectGeometryStillGetsItsFolderAndNode) {
  Open({"reach_Case-1/reach.geo"});
  platform.QueueAnswer(kYes);
  commands.OnRunNew();
  EXPECT_TRUE(fs::is_directory(Path("reach_Case-2")));
  EXPECT_TRUE(Listing("reach_Case-2").empty());
  EXPECT_NE(fileView.Branch("Case-2"), "");
  // A folder without a file of the project is no case to the scan yet.
  ExpectCaseCount(1);
  EXPECT_EQ(platform.Messages().size(), 1u);
}

// At the limit both New and Clone refuse before asking anything, so the two messages are the two
// errors and no answer is queued.
TEST_F(CaseMenuCommandsTest, NoCaseBeyond999) {
  Open({"reach.geo", "reach_Case-1/reach.geo"});
  // Raises the count by hand instead of making 999 folders. settings.caseCount is still 1, so the
  // refusal rests on the state's count.
  state.m_nCaseCount = 999;
  RightClickCase(1);
  platform.ExpectNotice();
  commands.OnRunNew();
  platform.ExpectNotice();
  commands.OnRunClone();
  ASSERT_EQ(platform.Messages().size(), 2u);
  for (std::size_t i = 0; i < 2; ++i)
    ExpectMessage(platform, i,
                  "A project holds the cases Case-1 to Case-999 only: no case can be added.",
                  "QOVA-GUI-Error");
  EXPECT_FALSE(fs::exists(Path("reach_Case-1000")));
  EXPECT_EQ(fileView.Branch("Case-1000"), "");
}

TEST_F(CaseMenuCommandsTest, AFolderThatCannotBeMadeIsReportedAndNoCaseIsAdded) {
  Open({"reach.geo", "reach_Case-1/reach.geo"});
  // A plain file with the name of the next case folder makes creating that folder fail.
  folder.Write("reach_Case-2", "in the way");
  const std::string before = fileView.Outline();
  RightClickCase(1);

  // The failed first round must leave the count at 1, otherwise the second would aim at Case-3 and
  // meet no obstacle.
  for (const bool clone : {false, true}) {
    SCOPED_TRACE(clone ? "Clone" : "New");
    const std::size_t first = platform.Messages().size();
    platform.QueueAnswer(kYes);
    platform.ExpectNotice();
    clone ? commands.OnRunClone() : commands.OnRunNew();
    // The question is at index first and the error right after it.
    ExpectMessage(platform, first + 1,
                  "The case folder " + Path("reach_Case-2") + " could not be created.",
                  "QOVA-GUI-Error");
    EXPECT_EQ(fileView.Outline(), before);
    ExpectCaseCount(1);
  }
  // The wait cursor has to be released on the failing path as well.
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

// --- Clone

TEST_F(CaseMenuCommandsTest, CloneCopiesTheRightClickedCaseAndNotesWhereItCameFrom) {
  // Case-2 is clicked while Case-1 is current, and the reach.nsg of Case-1 must not turn up in the
  // clone. Of the files in Case-2, reach.cif, case and reach.mdw are left out of the copy.
  Open({"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg", "reach_Case-2/reach.geo",
        "reach_Case-2/reach_Run-1(0).flw", "reach_Case-2/reach.cif", "reach_Case-2/case",
        "reach_Case-2/reach.mdw"});
  RightClickCase(2);

  platform.QueueAnswer(kNo);
  commands.OnRunClone();
  ExpectQuestion(0, "Are you sure you want to clone Case-2 to Case-3?");
  EXPECT_FALSE(fs::exists(Path("reach_Case-3")));

  platform.QueueAnswer(kYes);
  commands.OnRunClone();
  ExpectQuestion(1, "Are you sure you want to clone Case-2 to Case-3?");
  EXPECT_EQ(Listing("reach_Case-3"), (Names{"reach.geo", "reach_Run-1(0).flw"}));
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-3/reach.geo")), "reach_Case-2/reach.geo");
  ExpectCaseCount(3);
  // The note is held by the project's case object. The check that no reach.cif exists afterwards
  // shows that cloning doesn't write that file.
  const CCaseInfo* clone = Project().FindCaseByName("Case-3");
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->notes, "Case-3: Cloned from Case-2");
  EXPECT_FALSE(fs::exists(Path("reach_Case-3/reach.cif")));
  EXPECT_EQ(fileView.Branch("Case-3"),
            "\"Case-3\" 3/1\n"
            "  \"Flow Final Results\" 3/1 open\n"
            "    \"Run-1\" 2/2\n"
            "  \"Sediment Final Results\" 3/1\n"
            "  \"Mesh\" 2/2\n");
  // The context and the current case stay as they were.
  EXPECT_EQ(settings.treeCaseNumber, 2);
  EXPECT_EQ(settings.caseNumber, 1);
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
  EXPECT_TRUE(host.calls.empty());
}

// The four rows cover each combination of answers. No to the flow question leaves out reach.his,
// No to the sediment question leaves out reach.sed, and reach.geo and reach.nsg are copied in
// every row.
TEST_F(CaseMenuCommandsTest, EachHistoryQuestionIsAskedOnceAndNoSkipsOnlyThatFile) {
  struct Answers {
    MessageAnswer flow, sediment;
    Names copied;
  };
  const Answers table[] = {
      {kYes, kYes, {"reach.geo", "reach.his", "reach.nsg", "reach.sed"}},
      {kNo, kYes, {"reach.geo", "reach.nsg", "reach.sed"}},
      {kYes, kNo, {"reach.geo", "reach.his", "reach.nsg"}},
      {kNo, kNo, {"reach.geo", "reach.nsg"}},
  };
  Open({"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg", "reach_Case-1/reach.his",
        "reach_Case-1/reach.sed"});
  RightClickCase(1);
  for (const Answers& answers : table) {
    // The clones get the numbers 2, 3, 4 and 5 in turn, since each round raises the count by one,
    // while the source stays Case-1.
    const int target = state.m_nCaseCount + 1;
    SCOPED_TRACE(target);
    const std::size_t first = platform.Messages().size();
    // Answers are used in the order queued: the clone itself, then the flow history, then the
    // sediment history.
    platform.QueueAnswer(kYes);
    platform.QueueAnswer(answers.flow);
    platform.QueueAnswer(answers.sediment);
    commands.OnRunClone();
    // Three messages a round means that neither history question is repeated.
    ASSERT_EQ(platform.Messages().size(), first + 3);
    ExpectQuestion(first + 1,
                   "A flow history file was found. Do you want to clone this History File?");
    ExpectQuestion(first + 2,
                   "A sediment history file was found. Do you want to clone this History File?");
    EXPECT_EQ(Listing("reach_Case-" + std::to_string(target)), answers.copied);
    ExpectCaseCount(target);
  }
}

TEST_F(CaseMenuCommandsTest, AFailedCopyIsReportedAndTheCaseIsStillAdded) {
  Open({"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg"});
  // A folder with the name of the target file makes that single copy fail. It is made after Open,
  // so the count is still 1 and Case-2 is the next number; that its case folder exists already
  // doesn't stop the clone.
  fs::create_directories(Path("reach_Case-2/reach.nsg"));
  RightClickCase(1);
  platform.QueueAnswer(kYes);
  platform.ExpectNotice();
  commands.OnRunClone();
  ExpectMessage(platform, 1, "These files could not be copied:\n" + Path("reach_Case-1/reach.nsg"),
                "QOVA-GUI-Error");
  // The failed file doesn't hold up the others, and the case keeps its node and its number.
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-2/reach.geo")), "reach_Case-1/reach.geo");
  EXPECT_NE(fileView.Branch("Case-2"), "");
  ExpectCaseCount(2);
}

// --- Delete

struct CurrentCaseDeletion {
  int deleted;
  int loaded;
};

// GoogleTest finds this function through the namespace of the type and uses it to print a failing
// parameter in words instead of raw bytes.
void PrintTo(const CurrentCaseDeletion& c, std::ostream* out) {
  *out << "case " << c.deleted << " deleted, case " << c.loaded << " loaded";
}

// Adds a parameter to the fixture, so the one test below runs once for each pair of deleted and
// loaded case.
class DeletingTheCurrentCase : public CaseMenuCommandsTest,
                               public testing::WithParamInterface<CurrentCaseDeletion> {};

TEST_P(DeletingTheCurrentCase, LoadsTheNewestRemainingCase) {
  const CurrentCaseDeletion d = GetParam();
  const std::string deleted = "Case-" + std::to_string(d.deleted);
  const std::string loaded = "Case-" + std::to_string(d.loaded);
  Open({"reach_Case-1/reach.geo", "reach_Case-2/reach.geo", "reach_Case-3/reach.geo",
        "reach_Case-3/case"});
  // Makes the case to be deleted the current one, the condition under which a delete is followed
  // by a load.
  settings.caseNumber = d.deleted;
  settings.meshRunName = deleted;
  RightClickCase(d.deleted);
  Names loadedWith;
  // Runs inside OnRunDelete at the moment the load is requested. Copying the settings there shows
  // that the current case and the clicked case were both switched beforehand, which a check after
  // the command could not tell.
  families.onRunLoad = [&] {
    loadedWith = {settings.meshRunName, settings.treeCaseName, std::to_string(settings.caseNumber),
                  std::to_string(settings.treeCaseNumber)};
  };

  platform.QueueAnswer(kYes);
  commands.OnRunDelete();

  ExpectQuestion(0, "Are you sure you want to delete " + deleted + "?");
  EXPECT_FALSE(fs::exists(Path("reach_" + deleted)));
  EXPECT_EQ(fileView.Branch(deleted), "");
  // The count follows the highest case number, not how many cases are left: deleting Case-3 gives
  // 2, deleting Case-2 leaves 3 because Case-3 is still there.
  ExpectCaseCount(3 - (d.deleted == 3 ? 1 : 0));
  EXPECT_EQ(host.calls, (Names{"OnRunLoad"}));
  EXPECT_EQ(loadedWith,
            (Names{loaded, loaded, std::to_string(d.loaded), std::to_string(d.loaded)}));
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

// The highest case, then one below it: the newest case left is loaded either way.
INSTANTIATE_TEST_SUITE_P(CaseMenuCommands, DeletingTheCurrentCase,
                         testing::Values(CurrentCaseDeletion{3, 2}, CurrentCaseDeletion{2, 3}),
                         [](const testing::TestParamInfo<CurrentCaseDeletion>& info) {
                           // Test names allow letters, digits and underscores, so the hyphen of
                           // "Case-3" is left out and the name becomes "Case3".
                           return "Case" + std::to_string(info.param.deleted);
                         });

TEST_F(CaseMenuCommandsTest, DeletingAnotherCaseKeepsTheCurrentOneAndOnNoNothingGoes) {
  // Besides its folder, Case-2 has a file next to it, reach_Case-2.geo, that goes with the case.
  // reach_Case-20.geo starts with the same characters but must stay, so matching on the beginning
  // of the name would be wrong.
  Open({"reach_Case-1/reach.geo", "reach_Case-2/reach.geo", "reach_Case-2/reach.nsg",
        "reach_Case-2.geo", "reach_Case-20.geo"});
  RightClickCase(2);

  platform.QueueAnswer(kNo);
  commands.OnRunDelete();
  EXPECT_EQ(Listing("reach_Case-2"), (Names{"reach.geo", "reach.nsg"}));
  EXPECT_NE(fileView.Branch("Case-2"), "");

  platform.QueueAnswer(kYes);
  commands.OnRunDelete();
  EXPECT_EQ(Listing(""), (Names{"reach_Case-1", "reach_Case-20.geo"}));
  EXPECT_EQ(fileView.Branch("Case-2"), "");
  EXPECT_NE(fileView.Branch("Case-1"), "");
  // Case-2 was the highest number, so the count drops to 1. The current Case-1 is kept and no load
  // is requested.
  ExpectCaseCount(1);
  EXPECT_EQ(settings.caseNumber, 1);
  EXPECT_EQ(settings.meshRunName, "Case-1");
  EXPECT_TRUE(host.calls.empty());
}

// Which kind of results is deleted depends on treeAction, and the file is the one named by the
// path field of that kind. The tree loses the Run-1 item and keeps Run-2.
TEST_F(CaseMenuCommandsTest, RunDeletionDeletesOnlyThatRunsResultsFile) {
  struct Run {
    int action;
    const char* extension;
    const char* folderLabel;
    const char* question;
  };
  const Run runs[] = {
      {TreeMenuFlowRun, ".flw", "Flow Final Results",
       "Are you sure you want to delete the selected flow results of Case-1_Run-1 ?"},
      {TreeMenuSedimentRun, ".sdm", "Sediment Final Results",
       "Are you sure you want to delete the selected sediment results of Case-1_Run-1 ?"},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.extension);
    const std::string results = std::string("reach_Case-1/reach_Run-1(0)") + run.extension;
    const std::string other = std::string("reach_Case-1/reach_Run-2(0)") + run.extension;
    // The extra file adds .nsg to the full name of the results file and has to survive, as has the
    // file of Run-2.
    Open({"reach_Case-1/reach.geo", results, results + ".nsg", other});
    settings.treeAction = run.action;
    settings.treeCaseNumber = 1;
    settings.treeCaseName = "Case-1";
    settings.treeFlowRunName = settings.treeSedimentRunName = "Run-1";
    (run.action == TreeMenuFlowRun ? settings.treeFlowRunPath : settings.treeSedimentRunPath) =
        Path(results);

    const std::size_t first = platform.Messages().size();
    platform.QueueAnswer(kNo);
    commands.OnRunDelete();
    ExpectQuestion(first, run.question);
    EXPECT_TRUE(fs::exists(Path(results)));

    platform.QueueAnswer(kYes);
    commands.OnRunDelete();
    ExpectQuestion(first + 1, run.question);
    EXPECT_FALSE(fs::exists(Path(results)));
    EXPECT_TRUE(fs::exists(Path(results + ".nsg")));
    EXPECT_TRUE(fs::exists(Path(other)));
    const std::string branch = fileView.Branch(run.folderLabel);
    EXPECT_EQ(branch.find("\"Run-1\""), std::string::npos) << branch;
    EXPECT_NE(branch.find("\"Run-2\""), std::string::npos) << branch;
    // Clears the leftovers so that the second round starts with its own files when Open scans the
    // disk again.
    fs::remove(Path(other));
    fs::remove(Path(results + ".nsg"));
  }
  EXPECT_TRUE(host.calls.empty());
}

// The path points to an existing results file beside the case folder instead of inside it. The
// question still comes first; after Yes the delete is refused with an error, and both the file and
// its tree item stay.
TEST_F(CaseMenuCommandsTest, ARunPathOutsideItsCaseIsRefusedAndItsItemStays) {
  Open({"reach_Case-1/reach.geo", "reach_Case-1/reach_Run-1(0).flw", "reach_Run-1(0).flw"});
  settings.treeAction = TreeMenuFlowRun;
  settings.treeCaseNumber = 1;
  settings.treeCaseName = "Case-1";
  settings.treeFlowRunName = "Run-1";
  settings.treeFlowRunPath = Path("reach_Run-1(0).flw");
  const std::string before = fileView.Outline();

  platform.QueueAnswer(kYes);
  platform.ExpectNotice();
  commands.OnRunDelete();
  ExpectMessage(platform, 1, "These files could not be deleted:\n" + Path("reach_Run-1(0).flw"),
                "QOVA-GUI-Error");
  EXPECT_TRUE(fs::exists(Path("reach_Run-1(0).flw")));
  EXPECT_EQ(fileView.Outline(), before);
}

// --- Refresh, the loaded-state rule and the menu

TEST_F(CaseMenuCommandsTest, RefreshAddsTheCurrentCasesNewFiles) {
  // Both new files are written after the tree was built, one in each case. Refresh takes in the
  // current case, Case-2, so the file added to Case-1 doesn't appear.
  Open({"reach_Case-1/reach.geo", "reach_Case-2/reach.geo"});
  settings.caseNumber = 2;
  PutAll({"reach_Case-2/reach_Run-1(0).flw", "reach_Case-1/reach.nsg"});
  commands.OnRunRefresh();
  EXPECT_NE(fileView.Branch("Case-2").find("\"Run-1\""), std::string::npos);
  EXPECT_EQ(fileView.Branch("Case-1").find("Boundary Conditions"), std::string::npos);
}

TEST_F(CaseMenuCommandsTest, NothingHappensWhileNothingIsLoaded) {
  Open({"reach.geo", "reach_Case-1/reach.geo", "reach_Case-1/reach_Run-1(0).flw"});
  // Set after Open, so the project and the tree are complete and this flag alone holds the
  // commands back. No answer is queued, since none of them may get as far as a question.
  settings.dataLoaded = 0;
  const std::string before = fileView.Outline();
  RightClickCase(1);
  commands.OnRunNew();
  commands.OnRunClone();
  commands.OnRunDelete();
  // Takes the other way through OnRunDelete, the one for a run instead of a case.
  settings.treeAction = TreeMenuFlowRun;
  settings.treeFlowRunPath = Path("reach_Case-1/reach_Run-1(0).flw");
  commands.OnRunDelete();
  // Gives Refresh something it would add to the tree if it ran.
  PutAll({"reach_Case-1/reach.nsg"});
  commands.OnRunRefresh();
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(Listing(""), (Names{"reach.geo", "reach_Case-1"}));
  EXPECT_EQ(fileView.Outline(), before);
}

TEST_F(CaseMenuCommandsTest, TheMenuRunsTheCommands) {
  Open({"reach_Case-1/reach.geo"});
  CCommandRouter router;
  commands.Register(router);
  for (int id : {kRunNew, kRunClone, kRunDelete, kRunRefresh}) {
    SCOPED_TRACE(id);
    CCmdUI ui(id);
    router.Update(ui);
    EXPECT_TRUE(ui.IsEnabled());
  }

  // Clone and Delete take their case from the click, so it has to be set before they run.
  RightClickCase(1);
  // With No to each, nothing changes between the commands, and the three questions in order show
  // that each id reaches its own command. Refresh is left out here because it asks nothing.
  for (int id : {kRunNew, kRunClone, kRunDelete}) {
    platform.QueueAnswer(kNo);
    EXPECT_TRUE(router.Execute(id));
  }
  ExpectQuestion(0, "Are you sure you want to create a new Case (Case-2)?");
  ExpectQuestion(1, "Are you sure you want to clone Case-1 to Case-2?");
  ExpectQuestion(2, "Are you sure you want to delete Case-1?");
}

}  // namespace
