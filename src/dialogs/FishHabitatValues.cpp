/*
 * Runs the fish habitat dialog's logic over a CFishHabitatModel. Choosing a model sets its
 * defaults, reads its coefficients and shows variable 1. The arrows then read the edits, put the
 * shown value into the model and move to a neighbouring variable, while typing in the value edit
 * stores without moving. Variable numbers and model types count from 1 and the arrays from 0, so
 * each lookup subtracts one. Edits are taken all together or not at all.
 */
#include "dialogs/FishHabitatValues.h"

#include <algorithm>
#include <utility>

#include "platform/Platform.h"

namespace {

// Indexed by model type - 1. Each count must fit the description table its model uses: 15 and 10
// for models 1 and 3 against 15 texts, 14 and 11 for models 2 and 4 against 14.
constexpr std::array<int, CFishHabitatModel::kModelCount> kVariableCounts = {15, 14, 10, 11};

// Models 1 and 3 read the first table, models 2 and 4 the second; each has a text for every
// variable its models step through.
constexpr std::array<const char*, 15> kFirstDescriptions = {
    "Variable 1",  "Variable 2",  "Variable 3",  "Variable 4",  "Variable 5",
    "Variable 6",  "Variable 7",  "Variable 8",  "Variable 9",  "Variable 10",
    "Variable 11", "Variable 12", "Variable 13", "Variable 14", "Variable 15",
};
constexpr std::array<const char*, 14> kSecondDescriptions = {
    "Variable 1",  "Variable 2",  "Variable 3",  "Variable 4",  "Variable 5",
    "Variable 6",  "Variable 7",  "Variable 8",  "Variable 9",  "Variable 10",
    "Variable 11", "Variable 12", "Variable 13", "Variable 14",
};

// Takes a number from 1: number 1 gives the first entry, while 0 or N + 1 gives an empty string
// instead of reading outside the table.
template <std::size_t N>
std::string DescriptionIn(const std::array<const char*, N>& table, int number) {
  if (number < 1 || number > static_cast<int>(N)) return {};
  return table[static_cast<std::size_t>(number - 1)];
}

}  // namespace

// The rows follow the FishHabitatEdit enumerators, which also index the text arrays of EditTexts
// and ReadEdits. The order is therefore not that of the ids: 1389 stands third, as
// kVariableCountEdit does.
const std::array<FishHabitatControl, kFishHabitatEditCount>& FishHabitatEdits() {
  static constexpr std::array<FishHabitatControl, kFishHabitatEditCount> edits = {{
      {1379, ""},
      {1380, ""},
      {1389, "Total Number of Variables"},
      {1383, "Food"},
      {1384, "Cover"},
      {1385, "Water Quality"},
      {1386, "Reproduction"},
      {1387, "Other"},
      {1388, "Fish Suitability Index"},
  }};
  return edits;
}

const std::array<const char*, CFishHabitatModel::kModelCount>& FishModelNames() {
  static constexpr std::array<const char*, CFishHabitatModel::kModelCount> names = {
      "Model 1", "Model 2", "Model 3", "Model 4"};
  return names;
}

// The 0 for an unknown type is also what HasModel relies on to tell that no model is chosen yet.
int FishModelVariableCount(int modelType) {
  if (modelType < 1 || modelType > CFishHabitatModel::kModelCount) return 0;
  return kVariableCounts[static_cast<std::size_t>(modelType - 1)];
}

// The table's length limits the number here, not the model's own count: model 3 steps through 10
// variables, yet number 12 would still give a text.
std::string FishVariableDescription(int modelType, int number) {
  if (modelType == 1 || modelType == 3) return DescriptionIn(kFirstDescriptions, number);
  if (modelType == 2 || modelType == 4) return DescriptionIn(kSecondDescriptions, number);
  return {};
}

CFishHabitatValues::CFishHabitatValues(std::string programFolder)
    : m_programFolder(std::move(programFolder)) {}

std::array<std::string, kFishHabitatEditCount> CFishHabitatValues::EditTexts() const {
  std::array<std::string, kFishHabitatEditCount> texts;
  texts[kVariableValueEdit] = EditText(currentValue);
  texts[kVariableNumberEdit] = EditText(currentNumber);
  texts[kVariableCountEdit] = EditText(variableCount);
  // The result edits must stay consecutive in the enum, in the order of the results array: r = 0
  // fills kFoodEdit, r = 5 fills kFishSuitabilityIndexEdit.
  for (int r = 0; r < kFishResultCount; ++r)
    texts[static_cast<std::size_t>(kFoodEdit + r)] = EditText(results[static_cast<std::size_t>(r)]);
  return texts;
}

// Everything is parsed into locals and committed only at the end, so a bad last edit cannot leave
// the earlier ones half applied. The first refused edit in enum order is the one reported.
std::optional<FishHabitatRefusal> CFishHabitatValues::ReadEdits(
    const std::array<std::string, kFishHabitatEditCount>& texts) {
  double value = 0.0;
  int number = 0;
  int count = 0;
  std::array<double, kFishResultCount> read{};
  if (auto failure = ReadNumber(texts[kVariableValueEdit], value))
    return FishHabitatRefusal{kVariableValueEdit, *failure};
  if (auto failure = ReadInteger(texts[kVariableNumberEdit], number))
    return FishHabitatRefusal{kVariableNumberEdit, *failure};
  if (auto failure = ReadInteger(texts[kVariableCountEdit], count))
    return FishHabitatRefusal{kVariableCountEdit, *failure};
  for (int r = 0; r < kFishResultCount; ++r) {
    const auto edit = static_cast<FishHabitatEdit>(kFoodEdit + r);
    if (auto failure = ReadNumber(texts[edit], read[static_cast<std::size_t>(r)]))
      return FishHabitatRefusal{edit, *failure};
  }
  currentValue = value;
  currentNumber = number;
  variableCount = count;
  results = read;
  return std::nullopt;
}

// List index 0 selects model type 1 and index 3 type 4. Values typed for the previous model are
// not stored first.
void CFishHabitatValues::OnSelectModel(int index) {
  if (index < 0 || index >= CFishHabitatModel::kModelCount) return;
  modelType = index + 1;
  model.SetDefaults(modelType);
  // Without a coefficient file the model keeps the coefficients it had, and nobody is told.
  model.ReadCoefficients(modelType, m_programFolder);
  // Must follow SetDefaults, since the value shown is taken from the model's variables.
  currentNumber = 1;
  currentValue = model.variables[0];
  variableCount = FishModelVariableCount(modelType);
  description = FishVariableDescription(modelType, currentNumber);
  results.fill(0.0);
}

std::optional<FishHabitatRefusal> CFishHabitatValues::OnNextVariable(
    const std::array<std::string, kFishHabitatEditCount>& texts) {
  return StepVariable(texts, 1);
}

std::optional<FishHabitatRefusal> CFishHabitatValues::OnPreviousVariable(
    const std::array<std::string, kFishHabitatEditCount>& texts) {
  return StepVariable(texts, -1);
}

// The order matters: the edits are read first, then the value is stored under the number it was
// typed for, and only then does the number move. Storing after the move would put the value into
// the neighbouring variable.
std::optional<FishHabitatRefusal> CFishHabitatValues::StepVariable(
    const std::array<std::string, kFishHabitatEditCount>& texts, int step) {
  if (auto refusal = ReadEdits(texts)) return refusal;
  StoreCurrentValue();
  // The sum below is made in long long so that the largest int plus 1 cannot overflow before it is
  // clamped. With model 3, whose last variable is 10, a next step from 10 stays at 10 and one from
  // a typed 40 also lands on 10.
  const int last =
      HasModel() ? FishModelVariableCount(modelType) : CFishHabitatModel::kVariableCount;
  // The number edit takes any integer; whatever was typed there, the step lands on a variable.
  currentNumber = static_cast<int>(
      std::clamp(static_cast<long long>(currentNumber) + step, 1LL, static_cast<long long>(last)));
  // The clamp has put the number in 1 to last, so the index is never negative. Without a model the
  // description keeps its present text.
  currentValue = model.variables[static_cast<std::size_t>(currentNumber - 1)];
  if (HasModel()) description = FishVariableDescription(modelType, currentNumber);
  return std::nullopt;
}

void CFishHabitatValues::StoreCurrentValue() {
  // A number typed below 1 names no variable, and the lowest integer has no number before it.
  if (currentNumber >= 1) model.SetVariable(currentNumber - 1, currentValue);
}

// An empty result from ReadEdits means success, hence the negation. All edits are taken over, so
// the value goes to whatever number the number edit holds at that moment.
void CFishHabitatValues::OnChangeValue(
    const std::array<std::string, kFishHabitatEditCount>& texts) {
  if (!ReadEdits(texts)) StoreCurrentValue();
}

// A cancelled file dialog gives no path, and the && then returns false without calling
// WriteReport. The caller cannot tell a cancel from a failed write by the result.
bool CFishHabitatValues::OnSaveResults() {
  FileDialogRequest request;
  request.title = "Save Fish Suitability Index Results";
  request.filter = "Text Files (*.txt)|*.txt||";
  request.defaultName = "*.txt";
  request.defaultExtension = "TXT";
  const std::optional<std::string> path = AskSaveFileName(request);
  return path && model.WriteReport(*path, modelType);
}
