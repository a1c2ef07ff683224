#pragma once
// The chemical's ten constants, bound over CChPmtValues. Typing in the molecular weight, Henry's
// constant, gas phase transfer rate or suspended sediment concentration leaves Apply as it was.

#include <array>

#include "dialogs/pages/ChPmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class CDLGCHPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCHPmt(QWidget* parent = nullptr);
  ~CDLGCHPmt() override;

  // Without a record the page shows its own values.
  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();

  CChPmtValues m_values;
  bool m_loaded = false;
  std::array<QLineEdit*, kChPmtEditCount> m_edits{};
};
