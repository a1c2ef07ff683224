#pragma once
// The analysis commands' way to the window: the modal dialogs of the analysis tools, made over
// the view.

#include <functional>

#include "view/TableCommands.h"

class QWidget;

class CAnalysisWindow : public ITableDialogHost {
 public:
  // `rowSelected` is the table commands' handler of a clicked row.
  CAnalysisWindow(QWidget* view, std::function<int()> rowSelected)
      : m_view(view), m_rowSelected(std::move(rowSelected)) {}

  void RunTabularDataDialog(CCaseData* caseData) override;

 private:
  QWidget* m_view;
  std::function<int()> m_rowSelected;
};
