/*
 * Moves four flow constants between a parameter record, the values held here and the texts of the
 * edits. Load and Store copy them unchecked; ReadEdits parses typed texts and EditTexts formats
 * them again. The texts are indexed by GeneralPmtEdit in both directions, while parsing follows an
 * exchange order of its own, which decides the refusal that is reported.
 */
#include "dialogs/pages/GeneralPmtValues.h"

#include "formats/ModelParameterSet.h"

namespace {

// The edits are exchanged in the order of their members, which is not the order they are
// laid out in.
constexpr std::array<GeneralPmtEdit, kGeneralPmtEditCount> kExchangeOrder = {
    kCoriolisEdit, kGravityEdit, kViscosityEdit, kVonKarmanEdit};

}  // namespace

const std::array<GeneralPmtControl, kGeneralPmtEditCount>& GeneralPmtEdits() {
  static const std::array<GeneralPmtControl, kGeneralPmtEditCount> edits = {{
      {kCoriolisEdit, 1121, "Coriolis force coefficient"},
      {kGravityEdit, 1120, "Gravity (m/s\xC2\xB2) "},
      {kVonKarmanEdit, 1119, "von Karman constant"},
      {kViscosityEdit, 1118, "Fluid kinematic viscosity (m\xC2\xB2/s)"},
  }};
  return edits;
}

void CGeneralPmtValues::Load(const CModelParameterSet& record) {
  coriolis = record.coriolis;
  gravity = record.gravity;
  vonKarman = record.vonKarman;
  viscosity = record.viscosity;
}

void CGeneralPmtValues::Store(CModelParameterSet& record) const {
  record.coriolis = coriolis;
  record.gravity = gravity;
  record.vonKarman = vonKarman;
  record.viscosity = viscosity;
}

// Parses into a local array and assigns the members after the last success, so a refused text
// leaves the earlier values whole. With both gravity and viscosity unreadable, gravity is the one
// reported.
std::optional<GeneralPmtRefusal> CGeneralPmtValues::ReadEdits(
    const std::array<std::string, kGeneralPmtEditCount>& texts) {
  std::array<double, kGeneralPmtEditCount> read{};
  for (const GeneralPmtEdit edit : kExchangeOrder) {
    const auto index = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[index], read[index]))
      return GeneralPmtRefusal{edit, *failure};
  }
  coriolis = read[kCoriolisEdit];
  gravity = read[kGravityEdit];
  vonKarman = read[kVonKarmanEdit];
  viscosity = read[kViscosityEdit];
  return std::nullopt;
}

// The order must stay that of GeneralPmtEdit, since ReadEdits picks its texts by that index.
std::array<std::string, kGeneralPmtEditCount> CGeneralPmtValues::EditTexts() const {
  return {EditText(coriolis), EditText(gravity), EditText(vonKarman), EditText(viscosity)};
}
