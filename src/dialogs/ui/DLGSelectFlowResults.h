#pragma once
// "Select Flow Final Results": the final flow results of the case's runs.

#include "dialogs/ui/DLGSelectResults.h"

class CDLGSelectFlowResults : public CDLGSelectResults {
  Q_OBJECT

 public:
  explicit CDLGSelectFlowResults(QWidget* parent = nullptr);
};
