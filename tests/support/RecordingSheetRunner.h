#pragma once
// Stands in for the boundary-condition sheet: keeps every opening and the string it was given,
// may change the string as a user's Apply or OK stores into it, and answers OK or Cancel as
// told.

#include <functional>
#include <string>
#include <vector>

#include "dialogs/BoundarySheetRunner.h"

class CRecordingSheetRunner : public IBoundarySheetRunner {
 public:
  struct Opening {
    std::string caption, projectName;
    CNodeStringSegment* segment = nullptr;
    CProject* project = nullptr;
    int mode = -1;
  };

  bool RunBoundarySheet(const std::string& caption, const std::string& projectName,
                        CNodeStringSegment& segment, CProject* project, int mode) override {
    openings.push_back({caption, projectName, &segment, project, mode});
    if (store) store(segment);
    return answer;
  }

  bool answer = true;
  // What the sheet stores into the string before it closes, whichever way.
  std::function<void(CNodeStringSegment&)> store;
  std::vector<Opening> openings;
};
