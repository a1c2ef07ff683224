/*
 * Moves the climate and temperature settings between the parameter record, the page's texts and
 * two water-quality series. Load fills the fields from the record, ReadEdits takes the typed texts
 * into them all together or not at all, and Store writes them back and lengthens short series to
 * the typed counts. EditSeries works on the record's own curves, so its changes to them do not
 * wait for Store. The edit table, ReadEdits and EditTexts share the order of WqClimateTempEdit and
 * must change together.
 */
#include "dialogs/pages/WqClimateTempValues.h"

#include <memory>

#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"

namespace {

constexpr const char* kEditProfileLabel = "View/Edit Profile ...";

// Makes the curve set on first need. The record owns it, so the reference is good only while
// wqCurves keeps that object.
CDataSet& WqCurves(CModelParameterSet& record) {
  if (!record.wqCurves) record.wqCurves = std::make_unique<CDataSet>();
  return *record.wqCurves;
}

}  // namespace

// Indexed by WqClimateTempEdit, not sorted by id: entry 2 has id 1288 and entry 3 has 1287.
const std::array<WqClimateTempControl, kWqClimateTempEditCount>& WqClimateTempEdits() {
  static const std::array<WqClimateTempControl, kWqClimateTempEditCount> edits = {{
      {1284, "Number of Ordinates"},
      {1286, "Saturated Light Intensity"},
      {1288, "Background Light Attenuation (/m)"},
      {1287, "Fraction of Daylight Time"},
      {1291, "Drag Coefficient of Wind"},
      {1294, "Wind Speed (m/s)"},
      {1289, "Number of Ordinates"},
  }};
  return edits;
}

const std::array<RoughnessScale, 3>& WqRoughnessScales() {
  static const std::array<RoughnessScale, 3> scales = {{
      {"Small Scale", 0.25},
      {"Medium Scale", 0.30},
      {"Large Scale", 0.35},
  }};
  return scales;
}

const WqClimateSeriesInfo& WqClimateSeriesOf(WqClimateSeries series) {
  static const std::array<WqClimateSeriesInfo, 2> buttons = {{
      {1285, kEditProfileLabel, {"WQCLITIME", "WQCLI", 0.0, "Daily Light Intensity"}},
      {1290, kEditProfileLabel, {"WQTEMPTIME", "WQTEMP", 0.0, "Temperature (degree)"}},
  }};
  return buttons[series == WqClimateSeries::kClimate ? 0 : 1];
}

void CWqClimateTempValues::Load(const CModelParameterSet& record) {
  lightAttenuation = record.wqLightAttenuation;
  daylightFraction = record.wqDaylightFraction;
  saturatedLight = record.wqSaturatedLight;
  climateOrdinates = record.wqClimateOrdinates;
  temperatureOrdinates = record.wqTemperatureOrdinates;
  windDrag = record.wqWindDrag;
  windSpeed = record.wqWindSpeed;
  roughness = record.wqRoughness;
}

void CWqClimateTempValues::Store(CModelParameterSet& record) const {
  record.wqLightAttenuation = lightAttenuation;
  record.wqDaylightFraction = daylightFraction;
  record.wqSaturatedLight = saturatedLight;
  record.wqClimateOrdinates = climateOrdinates;
  record.wqTemperatureOrdinates = temperatureOrdinates;
  record.wqWindDrag = windDrag;
  record.wqWindSpeed = windSpeed;
  record.wqRoughness = roughness;
  // A writer whose series are shorter than the count writes the head alone, and the rows the
  // user edited never reach the file.
  CDataSet& curves = WqCurves(record);
  EnsureCurveSeries(curves, WqClimateSeriesOf(WqClimateSeries::kClimate).curve, climateOrdinates);
  EnsureCurveSeries(curves, WqClimateSeriesOf(WqClimateSeries::kTemperature).curve,
                    temperatureOrdinates);
}

// The comparison is exact, which works for a picked scale because SelectRoughness copies the
// table's own value. A loaded 0.28 matches none and shows entry 0, yet the field keeps 0.28 and
// Store writes that back unless a scale is picked.
int CWqClimateTempValues::RoughnessIndex() const {
  const auto& scales = WqRoughnessScales();
  for (std::size_t at = 0; at < scales.size(); ++at)
    if (scales[at].roughness == roughness) return static_cast<int>(at);
  return 0;
}

void CWqClimateTempValues::SelectRoughness(int index) {
  if (index >= 0 && index < static_cast<int>(WqRoughnessScales().size()))
    roughness = WqRoughnessScales()[static_cast<std::size_t>(index)].roughness;
}

std::optional<WqClimateTempRefusal> CWqClimateTempValues::ReadEdits(
    const std::array<std::string, kWqClimateTempEditCount>& texts) {
  // Reading goes into a copy, so a refusal at edit 3 also drops what edits 0 to 2 gave and the
  // page's fields stay as they were.
  CWqClimateTempValues read = *this;
  // At each index exactly one of the two tables holds a pointer, so the null test below picks the
  // reader and the other table's null is never dereferenced. A new edit needs a place in both.
  double* numbers[] = {nullptr,
                       &read.saturatedLight,
                       &read.lightAttenuation,
                       &read.daylightFraction,
                       &read.windDrag,
                       &read.windSpeed,
                       nullptr};
  int* counts[] = {&read.climateOrdinates,    nullptr, nullptr, nullptr, nullptr, nullptr,
                   &read.temperatureOrdinates};
  for (int edit = 0; edit < kWqClimateTempEditCount; ++edit) {
    const auto at = static_cast<std::size_t>(edit);
    const std::optional<ExchangeFailure> failure =
        numbers[at] ? ReadNumber(texts[at], *numbers[at]) : ReadInteger(texts[at], *counts[at]);
    if (failure) return WqClimateTempRefusal{static_cast<WqClimateTempEdit>(edit), *failure};
  }
  *this = read;
  return std::nullopt;
}

std::array<std::string, kWqClimateTempEditCount> CWqClimateTempValues::EditTexts() const {
  return {EditText(climateOrdinates),    EditText(saturatedLight), EditText(lightAttenuation),
          EditText(daylightFraction),    EditText(windDrag),       EditText(windSpeed),
          EditText(temperatureOrdinates)};
}

int& CWqClimateTempValues::OrdinatesOf(WqClimateSeries series) {
  return series == WqClimateSeries::kClimate ? climateOrdinates : temperatureOrdinates;
}

// Starts from the count field, so a number just typed matters only after ReadEdits. The count is
// passed by reference and, unlike EditProfile on the Constants page, nothing here puts the typed
// number back after Cancel.
bool CWqClimateTempValues::EditSeries(CModelParameterSet& record, WqClimateSeries series,
                                      ITimeSeriesEditor& editor) {
  return EditCurveSeries(WqCurves(record), WqClimateSeriesOf(series).curve, OrdinatesOf(series),
                         editor);
}
