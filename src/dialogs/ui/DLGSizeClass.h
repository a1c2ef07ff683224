#pragma once
// The sediment size classes of the case, by diameter, with the bed layers (in its cohesive variant
// the cohesive classes).

#include "dialogs/ui/ParameterPage.h"

class CDLGSizeClass : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSizeClass(QWidget* parent = nullptr);
  ~CDLGSizeClass() override;

  // 0: the sediment classes; 1: the cohesive classes. Set by the sheet before the first show.
  void SetCohesiveVariant(int variant) { m_nCohesive = variant; }
  int CohesiveVariant() const { return m_nCohesive; }

  bool OnInitDialog() override;
  bool SaveParameters() override;

 private:
  int m_nCohesive = 0;
};
