#pragma once
// The wind over the water: none, steady or unsteady (two velocity series), with the air's
// properties.

#include "dialogs/ui/ParameterPage.h"

class CDLGWindPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGWindPmt(QWidget* parent = nullptr);
  ~CDLGWindPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;
};
