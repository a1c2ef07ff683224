/*
 * Moves the dispersion settings between the record, the page's edit texts and its method list.
 * Load and Store copy the four fields unchanged, while ReadEdits converts the typed texts and
 * SelectMethod takes the list's choice.
 */
#include "dialogs/pages/ChDifValues.h"

#include "formats/ModelParameterSet.h"

const std::array<ChDifControl, kChDifEditCount>& ChDifEdits() {
  // The rows follow the order of ChDifEdit, as do the texts in ReadEdits and EditTexts.
  static const std::array<ChDifControl, kChDifEditCount> edits = {{
      {1322, "Ratio of Dispersion Coefficient in Longitudinal and Transversal Directions"},
      {1323, "Schmidt Number"},
      {1324, "Minimum Dispersion Coefficient (m^2/s)"},
  }};
  return edits;
}

void CChDifValues::Load(const CModelParameterSet& record) {
  method = record.chemDispersionMethod;
  dispersionRatio = record.chemDispersionRatio;
  schmidtNumber = record.chemSchmidtNumber;
  minDispersion = record.chemMinDispersion;
}

void CChDifValues::Store(CModelParameterSet& record) const {
  record.chemDispersionMethod = method;
  record.chemDispersionRatio = dispersionRatio;
  record.chemSchmidtNumber = schmidtNumber;
  record.chemMinDispersion = minDispersion;
}

std::optional<ChDifRefusal> CChDifValues::ReadEdits(
    const std::array<std::string, kChDifEditCount>& texts) {
  // Numbers are collected here first, so a refused text leaves all three coefficients as they
  // were, even when the edits before it were valid.
  std::array<double, kChDifEditCount> read{};
  for (int edit = 0; edit < kChDifEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[index], read[index]))
      return ChDifRefusal{static_cast<ChDifEdit>(edit), *failure};
  }
  dispersionRatio = read[kChDifRatioEdit];
  schmidtNumber = read[kChDifSchmidtEdit];
  minDispersion = read[kChDifMinimumEdit];
  return std::nullopt;
}

std::array<std::string, kChDifEditCount> CChDifValues::EditTexts() const {
  return {EditText(dispersionRatio), EditText(schmidtNumber), EditText(minDispersion)};
}

int CChDifValues::MethodIndex() const {
  // A method outside the list shows no entry, but the field itself is not changed.
  return method >= 0 && method < static_cast<int>(DispersionMethodEntries().size()) ? method : -1;
}

void CChDifValues::SelectMethod(int index) {
  // An index outside the list, such as -1 for no selection, keeps the present method.
  if (index < 0 || index >= static_cast<int>(DispersionMethodEntries().size())) return;
  method = index;
}
