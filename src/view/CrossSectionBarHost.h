#pragma once
// The cross-section bar under the XY Plot panel as the cross-section commands see it: the
// data-type list, the three section buttons, the section slider and the number beside it. The
// bar turns the user's slider moves into the number field, whose change reaches the commands;
// a control the commands set tells nobody.

#include <string>

class ICrossSectionBarHost {
 public:
  virtual ~ICrossSectionBarHost() = default;

  // The data-type list's entries, in the order appended, and its selection: -1 for none.
  virtual void ResetDataTypeCombo() = 0;
  virtual void AddDataTypeEntry(const std::string& text) = 0;
  virtual int GetDataTypeCount() const = 0;
  virtual void SetDataTypeSelection(int index) = 0;
  virtual int GetDataTypeSelection() const = 0;

  // The check mark of "I " (direction 0), "J " (1) or "MCS" (2).
  virtual void SetSectionButtonCheck(int direction, bool checked) = 0;

  // The slider's range, tick frequency, position and whether the user may move it.
  virtual void SetSectionSliderRange(int minimum, int maximum) = 0;
  virtual void SetSectionSliderTicks(int frequency) = 0;
  virtual void SetSectionSliderPos(int position) = 0;
  virtual int GetSectionSliderPos() const = 0;
  virtual void EnableSectionSlider(bool enabled) = 0;

  // The number beside the slider.
  virtual void SetSectionNumberText(const std::string& text) = 0;
  virtual std::string GetSectionNumberText() const = 0;
};
