// The inlet page's values over a case folder on disk: what the opening makes of the string's
// flow and sediment types, each handler's effect on the values and on the controls' state, the
// imports through the real file dialogs' answers, the hydrograph shown in the editor without
// touching its file, and what the store writes.

#include "dialogs/FlwSedBCValues.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "MessageExpectations.h"
#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "model/NodeStringSegment.h"

namespace {

namespace fs = std::filesystem;

// Also keeps the names of the two series each display hands over.
class CNamingSeriesEditor : public CRecordingSeriesEditor {
 public:
  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override {
    names.emplace_back(edit.times ? edit.times->GetName() : std::string(),
                       edit.values ? edit.values->GetName() : std::string());
    return CRecordingSeriesEditor::Edit(edit);
  }
  std::vector<std::pair<std::string, std::string>> names;
};

const std::string kHydrograph3 = "3\n0 10 1\n3600 20 1\n7200 15 1\n";
const std::string kSuspended = "2 2\n0 0.5 0.25 0.75\n3600 0.5 0.25 0.75\n";
const std::string kBedload = "2 1\n0 0.01 0.5 0.5\n";

class FlwSedBCValuesTest : public ::testing::Test {
 protected:
  FlwSedBCValuesTest() : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {
    settings->projectBasePath = folder.File("river");
    settings->caseNumber = 1;
    settings->sizeClassCount = 2;
    fs::create_directories(CaseFolder());
    fs::create_directories(folder.File("picked"));
    InstallTimeSeriesEditor(&editor);
    values.segment = &segment;
  }
  ~FlwSedBCValuesTest() override {
    InstallTimeSeriesEditor(nullptr);
    EXPECT_EQ(platform.UnusedAnswers(), std::size_t{0});
  }

  std::string CaseFolder() const { return folder.File("river_Case-1"); }
  std::string CaseFile(const std::string& name) const { return CaseFolder() + "/" + name; }
  // A file the user picks outside the case folder.
  std::string Picked(const std::string& name, const std::string& bytes) const {
    return folder.Write("picked/" + name, bytes);
  }
  static bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
  }

  CTempFolder folder;
  CSettingsScope settings;
  CScriptedPlatform platform;
  CNamingSeriesEditor editor;
  CNodeStringSegment segment;
  CFlwSedBCValues values;
};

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
  EXPECT_FALSE(c.deleteSedimentEnabled);
  EXPECT_FALSE(c.suspendedLoadFileEnabled);
  EXPECT_FALSE(c.bedloadFileEnabled);
  EXPECT_TRUE(editor.requests.empty());

  segment.bcValue = 99.0;
  segment.flowBCType = 7;
  EXPECT_TRUE(values.SaveBoundaryCondition());
  EXPECT_EQ(segment.flowBCType, 2);
  EXPECT_EQ(segment.bcValue, 0.0);
  EXPECT_EQ(segment.sedimentBCType, 0);
}

// The kind is set as the page opens, so a cancelled sheet leaves an inlet behind.
TEST_F(FlwSedBCValuesTest, OpeningCopiesTheStringAndMakesItAnInletAtOnce) {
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
  EXPECT_EQ(values.Text(FlwSedEdit::kSuspendedLoadFile), "/somewhere/in.sbc");
  EXPECT_EQ(values.Text(FlwSedEdit::kBedloadFile), "/somewhere/in.bbc");
  EXPECT_EQ(values.sedimentType, 3);
  EXPECT_TRUE(values.controls.deleteFlowEnabled);
  EXPECT_TRUE(values.controls.deleteSedimentEnabled);
}

struct OpeningCase {
  const char* name;
  int flowType;
  int sedimentType;
  int typeAfter;
  bool dischargeChecked, hydrographChecked;
  bool dischargeEnabled, fileEnabled, deleteFlow;
  bool suspendedEnabled, bedloadEnabled, deleteSediment;
};

class FlwSedOpeningTest : public FlwSedBCValuesTest,
                          public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(FlwSedOpeningTest, TheControlsFollowTheStoredTypes) {
  const OpeningCase& c = GetParam();
  segment.flowBCType = c.flowType;
  segment.sedimentBCType = c.sedimentType;
  // An empty hydrograph path shows nothing.
  values.OnInitDialog();
  EXPECT_EQ(values.flowType, c.typeAfter);
  EXPECT_EQ(values.sedimentType, c.sedimentType);
  const FlwSedControls& s = values.controls;
  EXPECT_EQ(s.totalDischargeChecked, c.dischargeChecked);
  EXPECT_EQ(s.hydrographChecked, c.hydrographChecked);
  EXPECT_EQ(s.totalDischargeEnabled, c.dischargeEnabled);
  EXPECT_EQ(s.hydrographFileEnabled, c.fileEnabled);
  EXPECT_EQ(s.deleteFlowEnabled, c.deleteFlow);
  EXPECT_EQ(s.suspendedLoadFileEnabled, c.suspendedEnabled);
  EXPECT_EQ(s.bedloadFileEnabled, c.bedloadEnabled);
  EXPECT_EQ(s.deleteSedimentEnabled, c.deleteSediment);
}

// Flow type 1 comes only from a node-string file and has no control of its own: it stays, with
// both flow edits disabled.
INSTANTIATE_TEST_SUITE_P(
    ByFlowAndSedimentType, FlwSedOpeningTest,
    ::testing::Values(
        OpeningCase{"none_none", 0, 0, 2, true, false, true, false, false, false, false, false},
        OpeningCase{"specific_bedload", 1, 1, 1, true, false, false, false, true, false, true,
                    true},
        OpeningCase{"total_suspended", 2, 2, 2, true, false, true, false, true, true, false, true},
        OpeningCase{"hydrograph_both", 3, 3, 3, false, true, false, true, true, true, true, true},
        OpeningCase{"total_fileBedload4", 2, 4, 2, true, false, true, false, true, false, true,
                    true},
        OpeningCase{"total_fileSuspended5", 2, 5, 2, true, false, true, false, true, true, false,
                    true}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return info.param.name; });

TEST_F(FlwSedBCValuesTest, AHydrographInletShowsItsHydrographAsItOpensAndKeepsTheFile) {
  const std::string path = CaseFile("flood.dhg");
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
  EXPECT_EQ(CTempFolder::Read(path), kHydrograph3);
  EXPECT_EQ(values.hydrographFile, path);
}

TEST_F(FlwSedBCValuesTest, TotalDischargeLeavesTheHydrographWithoutMarkingThePage) {
  segment.flowBCType = 3;
  values.OnInitDialog();
  const FlwSedChange change = values.OnTotalDischarge();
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
  platform.QueueFileName(std::nullopt);
  const FlwSedChange change = values.OnDischargeHydrograph();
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
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 3);
  EXPECT_EQ(segment.GetHydrographFile(), "/kept/old.dhg");
}

TEST_F(FlwSedBCValuesTest, ARefusedHydrographKeepsTheFormerPathAtTypeThree) {
  values.OnInitDialog();
  values.hydrographFile = "/kept/old.dhg";
  platform.QueueFileName(Picked("bad.dhg", "3 4\n0 1\n"));
  platform.ExpectNotice();
  const FlwSedChange change = values.OnDischargeHydrograph();
  ExpectMessage(platform, 0, "There should be only one entry in the first line.",
                "QOVA_GUI-Discharge Hydrograph File Error");
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.flowType, 3);
  EXPECT_EQ(values.hydrographFile, "/kept/old.dhg");
  EXPECT_FALSE(fs::exists(CaseFile("bad.dhg")));
  EXPECT_TRUE(editor.requests.empty());
}

TEST_F(FlwSedBCValuesTest, AnAcceptedHydrographIsCopiedIntoTheCaseAndShown) {
  values.OnInitDialog();
  const std::string picked = Picked("flood.dhg", "2\n0 5\n60 7\n");
  platform.QueueFileName(picked);
  const FlwSedChange change = values.OnDischargeHydrograph();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(change.shown, std::vector<FlwSedEdit>{FlwSedEdit::kHydrographFile});
  EXPECT_TRUE(SameFile(values.hydrographFile, CaseFile("flood.dhg")));
  ASSERT_EQ(editor.requests.size(), std::size_t{1});
  EXPECT_EQ(editor.requests[0].rows, 2);
  EXPECT_EQ(editor.seenValues, (std::vector<double>{5, 7}));
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.flowBCType, 3);
  EXPECT_EQ(segment.GetHydrographFile(), values.hydrographFile);
  EXPECT_EQ(CTempFolder::Read(picked), "2\n0 5\n60 7\n");
}

TEST_F(FlwSedBCValuesTest, PlotHydrographShowsTheCurrentFile) {
  const std::string path = folder.Write("river_Case-1/flood.dhg", kHydrograph3);
  values.OnInitDialog();
  EXPECT_TRUE(editor.requests.empty());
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
  const FlwSedChange change = values.OnDeleteFlowBC();
  EXPECT_TRUE(change.modified);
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

  CFlwSedBCValues again;
  again.segment = &segment;
  again.OnInitDialog();
  EXPECT_EQ(again.flowType, 2);
}

TEST_F(FlwSedBCValuesTest, SuspendedThenBedloadGiveBothAndDeleteClearsThem) {
  values.OnInitDialog();
  platform.QueueFileName(Picked("in.sbc", kSuspended));
  FlwSedChange change = values.OnImportSBCFile();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(change.shown, std::vector<FlwSedEdit>{FlwSedEdit::kSuspendedLoadFile});
  EXPECT_EQ(values.sedimentType, 2);
  EXPECT_TRUE(values.controls.suspendedLoadFileEnabled);
  EXPECT_FALSE(values.controls.bedloadFileEnabled);
  EXPECT_TRUE(values.controls.deleteSedimentEnabled);
  EXPECT_TRUE(SameFile(values.suspendedLoadFile, CaseFile("in.sbc")));

  platform.QueueFileName(Picked("in.bbc", kBedload));
  change = values.OnImportBBCFile();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(values.sedimentType, 3);
  EXPECT_TRUE(values.controls.bedloadFileEnabled);
  EXPECT_TRUE(SameFile(values.bedloadFile, CaseFile("in.bbc")));
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.sedimentBCType, 3);
  EXPECT_EQ(segment.GetSuspendedLoadFile(), values.suspendedLoadFile);
  EXPECT_EQ(segment.GetBedloadFile(), values.bedloadFile);

  change = values.OnDeleteSedimentBC();
  EXPECT_TRUE(change.modified);
  EXPECT_FALSE(values.controls.deleteSedimentEnabled);
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.sedimentBCType, 0);
  EXPECT_EQ(segment.GetSuspendedLoadFile(), "");
  EXPECT_EQ(segment.GetBedloadFile(), "");
}

TEST_F(FlwSedBCValuesTest, BedloadAloneIsTypeOneAndAFailedImportChangesNothing) {
  values.OnInitDialog();
  platform.QueueFileName(Picked("in.bbc", kBedload));
  values.OnImportBBCFile();
  EXPECT_EQ(values.sedimentType, 1);

  platform.QueueFileName(std::nullopt);
  FlwSedChange change = values.OnImportSBCFile();
  EXPECT_FALSE(change.modified);
  EXPECT_TRUE(change.shown.empty());
  EXPECT_EQ(values.sedimentType, 1);
  EXPECT_EQ(values.suspendedLoadFile, "");

  // Three classes in a case of two.
  platform.QueueFileName(Picked("wrong.sbc", "3 1\n0 1 0.2 0.3 0.5\n"));
  platform.ExpectNotice();
  change = values.OnImportSBCFile();
  EXPECT_FALSE(change.modified);
  EXPECT_EQ(values.sedimentType, 1);
  EXPECT_EQ(values.suspendedLoadFile, "");
  EXPECT_FALSE(values.controls.suspendedLoadFileEnabled);
}

TEST_F(FlwSedBCValuesTest, ReadingTheEditsTakesPathsAsTypedAndRefusesANonNumber) {
  values.OnInitDialog();
  std::array<std::string, kFlwSedEditCount> texts = {"10", "typed.bbc", "typed.dhg", "typed.sbc",
                                                     "25.5"};
  EXPECT_FALSE(values.ReadEdits(texts));
  EXPECT_EQ(values.flowAngle, 10.0);
  EXPECT_EQ(values.totalDischarge, 25.5);
  EXPECT_EQ(values.hydrographFile, "typed.dhg");
  EXPECT_EQ(values.bedloadFile, "typed.bbc");
  EXPECT_EQ(values.suspendedLoadFile, "typed.sbc");

  texts = {"45", "other.bbc", "other.dhg", "other.sbc", "abc"};
  const auto refusal = values.ReadEdits(texts);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, FlwSedEdit::kTotalDischarge);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.flowAngle, 10.0);
  EXPECT_EQ(values.hydrographFile, "typed.dhg");

  texts[0] = "north";
  EXPECT_EQ(values.ReadEdits(texts)->edit, FlwSedEdit::kFlowAngle);
}

}  // namespace
