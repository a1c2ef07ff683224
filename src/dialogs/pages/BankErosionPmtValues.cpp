#include "dialogs/pages/BankErosionPmtValues.h"

#include <algorithm>

#include "formats/ModelParameterSet.h"

namespace {

// The direction a side lies across: the two I sides face each other, and so do the two J sides.
bool IsISide(BankSide side) { return side == kSideIFirst || side == kSideILast; }

}  // namespace

std::optional<BankSide> BankSideOfCode(int code) {
  switch (code) {
    case 2:
      return kSideIFirst;
    case 4:
      return kSideJFirst;
    case 6:
      return kSideJLast;
    case 8:
      return kSideILast;
    default:
      return std::nullopt;
  }
}

int BankSideCode(BankSide side) { return 2 * (static_cast<int>(side) + 1); }

const std::array<BankErosionControl, kBankErosionEditCount>& BankErosionEdits() {
  static const std::array<BankErosionControl, kBankErosionEditCount> edits = {{
      {1232, "Bank Height (m)"},
      {1233, "Slope (Degree)"},
      {1234, "Crtical Shear Stress (dynes/cm^2)"},
      {1235, "Material Specific Weight (N/m^3)"},
      {1241, "Friction Angle (degree)"},
      {1236, "Crack Depth (m)"},
      {1237, "Safety Factor (>= 1)"},
      {1238, "Material Cohesion (>= 0)"},
      {1242, "D50 of Material (m)"},
      {1239, "Time Step (second)"},
      {1240, "Time Interval for History Output"},
  }};
  return edits;
}

const std::array<const char*, kBankSideCount>& BankSideEntries() {
  static const std::array<const char*, kBankSideCount> entries = {"I = 1", "J = 1", "J = JMAX",
                                                                  "I = IMAX"};
  return entries;
}

const std::array<const char*, 2>& ErodibilityEntries() {
  static const std::array<const char*, 2> entries = {"Non-erodible", "Erodible"};
  return entries;
}

const std::array<const char*, 2>& BankMethodEntries() {
  static const std::array<const char*, 2> entries = {"Osman and Thorne (1988)",
                                                     "Hanson and Simon (2001)"};
  return entries;
}

void CBankErosionPmtValues::Load(const CModelParameterSet& record) {
  bankCount = record.bankCount;
  criticalShearStress = record.criticalShearStress;
  materialSpecificWeight = record.materialSpecificWeight;
  frictionAngle = record.frictionAngle;
  crackDepth = record.crackDepth;
  safetyFactor = record.safetyFactor;
  materialCohesion = record.materialCohesion;
  materialD50 = record.materialD50;
  bankTimeStep = record.bankTimeStep;
  bankHistoryInterval = record.bankHistoryInterval;

  sides = {};
  const int banks = std::clamp(record.bankCount, 0, SBankErosionParameters::kBankTableSize);
  for (int bank = 0; bank < banks; ++bank) {
    const auto index = static_cast<std::size_t>(bank);
    const std::optional<BankSide> side = BankSideOfCode(record.bankLocation[index]);
    if (!side) continue;
    Side& shown = sides[static_cast<std::size_t>(*side)];
    shown.erodible = true;
    shown.height = record.bankHeight[index];
    shown.slope = record.bankSlope[index];
  }
  // The record's method is not what the list starts on: the page always offers the first.
  methodIndex = 0;
  ShowSide(kSideIFirst);
}

void CBankErosionPmtValues::ShowSide(BankSide side) {
  selectedSide = side;
  const Side& shown = sides[static_cast<std::size_t>(side)];
  erodibilityIndex = shown.erodible ? kErodible : kNonErodible;
  shownHeight = shown.height;
  shownSlope = shown.slope;
}

std::optional<BankErosionRefusal> CBankErosionPmtValues::ReadEdits(
    const std::array<std::string, kBankErosionEditCount>& texts) {
  std::array<double, kBankErosionEditCount> read{};
  int interval = 0;
  for (int edit = 0; edit < kBankErosionEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    const std::optional<ExchangeFailure> failure = edit == kHistoryIntervalEdit
                                                       ? ReadInteger(texts[index], interval)
                                                       : ReadNumber(texts[index], read[index]);
    if (failure) return BankErosionRefusal{static_cast<BankErosionEdit>(edit), *failure};
  }
  shownHeight = read[kBankHeightEdit];
  shownSlope = read[kBankSlopeEdit];
  criticalShearStress = read[kCriticalShearStressEdit];
  materialSpecificWeight = read[kSpecificWeightEdit];
  frictionAngle = read[kFrictionAngleEdit];
  crackDepth = read[kCrackDepthEdit];
  safetyFactor = read[kSafetyFactorEdit];
  materialCohesion = read[kMaterialCohesionEdit];
  materialD50 = read[kMaterialD50Edit];
  bankTimeStep = read[kBankTimeStepEdit];
  bankHistoryInterval = interval;
  return std::nullopt;
}

std::array<std::string, kBankErosionEditCount> CBankErosionPmtValues::EditTexts() const {
  return {EditText(shownHeight),         EditText(shownSlope),
          EditText(criticalShearStress), EditText(materialSpecificWeight),
          EditText(frictionAngle),       EditText(crackDepth),
          EditText(safetyFactor),        EditText(materialCohesion),
          EditText(materialD50),         EditText(bankTimeStep),
          EditText(bankHistoryInterval)};
}

void CBankErosionPmtValues::SelectBank(int index) {
  if (index < 0 || index >= kBankSideCount) return;
  ShowSide(static_cast<BankSide>(index));
}

int CBankErosionPmtValues::ErodibleSideCount() const {
  return static_cast<int>(
      std::count_if(sides.begin(), sides.end(), [](const Side& side) { return side.erodible; }));
}

std::optional<std::string> CBankErosionPmtValues::SelectErodibility(int index) {
  if (index != kErodible && index != kNonErodible) return std::nullopt;
  Side& chosen = sides[static_cast<std::size_t>(selectedSide)];
  if (index == kErodible) {
    // The rules look at the other sides: choosing "Erodible" again for a side that already is
    // one keeps the banks as they are.
    int others = 0;
    std::optional<BankSide> other;
    for (int side = 0; side < kBankSideCount; ++side) {
      if (side == selectedSide || !sides[static_cast<std::size_t>(side)].erodible) continue;
      ++others;
      other = static_cast<BankSide>(side);
    }
    std::optional<std::string> refusal;
    if (others >= 2)
      refusal = kTooManyBanksMessage;
    else if (others == 1 && IsISide(*other) != IsISide(selectedSide))
      refusal = kCrossedBankMessage;
    if (refusal) {
      erodibilityIndex = kNonErodible;
      return refusal;
    }
  }
  chosen.erodible = index == kErodible;
  chosen.height = shownHeight;
  chosen.slope = shownSlope;
  erodibilityIndex = index;
  return std::nullopt;
}

void CBankErosionPmtValues::ChangeBankGeometry(const std::string& heightText,
                                               const std::string& slopeText) {
  double height = 0.0;
  double slope = 0.0;
  if (ReadNumber(heightText, height) || ReadNumber(slopeText, slope)) return;
  shownHeight = height;
  shownSlope = slope;
  Side& chosen = sides[static_cast<std::size_t>(selectedSide)];
  chosen.height = height;
  chosen.slope = slope;
}

void CBankErosionPmtValues::SelectMethod(int index) {
  if (index < 0 || index >= static_cast<int>(BankMethodEntries().size())) return;
  methodIndex = index;
}
