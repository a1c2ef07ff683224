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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// What a node's results give besides themselves, for one node (double) or, in the history
// player's pass, for two side by side (a pair the processor holds in one register).
template <typename Real>
struct DerivedFlowOf {
  Real depth{};
  Real magnitude{};
  Real dischargeU{}, dischargeV{}, dischargeTotal{};
  Real shearTotal{};
  Real froude{};
};

using DerivedFlowNode = DerivedFlowOf<double>;

// The operations the derivation takes, on one value and on a pair.
inline double FlowRoot(double x) { return std::sqrt(x); }
inline double FlowAbs(double x) { return std::abs(x); }
inline double FlowConstant(double, double constant) { return constant; }
inline double FlowWherePositive(double test, double value) { return test > 0.0 ? value : 0.0; }
#if defined(__SSE2__)
inline __m128d FlowRoot(__m128d x) { return _mm_sqrt_pd(x); }
inline __m128d FlowAbs(__m128d x) { return _mm_andnot_pd(_mm_set1_pd(-0.0), x); }
inline __m128d FlowConstant(__m128d, double constant) { return _mm_set1_pd(constant); }
inline __m128d FlowWherePositive(__m128d test, __m128d value) {
  return _mm_and_pd(_mm_cmpgt_pd(test, _mm_setzero_pd()), value);
}
#endif

// The one derivation of a node's values: the depth over the bed, the magnitudes by the root of
// the sum of squares, the specific discharges H U and H V, the Froude number for a depth above
// zero (else 0). The same operations in the same order for one node and for a pair, so both
// give the same values to the last bit.
template <typename Real>
inline DerivedFlowOf<Real> DeriveFlowOf(Real surface, Real bed, Real u, Real v, Real shearX,
                                        Real shearY) {
  constexpr double kGravity = 9.8;
  DerivedFlowOf<Real> node;
  node.depth = surface - bed;
  node.magnitude = FlowRoot(u * u + v * v);
  node.dischargeU = node.depth * u;
  node.dischargeV = node.depth * v;
  node.dischargeTotal =
      FlowRoot(node.dischargeU * node.dischargeU + node.dischargeV * node.dischargeV);
  node.shearTotal = FlowRoot(shearX * shearX + shearY * shearY);
  node.froude = FlowWherePositive(
      node.depth,
      node.magnitude / FlowRoot(FlowConstant(node.depth, kGravity) * FlowAbs(node.depth)));
  return node;
}

inline DerivedFlowNode DeriveFlowNode(double surface, double bed, double u, double v, double shearX,
                                      double shearY) {
  return DeriveFlowOf<double>(surface, bed, u, v, shearX, shearY);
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
