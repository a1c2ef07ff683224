/*
 * Turns the annotation tools' questions into modal dialogs, where any ending but OK gives an empty
 * answer.
 */
#include "view/ui/AnnotationWindow.h"

#include <utility>

#include "dialogs/ui/DLGNumberOfPoints.h"
#include "view/ui/AnalysisWindow.h"

bool CAnnotationWindow::RunAddText(CTextLabel& label, std::function<void(CTextLabel*)> edited) {
  return m_analysis.RunAddTextDialog(&label, std::move(edited));
}

void CAnnotationWindow::OpenLegendOptions() {
  // Calling an empty std::function would throw, so without a handler this does nothing.
  if (m_openLegend) m_openLegend();
}

std::optional<int> CAnnotationWindow::AskPointsBetween() {
  CDLGNumberOfPoints dialog(m_view);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.GetNumber();
}
