#pragma once
// The bank erosion settings: the banks' sides, heights and slopes, and the bank material.

#include "dialogs/ui/ParameterPage.h"

class CDLGBankErosionPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGBankErosionPmt(QWidget* parent = nullptr);
  ~CDLGBankErosionPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
