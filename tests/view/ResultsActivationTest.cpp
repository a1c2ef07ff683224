// The 2D results rows of the activation with their real readers: a case's flow and sediment
// results shown on the current plot layer, refused when they do not fit the mesh or cannot be
// read, and then leaving the picture as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ActivationFixture.h"
#include "MessageExpectations.h"
#include "formats/BedFile.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"

namespace {

constexpr int kN = 3;  // the 3 x 3 mesh of the fixture, every node wet

class ResultsActivation : public ActivationTest {
 protected:
  void SetUp() override {
    WriteMesh(GeometryPath(), Mesh2D(kN, kN));
    ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
    WriteMesh(CaseFile(".geo"), Mesh2D(kN, kN));
    host.calls.clear();
  }

  static double Bed(int i, int j) { return 10.0 - 0.5 * j + 0.1 * i; }

  // A flow results file of the solver's layout at one hour: 1.5 m deep everywhere, flowing along
  // J at 0.5 m/s, its bed 0.2 m below the mesh's; `nodes` of them.
  std::string WriteFlowResults(const std::string& name, int nodes = kN * kN) {
    const std::string path = CaseFile(name);
    std::ofstream out(path, std::ios::binary);
    out << "3600.0\t7.5\t4\r\n";
    for (int n = 0; n < nodes; ++n) {
      const int i = n % kN, j = n / kN;
      const double bed = Bed(i, j) - 0.2;
      out << n + 1 << '\t' << n + 1 << '\t' << j + 1 << '\t' << i + 1 << "\r\n";
      out << "0.0\t0.5\t0.01\r\n";
      out << bed + 1.5 << '\t' << bed << "\t0.1\t0.2\t0\r\n";
    }
    return path;
  }

  double NodeZ(int n) { return Mesh()->Nodes()[static_cast<std::size_t>(n)].z; }
};

TEST_F(ResultsActivation, FlowFinalResultsBecomeTheLayersSurfaceArrowsAndDepth) {
  settings.variableName.clear();
  const std::string file = WriteFlowResults("_Run-1(0).flw");
  ASSERT_EQ(activation.ActivateDataSet(2, file, 3), 1);

  EXPECT_EQ(settings.flowResultStage, 3);
  EXPECT_EQ(settings.variableName, "Water Surface");
  EXPECT_EQ(state.m_strFlowResultsFile, file);
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  CDataSet* data = Data();
  EXPECT_EQ(layer->GetVariable(), data->PeekVariable("Water Surface"));
  EXPECT_EQ(layer->GetElevationVariable(), data->PeekVariable("Water Surface"));
  EXPECT_EQ(layer->GetUVariable(), data->PeekVariable("U Velocity (x)"));
  EXPECT_EQ(layer->GetVVariable(), data->PeekVariable("V Velocity (y)"));
  EXPECT_EQ(layer->GetWaterDepthVariable(), data->PeekVariable("Water Depth"));
  EXPECT_DOUBLE_EQ(layer->GetWaterDepth()[4], 1.5);
  EXPECT_DOUBLE_EQ(layer->GetSurfaceHeights()[4], Bed(1, 1) + 1.3);
  EXPECT_DOUBLE_EQ(layer->GetVectorMean(), 0.5);
  // The mesh takes the results' bed.
  EXPECT_DOUBLE_EQ(NodeZ(4), Bed(1, 1) - 0.2);
  EXPECT_DOUBLE_EQ(state.m_dShownTime, 3600.0);
  EXPECT_EQ(scene.GetTextLabelList("Title")->GetLabel(0)->GetText(), "Water Surface");
}

TEST_F(ResultsActivation, ResultsOfAnotherMeshAreRefusedWithTheFlowText) {
  WriteMesh(CaseFile(".geo"), Mesh2D(4, kN));
  const std::string file = WriteFlowResults(".mdw");
  platform.ExpectNotice();
  EXPECT_EQ(activation.ActivateDataSet(2, file, 2), 0);
  ExpectMessage(platform, 0, "The flow results file is not compatiable with the current mesh.",
                "QOVA_GUI-File Error");
  EXPECT_EQ(Data()->PeekVariable("Water Surface"), nullptr);
  EXPECT_EQ(settings.flowResultStage, 0);
}

// A file that cannot be read is reported and changes nothing: not the data set, not the mesh's
// elevations, not what the layer shows.
TEST_F(ResultsActivation, ACutFlowFileLeavesThePictureAsItWas) {
  settings.variableName.clear();
  const std::string good = WriteFlowResults(".mdw");
  ASSERT_EQ(activation.ActivateDataSet(2, good, 2), 1);
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  const CVariable* shown = layer->GetVariable();
  const double z = NodeZ(8);
  const std::uint64_t revision = shown->Revision();

  const std::string cut = WriteFlowResults("_Run-2(1).flw", kN * kN - 1);
  platform.ExpectNotice();
  EXPECT_EQ(activation.ActivateDataSet(2, cut, 3), 1);
  ExpectMessage(platform, 0, "Fail to load flow results file !", "QOVA_GUI-File Error");
  EXPECT_EQ(settings.flowResultStage, 2);
  EXPECT_EQ(state.m_strFlowResultsFile, good);
  EXPECT_EQ(layer->GetVariable(), shown);
  EXPECT_EQ(Data()->PeekVariable("Water Surface"), shown);
  EXPECT_EQ(shown->Revision(), revision);
  EXPECT_DOUBLE_EQ(NodeZ(8), z);
}

// Sediment results of a case with its bed file: shown with their default variable, the bed
// brought in line with the cross sections.
TEST_F(ResultsActivation, SedimentFinalResultsShowTheBedElevation) {
  BedFileContent bed;
  bed.classes = 1;
  bed.layers = 1;
  bed.minThickness = 0.05;
  bed.samples.push_back({0.4, {1.0}});
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      bed.nodes.push_back({i, j, 1, 0.5, 0.5});
      bed.layerValues.push_back(1.0);
      bed.layerValues.push_back(1.0);
    }
  ASSERT_TRUE(WriteBedFile(CaseFile(".bed"), bed).Ok());
  const std::string file = CaseFile("_Run-2(1).sdm");
  {
    std::ofstream out(file, std::ios::binary);
    out << "7200.0\r\n1\r\n0.05\t1\t1\r\n";
    for (int n = 0; n < kN * kN; ++n)  // section A: one layer
      out << n + 1 << "\t1\t1\t1\t1.0\r\n1.0\t\r\n";
    for (int n = 0; n < kN * kN; ++n)  // section B: D50 and the bed change
      out << n + 1 << "\t1\t1\t0.0002\t-0.1\r\n0.0\t\r\n";
    for (int n = 0; n < kN * kN; ++n)  // section C: bed load only
      out << n + 1 << "\t1\t1\t0.003\r\n1.0\t\r\n" << n + 1 << "\t1\t1\t1.0\r\n0.0\t\r\n";
  }
  settings.variableName.clear();
  ASSERT_EQ(activation.ActivateDataSet(3, file, 2), 1);
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(settings.sedimentResultStage, 2);
  EXPECT_EQ(settings.variableName, "Bed Elevation");
  EXPECT_EQ(state.m_strSedimentResultsFile, file);
  EXPECT_EQ(sectionBeds.samplings, 1);
  const CVariable* change = Data()->PeekVariable("Bed Change");
  ASSERT_NE(change, nullptr);
  EXPECT_DOUBLE_EQ(change->GetValue(4), -0.1);
  EXPECT_DOUBLE_EQ(state.m_dShownTime, 7200.0);
}

}  // namespace
