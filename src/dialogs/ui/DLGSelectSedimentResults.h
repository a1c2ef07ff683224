#pragma once
// "Select Sediment Results File": the final sediment results of the case's runs.

#include "dialogs/ui/DLGSelectResults.h"

class CDLGSelectSedimentResults : public CDLGSelectResults {
  Q_OBJECT

 public:
  explicit CDLGSelectSedimentResults(QWidget* parent = nullptr);
};
