#pragma once
// What the chemical Initial Conditions page shows and stores: how the chemical starts in the
// water and in the bed (uniform or not, with a uniform concentration), and the bed's layers.
// The chemical results take their number of bed layers from the global settings, which the
// page's store updates at once. Typing the layer count or thickness does not make Apply
// available; what is typed is stored all the same.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CGlobalSettings;
class CModelParameterSet;

struct ChIniControl {
  int id;
  const char* label;
};
// Both type lists go by the same label, each in its own group.
inline constexpr ChIniControl kChIniWaterTypeList{1325, "Select a Type"};
inline constexpr ChIniControl kChIniBedTypeList{1327, "Select a Type"};

inline constexpr const char* kChIniWaterGroupTitle = "Initial Conditions for Water";
inline constexpr const char* kChIniBedGroupTitle = "Initial Conditions for Bed";

// The initial-condition types; the type stored is the entry's index + 1.
const std::array<const char*, 2>& InitialConditionTypeEntries();

// The edits, top to bottom: the first in the water group, the others in the bed group.
enum ChIniEdit {
  kChIniWaterConcentrationEdit,
  kChIniBedConcentrationEdit,
  kChIniLayerCountEdit,
  kChIniLayerThicknessEdit,
};
constexpr int kChIniEditCount = 4;

struct ChIniEditControl {
  int id;
  const char* label;
  bool marksModified;  // whether typing in it makes Apply available
};
const std::array<ChIniEditControl, kChIniEditCount>& ChIniEdits();

using ChIniRefusal = EditRefusal<ChIniEdit>;

class CChIniValues {
 public:
  double bedConcentration = 0.0;    // mg/l
  double waterConcentration = 0.0;  // mg/l
  double layerThickness = 0.0;      // m
  int layerCount = 1;
  int waterType = 1;
  int bedType = 1;

  void Load(const CModelParameterSet& record);
  // Also the global bed layer count, when there are settings.
  void Store(CModelParameterSet& record, CGlobalSettings* settings) const;

  std::optional<ChIniRefusal> ReadEdits(const std::array<std::string, kChIniEditCount>& texts);
  std::array<std::string, kChIniEditCount> EditTexts() const;

  // A list's entry for a type; -1 for a type it has none for (stored back as it came).
  static int TypeIndex(int type);
  void SelectWaterType(int index);
  void SelectBedType(int index);
};
