#pragma once
// What the Bed Roughness page shows and stores: how the flow takes its bed roughness (the mesh
// file's values read as Manning's n or as a roughness height, or a formula fed by three sediment
// diameters and a calibration factor) and which roughness the sediment model computes. The flow
// side and the sediment list are coupled: a choice on either side shows the matching choice on
// the other, and the sediment method stored is always the one the sediment list shows.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

// The bed roughness options of the flow: the mesh file's values, or one of the two formulas.
constexpr int kUseGeoValuesOption = -1;
constexpr int kWuWangFormulaOption = 3;
constexpr int kVanRijnFormulaOption = 4;

// The roughness options, the meaning of the mesh file's values.
constexpr int kRoughnessHeightOption = 0;
constexpr int kManningsNOption = 1;

// The entries of the sediment list; the method stored is the entry's index.
enum SedimentRoughnessMethod {
  kGeoFileMethod = 0,
  kD90Method = 1,
  kD50Method = 2,
  kWuWangMethod = 3,
  kVanRijnMethod = 4,
};

// Which of the two radio buttons is checked; neither when the record's option is none of those
// the page knows.
enum class RoughnessSource { kNone, kGeoValues, kFormula };

// The page's controls, each with its id and its label (a list without one goes by a name of
// its own, as an accessible name only).
struct BedRoughnessControl {
  int id;
  const char* label;
};
inline constexpr BedRoughnessControl kGeoValuesRadio{1556, "Use Values in .geo File"};
inline constexpr BedRoughnessControl kFormulaRadio{1557, "Use Bed Roughness Formula"};
inline constexpr BedRoughnessControl kGeoValueKindList{1558, "Kind of .geo Values"};
inline constexpr BedRoughnessControl kFormulaList{1559, "Bed Roughness Formula"};
inline constexpr BedRoughnessControl kSedimentMethodList{1564, "Bed Roughness Calculation Method"};

inline constexpr const char* kFlowGroupTitle = "For Flow Simulation Only";
inline constexpr const char* kDiameterGroupTitle = "Sediment diameters for whole domain";
inline constexpr const char* kSedimentGroupTitle = "For Sediment Transport Simulation ";

// The four edits, in the order the page reads them.
enum BedRoughnessEdit { kD16Edit, kD50Edit, kD90Edit, kCalibrationFactorEdit };
constexpr int kBedRoughnessEditCount = 4;
const std::array<BedRoughnessControl, kBedRoughnessEditCount>& BedRoughnessEdits();

// The lists' entries, in list order.
const std::array<const char*, 2>& GeoValueKindEntries();
const std::array<const char*, 2>& FormulaEntries();
const std::array<const char*, 5>& SedimentMethodEntries();

// An edit whose text was refused, with the data exchange's message.
using BedRoughnessRefusal = EditRefusal<BedRoughnessEdit>;

class CBedRoughnessPmtValues {
 public:
  // The record's fields as the page holds them until it stores them.
  int bedRoughnessOption = kUseGeoValuesOption;
  double d16 = 0.0001;
  double d50 = 0.0001;
  double d90 = 0.0001;
  double calibrationFactor = 1.0;
  int roughnessOption = 0;
  int roughnessCalculationMethod = 0;

  // What the controls show: the checked radio button, the lists' entries (-1: none) and which
  // side of the flow group can be used.
  RoughnessSource source = RoughnessSource::kNone;
  int geoValueKindIndex = -1;
  int formulaIndex = -1;
  int sedimentMethodIndex = -1;
  // The formula list and the four edits.
  bool formulaEnabled = true;
  bool geoValueKindEnabled = true;

  // The record as the page shows it when it is first opened: a diameter of exactly 0 becomes
  // 0.0001, the smallest the formulas are given.
  void Load(const CModelParameterSet& record);
  // Every field the page edits, as it holds them.
  void Store(CModelParameterSet& record) const;

  // The edits' texts in BedRoughnessEdits() order: all are taken, or none and the first refusal.
  std::optional<BedRoughnessRefusal> ReadEdits(
      const std::array<std::string, kBedRoughnessEditCount>& texts);
  std::array<std::string, kBedRoughnessEditCount> EditTexts() const;

  // The user's choices, named after the page's handlers.
  void UseGeoValues();
  void UseFormula();
  void SelectFormula(int index);
  void SelectSedimentMethod(int index);
  void SelectGeoValueKind(int index);

 private:
  // The formula shown decides the flow option, and the sediment list follows it.
  void ApplyFormulaChoice();
  // The sediment list shows the entry, and the method stored follows what it shows.
  void ShowSedimentMethod(int index);
};
