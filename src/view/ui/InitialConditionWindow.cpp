/*
 * Runs the input dialog and the volume report modally, handing back the entered value with its
 * operator only after OK.
 */
#include "view/ui/InitialConditionWindow.h"

#include "dialogs/ui/DLGBedChangeVolume.h"
#include "dialogs/ui/DLGInputValue.h"

std::optional<InputValueChoice> CInitialConditionWindow::RunInputValue(const std::string& caption,
                                                                       int inputMode) {
  CDLGInputValue dialog(caption, inputMode, m_parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return InputValueChoice{dialog.GetResult(), dialog.GetOperator()};
}

void CInitialConditionWindow::RunBedChangeVolume(double deposition, double erosion, double area) {
  // The addresses are those of local copies, so the caller's figures cannot change.
  CDLGBedChangeVolume dialog(&deposition, &erosion, &area, m_parent);
  dialog.exec();
}
