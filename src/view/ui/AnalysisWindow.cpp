#include "view/ui/AnalysisWindow.h"

#include "dialogs/ui/DLGAddText.h"
#include "dialogs/ui/DLGBedChangeVolume.h"
#include "dialogs/ui/DLGTabularData.h"
#include "view/DisplayToggles.h"

void CAnalysisWindow::RunTabularDataDialog(CCaseData* caseData, std::function<void()> rowSelected) {
  CDLGTabularData dialog(caseData, std::move(rowSelected), m_view);
  dialog.exec();
}

bool CAnalysisWindow::RunAddTextDialog(CTextLabel* label) {
  CDLGAddText dialog(
      label, [this](CTextLabel* edited) { m_toggles.OnTextLabelChanged(edited); }, m_view);
  return dialog.exec() == QDialog::Accepted;
}

void CAnalysisWindow::RunBedChangeVolumeDialog(double deposition, double erosion, double area) {
  CDLGBedChangeVolume dialog(&deposition, &erosion, &area, m_view);
  dialog.exec();
}
