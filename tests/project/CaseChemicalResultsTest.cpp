/*
 * Builds small chemical results texts and binary histories, feeds them to a project set up on a
 * small test mesh, and checks what arrives in its variables and fields or is written back to disk.
 * The generated numbers follow from node, layer and frame, so an expected value can be worked out
 * by hand. The fixture loads the geometry and sets the layer count before each test, and a history
 * has to be opened before its frames are read. Tests of a refused file announce the notice to the
 * platform first, then check that the earlier data is still in place.
 */
#include "project/CaseChemicalResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "MessageExpectations.h"
#include "QualityHistoryBytes.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Field.h"

namespace {

// Mesh node numbers in file order. Node 3 has no entry, so from there on position and number
// differ: position 3 is node 4 and position 4 is node 5. An expectation for node 5 therefore uses
// m = 4 in its formula.
const int kActive[] = {0, 1, 2, 4, 5};
constexpr int kNodes = 5;

// Compared with exact equality, which works because the history values are multiples of 1/8 and so
// exact in float and double.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

// A node line group of the results file: index, four water values, Ln and its layer lines.
std::string NodeText(int k, double base, int layers) {
  // With k = 1, base = 100 and three layers, the water values are 101 to 104 and the layer lines
  // run from 111..115 to 131..135. With layers = 0 the group ends after the count 0.
  std::string text = std::to_string(k) + "\n";
  for (int w = 1; w <= 4; ++w) text += std::to_string(base + w) + "\t";
  text += "\n" + std::to_string(layers) + "\n";
  for (int l = 1; l <= layers; ++l) {
    for (int b = 1; b <= 5; ++b) text += std::to_string(base + 10 * l + b) + "\t";
    text += "\n";
  }
  return text;
}

// The header is pasted in unchanged, so a test can pass a time or count that the loader must
// refuse while the body stays well formed. Node 5, the fifth in order, gets base 400.
std::string ResultsText(const std::string& header, int layers) {
  std::string text = header + "\n";
  for (int m = 0; m < kNodes; ++m) text += NodeText(kActive[m], 100.0 * m, layers);
  return text;
}

// Frame f, node m: water w = f + m + w/10; layer l value b = f + m + l + b/100.
ChemicalNodeBytes HistoryNode(int frame, int m, int layers) {
  ChemicalNodeBytes node;
  node.index = kActive[m];
  // Steps of 0.25 and 0.125 have no rounding error in a float. Frame 1 at node 0 gives 1.25, 1.5,
  // 1.75 and 2.0, and its layer 1 starts at 2.125.
  for (int w = 0; w < 4; ++w) node.water[w] = static_cast<float>(frame + m) + 0.25f * (w + 1);
  for (int l = 1; l <= layers; ++l) {
    node.layers.emplace_back();
    for (int b = 1; b <= 5; ++b)
      node.layers.back().push_back(static_cast<float>(frame + m + l) + 0.125f * b);
  }
  return node;
}

// Frames count from 1 and carry the time 40 * frame. The count 7 in each record differs on purpose
// from the layers its nodes hold, so a test can tell which of the two numbers was used.
std::string History(int frames, int layers) {
  std::string bytes;
  for (int frame = 1; frame <= frames; ++frame) {
    std::vector<ChemicalNodeBytes> nodes;
    for (int m = 0; m < kNodes; ++m) nodes.push_back(HistoryNode(frame, m, layers));
    bytes += ChemicalRecordBytes(40.0 * frame, 7, nodes);
  }
  return bytes;
}

// Two layer counts are in play. The one in settings, 3 here, decides how many layers the bed
// fields have and how many a node may bring; the one in ModelParameters() is taken from the header
// of the file.
class CaseChemicalResults : public MeshFileTest {
 protected:
  void SetUp() override {
    LoadGeometry(kThreeByTwo);
    settings.chemBedLayerCount = 3;
  }
  std::string Write(const std::string& name, const std::string& text) {
    return folder.Write("river_Case1/" + name, text);
  }
  CVariable& Variable(const std::string& name) { return *Data()->GetVariable(name); }
  // Layers are numbered from 1, as in the component names, while components start at 0. The
  // component is dereferenced unchecked, so l must not exceed the layers of the field.
  CVariable& Layer(const std::string& field, int l) {
    return *Data()->GetField(field)->GetComponent(l - 1);
  }
  // The leading 0 asks for the frame to be stored and not written to a file, hence the empty path.
  // Mode, min and max steer the range that Second() returns: mode 0 takes it from the frame, mode
  // 2 takes min and max as given.
  int Read(int frame, int mode = 0, double min = 0, double max = 0) {
    return project.ReadChemicalHistoryFrame({0, frame, std::string(), mode, min, max});
  }
  // After opening a history this pair covers the whole run, while Second() follows the frame last
  // read.
  static Range Values(const CVariable& v) { return {v.GetValueMin(), v.GetValueMax()}; }
  static Range Second(const CVariable& v) { return {v.GetRangeMin(), v.GetRangeMax()}; }
};

TEST_F(CaseChemicalResults, AHeaderTimeBeyondTenToTheFortyOrANegativeCountIsRefusedSilently) {
  ASSERT_EQ(project.LoadChemicalResults(Write("a.ch_mdw", ResultsText("5\t2", 3)), "base"), 1);
  const double before = Variable("Concentration in mg/l (water)").GetValue(0);
  for (const char* header : {"1e41\t2", "-1e41\t2", "5\t-1"}) {
    // The body is a well-formed five-node text with fewer layers than the settings allow, so the
    // header alone causes the refusal.
    EXPECT_EQ(project.LoadChemicalResults(Write("b.ch_mdw", ResultsText(header, 1)), "x"), 0)
        << header;
    EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l (water)").GetValue(0), before);
    EXPECT_EQ(project.CaseMesh().m_strDataSetName, "base");
  }
  EXPECT_TRUE(platform.Messages().empty());
  // A time of exactly 1e40 is still accepted; the limit excludes only what lies beyond it.
  EXPECT_EQ(project.LoadChemicalResults(Write("c.ch_mdw", ResultsText("1e40\t2", 3)), "x"), 1);
  // The 2 comes from the header, although the nodes have three layers and the settings say 3.
  EXPECT_EQ(project.ModelParameters().chemBedLayerCount, 2);
  EXPECT_EQ(settings.chemResultStage, 1);
}

// The five values of a layer line go to mg/l, the dissolved fraction, the particulate fraction,
// mg/kg and mg/l/s, in that order. Concentrations have one component per layer, but each fraction
// is a single variable, so the last layer line of a node decides it. Node 0 has one layer, 11 to
// 15, hence fractions 12 and 13.
TEST_F(CaseChemicalResults, ANodeOfFewerLayersHoldsZerosBelowThemAndItsLastLayersFractions) {
  std::string text = "60\t3\n" + NodeText(0, 0, 1) + NodeText(1, 100, 0);
  for (int m = 2; m < kNodes; ++m) text += NodeText(kActive[m], 100.0 * m, 3);
  ASSERT_EQ(project.LoadChemicalResults(Write("river.ch_mdw", text), "base"), 1);
  EXPECT_DOUBLE_EQ(Layer("Concentration in mg/l (bed)", 1).GetValue(0), 11);
  EXPECT_DOUBLE_EQ(Layer("Concentration in mg/l (bed)", 2).GetValue(0), 0);
  EXPECT_DOUBLE_EQ(Layer("Concentration in mg/kg (bed)", 3).GetValue(0), 0);
  EXPECT_DOUBLE_EQ(Variable("Dissolved Fraction (bed)").GetValue(0), 12);
  EXPECT_DOUBLE_EQ(Variable("Particulate Fraction (bed)").GetValue(0), 13);
  // Ln = 0: every bed quantity 0.
  EXPECT_DOUBLE_EQ(Variable("Dissolved Fraction (bed)").GetValue(1), 0);
  EXPECT_DOUBLE_EQ(Layer("Concentration in mg/l/s (bed)", 1).GetValue(1), 0);
  EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l/s (water)").GetValue(1), 104);
  // Node 5 has base 400 and three layers, so its third layer line provides the fraction: 432.
  EXPECT_DOUBLE_EQ(Variable("Dissolved Fraction (bed)").GetValue(5), 400 + 30 + 2);
  EXPECT_EQ(Layer("Concentration in mg/l (bed)", 2).GetName(), "Layer 2");
  EXPECT_EQ(Layer("Concentration in mg/l (bed)", 2).GetSourceName(), "base");

  // Written back, every node has L layer lines, the fractions repeated from the single variables.
  const std::string copy = folder.File("river_Case1/copy.ch_mdw");
  // Changed between load and save to show that the header count is written from ModelParameters(),
  // while the number of layer lines stays 3.
  project.ModelParameters().chemBedLayerCount = 9;
  ASSERT_EQ(project.SaveChemicalResults(copy), 1);
  const std::string written = CTempFolder::Read(copy);
  EXPECT_EQ(written.substr(0, 14), "60\t9\r\n0\r\n1\t2\t3");
  // Node 0 came in with one layer and goes out with three. The added lines have zero
  // concentrations but repeat 12 and 13, because a reload takes the fractions from the last line
  // and would otherwise turn them into 0.
  EXPECT_NE(
      written.find("\r\n3\r\n11\t12\t13\t14\t15\r\n0\t12\t13\t0\t0\r\n0\t12\t13\t0\t0\r\n1\r\n"),
      std::string::npos);
  ASSERT_EQ(project.LoadChemicalResults(copy, "base"), 1);
  EXPECT_DOUBLE_EQ(Variable("Dissolved Fraction (bed)").GetValue(0), 12);
  EXPECT_DOUBLE_EQ(Layer("Concentration in mg/kg (bed)", 1).GetValue(0), 14);
}

TEST_F(CaseChemicalResults, ResultsWrittenAndReadBackKeepSixDigits) {
  std::string text = "3600.25\t3\n";
  // Values are separated by spaces, and the layer values and next node index share one line, so
  // loading must go by tokens and not by lines.
  for (int m = 0; m < kNodes; ++m) {
    text += std::to_string(kActive[m]) + "\n";
    for (int w = 1; w <= 4; ++w) text += std::to_string(w / 3.0 + m) + " ";
    text += "\n3\n";
    for (int l = 1; l <= 3; ++l)
      for (int b = 1; b <= 5; ++b) text += std::to_string(l * 1000.0 / 7.0 + b) + " ";
  }
  ASSERT_EQ(project.LoadChemicalResults(Write("river.ch_mdw", text), "base"), 1);
  const std::string copy = folder.File("river_Case1/copy.ch_mdw");
  ASSERT_EQ(project.SaveChemicalResults(copy), 1);
  ASSERT_EQ(project.LoadChemicalResults(copy, "base"), 1);
  // The tolerances follow from six significant digits: 4.66667 is off by less than 1e-5, and
  // 290.714 in the next check by less than 1e-3. The time 3600.25 has just six digits and comes
  // back exactly.
  EXPECT_NEAR(Variable("Dissolved Fraction (water)").GetValue(5), 2 / 3.0 + 4, 1e-5);
  EXPECT_NEAR(Layer("Concentration in mg/l/s (bed)", 2).GetValue(4), 2000.0 / 7.0 + 5, 1e-3);
  EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l (water)").GetTime(), 3600.25);
  EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l (water)").GetValue(3), 0) << "dead node";
}

TEST_F(CaseChemicalResults, ACutBodyOrANodeOfMoreLayersThanTheFieldsIsRefusedWhole) {
  ASSERT_EQ(project.LoadChemicalResults(Write("a.ch_mdw", ResultsText("5\t2", 3)), "base"), 1);
  const std::string whole = ResultsText("6\t2", 3);
  // The first text ends in the middle of the nodes, after a good header and some complete groups.
  // The second is complete but has four layers per node where the settings allow three.
  for (const std::string& bad : {whole.substr(0, whole.size() * 2 / 3), ResultsText("6\t2", 4)}) {
    // 7 is a marker: a successful load sets the stage to 1, so finding 7 afterwards shows that the
    // refused load left it alone. The time works likewise, staying 5 and not becoming 6.
    settings.chemResultStage = 7;
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadChemicalResults(Write("b.ch_mdw", bad), "x"), 0);
    EXPECT_EQ(settings.chemResultStage, 7);
    EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l (water)").GetTime(), 5);
  }
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 1, "Fail to load chemical results file !", "QOVA_GUI-File Error");
}

TEST_F(CaseChemicalResults, OpenSpansEveryFrameFromZeroAndFramesReadLeaveTheFlowAlone) {
  ASSERT_EQ(project.OpenChemicalHistory(Write("river.ch_his", History(4, 2))), 1);
  const HistoryStream& history = project.History(HistoryKind::Chemical);
  EXPECT_EQ(history.frameCount, 4);
  // Two layers of five 4-byte floats take 40 bytes per node, which makes the record 12 + 5 * 64 =
  // 332 bytes.
  EXPECT_EQ(history.recordSize, 12 + kNodes * (24 + 40));
  EXPECT_EQ(project.ModelParameters().chemBedLayerCount, 7);
  // Every value is positive, yet the ranges start at 0.
  EXPECT_EQ(Values(Variable("Concentration in mg/l (water)")), (Range{0.0, 4 + 4 + 0.25}));
  EXPECT_EQ(Values(Layer("Concentration in mg/kg (bed)", 2)), (Range{0.0, 4 + 4 + 2 + 0.5}));
  EXPECT_EQ(Values(Layer("Concentration in mg/kg (bed)", 3)), (Range{0.0, 0.0}));
  EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l (water)").GetValue(0), 1.25);

  const HistoryStream& flow = project.History(HistoryKind::Flow2D);
  // Goes backwards and then repeats a frame, so a read may not depend on the one before it.
  for (const int frame : {4, 2, 2}) {
    ASSERT_EQ(Read(frame), 1);
    EXPECT_EQ(history.currentFrame, frame);
    EXPECT_DOUBLE_EQ(Variable("Particulate Fraction (water)").GetValue(5), frame + 4 + 0.75);
    EXPECT_DOUBLE_EQ(Layer("Concentration in mg/l (bed)", 2).GetValue(4), frame + 3 + 2 + 0.125);
    EXPECT_DOUBLE_EQ(Layer("Concentration in mg/l (bed)", 2).GetTime(), 40.0 * frame);
    // Frame 2 gives 0 to 6.25 after frame 4 gave 0 to 8.25, so mode 0 replaces the range and does
    // not widen it.
    EXPECT_EQ(Second(Variable("Concentration in mg/l (water)")), (Range{0.0, frame + 4 + 0.25}));
    EXPECT_EQ(flow.currentFrame, 0);
    EXPECT_FALSE(flow.stream.IsOpen());
  }
  ASSERT_EQ(Read(3, 2, -1, 1), 1);
  EXPECT_EQ(Second(Layer("Concentration in mg/l/s (bed)", 1)), (Range{-1.0, 1.0}));
}

TEST_F(CaseChemicalResults, AnExtractedFrameIsInTheResultsLayoutWithTheRecordsOwnCount) {
  ASSERT_EQ(project.OpenChemicalHistory(Write("river.ch_his", History(2, 1))), 1);
  const std::string path = folder.File("river_Case1/frame.ch_mdw");
  // The leading 1 asks for frame 2 to be written to the path. The text has the record's count 7 in
  // its header, but each node keeps its own layer count of 1, with no padding to the three layers
  // of the settings.
  ASSERT_EQ(project.ReadChemicalHistoryFrame({1, 2, path, 1, 0, 0}), 1);
  const std::string text = CTempFolder::Read(path);
  EXPECT_EQ(text.substr(0, 50), "8.00000000e+01\t7\r\n0\r\n2.25000000e+00\t2.50000000e+00");
  EXPECT_NE(text.find("\r\n1\r\n3.12500000e+00\t3.25000000e+00\t3.37500000e+00\t3.50000000e+00\t"
                      "3.62500000e+00\r\n1\r\n"),
            std::string::npos);
  EXPECT_DOUBLE_EQ(Variable("Concentration in mg/l (water)").GetValue(0), 2.25)
      << "writing also stores the frame";
}

TEST_F(CaseChemicalResults, AHistoryNodeOfMoreLayersThanTheSettingsIsRefused) {
  settings.chemBedLayerCount = 1;
  platform.ExpectNotice();
  platform.ExpectNotice();
  EXPECT_EQ(project.OpenChemicalHistory(Write("river.ch_his", History(2, 2))), 0);
  // One record with one layer per node needs 12 + 5 * 44 = 232 bytes, so 50 bytes end inside the
  // first record.
  EXPECT_EQ(project.OpenChemicalHistory(Write("cut.ch_his", History(1, 1).substr(0, 50))), 0);
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 0, "Failed to load the chemical history file !", "QOVA_GUI-File Error");
  EXPECT_FALSE(project.History(HistoryKind::Chemical).stream.IsOpen());
  // PeekVariable shows whether the variable exists: a refused opening must not leave an empty one
  // behind.
  EXPECT_EQ(Data()->PeekVariable("Concentration in mg/l (water)"), nullptr);
}

TEST_F(CaseChemicalResults, TheTextExportWritesEveryFrameInTheResultsLayout) {
  ASSERT_EQ(project.OpenChemicalHistory(Write("river.ch_his", History(2, 0))), 1);
  const std::string path = folder.File("river_Case1/all.txt");
  ASSERT_EQ(project.ExportChemicalHistoryAsText(path), 1);
  const std::string text = CTempFolder::Read(path);
  // The export starts with the number of frames on a line of its own, then each frame follows with
  // its time and count. Frame 2 is recognised by its time, 80.
  EXPECT_EQ(text.substr(0, 21), "2\r\n4.00000000e+01\t7\r\n");
  EXPECT_NE(text.find("8.00000000e+01\t7\r\n"), std::string::npos);
}

}  // namespace
