/*
 * Carries the dispersion settings between the parameter record, the page's members and the texts
 * of its edits. Load fills the members, EditTexts formats them, ReadEdits parses the texts back
 * and Store writes the members to the record.
 */
#include "dialogs/pages/WqDifValues.h"

#include "formats/ModelParameterSet.h"

const std::array<WqDifControl, kWqDifEditCount>& WqDifEdits() {
  static const std::array<WqDifControl, kWqDifEditCount> edits = {{
      {1298, "Ratio of dispersion between longitudinal direction and transversal direction "},
      {1299, "Schmidt Number"},
      {1300, "Minimum Dispersion (m^2/s)"},
  }};
  return edits;
}

void CWqDifValues::Load(const CModelParameterSet& record) {
  method = record.wqDispersionMethod;
  dispersionRatio = record.wqDispersionRatio;
  schmidtNumber = record.wqSchmidtNumber;
  minDispersion = record.wqMinDispersion;
}

void CWqDifValues::Store(CModelParameterSet& record) const {
  record.wqDispersionMethod = method;
  record.wqDispersionRatio = dispersionRatio;
  record.wqSchmidtNumber = schmidtNumber;
  record.wqMinDispersion = minDispersion;
}

// A method without an entry shows as -1 here, but the member keeps its value, so Store writes it
// back unchanged unless the user picks another.
int CWqDifValues::MethodIndex() const {
  return method >= 0 && method < static_cast<int>(DispersionMethodEntries().size()) ? method : -1;
}

void CWqDifValues::SelectMethod(int index) {
  if (index >= 0 && index < static_cast<int>(DispersionMethodEntries().size())) method = index;
}

std::optional<WqDifRefusal> CWqDifValues::ReadEdits(
    const std::array<std::string, kWqDifEditCount>& texts) {
  // Numbers collect here first, so a refused text leaves the three members as they were. The loop
  // stops at the first refusal and names that edit.
  std::array<double, kWqDifEditCount> read{};
  for (int edit = 0; edit < kWqDifEditCount; ++edit) {
    const auto at = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[at], read[at]))
      return WqDifRefusal{static_cast<WqDifEdit>(edit), *failure};
  }
  dispersionRatio = read[kWqDifRatioEdit];
  schmidtNumber = read[kWqDifSchmidtEdit];
  minDispersion = read[kWqDifMinimumEdit];
  return std::nullopt;
}

std::array<std::string, kWqDifEditCount> CWqDifValues::EditTexts() const {
  return {EditText(dispersionRatio), EditText(schmidtNumber), EditText(minDispersion)};
}
