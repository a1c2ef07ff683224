/*
 * Completes per-node flow columns in one pass: each node goes through DeriveFlowNode, its results
 * are appended to the derived arrays, and a node that is not dead then widens the ranges. The
 * input columns are indexed unchecked, so each needs a value for every entry of wet.
 */
#include "project/FlowVariables.h"

#include <utility>

using namespace FlowVariable;

namespace {

// The variables whose ranges are kept over the wet nodes under water.
constexpr int kFirstShown = kWaterSurface;
constexpr int kLastShown = kFroudeNumber;

// The arrays filled here, a value per node; appended node by node, so that new memory is written
// once, never zeroed first.
constexpr std::array<Id, 10> kDerived = {
    kInitialBed,     kWaterDepth, kVelocityMagnitude, kDischargeU, kDischargeV,
    kDischargeTotal, kShearTotal, kFroudeNumber,      kBankX,      kBankY};

}  // namespace

DerivedFlow DeriveFlowVariables(FlowValues values, std::span<const std::uint8_t> wet,
                                BankColumns banks) {
  const std::size_t count = wet.size();
  const bool writeBanks = banks == BankColumns::Written;
  for (Id id : kDerived) {
    if (IsBankColumn(id) && !writeBanks) {
      // Swapping with a temporary frees the memory too, where clear() would keep it.
      CVariable::Values().swap(values[id]);
      continue;
    }
    values[id].clear();
    values[id].reserve(count);
  }
  // These pointers stay valid while the derived arrays grow, as no input column is in kDerived.
  const double* surface = values[kWaterSurface].data();
  const double* velocityU = values[kVelocityU].data();
  const double* velocityV = values[kVelocityV].data();
  const double* shearX = values[kShearX].data();
  const double* shearY = values[kShearY].data();
  const double* bedElevation = values[kFlowBedElevation].data();
  FlowRanges ranges;
  for (std::size_t n = 0; n < count; ++n) {
    const double bed = bedElevation[n];
    const DerivedFlowNode node =
        DeriveFlowNode(surface[n], bed, velocityU[n], velocityV[n], shearX[n], shearY[n]);
    const double depth = node.depth;
    values[kInitialBed].push_back(bed);
    values[kWaterDepth].push_back(depth);
    values[kVelocityMagnitude].push_back(node.magnitude);
    values[kDischargeU].push_back(node.dischargeU);
    values[kDischargeV].push_back(node.dischargeV);
    values[kDischargeTotal].push_back(node.dischargeTotal);
    values[kShearTotal].push_back(node.shearTotal);
    values[kFroudeNumber].push_back(node.froude);
    if (writeBanks) {
      values[kBankX].push_back(0.0);
      values[kBankY].push_back(0.0);
    }
    if (!wet[n]) continue;
    ranges.wetBed.Widen(bed);
    // Surface 2 over bed 3 gives depth -1: the bed widens wetBed alone, and underWater stays as it
    // was.
    if (depth > 0.0) {
      // Runs after the appends, since it reads entry n of derived arrays as well as of inputs.
      for (int shown = kFirstShown; shown <= kLastShown; ++shown)
        ranges.underWater[shown].Widen(values[shown][n]);
      ranges.underWater[kFlowBedElevation].Widen(bed);
    }
  }
  return {std::move(values), ranges};
}
