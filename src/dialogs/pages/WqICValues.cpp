/*
 * Converts between the record's packed initial concentrations and a page array with one slot per
 * constituent. Load and Store walk the constituents with a second counter that advances only for
 * those in the run, which is how a packed value finds its slot. ReadEdits and EditTexts map the
 * slots to the edits, shifted by one for the beginning day.
 */
#include "dialogs/pages/WqICValues.h"

#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

bool InRun(int role) { return role != kWqRoleNotInRun; }

}  // namespace

const std::array<WqICControl, kWqICEditCount>& WqICEdits() {
  static const std::array<WqICControl, kWqICEditCount> edits = {{
      {1284, "Beginning Day (day)"},
      {1275, kWqConstituentLabels[0]},
      {1276, kWqConstituentLabels[1]},
      {1277, kWqConstituentLabels[2]},
      {1278, kWqConstituentLabels[3]},
      {1279, kWqConstituentLabels[4]},
      {1280, kWqConstituentLabels[5]},
      {1281, kWqConstituentLabels[6]},
      {1282, kWqConstituentLabels[7]},
  }};
  return edits;
}

void CWqICValues::Load(const CModelParameterSet& record) {
  const CVariable* packed =
      record.wqCurves ? record.wqCurves->PeekVariable(kWqInitialConcentrationSeries) : nullptr;
  const int packedCount = packed ? static_cast<int>(packed->GetValues().size()) : 0;
  // With only constituents 1 and 5 in the run, k is 0 at c = 1 and 1 at c = 5, so packed values 0
  // and 1 land in slots 1 and 5.
  int k = 0;
  for (int c = 0; c < kWqConstituentCount; ++c) {
    const auto at = static_cast<std::size_t>(c);
    offered[at] = InRun(record.wqConstituentRole[at]);
    if (!offered[at]) continue;
    concentrations[at] = k < packedCount ? packed->GetValue(k) : 0.0;
    ++k;
  }
  beginningDay = record.wqStartDay;
  distributionOption = record.wqInitialDistribution;
}

void CWqICValues::Store(CModelParameterSet& record) const {
  if (CVariable* packed =
          record.wqCurves ? record.wqCurves->GetVariable(kWqInitialConcentrationSeries) : nullptr) {
    int k = 0;
    for (int c = 0; c < kWqConstituentCount; ++c) {
      const auto at = static_cast<std::size_t>(c);
      if (!InRun(record.wqConstituentRole[at])) continue;
      if (offered[at]) packed->SetValue(k, concentrations[at]);
      // Advances even when the value was not written; otherwise the values after a constituent not
      // offered would land one place too early.
      ++k;
    }
  }
  record.wqStartDay = beginningDay;
  record.wqInitialDistribution = distributionOption;
}

bool CWqICValues::EditEnabled(int edit) const {
  if (edit == kWqBeginningDayEdit) return true;
  // Edit 3 gives constituent 2. The range check must come before the lookup in offered.
  const int constituent = edit - WqConcentrationEditOf(0);
  return constituent >= 0 && constituent < kWqConstituentCount &&
         offered[static_cast<std::size_t>(constituent)];
}

std::optional<WqICRefusal> CWqICValues::ReadEdits(
    const std::array<std::string, kWqICEditCount>& texts) {
  // The texts of disabled edits are parsed too, so one of them can also cause a refusal.
  std::array<double, kWqICEditCount> read{};
  for (int edit = 0; edit < kWqICEditCount; ++edit) {
    const auto at = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[at], read[at])) return WqICRefusal{edit, *failure};
  }
  beginningDay = read[kWqBeginningDayEdit];
  for (int c = 0; c < kWqConstituentCount; ++c)
    concentrations[static_cast<std::size_t>(c)] =
        read[static_cast<std::size_t>(WqConcentrationEditOf(c))];
  return std::nullopt;
}

std::array<std::string, kWqICEditCount> CWqICValues::EditTexts() const {
  std::array<std::string, kWqICEditCount> texts;
  texts[kWqBeginningDayEdit] = EditText(beginningDay);
  for (int c = 0; c < kWqConstituentCount; ++c)
    texts[static_cast<std::size_t>(WqConcentrationEditOf(c))] =
        EditText(concentrations[static_cast<std::size_t>(c)]);
  return texts;
}
