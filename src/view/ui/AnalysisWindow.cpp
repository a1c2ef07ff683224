#include "view/ui/AnalysisWindow.h"

#include "dialogs/ui/DLGAddText.h"
#include "dialogs/ui/DLGBedChangeVolume.h"
#include "dialogs/ui/DLGTabularData.h"

void CAnalysisWindow::RunTabularDataDialog(CCaseData* caseData) {
  CDLGTabularData dialog(
      caseData, [this] { m_rowSelected(); }, m_view);
  dialog.exec();
}

bool CAnalysisWindow::RunAddTextDialog(CTextLabel* label) {
  CDLGAddText dialog(label, m_labelChanged, m_view);
  return dialog.exec() == QDialog::Accepted;
}

void CAnalysisWindow::RunBedChangeVolumeDialog(double deposition, double erosion, double area) {
  CDLGBedChangeVolume dialog(&deposition, &erosion, &area, m_view);
  dialog.exec();
}
