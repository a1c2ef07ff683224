#pragma once
// The analysis commands' way to the window: the modal dialogs of the table, the text labels and
// the bed-change budget, made over the view.

#include "view/TableCommands.h"

class CDisplayToggles;
class CTextLabel;
class QWidget;

class CAnalysisWindow : public ITableDialogHost {
 public:
  // The display toggles follow each change the Add Text dialog makes to its label.
  CAnalysisWindow(QWidget* view, CDisplayToggles& toggles) : m_view(view), m_toggles(toggles) {}

  void RunTabularDataDialog(CCaseData* caseData, std::function<void()> rowSelected) override;
  // True after OK.
  bool RunAddTextDialog(CTextLabel* label);
  void RunBedChangeVolumeDialog(double deposition, double erosion, double area);

 private:
  QWidget* m_view;
  CDisplayToggles& m_toggles;
};
