// The node-string tools over a 6 x 11 case whose outer ring is boundary: the refusals, the
// inlet and outlet added through their dialogs and the files each writes, select, delete and
// modify, and where the strings lie on a shifted or rotated mesh.

#include "view/NodeStringTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundaryToolsCase.h"
#include "model/GlobalSettings.h"
#include "project/BoundaryState.h"
#include "project/Project.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolMode.h"

namespace {

class NodeStringToolsTest : public BoundaryToolsCase {
 protected:
  NodeStringToolsTest() {
    // As the view has it: the parameter commands first, whose rule the tools then replace.
    router.Register(kSetChemicalParameters, [] {});
    // This has to come after the registration above: the later rule wins, and the last test relies
    // on the tools' rule for the check mark of kSetChemicalParameters.
    tools.Register(router);
  }

  // An add takes two clicks: the first marks one end, the second closes the string and leads to
  // the checks and dialogs. Answers for the dialogs must therefore be set before this call. Nodes
  // count from 0.
  void Add(int i1, int j1, int i2, int j2) {
    tools.AddNodeStringAt(AtNode(i1, j1));
    tools.AddNodeStringAt(AtNode(i2, j2));
  }
  // An inlet along I = 0 from J = 2 to J = 6, added with OK.
  void AddInlet() { Add(0, 2, 0, 6); }
  // Looks at the latest message alone. The ASSERT keeps back() off an empty list, but it leaves
  // just this helper and the calling test goes on.
  void ExpectRefusal(const std::string& text, const std::string& caption) {
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, text);
    EXPECT_EQ(platform.Messages().back().caption, caption);
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Exclamation);
  }

  // Built from members of the base class, which exist by then, and before the constructor body
  // that registers the commands.
  CNodeStringTools tools{context, state, toolState, boundary, reload, display, run, sections};
  CCommandRouter router;
};

}  // namespace

TEST_F(NodeStringToolsTest, EachRefusalShowsItsMessageAndLeavesNoStringNoCountAndNoHighlight) {
  ASSERT_TRUE(Show());
  const struct {
    int i1, j1, i2, j2;
    const char* text;
    const char* caption;
  } cases[] = {
      {0, 3, 0, 3, "Node string must contain at least three nodes.", "QOVA-GUI-Node String Error"},
      {0, 3, 0, 4, "Node string must contain at least three nodes.", "QOVA-GUI-Node String Error"},
      {0, 3, 5, 6, "Node string must be along constant I or J line.", "QOVA-GUI-Node String Error"},
      {2, 0, 2, 5, "Node string must contain boundary nodes only.", "QOVA_GUI-Node String Error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    platform.ExpectNotice();
    tools.AddNodeStringAt(AtNode(c.i1, c.j1));
    EXPECT_EQ(toolState.m_nToolStage, 1);
    EXPECT_TRUE(Highlighted());
    EXPECT_EQ(SelectedBlock(), (std::vector<int>{c.i1 + 1, c.i1 + 1, c.j1 + 1, c.j1 + 1}));
    tools.AddNodeStringAt(AtNode(c.i2, c.j2));
    ExpectRefusal(c.text, c.caption);
    EXPECT_EQ(toolState.m_nToolStage, 0);
    EXPECT_FALSE(Highlighted());
    EXPECT_TRUE(Ranges(Boundary()).empty());
  }
  // A refusal comes before the question for the kind, so no dialog has been opened in any of the
  // cases.
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_FALSE(Exists(".nsg"));
}

TEST_F(NodeStringToolsTest, AnEndSharedOnOneLineIsRefusedAndACrossingCornerAccepted) {
  ASSERT_TRUE(Show());
  AddInlet();
  platform.ExpectNotice();
  // The inlet covers J = 2 to 6 on the same line, so sharing the one node (0, 6) is already an
  // overlap.
  Add(0, 6, 0, 9);
  ExpectRefusal("Node string must not be overlapping.", "QOVA_GUI-Node String Error");
  EXPECT_FALSE(Highlighted());
  Add(0, 10, 4, 10);  // along J = 10, sharing no node
  EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"1 0 10 4 10", "1 0 2 0 6"}));
}

TEST_F(NodeStringToolsTest, AStringOnACrossingLineMayShareTheCornerNode) {
  ASSERT_TRUE(Show());
  Add(0, 0, 0, 4);
  dialogs.kindAnswer = 2;
  Add(0, 0, 4, 0);
  EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"2 0 0 4 0", "1 0 0 0 4"}));
}

TEST_F(NodeStringToolsTest, CancellingTheKindQuestionAddsNothingAndChoosesPan) {
  ASSERT_TRUE(Show());
  // The click is made directly and not through the command, so the mode is set by hand to show
  // that cancelling changes it.
  toolState.m_nToolMode = kToolAddNodeString;
  dialogs.kindAnswer = std::nullopt;
  AddInlet();
  // No sheet follows the cancelled question, and so there is no string to withdraw.
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"select"});
  EXPECT_TRUE(Ranges(Boundary()).empty());
  EXPECT_EQ(toolState.m_nToolMode, int{kToolPan});
  EXPECT_EQ(toolState.m_nToolStage, 0);
  EXPECT_FALSE(Highlighted());
  EXPECT_FALSE(Exists(".nsg"));
}

TEST_F(NodeStringToolsTest, AnInletsOkWritesTheStringsAndTheirSolverFilesAndCancelNothing) {
  ASSERT_TRUE(Show());
  AddInlet();
  EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"select", "Inlet B.C.---Case-1"}));
  EXPECT_EQ(state.m_strNodeStringFile, CaseFile(".nsg"));
  EXPECT_TRUE(Exists(".nsg"));
  EXPECT_TRUE(Exists(".bnd"));
  EXPECT_EQ(Layer()->GetRecordTable().GetCount(), 1);
  EXPECT_FALSE(Highlighted());
  EXPECT_EQ(toolState.m_nToolStage, 0);

  // With the inlet's files gone, the file found below must come from the outlet's OK.
  RemoveCaseFiles();
  dialogs.calls.clear();
  dialogs.kindAnswer = 2;
  Add(5, 2, 5, 8);
  EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"select", "Outlet B.C.---Case-1"}));
  EXPECT_TRUE(Exists(".nsg"));
  EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"2 5 2 5 8", "1 0 2 0 6"}));
}

// A case whose inlets carry water-quality, chemical and cohesive series (as their files left
// them) has every one of those files written again by an inlet's OK, and none by an outlet's.
TEST_F(NodeStringToolsTest, AnInletsOkRewritesTheInletSeriesFilesAndAnOutletsDoesNot) {
  ASSERT_TRUE(Show());
  AddInlet();
  CBoundaryState& series = Project().Boundary();
  // These marks stand in for what reading the series files would have left; here no such file is
  // read.
  series.m_nWaterQualitySeriesBound.fill(1);
  series.m_nChemicalSeriesBound = series.m_nCohesiveSeriesBound = 1;
  int id = 100;
  for (const char* name : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"}) {
    while (!Case()->IsNodeStringGroupIdUnused(id)) ++id;
    // A group may already exist by this name, so it is added only when the name is free. Each
    // added group uses up its id, and the search above then moves on to the next free one.
    if (Case()->IsNodeStringGroupNameUnused(name)) Case()->AddNodeStringGroup(name, id);
    Case()->PeekNodeStringGroup(name)->AddSegment()->SetIndexRange(0, 2, 0, 6);
  }
  const std::vector<std::string> inletFiles = {
      "river.ch_hyd",     "river.cs_hyd",      "river.wq_hyd1NH3",  "river.wq_hyd2NO3",
      "river.wq_hyd3PO4", "river.wq_hyd4PHYT", "river.wq_hyd5CBOD", "river.wq_hyd6DO",
      "river.wq_hyd7ON",  "river.wq_hyd8OP"};
  // Both halves start from an empty set of files: the first would otherwise find the inlet's
  // earlier files, the second could pass on files it did not write.
  RemoveCaseFiles();
  dialogs.kindAnswer = 2;
  Add(5, 2, 5, 8);
  for (const std::string& name : inletFiles)
    EXPECT_FALSE(Exists(name.substr(5))) << name << " written for an outlet";
  RemoveCaseFiles();
  dialogs.kindAnswer = 1;
  // J = 8 to 10 keeps clear of the first inlet at J = 2 to 6, so this string is not refused as
  // overlapping.
  Add(0, 8, 0, 10);
  // substr(5) cuts off "river" and leaves the ending, such as ".ch_hyd", which is what Exists()
  // takes.
  for (const std::string& name : inletFiles) EXPECT_TRUE(Exists(name.substr(5))) << name;
  EXPECT_TRUE(Exists(".nsg"));
}

TEST_F(NodeStringToolsTest, CancelInTheSheetWithdrawsThatStringAloneAndWritesNothing) {
  ASSERT_TRUE(Show());
  Add(0, 0, 0, 4);
  RemoveCaseFiles();
  // The new string starts at the corner node the first one starts at.
  dialogs.sheetAnswer = false;
  dialogs.kindAnswer = 2;
  Add(0, 0, 4, 0);
  // Both strings start at (0, 0), so a withdrawal that looked for the string by its first node
  // could take out the wrong one.
  EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"1 0 0 0 4"}));
  // The files of the first string were removed above, so any file here would have been written by
  // the cancelled sheet.
  EXPECT_EQ(CaseFiles(), std::vector<std::string>{});
  EXPECT_FALSE(Highlighted());
}

TEST_F(NodeStringToolsTest, WithTheWizardOpenAnAddedStringRefreshesItsSteps) {
  ASSERT_TRUE(Show());
  runHost.wizard = true;
  AddInlet();
  EXPECT_EQ(runHost.calls, (std::vector<std::string>{"focus wizard", "wizard status"}));
  runHost.calls.clear();
  dialogs.sheetAnswer = false;
  Add(5, 2, 5, 8);
  // A cancelled string changes nothing the wizard shows, so it is neither focused nor refreshed.
  EXPECT_TRUE(runHost.calls.empty());
}

TEST_F(NodeStringToolsTest, SelectOpensTheSheetOfTheKindAndAStringOfNoKindAsksFirst) {
  ASSERT_TRUE(Show());
  AddInlet();
  RemoveCaseFiles();
  dialogs.calls.clear();
  tools.SelectNodeStringAt(AtNode(3, 5));  // no string there
  EXPECT_TRUE(dialogs.calls.empty());
  // The node lies between the ends at J = 2 and J = 6: a string is picked along its length and not
  // just at its ends.
  tools.SelectNodeStringAt(AtNode(0, 4));
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"Inlet B.C.---Case-1"});
  EXPECT_TRUE(Exists(".nsg"));

  // Kind 0 means none chosen yet, which makes the select tool ask for the kind before it can open
  // a sheet.
  Boundary()->GetHead()->SetKind(0);
  RemoveCaseFiles();
  dialogs.calls.clear();
  dialogs.kindAnswer = 2;
  dialogs.sheetAnswer = false;
  tools.SelectNodeStringAt(AtNode(0, 4));
  EXPECT_EQ(dialogs.calls, (std::vector<std::string>{"select", "Outlet B.C.---Case-1"}));
  EXPECT_TRUE(CaseFiles().empty()) << "a cancelled sheet writes nothing";
  // The chosen kind stays on the string although the sheet was cancelled; only the writing of the
  // files is skipped.
  EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"2 0 2 0 6"}));
}

TEST_F(NodeStringToolsTest, DeleteAsksOnceAndNoKeepsTheStringYetTheFileIsWrittenAgain) {
  ASSERT_TRUE(Show());
  AddInlet();
  RemoveCaseFiles();
  platform.QueueAnswer(MessageAnswer::No);
  // Counted first, so the check that one question was asked does not depend on messages shown
  // earlier.
  const std::size_t before = platform.Messages().size();
  tools.DeleteNodeStringAt(AtNode(0, 3));
  ASSERT_EQ(platform.Messages().size(), before + 1);
  EXPECT_EQ(platform.Messages().back().text,
            "Are you sure you want to delete the selected node string?");
  EXPECT_EQ(platform.Messages().back().caption, "QOVA-GUI-Question");
  EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Question);
  EXPECT_EQ(Ranges(Boundary()).size(), 1u);
  EXPECT_TRUE(Exists(".nsg"));

  // Answers are used in the order they are queued: this one goes to the delete question, the next
  // to the writer's question.
  platform.QueueAnswer(MessageAnswer::Yes);
  // With no string left the writer asks whether to write the files at all.
  platform.QueueAnswer(MessageAnswer::No);
  tools.DeleteNodeStringAt(AtNode(0, 3));
  EXPECT_TRUE(Ranges(Boundary()).empty());
  EXPECT_EQ(platform.Messages().back().text,
            "No boundray condition is found! \nDo you want to write boundary condition files?");
  EXPECT_EQ(Layer()->GetRecordTable().GetCount(), 0);
}

TEST_F(NodeStringToolsTest, ModifyMovesTheEndNearerTheFirstClickAndKeepsItsHighlight) {
  ASSERT_TRUE(Show());
  AddInlet();
  RemoveCaseFiles();
  tools.ModifyNodeStringAt(AtNode(0, 6));
  // The first click picks the end at J = 6, not the one at J = 2, and highlights that node alone,
  // counted from 1.
  EXPECT_EQ(SelectedBlock(), (std::vector<int>{1, 1, 7, 7}));
  tools.ModifyNodeStringAt(AtNode(0, 9));
  EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"1 0 2 0 9"}));
  EXPECT_EQ(toolState.m_nToolStage, 0);
  EXPECT_TRUE(Highlighted());
  EXPECT_TRUE(Exists(".nsg"));
  // The moved end is picked where it now lies.
  platform.QueueAnswer(MessageAnswer::No);
  tools.DeleteNodeStringAt(AtNode(0, 9));
}

TEST_F(NodeStringToolsTest, AStringJustAddedIsPickedAtOnceOnAShiftedOrRotatedMesh) {
  // The first round shifts the mesh without turning it; the second also turns it, with 0.64 + 0.36
  // = 1, so lengths are kept.
  const struct {
    double cosine, sine;
    int rotated;
  } transforms[] = {{1.0, 0.0, 0}, {0.8, 0.6, 1}};
  for (const auto& t : transforms) {
    SCOPED_TRACE(t.rotated);
    ASSERT_TRUE(Show());
    // Changed after the case is shown and before the string is added, so adding, selecting,
    // modifying and deleting all have to use the same transform and origin to meet at the same
    // nodes.
    settings.geoCos = t.cosine, settings.geoSin = t.sine;
    settings.geoX0 = 500.0, settings.geoY0 = -300.0;
    settings.meshRotated = t.rotated;
    settings.originX = 900.0, settings.originY = 1900.0;
    AddInlet();
    dialogs.calls.clear();
    tools.SelectNodeStringAt(AtNode(0, 5));
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{"Inlet B.C.---Case-1"});
    tools.ModifyNodeStringAt(AtNode(0, 6));
    tools.ModifyNodeStringAt(AtNode(0, 8));
    EXPECT_EQ(Ranges(Boundary()), (std::vector<std::string>{"1 0 2 0 8"}));
    platform.QueueAnswer(MessageAnswer::Yes);
    platform.QueueAnswer(MessageAnswer::No);  // write the files of no string at all?
    tools.DeleteNodeStringAt(AtNode(0, 8));
    EXPECT_TRUE(Ranges(Boundary()).empty());
    // The next round shows the case again and must not find this round's files.
    RemoveCaseFiles();
  }
}

TEST_F(NodeStringToolsTest, DeleteWritesTheShownCasesFileNotTheOneReadLast) {
  ASSERT_TRUE(Show());
  AddInlet();
  const std::string first = CaseFile(".nsg");
  ASSERT_EQ(state.m_strNodeStringFile, first);
  const auto written = std::filesystem::last_write_time(first);
  // The case number moves on while the stored file name still points at the first case, so the two
  // disagree about where to write.
  settings.caseNumber = 2;
  std::filesystem::create_directory(settings.projectBasePath + "_Case-2");
  // Answering No is enough here, since the file is written again even when the string stays.
  platform.QueueAnswer(MessageAnswer::No);
  tools.DeleteNodeStringAt(AtNode(0, 3));
  EXPECT_TRUE(std::filesystem::exists(settings.projectBasePath + "_Case-2/river.nsg"));
  // The time of the last write is unchanged, so the first case's file was left alone.
  EXPECT_EQ(std::filesystem::last_write_time(first), written);
}

TEST_F(NodeStringToolsTest, CommandsChooseTheirToolShowTheRecordsAndFollowTheLoadedMesh) {
  const struct {
    int id, mode;
  } commands[] = {{kAddNodeString, kToolAddNodeString},
                  {kSelectNodeString, kToolSelectNodeString},
                  {kDeleteNodeString, kToolDeleteNodeString},
                  {kModifyNodeString, kToolModifyNodeString}};
  // Asked before Show() has loaded a mesh, so the command must be disabled.
  CCmdUI idle(kAddNodeString);
  router.Update(idle);
  EXPECT_FALSE(idle.IsEnabled());
  ASSERT_TRUE(Show());
  for (const auto& c : commands) {
    SCOPED_TRACE(c.id);
    // Hidden before each command, so the visible table below is the command's doing and not left
    // from the round before.
    Layer()->RecordTable().SetVisible(0);
    toolState.m_nToolStage = 1;
    ASSERT_TRUE(router.Execute(c.id));
    EXPECT_EQ(toolState.m_nToolMode, c.mode);
    EXPECT_EQ(toolState.m_nToolStage, 1) << "another tool keeps the click counter";
    EXPECT_EQ(Layer()->GetRecordTable().GetVisible(), 1);
    for (const auto& other : commands) {
      CCmdUI ui(other.id);
      router.Update(ui);
      EXPECT_TRUE(ui.IsEnabled());
      EXPECT_EQ(ui.IsChecked(), other.id == c.id);
    }
    CCmdUI chemicals(kSetChemicalParameters);
    router.Update(chemicals);
    // This command shares the select tool's mode and is checked together with it, by the rule the
    // tools registered over the first one.
    EXPECT_EQ(chemicals.IsChecked(), c.mode == kToolSelectNodeString);
  }
}
