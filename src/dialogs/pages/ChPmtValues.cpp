/*
 * Moves ten chemical constants between a parameter record, an array of doubles and the texts of
 * the page's edits. Load and Store walk one table of member pointers, while ReadEdits and
 * EditTexts convert the same array from and to text. ChPmtEdit is the index shared by these
 * arrays, so a position means the same constant in each. ReadEdits changes only the array; the
 * record changes when Store is called.
 */
#include "dialogs/pages/ChPmtValues.h"

#include "formats/ModelParameterSet.h"

namespace {

// The record's constant behind each edit, by ChPmtEdit.
using Constant = double SChemicalParameters::*;
// Entry n must be the member for ChPmtEdit value n. Nothing checks the pairing: two swapped
// entries would load and store under each other's labels.
constexpr std::array<Constant, kChPmtEditCount> kConstants = {
    &SChemicalParameters::chemDecayRateWater,    &SChemicalParameters::chemDecayRateSediment,
    &SChemicalParameters::chemSedimentationRate, &SChemicalParameters::chemPartitionCoefficient,
    &SChemicalParameters::chemBedPorosity,       &SChemicalParameters::chemVerticalDispersion,
    &SChemicalParameters::chemGasTransferRate,   &SChemicalParameters::chemMolecularWeight,
    &SChemicalParameters::chemHenryConstant,     &SChemicalParameters::chemSuspendedSediment,
};

}  // namespace

const std::array<ChPmtControl, kChPmtEditCount>& ChPmtEdits() {
  // Rows follow ChPmtEdit and not the ids: entry 2 has id 1329, entry 3 has id 1326.
  static const std::array<ChPmtControl, kChPmtEditCount> edits = {{
      {1324, "Chemical Decay Rate in Water (/s)", true},
      {1325, "Chemical Decay Rate in Sediment (/s)", true},
      {1329, "Sedimentation Rate (m/s)", true},
      {1326, "Chemical Partition Coefficient", true},
      {1327, "Bed Porosity", true},
      {1330, "Vertical Dispersion Coefficient (m^2/s)", true},
      {1332, "Gas Phase Transfer Rate (m/s)", false},
      {1328, "Molecular Weight (g/mol)", false},
      {1331, "Henry's Constant (atm m^3/mol)", false},
      {1333, "Suspended Sediment Concentration (mg/l)", false},
  }};
  return edits;
}

void CChPmtValues::Load(const CModelParameterSet& record) {
  const SChemicalParameters& chemical = record;
  for (std::size_t edit = 0; edit < constants.size(); ++edit)
    constants[edit] = chemical.*kConstants[edit];
}

void CChPmtValues::Store(CModelParameterSet& record) const {
  SChemicalParameters& chemical = record;
  for (std::size_t edit = 0; edit < constants.size(); ++edit)
    chemical.*kConstants[edit] = constants[edit];
}

std::optional<ChPmtRefusal> CChPmtValues::ReadEdits(
    const std::array<std::string, kChPmtEditCount>& texts) {
  std::array<double, kChPmtEditCount> read{};
  // The first text that fails ends the reading and its index names the refused edit. Numbers
  // gather in read, so a failure at index 4 leaves constants untouched although four texts were
  // already parsed.
  for (std::size_t edit = 0; edit < read.size(); ++edit)
    if (auto failure = ReadNumber(texts[edit], read[edit]))
      return ChPmtRefusal{static_cast<ChPmtEdit>(edit), *failure};
  constants = read;
  return std::nullopt;
}

std::array<std::string, kChPmtEditCount> CChPmtValues::EditTexts() const {
  std::array<std::string, kChPmtEditCount> texts;
  for (std::size_t edit = 0; edit < texts.size(); ++edit) texts[edit] = EditText(constants[edit]);
  return texts;
}
