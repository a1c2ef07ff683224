#pragma once
// The cohesive sediment's parameters.

#include "dialogs/ui/ParameterPage.h"

class CDLGCohesivePmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCohesivePmt(QWidget* parent = nullptr);
  ~CDLGCohesivePmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
