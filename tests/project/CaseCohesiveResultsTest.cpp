/*
 * Checks how a project loads, saves and replays cohesive sediment results, using generated texts
 * and binary histories on a small test mesh. Results come with a second file of bed ids,
 * river.id_bed, which loading reads and saving rewrites whatever name the results file has. Class
 * count and layer count together decide which fields exist and how their components are numbered.
 * The history tests open a file first and then read frames by number, checking values, ranges and
 * the text of an extracted frame.
 */
#include "project/CaseCohesiveResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "MessageExpectations.h"
#include "QualityHistoryBytes.h"
#include "model/DataSet.h"
#include "model/Field.h"

namespace {

// Position 3 is node 4 and position 4 is node 5, because node 3 is left out. The formulas below
// use the position m, the lookups use the node number.
const int kActive[] = {0, 1, 2, 4, 5};
constexpr int kNodes = 5;

// Exact equality is enough here, since the history values are multiples of 1/8.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

// Node m of C classes and L layers: total 10 m + 1/3, fraction c 10 m + c / 7, layer l values
// 100 l + m + v / 9 and fractions 1000 l + m + c / 3.
std::string ResultsText(int classes, int layers) {
  // The header gives the class count but not the layer count, so settings.cohesiveBedLayerCount
  // has to match the layers written here before the text is loaded.
  std::string text = "120.5\t" + std::to_string(classes) + "\n";
  for (int m = 0; m < kNodes; ++m) {
    // The 99s stand where a saved file has the node index, and the 5s below stand where it has 0.
    // Since the values still reach their nodes, loading goes by the order of the nodes and ignores
    // these numbers.
    text += "99\t" + std::to_string(10 * m + 1.0 / 3) + "\n";
    for (int c = 1; c <= classes; ++c) text += std::to_string(10 * m + c / 7.0) + "\t";
    text += "\n99\n";
    for (int c = 1; c <= classes; ++c) text += "5\n";
    for (int l = 1; l <= layers; ++l) {
      text += "99";
      for (int v = 1; v <= 3; ++v) text += "\t" + std::to_string(100 * l + m + v / 9.0);
      text += "\n";
      for (int c = 1; c <= classes; ++c) text += std::to_string(1000 * l + m + c / 3.0) + "\t";
      text += "\n";
    }
  }
  return text;
}

// Frame f, node m: total f + m, fraction c f + m + c/4, layer values f + 10 l + v/4, layer
// fractions f + 100 l + c/8.
std::string History(int frames, int classes, int layers) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    std::vector<CohesiveNodeBytes> nodes;
    for (int m = 0; m < kNodes; ++m) {
      CohesiveNodeBytes node;
      node.first = kActive[m];
      // The negative sign makes the second index differ from the first for nodes other than 0.
      node.second = -kActive[m];
      node.total = static_cast<float>(f + m);
      for (int c = 1; c <= classes; ++c) {
        node.fractions.push_back(static_cast<float>(f + m) + 0.25f * c);
        // A value of -1 cannot be mistaken for a fraction, which is positive throughout this
        // history. It turns up in the text of an extracted frame.
        node.skipped.push_back(-1.0f);
      }
      for (int l = 1; l <= layers; ++l) {
        CohesiveNodeBytes::Layer layer;
        layer.index = l;
        // Layer 1 of frame 2 has 12.25, 12.5 and 12.75. The values do not depend on the node, so
        // their range over one frame is a single number.
        layer.thickness = static_cast<float>(f + 10 * l) + 0.25f;
        layer.dryDensity = static_cast<float>(f + 10 * l) + 0.5f;
        layer.shearStrength = static_cast<float>(f + 10 * l) + 0.75f;
        for (int c = 1; c <= classes; ++c)
          layer.fractions.push_back(static_cast<float>(f + 100 * l) + 0.125f * c);
        node.layers.push_back(layer);
      }
      nodes.push_back(node);
    }
    bytes += CohesiveRecordBytes(50.0 * f, classes, nodes);
  }
  return bytes;
}

// Tests that need another layer count change the setting before they load or open, because the
// fields are built from it at that point.
class CaseCohesiveResults : public MeshFileTest {
 protected:
  void SetUp() override {
    LoadGeometry(kThreeByTwo);
    settings.cohesiveBedLayerCount = 2;
  }
  std::string Write(const std::string& name, const std::string& text) {
    return folder.Write("river_Case1/" + name, text);
  }
  CVariable& Variable(const std::string& name) { return *Data()->GetVariable(name); }
  // Returns null for a field that does not exist, which the tests use to prove its absence.
  // Component() dereferences the result, so it is for fields that are known to exist.
  CField* Field(const std::string& name) { return Data()->PeekField(name); }
  CVariable& Component(const std::string& field, int k) { return *Field(field)->GetComponent(k); }
  int Read(int frame, int mode = 0, double min = 0, double max = 0) {
    return project.ReadCohesiveHistoryFrame({0, frame, std::string(), mode, min, max});
  }
  static Range Second(const CVariable& v) { return {v.GetRangeMin(), v.GetRangeMax()}; }
  static Range Values(const CVariable& v) { return {v.GetValueMin(), v.GetValueMax()}; }
};

TEST_F(CaseCohesiveResults, ResultsWrittenBackCarryZeroBasedIndicesAndReadBackAtSixDigits) {
  // Has to be in place before the results are loaded, as loading picks it up. There is one pair
  // per active node in node order, so node 5 gets the fifth pair, 6 and 11. The 2.9 arrives as 2.
  Write("river.id_bed", "2.9\t7\n3\t8\n4\t9\n5\t10\n6\t11\n");
  ASSERT_EQ(project.LoadCohesiveResults(Write("river.cs_mdw", ResultsText(2, 2))), 1);
  EXPECT_EQ(settings.cohesiveClassCount, 2);
  EXPECT_DOUBLE_EQ(Variable("Cohesive Sample ID").GetValue(0), 2);
  EXPECT_DOUBLE_EQ(Variable("Cohesive ID").GetValue(5), 11);
  // The components run through the classes of layer 1 first, then those of layer 2. With two
  // classes, index 3 is (2 - 1) * 2 + (2 - 1), which is layer 2, class 2.
  EXPECT_EQ(Component("Cohesive Fractions", 3).GetName(), "Layer 2_Class 2");
  EXPECT_EQ(Component("Cohesive Dry Density", 1).GetName(), "Layer 2");
  EXPECT_EQ(Component("Cohesive Fractional Concentration", 0).GetName(), "Class 1");

  const std::string copy = folder.File("river_Case1/copy.cs_mdw");
  // Replaced after loading, so the ids found at the end can only come from the variables and not
  // from the file that was read.
  folder.Write("river_Case1/river.id_bed", "old");
  ASSERT_EQ(project.SaveCohesiveResults(copy), 1);
  const std::string text = CTempFolder::Read(copy);
  EXPECT_EQ(text.substr(0, 9), "120.5\t2\r\n");
  EXPECT_NE(text.find("\r\n5\t40.3333\r\n"), std::string::npos) << "node 5, 0-based";
  // The second part of node 5 in the saved text: its index, a 0 for each of the two classes, then
  // layer 1 with 100 + 4 + 1/9 = 104.111.
  EXPECT_NE(text.find("\r\n5\r\n0\r\n0\r\n5\t104.111\t"), std::string::npos);
  EXPECT_EQ(CTempFolder::Read(folder.File("river_Case1/river.id_bed")),
            "2\t7\r\n3\t8\r\n4\t9\r\n5\t10\r\n6\t11\r\n");

  ASSERT_EQ(project.LoadCohesiveResults(copy), 1);
  // Six significant digits leave fewer decimals as numbers grow: 30.3333, 204.333 and 2001.33.
  // Each tolerance allows for that loss.
  EXPECT_NEAR(Variable("Cohesive Total Concentration").GetValue(4), 30 + 1.0 / 3, 1e-4);
  EXPECT_NEAR(Component("Cohesive Bed Shear Strength", 1).GetValue(5), 200 + 4 + 3 / 9.0, 1e-3);
  EXPECT_NEAR(Component("Cohesive Fractions", 2).GetValue(1), 2000 + 1 + 1 / 3.0, 1e-2);
  EXPECT_DOUBLE_EQ(Variable("Cohesive Total Concentration").GetTime(), 120.5);
}

// A layer count of 0 is valid. The layer fields are then not created at all, so code that looks
// them up has to cope with null.
TEST_F(CaseCohesiveResults, WithoutLayersOnlyTheConcentrationsAreMade) {
  settings.cohesiveBedLayerCount = 0;
  ASSERT_EQ(project.LoadCohesiveResults(Write("river.cs_mdw", ResultsText(3, 0))), 1);
  EXPECT_EQ(Field("Cohesive Fractional Concentration")->GetComponentCount(), 3);
  EXPECT_NEAR(Component("Cohesive Fractional Concentration", 2).GetValue(5), 40 + 3 / 7.0, 1e-5);
  for (const char* name : {"Cohesive Bed Layer Thickness", "Cohesive Dry Density",
                           "Cohesive Bed Shear Strength", "Cohesive Fractions"})
    EXPECT_EQ(Field(name), nullptr) << name;
  EXPECT_EQ(Data()->PeekVariable("Cohesive Sample ID"), nullptr) << "no ids beside";
}

TEST_F(CaseCohesiveResults, FieldsOfOtherCountsGiveWayToTheNewOnes) {
  ASSERT_EQ(project.LoadCohesiveResults(Write("a.cs_mdw", ResultsText(2, 2))), 1);
  settings.cohesiveBedLayerCount = 3;
  // Going from two classes and two layers to one class and three layers takes the fractions from 4
  // components to 3. Index 2 was layer 2, class 1 and is now layer 3, class 1, so keeping the old
  // components would leave wrong names.
  ASSERT_EQ(project.LoadCohesiveResults(Write("b.cs_mdw", ResultsText(1, 3))), 1);
  EXPECT_EQ(Field("Cohesive Fractional Concentration")->GetComponentCount(), 1);
  EXPECT_EQ(Field("Cohesive Dry Density")->GetComponentCount(), 3);
  EXPECT_EQ(Field("Cohesive Fractions")->GetComponentCount(), 3);
  EXPECT_EQ(Component("Cohesive Fractions", 2).GetName(), "Layer 3_Class 1");
}

TEST_F(CaseCohesiveResults, ACutResultsOrIdsFileIsRefusedWholeAndAMissingOneSilently) {
  ASSERT_EQ(project.LoadCohesiveResults(Write("a.cs_mdw", ResultsText(2, 2))), 1);
  const std::string whole = ResultsText(2, 2);
  // Two notices for three refused loads: the missing file at the end is refused without a message.
  platform.ExpectNotice();
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadCohesiveResults(Write("b.cs_mdw", whole.substr(0, whole.size() / 2))), 0);
  // One pair where five nodes need one. The results text loaded next is complete, so the ids alone
  // make that load fail.
  Write("river.id_bed", "1\t2\n");
  EXPECT_EQ(project.LoadCohesiveResults(Write("c.cs_mdw", ResultsText(2, 2))), 0);
  EXPECT_EQ(project.LoadCohesiveResults(folder.File("river_Case1/none.cs_mdw")), 0);
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 1, "Fail to load cohesive results file !", "QOVA_GUI-File Error");
  EXPECT_DOUBLE_EQ(Variable("Cohesive Total Concentration").GetTime(), 120.5);
  EXPECT_EQ(Data()->PeekVariable("Cohesive Sample ID"), nullptr);
}

TEST_F(CaseCohesiveResults, IdsAreWrittenTruncatedAndNotWithoutTheirVariables) {
  const std::string path = folder.Write("river_Case1/river.id_bed", "keep");
  // Without the id variables nothing is written, and the file already there keeps its content.
  EXPECT_EQ(project.SaveCohesiveBedIds(path), 0);
  EXPECT_EQ(CTempFolder::Read(path), "keep");
  // The pairs may stand on one line, separated by spaces. Fractions are cut towards zero, so 2.9
  // becomes 2 and -2.9 becomes -2, not -3.
  Write("river.id_bed", "2.9 1 -2.9 1 3 1 4 1 5 1");
  ASSERT_EQ(project.LoadCohesiveBedIds(path), 1);
  ASSERT_EQ(project.SaveCohesiveBedIds(path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "2\t1\r\n-2\t1\r\n3\t1\r\n4\t1\r\n5\t1\r\n");
}

TEST_F(CaseCohesiveResults, TheHistoryCountsItsFramesAndReadsAnyFrameInAnyOrder) {
  ASSERT_EQ(project.OpenCohesiveHistory(Write("river.cs_his", History(3, 2, 2))), 1);
  const HistoryStream& history = project.History(HistoryKind::Cohesive);
  EXPECT_EQ(history.frameCount, 3);
  // For two classes and two layers a node takes 12 bytes for its indices and total, 16 for its two
  // lists of class values and 24 per layer. The record is 12 + 5 * 76 = 392 bytes.
  EXPECT_EQ(history.recordSize, 12 + kNodes * (12 + 16 + 2 * (16 + 8)));
  EXPECT_DOUBLE_EQ(Variable("Cohesive Total Concentration").GetValue(5), 1 + 4);
  // The lowest value is frame 1 at node 0 and the highest frame 3 at node 5, so opening covers the
  // whole run. The range starts at the true minimum, 1, and not at 0.
  EXPECT_EQ(Values(Variable("Cohesive Total Concentration")), (Range{1.0, 3.0 + 4}));
  EXPECT_EQ(Values(Component("Cohesive Bed Layer Thickness", 1)), (Range{21.25, 23.25}));
  for (const int frame : {3, 2}) {
    ASSERT_EQ(Read(frame), 1);
    EXPECT_EQ(history.currentFrame, frame);
    EXPECT_DOUBLE_EQ(Component("Cohesive Fractional Concentration", 1).GetValue(4), frame + 3.5);
    EXPECT_DOUBLE_EQ(Component("Cohesive Fractions", 3).GetValue(0), frame + 200.25);
    EXPECT_DOUBLE_EQ(Variable("Cohesive Total Concentration").GetTime(), 50.0 * frame);
  }
}

TEST_F(CaseCohesiveResults, RangeModeZeroActsOnTheConcentrationsWhileLayerFieldsWiden) {
  settings.cohesiveBedLayerCount = 1;
  ASSERT_EQ(project.OpenCohesiveHistory(Write("river.cs_his", History(3, 1, 1))), 1);
  ASSERT_EQ(Read(3), 1);
  ASSERT_EQ(Read(2), 1);
  // Frame 3 had 3 to 7, and reading frame 2 replaces that with 2 to 6. The dry density keeps 11.5
  // from frame 1 and 13.5 from frame 3, because its range only grows.
  EXPECT_EQ(Second(Variable("Cohesive Total Concentration")), (Range{2.0, 6.0}));
  EXPECT_EQ(Second(Component("Cohesive Fractional Concentration", 0)), (Range{2.25, 6.25}));
  EXPECT_EQ(Second(Component("Cohesive Dry Density", 0)), (Range{11.5, 13.5}));
  ASSERT_EQ(Read(1, 2, -3, 3), 1);
  EXPECT_EQ(Second(Variable("Cohesive Total Concentration")), (Range{-3.0, 3.0}));
  // Limits given with mode 2 do not reach the layer fields either.
  EXPECT_EQ(Second(Component("Cohesive Dry Density", 0)), (Range{11.5, 13.5}));
}

TEST_F(CaseCohesiveResults, AnExtractedFrameWritesTheRecordAndChangesNothing) {
  settings.cohesiveBedLayerCount = 1;
  ASSERT_EQ(project.OpenCohesiveHistory(Write("river.cs_his", History(2, 1, 1))), 1);
  const std::string path = folder.File("river_Case1/frame.txt");
  ASSERT_EQ(project.ReadCohesiveHistoryFrame({1, 2, path, 0, 0, 0}), 1);
  const std::string text = CTempFolder::Read(path);
  EXPECT_EQ(text.substr(0, 18), "1.00000000e+02\t1\r\n");
  // Node 0 of frame 2: index, total and fraction, then the second index with the skipped -1, then
  // layer 1 and its fraction 2 + 100 + 0.125 = 102.125.
  EXPECT_NE(text.find("\r\n0\t2.00000000e+00\t2.25000000e+00\t\r\n0\t-1.00000000e+00\t\r\n1\t"
                      "1.22500000e+01\t1.25000000e+01\t1.27500000e+01\r\n1.02125000e+02\r\n"),
            std::string::npos);
  // Still the value of frame 1 from the opening. Extracting a chemical frame, by contrast, also
  // stores it.
  EXPECT_DOUBLE_EQ(Variable("Cohesive Total Concentration").GetValue(0), 1.0);
}

TEST_F(CaseCohesiveResults, AShortHistoryOrOneOfAnotherClassCountLaterIsRefused) {
  platform.ExpectNotice();
  EXPECT_EQ(project.OpenCohesiveHistory(Write("a.cs_his", History(1, 2, 2).substr(0, 60))), 0);
  ExpectMessage(platform, 0, "Failed to load the cohesive history file !", "QOVA_GUI-File Error");
  // The records differ in class count, 2 and then 1. Opening still succeeds; the refusal comes
  // when frame 2 is read, and currentFrame then stays at 0.
  ASSERT_EQ(project.OpenCohesiveHistory(Write("b.cs_his", History(1, 2, 2) + History(1, 1, 2))), 1);
  EXPECT_EQ(Read(2), 0);
  EXPECT_EQ(project.History(HistoryKind::Cohesive).currentFrame, 0);
}

}  // namespace
