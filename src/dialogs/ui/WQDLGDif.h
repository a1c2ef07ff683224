#pragma once
// How the dispersion of the water-quality constituents is computed, bound over CWqDifValues:
// the ratio of longitudinal to transversal dispersion can be typed only with Holly's
// transformation, and is stored whatever the method.

#include <array>

#include "dialogs/pages/WqDifValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QLineEdit;

class CWQDLGDif : public CParameterPage {
  Q_OBJECT

 public:
  explicit CWQDLGDif(QWidget* parent = nullptr);
  ~CWQDLGDif() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  // A pick from the method list; it marks the page modified.
  void OnSelchangeMethod(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  void ShowMethod();

  CWqDifValues m_values;
  bool m_loaded = false;
  QComboBox* m_methodList = nullptr;
  std::array<QLineEdit*, kWqDifEditCount> m_edits{};
};
