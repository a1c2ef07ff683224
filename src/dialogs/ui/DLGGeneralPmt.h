#pragma once
// The four physical constants of the flow.

#include "dialogs/ui/ParameterPage.h"

class CDLGGeneralPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGGeneralPmt(QWidget* parent = nullptr);
  ~CDLGGeneralPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
