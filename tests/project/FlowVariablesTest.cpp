// The flow variables derived from a frame's columns, node by node, and their ranges over the
// wet nodes under water.
#include "project/FlowVariables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace FlowVariable;

namespace {

// Four nodes: two under water, with velocities and shears of either sign; one wet but dry (its
// surface under its bed); one dead, with the zeros a results file holds for it.
struct Column {
  Id id;
  std::vector<double> values;
};
const std::vector<Column> kColumns = {
    {kWaterSurface, {12.5, 9.0, 0.0, 11.0}},     {kVelocityU, {3.0, 0.3, 0.0, -1.2}},
    {kVelocityV, {-4.0, 0.4, 0.0, 0.5}},         {kShearX, {0.6, 0.05, 0.0, -0.3}},
    {kShearY, {-0.8, 0.12, 0.0, 0.4}},           {kEddyViscosity, {0.02, 0.01, 0.0, 0.05}},
    {kFlowBedElevation, {10.0, 9.5, 0.0, 10.2}},
};
const std::vector<std::uint8_t> kWet = {1, 1, 0, 1};

FlowValues Columns() {
  FlowValues values;
  for (const Column& column : kColumns)
    values[column.id] = CVariable::Values(column.values.begin(), column.values.end());
  return values;
}

void ExpectRange(const FlowRange& range, double min, double max, const char* what) {
  EXPECT_NEAR(range.min, min, 1e-12) << what;
  EXPECT_NEAR(range.max, max, 1e-12) << what;
}

}  // namespace

TEST(DeriveFlowVariables, GivesEachNodeItsDepthSpeedDischargesShearAndFroudeNumber) {
  const DerivedFlow derived = DeriveFlowVariables(Columns(), kWet);
  struct Expected {
    Id id;
    std::vector<double> values;
  };
  const std::vector<Expected> table = {
      {kInitialBed, {10.0, 9.5, 0.0, 10.2}},
      {kWaterDepth, {2.5, -0.5, 0.0, 0.8}},
      {kVelocityMagnitude, {5.0, 0.5, 0.0, 1.3}},
      {kDischargeU, {7.5, -0.15, 0.0, -0.96}},
      {kDischargeV, {-10.0, -0.2, 0.0, 0.4}},
      {kDischargeTotal, {12.5, 0.25, 0.0, 1.04}},
      {kShearTotal, {1.0, 0.13, 0.0, 0.5}},
      // Speed over the root of g times depth (g = 9.8); none where the node is not under water.
      {kFroudeNumber, {1.0101525445522108, 0.0, 0.0, 0.4642857142857143}},
      {kBankX, {0.0, 0.0, 0.0, 0.0}},
      {kBankY, {0.0, 0.0, 0.0, 0.0}},
  };
  for (const Expected& expected : table) {
    const CVariable::Values& values = derived.values[expected.id];
    ASSERT_EQ(values.size(), expected.values.size()) << "variable " << expected.id;
    for (std::size_t n = 0; n < values.size(); ++n)
      EXPECT_NEAR(values[n], expected.values[n], 1e-12)
          << "variable " << expected.id << ", node " << n;
  }
  // The file's columns come back as they went in.
  for (const Column& column : kColumns)
    EXPECT_EQ(
        std::vector<double>(derived.values[column.id].begin(), derived.values[column.id].end()),
        column.values);
}

TEST(DeriveFlowVariables, RangesLeaveOutTheDeadNodeAndTheDryNodeSaveForTheWetBed) {
  const FlowRanges ranges = DeriveFlowVariables(Columns(), kWet).ranges;
  ExpectRange(ranges.underWater[kWaterSurface], 11.0, 12.5, "water surface");
  ExpectRange(ranges.underWater[kWaterDepth], 0.8, 2.5, "depth");
  ExpectRange(ranges.underWater[kVelocityU], -1.2, 3.0, "U");
  ExpectRange(ranges.underWater[kVelocityV], -4.0, 0.5, "V");
  ExpectRange(ranges.underWater[kVelocityMagnitude], 1.3, 5.0, "speed");
  ExpectRange(ranges.underWater[kDischargeU], -0.96, 7.5, "U discharge");
  ExpectRange(ranges.underWater[kDischargeV], -10.0, 0.4, "V discharge");
  ExpectRange(ranges.underWater[kDischargeTotal], 1.04, 12.5, "total discharge");
  ExpectRange(ranges.underWater[kShearX], -0.3, 0.6, "X shear");
  ExpectRange(ranges.underWater[kShearY], -0.8, 0.4, "Y shear");
  ExpectRange(ranges.underWater[kShearTotal], 0.5, 1.0, "total shear");
  ExpectRange(ranges.underWater[kEddyViscosity], 0.02, 0.05, "eddy viscosity");
  ExpectRange(ranges.underWater[kFroudeNumber], 0.4642857142857143, 1.0101525445522108, "Froude");
  ExpectRange(ranges.underWater[kFlowBedElevation], 10.0, 10.2, "bed under water");
  ExpectRange(ranges.wetBed, 9.5, 10.2, "wet bed");
}

// A player derives frame after frame into the arrays of the frame before.
TEST(DeriveFlowVariables, FillsTheArraysItIsGivenInPlace) {
  FlowValues values = Columns();
  values[kWaterDepth] = CVariable::Values(8, -1.0);
  const double* depthMemory = values[kWaterDepth].data();
  const DerivedFlow derived = DeriveFlowVariables(std::move(values), kWet);
  EXPECT_EQ(derived.values[kWaterDepth].data(), depthMemory);
  EXPECT_EQ(derived.values[kWaterDepth].size(), kWet.size());
  EXPECT_DOUBLE_EQ(derived.values[kWaterDepth][0], 2.5);
}

// A loader whose bank variables set up their own zeros has the banks left empty, and every other
// variable as a derivation that writes them gives it.
TEST(DeriveFlowVariables, LeftBanksAreEmptyAndTheRestAsWithWrittenBanks) {
  const DerivedFlow written = DeriveFlowVariables(Columns(), kWet);
  FlowValues given = Columns();
  given[kBankX] = CVariable::Values(kWet.size(), 5.0);  // memory a replaced variable brought
  const DerivedFlow left = DeriveFlowVariables(std::move(given), kWet, BankColumns::Left);
  for (int id = 0; id < kCount; ++id) {
    if (IsBankColumn(id)) {
      EXPECT_TRUE(left.values[id].empty()) << "variable " << id;
      EXPECT_EQ(left.values[id].capacity(), 0u) << "variable " << id;
      continue;
    }
    EXPECT_EQ(left.values[id], written.values[id]) << "variable " << id;
    EXPECT_EQ(left.ranges.underWater[id].min, written.ranges.underWater[id].min) << id;
    EXPECT_EQ(left.ranges.underWater[id].max, written.ranges.underWater[id].max) << id;
  }
  EXPECT_EQ(left.ranges.wetBed.min, written.ranges.wetBed.min);
  EXPECT_EQ(left.ranges.wetBed.max, written.ranges.wetBed.max);
}
