#pragma once
// The parameter commands' way to the parameter sheet, run modally over the view.

#include <functional>
#include <utility>

#include "dialogs/ParameterSheetHost.h"

class QWidget;

class CParameterSheetWindow : public IParameterSheetHost {
 public:
  explicit CParameterSheetWindow(QWidget* owner) : m_owner(owner) {}

  bool RunParameterSheet(const std::string& caption, const std::string& caseName, int mode,
                         CModelParameterSet& record) override;
  void AfterParameterSheetAccepted() override {
    if (m_onAccepted) m_onAccepted();
  }
  void SetAcceptedHandler(std::function<void()> handler) { m_onAccepted = std::move(handler); }

 private:
  QWidget* m_owner;
  std::function<void()> m_onAccepted;
};
