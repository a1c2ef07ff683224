#pragma once
// What the Consolidation page shows and stores: the four coefficients of the cohesive bed's
// consolidation, the dry density it reaches and when, and the two coefficients of the bed
// strength and the dry density over the depth.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

struct CohesiveConsldControl {
  int id;
  const char* label;
};

// The edits, top to bottom as the page shows them.
enum CohesiveConsldEdit {
  kDryDensityEdit,
  kConsolidationTimeEdit,
  kCoefficientAEdit,
  kCoefficientBEdit
};
constexpr int kCohesiveConsldEditCount = 4;
const std::array<CohesiveConsldControl, kCohesiveConsldEditCount>& CohesiveConsldEdits();

// The two relations the coefficients enter, shown under the edits.
inline constexpr const char* kConsolidationRelations =
    "\u03c1d / \u03c1m = a ((H - z) / H)^b\n"
    "\u03c1m / \u03c1d\u221e = 1 - 0.845 exp(-6.567 t / t\u221e)";

using CohesiveConsldRefusal = EditRefusal<CohesiveConsldEdit>;

class CCohesiveConsldValues {
 public:
  double bedStrengthCoefficient = 0.0;  // a
  double dryDensityCoefficient = 0.0;   // b
  double consolidatedDryDensity = 0.0;  // Pd, kg/m^3
  double consolidationTime = 0.0;       // too, hours

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  std::optional<CohesiveConsldRefusal> ReadEdits(
      const std::array<std::string, kCohesiveConsldEditCount>& texts);
  std::array<std::string, kCohesiveConsldEditCount> EditTexts() const;
};
