#pragma once
// Stands in for the time-series editor: keeps every request and the series as it was given
// them, answers OK or Cancel as told, and on OK may leave the series at another length, as a
// user who fills or empties rows and keeps the sheet does.

#include <optional>
#include <vector>

#include "dialogs/TimeSeriesEditor.h"
#include "model/Variable.h"

class CRecordingSeriesEditor : public ITimeSeriesEditor {
 public:
  static std::vector<double> ValuesOf(const CVariable* series) {
    if (!series) return {};
    return {series->GetValues().begin(), series->GetValues().end()};
  }

  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override {
    requests.push_back(edit);
    seenTimes = ValuesOf(edit.times);
    seenValues = ValuesOf(edit.values);
    if (!accept) return {false, edit.rows};
    if (firstValue && edit.values && edit.rows > 0) edit.values->SetValue(0, *firstValue);
    const int rows = answerRows < 0 ? edit.rows : answerRows;
    if (keep && rows != edit.rows)
      for (CVariable* series : {edit.times, edit.values})
        if (series) {
          std::vector<double> kept = ValuesOf(series);
          kept.resize(static_cast<std::size_t>(rows), 0.0);
          series->SetUpSeries(series->GetName(), series->GetId(), rows);
          for (int i = 0; i < rows; ++i) series->SetValue(i, kept[static_cast<std::size_t>(i)]);
        }
    return {true, rows};
  }

  bool accept = true;
  int answerRows = -1;               // -1: as many rows as it was given
  std::optional<double> firstValue;  // typed into the first value on OK
  bool keep = true;  // false: OK with No, the series untouched, the count the last filled row
  std::vector<TimeSeriesEdit> requests;
  std::vector<double> seenTimes;
  std::vector<double> seenValues;
};
