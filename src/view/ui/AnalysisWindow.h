#pragma once
// The analysis commands' way to the window: the modal dialogs of the table, the text labels and
// the bed-change budget, made over the view.

#include <functional>

#include "view/TableCommands.h"

class CTextLabel;
class QWidget;

class CAnalysisWindow : public ITableDialogHost {
 public:
  // `rowSelected` is the table commands' handler of a clicked row, `labelChanged` the view's
  // handler of a label the Add Text dialog changed.
  CAnalysisWindow(QWidget* view, std::function<int()> rowSelected,
                  std::function<void(CTextLabel*)> labelChanged)
      : m_view(view),
        m_rowSelected(std::move(rowSelected)),
        m_labelChanged(std::move(labelChanged)) {}

  void RunTabularDataDialog(CCaseData* caseData) override;
  // True after OK.
  bool RunAddTextDialog(CTextLabel* label);
  void RunBedChangeVolumeDialog(double deposition, double erosion, double area);

 private:
  QWidget* m_view;
  std::function<int()> m_rowSelected;
  std::function<void(CTextLabel*)> m_labelChanged;
};
