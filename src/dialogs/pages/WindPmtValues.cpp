/*
 * Keeps the page's copy of the wind settings and links it to the time series in the record's wind
 * curves. Load, the edits and the type choice touch only the copy, and Store writes it back. The
 * series are not part of that copy: PrepareSeries and EditSeries work directly on the record's
 * curves, so their changes do not wait for Store. An unsteady wind needs hours, U and V series
 * that match the number of time ordinates, and Store sees to that.
 */
#include "dialogs/pages/WindPmtValues.h"

#include <memory>
#include <vector>

#include "dialogs/pages/CurveSeriesEdit.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// These names are the keys under which the velocity series are found in the curves, so the buttons
// and EnsureWindSeries have to use the same ones.
constexpr const char* kWindU = "WIND_U";
constexpr const char* kWindV = "WIND_V";

// Creates the data set on first use, so that callers can count on one being there. The record owns
// it, and the reference is good only as long as the record keeps that set.
CDataSet& WindCurves(CModelParameterSet& record) {
  if (!record.windCurves) record.windCurves = std::make_unique<CDataSet>();
  return *record.windCurves;
}

// The button's curve: the wind's hours and one velocity.
CurveSeries WindCurveOf(WindSeries series) {
  // U and V share the hours series, so an edit of the hours through one button also applies to the
  // other velocity.
  return {kWindTimeSeries, WindSeriesOf(series).variable, kWindTimeInterval,
          WindSeriesOf(series).title};
}

}  // namespace

// The row order matters twice: WindEditOf takes the enum value as the row number, and ReadEdits
// pairs each text with the row at its position.
const std::array<EditInfo<WindEdit>, kWindEditCount>& WindEdits() {
  static const std::array<EditInfo<WindEdit>, kWindEditCount> edits = {{
      {WindEdit::kDragCoefficient, 1331, "Wind Drag Coefficient "},
      {WindEdit::kAirDensity, 1332, "Air Density (kg/m^3)"},
      {WindEdit::kAirEddyViscosity, 1333, "Air Eddy Viscocity (kg/m/s)"},
      {WindEdit::kAirVelocityU, 1334, "Air U(X) Velocity (m/s) "},
      {WindEdit::kAirVelocityV, 1335, "Air V(Y) Velocity (m/s)"},
      {WindEdit::kEddyViscosityParameter, 1336, "Eddy Viscosity Parameter"},
      {WindEdit::kTimeOrdinates, 1337, "Number of Time Ordinates"},
  }};
  return edits;
}

const EditInfo<WindEdit>& WindEditOf(WindEdit edit) {
  return WindEdits()[static_cast<std::size_t>(edit)];
}

// The position of a name is the stored wind type, so reordering the names would change the meaning
// of stored records.
const std::array<const char*, 3>& WindTypeNames() {
  static const std::array<const char*, 3> names = {"No Wind", "Steady. Constant Distribution",
                                                   "Unsteady. Constant Distribution"};
  return names;
}

const WindSeriesInfo& WindSeriesOf(WindSeries series) {
  static const std::array<WindSeriesInfo, 2> buttons = {{
      {WindSeries::kU, 1338, "View/Edit U Time Series...", kWindU, "X Velocity (m/s)"},
      {WindSeries::kV, 1339, "View/Edit V Time Series...", kWindV, "Y Velocity (m/s)"},
  }};
  // Any value other than kU selects the V row.
  return buttons[series == WindSeries::kU ? 0 : 1];
}

void CWindPmtValues::Load(const CModelParameterSet& record) {
  airDensity = record.airDensity;
  airEddyViscosity = record.airEddyViscosity;
  airVelocityU = record.airVelocityU;
  airVelocityV = record.airVelocityV;
  windDragCoefficient = record.windDragCoefficient;
  eddyViscosityParameter = record.windEddyViscosityParameter;
  timeOrdinates = record.windTimeOrdinates;
  windType = record.windType;
}

// The plain values are copied whatever the wind type is; the curves are touched only for an
// unsteady wind, so series of a steady case stay as they are.
void CWindPmtValues::Store(CModelParameterSet& record) const {
  record.airDensity = airDensity;
  record.airEddyViscosity = airEddyViscosity;
  record.airVelocityU = airVelocityU;
  record.airVelocityV = airVelocityV;
  record.windDragCoefficient = windDragCoefficient;
  record.windEddyViscosityParameter = eddyViscosityParameter;
  record.windTimeOrdinates = timeOrdinates;
  record.windType = windType;
  // The wind file writer skips an unsteady wind whose series are shorter than the count, and
  // the user would never hear why.
  if (windType == kWindTypeUnsteady) EnsureWindSeries(WindCurves(record), timeOrdinates);
}

// A type outside 0 to 2 shows no entry. It is kept in windType and stored again unless the user
// picks another.
int CWindPmtValues::WindTypeIndex() const {
  const int count = static_cast<int>(WindTypeNames().size());
  return windType >= 0 && windType < count ? windType : -1;
}

void CWindPmtValues::ChooseWindType(int index) {
  if (index >= 0 && index < static_cast<int>(WindTypeNames().size())) windType = index;
}

// Reuses the const overload; casting const away is valid because this object was reached through a
// non-const pointer.
double* CWindPmtValues::Number(WindEdit edit) {
  return const_cast<double*>(static_cast<const CWindPmtValues*>(this)->Number(edit));
}

// Null marks the one edit that holds an integer, and Text and ReadEdits rely on it to turn to
// timeOrdinates instead.
const double* CWindPmtValues::Number(WindEdit edit) const {
  switch (edit) {
    case WindEdit::kDragCoefficient:
      return &windDragCoefficient;
    case WindEdit::kAirDensity:
      return &airDensity;
    case WindEdit::kAirEddyViscosity:
      return &airEddyViscosity;
    case WindEdit::kAirVelocityU:
      return &airVelocityU;
    case WindEdit::kAirVelocityV:
      return &airVelocityV;
    case WindEdit::kEddyViscosityParameter:
      return &eddyViscosityParameter;
    case WindEdit::kTimeOrdinates:
      return nullptr;
  }
  return nullptr;
}

std::string CWindPmtValues::Text(WindEdit edit) const {
  if (const double* number = Number(edit)) return EditText(*number);
  return EditText(timeOrdinates);
}

std::optional<EditRefusal<WindEdit>> CWindPmtValues::ReadEdits(
    const std::array<std::string, kWindEditCount>& texts) {
  // Values are read into a copy, so a refusal at the fifth text also drops the four already read
  // and this object stays unchanged.
  CWindPmtValues read = *this;
  for (std::size_t at = 0; at < texts.size(); ++at) {
    const WindEdit edit = WindEdits()[at].edit;
    std::optional<ExchangeFailure> failure;
    if (double* number = read.Number(edit))
      failure = ReadNumber(texts[at], *number);
    else
      failure = ReadInteger(texts[at], read.timeOrdinates);
    if (failure) return EditRefusal<WindEdit>{edit, *failure};
  }
  *this = read;
  return std::nullopt;
}

TimeSeriesEdit CWindPmtValues::PrepareSeries(CModelParameterSet& record, WindSeries series) {
  // The count passes through a local, and whatever it holds after the call becomes the page's
  // count.
  int n = timeOrdinates;
  TimeSeriesEdit edit = PrepareCurveSeries(WindCurves(record), WindCurveOf(series), n);
  // The number shown and the series the editor opens agree from here on.
  timeOrdinates = n;
  return edit;
}

// Passes on the current timeOrdinates, so PrepareSeries should come first to bring count and
// series into line.
bool CWindPmtValues::EditSeries(CModelParameterSet& record, WindSeries series,
                                ITimeSeriesEditor& editor) {
  return EditCurveSeries(WindCurves(record), WindCurveOf(series), timeOrdinates, editor);
}

// Gives the hours, U and V series the same length n; a count of 0 or less leaves the curves
// untouched.
void EnsureWindSeries(CDataSet& curves, int n) {
  if (n <= 0) return;
  // The last argument is true for the hours series alone. The comparison goes through std::string
  // because comparing two char pointers would compare addresses, not text.
  for (const char* name : {kWindTimeSeries, kWindU, kWindV})
    EnsureSeriesLength(curves, name, n, kWindTimeInterval, name == std::string(kWindTimeSeries));
}
