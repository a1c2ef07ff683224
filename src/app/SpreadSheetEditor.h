#pragma once
// The program's time-series editor: every series button of the pages and dialogs opens the
// spreadsheet dialog on its series, modally, and learns how it ended and the number of ordinates
// the dialog left.

#include "dialogs/TimeSeriesEditor.h"

class CSpreadSheetEditor : public ITimeSeriesEditor {
 public:
  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override;
};
