#pragma once
// The flow variables of a case's 2D results, and the derivation of those a results file or a
// history frame does not hold from those it does: the water depth, the velocity magnitude, the
// specific discharges, the total shear stress and the Froude number, with the ranges the
// variables show. The derivation is values in, values out and touches no data set: the results
// loader and the history player use it alike.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "model/Variable.h"

// The flow variables in the order the results loader makes them.
namespace FlowVariable {
enum Id : int {
  kInitialBed,
  kWaterSurface,
  kWaterDepth,
  kVelocityU,
  kVelocityV,
  kVelocityMagnitude,
  kDischargeU,
  kDischargeV,
  kDischargeTotal,
  kShearX,
  kShearY,
  kShearTotal,
  kEddyViscosity,
  kFroudeNumber,
  kFlowBedElevation,
  kBankX,
  kBankY,
  kCount
};
}  // namespace FlowVariable

// One array of node values per flow variable, by FlowVariable::Id.
using FlowValues = std::array<CVariable::Values, FlowVariable::kCount>;

// The least and the greatest of some values; before any, the range of a variable without
// values.
struct FlowRange {
  double min = CVariable::kEmptyMin;
  double max = CVariable::kEmptyMax;
  void Widen(double value) {
    min = std::min(min, value);
    max = std::max(max, value);
  }
};

struct FlowRanges {
  // Over the wet nodes under water (a depth above zero): each variable from the water surface
  // to the Froude number; under kFlowBedElevation, the bed of those nodes.
  std::array<FlowRange, FlowVariable::kCount> underWater;
  // The bed of every wet node, dry or under water.
  FlowRange wetBed;
};

struct DerivedFlow {
  FlowValues values;
  FlowRanges ranges;
};

// Bank_X and Bank_Y hold zeros: written as arrays, or left empty for a loader whose variables
// set up zeros of their own (and write them only when they are read).
enum class BankColumns { Written, Left };

// values: the columns of the file, a value per node of `wet` each: the water surface, U, V, the
// two shear stresses, the eddy viscosity and the flow bed. The others are filled anew, keeping
// the memory an array brings: the initial bed is the flow bed, Bank_X and Bank_Y are zero.
// wet: 0 for a dead node, which counts in no range (a results file holds zeros for it).
DerivedFlow DeriveFlowVariables(FlowValues values, std::span<const std::uint8_t> wet,
                                BankColumns banks = BankColumns::Written);

// Bank_X or Bank_Y.
constexpr bool IsBankColumn(int id) {
  return id == FlowVariable::kBankX || id == FlowVariable::kBankY;
}
