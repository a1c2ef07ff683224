#pragma once
// The cohesive bed samples: per sample the layers' thickness and, per layer, the fractions of the
// cohesive classes.

#include "dialogs/ui/ParameterPage.h"

class CDLGCohesiveSample : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCohesiveSample(QWidget* parent = nullptr);
  ~CDLGCohesiveSample() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
