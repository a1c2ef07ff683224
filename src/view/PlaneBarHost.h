#pragma once
// The 3D Plot Control bar as the plane commands see it: the plane slider, the plane combo, the
// three orientation buttons and the two read-only fields. The bar itself turns the user's
// slider moves into the number field; the commands only read and write the controls, and a
// control the commands set tells nobody.

#include <string>

class IPlaneBarHost {
 public:
  virtual ~IPlaneBarHost() = default;

  // The slider's range (its selection cleared), tick frequency and position.
  virtual void SetPlaneSliderRange(int minimum, int maximum) = 0;
  virtual void SetPlaneSliderTicks(int frequency) = 0;
  virtual void SetPlaneSliderPos(int position) = 0;
  virtual int GetPlaneSliderPos() const = 0;

  // The combo's entries, in the order appended (never sorted), and its selection: -1 for none.
  virtual void ResetPlaneCombo() = 0;
  virtual void AddPlaneComboEntry(const std::string& text) = 0;
  virtual int GetPlaneComboCount() const = 0;
  virtual void SetPlaneComboSelection(int index) = 0;
  virtual int GetPlaneComboSelection() const = 0;
  virtual std::string GetPlaneComboText(int index) const = 0;

  // The check mark of the button of orientation 0 (IJ), 1 (JK) or 2 (KI).
  virtual void SetPlaneButtonCheck(int orientation, bool checked) = 0;

  // The number beside the slider and the name of the variable on the chosen plane.
  virtual void SetPlaneNumberText(const std::string& text) = 0;
  virtual std::string GetPlaneNumberText() const = 0;
  virtual void SetPlaneNameText(const std::string& text) = 0;
  virtual std::string GetPlaneNameText() const = 0;
};
