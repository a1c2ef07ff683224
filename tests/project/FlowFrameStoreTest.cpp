/*
 * Builds a synthetic mesh and checks that storing a history frame, and scanning several, gives the
 * same numbers as a plain loop over single nodes. NodeOf makes the raw values of a node from its
 * number and frame alone, so the record bytes and the expected results spring from the same
 * source. RecordOf turns those values into file bytes for the code under test, while ValuesOf and
 * RangesOf derive the expected values and ranges. The comparisons are exact, with no tolerance, so
 * a float or double step done differently shows up as a failure.
 */
#include "project/FlowFrameStore.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FlowHistoryBytes.h"
#include "TempFolder.h"
#include "io/BinaryReader.h"

using namespace FlowVariable;

namespace {

// A mesh large enough to be stored in several chunks and scanned in several pieces: every
// seventh node and a stretch of 1000 are dead (so runs of nodes break off mid-block), a band
// of nodes is dry and some stand exactly at the bed.
constexpr int kNodes = 400 * 400;

// Numbers are zero-based and ascending, and the value check in the first test relies on that
// order. Nodes 3, 10, 17 and so on are left out, as are 50000 to 50999.
std::vector<std::uint32_t> ActiveNodes() {
  std::vector<std::uint32_t> active;
  for (int n = 0; n < kNodes; ++n)
    if (n % 7 != 3 && (n < 50000 || n >= 51000)) active.push_back(static_cast<std::uint32_t>(n));
  return active;
}

// The stored index counts from one, so node 0 is written as 1.
HistoryNodeBytes NodeOf(std::uint32_t n, int frame) {
  HistoryNodeBytes node;
  node.index = static_cast<int>(n) + 1;
  // The frame number shifts the velocities, eddy viscosity and shears, so values taken from the
  // wrong frame do not match. Node 1000 in frame 2 gives 3 * 0.01 + 2 = 2.03.
  const float f = static_cast<float>(n % 997) * 0.01f + static_cast<float>(frame);
  node.u = 0.3f * f - 1.0f;
  node.v = -0.2f * f + 0.5f;
  node.eddy = 0.001f * f;
  node.bed = 10.0f - 0.0001f * static_cast<float>(n % 5000);
  const bool dry = n % 1000 < 120;
  // The test for a surface at the bed comes first: node 0 lies in the dry band too, yet gets depth
  // zero rather than -0.25.
  node.surface = n % 613 == 0 ? node.bed : node.bed + (dry ? -0.25f : 0.01f * f + 0.1f);
  node.shearX = 0.05f * f;
  node.shearY = -0.03f * f;
  node.bankX = 1000.0f + static_cast<float>(n % 400);
  node.bankY = 2000.0f + static_cast<float>(n / 400);
  return node;
}

std::string RecordOf(const std::vector<std::uint32_t>& active, int frame, bool bank) {
  std::vector<HistoryNodeBytes> nodes;
  nodes.reserve(active.size());
  for (const std::uint32_t n : active) nodes.push_back(NodeOf(n, frame));
  return FlowHistoryRecordBytes(100.0 * frame, 100.0 * frame + 1.0, nodes, bank);
}

// What one node shows, derived one node at a time.
std::array<double, kCount> ValuesOf(const HistoryNodeBytes& node, bool zeroDryNodes) {
  // The per-node derivation is taken as given here; what the tests check is that the bulk code
  // agrees with it.
  const DerivedFlowNode d =
      DeriveFlowNode(node.surface, node.bed, node.u, node.v, node.shearX, node.shearY);
  // A node exactly at its bed counts as dry, since its depth of zero is not above zero.
  const bool dry = !(d.depth > 0.0);
  const auto shown = [&](double value) { return zeroDryNodes && dry ? 0.0 : value; };
  std::array<double, kCount> v{};
  v[kWaterSurface] = node.surface;
  v[kWaterDepth] = d.depth;
  v[kVelocityU] = shown(node.u);
  v[kVelocityV] = shown(node.v);
  // Speed, like total shear below, does not pass through shown, so a dry node keeps its derived
  // value even when dry nodes are zeroed.
  v[kVelocityMagnitude] = d.magnitude;
  v[kDischargeU] = shown(d.dischargeU);
  v[kDischargeV] = shown(d.dischargeV);
  v[kDischargeTotal] = shown(d.dischargeTotal);
  v[kShearX] = shown(node.shearX);
  v[kShearY] = shown(node.shearY);
  v[kShearTotal] = d.shearTotal;
  v[kEddyViscosity] = shown(node.eddy);
  v[kFroudeNumber] = shown(d.froude);
  v[kFlowBedElevation] = node.bed;
  v[kBankX] = node.bankX;
  v[kBankY] = node.bankY;
  return v;
}

// The ranges of frame `frame`, over every active node and over those under water, taken one
// node at a time.
FlowFrameRanges RangesOf(const std::vector<std::uint32_t>& active, int frame, bool zeroDryNodes,
                         int last) {
  FlowFrameRanges ranges;
  for (const std::uint32_t n : active) {
    const std::array<double, kCount> v = ValuesOf(NodeOf(n, frame), zeroDryNodes);
    for (int k = kWaterSurface; k <= last; ++k) {
      // Dry nodes widen this range as well, with zeros for the zeroed variables when zeroDryNodes
      // is set.
      ranges.active[k].Widen(v[k]);
      if (v[kWaterDepth] > 0.0) ranges.underWater[k].Widen(v[k]);
    }
  }
  return ranges;
}

// Variables after last are not compared, because the flow layout has no bank columns to give them
// a range.
void ExpectSameRanges(const std::array<FlowRange, kCount>& got,
                      const std::array<FlowRange, kCount>& want, int last) {
  for (int k = kWaterSurface; k <= last; ++k) {
    EXPECT_EQ(got[k].min, want[k].min) << kFlowVariableNames[k].name;
    EXPECT_EQ(got[k].max, want[k].max) << kFlowVariableNames[k].name;
  }
}

}  // namespace

TEST(FlowFrameStore, ALargeMeshIsStoredAsOneNodeAtATimeWouldStoreIt) {
  const std::vector<std::uint32_t> active = ActiveNodes();
  // Written to every node beforehand, so a store that touches a dead node, or skips an active one,
  // is noticed.
  constexpr double kDead = 42.0;
  const struct {
    FlowFrameStore store;
    int last;
  } cases[] = {{{FlowHistoryLayout::Flow, false}, kFlowBedElevation},
               {{FlowHistoryLayout::Flow, true}, kFlowBedElevation},
               {{FlowHistoryLayout::BankErosion, false}, kBankY}};
  for (const auto& c : cases) {
    const bool bank = c.store.layout == FlowHistoryLayout::BankErosion;
    SCOPED_TRACE(std::string(bank ? "bank" : "flow") +
                 (c.store.zeroDryNodes ? ", dry zeroed" : ""));
    const std::string record = RecordOf(active, 2, bank);
    std::array<CVariable, kCount> variables;
    FlowTargets targets{};
    for (int k = kWaterSurface; k <= c.last; ++k) {
      variables[k].SetUp(kFlowVariableNames[k].name, kFlowVariableNames[k].id, 400, 400, 1);
      for (int n = 0; n < kNodes; ++n) variables[k].WriteValueInPlace(n, kDead);
      targets[k] = &variables[k];
    }
    const FlowFrameRanges ranges = StoreFlowFrame(
        reinterpret_cast<const std::uint8_t*>(record.data()), c.store, active, targets);

    const FlowFrameRanges want = RangesOf(active, 2, c.store.zeroDryNodes, c.last);
    ExpectSameRanges(ranges.active, want.active, c.last);
    ExpectSameRanges(ranges.underWater, want.underWater, c.last);
    // Walks the active list in step with n and moves on only at a match, which needs the list in
    // ascending order.
    std::size_t m = 0;
    int wrong = 0;
    for (int n = 0; n < kNodes; ++n) {
      const bool isActive = m < active.size() && active[m] == static_cast<std::uint32_t>(n);
      std::array<double, kCount> expected{};
      if (isActive) expected = ValuesOf(NodeOf(active[m++], 2), c.store.zeroDryNodes);
      for (int k = kWaterSurface; k <= c.last; ++k) {
        const double value = variables[k].GetValue(n);
        // The count goes up only on a mismatch, and just the first five are reported, so a broken
        // store does not print a line for each of 160000 nodes.
        if (value != (isActive ? expected[k] : kDead) && wrong++ < 5)
          ADD_FAILURE() << kFlowVariableNames[k].name << " at node " << n << ": " << value;
      }
    }
    EXPECT_EQ(wrong, 0);
    // The variable's own limits must equal the range over active nodes, dry ones included. The 42
    // left at dead nodes must not widen them: beds lie between 9.5 and 10.
    for (int k = kWaterSurface; k <= c.last; ++k) {
      EXPECT_EQ(variables[k].GetValueMin(), want.active[k].min);
      EXPECT_EQ(variables[k].GetValueMax(), want.active[k].max);
      EXPECT_EQ(variables[k].GetRangeMin(), want.active[k].min);
      EXPECT_EQ(variables[k].GetRangeMax(), want.active[k].max);
    }
  }
}

TEST(FlowFrameStore, AScanGivesEachFramesRangesAndStopsBeforeAFrameNotWhole) {
  const std::vector<std::uint32_t> active = ActiveNodes();
  CTempFolder folder;
  const struct {
    FlowFrameStore store;
    int last;
  } cases[] = {{{FlowHistoryLayout::Flow, false}, kFlowBedElevation},
               {{FlowHistoryLayout::BankErosion, false}, kBankY}};
  for (const auto& c : cases) {
    const bool bank = c.store.layout == FlowHistoryLayout::BankErosion;
    SCOPED_TRACE(bank ? "bank" : "flow");
    std::string bytes;
    for (int frame = 1; frame <= 3; ++frame) bytes += RecordOf(active, frame, bank);
    // Each frame writes the same active nodes, so the three records are equally long and the
    // division is exact.
    const std::uint64_t recordBytes = bytes.size() / 3;
    // The fourth record breaks off in its nodes.
    bytes += RecordOf(active, 4, bank).substr(0, recordBytes / 2);
    const std::string path = folder.Write(bank ? "case.geo_his" : "case.his", bytes);

    CBinaryReader file(path);
    // Frames count from one. The scan is asked for 2 and 4 as its bounds, but only frames 2 and 3
    // come back because the fourth record is cut short.
    const std::vector<FlowFrameRanges> scanned =
        ScanFlowHistoryFrames(file, path, c.store, recordBytes, active, 2, 4);
    // Stops the case here on a wrong count, since the loop below indexes the result.
    ASSERT_EQ(scanned.size(), 2u);
    for (int frame = 2; frame <= 3; ++frame) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const FlowFrameRanges want = RangesOf(active, frame, false, c.last);
      const FlowFrameRanges& got = scanned[static_cast<std::size_t>(frame - 2)];
      ExpectSameRanges(got.underWater, want.underWater, c.last);
      // The bank-erosion history's ranges take in its dry nodes.
      if (bank) ExpectSameRanges(got.active, want.active, c.last);
    }
  }
}
