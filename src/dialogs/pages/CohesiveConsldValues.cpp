/*
 * Carries four consolidation coefficients from the record to the page's edit texts and back. Load
 * and EditTexts lead to the page; ReadEdits and then Store lead back, and the record stays as it
 * was until Store. The texts are ordered by CohesiveConsldEdit and not like the members, so
 * ReadEdits and EditTexts translate between the two.
 */
#include "dialogs/pages/CohesiveConsldValues.h"

#include "formats/ModelParameterSet.h"

const std::array<CohesiveConsldControl, kCohesiveConsldEditCount>& CohesiveConsldEdits() {
  // Ids 1347, 1349, 1350 and 1351 also occur in the table of CohesivePmtEdits with other labels,
  // so an id names an edit only together with its page.
  static const std::array<CohesiveConsldControl, kCohesiveConsldEditCount> edits = {{
      {1351, "Bed Dry Density at Infinity Time (kg/m^3)  (Pd)"},
      {1347, " Time When Dry Density Reaches Max (Hour) (too)"},
      {1349, "Coefficient for Bed Stength Calculation (a)"},
      {1350, "Coefficient for Bed Dry Density  Calculation (b)"},
  }};
  return edits;
}

void CCohesiveConsldValues::Load(const CModelParameterSet& record) {
  bedStrengthCoefficient = record.bedStrengthCoefficient;
  dryDensityCoefficient = record.dryDensityCoefficient;
  consolidatedDryDensity = record.consolidatedDryDensity;
  consolidationTime = record.consolidationTime;
}

void CCohesiveConsldValues::Store(CModelParameterSet& record) const {
  record.bedStrengthCoefficient = bedStrengthCoefficient;
  record.dryDensityCoefficient = dryDensityCoefficient;
  record.consolidatedDryDensity = consolidatedDryDensity;
  record.consolidationTime = consolidationTime;
}

std::optional<CohesiveConsldRefusal> CCohesiveConsldValues::ReadEdits(
    const std::array<std::string, kCohesiveConsldEditCount>& texts) {
  std::array<double, kCohesiveConsldEditCount> read{};
  for (int edit = 0; edit < kCohesiveConsldEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[index], read[index]))
      return CohesiveConsldRefusal{static_cast<CohesiveConsldEdit>(edit), *failure};
  }
  // Reached only when all four texts were read, so a refusal leaves the members as they were.
  consolidatedDryDensity = read[kDryDensityEdit];
  consolidationTime = read[kConsolidationTimeEdit];
  bedStrengthCoefficient = read[kCoefficientAEdit];
  dryDensityCoefficient = read[kCoefficientBEdit];
  return std::nullopt;
}

// Written out in CohesiveConsldEdit order, the inverse of the assignments in ReadEdits; a new edit
// needs its place in both.
std::array<std::string, kCohesiveConsldEditCount> CCohesiveConsldValues::EditTexts() const {
  return {EditText(consolidatedDryDensity), EditText(consolidationTime),
          EditText(bedStrengthCoefficient), EditText(dryDensityCoefficient)};
}
