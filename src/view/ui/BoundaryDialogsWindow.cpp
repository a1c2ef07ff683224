/*
 * Runs each boundary or structure dialog to its end on the stack and turns its outcome into a
 * plain return value. The boundary list is handed this object as its host, so a sheet opened from
 * the list goes through the same RunBoundarySheet as a direct call.
 */
#include "view/ui/BoundaryDialogsWindow.h"

#include "dialogs/ui/BoundarySheetWindow.h"
#include "dialogs/ui/DLGBoundaryConditions.h"
#include "dialogs/ui/DLGPointDischarge.h"
#include "dialogs/ui/DLGSelectBoundary.h"
#include "dialogs/ui/DLGStructureOption.h"

std::optional<int> CBoundaryDialogsWindow::RunSelectBoundary() {
  CDLGSelectBoundary dialog(m_parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.SelectedKind();
}

bool CBoundaryDialogsWindow::RunBoundarySheet(const std::string& caption,
                                              const std::string& projectName,
                                              CNodeStringSegment& segment, CProject* project,
                                              int mode) {
  CBoundarySheetWindow sheets(m_parent);
  return sheets.RunBoundarySheet(caption, projectName, segment, project, mode);
}

bool CBoundaryDialogsWindow::RunBoundaryList(CNodeStringGroup* group, const std::string& caseName,
                                             const std::string& projectName, CProject* project,
                                             CCaseDataList* caseData) {
  // The list opens on its own, as the File View opens it; its sheets come back here.
  CDLGBoundaryConditions dialog(group, caseName, projectName, project, caseData, *this);
  // Until exec() returns, the dialog may call back into this object, which must therefore outlive
  // it.
  return dialog.exec() == QDialog::Accepted;
}

// The type is returned however the dialog was closed, since the result of exec() is not looked at;
// `ordinates` is a local copy.
int CBoundaryDialogsWindow::RunPointDischarge(CNodeStringSegment& pointDischarge, int ordinates) {
  CDLGPointDischarge dialog(&pointDischarge, &ordinates, m_parent);
  dialog.exec();
  return dialog.GetType();
}

std::optional<int> CBoundaryDialogsWindow::RunStructureOption(int twoDimensionalPick) {
  CDLGStructureOption dialog(&twoDimensionalPick, m_parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.GetKind();
}
