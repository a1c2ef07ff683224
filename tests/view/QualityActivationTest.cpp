// The water-quality, chemical and cohesive rows of the activation with their real readers:
// which dialogs close, when the results state is set, the default variable and the titles, and
// what a refused file leaves.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ActivationFixture.h"
#include "MessageExpectations.h"
#include "QualityHistoryBytes.h"
#include "model/DataSet.h"
#include "render/SimulationTime.h"

namespace {

constexpr int kNodes = 9;  // the 3 x 3 mesh of the fixture, every node wet

// Each test writes a results file next to the case, activates it by kind (4 water quality, 5
// chemical, 6 cohesive) and stage (1 intermediate results, 3 history), and then reads the
// settings, the titles and the recorded host calls.
class QualityActivation : public ActivationTest {
 protected:
  void SetUp() override {
    WriteMesh(GeometryPath(), Mesh2D(3, 3));
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    // The case's own .geo must describe the same 3 x 3 mesh as the one shown: a results file is
    // refused once this .geo holds another mesh.
    WriteMesh(CaseFile(".geo"), Mesh2D(3, 3));
    // Activating the geometry has already called the host, so the record is emptied and a test
    // sees only the calls of its own activation.
    host.calls.clear();
    // With no variable chosen, the activation has to pick the default one, which is what the tests
    // look for.
    settings.variableName.clear();
    settings.chemBedLayerCount = 1;
    settings.cohesiveBedLayerCount = 0;
  }

  // The temporary stream closes at the end of the statement, so the file is complete before its
  // path is handed on. Binary mode keeps the line ends as given.
  std::string WriteText(const std::string& extension, const std::string& text) {
    std::ofstream(CaseFile(extension), std::ios::binary) << text;
    return CaseFile(extension);
  }
  // One line of time, then eight values for each node. 7200.0 is written as "7200.000000".
  std::string WaterQualityResults(double time) {
    std::string text = std::to_string(time) + "\n";
    for (int n = 0; n < kNodes; ++n) text += "1 2 3 4 5 6 7 8\n";
    return WriteText(".wq_mdw", text);
  }
  // The caller gives the header line, so a test can spoil that line alone while the four lines of
  // each node stay readable.
  std::string ChemicalResults(const std::string& header) {
    std::string text = header + "\n";
    for (int n = 0; n < kNodes; ++n) text += std::to_string(n) + "\n1 2 3 4\n1\n5 6 7 8 9\n";
    return WriteText(".ch_mdw", text);
  }
  std::string CohesiveResults() {
    std::string text = "900\t1\n";
    for (int n = 0; n < kNodes; ++n) text += std::to_string(n) + "\t2.5\n0.5\t\n0\n0\n";
    return WriteText(".cs_mdw", text);
  }
  // Label 0 carries the variable name and label 1 the time.
  std::string Title(int label) {
    return scene.GetTextLabelList("Title")->GetLabel(label)->GetText();
  }
};

TEST_F(QualityActivation, WaterQualityResultsCloseBothDialogsAndShowAmmoniaWithItsTime) {
  const std::string file = WaterQualityResults(7200.0);
  ASSERT_EQ(activation.ActivateDataSet(4, file, 1), 1);
  EXPECT_TRUE(host.Called("CloseHistoryPlayer"));
  EXPECT_TRUE(host.Called("CloseDataProbe"));
  EXPECT_EQ(settings.wqResultStage, 1);
  EXPECT_EQ(settings.variableName, "Ammonia Nitrogen (NH3)");
  EXPECT_EQ(Title(0), "Ammonia Nitrogen (NH3)");
  EXPECT_EQ(Title(1), FormatSimulationTime(7200.0));
  EXPECT_DOUBLE_EQ(state.m_dShownTime, 7200.0);
  EXPECT_EQ(state.m_strWaterQualityFile, file);
  // Compares pointers: the layer must show the very variable the data set holds, not merely one of
  // the same name.
  EXPECT_EQ(scene.GetCurrentPlotLayer()->GetVariable(),
            Data()->PeekVariable("Ammonia Nitrogen (NH3)"));
  EXPECT_EQ(host.casePane, "Case-1_Run-1");
}

TEST_F(QualityActivation, ResultsOfAnotherMeshAreRefusedWithTheirKindsText) {
  // Only the .geo of the case changes to 4 x 3. The mesh on show is still the 3 x 3 one from
  // SetUp.
  WriteMesh(CaseFile(".geo"), Mesh2D(4, 3));
  const std::pair<int, const char*> kinds[] = {
      {4, "The water quality results file is not compatiable with the current mesh."},
      {5, "The chemical results file is not compatiable with the current mesh."},
      {6, "The cohesive intermediate results file is not compatiable with the current mesh."}};
  // Messages pile up in the platform over the loop, so the index moves on with each refusal.
  std::size_t message = 0;
  for (const auto& [kind, text] : kinds) {
    platform.ExpectNotice();
    // The same water-quality text serves all three kinds, since the answer expected is the mesh
    // refusal of each kind and not a complaint about the contents.
    EXPECT_EQ(activation.ActivateDataSet(kind, WaterQualityResults(1.0), 1), 0);
    ExpectMessage(platform, message++, text, "QOVA_GUI-File Error");
  }
  EXPECT_EQ(settings.wqResultStage, 0);
  EXPECT_EQ(settings.chemResultStage, 0);
  EXPECT_EQ(settings.cohesiveResultStage, 0);
}

TEST_F(QualityActivation, AChemicalFileOfNoReadableHeaderClearsTheStateAndLeavesTheCasePane) {
  // A good file comes first, so that the stage is 1 and its fall to 0 below can be seen.
  ASSERT_EQ(activation.ActivateDataSet(5, ChemicalResults("60\t1"), 1), 1);
  EXPECT_EQ(settings.chemResultStage, 1);
  EXPECT_EQ(settings.variableName, "Concentration in mg/l (water)");
  // A marker text: it survives only if the second activation does not write the pane.
  host.casePane = "kept";
  // 1e41 lies beyond the range of a float, about 3.4e38, though a double holds it. The activation
  // still answers 1 and shows no message, so the cleared stage is the only sign.
  ASSERT_EQ(activation.ActivateDataSet(5, ChemicalResults("1e41\t1"), 1), 1);
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(settings.chemResultStage, 0);
  EXPECT_EQ(host.casePane, "kept");
}

TEST_F(QualityActivation, CohesiveResultsAfterChemicalResultsKeepTheLaterName) {
  ASSERT_EQ(activation.ActivateDataSet(5, ChemicalResults("60\t1"), 1), 1);
  const std::string cohesive = CohesiveResults();
  // The chemical activation has left its own variable name here. Emptying it lets the cohesive
  // default be picked.
  settings.variableName.clear();
  ASSERT_EQ(activation.ActivateDataSet(6, cohesive, 1), 1);
  // Both kinds keep their path in this one field, so the cohesive file replaces the chemical one,
  // while the two stages below stand side by side.
  EXPECT_EQ(state.m_strChemicalFile, cohesive);
  EXPECT_EQ(settings.cohesiveResultStage, 1);
  EXPECT_EQ(settings.chemResultStage, 1);
  EXPECT_EQ(settings.variableName, "Cohesive Total Concentration");
  EXPECT_EQ(Title(0), "Cohesive Total Concentration");
}

TEST_F(QualityActivation, AHistoryClosesOnlyTheProbeAndSetsItsStateBeforeItsOpener) {
  // The records below carry one constituent, and this count has to agree with them.
  settings.wqConstituentCount = 1;
  std::string bytes;
  // Two frames, at 60 and 120 s.
  for (int frame = 1; frame <= 2; ++frame)
    bytes +=
        WaterQualityRecordBytes(60.0 * frame, {1}, std::vector<std::vector<float>>(kNodes, {1.0f}));
  const std::string history = WriteText(".wq_his1", bytes);
  ASSERT_EQ(activation.ActivateDataSet(4, history, 3), 1);
  // This is where a history parts from intermediate results, which close the player as well.
  EXPECT_FALSE(host.Called("CloseHistoryPlayer"));
  EXPECT_TRUE(host.Called("CloseDataProbe"));
  EXPECT_EQ(settings.wqResultStage, 3);
  EXPECT_EQ(Title(0), "Ammonia Nitrogen (NH3)");
  EXPECT_TRUE(state.m_strWaterQualityFile.empty()) << "a history keeps no file";

  // A history its opener refuses puts the state back and answers 0.
  settings.chemResultStage = 1;
  // Stage 1 is set beforehand so that putting it back can be told from clearing it to 0.
  settings.chemBedLayerCount = 0;
  platform.ExpectNotice();
  EXPECT_EQ(activation.ActivateDataSet(5, WriteText(".ch_his", "short"), 3), 0);
  EXPECT_EQ(settings.chemResultStage, 1);
  platform.ExpectNotice();
  EXPECT_EQ(activation.ActivateDataSet(6, WriteText(".cs_his", "short"), 3), 0);
  // The cohesive stage was 0 before the attempt, so here putting it back means 0.
  EXPECT_EQ(settings.cohesiveResultStage, 0);
}

TEST_F(QualityActivation, ChemicalAndCohesiveHistoriesShowTheirDefaultVariables) {
  std::vector<ChemicalNodeBytes> nodes(kNodes);
  // The 1 in the record agrees with chemBedLayerCount from SetUp, as the 0 in the cohesive record
  // below agrees with cohesiveBedLayerCount.
  ASSERT_EQ(
      activation.ActivateDataSet(5, WriteText(".ch_his", ChemicalRecordBytes(30, 1, nodes)), 3), 1);
  EXPECT_EQ(settings.chemResultStage, 3);
  EXPECT_EQ(Title(0), "Concentration in mg/l (water)");
  std::vector<CohesiveNodeBytes> cohesive(kNodes);
  settings.variableName.clear();
  ASSERT_EQ(
      activation.ActivateDataSet(6, WriteText(".cs_his", CohesiveRecordBytes(30, 0, cohesive)), 3),
      1);
  EXPECT_EQ(settings.cohesiveResultStage, 3);
  EXPECT_EQ(Title(0), "Cohesive Total Concentration");
}

}  // namespace
