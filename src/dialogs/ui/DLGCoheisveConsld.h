#pragma once
// The consolidation of the cohesive bed: the dry density reached at infinite time and when, and
// the coefficients of the bed strength and the dry density, bound over CCohesiveConsldValues.

#include <array>

#include "dialogs/pages/CohesiveConsldValues.h"
#include "dialogs/ui/ParameterPage.h"

class CDLGCoheisveConsld : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCoheisveConsld(QWidget* parent = nullptr);
  ~CDLGCoheisveConsld() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();

  CCohesiveConsldValues m_values;
  bool m_loaded = false;
  std::array<QLineEdit*, kCohesiveConsldEditCount> m_edits{};
};
