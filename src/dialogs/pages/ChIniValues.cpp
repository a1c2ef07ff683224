/*
 * Holds the chemical's starting state between the record and the page's controls. The types are
 * numbered from 1 in the record and from 0 in the lists, and the conversion is done in TypeIndex
 * and the two Select methods. ReadEdits fills the numbers from the edits, and Store passes them
 * on, the layer count also to the global settings.
 */
#include "dialogs/pages/ChIniValues.h"

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

namespace {

// The water and bed lists share the same entries, so one check serves both.
bool IsTypeIndex(int index) {
  return index >= 0 && index < static_cast<int>(InitialConditionTypeEntries().size());
}

}  // namespace

const std::array<const char*, 2>& InitialConditionTypeEntries() {
  static const std::array<const char*, 2> entries = {"Uniform Initial Conditions",
                                                     "Non-uniform Initial Conditions"};
  return entries;
}

const std::array<ChIniEditControl, kChIniEditCount>& ChIniEdits() {
  // The rows follow the order of ChIniEdit. The flag is false for the layer count and thickness,
  // whose typing does not make Apply available.
  static const std::array<ChIniEditControl, kChIniEditCount> edits = {{
      {1326, "Chemical Concentration (Mg/L)", true},
      {1328, "Chemical Concentration (Mg/L)", true},
      {1329, "Maximum Number of Bed Layers", false},
      {1330, "Depth of Bed Layer Thickness (m)", false},
  }};
  return edits;
}

void CChIniValues::Load(const CModelParameterSet& record) {
  waterType = record.chemWaterInitialType;
  bedType = record.chemBedInitialType;
  waterConcentration = record.chemWaterConcentration;
  bedConcentration = record.chemBedConcentration;
  layerCount = record.chemBedLayerCount;
  layerThickness = record.chemBedLayerThickness;
}

void CChIniValues::Store(CModelParameterSet& record, CGlobalSettings* settings) const {
  record.chemWaterInitialType = waterType;
  record.chemBedInitialType = bedType;
  record.chemWaterConcentration = waterConcentration;
  record.chemBedConcentration = bedConcentration;
  record.chemBedLayerCount = layerCount;
  record.chemBedLayerThickness = layerThickness;
  // The settings may be null; then only the record is updated.
  if (settings) settings->chemBedLayerCount = layerCount;
}

std::optional<ChIniRefusal> CChIniValues::ReadEdits(
    const std::array<std::string, kChIniEditCount>& texts) {
  std::array<double, kChIniEditCount> read{};
  // The layer count is read as an integer into its own variable, so its slot in the array of
  // doubles stays 0 and is not used.
  int count = 0;
  for (int edit = 0; edit < kChIniEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    const std::optional<ExchangeFailure> failure = edit == kChIniLayerCountEdit
                                                       ? ReadInteger(texts[index], count)
                                                       : ReadNumber(texts[index], read[index]);
    // The first refused text ends the reading before any member is set, so a bad thickness also
    // leaves the concentrations and the layer count as they were.
    if (failure) return ChIniRefusal{static_cast<ChIniEdit>(edit), *failure};
  }
  waterConcentration = read[kChIniWaterConcentrationEdit];
  bedConcentration = read[kChIniBedConcentrationEdit];
  layerCount = count;
  layerThickness = read[kChIniLayerThicknessEdit];
  return std::nullopt;
}

std::array<std::string, kChIniEditCount> CChIniValues::EditTexts() const {
  return {EditText(waterConcentration), EditText(bedConcentration), EditText(layerCount),
          EditText(layerThickness)};
}

// Types 1 and 2 give entries 0 and 1; 0 or 3 gives -1.
int CChIniValues::TypeIndex(int type) { return IsTypeIndex(type - 1) ? type - 1 : -1; }

void CChIniValues::SelectWaterType(int index) {
  // Entry 1 is stored as type 2. An index outside the list keeps the present type, including one
  // the list cannot show.
  if (IsTypeIndex(index)) waterType = index + 1;
}

void CChIniValues::SelectBedType(int index) {
  if (IsTypeIndex(index)) bedType = index + 1;
}
