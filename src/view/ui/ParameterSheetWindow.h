#pragma once
// The parameter commands' way to the parameter sheet, run modally over the view.

#include "dialogs/ParameterSheetHost.h"

class QWidget;

class CParameterSheetWindow : public IParameterSheetHost {
 public:
  explicit CParameterSheetWindow(QWidget* owner) : m_owner(owner) {}

  bool RunParameterSheet(const std::string& caption, const std::string& caseName, int mode,
                         CModelParameterSet& record) override;

 private:
  QWidget* m_owner;
};
