#pragma once
// The dialogs of the initial-condition tools, run modally over the view.

#include "dialogs/InitialConditionDialogsHost.h"

class QWidget;

class CInitialConditionWindow : public IInitialConditionDialogsHost {
 public:
  explicit CInitialConditionWindow(QWidget* parent) : m_parent(parent) {}

  std::optional<InputValueChoice> RunInputValue(const std::string& caption, int inputMode) override;
  void RunBedChangeVolume(double deposition, double erosion, double area) override;

 private:
  QWidget* m_parent;
};
