#pragma once
// The chemical's dispersion: the calculation method and the dispersion coefficients, bound over
// CChDifValues. The ratio's edit is usable with Holly's transformation only.

#include <array>

#include "dialogs/pages/ChDifValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;

class CDLGCHDif : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCHDif(QWidget* parent = nullptr);
  ~CDLGCHDif() override;

  // Without a record the page shows its own values and an empty list.
  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnSelchangeMethod(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeMethodGroup();
  QWidget* MakeCoefficientsGroup();

  CChDifValues m_values;
  bool m_loaded = false;
  QComboBox* m_methodList = nullptr;
  std::array<QLineEdit*, kChDifEditCount> m_edits{};
};
