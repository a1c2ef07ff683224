/*
 * Carries six floc parameters and the chosen bed strength method between the record, the page's
 * edits and its method list. The parameters pass through ReadEdits and EditTexts as texts in
 * CohesivePmtEdit order. The method takes a separate path through MethodIndex and SelectMethod,
 * which convert between the stored number, counted from 1, and the list index, counted from 0.
 * Store writes both kinds to the record.
 */
#include "dialogs/pages/CohesivePmtValues.h"

#include "formats/ModelParameterSet.h"

const std::array<CohesivePmtControl, kCohesivePmtEditCount>& CohesivePmtEdits() {
  static const std::array<CohesivePmtControl, kCohesivePmtEditCount> edits = {{
      {1346, "Floc Size Parameter (g^2m/cm^3/s^2)"},
      {1347, "Parameter for Floc Settling Velocity (B1)"},
      {1348, "Parameter for Floc Settling Velocity (B2)"},
      {1349, "Site Specific Parameter for Floc Erosion Rate (A0)"},
      {1350, "Parameter for Floc Erosion Rate (M)"},
      {1351, "Parameter for Floc Erosion Rate (N)"},
  }};
  return edits;
}

const std::array<const char*, 3>& BedStrengthMethodEntries() {
  // The position decides the stored number: Owen's Formula is entry 1 and so method 2. Reordering
  // the entries would change what existing records mean.
  static const std::array<const char*, 3> entries = {"Value in Bed Sample", "Owen's Formula",
                                                     "Thorn and Parsons' Formula"};
  return entries;
}

void CCohesivePmtValues::Load(const CModelParameterSet& record) {
  flocErosionA0 = record.flocErosionA0;
  flocSizeParameter = record.flocSizeParameter;
  flocSettlingB1 = record.flocSettlingB1;
  flocSettlingB2 = record.flocSettlingB2;
  flocErosionM = record.flocErosionM;
  flocErosionN = record.flocErosionN;
  // Taken as it comes, so a number outside 1 to 3 lasts until Store unless SelectMethod replaces
  // it.
  bedStrengthMethod = record.bedStrengthMethod;
}

void CCohesivePmtValues::Store(CModelParameterSet& record) const {
  record.flocErosionA0 = flocErosionA0;
  record.flocSizeParameter = flocSizeParameter;
  record.flocSettlingB1 = flocSettlingB1;
  record.flocSettlingB2 = flocSettlingB2;
  record.flocErosionM = flocErosionM;
  record.flocErosionN = flocErosionN;
  record.bedStrengthMethod = bedStrengthMethod;
}

std::optional<CohesivePmtRefusal> CCohesivePmtValues::ReadEdits(
    const std::array<std::string, kCohesivePmtEditCount>& texts) {
  std::array<double, kCohesivePmtEditCount> read{};
  for (int edit = 0; edit < kCohesivePmtEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[index], read[index]))
      return CohesivePmtRefusal{static_cast<CohesivePmtEdit>(edit), *failure};
  }
  // Assigned only after the sixth text was read, so a refusal never leaves a mix of old and new
  // parameters.
  flocSizeParameter = read[kFlocSizeEdit];
  flocSettlingB1 = read[kFlocSettlingB1Edit];
  flocSettlingB2 = read[kFlocSettlingB2Edit];
  flocErosionA0 = read[kFlocErosionA0Edit];
  flocErosionM = read[kFlocErosionMEdit];
  flocErosionN = read[kFlocErosionNEdit];
  return std::nullopt;
}

std::array<std::string, kCohesivePmtEditCount> CCohesivePmtValues::EditTexts() const {
  return {EditText(flocSizeParameter), EditText(flocSettlingB1), EditText(flocSettlingB2),
          EditText(flocErosionA0),     EditText(flocErosionM),   EditText(flocErosionN)};
}

int CCohesivePmtValues::MethodIndex() const {
  // Methods 1 to 3 give 0 to 2. Method 0 gives -1 directly; method 4 gives 3, which is past the
  // list and becomes -1 too.
  const int index = bedStrengthMethod - 1;
  return index >= 0 && index < static_cast<int>(BedStrengthMethodEntries().size()) ? index : -1;
}

void CCohesivePmtValues::SelectMethod(int index) {
  // Passing back the -1 that MethodIndex gives for an unlisted method ends here, which keeps that
  // method's number.
  if (index < 0 || index >= static_cast<int>(BedStrengthMethodEntries().size())) return;
  bedStrengthMethod = index + 1;
}
