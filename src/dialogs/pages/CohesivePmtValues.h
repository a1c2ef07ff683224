#pragma once
// What the cohesive Parameters page shows and stores: how the bed strength follows from the dry
// density, and the six parameters of the flocs' size, settling velocity and erosion rate.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

struct CohesivePmtControl {
  int id;
  const char* label;
};
inline constexpr CohesivePmtControl kBedStrengthMethodList{
    1352, "Method for Determin Bed Strength using Dry Density"};

// The edits, top to bottom as the page shows them.
enum CohesivePmtEdit {
  kFlocSizeEdit,
  kFlocSettlingB1Edit,
  kFlocSettlingB2Edit,
  kFlocErosionA0Edit,
  kFlocErosionMEdit,
  kFlocErosionNEdit,
};
constexpr int kCohesivePmtEditCount = 6;
const std::array<CohesivePmtControl, kCohesivePmtEditCount>& CohesivePmtEdits();

// The bed-strength methods; the method stored is the entry's index + 1.
const std::array<const char*, 3>& BedStrengthMethodEntries();

// The floc relations, shown under the edits.
inline constexpr const char* kFlocRelations =
    "d_m = (\u03b1_0 / (C G))^(1/2)\n"
    "\u03c9_f = a d_m^b\n"
    "a = B1 (C G)^(-0.85)\n"
    "b = -[0.8 + 0.5 log(C G - B2)]\n"
    "B1 = 9.6 x 10^-4, B2 = 7.5 x 10^-6";

using CohesivePmtRefusal = EditRefusal<CohesivePmtEdit>;

class CCohesivePmtValues {
 public:
  double flocErosionA0 = 0.0;
  double flocSizeParameter = 0.0;  // g^2 m / cm^3 / s^2
  double flocSettlingB1 = 0.0;
  double flocSettlingB2 = 0.0;
  double flocErosionM = 0.0;
  double flocErosionN = 0.0;
  int bedStrengthMethod = 1;

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  std::optional<CohesivePmtRefusal> ReadEdits(
      const std::array<std::string, kCohesivePmtEditCount>& texts);
  std::array<std::string, kCohesivePmtEditCount> EditTexts() const;

  // The list's entry for the method, -1 for a method the list has none for (it is stored back
  // as it came).
  int MethodIndex() const;
  void SelectMethod(int index);
};
