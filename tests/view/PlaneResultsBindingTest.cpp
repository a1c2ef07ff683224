// The activation of 3D results through the real rows and readers: kinds 7 (3D flow), 8 (3D
// concentration history) and 9 (3D suspended load) on the working planes.
#include "view/PlaneResultsBinding.h"

#include <gtest/gtest.h>

#include <string>

#include "ActivationFixture.h"
#include "FlowHistoryBytes.h"
#include "dialogs/HistoryPlayback.h"
#include "io/NumberFormat.h"
#include "model/Field.h"
#include "model/ModelMode.h"
#include "render/SimulationTime.h"

namespace {

constexpr int kSide = 3;  // a 3 x 3 mesh of three levels
constexpr int kLevels = 3;

// Every node and level pair used by the checks can be worked out from this: node 4 gives 3.0 on
// level 0 and 5.0 on level 2.
double U(int n, int k) { return 1.0 + 0.5 * n + k; }

// One time line, then for each node a line with its zero-based number, one line per level and a
// closing line. Only the first value of a level line varies; the others are constant.
std::string FlowText(double time) {
  std::string text = FormatFixed8(time) + "\t0.0\t0\t0\t0\n";
  for (int n = 0; n < kSide * kSide; ++n) {
    text += std::to_string(n) + " 1 1\n";
    for (int k = 0; k < kLevels; ++k) text += FormatFixed8(U(n, k)) + "\t0.5\t0.25\t1.0\n";
    text += "12.0\t10.0\t0.1\t0.2\t0.3\n";
  }
  return text;
}

// A frame is its time followed by a one-based node number and three floats for each node. That
// makes 8 + 9 x 16 = 152 bytes, with the times 100, 200 and so on.
std::string ConcentrationHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 100.0 * f);
    for (int n = 0; n < kSide * kSide; ++n) {
      AppendInt32(bytes, n + 1);
      for (int k = 0; k < kLevels; ++k) AppendFloat(bytes, static_cast<float>(f + n + k));
    }
  }
  return bytes;
}

// All nodes of one class come before the next class. The values are 10c + n + k, so a value shows
// its class: node 4 on level 2 is 6 in the first class and 16 in the second.
std::string SuspendedText(int classes) {
  std::string text = "7.0\n";
  for (int c = 0; c < classes; ++c)
    for (int n = 0; n < kSide * kSide; ++n) {
      text += "1 1 1\n";
      for (int k = 0; k < kLevels; ++k) text += std::to_string(10 * c + n + k) + ".0\n";
    }
  return text;
}

// The first velocity is U times the frame number, so a value tells which frame was read. All of
// these are multiples of a half, which a float holds exactly, so the tests can compare them as
// doubles.
std::string FlowHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 60.0 * f);
    for (int n = 0; n < kSide * kSide; ++n) {
      for (int value : {n + 1, 0, 0, 0}) AppendInt32(bytes, value);
      for (int k = 0; k < kLevels; ++k)
        for (float value : {0.0f, static_cast<float>(f * U(n, k)), 0.5f, 0.25f, 1.0f})
          AppendFloat(bytes, value);
      for (float value : {12.0f, 10.0f, 0.1f, 0.2f, 0.3f}) AppendFloat(bytes, value);
    }
  }
  return bytes;
}

// Holds a single size class, so the reading test sets sizeClassCount to 1. The frame times match
// those of FlowHistory.
std::string SuspendedHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 60.0 * f);
    for (int n = 0; n < kSide * kSide; ++n) {
      for (int value : {1, 1, 1}) AppendInt32(bytes, value);
      for (int k = 0; k < kLevels; ++k) AppendFloat(bytes, static_cast<float>(f + k));
    }
  }
  return bytes;
}

class PlaneResultsBinding : public ActivationTest {
 protected:
  // Activates a 3D mesh through the real reader, as the results need its plane meshes. A failed
  // assertion here keeps the test body from running on a half-built case.
  void SetUp() override {
    WriteMesh3D(kSide);
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    ASSERT_EQ(settings.modelMode, NumberOf(ModelMode::ThreeD));
    ASSERT_EQ(settings.levelCount, kLevels);
  }
  // A missing list or label gives an empty string, so a test fails on the comparison instead of
  // using a null pointer.
  std::string Title(int label) {
    CTextLabelList* titles = scene.GetTextLabelList("Title");
    CTextLabel* text = titles ? titles->GetLabel(label) : nullptr;
    return text ? text->GetText() : std::string();
  }
};

// The plane numbers 2, 3 and 1 differ between orientations and become the indices 1, 2 and 0 in
// the variable names, so a number taken from the wrong orientation shows up at once.
TEST_F(PlaneResultsBinding, FlowResultsShowTheCurrentPlanesWithTheTopPlanesArrowScaleOnAll) {
  planeState.m_nPlaneIJ = 2;
  planeState.m_nPlaneJK = 3;
  planeState.m_nPlaneKI = 1;
  planeState.m_nPlaneOrientation = 1;
  // Activation binds all three working planes, yet the layer that was current before must still be
  // current afterwards.
  const CPlotLayer* before = scene.GetCurrentPlotLayer();
  const std::string file = CaseFile("_Run-1(0).flw3d");
  folder.Write("river_Case-1/river_Run-1(0).flw3d", FlowText(120.0));
  ASSERT_EQ(activation.ActivateDataSet(7, file, 2), 1);

  EXPECT_EQ(settings.variableName, "Velocity Magnitude");
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ->GetVariable(),
            Data()->PeekVariable("Velocity Magnitude_IJ_1"));
  EXPECT_EQ(planeState.m_pWorkingPlaneJK->GetVariable(),
            Data()->PeekVariable("Velocity Magnitude_JK_2"));
  EXPECT_EQ(planeState.m_pWorkingPlaneKI->GetVariable(),
            Data()->PeekVariable("Velocity Magnitude_KI_0"));
  EXPECT_EQ(planeState.m_pWorkingPlaneJK->GetUVariable(),
            Data()->PeekVariable("U Velocity (x)_JK_2"));
  for (CPlotLayer* working :
       {planeState.m_pWorkingPlaneIJ, planeState.m_pWorkingPlaneJK, planeState.m_pWorkingPlaneKI}) {
    EXPECT_EQ(working->GetVectorScaling(), planeState.m_dPlaneFactors);
    EXPECT_EQ(working->GetVariableName(), "Velocity Magnitude");
  }
  EXPECT_EQ(scene.GetCurrentPlotLayer(), before);
  EXPECT_EQ(settings.flow3DResultStage, 2);
  EXPECT_EQ(state.m_strFlowResultsFile, file);
  EXPECT_EQ(Title(0), "Velocity Magnitude");
  EXPECT_DOUBLE_EQ(state.m_dShownTime, 120.0);
  EXPECT_EQ(Title(1), FormatSimulationTime(120.0));
}

// The settings start on a water surface without a parent, so both names seen afterwards must have
// been set by the activation. Class 1 is component 0 of the field.
TEST_F(PlaneResultsBinding, SuspendedLoadShowsClassOneWhateverWasChosen) {
  settings.sizeClassCount = 2;
  settings.variableName = "Water Surface";
  settings.variableParent = "";
  folder.Write("river_Case-1/river_Run-1(0).sdm3d", SuspendedText(2));
  ASSERT_EQ(activation.ActivateDataSet(9, CaseFile("_Run-1(0).sdm3d"), 2), 1);
  EXPECT_EQ(settings.variableName, "Class 1");
  EXPECT_EQ(settings.variableParent, "Suspended Load Concentration");
  EXPECT_EQ(settings.sediment3DResultStage, 2);
  EXPECT_EQ(planeState.m_pWorkingPlaneKI->GetVariable(),
            Data()->PeekField("Suspended Load Concentration_KI_0")->GetComponent(0));
  EXPECT_DOUBLE_EQ(state.m_dShownTime, 7.0);
}

// I-J number 3 and K-I number 2 lead to the indices 2 and 1. The stage passed to the activation is
// recorded as the flow stage, although the file holds concentrations.
TEST_F(PlaneResultsBinding, ConcentrationHistoryShowsEachOrientationsOwnPlane) {
  planeState.m_nPlaneIJ = 3;
  planeState.m_nPlaneKI = 2;
  const std::string file = CaseFile(".con3d_his");
  folder.Write("river_Case-1/river.con3d_his", ConcentrationHistory(2));
  ASSERT_EQ(activation.ActivateDataSet(8, file, 4), 1);
  EXPECT_EQ(planeState.m_pWorkingPlaneKI->GetVariable(),
            Data()->PeekVariable("Concentration_KI_1"));
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ->GetVariable(),
            Data()->PeekVariable("Concentration_IJ_2"));
  EXPECT_EQ(settings.flow3DResultStage, 4);
}

// The first file does not exist, and the second is five bytes, less than even one frame's time.
// Both give 0, and neither changes the stage or creates a plane variable.
TEST_F(PlaneResultsBinding, RefusedOrMissingFilesLeaveTheResultsStateAndReadNothing) {
  settings.flow3DResultStage = 0;
  EXPECT_EQ(activation.ActivateDataSet(7, CaseFile("_Run-9(0).flw3d"), 2), 0);
  EXPECT_EQ(settings.flow3DResultStage, 0);
  folder.Write("river_Case-1/river.flw3d_his", "short");
  platform.ExpectNotice();
  EXPECT_EQ(activation.ActivateDataSet(7, CaseFile(".flw3d_his"), 3), 0);
  EXPECT_EQ(settings.flow3DResultStage, 0);
  EXPECT_EQ(Data()->PeekVariable("Velocity Magnitude_IJ_0"), nullptr);
}

// The pending size edit stops the activation even though the question is answered with Yes; the
// result is 0 and no results are read.
TEST_F(PlaneResultsBinding, UnsavedSizeEditsAskToSaveAndReadNothing) {
  folder.Write("river_Case-1/river_Run-1(0).flw3d", FlowText(1.0));
  counters.m_bMeshSizeChanged = 1;
  // Drops the calls recorded while the mesh was activated, so the last check sees only this
  // attempt.
  host.calls.clear();
  // Answers are used in the order queued: the first is for the save question, the second for the
  // one about boundary files.
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.QueueAnswer(MessageAnswer::No);  // no boundary files for a case without strings
  EXPECT_EQ(activation.ActivateDataSet(7, CaseFile("_Run-1(0).flw3d"), 2), 0);
  ASSERT_FALSE(platform.Messages().empty());
  EXPECT_EQ(platform.Messages()[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(Data()->PeekVariable("Velocity Magnitude_IJ_0"), nullptr);
  EXPECT_FALSE(host.Called("SetCasePaneText"));
}

TEST_F(PlaneResultsBinding, SaveChangesWritesTheCases3DFlowResultsOnlyWhileTheRunsAreShown) {
  folder.Write("river_Case-1/river_Run-1(0).flw3d", FlowText(60.0));
  ASSERT_EQ(activation.ActivateDataSet(7, CaseFile("_Run-1(0).flw3d"), 2), 1);
  // Makes one edit that can be saved: a changed value, the edit counters, and the undo record and
  // string group under the same name. It also queues the answers, so it has to run before each
  // save.
  const auto edit = [this] {
    Data()->PeekVariable("U Velocity (x)_IJ_1")->SetValue(4, 0.75);
    counters.m_nEditCount = counters.m_nCurrentEdit = 1;
    Case()->AddUndoRecord("Edit_1", 1, 10);
    Case()->AddNodeStringGroup("Edit_1", -1);
    platform.QueueAnswer(MessageAnswer::Yes);
    platform.QueueAnswer(MessageAnswer::No);  // no boundary files for a case without strings
  };
  edit();
  caseSave.OnSaveChangesToCurrentRun();
  // Node 4 had 3.0 on level 0 and 4.0 on level 1. The text must keep the first and hold the edited
  // 0.75 in place of the second.
  const std::string saved = CTempFolder::Read(CaseFile(".flw3d"));
  // Column 4's second level line starts with the value shown.
  EXPECT_NE(saved.find("\n4\t2\t2\n3.00000000\t0.50000000\t0.25000000\t1.00000000\n"
                       "0.75000000\t"),
            std::string::npos);

  // A history frame shown is no run's results.
  std::filesystem::remove(CaseFile(".flw3d"));
  settings.flow3DResultStage = 3;
  edit();
  caseSave.OnSaveChangesToCurrentRun();
  EXPECT_FALSE(std::filesystem::exists(CaseFile(".flw3d")));
}

// The player reads the suspended-load frame beside each 3D flow frame, and only while that
// history is open and holds the frame.
TEST_F(PlaneResultsBinding, ThePlayerReadsTheCompanionHistoryOnlyForTheFramesItHolds) {
  settings.sizeClassCount = 1;
  // The flow history has three frames and the companion only two, so the last flow frame has no
  // partner.
  folder.Write("river_Case-1/river.flw3d_his", FlowHistory(3));
  folder.Write("river_Case-1/river.sdm3d_his", SuspendedHistory(2));
  ASSERT_EQ(activation.ActivateDataSet(9, CaseFile(".sdm3d_his"), 3), 1);
  ASSERT_EQ(activation.ActivateDataSet(7, CaseFile(".flw3d_his"), 3), 1);
  CHistoryPlayback player(6, 0, 3, &Project(), 0.0, 0.0);
  player.ShowNextFrame();
  EXPECT_EQ(Project().History(HistoryKind::Flow3D).currentFrame, 2);
  EXPECT_EQ(Project().History(HistoryKind::SuspendedLoad3D).currentFrame, 2);
  player.ShowLastFrame();
  EXPECT_EQ(Project().History(HistoryKind::Flow3D).currentFrame, 3);
  EXPECT_EQ(Project().History(HistoryKind::SuspendedLoad3D).currentFrame, 2);
  // Frame 3 holds three times U: node 4 on level 2 is 3 x 5.0 = 15.0, which shows that the frame
  // was read and not just counted.
  EXPECT_DOUBLE_EQ(Data()->PeekVariable("U Velocity (x)_IJ_2")->GetValue(4), 3 * U(4, 2));
  EXPECT_TRUE(platform.Messages().empty());
}

}  // namespace
