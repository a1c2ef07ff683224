#pragma once
// The flow variables of a case's 2D results, and the derivation of those a results file or a
// history frame does not hold from those it does: the water depth, the velocity magnitude, the
// specific discharges, the total shear stress and the Froude number, with the ranges the
// variables show. The derivation is values in, values out and touches no data set: the results
// loader and the history player use it alike.

#include <algorithm>
#include <array>
#include <cmath>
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

// The name of each flow variable by FlowVariable::Id, and its id, which is also its slot in the
// case's variable table (all but the initial bed, which has none).
struct FlowVariableName {
  const char* name;
  int id;
};

inline constexpr std::array<FlowVariableName, FlowVariable::kCount> kFlowVariableNames = {{
    {"IniBed", 49},
    {"Water Surface", 6},
    {"Water Depth", 7},
    {"U Velocity (x)", 8},
    {"V Velocity (y)", 9},
    {"Velocity Magnitude", 10},
    {"U Specific Discharge", 11},
    {"V Specific Discharge", 12},
    {"Total Specific Discharge", 13},
    {"X Shear Stress", 14},
    {"Y Shear Stress", 15},
    {"Total Shear Stress", 16},
    {"Eddy Viscosity", 17},
    {"Froude Number", 18},
    {"Flw Bed Elevation", 25},
    {"Bank_X", 26},
    {"Bank_Y", 27},
}};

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

// What one node's results give besides themselves.
struct DerivedFlowNode {
  double depth = 0.0;
  double magnitude = 0.0;
  double dischargeU = 0.0, dischargeV = 0.0, dischargeTotal = 0.0;
  double shearTotal = 0.0;
  double froude = 0.0;
};

// The one derivation of a node's values: the depth over the bed, the magnitudes by the root of
// the sum of squares, the specific discharges H U and H V, the Froude number for a depth above
// zero (else 0).
inline DerivedFlowNode DeriveFlowNode(double surface, double bed, double u, double v, double shearX,
                                      double shearY) {
  constexpr double kGravity = 9.8;
  DerivedFlowNode node;
  node.depth = surface - bed;
  node.magnitude = std::sqrt(u * u + v * v);
  node.dischargeU = node.depth * u;
  node.dischargeV = node.depth * v;
  node.dischargeTotal =
      std::sqrt(node.dischargeU * node.dischargeU + node.dischargeV * node.dischargeV);
  node.shearTotal = std::sqrt(shearX * shearX + shearY * shearY);
  node.froude =
      node.depth > 0.0 ? node.magnitude / std::sqrt(kGravity * std::abs(node.depth)) : 0.0;
  return node;
}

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
