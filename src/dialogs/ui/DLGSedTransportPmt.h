#pragma once
// How the sediment moves: the transport mode and formula, steady or unsteady, the adaptation length
// and factor, bound over CSedTransportPmtValues. Opening the page already changes the record (old
// mode codes, the unsteady choice of a quasi-steady flow). Every list pick, radio button and edit
// of the user marks the page modified.

#include <array>

#include "dialogs/pages/SedTransportPmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class CDLGSedTransportPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSedTransportPmt(QWidget* parent = nullptr);
  ~CDLGSedTransportPmt() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnSelchangeTransportMode(int index);
  void OnSelchangeFormula(int index);
  void OnSteadyFlow();
  void OnUnsteadyFlow();
  void OnGridLength();
  void OnDuneLength();
  void OnSpecifyLength();
  void OnArmaniniFactor();
  void OnSpecifyFactor();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QRadioButton* MakeRadio(const SedTransportControl& control, QWidget* parent);
  QLineEdit* MakeEdit(SedTransportEdit edit, QWidget* parent);
  QWidget* MakeListsRow();
  QWidget* MakeSimulationModeGroup();
  QWidget* MakeAdaptationLengthGroup();
  QWidget* MakeAdaptationFactorGroup();
  QWidget* MakeDiffusivityGroup();
  // The radio buttons, the lists and what can be used, as the values say.
  void ShowChoices();

  CSedTransportPmtValues m_values;
  bool m_loaded = false;
  QComboBox* m_modeList = nullptr;
  QComboBox* m_formulaList = nullptr;
  QRadioButton* m_steadyRadio = nullptr;
  QRadioButton* m_unsteadyRadio = nullptr;
  QRadioButton* m_gridLengthRadio = nullptr;
  QRadioButton* m_duneLengthRadio = nullptr;
  QRadioButton* m_specifyLengthRadio = nullptr;
  QRadioButton* m_armaniniRadio = nullptr;
  QRadioButton* m_specifyFactorRadio = nullptr;
  std::array<QLineEdit*, kSedTransportEditCount> m_edits{};
};
