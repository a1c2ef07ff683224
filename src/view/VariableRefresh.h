#pragma once
// What the project road asks of the variable display (CVariableDisplay implements it), kept
// small so that the project families' tests record it in order with the window's calls.

class IVariableRefresh {
 public:
  virtual ~IVariableRefresh() = default;
  // Shows the variable the settings name, then redraws.
  virtual void RefreshVariableDisplay() = 0;
};
