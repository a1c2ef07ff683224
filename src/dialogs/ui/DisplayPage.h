#pragma once
// A page of the display options sheet: it stores itself into the scene objects it was given when
// the sheet asks, not through the sheet's own Apply or OK.

#include "dialogs/ui/PropertySheet.h"

class CDisplayPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;

  // Reads the controls back with validation and writes the values into the scene objects, then
  // clears the modified mark. A refusal is shown, the focus goes into the edit, nothing is
  // written and the result is false. A page that was never shown stores the values it loads.
  virtual bool SaveSettings() = 0;
};
