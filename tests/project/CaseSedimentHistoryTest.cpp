/*
 * Binary sediment and flow histories are built record by record, written beside a bed file in the
 * case folder and opened through the project; values, ranges and text exports are then compared
 * with simple formulas. Each value is computed from frame k and wet-node position m, so a wrong
 * number tells which frame or node was read instead. The fixture loads the geometry first. A test
 * then writes the bed and both histories before opening, because opening is refused when the flow
 * history is absent or the bed has another number of size classes. Single frames are read or
 * exported after a successful open.
 */
#include "project/CaseSedimentHistory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "MeshFileFixture.h"
#include "MessageExpectations.h"
#include "formats/SedimentHistoryRecord.h"
#include "project/CaseMesh.h"

namespace {

const int kActive[] = {0, 1, 2, 4, 5};  // node 3 is dead
constexpr int kClasses = 2;

// Frame k, node m: D50 10 k + m, bed change -k, bed load k + m / 10, suspended load 100 k + m.
SedimentNodeBytes SedimentNode(int frame, int m, int layers) {
  SedimentNodeBytes node;
  // m counts wet nodes while the record numbers mesh nodes from one: m = 3 is node 4 and is stored
  // as 5.
  node.index = kActive[m] + 1;
  node.thickness.assign(static_cast<std::size_t>(layers), 0.5f);
  // The pair sums to one but is not kept within 0 to 1: frame 1 gives 0.25 and 0.75, frame 5 gives
  // 1.25 and -0.25. The values only mark the frame.
  node.composition = {0.25f * static_cast<float>(frame), 1.0f - 0.25f * static_cast<float>(frame)};
  node.d50 = 10.0f * static_cast<float>(frame) + static_cast<float>(m);
  node.change = -static_cast<float>(frame);
  // An eighth per node is exact in a float, so m = 4 of frame 1 reads back as exactly 1.5.
  node.bedLoad = static_cast<float>(frame) + 0.125f * static_cast<float>(m);
  node.suspendedLoad = 100.0f * static_cast<float>(frame) + static_cast<float>(m);
  node.bedLoadFractions = {0.5f, 0.5f};
  node.suspendedFractions = {0.25f, 0.75f};
  return node;
}

std::string SedimentRecord(int frame, int mode = 3, int layers = 1, int classes = kClasses) {
  std::vector<SedimentNodeBytes> nodes;
  for (int m = 0; m < 5; ++m) nodes.push_back(SedimentNode(frame, m, layers));
  return SedimentHistoryRecordBytes(100.0 * frame, mode, 0.05f, layers, classes, nodes);
}

// The companion flow frame k: node m's surface 10 k + m over a bed of m; node 1 lies dry with
// velocities that still have a magnitude.
std::string FlowRecord(int frame) {
  std::vector<HistoryNodeBytes> nodes;
  for (int m = 0; m < 5; ++m) {
    HistoryNodeBytes node;
    node.index = kActive[m] + 1;
    node.bed = static_cast<float>(m);
    // Equal surface and bed give node 1 zero depth in every frame, which makes it dry; the other
    // nodes stand 10 k above their beds.
    node.surface = m == 1 ? node.bed : 10.0f * static_cast<float>(frame) + static_cast<float>(m);
    node.u = 3.0f;
    node.v = 4.0f;
    node.eddy = 0.5f;
    node.shearX = 1.0f;
    node.shearY = 1.0f;
    nodes.push_back(node);
  }
  return FlowHistoryRecordBytes(100.0 * frame, 100.0 * frame + 1, nodes);
}

class CaseSedimentHistory : public MeshFileTest {
 protected:
  CaseSedimentHistory() { LoadGeometry(kThreeByTwo); }

  void WriteBed(int layers = 1, int classes = kClasses) {
    std::string text = std::to_string(classes) + "\t" + std::to_string(layers) +
                       "\r\n0.10000000\r\n1\r\n1\t0.40000000\t";
    for (int c = 0; c < classes; ++c) text += "0.50000000\t";
    text += "\r\n";
    for (int n : kActive) {
      // Turns the node index into one-based row and column on a mesh three nodes wide: node 5
      // becomes 2 and 3.
      text += std::to_string(n / 3 + 1) + "\t" + std::to_string(n % 3 + 1) +
              "\t2\t-1.00000000\t1.00000000\r\n";
      for (int l = 0; l < layers; ++l) text += std::to_string(l + 1) + "\t0.5\t1.0\r\n";
    }
    folder.Write("river_Case1/river.bed", text);
  }
  std::string WriteHistories(int frames, int mode = 3) {
    std::string sediment, flow;
    // Frames count from one, as the read requests do, so frame k carries the time 100 k in both
    // files.
    for (int frame = 1; frame <= frames; ++frame) {
      sediment += SedimentRecord(frame, mode);
      flow += FlowRecord(frame);
    }
    folder.Write("river_Case1/river.his", flow);
    return folder.Write("river_Case1/river.sed", sediment);
  }
  CVariable& Variable(const std::string& name) { return *Data()->GetVariable(name); }
  int Read(int frame, int rangeMode = 0) {
    // The leading 0 shows the frame in the project; the tests pass 1 together with a file path to
    // write it as text.
    return project.ReadSedimentHistoryFrame({0, frame, std::string(), rangeMode, 0.0, 0.0});
  }
};

// The formula is checked against both the layout and the bytes the record builder produces. P is
// the number of transport parts: 1 for modes 1, 2 and 4, and 2 for modes 0 and 3. The first case
// comes to 24 + 5 * 160 = 824 bytes.
TEST(SedimentHistoryRecord, RecordsAreSizedByTheirOwnTransportMode) {
  struct Case {
    int mode, layers, classes;
    std::uint64_t bytes;
  };
  // 24 + N (L (20 + 4C) + 20 + 4C + P (32 + 8C)) over N = 5 nodes.
  const Case cases[] = {
      {1, 3, 2, 24 + 5 * (3 * 28 + 28 + 48)},     {4, 1, 1, 24 + 5 * (24 + 24 + 40)},
      {2, 1, 2, 24 + 5 * (28 + 28 + 48)},         {3, 3, 2, 24 + 5 * (3 * 28 + 28 + 2 * 48)},
      {0, 2, 3, 24 + 5 * (2 * 32 + 32 + 2 * 56)},
  };
  for (const Case& c : cases) {
    const auto layout = CSedimentHistoryLayout::Of({0.0, c.mode, 0.05f, c.layers, c.classes}, 5);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->RecordBytes(), c.bytes) << c.mode;
    std::vector<SedimentNodeBytes> nodes(5);
    EXPECT_EQ(SedimentHistoryRecordBytes(0, c.mode, 0.05f, c.layers, c.classes, nodes).size(),
              c.bytes);
  }
  // The counts themselves must be checked, not the resulting size: -4 classes would still give a
  // plausible 24 + 5 * (4 + 4 + 0) = 64 bytes.
  EXPECT_FALSE(CSedimentHistoryLayout::Of({0.0, 3, 0.05f, 0, 2}, 5));
  EXPECT_FALSE(CSedimentHistoryLayout::Of({0.0, 3, 0.05f, 1, -4}, 5));
}

TEST_F(CaseSedimentHistory, OpensBesideItsBedAndFlowHistoryAndShowsTheFirstFrame) {
  WriteBed();
  const std::string path = WriteHistories(3);
  EXPECT_EQ(project.CheckSedimentHistoryMesh(3, 2, path), 1);
  ASSERT_EQ(project.OpenSedimentHistory(path), 1);
  EXPECT_EQ(project.History(HistoryKind::Sediment).frameCount, 3);
  EXPECT_EQ(project.History(HistoryKind::Flow2D).frameCount, 3);
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetValue(4), 13.0);
  // 34 is node 5 in frame 3, although frame 1 is shown: the initial maximum covers the whole
  // history.
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetInitialMax(), 34.0);
  EXPECT_DOUBLE_EQ(Variable("Bed Load Transport Rate").GetValue(5), 1.5);
  EXPECT_DOUBLE_EQ(Variable("Suspended Load Concentration").GetValue(0), 100.0);
  EXPECT_DOUBLE_EQ(Data()->GetField("Final Bed Composition")->GetComponent(0)->GetValue(0), 0.25);
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[21], &Variable("D50 Distribution"));
  EXPECT_EQ(settings.sedimentResultOption, 3);
}

// Writing frame 5 to a file between two shown frames must not put one stream ahead of the other.
// After frame 6 is read, surface and D50 at node 0 both have to be 60.
TEST_F(CaseSedimentHistory, BothHistoriesStayInStepThroughReadsAndWrites) {
  WriteBed();
  ASSERT_EQ(project.OpenSedimentHistory(WriteHistories(6)), 1);
  ASSERT_EQ(Read(3), 1);
  ASSERT_EQ(project.ReadSedimentHistoryFrame({1, 5, folder.File("frame.sdm"), 0, 0.0, 0.0}), 1);
  ASSERT_EQ(Read(6), 1);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 60.0);
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetValue(0), 60.0);
  EXPECT_DOUBLE_EQ(Variable("Bed Elevation").GetValue(5), 4.0);  // the flow frame's bed
  EXPECT_DOUBLE_EQ(project.CaseMesh().m_dCurrentTime, 600.0);
  const std::string frame = CTempFolder::Read(folder.File("frame.sdm"));
  // The minimum thickness is stored as a float, so 0.05 appears as 5.00000007e-02 in the text. The
  // node line holds number, row, column, layer and thickness, followed by the composition of frame
  // 5.
  const std::string head =
      "5.00000000e+02\r\n3\r\n5.00000007e-02\t1\t2\r\n1\t1\t1\t1\t5.00000000e-01\r\n"
      "1.25000000e+00\t-2.50000000e-01\t\r\n";
  EXPECT_EQ(frame.substr(0, head.size()), head);
}

// Counting the dry node would pull the minimum of the water surface down to 1, its bed level,
// instead of the 20 of node 0 in frame 2. Its magnitude stays 5, from the components 3 and 4.
TEST_F(CaseSedimentHistory, ADryNodeShowsNoVelocityButKeepsItsMagnitude) {
  WriteBed();
  ASSERT_EQ(project.OpenSedimentHistory(WriteHistories(2)), 1);
  ASSERT_EQ(Read(2), 1);
  for (const char* name : {"U Velocity (x)", "V Velocity (y)", "Eddy Viscosity", "X Shear Stress",
                           "Y Shear Stress", "Froude Number", "U Specific Discharge"})
    EXPECT_DOUBLE_EQ(Variable(name).GetValue(1), 0.0) << name;
  EXPECT_DOUBLE_EQ(Variable("Velocity Magnitude").GetValue(1), 5.0);
  EXPECT_DOUBLE_EQ(Variable("U Velocity (x)").GetValue(0), 3.0);
  // The water surface shows the wet nodes' range alone.
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetRangeMin(), 20.0);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetInitialMax(), 24.0);
}

// Range mode 0 sets the range to that of frame 2, 20 to 24. Range mode 1 then reads frames 1 and
// 3, which span 10 to 14 and 30 to 34, and must end with 10 to 34 rather than with frame 3 alone.
TEST_F(CaseSedimentHistory, GlobalRangesGrowAndLocalOnesAreTheFrames) {
  WriteBed();
  ASSERT_EQ(project.OpenSedimentHistory(WriteHistories(3)), 1);
  ASSERT_EQ(Read(2, 0), 1);
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetRangeMin(), 20.0);
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetRangeMax(), 24.0);
  ASSERT_EQ(Read(1, 1), 1);
  ASSERT_EQ(Read(3, 1), 1);
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetRangeMin(), 10.0);
  EXPECT_DOUBLE_EQ(Variable("D50 Distribution").GetRangeMax(), 34.0);
}

TEST_F(CaseSedimentHistory, AHistoryUnlikeItsBedOrWithoutItsFlowHistoryIsRefused) {
  WriteBed(1, 3);  // three classes, the history two
  const std::string path = WriteHistories(2);
  platform.ExpectNotice();
  EXPECT_EQ(project.OpenSedimentHistory(path), 0);
  ExpectMessage(platform, 0, "Fail to load sediment history file !", "QOVA_GUI-File Error");
  // A matching bed is put back first, so that the removed flow history is the only reason left for
  // the second refusal.
  WriteBed();
  std::filesystem::remove(folder.File("river_Case1/river.his"));
  platform.ExpectNotice();
  EXPECT_EQ(project.OpenSedimentHistory(path), 0);
  EXPECT_EQ(platform.Messages().size(), 2u);
  EXPECT_FALSE(project.History(HistoryKind::Sediment).stream.IsOpen());
  EXPECT_EQ(Data()->PeekVariable("D50 Distribution"), nullptr);
}

TEST_F(CaseSedimentHistory, TheMeshCheckComparesTheFirstLayerLinesIndex) {
  std::vector<SedimentNodeBytes> nodes;
  for (int m = 0; m < 5; ++m) nodes.push_back(SedimentNode(1, m, 1));
  // The fourth wet node should carry 5; 4 is the number of the dead node, so the record has the
  // right size but names the wrong node.
  nodes[3].index = 4;
  const std::string path =
      folder.Write("bad.sed", SedimentHistoryRecordBytes(1, 3, 0.05f, 1, 2, nodes));
  EXPECT_EQ(project.CheckSedimentHistoryMesh(3, 2, path), 0);
}

// The full export must be the frame count on its own line followed by exactly the text that
// exporting each frame separately gives, so a format change has to reach both paths.
TEST_F(CaseSedimentHistory, TheTextExportHoldsTheCountAndThreeFrames) {
  WriteBed();
  ASSERT_EQ(project.OpenSedimentHistory(WriteHistories(3)), 1);
  std::string frames;
  for (int frame = 1; frame <= 3; ++frame) {
    const std::string out = folder.File("f" + std::to_string(frame) + ".sdm");
    ASSERT_EQ(project.ReadSedimentHistoryFrame({1, frame, out, 0, 0.0, 0.0}), 1);
    frames += CTempFolder::Read(out);
  }
  const std::string out = folder.File("sediment.txt");
  ASSERT_EQ(project.ExportSedimentHistoryAsText(out), 1);
  EXPECT_EQ(CTempFolder::Read(out), "3\r\n" + frames);
}

}  // namespace
