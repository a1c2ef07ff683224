#pragma once
// The chemical's options: the fate process, steady or unsteady flow fields and the history
// interval, bound over CChOptValues. A flow field the record holds other than steady or unsteady
// checks neither button and is kept until one is clicked.

#include <array>

#include "dialogs/pages/ChOptValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QRadioButton;

class CDLGCHOpt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCHOpt(QWidget* parent = nullptr);
  ~CDLGCHOpt() override;

  // Without a record the page shows its own values, an empty list and no button checked.
  bool OnInitDialog() override;
  // Never refuses: the edit was read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnSteadyFlow();
  void OnUnsteadyFlow();
  void OnSelchangeFateProcess(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeFateGroup();
  QWidget* MakeFlowFieldGroup();
  QRadioButton* MakeRadio(const ChOptControl& control, QWidget* parent);
  QWidget* MakeIntervalRow();
  void CheckFlowField();

  CChOptValues m_values;
  bool m_loaded = false;
  QComboBox* m_fateList = nullptr;
  QRadioButton* m_steadyRadio = nullptr;
  QRadioButton* m_unsteadyRadio = nullptr;
  std::array<QLineEdit*, kChOptEditCount> m_edits{};
};
