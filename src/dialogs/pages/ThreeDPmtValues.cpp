/*
 * Holds the working copy of the 3D settings between the record and the page's controls. Load fills
 * the copy from the record and the global settings, the Choose, Toggle and ReadEdits methods
 * change only that copy, and Store writes all of it back, so a Store without a prior Load would
 * put the defaults into the record. List choices travel as indexes: the pressure and distribution
 * entries are stored as their own index, while turbulence goes through a code table. Edits travel
 * as text, converted by Text on the way out and by ReadEdits on the way back.
 */
#include "dialogs/pages/ThreeDPmtValues.h"

#include "dialogs/DataExchange.h"
#include "model/GlobalSettings.h"
#include "model/ParameterGroups.h"

namespace {

// Upper limit ReadEdits applies to the number of layers; Store adds 1 to it for the level count,
// which stays far below the range of int.
constexpr int kMostLayers = 100000;

// The turbulence codes of the solver by list entry: the first four are their own index.
constexpr std::array<int, 9> kTurbulenceCodes = {0, 1, 2, 3, 5, 6, 7, 10, 21};

// Returns the index unchanged if it names an entry, else -1. The size is cast to int so that a
// negative index is compared as signed and not turned into a huge unsigned number.
int IndexWithin(int index, const std::vector<std::string>& entries) {
  return index >= 0 && index < static_cast<int>(entries.size()) ? index : -1;
}

// The flags are plain ints taken over from the record, so any value but 0 counts as ticked, a 2 as
// much as a 1.
bool Ticked(int flag) { return flag != 0; }

// The flag of a side, writable or not as the values are.
template <typename Values>
auto& FlagOf(Values& values, SymmetrySide side) {
  // South leaves the switch and is returned below it, so that each path yields a flag. With a
  // const object the deduced type is a const reference, which lets both Symmetry overloads share
  // this one mapping.
  switch (side) {
    case SymmetrySide::kWest:
      return values.symmetryWest;
    case SymmetrySide::kNorth:
      return values.symmetryNorth;
    case SymmetrySide::kEast:
      return values.symmetryEast;
    case SymmetrySide::kSouth:
      break;
  }
  return values.symmetrySouth;
}

// Parses into a local and assigns only after the range check as well, so a refused text leaves
// value as it was. A text that is no integer is reported before the range is looked at.
std::optional<ExchangeFailure> ReadRangedInteger(const std::string& text, int& value, int minimum,
                                                 int maximum) {
  int read = 0;
  if (auto failure = ReadInteger(text, read)) return failure;
  if (auto failure = CheckIntegerRange(read, minimum, maximum)) return failure;
  value = read;
  return std::nullopt;
}

// The floating-point counterpart of ReadRangedInteger, with the same guarantee that value changes
// only on success.
std::optional<ExchangeFailure> ReadRangedNumber(const std::string& text, double& value,
                                                double minimum, double maximum) {
  double read = 0.0;
  if (auto failure = ReadNumber(text, read)) return failure;
  if (auto failure = CheckNumberRange(read, minimum, maximum)) return failure;
  value = read;
  return std::nullopt;
}

}  // namespace

// The rows have to stand in the order of ThreeDEdit, because ThreeDEditOf uses the enum value as
// the row number.
const std::array<EditInfo<ThreeDEdit>, kThreeDEditCount>& ThreeDEdits() {
  static const std::array<EditInfo<ThreeDEdit>, kThreeDEditCount> edits = {{
      {ThreeDEdit::kFirstNodeHeight, 1415, "Height of Fisrt Node Near Bed (%)"},
      {ThreeDEdit::kBaseLevel, 1416, "Base (Fisrt Computing Level Near Bed)"},
      {ThreeDEdit::kFixedMeshLevel, 1417, "Level to Fix Vertical Mesh Below"},
      {ThreeDEdit::kDistributionCoefficient, 1413, "Distribution Coefficient"},
      {ThreeDEdit::kEddyViscosity, 1418, "Coefficient to Adjust Eddy Viscosity (> 0.01 and < 100)"},
      {ThreeDEdit::kIterations, 1412, "Number of Iteration"},
      {ThreeDEdit::kLayers, 1427, "Number of Layers", false},
  }};
  return edits;
}

const EditInfo<ThreeDEdit>& ThreeDEditOf(ThreeDEdit edit) {
  return ThreeDEdits()[static_cast<std::size_t>(edit)];
}

const std::array<SymmetryBoxInfo, 4>& SymmetryBoxes() {
  static const std::array<SymmetryBoxInfo, 4> boxes = {{
      {SymmetrySide::kWest, 1420, "West"},
      {SymmetrySide::kNorth, 1422, "North"},
      {SymmetrySide::kEast, 1423, "East"},
      {SymmetrySide::kSouth, 1424, "South"},
  }};
  return boxes;
}

const std::vector<std::string>& PressureEntries() {
  static const std::vector<std::string> entries = {"Hydrostatic", "1st Order Approach",
                                                   "2nd Order Approach"};
  return entries;
}

const std::vector<std::string>& DistributionEntries() {
  static const std::vector<std::string> entries = {"Code Generated", "User Defined",
                                                   "Read Distribution File (*.fuz)"};
  return entries;
}

// Runs parallel to kTurbulenceCodes: entry i stores code i of that table, so an entry added,
// removed or moved here needs the same change there.
const std::vector<std::string>& TurbulenceEntries() {
  static const std::vector<std::string> entries = {
      "Constant",      "Parabolic", "Parabolic + Constant",
      "Mixing Length", "K-Epslon",  "Non-linear K-Epslon",
      "K-Epslon RNG",  "K-Omega",   "Wind Driven Flow"};
  return entries;
}

// Searches the table for the code. Code 5 is found at position 4 and shows "K-Epslon", code 21 at
// position 8 shows "Wind Driven Flow", and code 4 is not in the table and gives -1.
int Turbulence3DIndexOfCode(int code) {
  for (std::size_t i = 0; i < kTurbulenceCodes.size(); ++i)
    if (kTurbulenceCodes[i] == code) return static_cast<int>(i);
  return -1;
}

// The inverse lookup: index 7 gives 10. No code in the table is negative, so -1 cannot be mistaken
// for a real one.
int Turbulence3DCodeOfIndex(int index) {
  if (index < 0 || index >= static_cast<int>(kTurbulenceCodes.size())) return -1;
  return kTurbulenceCodes[static_cast<std::size_t>(index)];
}

// Values are taken over without a range check; a choice that no list entry shows is kept as it is
// and only appears as -1 through the index methods.
void C3DPmtValues::Load(const SThreeDParameters& record, const CGlobalSettings& settings) {
  turbulenceModel = record.turbulenceModel3D;
  verticalDistribution = record.verticalDistribution;
  pressureOption = record.pressureOption;
  symmetryWest = record.symmetryWest;
  symmetryNorth = record.symmetryNorth;
  symmetryEast = record.symmetryEast;
  symmetrySouth = record.symmetrySouth;
  vegetationEffect = record.vegetationEffect;
  periodicBoundary = record.periodicBoundary;
  nearBedNodeHeight = record.nearBedNodeHeight;
  nearBedBaseLevel = record.nearBedBaseLevel;
  fixedMeshLevel = record.fixedMeshLevel;
  distributionCoefficient = record.distributionCoefficient;
  eddyViscosityFactor = record.eddyViscosityFactor3D;
  pressureIterations = record.pressureIterations;
  // Layers lie between levels, so 11 levels make 10 layers; Store adds the 1 back.
  layerCount = settings.levelCount - 1;
}

void C3DPmtValues::Store(SThreeDParameters& record, CGlobalSettings& settings) const {
  record.distributionCoefficient = distributionCoefficient;
  record.nearBedNodeHeight = nearBedNodeHeight;
  record.nearBedBaseLevel = nearBedBaseLevel;
  record.fixedMeshLevel = fixedMeshLevel;
  record.verticalDistribution = verticalDistribution;
  record.turbulenceModel3D = turbulenceModel;
  record.eddyViscosityFactor3D = eddyViscosityFactor;
  record.pressureOption = pressureOption;
  record.pressureIterations = pressureIterations;
  record.symmetryWest = symmetryWest;
  record.symmetryNorth = symmetryNorth;
  record.symmetryEast = symmetryEast;
  record.symmetrySouth = symmetrySouth;
  record.vegetationEffect = vegetationEffect;
  record.periodicBoundary = periodicBoundary;
  // The count is set first because the allocation takes its size from it. The allocation runs on
  // each store, even if the number of layers is unchanged.
  settings.levelCount = layerCount + 1;
  settings.AllocateVerticalLevels(settings.levelCount);
}

int C3DPmtValues::PressureIndex() const { return IndexWithin(pressureOption, PressureEntries()); }

int C3DPmtValues::DistributionIndex() const {
  return IndexWithin(verticalDistribution, DistributionEntries());
}

// Searches by code where the other two lists use the stored value as the index, so a model of 6
// shows entry 5.
int C3DPmtValues::TurbulenceIndex() const { return Turbulence3DIndexOfCode(turbulenceModel); }

void C3DPmtValues::ChoosePressure(int index) {
  if (IndexWithin(index, PressureEntries()) >= 0) pressureOption = index;
}

void C3DPmtValues::ChooseDistribution(int index) {
  if (IndexWithin(index, DistributionEntries()) >= 0) verticalDistribution = index;
}

// Stores the code and not the index: picking entry 8 sets turbulenceModel to 21. An index outside
// the list comes back as -1 and leaves the model alone.
void C3DPmtValues::ChooseTurbulence(int index) {
  if (const int code = Turbulence3DCodeOfIndex(index); code >= 0) turbulenceModel = code;
}

// Returns a reference into this object, so assigning to the result changes the flag itself; the
// const overload returns a copy.
int& C3DPmtValues::Symmetry(SymmetrySide side) { return FlagOf(*this, side); }

int C3DPmtValues::Symmetry(SymmetrySide side) const { return FlagOf(*this, side); }

bool C3DPmtValues::SymmetryEnabled(SymmetrySide side) const {
  // Either side of a pair being ticked holds the other pair, until both of its sides are clear.
  if (side == SymmetrySide::kWest || side == SymmetrySide::kEast)
    return !Ticked(symmetryNorth) && !Ticked(symmetrySouth);
  // With West ticked, North and South are disabled while East stays enabled, so both sides of one
  // pair can be ticked together.
  return !Ticked(symmetryWest) && !Ticked(symmetryEast);
}

// Flips the flag without asking SymmetryEnabled, so the caller has to check that the side is
// enabled. Any nonzero flag becomes 0, and 0 becomes 1.
void C3DPmtValues::ToggleSymmetry(SymmetrySide side) {
  int& flag = Symmetry(side);
  flag = Ticked(flag) ? 0 : 1;
}

// Clearing all four flags at once enables all four sides again.
void C3DPmtValues::ResetSymmetry() {
  symmetryWest = symmetryNorth = symmetryEast = symmetrySouth = 0;
}

// The number of layers is returned after the switch, so that each path gives a text.
std::string C3DPmtValues::Text(ThreeDEdit edit) const {
  switch (edit) {
    case ThreeDEdit::kFirstNodeHeight:
      return EditText(nearBedNodeHeight);
    case ThreeDEdit::kBaseLevel:
      return EditText(nearBedBaseLevel);
    case ThreeDEdit::kFixedMeshLevel:
      return EditText(fixedMeshLevel);
    case ThreeDEdit::kDistributionCoefficient:
      return EditText(distributionCoefficient);
    case ThreeDEdit::kEddyViscosity:
      return EditText(eddyViscosityFactor);
    case ThreeDEdit::kIterations:
      return EditText(pressureIterations);
    case ThreeDEdit::kLayers:
      break;
  }
  return EditText(layerCount);
}

// The texts are indexed by ThreeDEdit, and the checks run in enum order, which decides the refusal
// that is reported when several texts are bad.
std::optional<EditRefusal<ThreeDEdit>> C3DPmtValues::ReadEdits(const ThreeDEditTexts& texts) {
  // Reading goes into a full copy, so a refusal at a later edit discards the values already read.
  // The copy also carries the list choices and symmetry flags, which the final assignment
  // therefore preserves.
  C3DPmtValues read = *this;
  const auto text = [&texts](ThreeDEdit edit) -> const std::string& {
    return texts[static_cast<std::size_t>(edit)];
  };
  const auto refuse = [](ThreeDEdit edit, const ExchangeFailure& failure) {
    return EditRefusal<ThreeDEdit>{edit, failure};
  };

  if (auto failure =
          ReadRangedNumber(text(ThreeDEdit::kFirstNodeHeight), read.nearBedNodeHeight, 0.0, 1000.0))
    return refuse(ThreeDEdit::kFirstNodeHeight, *failure);
  if (auto failure = ReadRangedInteger(text(ThreeDEdit::kBaseLevel), read.nearBedBaseLevel, 1, 2))
    return refuse(ThreeDEdit::kBaseLevel, *failure);
  // No range is applied here: any text ReadInteger accepts is taken. The same goes for the
  // distribution coefficient and the number of iterations.
  if (auto failure = ReadInteger(text(ThreeDEdit::kFixedMeshLevel), read.fixedMeshLevel))
    return refuse(ThreeDEdit::kFixedMeshLevel, *failure);
  if (auto failure =
          ReadNumber(text(ThreeDEdit::kDistributionCoefficient), read.distributionCoefficient))
    return refuse(ThreeDEdit::kDistributionCoefficient, *failure);
  if (auto failure =
          ReadRangedNumber(text(ThreeDEdit::kEddyViscosity), read.eddyViscosityFactor, 0.01, 100.0))
    return refuse(ThreeDEdit::kEddyViscosity, *failure);
  if (auto failure = ReadInteger(text(ThreeDEdit::kIterations), read.pressureIterations))
    return refuse(ThreeDEdit::kIterations, *failure);
  // The lower limit of 1 makes Store ask for at least two levels.
  if (auto failure = ReadRangedInteger(text(ThreeDEdit::kLayers), read.layerCount, 1, kMostLayers))
    return refuse(ThreeDEdit::kLayers, *failure);
  *this = read;
  return std::nullopt;
}
