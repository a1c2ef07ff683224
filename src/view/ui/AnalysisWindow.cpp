#include "view/ui/AnalysisWindow.h"

#include "dialogs/ui/DLGTabularData.h"

void CAnalysisWindow::RunTabularDataDialog(CCaseData* caseData) {
  CDLGTabularData dialog(
      caseData, [this] { m_rowSelected(); }, m_view);
  dialog.exec();
}

