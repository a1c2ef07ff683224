#pragma once
// The sediment's general settings: time step factor, bed change limit, specific gravity, curvature
// and bed rock.

#include "dialogs/ui/ParameterPage.h"

class CDLGSedimentParameters : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSedimentParameters(QWidget* parent = nullptr);
  ~CDLGSedimentParameters() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
