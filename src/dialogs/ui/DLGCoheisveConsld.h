#pragma once
// The consolidation of the cohesive bed.

#include "dialogs/ui/ParameterPage.h"

class CDLGCoheisveConsld : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCoheisveConsld(QWidget* parent = nullptr);
  ~CDLGCoheisveConsld() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
