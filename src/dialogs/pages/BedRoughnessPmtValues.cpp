#include "dialogs/pages/BedRoughnessPmtValues.h"

#include "formats/ModelParameterSet.h"

namespace {

constexpr double kSmallestDiameter = 0.0001;

// A diameter of 0 would leave the formulas without a grain size.
double UsableDiameter(double diameter) { return diameter == 0.0 ? kSmallestDiameter : diameter; }

int GeoValueKindIndexOf(int roughnessOption) {
  switch (roughnessOption) {
    case kManningsNOption:
      return 0;
    case kRoughnessHeightOption:
      return 1;
    default:
      return -1;
  }
}

bool IsSedimentMethod(int method) { return method >= kGeoFileMethod && method <= kVanRijnMethod; }

}  // namespace

const std::array<BedRoughnessControl, kBedRoughnessEditCount>& BedRoughnessEdits() {
  static const std::array<BedRoughnessControl, kBedRoughnessEditCount> edits = {{
      {1560, "D16"},
      {1561, "D50"},
      {1562, "D90"},
      {1563, "Calibration Factor"},
  }};
  return edits;
}

const std::array<const char*, 2>& GeoValueKindEntries() {
  static const std::array<const char*, 2> entries = {"Manning's n", "Roughness height Ks (m)"};
  return entries;
}

const std::array<const char*, 2>& FormulaEntries() {
  static const std::array<const char*, 2> entries = {"Wu and Wang (1999)", "van Rijn (1986)"};
  return entries;
}

const std::array<const char*, 5>& SedimentMethodEntries() {
  static const std::array<const char*, 5> entries = {"Use the value in *.geo file", "D90", "D50",
                                                     "Wu and Wang (1999)", "van Rijn (1986)"};
  return entries;
}

void CBedRoughnessPmtValues::Load(const CModelParameterSet& record) {
  bedRoughnessOption = record.bedRoughnessOption;
  d16 = UsableDiameter(record.d16);
  d50 = UsableDiameter(record.d50);
  d90 = UsableDiameter(record.d90);
  calibrationFactor = record.calibrationFactor;
  roughnessOption = record.roughnessOption;
  roughnessCalculationMethod = record.roughnessCalculationMethod;

  geoValueKindIndex = GeoValueKindIndexOf(roughnessOption);
  // A method the list has no entry for shows none and is stored back as it came.
  sedimentMethodIndex =
      IsSedimentMethod(roughnessCalculationMethod) ? roughnessCalculationMethod : -1;
  // An option the page does not know leaves both radio buttons unchecked and every control as
  // it is, so that nothing is chosen for the user.
  source = RoughnessSource::kNone;
  formulaIndex = -1;
  formulaEnabled = true;
  geoValueKindEnabled = true;
  switch (bedRoughnessOption) {
    case kUseGeoValuesOption:
      source = RoughnessSource::kGeoValues;
      formulaIndex = 0;
      formulaEnabled = false;
      break;
    case kWuWangFormulaOption:
    case kVanRijnFormulaOption:
      source = RoughnessSource::kFormula;
      formulaIndex = bedRoughnessOption == kWuWangFormulaOption ? 0 : 1;
      geoValueKindEnabled = false;
      break;
    default:
      break;
  }
}

void CBedRoughnessPmtValues::Store(CModelParameterSet& record) const {
  record.bedRoughnessOption = bedRoughnessOption;
  record.d16 = d16;
  record.d50 = d50;
  record.d90 = d90;
  record.calibrationFactor = calibrationFactor;
  record.roughnessOption = roughnessOption;
  record.roughnessCalculationMethod = roughnessCalculationMethod;
}

std::optional<BedRoughnessRefusal> CBedRoughnessPmtValues::ReadEdits(
    const std::array<std::string, kBedRoughnessEditCount>& texts) {
  std::array<double, kBedRoughnessEditCount> read{};
  for (int edit = 0; edit < kBedRoughnessEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    if (auto failure = ReadNumber(texts[index], read[index]))
      return BedRoughnessRefusal{static_cast<BedRoughnessEdit>(edit), *failure};
  }
  d16 = read[kD16Edit];
  d50 = read[kD50Edit];
  d90 = read[kD90Edit];
  calibrationFactor = read[kCalibrationFactorEdit];
  return std::nullopt;
}

std::array<std::string, kBedRoughnessEditCount> CBedRoughnessPmtValues::EditTexts() const {
  return {EditText(d16), EditText(d50), EditText(d90), EditText(calibrationFactor)};
}

void CBedRoughnessPmtValues::ShowSedimentMethod(int index) {
  sedimentMethodIndex = index;
  roughnessCalculationMethod = index;
}

void CBedRoughnessPmtValues::ApplyFormulaChoice() {
  if (formulaIndex == 0) {
    bedRoughnessOption = kWuWangFormulaOption;
    ShowSedimentMethod(kWuWangMethod);
  } else if (formulaIndex == 1) {
    bedRoughnessOption = kVanRijnFormulaOption;
    ShowSedimentMethod(kVanRijnMethod);
  }
}

void CBedRoughnessPmtValues::UseGeoValues() {
  bedRoughnessOption = kUseGeoValuesOption;
  ShowSedimentMethod(kGeoFileMethod);
  formulaEnabled = false;
  geoValueKindEnabled = true;
  source = RoughnessSource::kGeoValues;
}

void CBedRoughnessPmtValues::UseFormula() {
  formulaEnabled = true;
  geoValueKindEnabled = false;
  source = RoughnessSource::kFormula;
  ApplyFormulaChoice();
}

void CBedRoughnessPmtValues::SelectFormula(int index) {
  if (index < 0 || index >= static_cast<int>(FormulaEntries().size())) return;
  formulaIndex = index;
  ApplyFormulaChoice();
}

void CBedRoughnessPmtValues::SelectSedimentMethod(int index) {
  if (!IsSedimentMethod(index)) return;
  ShowSedimentMethod(index);
  switch (index) {
    case kGeoFileMethod:
      UseGeoValues();
      break;
    case kWuWangMethod:
    case kVanRijnMethod:
      formulaIndex = index == kWuWangMethod ? 0 : 1;
      UseFormula();
      break;
    default:
      break;
  }
}

void CBedRoughnessPmtValues::SelectGeoValueKind(int index) {
  if (index == 0)
    roughnessOption = kManningsNOption;
  else if (index == 1)
    roughnessOption = kRoughnessHeightOption;
  else
    return;
  geoValueKindIndex = index;
}
