#pragma once
// The boundary-condition sheet run for real: the inlet or outlet sheet, modal over the window
// the runner was made with.

#include "dialogs/BoundarySheetRunner.h"

class QWidget;

class CBoundarySheetWindow : public IBoundarySheetRunner {
 public:
  // parent: the window the sheet is modal over; may be null.
  explicit CBoundarySheetWindow(QWidget* parent = nullptr);

  bool RunBoundarySheet(const std::string& caption, const std::string& projectName,
                        CNodeStringSegment& segment, CProject* project, int mode) override;

 private:
  QWidget* m_parent;
};
