// The inlet page's values over a case folder on disk: what the opening makes of the string's
// flow type, each flow handler's effect on the values and on the controls' state, the .dhg
// import through the real file dialogs' answers, the hydrograph shown in the editor without
// touching its file, and what the store writes. The sediment half, which the outlet page shares,
// has tests of its own (SedimentBoundaryFilesTest).

#include "dialogs/FlwSedBCValues.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "BoundaryCaseFolder.h"
#include "MessageExpectations.h"
#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "model/NodeStringSegment.h"

namespace {

namespace fs = std::filesystem;

// Also keeps the names of the two series each display hands over.
class CNamingSeriesEditor : public CRecordingSeriesEditor {
 public:
  // The names are noted before the base class handles the call, one pair per call in call order,
  // so names[0] belongs to the first display. A missing series is noted as an empty name rather
  // than dereferenced.
  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override {
    names.emplace_back(edit.times ? edit.times->GetName() : std::string(),
                       edit.values ? edit.values->GetName() : std::string());
    return CRecordingSeriesEditor::Edit(edit);
  }
  std::vector<std::pair<std::string, std::string>> names;
};

// The first line gives the number of rows, 3, and each row starts with a time and a value. The
// editor tests expect the times 0, 3600, 7200 and the values 10, 20, 15; the third field of a row
// is not among what the editor shows.
const std::string kHydrograph3 = "3\n0 10 1\n3600 20 1\n7200 15 1\n";

class FlwSedBCValuesTest : public ::testing::Test, protected CBoundaryCaseFolder {
 protected:
  // The platform reports its own failures through the callback, which turns them into failures of
  // the running test.
  FlwSedBCValuesTest()
      : CBoundaryCaseFolder(1),
        platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {
    // The editor is installed by address and before any test body runs, because opening the page
    // on a hydrograph inlet already shows a series.
    InstallTimeSeriesEditor(&editor);
    // The page only points at the string, so a test can still change the segment after this and
    // before it calls OnInitDialog.
    values.segment = &segment;
  }
  // This body runs before the members are destroyed, so the installed pointer is taken back while
  // the editor still exists.
  ~FlwSedBCValuesTest() override {
    InstallTimeSeriesEditor(nullptr);
    // Each queued file name must have been asked for. A handler that stops opening its dialog
    // fails here even if the test's other checks hold.
    EXPECT_EQ(platform.UnusedAnswers(), std::size_t{0});
  }

  // Members are destroyed in reverse order, so the values go before the segment they point to, and
  // the editor outlives both.
  CScriptedPlatform platform;
  CNamingSeriesEditor editor;
  CNodeStringSegment segment;
  CFlwSedBCValues values;
};

// The segment is left as constructed. The opening turns it into kind 1 and the page into flow type
// 2, while the delete buttons stay disabled because nothing is stored yet.
TEST_F(FlwSedBCValuesTest, ANewInletOpensAsATotalDischargeAndStoresZero) {
  values.OnInitDialog();
  EXPECT_EQ(segment.kind, 1);
  EXPECT_EQ(values.flowType, 2);
  const FlwSedControls& c = values.controls;
  EXPECT_TRUE(c.totalDischargeChecked);
  EXPECT_FALSE(c.hydrographChecked);
  EXPECT_TRUE(c.totalDischargeEnabled);
  EXPECT_FALSE(c.hydrographFileEnabled);
  EXPECT_FALSE(c.deleteFlowEnabled);
  EXPECT_FALSE(values.sediment.controls.deleteSedimentEnabled);
  EXPECT_FALSE(values.sediment.controls.suspendedLoadFileEnabled);
  EXPECT_FALSE(values.sediment.controls.bedloadFileEnabled);
  EXPECT_TRUE(editor.requests.empty());

  // These values are planted after the opening, so the save has to overwrite them with the page's
  // own: type 7 becomes 2 and 99 becomes 0.
  segment.bcValue = 99.0;
  segment.flowBCType = 7;
  EXPECT_TRUE(values.SaveBoundaryCondition());
  EXPECT_EQ(segment.flowBCType, 2);
  EXPECT_EQ(segment.bcValue, 0.0);
  EXPECT_EQ(segment.sedimentBCType, 0);
}

// The kind is set as the page opens, so a cancelled sheet leaves an inlet behind.
TEST_F(FlwSedBCValuesTest, OpeningCopiesTheStringAndMakesItAnInletAtOnce) {
  // Kind 2 differs from the inlet's kind 1, so the check below can tell that the opening itself
  // changed it; no save is called in this test.
  segment.kind = 2;
  segment.flowBCType = 2;
  segment.bcValue = 125.5;
  segment.flowAngle = 12.5;
  segment.sedimentBCType = 3;
  segment.SetHydrographFile("/somewhere/old.dhg");
  segment.SetSuspendedLoadFile("/somewhere/in.sbc");
  segment.SetBedloadFile("/somewhere/in.bbc");
  values.OnInitDialog();
  EXPECT_EQ(segment.kind, 1);
  EXPECT_EQ(values.Text(FlwSedEdit::kTotalDischarge), "125.5");
  EXPECT_EQ(values.Text(FlwSedEdit::kFlowAngle), "12.5");
  EXPECT_EQ(values.Text(FlwSedEdit::kHydrographFile), "/somewhere/old.dhg");
  EXPECT_EQ(values.sediment.Text(SedimentBoundaryEdit::kSuspendedLoadFile), "/somewhere/in.sbc");
  EXPECT_EQ(values.sediment.Text(SedimentBoundaryEdit::kBedloadFile), "/somewhere/in.bbc");
  EXPECT_EQ(values.sediment.sedimentType, 3);
  EXPECT_TRUE(values.controls.deleteFlowEnabled);
  EXPECT_TRUE(values.sediment.controls.deleteSedimentEnabled);
}

// One stored flow type and what the page holds after opening on it. typeAfter differs from
// flowType only for the stored type 0, which becomes 2.
struct OpeningCase {
  const char* name;
  int flowType;
  int typeAfter;
  bool dischargeChecked, hydrographChecked;
  bool dischargeEnabled, fileEnabled, deleteFlow;
};
// GoogleTest finds this by its name and prints the case's name in a failure message instead of the
// raw bytes of the struct.
void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.name; }

class FlwSedOpeningTest : public FlwSedBCValuesTest,
                          public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FlwSedOpeningTest, TheControlsFollowTheStoredFlowType) {
  const OpeningCase& c = GetParam();
  segment.flowBCType = c.flowType;
  // An empty hydrograph path shows nothing.
  values.OnInitDialog();
  EXPECT_EQ(values.flowType, c.typeAfter);
  const FlwSedControls& s = values.controls;
  EXPECT_EQ(s.totalDischargeChecked, c.dischargeChecked);
  EXPECT_EQ(s.hydrographChecked, c.hydrographChecked);
  EXPECT_EQ(s.totalDischargeEnabled, c.dischargeEnabled);
  EXPECT_EQ(s.hydrographFileEnabled, c.fileEnabled);
  // This follows the stored type, not the one the page moved to: a stored 0 opens as type 2 but
  // leaves the delete button disabled, while a stored 2 enables it.
  EXPECT_EQ(s.deleteFlowEnabled, c.deleteFlow);
}

// Flow type 1 comes only from a node-string file and has no control of its own: it stays, with
// both flow edits disabled. The sediment controls follow the sediment type alone, on either page
// (SedimentBoundaryFilesTest).
INSTANTIATE_TEST_SUITE_P(
    ByFlowType, FlwSedOpeningTest,
    ::testing::Values(OpeningCase{"none", 0, 2, true, false, true, false, false},
                      OpeningCase{"specific", 1, 1, true, false, false, false, true},
                      OpeningCase{"total", 2, 2, true, false, true, false, true},
                      OpeningCase{"hydrograph", 3, 3, false, true, false, true, true}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

TEST_F(FlwSedBCValuesTest, AHydrographInletShowsItsHydrographAsItOpensAndKeepsTheFile) {
  const std::string path = CaseFile("flood.dhg");
  // The file has to be on disk before OnInitDialog, which reads it to fill the editor.
  folder.Write("river_Case-1/flood.dhg", kHydrograph3);
  segment.flowBCType = 3;
  segment.SetHydrographFile(path);
  editor.firstValue = 999.0;  // typed in the editor and kept with OK
  values.OnInitDialog();
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].title, "Discharge Hydrograph");
  EXPECT_EQ(editor.requests[0].rows, 3);
  EXPECT_EQ(editor.requests[0].columns, 2);
  EXPECT_EQ(editor.names[0], std::make_pair(std::string("f1"), std::string("f2")));
  EXPECT_EQ(editor.seenTimes, (std::vector<double>{0, 3600, 7200}));
  EXPECT_EQ(editor.seenValues, (std::vector<double>{10, 20, 15}));
  // The editor's 999 must not reach the disk: the file still holds exactly the text written above,
  // with 10 as its first value.
  EXPECT_EQ(CTempFolder::Read(path), kHydrograph3);
  EXPECT_EQ(values.hydrographFile, path);
}

TEST_F(FlwSedBCValuesTest, TotalDischargeLeavesTheHydrographWithoutMarkingThePage) {
  segment.flowBCType = 3;
  values.OnInitDialog();
  const EditChange<FlwSedEdit> change = values.OnTotalDischarge();
  // The type goes from 3 to 2 and the controls swap, yet the change reports neither a modification
  // nor an edit to show again.
  EXPECT_FALSE(change.modified);
  EXPECT_TRUE(change.shown.empty());
  EXPECT_EQ(values.flowType, 2);
  EXPECT_TRUE(values.controls.totalDischargeChecked);
  EXPECT_FALSE(values.controls.hydrographChecked);
  EXPECT_TRUE(values.controls.totalDischargeEnabled);
  EXPECT_FALSE(values.controls.hydrographFileEnabled);
}

TEST_F(FlwSedBCValuesTest, ACancelledHydrographStillSetsTypeThreeAndMarksThePage) {
  segment.flowBCType = 2;
  segment.SetHydrographFile("/kept/old.dhg");
  values.OnInitDialog();
  // An empty answer stands for a dialog closed with Cancel.
  platform.QueueFileName(std::nullopt);
  const EditChange<FlwSedEdit> change = values.OnDischargeHydrograph();
  // The two results part here: the type went from 2 to 3, so the page is modified, but the path is
  // the old one, so no edit needs showing again.
  EXPECT_TRUE(change.modified);
  EXPECT_TRUE(change.shown.empty());
  EXPECT_EQ(values.flowType, 3);
  EXPECT_EQ(values.hydrographFile, "/kept/old.dhg");
  EXPECT_TRUE(values.controls.hydrographChecked);
  EXPECT_FALSE(values.controls.totalDischargeChecked);
  EXPECT_FALSE(values.controls.totalDischargeEnabled);
  EXPECT_TRUE(values.controls.hydrographFileEnabled);
  EXPECT_TRUE(editor.requests.empty());
  ASSERT_EQ(platform.FileDialogs().size(), std::size_t{1});
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open a Discharge Hydrograph File");
  // The save stores type 3 together with the path from before the cancelled dialog.
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 3);
  EXPECT_EQ(segment.GetHydrographFile(), "/kept/old.dhg");
}

TEST_F(FlwSedBCValuesTest, ARefusedHydrographKeepsTheFormerPathAtTypeThree) {
  values.OnInitDialog();
  // The path is set after the opening, which would otherwise replace it with the string's own
  // empty path.
  values.hydrographFile = "/kept/old.dhg";
  // The first line has two entries, 3 and 4, where only the row count may stand, so the import
  // stops there.
  platform.QueueFileName(Picked("bad.dhg", "3 4\n0 1\n"));
  // The notice has to be announced before the handler runs, since the handler raises it.
  platform.ExpectNotice();
  const EditChange<FlwSedEdit> change = values.OnDischargeHydrograph();
  ExpectMessage(platform, 0, "There should be only one entry in the first line.",
                "QOVA_GUI-Discharge Hydrograph File Error");
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.flowType, 3);
  EXPECT_EQ(values.hydrographFile, "/kept/old.dhg");
  // A refused file is not left in the case folder, and the editor is not opened for it.
  EXPECT_FALSE(fs::exists(CaseFile("bad.dhg")));
  EXPECT_TRUE(editor.requests.empty());
}

TEST_F(FlwSedBCValuesTest, AnAcceptedHydrographIsCopiedIntoTheCaseAndShown) {
  values.OnInitDialog();
  // Two fields a row are enough for an accepted file; the third field of the longer sample is not
  // required.
  const std::string picked = Picked("flood.dhg", "2\n0 5\n60 7\n");
  platform.QueueFileName(picked);
  const EditChange<FlwSedEdit> change = values.OnDischargeHydrograph();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(change.shown, std::vector<FlwSedEdit>{FlwSedEdit::kHydrographFile});
  EXPECT_TRUE(SameFile(values.hydrographFile, CaseFile("flood.dhg")));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].rows, 2);
  EXPECT_EQ(editor.seenValues, (std::vector<double>{5, 7}));
  // The string gets the path of the copy in the case folder, not the path that was picked.
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 3);
  EXPECT_EQ(segment.GetHydrographFile(), values.hydrographFile);
  EXPECT_EQ(CTempFolder::Read(picked), "2\n0 5\n60 7\n");
}

TEST_F(FlwSedBCValuesTest, PlotHydrographShowsTheCurrentFile) {
  const std::string path = folder.Write("river_Case-1/flood.dhg", kHydrograph3);
  values.OnInitDialog();
  EXPECT_TRUE(editor.requests.empty());
  // Only the page's value is set, not the string's, so the plot must take its path from the page.
  // The type stays 2, as plotting does not choose the hydrograph.
  values.hydrographFile = path;
  values.OnPlotHydrograph();
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].title, "Discharge Hydrograph");
  EXPECT_EQ(editor.seenTimes, (std::vector<double>{0, 3600, 7200}));
  EXPECT_EQ(values.flowType, 2);
}

// Both radio buttons may then show checked: the button clears only the discharge's side.
TEST_F(FlwSedBCValuesTest, DeleteFlowBCClearsTheFlowAndTheNextOpeningMakesItADischarge) {
  segment.flowBCType = 3;
  segment.flowAngle = 30.0;
  segment.bcValue = 12.0;
  values.OnInitDialog();
  values.hydrographFile = "/kept/old.dhg";
  const EditChange<FlwSedEdit> change = values.OnDeleteFlowBC();
  EXPECT_TRUE(change.modified);
  // The three edits are the angle, the discharge and the hydrograph path, each of which was reset.
  EXPECT_EQ(change.shown.size(), std::size_t{3});
  EXPECT_EQ(values.flowType, 0);
  EXPECT_EQ(values.Text(FlwSedEdit::kFlowAngle), "0");
  EXPECT_EQ(values.Text(FlwSedEdit::kTotalDischarge), "0");
  EXPECT_EQ(values.hydrographFile, "");
  EXPECT_FALSE(values.controls.deleteFlowEnabled);
  EXPECT_TRUE(values.controls.totalDischargeChecked);
  EXPECT_TRUE(values.controls.hydrographChecked);
  EXPECT_TRUE(values.controls.totalDischargeEnabled);
  EXPECT_FALSE(values.controls.hydrographFileEnabled);
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 0);
  EXPECT_EQ(segment.GetHydrographFile(), "");
  EXPECT_EQ(segment.flowAngle, 0.0);

  // A second page on the same string sees what the first one stored: type 0, which opens as 2
  // again.
  CFlwSedBCValues again;
  again.segment = &segment;
  again.OnInitDialog();
  EXPECT_EQ(again.flowType, 2);
}

TEST_F(FlwSedBCValuesTest, ReadingTheEditsTakesPathsAsTypedAndRefusesANonNumber) {
  values.OnInitDialog();
  // The texts stand in the order of the edits: flow angle, hydrograph path, total discharge. A
  // false result means that no text was refused.
  std::array<std::string, kFlwSedEditCount> texts = {"10", "typed.dhg", "25.5"};
  EXPECT_FALSE(values.ReadEdits(texts));
  EXPECT_EQ(values.flowAngle, 10.0);
  EXPECT_EQ(values.totalDischarge, 25.5);
  EXPECT_EQ(values.hydrographFile, "typed.dhg");

  // The angle and the path would be acceptable here, but the last text is not a number. Nothing is
  // taken over: the angle stays 10 and the path stays typed.dhg.
  texts = {"45", "other.dhg", "abc"};
  const auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, FlwSedEdit::kTotalDischarge);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.flowAngle, 10.0);
  EXPECT_EQ(values.hydrographFile, "typed.dhg");

  // Now the first and the last text are both wrong, and the refusal names the first of them.
  texts[0] = "north";
  EXPECT_EQ(values.ReadEdits(texts)->edit, FlwSedEdit::kFlowAngle);
}

}  // namespace
