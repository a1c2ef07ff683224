/*
 * Makes each dialog on the stack over the view and blocks in exec() until the user closes it.
 */
#include "view/ui/AnalysisWindow.h"

#include <utility>

#include "dialogs/ui/DLGAddText.h"
#include "dialogs/ui/DLGBedChangeVolume.h"
#include "dialogs/ui/DLGTabularData.h"

void CAnalysisWindow::RunTabularDataDialog(CCaseData* caseData, std::function<void()> rowSelected) {
  CDLGTabularData dialog(caseData, std::move(rowSelected), m_view);
  dialog.exec();
}

bool CAnalysisWindow::RunAddTextDialog(CTextLabel* label, std::function<void(CTextLabel*)> edited) {
  CDLGAddText dialog(label, std::move(edited), m_view);
  return dialog.exec() == QDialog::Accepted;
}

// The dialog gets the addresses of these by-value copies, so whatever it writes there ends with
// the call.
void CAnalysisWindow::RunBedChangeVolumeDialog(double deposition, double erosion, double area) {
  CDLGBedChangeVolume dialog(&deposition, &erosion, &area, m_view);
  dialog.exec();
}
