#pragma once
// The analysis commands' way to the window: the modal dialogs of the table, the text labels and
// the bed-change budget, made over the view.

#include "view/TableCommands.h"

class CTextLabel;
class QWidget;

class CAnalysisWindow : public ITableDialogHost {
 public:
  explicit CAnalysisWindow(QWidget* view) : m_view(view) {}

  void RunTabularDataDialog(CCaseData* caseData, std::function<void()> rowSelected) override;
  // True after OK; `edited` hears of each change the dialog makes to the label.
  bool RunAddTextDialog(CTextLabel* label, std::function<void(CTextLabel*)> edited);
  void RunBedChangeVolumeDialog(double deposition, double erosion, double area);

 private:
  QWidget* m_view;
};
