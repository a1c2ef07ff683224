#pragma once
// The series buttons of the parameter pages: a curve of the parameter set is a time series and
// a value series of equal length in one of its curve stores, opened together in the installed
// time-series editor and changed there in place.

#include <string>

#include "dialogs/TimeSeriesEditor.h"

class CDataSet;

struct CurveSeries {
  std::string times;
  std::string values;
  // The spacing of the times a new time series gets (i x timeStep); 0 makes them all 0.
  double timeStep = 0.0;
  std::string title;  // the editor's
};

// The curve ready for the editor: a missing series is made of n values (times i x timeStep,
// values 0), numbered by the store's current count of series; an existing series' length
// becomes n (the times' first, then the values'). The shorter of the two is then lengthened to
// n, keeping its values, so that the editor never reads past either. n below 0 counts as 0.
TimeSeriesEdit PrepareCurveSeries(CDataSet& curves, const CurveSeries& curve, int& n);

// The named series of at least n values: made when missing, lengthened when shorter (its values
// kept, added ones i x timeStep for times, 0 for values); a longer series is left as it is.
void EnsureSeriesLength(CDataSet& curves, const std::string& name, int n, double timeStep,
                        bool times);

// Both series of the curve of at least n values (see EnsureSeriesLength), so that a stored
// number of ordinates can be written; nothing for n of 0 or less.
void EnsureCurveSeries(CDataSet& curves, const CurveSeries& curve, int n);

// The whole button: the curve prepared, the editor run, and on OK n is the length the editor
// leaves the time series. True when the editor ended with OK; Cancel leaves n as the preparation
// set it.
bool EditCurveSeries(CDataSet& curves, const CurveSeries& curve, int& n, ITimeSeriesEditor& editor);
