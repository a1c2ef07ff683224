/*
 * Runs the parameter sheet modally and reports whether it was accepted.
 */
#include "view/ui/ParameterSheetWindow.h"

#include "dialogs/ui/PSSetParameters.h"

bool CParameterSheetWindow::RunParameterSheet(const std::string& caption,
                                              const std::string& caseName, int mode,
                                              CModelParameterSet& record) {
  // The sheet works on the caller's record itself, but on a local copy of `mode`.
  CPSSetParameters sheet(QString::fromStdString(caption), caseName, &mode, &record, m_owner, 0);
  return sheet.exec() == QDialog::Accepted;
}
