#pragma once
// What the point-discharge dialog edits: what the discharge does (its type, kept in the
// segment's kind as its negative, at once) and its series in the segment's own data set, the
// times "POINT_DIS_TIME" shared by the discharge "POINT_DIS_FLOW" and the chemical load
// "POINT_DIS_LOAD", with one number of ordinates for both. Nothing is undone on Exit.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/TimeSeriesEditor.h"

class CNodeStringSegment;

constexpr int kPointDischargeNone = 0;
constexpr int kPointDischargeWaterIntake = 1;
constexpr int kPointDischargeWaterWithChemical = 2;
constexpr int kPointDischargeChemicalSpill = 3;

// The type list: its entries are the types 0 to 3.
const std::array<const char*, 4>& PointDischargeTypeNames();

constexpr const char* kPointDischargeTimeSeries = "POINT_DIS_TIME";
constexpr const char* kPointDischargeFlowSeries = "POINT_DIS_FLOW";
constexpr const char* kPointDischargeLoadSeries = "POINT_DIS_LOAD";
// A series set up again gets the times 0, 3600, 7200...
constexpr double kPointDischargeInterval = 3600.0;

enum class PointDischargeSeries { kDischarge, kChemical };

class CPointDischargeValues {
 public:
  // The segment is not owned; without one there is nothing to edit.
  CPointDischargeValues(CNodeStringSegment* pointDischarge, int ordinates);

  // The type from the segment's kind, the number of ordinates from its time series when it
  // has one.
  void Open();

  int Type() const { return m_type; }
  int Ordinates() const { return m_ordinates; }
  bool HasPointDischarge() const { return m_pointDischarge != nullptr; }

  // The list's entry for the type, -1 when none shows it (a kind no type gives).
  int TypeIndex() const;
  // A pick from the list, written into the segment's kind at once; anything that is no entry
  // changes nothing.
  void ChooseType(int index);
  // Water intake and water with chemical edit the discharge; water with chemical and the
  // chemical spill edit the load.
  bool SeriesEnabled(PointDischargeSeries series) const;

  std::string OrdinatesText() const { return EditText(m_ordinates); }
  // An integer from 0 to 100000 (what the editor takes); on a refusal the number stays.
  std::optional<ExchangeFailure> ReadOrdinates(const std::string& text);

  std::string Title(PointDischargeSeries series) const;
  // The time series and the value series of exactly N values each: a missing one is made of
  // zeros (numbered by the set's count of series), one of another length set up again (times
  // 3600 x index, values 0), one of N values left alone. Nothing while the type does not edit
  // the series.
  std::optional<TimeSeriesEdit> PrepareSeries(PointDischargeSeries series);
  // The whole button: prepared, edited, and on OK N is the length the editor left the time
  // series. True after OK.
  bool EditSeries(PointDischargeSeries series, ITimeSeriesEditor& editor);

 private:
  CNodeStringSegment* m_pointDischarge;
  int m_ordinates;
  int m_type = kPointDischargeNone;
};
