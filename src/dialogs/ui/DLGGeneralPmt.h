#pragma once
// The four physical constants of the flow, bound over CGeneralPmtValues. Typing marks the page
// modified; nothing typed as a number is refused.

#include <array>

#include "dialogs/pages/GeneralPmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class QLineEdit;

class CDLGGeneralPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGGeneralPmt(QWidget* parent = nullptr);
  ~CDLGGeneralPmt() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();

  CGeneralPmtValues m_values;
  bool m_loaded = false;
  std::array<QLineEdit*, kGeneralPmtEditCount> m_edits{};
};
