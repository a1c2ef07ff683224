// The 3D flow parameter file .pmt3d and the wind file .wind with its steady values or its
// unsteady series "WINDTIME", "WIND_U" and "WIND_V".

#include <array>

#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "formats/ParameterFile.h"
#include "platform/Platform.h"

namespace {
enum WindType { kNoWind = 0, kSteadyWind = 1, kUnsteadyWind = 2 };

const std::array<const char*, 3> kWindSeries = {"WINDTIME", "WIND_U", "WIND_V"};

const char* const kNoWindMessage =
    "The Wind type is not compatiable with the turbulence option!\nYou turned on turbulence "
    "option for wind-driven flow but you selected No Wind!\n\nThe Wind parameters won't be "
    "saved!";
const char* const kWindMessage =
    "The Wind type is not compatiable with the turbulence option!\nYou turned off turbulence "
    "option for wind-driven flow but you specified Wind flow!\n\nThe Wind parameters won't be "
    "saved!";
}  // namespace

int CModelParameterSet::Write3DParameters() {
  CParameterWriter file(FilePath(".pmt3d"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(distributionCoefficient, nearBedNodeHeight, nearBedBaseLevel, fixedMeshLevel);
  file.Line(verticalDistribution);
  file.Line(turbulenceModel3D, eddyViscosityFactor3D);
  file.Line(pressureOption, pressureIterations);
  file.TrailingTabLine(std::array<int, 4>{symmetryWest, symmetryNorth, symmetryEast, symmetrySouth});
  file.Line(vegetationEffect, periodicBoundary);
  return file.Close();
}

void CModelParameterSet::Read3DParameters() {
  CParameterReader file(FilePath(".pmt3d"));
  if (!file.IsOpen()) return;
  file.Read(distributionCoefficient, nearBedNodeHeight, nearBedBaseLevel, fixedMeshLevel,
            verticalDistribution, turbulenceModel3D, eddyViscosityFactor3D, pressureOption,
            pressureIterations, symmetryWest, symmetryNorth, symmetryEast, symmetrySouth,
            vegetationEffect, periodicBoundary);
}

bool CModelParameterSet::IsWindCompatibleWithTurbulence() const {
  const bool windDriven = turbulenceOption == kWindDrivenTurbulence;
  if (windType == kNoWind) return !windDriven;
  return windType < kNoWind || windDriven;
}

bool CModelParameterSet::AreWindSeriesWritable() {
  for (const char* name : kWindSeries)
    if (!SeriesOfAtLeast(*windCurves, name, windTimeOrdinates)) return false;
  return true;
}

int CModelParameterSet::WriteWindParameters() {
  if (!IsWindCompatibleWithTurbulence()) {
    const bool windDriven = turbulenceOption == kWindDrivenTurbulence;
    ShowError(windDriven ? kNoWindMessage : kWindMessage, "QOVA_GUI-Wind Error");
    return 0;
  }
  // Checked before the file is emptied, so that a missing series leaves the old file whole.
  if (windType == kUnsteadyWind && !AreWindSeriesWritable()) return 0;
  CParameterWriter file(FilePath(".wind"), NumberForm::General);
  if (!file.IsOpen()) return 0;
  file.Line(windType);
  if (windType == kSteadyWind) {
    for (double value : {windDragCoefficient, airDensity, airEddyViscosity}) file.Line(value);
    file.Line(airVelocityU, airVelocityV);
    file.Line(windEddyViscosityParameter);
  } else if (windType == kUnsteadyWind) {
    for (double value : {windDragCoefficient, airDensity, airEddyViscosity,
                         windEddyViscosityParameter})
      file.Line(value);
    file.Line(windTimeOrdinates);
    const CVariable* time = windCurves->GetVariable(kWindSeries[0]);
    const CVariable* u = windCurves->GetVariable(kWindSeries[1]);
    const CVariable* v = windCurves->GetVariable(kWindSeries[2]);
    for (int n = 0; n < windTimeOrdinates; ++n)
      file.Line(time->GetValue(n), u->GetValue(n), v->GetValue(n));
  }
  return file.Close();
}

void CModelParameterSet::ReadWindParameters() {
  CParameterReader file(FilePath(".wind"));
  if (!file.IsOpen() || !file.Read(windType)) return;
  if (windType == kSteadyWind) {
    file.Read(windDragCoefficient, airDensity, airEddyViscosity, airVelocityU, airVelocityV,
              windEddyViscosityParameter);
    return;
  }
  if (windType != kUnsteadyWind) return;
  // Staged, so that a refused count leaves the wind as it was.
  SWindParameters staged = *this;
  int ordinates = 0;
  const bool read = file.Read(staged.windDragCoefficient, staged.airDensity,
                              staged.airEddyViscosity, staged.windEddyViscosityParameter,
                              ordinates);
  if (read && ordinates > 0 && IsImplausibleCount(ordinates, file)) {
    ReportRefusedParameterFile(FilePath(".wind"), "It declares " + std::to_string(ordinates) +
                                                      " wind time ordinates.");
    return;
  }
  static_cast<SWindParameters&>(*this) = staged;
  if (!read) return;
  windTimeOrdinates = ordinates;
  if (ordinates <= 0) return;
  CVariable* time = ReplaceSeries(*windCurves, kWindSeries[0], ordinates);
  CVariable* u = ReplaceSeries(*windCurves, kWindSeries[1], ordinates);
  CVariable* v = ReplaceSeries(*windCurves, kWindSeries[2], ordinates);
  for (int n = 0; n < ordinates; ++n)
    for (CVariable* series : {time, u, v}) {
      double value = 0.0;
      if (!file.Read(value)) return;
      series->SetValue(n, value);
    }
}
