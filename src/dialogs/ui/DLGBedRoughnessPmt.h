#pragma once
// How the flow takes its bed roughness (the mesh's values or a formula over three diameters) and
// which roughness the sediment model computes.

#include "dialogs/ui/ParameterPage.h"

class CDLGBedRoughnessPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGBedRoughnessPmt(QWidget* parent = nullptr);
  ~CDLGBedRoughnessPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
