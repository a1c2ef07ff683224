#pragma once
// The 3D model's pressure treatment, vertical levels, turbulence model and boundary symmetry.

#include "dialogs/ui/ParameterPage.h"

class CDLG3DPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLG3DPmt(QWidget* parent = nullptr);
  ~CDLG3DPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
