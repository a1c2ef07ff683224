/*
 * Holds the page's copy of the sediment transport choices between a model record and the controls.
 * Load copies the record in and derives what the controls show, the Select methods and ReadEdits
 * change the copy, and Store writes it back. Record codes and list positions differ by a fixed
 * offset, so the tables, IndexOf and the Select methods must agree on entry order. Load and Store
 * both take a record they may change, and Store also alters the page's own values.
 */
#include "dialogs/pages/SedTransportPmtValues.h"

#include "formats/ModelParameterSet.h"

namespace {

// Codes an older file may still hold for the bed load and the suspended load.
constexpr int kOldBedLoadMode = 1;
constexpr int kOldSuspendedLoadMode = 2;

// A list's entry from the code, its first entry's code given; -1 for a code it has no entry for.
int IndexOf(int code, int firstCode, int entryCount) {
  // With first code 3 and four entries, code 5 gives 2, while codes 2 and 7 give -1.
  const int index = code - firstCode;
  return index >= 0 && index < entryCount ? index : -1;
}

}  // namespace

const std::array<SedTransportControl, kSedTransportEditCount>& SedTransportEdits() {
  // The order must follow SedTransportEdit, whose values index the texts in ReadEdits and
  // EditTexts.
  static const std::array<SedTransportControl, kSedTransportEditCount> edits = {{
      {1289, "Adaptation length"},
      {1285, "Adaptation factor"},
      {1404, "Schmidt Number"},
  }};
  return edits;
}

const std::array<const char*, 3>& TransportModeEntries() {
  // Position carries meaning: entry 0 stands for code 3, entry 1 for 4 and entry 2 for 5, so
  // reordering the texts would change what a choice stores.
  static const std::array<const char*, 3> entries = {
      "Total Load as Bed Load Plus Suspended Load Model", "Total Load as Bed Load Model",
      "Total Load as Suspended Load Model"};
  return entries;
}

const std::array<const char*, 4>& TransportFormulaEntries() {
  // Entry i is stored as kFirstFormulaCode + i, so a new formula belongs at the end.
  static const std::array<const char*, 4> entries = {
      "Wu et al. formula", "Modified Ackers and White formula",
      "Modified Engelund and Hansen formula", "SEDTRA module"};
  return entries;
}

void CSedTransportPmtValues::Load(CModelParameterSet& record) {
  // The old codes are replaced in the record before anything is copied, so that page and record
  // hold the same mode and the tests below need to know only the new codes.
  if (record.sedimentTransportOption == kOldBedLoadMode)
    record.sedimentTransportOption = kBedLoadMode;
  else if (record.sedimentTransportOption == kOldSuspendedLoadMode)
    record.sedimentTransportOption = kSuspendedLoadMode;

  transportMode = record.sedimentTransportOption;
  formula = record.transportEquation;
  lengthOption = record.adaptationLengthOption;
  factorOption = record.adaptationFactorOption;
  adaptationLength = record.adaptationLength;
  adaptationFactor = record.adaptationFactor;
  cohesiveSettings = record.cohesiveSettings;
  steadyOrUnsteady = record.steadyOrUnsteady;
  schmidtNumber = record.schmidtNumber;

  // A formula code from 3 to 6 gives entry 0 to 3; anything else gives -1, which
  // SelectTransportMode later takes as no formula chosen.
  formulaIndex =
      IndexOf(formula, kFirstFormulaCode, static_cast<int>(TransportFormulaEntries().size()));
  formulaEnabled = transportMode == kBedLoadMode || transportMode == kSuspendedLoadMode;

  // The bed cannot change slowly under a flow that is itself only quasi-steady.
  simulationModeEnabled = record.quasiSteadyOption <= 0;
  // This has to follow the plain copy above, which would otherwise put the record's former choice
  // back into the page.
  if (!simulationModeEnabled) {
    record.steadyOrUnsteady = kUnsteadyFlowChoice;
    steadyOrUnsteady = kUnsteadyFlowChoice;
  }
}

void CSedTransportPmtValues::Store(CModelParameterSet& record) {
  // The page's own values are cleared too, so choosing the specified option again after a store
  // starts from 0 and not from the number typed earlier.
  if (lengthOption != kSpecifiedLengthOption) adaptationLength = 0.0;
  if (factorOption != kSpecifiedFactorOption) adaptationFactor = 0.0;
  if (transportMode != kCohesiveTransportMode) cohesiveSettings = kCohesiveSettingsReset;

  record.sedimentTransportOption = transportMode;
  record.transportEquation = formula;
  record.adaptationLengthOption = lengthOption;
  record.adaptationFactorOption = factorOption;
  record.adaptationLength = adaptationLength;
  record.adaptationFactor = adaptationFactor;
  record.cohesiveSettings = cohesiveSettings;
  record.steadyOrUnsteady = steadyOrUnsteady;
  record.schmidtNumber = schmidtNumber;
}

std::optional<SedTransportRefusal> CSedTransportPmtValues::ReadEdits(
    const std::array<std::string, kSedTransportEditCount>& texts) {
  // Pointers in SedTransportEdit order let one loop serve the three members.
  std::array<double*, kSedTransportEditCount> values = {&adaptationLength, &adaptationFactor,
                                                        &schmidtNumber};
  std::array<double, kSedTransportEditCount> read{};
  for (int edit = 0; edit < kSedTransportEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    const auto which = static_cast<SedTransportEdit>(edit);
    // Starting from the present value makes a skipped edit harmless: the final loop writes its own
    // number back to it.
    read[index] = *values[index];
    if (!EditEnabled(which)) continue;
    auto failure = ReadNumber(texts[index], read[index]);
    if (!failure && which == kSchmidtNumberEdit)
      failure = CheckNumberRange(read[index], kSchmidtNumberMinimum, kSchmidtNumberMaximum);
    // The first refusal ends the reading before any member is changed, so valid edits ahead of it
    // are dropped as well.
    if (failure) return SedTransportRefusal{which, *failure};
  }
  for (std::size_t index = 0; index < values.size(); ++index) *values[index] = read[index];
  return std::nullopt;
}

bool CSedTransportPmtValues::EditEnabled(SedTransportEdit edit) const {
  switch (edit) {
    case kAdaptationLengthEdit:
      return LengthEditEnabled();
    case kAdaptationFactorEdit:
      return FactorEditEnabled();
    case kSchmidtNumberEdit:
      return false;
  }
  return false;
}

std::array<std::string, kSedTransportEditCount> CSedTransportPmtValues::EditTexts() const {
  return {EditText(adaptationLength), EditText(adaptationFactor), EditText(schmidtNumber)};
}

int CSedTransportPmtValues::ModeIndex() const {
  // Mode 3 gives entry 0 and mode 5 entry 2; the initial 0 gives -1.
  return IndexOf(transportMode, kBedAndSuspendedLoadMode,
                 static_cast<int>(TransportModeEntries().size()));
}

void CSedTransportPmtValues::SelectTransportMode(int index) {
  if (index < 0 || index >= static_cast<int>(TransportModeEntries().size())) return;
  if (index == 0) {
    // Bed and suspended load together always go by the first formula, whatever the disabled
    // list still shows.
    transportMode = kBedAndSuspendedLoadMode;
    // formulaIndex is left alone on purpose of the later switch back: with entry 2 shown, formula
    // becomes 3 here, and choosing mode entry 1 afterwards brings back 3 + 2 = 5.
    formula = kFirstFormulaCode;
    formulaEnabled = false;
    return;
  }
  formulaEnabled = true;
  // Only indices 1 and 2 arrive here, giving modes 4 and 5.
  transportMode = kBedAndSuspendedLoadMode + index;
  // A list showing no entry names no formula: the code stays what it was rather than one
  // below the first formula's.
  if (formulaIndex >= 0) formula = kFirstFormulaCode + formulaIndex;
}

void CSedTransportPmtValues::SelectFormula(int index) {
  if (index < 0 || index >= static_cast<int>(TransportFormulaEntries().size())) return;
  // Index and code are set together because SelectTransportMode rebuilds the code from the index.
  formulaIndex = index;
  formula = kFirstFormulaCode + index;
}
