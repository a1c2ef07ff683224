/*
 * Builds the sheet afresh for each run and returns true only when it was accepted.
 */
#include "dialogs/ui/BoundarySheetWindow.h"

#include <QString>

#include "dialogs/ui/PSInletBC.h"

CBoundarySheetWindow::CBoundarySheetWindow(QWidget* parent) : m_parent(parent) {}

bool CBoundarySheetWindow::RunBoundarySheet(const std::string& caption,
                                            const std::string& projectName,
                                            CNodeStringSegment& segment, CProject* project,
                                            int mode) {
  // The sheet gets the address of this call's own copy of mode, so the caller's value cannot
  // change.
  CPSInletBC sheet(QString::fromStdString(caption), projectName, &segment, project, &mode,
                   m_parent);
  return sheet.exec() == QDialog::Accepted;
}
