#pragma once
// A series of the data model set from, and read back as, a plain list of values.

#include <vector>

#include "model/Variable.h"

// The series becomes exactly these values, its name and id kept.
inline void FillSeries(CVariable& series, const std::vector<double>& values) {
  series.SetUpSeries(series.GetName(), series.GetId(), static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) series.SetValue(static_cast<int>(i), values[i]);
}

inline std::vector<double> SeriesValues(const CVariable& series) {
  return {series.GetValues().begin(), series.GetValues().end()};
}
