#pragma once
// The cohesive sediment's parameters: how the bed strength follows from the dry density and the
// flocs' size, settling and erosion parameters, bound over CCohesivePmtValues. The method list
// changes what is stored without enabling Apply; the edits enable it.

#include <array>

#include "dialogs/pages/CohesivePmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;

class CDLGCohesivePmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCohesivePmt(QWidget* parent = nullptr);
  ~CDLGCohesivePmt() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnSelectMethod(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  void ShowMethod();

  CCohesivePmtValues m_values;
  bool m_loaded = false;
  QComboBox* m_methodList = nullptr;
  std::array<QLineEdit*, kCohesivePmtEditCount> m_edits{};
};
