#pragma once
// The one editor of a time series: a time variable and a value variable (or a field) of the
// caller's data set, shown as rows of a grid and changed in place. The program installs its
// editor at start-up; where none is installed the pages that open it disable their buttons.

#include <string>

class CField;
class CVariable;

struct TimeSeriesEdit {
  int rows = 0;
  int columns = 2;
  std::string title;
  CField* field = nullptr;  // null: the value series alone
  CVariable* times = nullptr;
  CVariable* values = nullptr;
};

struct TimeSeriesEditResult {
  bool accepted = false;  // OK, whether the user kept the sheet or not
  // The editor's number of ordinates as it ended: the last filled row after OK. The series keep
  // their own length; after OK a caller takes that.
  int rows = 0;
};

class ITimeSeriesEditor {
 public:
  virtual ~ITimeSeriesEditor() = default;
  // Runs modally; the series are changed directly (Create changes them even when the editor
  // ends with Cancel).
  virtual TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) = 0;
};

// Not owned; null uninstalls.
void InstallTimeSeriesEditor(ITimeSeriesEditor* editor);
ITimeSeriesEditor* InstalledTimeSeriesEditor();

// What a series button's tool tip adds while no editor is installed.
constexpr const char* kEditorMissingSuffix = " (not available yet)";
