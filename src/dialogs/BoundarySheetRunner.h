#pragma once
// The boundary-condition sheet as its openers (the boundary list, the node-string tool) run it:
// one string's condition on the inlet page (mode 0) or the outlet page (mode 1), modal. The
// window layer runs the real sheet; tests give a recording runner.

#include <string>

class CNodeStringSegment;
class CProject;

class IBoundarySheetRunner {
 public:
  virtual ~IBoundarySheetRunner() = default;
  // caption: "Inlet B.C.---" or "Outlet B.C.---" and the case name. True after OK.
  virtual bool RunBoundarySheet(const std::string& caption, const std::string& projectName,
                                CNodeStringSegment& segment, CProject* project, int mode) = 0;
};
