#pragma once
// What the Wind page edits: the wind type (none, steady, unsteady), the air's properties, the
// number of time ordinates and, for the unsteady wind, the two velocity series "WIND_U" and
// "WIND_V" over the hours of "WINDTIME" in the record's wind curves. The series are edited in
// place by the installed time-series editor; the page's other values reach the record when it
// stores.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/TimeSeriesEditor.h"

class CDataSet;
class CModelParameterSet;

// The page's edits, in the order they stand on the page.
enum class WindEdit {
  kDragCoefficient,
  kAirDensity,
  kAirEddyViscosity,
  kAirVelocityU,
  kAirVelocityV,
  kEddyViscosityParameter,
  kTimeOrdinates,
};

constexpr std::size_t kWindEditCount = 7;

const std::array<EditInfo<WindEdit>, kWindEditCount>& WindEdits();
const EditInfo<WindEdit>& WindEditOf(WindEdit edit);

// The wind-type list: its entries are the types 0, 1 and 2.
constexpr int kWindTypeNone = 0;
constexpr int kWindTypeSteady = 1;
constexpr int kWindTypeUnsteady = 2;
const std::array<const char*, 3>& WindTypeNames();

// The two series buttons and what each edits.
enum class WindSeries { kU, kV };

struct WindSeriesInfo {
  WindSeries series;
  int id;
  const char* label;
  const char* variable;  // the value series; its times are "WINDTIME"
  const char* title;     // the editor's title
};

const WindSeriesInfo& WindSeriesOf(WindSeries series);

constexpr const char* kWindTimeSeries = "WINDTIME";
// The created time series runs one ordinate an hour.
constexpr double kWindTimeInterval = 3600.0;

class CWindPmtValues {
 public:
  // A page that has not read its record yet; Load replaces them all.
  double airDensity = 0.0;
  double airEddyViscosity = 0.0;
  double airVelocityU = 0.0;
  double airVelocityV = 0.0;
  double windDragCoefficient = 0.0;
  double eddyViscosityParameter = 0.0;
  int timeOrdinates = 10;
  int windType = kWindTypeSteady;

  void Load(const CModelParameterSet& record);
  // The page's store; it never refuses. An unsteady wind also gets series of at least the
  // stored number of ordinates (see EnsureWindSeries), so that the wind file can be written.
  void Store(CModelParameterSet& record) const;

  // Every edit and both series buttons are usable for a wind other than "No Wind".
  bool ControlsEnabled() const { return windType != kWindTypeNone; }
  // The list's entry for the wind type, -1 when none shows it.
  int WindTypeIndex() const;
  // A pick from the list; anything that is no entry changes nothing.
  void ChooseWindType(int index);

  std::string Text(WindEdit edit) const;
  // Reads every edit back (texts in the order of WindEdits()); on a refusal nothing changes and
  // the refused edit is given.
  std::optional<EditRefusal<WindEdit>> ReadEdits(
      const std::array<std::string, kWindEditCount>& texts);

  // The series button's preparation: "WINDTIME" and the value series are made when missing
  // (n = the number of time ordinates, times one hour apart, velocities 0); an existing
  // series' length becomes the number of ordinates. The request names both series.
  TimeSeriesEdit PrepareSeries(CModelParameterSet& record, WindSeries series);
  // The whole button: prepares the series, runs the editor and takes the series' length after
  // it as the number of ordinates. True when the editor ended with OK.
  bool EditSeries(CModelParameterSet& record, WindSeries series, ITimeSeriesEditor& editor);

 private:
  double* Number(WindEdit edit);
  const double* Number(WindEdit edit) const;
};

// "WINDTIME", "WIND_U" and "WIND_V" of at least n values each: a missing series is made, a
// shorter one lengthened; old values stay, added times are i x 3600 and added velocities 0.
// Longer series are left as they are.
void EnsureWindSeries(CDataSet& curves, int n);
