#pragma once
// The first page of the flow sheets: the time frame of a run, the output intervals, the turbulence
// model, the quasi-steady option and three numerical settings.

#include "dialogs/ui/ParameterPage.h"

class CDLGSimulationPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSimulationPmt(QWidget* parent = nullptr);
  ~CDLGSimulationPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
