/*
 * Saves and loads the 3D flow settings and the wind settings as bare numbers whose meaning rests
 * on their order alone, so a writer and its reader must change together. The wind pair branches on
 * the type, which comes first: steady wind is held in the parameters, while unsteady wind adds an
 * ordinate count and rows drawn from three curves. The wind writer makes its checks before it
 * opens the file; the wind reader works on a copy until the count has been accepted.
 */
#include "formats/WindAndThreeDParameterFiles.h"

#include <array>
#include <vector>

#include "formats/ParameterFile.h"
#include "model/DataSet.h"

namespace {
enum WindType { kNoWind = 0, kSteadyWind = 1, kUnsteadyWind = 2 };

const std::vector<std::string> kWindSeries = {"WINDTIME", "WIND_U", "WIND_V"};

const char* const kWindErrorCaption = "QOVA_GUI-Wind Error";
const char* const kNoWindMessage =
    "The Wind type is not compatiable with the turbulence option!\nYou turned on turbulence "
    "option for wind-driven flow but you selected No Wind!\n\nThe Wind parameters won't be "
    "saved!";
const char* const kWindMessage =
    "The Wind type is not compatiable with the turbulence option!\nYou turned off turbulence "
    "option for wind-driven flow but you specified Wind flow!\n\nThe Wind parameters won't be "
    "saved!";

bool AreWindSeriesWritable(const CDataSet& curves, int ordinates) {
  for (const std::string& name : kWindSeries)
    if (!SeriesOfAtLeast(curves, name, ordinates)) return false;
  return true;
}
}  // namespace

FileOutcome WriteThreeDParameterFile(const std::string& path, const SThreeDParameters& threeD) {
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(threeD.distributionCoefficient, threeD.nearBedNodeHeight, threeD.nearBedBaseLevel,
            threeD.fixedMeshLevel);
  file.Line(threeD.verticalDistribution);
  file.Line(threeD.turbulenceModel3D, threeD.eddyViscosityFactor3D);
  file.Line(threeD.pressureOption, threeD.pressureIterations);
  file.TrailingTabLine(std::array<int, 4>{threeD.symmetryWest, threeD.symmetryNorth,
                                          threeD.symmetryEast, threeD.symmetrySouth});
  file.Line(threeD.vegetationEffect, threeD.periodicBoundary);
  return file.Close();
}

FileOutcome ReadThreeDParameterFile(const std::string& path, SThreeDParameters& threeD) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // The order is that of the writer's lines. The result is not looked at, so a file that ends
  // early is still Done.
  file.Read(threeD.distributionCoefficient, threeD.nearBedNodeHeight, threeD.nearBedBaseLevel,
            threeD.fixedMeshLevel, threeD.verticalDistribution, threeD.turbulenceModel3D,
            threeD.eddyViscosityFactor3D, threeD.pressureOption, threeD.pressureIterations,
            threeD.symmetryWest, threeD.symmetryNorth, threeD.symmetryEast, threeD.symmetrySouth,
            threeD.vegetationEffect, threeD.periodicBoundary);
  return FileOutcome::Done();
}

bool IsWindCompatibleWithTurbulence(const SWindParameters& wind, int turbulenceOption) {
  const bool windDriven = turbulenceOption == kWindDrivenTurbulenceOption;
  // Type 0 goes with any option but 3, and types 1 and up need option 3; a negative type passes
  // with either.
  if (wind.windType == kNoWind) return !windDriven;
  return wind.windType < kNoWind || windDriven;
}

FileOutcome WriteWindParameterFile(const std::string& path, const SWindParameters& wind,
                                   int turbulenceOption, const CDataSet& windCurves) {
  if (!IsWindCompatibleWithTurbulence(wind, turbulenceOption)) {
    const bool windDriven = turbulenceOption == kWindDrivenTurbulenceOption;
    // The check has failed, so the wind-driven option here means there is no wind, and any other
    // option means a type above 0.
    return FileOutcome::Refused(windDriven ? kNoWindMessage : kWindMessage, kWindErrorCaption);
  }
  const int ordinates = wind.windTimeOrdinates;
  // Checked before the file is emptied, so that a missing series leaves the old file whole.
  if (wind.windType == kUnsteadyWind && !AreWindSeriesWritable(windCurves, ordinates))
    return FileOutcome::Skipped();
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(wind.windType);
  if (wind.windType == kSteadyWind) {
    for (double value : {wind.windDragCoefficient, wind.airDensity, wind.airEddyViscosity})
      file.Line(value);
    // The two velocities share a line and come before the eddy viscosity parameter; for unsteady
    // wind that parameter directly follows the air eddy viscosity.
    file.Line(wind.airVelocityU, wind.airVelocityV);
    file.Line(wind.windEddyViscosityParameter);
  } else if (wind.windType == kUnsteadyWind) {
    for (double value : {wind.windDragCoefficient, wind.airDensity, wind.airEddyViscosity,
                         wind.windEddyViscosityParameter})
      file.Line(value);
    file.Line(ordinates);
    // None of the three is null: AreWindSeriesWritable found the same names with the same count
    // before the file was opened.
    const CVariable* time = SeriesOfAtLeast(windCurves, kWindSeries[0], ordinates);
    const CVariable* u = SeriesOfAtLeast(windCurves, kWindSeries[1], ordinates);
    const CVariable* v = SeriesOfAtLeast(windCurves, kWindSeries[2], ordinates);
    for (int n = 0; n < ordinates; ++n)
      file.Line(time->GetValue(n), u->GetValue(n), v->GetValue(n));
  }
  return file.Close();
}

FileOutcome ReadWindParameterFile(const std::string& path, SWindParameters& wind,
                                  CDataSet& windCurves) {
  CParameterReader file(path);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Staged, so that a refused count leaves the wind as it was.
  SWindParameters staged = wind;
  // Without a type there is nothing to take over, and the wind stays as it was.
  if (!file.Read(staged.windType)) return FileOutcome::Done();
  if (staged.windType == kSteadyWind) {
    file.Read(staged.windDragCoefficient, staged.airDensity, staged.airEddyViscosity,
              staged.airVelocityU, staged.airVelocityV, staged.windEddyViscosityParameter);
  } else if (staged.windType == kUnsteadyWind) {
    int ordinates = 0;
    const bool read =
        file.Read(staged.windDragCoefficient, staged.airDensity, staged.airEddyViscosity,
                  staged.windEddyViscosityParameter, ordinates);
    if (read && ordinates > 0 && IsImplausibleCount(ordinates, file))
      return RefusedParameterFile(
          path, "It declares " + std::to_string(ordinates) + " wind time ordinates.");
    // The count is taken only when all five values were read; otherwise the former count stays.
    if (read) staged.windTimeOrdinates = ordinates;
    // Past the refusal, so the parameters are kept even when no rows follow. A count of zero or
    // less is stored, but the curves keep their series.
    wind = staged;
    if (!read || ordinates <= 0) return FileOutcome::Done();
    const std::vector<CVariable*> series = ReplaceSeries(windCurves, kWindSeries, ordinates);
    // Rows run across the three series: time, U, V, then the next ordinate. When the numbers run
    // out, the values set so far stay and the outcome is Done.
    for (int n = 0; n < ordinates; ++n)
      for (CVariable* one : series) {
        double value = 0.0;
        if (!file.Read(value)) return FileOutcome::Done();
        one->SetValue(n, value);
      }
    return FileOutcome::Done();
  }
  // Steady wind, no wind and types outside the enum arrive here; the last two bring over nothing
  // but the type.
  wind = staged;
  return FileOutcome::Done();
}
