#pragma once
// The sediment's general settings: specific gravity, curvature with the average channel width,
// the steady flow computation's adjustment interval and bed change limit, and the bed rock,
// bound over CSedimentParametersValues. The curvature box and every edit typed into mark the
// page modified.

#include <array>

#include "dialogs/pages/SedimentParametersValues.h"
#include "dialogs/ui/ParameterPage.h"

class QCheckBox;
class QGridLayout;
class QLineEdit;

class CDLGSedimentParameters : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSedimentParameters(QWidget* parent = nullptr);
  ~CDLGSedimentParameters() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnCurvature();
  void OnBedRock();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QLineEdit* MakeEdit(SedimentEdit edit, QWidget* parent);
  QCheckBox* MakeCheck(const SedimentControl& control, QWidget* parent);
  void AddEditRow(QGridLayout* grid, int row, SedimentEdit edit);
  // The boxes and what can be used, as the values say.
  void ShowChoices();

  CSedimentParametersValues m_values;
  bool m_loaded = false;
  QCheckBox* m_curvature = nullptr;
  QCheckBox* m_bedRock = nullptr;
  std::array<QLineEdit*, kSedimentEditCount> m_edits{};
};
