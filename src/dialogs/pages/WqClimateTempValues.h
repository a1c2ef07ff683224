#pragma once
// What the Climate and Temperature page edits: the light and wind over the water, the equivalent
// roughness chosen by scale, and the lengths of the daily light intensity ("WQCLITIME" /
// "WQCLI") and the water temperature ("WQTEMPTIME" / "WQTEMP") series of the record's
// water-quality curves. The series themselves are edited in place by the installed time-series
// editor.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/TimeSeriesEditor.h"
#include "dialogs/pages/CurveSeriesEdit.h"

class CModelParameterSet;

struct WqClimateTempControl {
  int id;
  const char* label;
};
inline constexpr WqClimateTempControl kWqRoughnessList{1295, "Equivalent Roughness"};
inline constexpr const char* kWqClimateGroupTitle = "Climate";
inline constexpr const char* kWqTemperatureGroupTitle = "Temperature";

// The edits, in the order the page shows them: the climate group, then the temperature group.
enum WqClimateTempEdit {
  kWqClimateOrdinatesEdit,
  kWqSaturatedLightEdit,
  kWqLightAttenuationEdit,
  kWqDaylightFractionEdit,
  kWqWindDragEdit,
  kWqWindSpeedEdit,
  kWqTemperatureOrdinatesEdit,
};
constexpr int kWqClimateTempEditCount = 7;
const std::array<WqClimateTempControl, kWqClimateTempEditCount>& WqClimateTempEdits();

// The roughness list: each scale stands for one equivalent roughness.
struct RoughnessScale {
  const char* label;
  double roughness;
};
const std::array<RoughnessScale, 3>& WqRoughnessScales();

// The two series buttons.
enum class WqClimateSeries { kClimate, kTemperature };
struct WqClimateSeriesInfo {
  int id;
  const char* label;
  CurveSeries curve;
};
const WqClimateSeriesInfo& WqClimateSeriesOf(WqClimateSeries series);

using WqClimateTempRefusal = EditRefusal<WqClimateTempEdit>;

class CWqClimateTempValues {
 public:
  double lightAttenuation = 0.0;  // 1/m
  double daylightFraction = 0.0;
  double saturatedLight = 0.0;
  int climateOrdinates = 10;
  int temperatureOrdinates = 10;
  double windDrag = 0.0;
  double windSpeed = 0.0;  // m/s
  double roughness = 0.25;

  void Load(const CModelParameterSet& record);
  // The lengths go as typed; series shorter than their stored length are lengthened (see
  // EnsureCurveSeries), so that the climate and temperature files hold the rows they announce.
  void Store(CModelParameterSet& record) const;

  // The scale whose roughness the page holds; "Small Scale" for any roughness of none.
  int RoughnessIndex() const;
  // A pick from the list; anything that is no entry changes nothing.
  void SelectRoughness(int index);

  std::optional<WqClimateTempRefusal> ReadEdits(
      const std::array<std::string, kWqClimateTempEditCount>& texts);
  std::array<std::string, kWqClimateTempEditCount> EditTexts() const;

  // The series button: the curve made where it is missing, its length taking the place of the
  // number typed, the editor run, and on OK its row count as the length. True on OK.
  bool EditSeries(CModelParameterSet& record, WqClimateSeries series, ITimeSeriesEditor& editor);
  int& OrdinatesOf(WqClimateSeries series);
};
