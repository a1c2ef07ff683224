/*
 * Checks how a project opens, reads, verifies and exports a binary flow history. Small builders
 * turn a frame number and a node position into values that can be worked out by hand, pack them
 * into records and write them to a temporary folder. The fixture loads a mesh first, because
 * records carry values for its active nodes. Tests that read frames open a history before that,
 * then look at the variables, the mesh and the stream state, which the calls share. Bank erosion
 * histories come last, on a larger mesh with a georeference.
 */
#include "project/CaseFlowHistory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "MeshFileFixture.h"
#include "MessageExpectations.h"
#include "formats/FlowHistoryRecord.h"
#include "io/NumberFormat.h"
#include "project/CaseMesh.h"

namespace {

// The active nodes of the 3 x 2 mesh (node 3 is dead); the second of them is dry in every
// frame (its water surface is its bed).
const int kActive[] = {0, 1, 2, 4, 5};
// A position in kActive, not a mesh node index; the two agree here because the dead node comes
// later.
constexpr int kDry = 1;

// Bed at position m of kActive: m in frame 1, then a quarter higher per frame, so Bed(5, 4) = 4 +
// 0.25 * 4 = 5. Quarters are exact in float, which lets the tests compare without a tolerance.
float Bed(int frame, int m) {
  return static_cast<float>(m) + 0.25f * static_cast<float>(frame - 1);
}

// The stored index counts from 1, so m = 3 (mesh node 4) is written as 5. Wet surfaces are 10 *
// frame + m, which makes a wrong frame or node show in the number: 24 can only be frame 2,
// position 4.
HistoryNodeBytes Node(int frame, int m) {
  HistoryNodeBytes node;
  node.index = kActive[m] + 1;
  node.u = static_cast<float>(frame);
  node.v = 0.5f * static_cast<float>(m);
  node.eddy = 0.125f * static_cast<float>(frame);
  node.bed = Bed(frame, m);
  node.surface = m == kDry ? node.bed : 10.0f * static_cast<float>(frame) + static_cast<float>(m);
  node.shearX = 1.0f;
  node.shearY = static_cast<float>(frame);
  node.fifth = 7.0f;
  node.bankX = 100.0f + static_cast<float>(frame + m);
  node.bankY = 200.0f + static_cast<float>(m);
  return node;
}

// The two times differ by a half so that tests can tell them apart: the first ends up as the
// variables' time, the second as the mesh's current time. Frame 2 gives 120 and 120.5.
std::string Record(int frame, bool bank = false) {
  std::vector<HistoryNodeBytes> nodes;
  for (int m = 0; m < 5; ++m) nodes.push_back(Node(frame, m));
  return FlowHistoryRecordBytes(60.0 * frame, 60.0 * frame + 0.5, nodes, bank);
}

std::string History(int frames, bool bank = false) {
  std::string bytes;
  for (int frame = 1; frame <= frames; ++frame) bytes += Record(frame, bank);
  return bytes;
}

// The defaulted comparison is exact, so ranges written as numbers must be values that float holds
// without rounding. Inside the macros a Range{a, b} needs its own parentheses, or the preprocessor
// splits it at the comma.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

class CaseFlowHistory : public MeshFileTest {
 protected:
  void SetUp() override { LoadGeometry(kThreeByTwo); }

  std::string WriteHistory(const std::string& bytes, const char* name = "river.his") {
    return folder.Write(name, bytes);
  }
  CVariable& Variable(const std::string& name) { return *Data()->GetVariable(name); }
  Range ValueRange(const std::string& name) {
    return {Variable(name).GetValueMin(), Variable(name).GetValueMax()};
  }
  Range SecondRange(const std::string& name) {
    return {Variable(name).GetRangeMin(), Variable(name).GetRangeMax()};
  }
  Range ThirdRange(const std::string& name) {
    return {Variable(name).GetInitialMin(), Variable(name).GetInitialMax()};
  }
  // The leading 0 loads the frame into the variables, and the path stays empty because nothing is
  // written; the export tests pass 1 and a path instead. min and max are there for range mode 2.
  int Read(int frame, int rangeMode = 0, double min = 0.0, double max = 0.0) {
    return project.ReadFlowHistoryFrame({0, frame, std::string(), rangeMode, min, max});
  }
};

TEST_F(CaseFlowHistory, OpenCountsTheFramesAndShowsTheFirstWithTheRangesOverEveryWetFrame) {
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(5))), 1);
  const HistoryStream& history = project.History(HistoryKind::Flow2D);
  EXPECT_EQ(history.frameCount, 5);
  // A 16-byte head plus 48 bytes for each of the 5 active nodes makes 256; the dead node has no
  // entry.
  EXPECT_EQ(history.recordSize, 16 + 48 * 5);
  // Frame 1 is already shown, yet the counter stays at 0 until a frame is read by number.
  EXPECT_EQ(history.currentFrame, 0);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 10.0);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetTime(), 60.0);
  EXPECT_DOUBLE_EQ(project.CaseMesh().m_dCurrentTime, 60.5);
  // Dry node 1 (surface 1) lies outside the flow ranges; the wet surfaces span 10 .. 54.
  EXPECT_EQ(ValueRange("Water Surface"), (Range{10.0, 54.0}));
  EXPECT_EQ(ThirdRange("Water Surface"), (Range{10.0, 54.0}));
  // The second range is what storing the first frame widened, dry node included.
  EXPECT_EQ(SecondRange("Water Surface"), (Range{1.0, 14.0}));
  EXPECT_EQ(ThirdRange("Flw Bed Elevation"), (Range{0.0, 5.0}));
  // The table is indexed by variable id and must hold the very objects of the data set, so
  // addresses are compared.
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[6], &Variable("Water Surface"));
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[25], &Variable("Flw Bed Elevation"));
  // Node 4 is position 3, so the open has put the mesh on frame 1's bed, Bed(1, 3) = 3.
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[4].z, 3.0);
}

TEST_F(CaseFlowHistory, EachFrameReadGivesItsOwnRecordWhateverTheOrder) {
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(5))), 1);
  // The order steps back, repeats a frame and skips ahead, so a reader that relied on its last
  // position in the file would fail.
  for (const int frame : {3, 1, 2, 2, 5}) {
    ASSERT_EQ(Read(frame), 1) << frame;
    EXPECT_EQ(project.History(HistoryKind::Flow2D).currentFrame, frame);
    EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 10.0 * frame);
    EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(5), 10.0 * frame + 4);
    EXPECT_DOUBLE_EQ(Variable("U Velocity (x)").GetValue(4), frame);
    EXPECT_DOUBLE_EQ(Variable("Water Surface").GetTime(), 60.0 * frame);
    EXPECT_DOUBLE_EQ(project.CaseMesh().m_dCurrentTime, 60.0 * frame + 0.5);
    EXPECT_DOUBLE_EQ(Mesh()->Nodes()[5].z, Bed(frame, 4));
    // Position 2 has u = frame and v = 1, hence the speed sqrt(frame * frame + 1). In frame 3 the
    // surface is 32 and the bed 2.5, so the depth is 29.5.
    const double depth = 10.0 * frame + 2 - Bed(frame, 2);
    EXPECT_DOUBLE_EQ(Variable("Froude Number").GetValue(2),
                     std::sqrt(frame * frame + 1.0) / std::sqrt(9.8 * depth));
    EXPECT_DOUBLE_EQ(Variable("Froude Number").GetValue(1), 0.0);  // dry
  }
}

TEST_F(CaseFlowHistory, RangeModesSetTheSecondRangeAndLeaveTheThird) {
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(5))), 1);
  ASSERT_EQ(Read(2, 0), 1);  // local: the frame's wet range
  // Wet nodes alone count here, from 20 at position 0 to 24 at position 4; the dry node's 1.25
  // stays out.
  EXPECT_EQ(SecondRange("Water Surface"), (Range{20.0, 24.0}));
  EXPECT_EQ(ValueRange("Water Surface"), (Range{1.25, 54.0}));  // widened by the dry node
  EXPECT_EQ(ThirdRange("Water Surface"), (Range{10.0, 54.0}));
  EXPECT_EQ(SecondRange("Flw Bed Elevation"), (Range{0.25, 4.25}));

  ASSERT_EQ(Read(3, 1), 1);  // global: emptied, then widened by every active node
  // The low end is the dry node, Bed(3, 1) = 1 + 0.5, and the high end is 30 + 4.
  EXPECT_EQ(SecondRange("Water Surface"), (Range{1.5, 34.0}));
  EXPECT_EQ(ThirdRange("Water Surface"), (Range{10.0, 54.0}));
  // The flow bed's second range is never emptied: in mode 1 it keeps growing.
  ASSERT_EQ(Read(5, 1), 1);
  // The 0.25 is left over from frame 2: frame 5 by itself starts at Bed(5, 0) = 1 and just raises
  // the top to 5.
  EXPECT_EQ(SecondRange("Flw Bed Elevation"), (Range{0.25, 5.0}));

  const Range third = ThirdRange("Froude Number");
  ASSERT_EQ(Read(4, 2, -5.0, 5.0), 1);  // customised, whatever the values
  EXPECT_EQ(SecondRange("Water Surface"), (Range{-5.0, 5.0}));
  EXPECT_EQ(SecondRange("Froude Number"), (Range{-5.0, 5.0}));
  EXPECT_EQ(SecondRange("Flw Bed Elevation"), (Range{-5.0, 5.0}));
  EXPECT_EQ(ThirdRange("Froude Number"), third);
}

TEST_F(CaseFlowHistory, AFixedBedLeavesTheMeshAloneFromFrameToFrame) {
  std::string bytes;
  for (int frame = 1; frame <= 2; ++frame) {
    std::vector<HistoryNodeBytes> nodes;
    for (int m = 0; m < 5; ++m) {
      // Both frames take the bed of frame 1 and differ in the surface alone. Node 1 is wet here,
      // since its surface is raised above its bed by the frame number.
      HistoryNodeBytes node = Node(1, m);
      node.surface += static_cast<float>(frame);
      nodes.push_back(node);
    }
    bytes += FlowHistoryRecordBytes(frame, frame, nodes);
  }
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(bytes)), 1);
  // Taken after the open, which sets the mesh to the first bed. Reading forwards and back must not
  // raise it, because no node's z has to change.
  const std::uint64_t revision = Mesh()->Revision();
  ASSERT_EQ(Read(2), 1);
  ASSERT_EQ(Read(1), 1);
  EXPECT_EQ(Mesh()->Revision(), revision);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 11.0);
}

TEST_F(CaseFlowHistory, AMeshOrBedChangedBetweenFramesOfAFixedBedFollowsTheBedAgain) {
  std::string bytes;
  for (int frame = 1; frame <= 3; ++frame) {
    std::vector<HistoryNodeBytes> nodes;
    // The three beds are identical, so comparing a frame with the one before finds nothing to do;
    // the mesh has to be looked at too for the edit below to be noticed.
    for (int m = 0; m < 5; ++m) nodes.push_back(Node(1, m));
    bytes += FlowHistoryRecordBytes(frame, frame, nodes);
  }
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(bytes)), 1);
  ASSERT_EQ(Read(1), 1);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[kActive[4]].z, Bed(1, 4));
  // The user lowers a node between two frames of the same bed.
  Mesh()->EditNodes()[kActive[4]].z = -3.0;
  ASSERT_EQ(Read(2), 1);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[kActive[4]].z, Bed(1, 4));
  // Another load leaves the shown bed and the mesh apart: the frame's bed is not the one
  // before it, so the mesh follows it again.
  Variable("Flw Bed Elevation").WriteValueInPlace(kActive[2], -4.0);
  // Variable and mesh now agree on -4 with each other but not with the file, so comparing just
  // those two would miss the change. The revision is read after this edit, so that a later
  // difference comes from the frame read.
  Mesh()->EditNodes()[kActive[2]].z = -4.0;
  const std::uint64_t revision = Mesh()->Revision();
  ASSERT_EQ(Read(3), 1);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[kActive[2]].z, Bed(1, 2));
  EXPECT_NE(Mesh()->Revision(), revision);
}

TEST_F(CaseFlowHistory, TheMeshCheckComparesEveryStoredIndexWithTheNodesOwn) {
  const std::string good = WriteHistory(History(2));
  // No history is open here: the check reads the file by itself, and on success the first record's
  // second time, 60.5, is the mesh's current time.
  EXPECT_EQ(project.CheckFlowHistoryMesh(3, 2, good), 1);
  EXPECT_DOUBLE_EQ(project.CaseMesh().m_dCurrentTime, 60.5);
  std::vector<HistoryNodeBytes> nodes;
  for (int m = 0; m < 5; ++m) nodes.push_back(Node(1, m));
  nodes[3].index = 4;  // the dead node's index where node 5's belongs
  const std::string bad = WriteHistory(FlowHistoryRecordBytes(1, 2, nodes), "bad.his");
  EXPECT_EQ(project.CheckFlowHistoryMesh(3, 2, bad), 0);
  // Swapped dimensions also give 6 nodes, yet they must be refused.
  EXPECT_EQ(project.CheckFlowHistoryMesh(2, 3, good), 0);
  EXPECT_EQ(project.CheckFlowHistoryMesh(3, 2, WriteHistory("short", "short.his")), 0);
}

TEST_F(CaseFlowHistory, AFileShorterThanARecordOrMissingIsRefusedAndNothingChanges) {
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(2))), 1);
  ASSERT_EQ(Read(2), 1);
  const double surface = Variable("Water Surface").GetValue(0);
  // One file ends inside its first record (100 of 256 bytes), the other does not exist.
  for (const std::string& path :
       {WriteHistory(History(1).substr(0, 100), "short.his"), folder.File("none.his")}) {
    platform.ExpectNotice();
    EXPECT_EQ(project.OpenFlowHistory(path), 0);
  }
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(platform, 1, "Failed to load flow history file !", "QOVA_GUI-File Error");
  const HistoryStream& history = project.History(HistoryKind::Flow2D);
  EXPECT_EQ(history.frameCount, 2);
  EXPECT_EQ(history.currentFrame, 2);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), surface);
}

TEST_F(CaseFlowHistory, AShortLastRecordCountsAsAFrameButReadingItChangesNothing) {
  // Three whole records and 40 bytes of a fourth: the count rounds up to 4, so a counted frame is
  // not always one that can be read.
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(3) + Record(4).substr(0, 40))), 1);
  EXPECT_EQ(project.History(HistoryKind::Flow2D).frameCount, 4);
  ASSERT_EQ(Read(3), 1);
  EXPECT_EQ(Read(4), 0);
  EXPECT_EQ(project.History(HistoryKind::Flow2D).currentFrame, 3);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 30.0);
  // Frame numbers run from 1 to the count, so 0 and 5 fall just outside.
  EXPECT_EQ(Read(0), 0);
  EXPECT_EQ(Read(5), 0);
}

TEST_F(CaseFlowHistory, AWrittenFrameIsAResultsFileTheResultsLoaderReadsBack) {
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(3))), 1);
  const std::string out = folder.File("frame.flw");
  // The leading 1 sends the frame to the file instead of the variables, so node 0 still shows
  // frame 1's surface.
  ASSERT_EQ(project.ReadFlowHistoryFrame({1, 2, out, 0, 0.0, 0.0}), 1);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 10.0);  // nothing loaded
  std::string expected = "1.20000000e+02\t1.20500000e+02\t0\r\n";
  for (int m = 0; m < 5; ++m) {
    const HistoryNodeBytes node = Node(2, m);
    const auto s = [](float value) { return FormatScientific8(value); };
    // The third and fourth numbers are 1 for each node, not its row and column, and the results
    // loader still accepts the file.
    expected += std::to_string(node.index) + "\t" + std::to_string(node.index) + "\t1\t1\r\n";
    expected += s(node.u) + "\t" + s(node.v) + "\t" + s(node.eddy) + "\r\n";
    expected += s(node.surface) + "\t" + s(node.bed) + "\t" + s(node.shearX) + "\t" +
                s(node.shearY) + "\t" + s(node.fifth) + "\r\n";
  }
  EXPECT_EQ(CTempFolder::Read(out), expected);
  ASSERT_EQ(project.LoadFlowResults(out, settings.projectBasePath), 1);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(5), 24.0);
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetTime(), 120.0);
  EXPECT_DOUBLE_EQ(Variable("Eddy Viscosity").GetValue(0), 0.25);
}

TEST_F(CaseFlowHistory, TheTextExportHoldsTheCountAndEveryWholeFrame) {
  ASSERT_EQ(project.OpenFlowHistory(WriteHistory(History(3) + Record(4).substr(0, 40))), 1);
  // The expected text is joined from single-frame exports, which holds both ways of writing a
  // frame to the same bytes. The cut fourth record is missing from the frames and from the count
  // line, although the open counted it.
  std::string frames;
  for (int frame = 1; frame <= 3; ++frame) {
    const std::string out = folder.File("frame" + std::to_string(frame) + ".flw");
    ASSERT_EQ(project.ReadFlowHistoryFrame({1, frame, out, 0, 0.0, 0.0}), 1);
    frames += CTempFolder::Read(out);
  }
  const std::string out = folder.File("history.txt");
  ASSERT_EQ(project.ExportFlowHistoryAsText(out), 1);
  EXPECT_EQ(CTempFolder::Read(out), "3\r\n" + frames);
  EXPECT_EQ(project.History(HistoryKind::Flow2D).currentFrame, 3);

  platform.ExpectNotice();
  const std::string nowhere = folder.File("no-folder/history.txt");
  EXPECT_EQ(project.ExportFlowHistoryAsText(nowhere), 0);
  ExpectMessage(platform, 0,
                "The file " + nowhere + " may be write protected or used by other application.",
                "QOVA_GUI-File Save Error");
}

// A 3 x 3 mesh whose centre node is normal and whose corner node 2 is dead.
const char* const kThreeByThree =
    "3\t3\n"
    "0\t0\t10\t5\t-20000\t0.03\n"
    "1\t0\t10\t5\t-20000\t0.03\n"
    "2\t0\t10\t5\t-10000\t0.03\n"
    "0\t1\t10\t5\t-20000\t0.03\n"
    "1\t1\t10\t5\t0\t0.03\n"
    "2\t1\t10\t5\t-20000\t0.03\n"
    "0\t2\t10\t5\t-20000\t0.03\n"
    "1\t2\t10\t5\t-20000\t0.03\n"
    "2\t2\t10\t5\t-20000\t0.03\n";

TEST_F(CaseFlowHistory, BankMeshesTakeTheInverseGeoreferenceAndDryNodesCountInTheRanges) {
  LoadGeometry(kThreeByThree);
  settings.geoX0 = 100.0;
  settings.geoY0 = 50.0;
  settings.geoCos = 0.6;
  settings.geoSin = 0.8;
  const int active[] = {0, 1, 3, 4, 5, 6, 7, 8};
  std::string bytes;
  for (int frame = 1; frame <= 3; ++frame) {
    std::vector<HistoryNodeBytes> nodes;
    for (int m = 0; m < 8; ++m) {
      HistoryNodeBytes node;
      node.index = active[m] + 1;
      node.bed = static_cast<float>(m);
      node.surface = m == 0 ? 0.0f : node.bed + 1.0f;  // node 0 lies dry
      // Mesh coordinates: the column shifted by the frame number, and twice the row. The next
      // lines turn and shift them forwards, so the inverse must give them back. Node 5 in frame 1
      // is (3, 2), stored as 1.8 - 1.6 + 100 = 100.2 and 2.4 + 1.2 + 50 = 53.6.
      const double x = frame + active[m] % 3, y = 2.0 * (active[m] / 3);
      node.bankX = static_cast<float>(x * 0.6 - y * 0.8 + 100.0);
      node.bankY = static_cast<float>(x * 0.8 + y * 0.6 + 50.0);
      nodes.push_back(node);
    }
    bytes += FlowHistoryRecordBytes(frame, frame, nodes, true);
  }
  ASSERT_EQ(project.OpenBankErosionHistory(WriteHistory(bytes, "river.geo_his")), 1);
  // Bank records take 56 bytes a node instead of 48, here 16 + 56 * 8 = 464.
  EXPECT_EQ(project.History(HistoryKind::BankErosion).recordSize, 16 + 56 * 8);
  EXPECT_EQ(ThirdRange("Water Surface"), (Range{0.0, 8.0}));  // the dry node counts
  EXPECT_EQ(Mesh()->Nodes()[4].z, 5.0);                       // the open leaves z alone
  for (int k = 1; k <= 3; ++k) {
    // The open makes a mesh block for each frame, found under the negated frame number, -1 to -3.
    // Its bed comes from the record and its node codes match the base mesh, dead corner included.
    const CMeshBlock* bank = Case().PeekMeshBlockById(-k);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->GetName(), "BankMesh_" + std::to_string(k));
    EXPECT_NEAR(bank->Nodes()[5].x, k + 2.0, 1e-4);
    EXPECT_NEAR(bank->Nodes()[5].y, 2.0, 1e-4);
    EXPECT_DOUBLE_EQ(bank->Nodes()[5].z, 4.0);
    EXPECT_EQ(bank->Nodes()[4].code, 0);
    EXPECT_EQ(bank->Nodes()[5].code, -20000);
    EXPECT_EQ(bank->Nodes()[2].code, -10000);
    EXPECT_GT(bank->cellCount, 0);
  }
  ASSERT_EQ(project.ReadBankErosionHistoryFrame({0, 2, std::string(), 0, 0.0, 0.0}), 1);
  EXPECT_EQ(SecondRange("Water Surface"), (Range{0.0, 8.0}));
  // The variable keeps the stored, georeferenced coordinate, 2.4 - 1.6 + 100 = 100.8; the inverse
  // is applied to the bank mesh alone. The tolerance allows for the rounding to float.
  EXPECT_NEAR(Variable("Bank_X").GetValue(5), 4.0 * 0.6 - 2.0 * 0.8 + 100.0, 1e-4);
  // Unlike the open, reading a frame moves the mesh to its bed: node 4 is position 3, so its z
  // goes from 5 to 3.
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[4].z, 3.0);
}

}  // namespace
