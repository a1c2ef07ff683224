#pragma once
// What the Diffusivity page edits: how the dispersion of the constituents is computed (with or
// without Holly's transformation), the ratio of the longitudinal to the transversal dispersion
// that the transformation uses, the Schmidt number and the minimum dispersion.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/pages/DispersionMethods.h"

class CModelParameterSet;

struct WqDifControl {
  int id;
  const char* label;
};
inline constexpr WqDifControl kWqDispersionMethodList{1297, "Calculation Method"};

// The method is the entry's index.
constexpr int kWqNoTransformation = 0;

// The edits, top to bottom as the page shows them.
enum WqDifEdit { kWqDifRatioEdit, kWqDifSchmidtEdit, kWqDifMinimumEdit };
constexpr int kWqDifEditCount = 3;
const std::array<WqDifControl, kWqDifEditCount>& WqDifEdits();

using WqDifRefusal = EditRefusal<WqDifEdit>;

class CWqDifValues {
 public:
  int method = 0;
  double dispersionRatio = 0.0;
  double schmidtNumber = 0.0;
  double minDispersion = 0.0;  // m^2/s

  void Load(const CModelParameterSet& record);
  // The ratio is stored whatever the method: the solver reads it only with the transformation.
  void Store(CModelParameterSet& record) const;

  // The list's entry for the method, -1 for a method the list has none for.
  int MethodIndex() const;
  void SelectMethod(int index);
  bool RatioEnabled() const { return method != kWqNoTransformation; }

  std::optional<WqDifRefusal> ReadEdits(const std::array<std::string, kWqDifEditCount>& texts);
  std::array<std::string, kWqDifEditCount> EditTexts() const;
};
