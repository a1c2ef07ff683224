#pragma once
// What the chemical Dispersion page shows and stores: the calculation method and the three
// dispersion coefficients. The longitudinal-to-transversal ratio only means something with
// Holly's transformation; without it the ratio's edit is unusable but its value is still stored.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/pages/DispersionMethods.h"

class CModelParameterSet;

struct ChDifControl {
  int id;
  const char* label;
};
// The method list has no label of its own: it goes by its group's title.
inline constexpr ChDifControl kChDifMethodList{1321, "Calculation Method"};

inline constexpr const char* kChDifMethodGroupTitle = "Calculation Method";
inline constexpr const char* kChDifCoefficientsGroupTitle = "Dispersion Coefficients";

// The methods; the method stored is the entry's index.
constexpr int kChDifNoTransformation = 0;
constexpr int kChDifHollysTransformation = 1;

// The edits, top to bottom as the page shows them.
enum ChDifEdit { kChDifRatioEdit, kChDifSchmidtEdit, kChDifMinimumEdit };
constexpr int kChDifEditCount = 3;
const std::array<ChDifControl, kChDifEditCount>& ChDifEdits();

using ChDifRefusal = EditRefusal<ChDifEdit>;

class CChDifValues {
 public:
  double schmidtNumber = 0.0;
  double minDispersion = 0.0;  // m^2/s
  double dispersionRatio = 0.0;
  int method = kChDifNoTransformation;

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  std::optional<ChDifRefusal> ReadEdits(const std::array<std::string, kChDifEditCount>& texts);
  std::array<std::string, kChDifEditCount> EditTexts() const;

  // The list's entry for the method; -1 for a method it has none for (stored back as it came).
  int MethodIndex() const;
  void SelectMethod(int index);
  // Any method but "No Transformation" uses the ratio.
  bool RatioEnabled() const { return method != kChDifNoTransformation; }
};
