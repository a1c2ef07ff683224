#pragma once
// What the fish habitat dialog shows and does: one of four fish models is chosen from a list,
// the user steps through its variables one at a time with "<<" and ">>", typing each value,
// and saves the suitability report. The model's defaults are set and its coefficients read
// from the program's folder whenever a model is chosen.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "formats/FishHabitatModel.h"

struct FishHabitatControl {
  int id;
  const char* label;  // "" for a control without one
};

inline constexpr const char* kFishHabitatCaption = "Fish Habitat Suitability Index Simulation";
inline constexpr const char* kSelectModelGroup = "Select a Model";
inline constexpr const char* kModelVariablesGroup = "Model Variables";
inline constexpr const char* kFishIndexResultsGroup = "Fish Index Results";

inline constexpr FishHabitatControl kFishModelList{1377, kSelectModelGroup};
// Shows the description of the current variable; the template's text until a model is chosen.
inline constexpr FishHabitatControl kVariableDescription{1378, "Static"};
inline constexpr FishHabitatControl kPreviousVariableButton{1381, "<<"};
inline constexpr FishHabitatControl kNextVariableButton{1382, ">>"};
inline constexpr FishHabitatControl kSaveResultsButton{1390, "Save Results"};
inline constexpr FishHabitatControl kSimulateButton{1, "Simulate"};
inline constexpr FishHabitatControl kExitButton{2, "Exit"};

// The edits in the order they are read back.
enum FishHabitatEdit {
  kVariableValueEdit,
  kVariableNumberEdit,
  kVariableCountEdit,  // shown only: the control is disabled
  kFoodEdit,
  kCoverEdit,
  kWaterQualityEdit,
  kReproductionEdit,
  kOtherEdit,
  kFishSuitabilityIndexEdit,
};
constexpr int kFishHabitatEditCount = 9;
const std::array<FishHabitatControl, kFishHabitatEditCount>& FishHabitatEdits();
// The six result edits, food to the overall index.
constexpr int kFishResultCount = 6;

// The model list's entries; model type = entry index + 1.
const std::array<const char*, CFishHabitatModel::kModelCount>& FishModelNames();
// How many variables the dialog steps through for model 1 to 4; 0 for any other type.
int FishModelVariableCount(int modelType);
// The description of variable `number` (from 1) of a model: models 1 and 3 share one table,
// models 2 and 4 the other. Empty outside the table.
std::string FishVariableDescription(int modelType, int number);

using FishHabitatRefusal = EditRefusal<FishHabitatEdit>;

class CFishHabitatValues {
 public:
  // The folder the program file is in: the coefficient file lies in its "res" folder.
  explicit CFishHabitatValues(std::string programFolder);

  std::string description = kVariableDescription.label;
  std::array<double, kFishResultCount> results{};  // food, cover, ..., the overall index
  int variableCount = 0;
  double currentValue = 0.0;
  int currentNumber = 1;  // the variable shown, from 1
  int modelType = 0;      // 1 to 4 once a model is chosen
  CFishHabitatModel model;

  bool HasModel() const { return FishModelVariableCount(modelType) > 0; }

  std::array<std::string, kFishHabitatEditCount> EditTexts() const;
  // Takes every edit or none; the refused edit is named.
  std::optional<FishHabitatRefusal> ReadEdits(
      const std::array<std::string, kFishHabitatEditCount>& texts);

  // A pick from the model list: its defaults and coefficients, variable 1 shown, the results
  // back to 0. An index without an entry changes nothing.
  void OnSelectModel(int index);
  // Read the edits, keep the current value and move one variable on or back within the
  // model's variables (1 to 15 while no model is chosen). A refused edit changes nothing.
  std::optional<FishHabitatRefusal> OnNextVariable(
      const std::array<std::string, kFishHabitatEditCount>& texts);
  std::optional<FishHabitatRefusal> OnPreviousVariable(
      const std::array<std::string, kFishHabitatEditCount>& texts);
  // The user typed in the value edit: the edits are read and the value kept as the current
  // variable. A text that does not read yet (a lone sign, an emptied edit) is passed over
  // without a message; the arrows refuse it.
  void OnChangeValue(const std::array<std::string, kFishHabitatEditCount>& texts);
  // Asks for the report's file and writes the current model's report there. False when the
  // user cancelled or the file could not be written.
  bool OnSaveResults();

 private:
  std::optional<FishHabitatRefusal> StepVariable(
      const std::array<std::string, kFishHabitatEditCount>& texts, int step);
  // The current value as variable (current number - 1).
  void StoreCurrentValue();

  std::string m_programFolder;
};
