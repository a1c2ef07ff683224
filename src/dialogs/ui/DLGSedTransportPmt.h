#pragma once
// How the sediment moves: the transport mode and formula, steady or unsteady, the adaptation length
// and factor.

#include "dialogs/ui/ParameterPage.h"

class CDLGSedTransportPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSedTransportPmt(QWidget* parent = nullptr);
  ~CDLGSedTransportPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
