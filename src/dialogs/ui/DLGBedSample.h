#pragma once
// The bed-material samples of the case in a grid: each sample's porosity and one fraction per size
// class, which must add up to 1.

#include "dialogs/ui/ParameterPage.h"

class CDLGBedSample : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGBedSample(QWidget* parent = nullptr);
  ~CDLGBedSample() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
