// The outlet page's values over a case folder on disk: what the opening makes of the string's
// flow type, the series shown for a rating curve or stage hydrograph, the four flow choices and
// the tidal flag's enabling, the reset of the flow condition, and what the store writes as the
// outlet's series file. The sediment half, which the inlet page shares, has tests of its own
// (SedimentBoundaryFilesTest).

#include "dialogs/OutletBCValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "BoundaryCaseFolder.h"
#include "MessageExpectations.h"
#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "model/NodeStringSegment.h"

namespace {

// Notes the names of the two series in each request, with an empty text for a missing one, and
// then lets the base class record and answer it. One pair is added per call, so names[i] belongs
// to requests[i].
class CNamingSeriesEditor : public CRecordingSeriesEditor {
 public:
  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override {
    names.emplace_back(edit.times ? edit.times->GetName() : std::string(),
                       edit.values ? edit.values->GetName() : std::string());
    return CRecordingSeriesEditor::Edit(edit);
  }
  std::vector<std::pair<std::string, std::string>> names;
};

// The first line announces the number of rows. In a rating curve each row is a discharge and its
// stage; in the stage hydrograph below it is a time and its value.
const std::string kRating = "3\n10 1.5\n20 2.0\n40 2.75\n";
const std::string kStage = "2\n0 3.5\n3600 3.75\n";

class OutletBCValuesTest : public ::testing::Test, protected CBoundaryCaseFolder {
 protected:
  // The editor is installed globally because opening the page may already show a series. The
  // segment must be attached before OnInitDialog, which reads it and also sets its kind. Whatever
  // the scripted platform reports as a failure becomes a test failure.
  OutletBCValuesTest()
      : CBoundaryCaseFolder(3),
        platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {
    InstallTimeSeriesEditor(&editor);
    values.segment = &segment;
  }
  // The editor is a member, so it is uninstalled before it is destroyed and no pointer to it stays
  // behind. An answer still queued means that a dialog the test counted on never came up, and that
  // fails the test.
  ~OutletBCValuesTest() override {
    InstallTimeSeriesEditor(nullptr);
    EXPECT_EQ(platform.UnusedAnswers(), std::size_t{0});
  }

  // The three flow edits' enabled state: level, rating curve, stage hydrograph.
  std::vector<bool> FlowEdits() const {
    return {values.controls.waterLevelEnabled, values.controls.ratingCurveFileEnabled,
            values.controls.stageHydrographFileEnabled};
  }

  CScriptedPlatform platform;
  CNamingSeriesEditor editor;
  CNodeStringSegment segment;
  COutletBCValues values;
};

TEST_F(OutletBCValuesTest, ANewOutletOpensAsAWaterLevelAndStoresLevelZero) {
  segment.kind = 1;
  values.OnInitDialog();
  // Opening the page is enough to turn the string into an outlet; nothing has been saved yet.
  EXPECT_EQ(segment.kind, 2);
  EXPECT_EQ(values.flowType, 1);
  EXPECT_EQ(values.controls.checkedFlowType, 1);
  // There is nothing to delete while the string has no stored flow condition, although the page
  // already shows type 1.
  EXPECT_FALSE(values.controls.deleteFlowEnabled);
  EXPECT_FALSE(values.controls.tidalEnabled);
  EXPECT_FALSE(values.controls.tidalChecked);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(values.controls.radiosEnabled);
  EXPECT_TRUE(values.controls.flowAngleEnabled);
  EXPECT_FALSE(values.sediment.controls.deleteSedimentEnabled);
  EXPECT_FALSE(values.sediment.controls.suspendedLoadFileEnabled);
  EXPECT_TRUE(editor.requests.empty());

  // Set after the opening, so the empty path below can only come from the save: a water level
  // outlet clears a series file left on the string.
  segment.SetOutletSeriesFile("/stale.rcv");
  EXPECT_TRUE(values.SaveBoundaryCondition());
  EXPECT_EQ(segment.flowBCType, 1);
  EXPECT_EQ(segment.bcValue, 0.0);
  EXPECT_EQ(segment.GetOutletSeriesFile(), "");
  EXPECT_EQ(segment.kind, 2);
}

TEST_F(OutletBCValuesTest, OpeningCopiesTheStringIntoTheEdits) {
  segment.flowBCType = 1;
  segment.bcValue = 101.25;
  segment.flowAngle = -15.0;
  segment.sedimentBCType = 2;
  segment.SetSuspendedLoadFile("/somewhere/out.sbc");
  segment.SetBedloadFile("/somewhere/out.bbc");
  // A path that a water level outlet has no use for; it must not turn up in either file edit.
  segment.SetOutletSeriesFile("/somewhere/ignored.rcv");
  values.OnInitDialog();
  EXPECT_EQ(values.Text(OutletEdit::kWaterSurfaceLevel), "101.25");
  EXPECT_EQ(values.Text(OutletEdit::kFlowAngle), "-15");
  EXPECT_EQ(values.sediment.Text(SedimentBoundaryEdit::kSuspendedLoadFile), "/somewhere/out.sbc");
  EXPECT_EQ(values.sediment.Text(SedimentBoundaryEdit::kBedloadFile), "/somewhere/out.bbc");
  // Only a rating curve or stage hydrograph outlet shows its series file.
  EXPECT_EQ(values.Text(OutletEdit::kRatingCurveFile), "");
  EXPECT_EQ(values.Text(OutletEdit::kStageHydrographFile), "");
  EXPECT_TRUE(values.controls.deleteFlowEnabled);
}

TEST_F(OutletBCValuesTest, AnOpenBoundaryDisablesEveryFlowEdit) {
  segment.flowBCType = 2;
  values.OnInitDialog();
  EXPECT_EQ(values.controls.checkedFlowType, 2);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{false, false, false}));
  // An open boundary has no series, so opening the page does not bring up the series editor.
  EXPECT_TRUE(editor.requests.empty());
}

TEST_F(OutletBCValuesTest, ARatingCurveOutletShowsItsCurveAsItOpensAndKeepsTheFile) {
  const std::string path = folder.Write("river_Case-3/weir.rcv", kRating);
  segment.flowBCType = 3;
  segment.SetOutletSeriesFile(path);
  // The editor is given a first value of its own, and the file must still read back as kRating at
  // the end: showing the curve on opening does not write to it.
  editor.firstValue = -1.0;
  values.OnInitDialog();
  EXPECT_EQ(values.ratingCurveFile, path);
  EXPECT_EQ(values.controls.checkedFlowType, 3);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(values.controls.tidalEnabled);
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].title, "Rating Curve");
  EXPECT_EQ(editor.requests[0].rows, 3);
  // In a rating curve the series passed as times holds discharges, so its names differ from those
  // of a stage hydrograph, which are Time and value.
  EXPECT_EQ(editor.names[0], std::make_pair(std::string("Discharge"), std::string("Stage")));
  EXPECT_EQ(editor.seenTimes, (std::vector<double>{10, 20, 40}));
  EXPECT_EQ(editor.seenValues, (std::vector<double>{1.5, 2.0, 2.75}));
  EXPECT_EQ(CTempFolder::Read(path), kRating);
}

TEST_F(OutletBCValuesTest, AStageHydrographOutletShowsItsSeriesAndEnablesTidalEffects) {
  const std::string path = folder.Write("river_Case-3/tide.shg", kStage);
  segment.flowBCType = 4;
  segment.tidalFlag = 1;
  segment.SetOutletSeriesFile(path);
  values.OnInitDialog();
  EXPECT_EQ(values.stageHydrographFile, path);
  EXPECT_EQ(values.controls.checkedFlowType, 4);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(values.controls.tidalEnabled);
  EXPECT_TRUE(values.controls.tidalChecked);
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].title, "Stage Hydrograph");
  EXPECT_EQ(editor.names[0], std::make_pair(std::string("Time"), std::string("value")));
  EXPECT_EQ(editor.seenValues, (std::vector<double>{3.5, 3.75}));
  // Saving without an edit must hand back the path and the tidal flag just as they were read.
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.GetOutletSeriesFile(), path);
  EXPECT_EQ(segment.tidalFlag, 1);
}

TEST_F(OutletBCValuesTest, ATidalFlagOfAWaterLevelOutletIsShownDisabledAndStoredUnchanged) {
  segment.flowBCType = 1;
  segment.tidalFlag = 1;
  values.OnInitDialog();
  EXPECT_TRUE(values.controls.tidalChecked);
  EXPECT_FALSE(values.controls.tidalEnabled);
  // Cleared behind the page's back, so the 1 found after saving must come from the value the page
  // read on opening, even though its check box is disabled.
  segment.tidalFlag = 0;
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.tidalFlag, 1);
}

TEST_F(OutletBCValuesTest, ACancelledRatingCurveSetsTypeThreeAndStoresTheFormerPath) {
  values.OnInitDialog();
  // No file name stands for a cancelled file dialog.
  platform.QueueFileName(std::nullopt);
  const EditChange<OutletEdit> change = values.OnRatingCurve();
  // Cancelling does not count as a modification, but the choice of type 3 and its enabled edit
  // remain.
  EXPECT_FALSE(change.modified);
  EXPECT_EQ(values.flowType, 3);
  EXPECT_EQ(values.controls.checkedFlowType, 3);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{false, true, false}));
  ASSERT_EQ(platform.FileDialogs().size(), std::size_t{1});
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open a Rating Curve File");
  // Saving as type 3 stores the page's own rating curve path. That path is still empty after the
  // cancel, so it replaces this one.
  segment.SetOutletSeriesFile("/stale.shg");
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 3);
  EXPECT_EQ(segment.GetOutletSeriesFile(), "");
}

TEST_F(OutletBCValuesTest, AnAcceptedRatingCurveIsCopiedShownAndStored) {
  values.OnInitDialog();
  platform.QueueFileName(Picked("weir.rcv", kRating));
  const EditChange<OutletEdit> change = values.OnRatingCurve();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(change.shown, std::vector<OutletEdit>{OutletEdit::kRatingCurveFile});
  // The page keeps the copy in the case folder, not the path that was picked. The two paths are
  // compared as files, since the same file can be spelled in more than one way.
  EXPECT_TRUE(SameFile(values.ratingCurveFile, CaseFile("weir.rcv")));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].title, "Rating Curve");
  values.SaveBoundaryCondition();
  // Compared as plain text this time: the string must get exactly the path the page holds.
  EXPECT_EQ(segment.GetOutletSeriesFile(), values.ratingCurveFile);
}

TEST_F(OutletBCValuesTest, SwitchingAStoredRatingCurveToAnOpenBoundaryStoresNoSeriesFile) {
  segment.flowBCType = 3;
  segment.SetOutletSeriesFile("/gone/weir.rcv");  // shows nothing: the file is missing
  values.OnInitDialog();
  const EditChange<OutletEdit> change = values.OnOpenBoundary();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.controls.checkedFlowType, 2);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{false, false, false}));
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 2);
  // The old rating curve path does not survive the change of type, because an open boundary stores
  // no series file.
  EXPECT_EQ(segment.GetOutletSeriesFile(), "");
}

TEST_F(OutletBCValuesTest, WaterSurfaceLevelEnablesTheLevelWithoutMarkingThePage) {
  segment.flowBCType = 2;
  values.OnInitDialog();
  const EditChange<OutletEdit> change = values.OnWaterSurfaceLevel();
  // Unlike the choice of an open boundary, going back to a water level does not report a change,
  // though the type and the enabled edits do change.
  EXPECT_FALSE(change.modified);
  EXPECT_EQ(values.flowType, 1);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{true, false, false}));
}

TEST_F(OutletBCValuesTest, TidalEffectsCanBeToggledOnlyAfterAnAcceptedStageHydrograph) {
  values.OnInitDialog();
  platform.QueueFileName(Picked("tide.shg", kStage));
  EditChange<OutletEdit> change = values.OnStageHydrograph();
  EXPECT_TRUE(change.modified);
  EXPECT_TRUE(values.controls.tidalEnabled);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(SameFile(values.stageHydrographFile, CaseFile("tide.shg")));

  // Each call flips the flag, 0 to 1 and back to 0, and each one marks the page as modified.
  change = values.OnTidalEffects();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.tidalFlag, 1);
  EXPECT_TRUE(values.controls.tidalChecked);
  change = values.OnTidalEffects();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.tidalFlag, 0);
  EXPECT_FALSE(values.controls.tidalChecked);

  // A stage hydrograph with three numbers on physical line 4.
  platform.QueueFileName(Picked("bad.shg", "2\n0 1\n\n60 2 3\n"));
  platform.ExpectNotice();
  change = values.OnStageHydrograph();
  ExpectMessage(platform, 0, "Line No. 4 should contain two entries.",
                "QOVA_GUI-Stage Hydrograph File Error");
  EXPECT_FALSE(change.modified);
  EXPECT_FALSE(values.controls.tidalEnabled);
  EXPECT_EQ(values.flowType, 4);
  EXPECT_TRUE(SameFile(values.stageHydrographFile, CaseFile("tide.shg")));
}

TEST_F(OutletBCValuesTest, DeleteFlowBCMakesItANewOutletAgain) {
  const std::string path = folder.Write("river_Case-3/tide.shg", kStage);
  segment.flowBCType = 4;
  segment.tidalFlag = 1;
  segment.flowAngle = 20.0;
  segment.bcValue = 4.5;
  segment.SetOutletSeriesFile(path);
  // Each value set above differs from that of a new outlet, so every reset checked below is a real
  // change.
  values.OnInitDialog();
  const EditChange<OutletEdit> change = values.OnDeleteFlowBC();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.flowType, 1);
  EXPECT_EQ(values.controls.checkedFlowType, 1);
  EXPECT_EQ(FlowEdits(), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(values.controls.tidalChecked);
  EXPECT_FALSE(values.controls.tidalEnabled);
  EXPECT_FALSE(values.controls.deleteFlowEnabled);
  // All four edits must be reported for refreshing, or the dialog would go on showing old texts.
  // The search leaves their order open.
  for (const OutletEdit edit : {OutletEdit::kFlowAngle, OutletEdit::kWaterSurfaceLevel,
                                OutletEdit::kRatingCurveFile, OutletEdit::kStageHydrographFile}) {
    EXPECT_NE(std::find(change.shown.begin(), change.shown.end(), edit), change.shown.end());
  }
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 1);
  EXPECT_EQ(segment.bcValue, 0.0);
  EXPECT_EQ(segment.flowAngle, 0.0);
  EXPECT_EQ(segment.tidalFlag, 0);
  EXPECT_EQ(segment.GetOutletSeriesFile(), "");
  // Deleting the condition only drops the reference to the series; the file in the case folder
  // keeps its contents.
  EXPECT_EQ(CTempFolder::Read(path), kStage);
}

TEST_F(OutletBCValuesTest, ReadingTheEditsRefusesANonNumberAndChangesNothing) {
  values.OnInitDialog();
  // The texts go by the order of the edits: flow angle, rating curve file, stage hydrograph file,
  // water surface level.
  std::array<std::string, kOutletEditCount> texts = {"5", "a.rcv", "b.shg", "2.5"};
  EXPECT_FALSE(values.ReadEdits(texts));
  EXPECT_EQ(values.flowAngle, 5.0);
  EXPECT_EQ(values.waterSurfaceLevel, 2.5);
  EXPECT_EQ(values.ratingCurveFile, "a.rcv");

  // The bad text is the last one on purpose. The angle 7 and the path x.rcv come before it and
  // must still not be taken, so no value may be assigned until every number has been read.
  texts = {"7", "x.rcv", "y.shg", "high"};
  const auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, OutletEdit::kWaterSurfaceLevel);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.flowAngle, 5.0);
  EXPECT_EQ(values.ratingCurveFile, "a.rcv");
}

}  // namespace
