// The boundary commands over a case in memory with a recording host: which dialogs open, with
// what, and how their ends reach the tools and the tree action.

#include "view/BoundaryCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BoundaryListCase.h"
#include "SettingsScope.h"
#include "dialogs/BoundaryDialogsHost.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "view/ViewContext.h"

namespace {

// The arguments of one RunBoundarySheet call. Segment and project are kept as pointers, so a test
// can check that the very same objects were passed on, not equal copies.
struct SheetOpened {
  std::string caption, projectName;
  CNodeStringSegment* segment;
  CProject* project;
  int mode;
};

// The arguments of one RunBoundaryList call, with the group, project and store again kept by
// identity.
struct ListOpened {
  CNodeStringGroup* group;
  std::string caseName, projectName;
  CProject* project;
  CCaseDataList* caseData;
};

struct PointDischargeOpened {
  CNodeStringSegment* pointDischarge;
  int ordinates;
};

// Stands in for the dialogs: each Run method notes its call and at once returns the answer the
// test has set beforehand. The tests read back what was opened, and how often, from the same
// object.
class CRecordingBoundaryHost : public IBoundaryDialogsHost {
 public:
  // Counts the question even when the answer is a cancel, so the tests can tell a question asked
  // and cancelled from one never asked.
  std::optional<int> RunSelectBoundary() override {
    ++selectOpenings;
    return kindAnswer;
  }
  bool RunBoundarySheet(const std::string& caption, const std::string& projectName,
                        CNodeStringSegment& segment, CProject* project, int mode) override {
    sheets.push_back({caption, projectName, &segment, project, mode});
    return sheetAnswer;
  }
  bool RunBoundaryList(CNodeStringGroup* group, const std::string& caseName,
                       const std::string& projectName, CProject* project,
                       CCaseDataList* caseData) override {
    lists.push_back({group, caseName, projectName, project, caseData});
    return listAnswer;
  }
  int RunPointDischarge(CNodeStringSegment& pointDischarge, int ordinates) override {
    pointDischarges.push_back({&pointDischarge, ordinates});
    return typeAnswer;
  }

  // Kind 0 and no value are different answers: 0 counts as a kind chosen, though no sheet opens
  // for it.
  std::optional<int> kindAnswer = 1;  // nothing: Cancel
  bool sheetAnswer = true;
  bool listAnswer = true;
  int typeAnswer = 0;
  int selectOpenings = 0;
  std::vector<SheetOpened> sheets;
  std::vector<ListOpened> lists;
  std::vector<PointDischargeOpened> pointDischarges;
};

class BoundaryCommandsTest : public testing::Test {
 protected:
  // Sets up a loaded project with case number 3 and two boundary strings, which the tests reach
  // through At(0) and At(1). The base path serves as both arguments of AddProject and as the key
  // Project() looks up, so all three must stay the same.
  BoundaryCommandsTest()
      : settings(*m_scope), projects(&boundary.store), context{&settings, &boundary.store,
                                                               &projects, nullptr,
                                                               nullptr,   nullptr} {
    settings.projectBasePath = "/data/rivers/river";
    settings.dataLoaded = 1;
    settings.caseNumber = 3;
    projects.AddProject(settings.projectBasePath, settings.projectBasePath);
    boundary.Fill({{1, 0, 0, 0, 4}, {2, 0, 10, 4, 10}});
  }

  CProject* Project() { return projects.GetProject(settings.projectBasePath); }

  // Comes first because settings is a reference into it; likewise the store must exist before the
  // project list, and the context and host before the commands, since each is built from the ones
  // above.
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CBoundaryListCase boundary;
  CProjectList projects;
  CViewContext context;
  CRecordingBoundaryHost host;
  CBoundaryCommands commands{context, host};
};

}  // namespace

TEST_F(BoundaryCommandsTest, TheChosenKindOpensItsSheetOnTheStringWithTheCurrentCase) {
  CNodeStringSegment& segment = *boundary.At(0);
  // The mode is the kind less one: inlet 1 gives mode 0, outlet 2 gives mode 1. The 3 in the
  // captions is the case number from the fixture. The last row repeats the inlet with the sheet
  // cancelled, where the kind still counts as chosen but the edit is not accepted.
  const struct {
    int kind;
    bool answer;
    const char* caption;
    int mode;
  } cases[] = {
      {1, true, "Inlet B.C.---Case-3", 0},
      {2, true, "Outlet B.C.---Case-3", 1},
      {1, false, "Inlet B.C.---Case-3", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // The sheets are cleared for each row but the question count is not, which is why it stands at
    // 3 after the loop.
    host.sheets.clear();
    host.kindAnswer = c.kind;
    host.sheetAnswer = c.answer;
    const CBoundaryCommands::SegmentEdit edit = commands.EditSegmentBoundary(segment);
    EXPECT_TRUE(edit.kindChosen);
    EXPECT_EQ(edit.kind, c.kind);
    EXPECT_EQ(edit.accepted, c.answer);
    ASSERT_EQ(host.sheets.size(), 1u);
    EXPECT_EQ(host.sheets[0].caption, c.caption);
    EXPECT_EQ(host.sheets[0].mode, c.mode);
    EXPECT_EQ(host.sheets[0].segment, &segment);
    // The last part of the base path /data/rivers/river.
    EXPECT_EQ(host.sheets[0].projectName, "river");
    EXPECT_EQ(host.sheets[0].project, Project());
  }
  EXPECT_EQ(host.selectOpenings, 3);
}

TEST_F(BoundaryCommandsTest, NoKindOrACancelledChoiceOpensNoSheet) {
  host.kindAnswer = 0;
  CBoundaryCommands::SegmentEdit edit = commands.EditSegmentBoundary(*boundary.At(0));
  EXPECT_TRUE(edit.kindChosen);
  EXPECT_EQ(edit.kind, 0);
  EXPECT_FALSE(edit.accepted);

  host.kindAnswer = std::nullopt;
  edit = commands.EditSegmentBoundary(*boundary.At(0));
  EXPECT_FALSE(edit.kindChosen);
  EXPECT_FALSE(edit.accepted);

  // The question alone opens no sheet whatever the answer.
  EXPECT_EQ(commands.ChooseBoundaryKind(), std::nullopt);
  host.kindAnswer = 2;
  EXPECT_EQ(commands.ChooseBoundaryKind(), 2);

  // Two edits and two bare questions, each of which asked the host once, cancelled or not.
  EXPECT_EQ(host.selectOpenings, 4);
  EXPECT_TRUE(host.sheets.empty());
}

TEST_F(BoundaryCommandsTest, AStringOfKnownKindOpensItsSheetWithoutTheQuestion) {
  EXPECT_TRUE(commands.OpenBoundarySheet(*boundary.At(1), 2));
  // Only 1 and 2 have a sheet. Values on either side are turned down before the host is called, so
  // the one recorded sheet below is the outlet's from the line above.
  for (int kind : {0, -1, 3}) EXPECT_FALSE(commands.OpenBoundarySheet(*boundary.At(1), kind));
  EXPECT_EQ(host.selectOpenings, 0);
  ASSERT_EQ(host.sheets.size(), 1u);
  EXPECT_EQ(host.sheets[0].caption, "Outlet B.C.---Case-3");
  EXPECT_EQ(host.sheets[0].mode, 1);
}

TEST_F(BoundaryCommandsTest, TheListShowsTheCasesBoundaryGroupAndTellsWhetherToSave) {
  EXPECT_TRUE(commands.OnBoundaryConditions("Case-2", "river"));
  // The result is the list dialog's own answer, passed straight back to the caller.
  host.listAnswer = false;
  EXPECT_FALSE(commands.OnBoundaryConditions("Case-2", "river"));
  ASSERT_EQ(host.lists.size(), 2u);
  EXPECT_EQ(host.lists[0].group, &boundary.Main());
  // The case name is the one handed in, not one made from the current case number, which is 3
  // here.
  EXPECT_EQ(host.lists[0].caseName, "Case-2");
  EXPECT_EQ(host.lists[0].projectName, "river");
  EXPECT_EQ(host.lists[0].project, Project());
  EXPECT_EQ(host.lists[0].caseData, &boundary.store);
}

TEST_F(BoundaryCommandsTest, NothingOpensWithoutALoadedCase) {
  // The settings still say that data is loaded; with the case gone from the store, there is no
  // boundary group to list.
  boundary.store.RemoveById(0);
  EXPECT_FALSE(commands.OnBoundaryConditions("Case-3", "river"));
  EXPECT_TRUE(host.lists.empty());

  CNodeStringSegment segment;
  // A context with none of the fixture's settings, store or projects. Every command must then
  // return its empty answer before it reaches the host, so even the question about the kind is not
  // asked.
  CViewContext bare;
  CBoundaryCommands without(bare, host);
  EXPECT_FALSE(without.EditSegmentBoundary(segment).kindChosen);
  EXPECT_EQ(without.ChooseBoundaryKind(), std::nullopt);
  EXPECT_FALSE(without.OpenBoundarySheet(segment, 1));
  EXPECT_FALSE(without.OnBoundaryConditions("Case-3", "river"));
  EXPECT_EQ(host.selectOpenings, 0);
  EXPECT_TRUE(host.sheets.empty());
  EXPECT_TRUE(host.lists.empty());
}

TEST_F(BoundaryCommandsTest, WithoutDataTheSheetOpensWithoutAProject) {
  // The project is still in the list, but the commands don't pass it on while no data is loaded.
  // The sheet itself opens all the same and its answer counts.
  settings.dataLoaded = 0;
  EXPECT_TRUE(commands.OpenBoundarySheet(*boundary.At(0), 1));
  ASSERT_EQ(host.sheets.size(), 1u);
  EXPECT_EQ(host.sheets[0].project, nullptr);
}

TEST_F(BoundaryCommandsTest, ThePointDischargeDialogGetsItsOrdinatesAndGivesTheType) {
  CNodeStringSegment pointDischarge;
  // The dialog's return value is the chosen type and comes back unchanged, as does the count of 7
  // on its way in.
  host.typeAnswer = 2;
  EXPECT_EQ(commands.EditPointDischarge(pointDischarge, 7), 2);
  ASSERT_EQ(host.pointDischarges.size(), 1u);
  EXPECT_EQ(host.pointDischarges[0].pointDischarge, &pointDischarge);
  EXPECT_EQ(host.pointDischarges[0].ordinates, 7);
}

TEST_F(BoundaryCommandsTest, APointDischargesOrdinatesAreItsSeriesLengthOrTen) {
  EXPECT_EQ(CBoundaryCommands::OrdinatesOf(nullptr), 10);
  CNodeStringSegment pointDischarge;
  // Makes sure there is no data set at all, whatever a new segment starts with; the next step then
  // tries a data set without any series.
  pointDischarge.dataSet.reset();
  EXPECT_EQ(CBoundaryCommands::OrdinatesOf(&pointDischarge), 10);
  pointDischarge.ResetDataSet();
  EXPECT_EQ(CBoundaryCommands::OrdinatesOf(&pointDischarge), 10);
  // A flow series of 4 without a time series still gives the default of 10.
  pointDischarge.dataSet->AddSeriesVariable("POINT_DIS_FLOW", 0, 4);
  EXPECT_EQ(CBoundaryCommands::OrdinatesOf(&pointDischarge), 10);
  // The length is taken from the time series: with flow 4 and time 5 the answer is 5.
  pointDischarge.dataSet->AddSeriesVariable("POINT_DIS_TIME", 1, 5);
  EXPECT_EQ(CBoundaryCommands::OrdinatesOf(&pointDischarge), 5);
}
