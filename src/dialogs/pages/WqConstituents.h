#pragma once
// The eight water-quality constituents as the pages name them, in the model's order NH3, NO3,
// PO4, PHYT, CBOD, DO, ON, OP, and the roles the options give each: out of the run, simulated,
// or given by a time profile.

#include <array>

#include "model/ParameterGroups.h"

inline constexpr int kWqConstituentCount = SWaterQualityParameters::kConstituentCount;

inline constexpr int kWqRoleNotInRun = 0;
inline constexpr int kWqRoleSimulated = 1;
inline constexpr int kWqRoleGivenByProfile = 2;

inline constexpr std::array<const char*, kWqConstituentCount> kWqConstituentLabels = {
    "Ammonia (NH3)",
    "Nitrate (NO3)",
    "Phosphate (PO4)",
    "Phytoplankton (PHYTO)",
    "Carbonaceous Biological Oxygen Demand (CBOD)",
    "Dissolved Oxygen (DO)",
    "Organic Nitrogen (ON)",
    "Organic Phosphorus (OP)",
};
