#pragma once
// What the boundary commands ask of the window: the modal dialogs of the boundary conditions.
// The view runs the real dialogs with itself as parent; tests give a recording host. As a
// sheet runner it also serves the boundary list's "Edit BC".

#include <optional>
#include <string>

#include "dialogs/BoundarySheetRunner.h"

class CCaseDataList;
class CNodeStringGroup;
class CNodeStringSegment;
class CProject;

class IBoundaryDialogsHost : public IBoundarySheetRunner {
 public:
  // "Select Inlet/OutLet Boundary": after OK the kind chosen (1 inlet, 2 outlet, 0 none);
  // nothing after Cancel. The dialog presets and keeps the last choice in the settings.
  virtual std::optional<int> RunSelectBoundary() = 0;
  // RunBoundarySheet (IBoundarySheetRunner): one string's sheet, mode 0 inlet, 1 outlet.
  // "Boundary Conditions" over the case's boundary group; true after "Save BC".
  virtual bool RunBoundaryList(CNodeStringGroup* group, const std::string& caseName,
                               const std::string& projectName, CProject* project,
                               CCaseDataList* caseData) = 0;
  // "View/Edit Point Discharge" on a point discharge with `ordinates` as its number of
  // ordinates; the type it was left with (0 "No Discharge" to 3).
  virtual int RunPointDischarge(CNodeStringSegment& pointDischarge, int ordinates) = 0;
};
