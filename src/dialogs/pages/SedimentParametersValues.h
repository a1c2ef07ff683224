#pragma once
// What the Sediment page edits: the specific gravity, the curvature effects with the average
// channel width, how many time steps the flow adjusts to the bed and how far the bed may change
// in the steady computation, and the bed rock. The time-step factor passes through unseen.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

struct SedimentControl {
  int id;
  const char* label;
};
inline constexpr SedimentControl kCurvatureCheck{1165, "Include curvature effects"};
inline constexpr SedimentControl kBedRockCheck{1405, "Bed Rock simulation"};

inline constexpr const char* kCurvatureGroupTitle = "Curvature Effects";
inline constexpr const char* kSteadyFlowGroupTitle = "Steady Flow Computation";
inline constexpr const char* kBedRockGroupTitle = "Bed Rock";

// The edits in the order the page reads them.
enum SedimentEdit {
  kAverageWidthEdit,
  kBedChangeLimitEdit,
  kSpecificGravityEdit,
  kTimeAdjustEdit,
  kRockErosionEdit,
};
constexpr int kSedimentEditCount = 5;
const std::array<SedimentControl, kSedimentEditCount>& SedimentEdits();

constexpr double kRockErosionMinimum = 0.0;
constexpr double kRockErosionMaximum = 1e15;

using SedimentRefusal = EditRefusal<SedimentEdit>;

class CSedimentParametersValues {
 public:
  int curvatureOption = 0;
  double timeStepFactor = 1.0;
  int timeAdjust = 100;
  double bedChangeLimit = 0.01;
  double specificGravity = 2.65;
  double averageWidth = 1000.0;
  int bedRockOption = 0;
  double rockErosionCoefficient = 1000000.0;

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  // The enabled edits are taken all or none; a disabled edit keeps its value and is not
  // checked, since the user could not correct what it were refused for.
  std::optional<SedimentRefusal> ReadEdits(
      const std::array<std::string, kSedimentEditCount>& texts);
  std::array<std::string, kSedimentEditCount> EditTexts() const;

  bool CurvatureChecked() const { return curvatureOption == 1; }
  bool BedRockChecked() const { return bedRockOption != 0; }
  bool WidthEditEnabled() const { return CurvatureChecked(); }
  bool RockErosionEditEnabled() const { return BedRockChecked(); }
  bool EditEnabled(SedimentEdit edit) const;

  // The curvature box clicked, with what the width edit holds: gives the width edit's text
  // from then on (a width beyond what it may hold shows as "0" once the edit is disabled).
  // Disabled, the edit keeps the width it shows when that is a number.
  std::string ToggleCurvature(const std::string& widthText);
  void ToggleBedRock() { bedRockOption = bedRockOption ? 0 : 1; }
};
