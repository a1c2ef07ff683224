#pragma once
// Stands in for the cross-section bar and behaves as the real one does: the data-type list, the
// three section buttons, the slider and the number field keep what the program sets, and
// nothing the program sets notifies.

#include <string>
#include <vector>

#include "view/CrossSectionBarHost.h"

class CRecordingSectionBar : public ICrossSectionBarHost {
 public:
  std::vector<std::string> entries;
  int selection = -1;
  bool checks[3] = {false, false, false};
  int sliderMin = 0, sliderMax = 100, ticks = 1, sliderPos = 1;
  bool sliderEnabled = true;
  std::string numberText;
  int numberWrites = 0;

  void ResetDataTypeCombo() override {
    entries.clear();
    selection = -1;
  }
  void AddDataTypeEntry(const std::string& text) override { entries.push_back(text); }
  int GetDataTypeCount() const override { return static_cast<int>(entries.size()); }
  void SetDataTypeSelection(int index) override {
    selection = index >= 0 && index < GetDataTypeCount() ? index : -1;
  }
  int GetDataTypeSelection() const override { return selection; }
  void SetSectionButtonCheck(int direction, bool checked) override { checks[direction] = checked; }
  void SetSectionSliderRange(int minimum, int maximum) override {
    sliderMin = minimum;
    sliderMax = maximum;
  }
  void SetSectionSliderTicks(int frequency) override { ticks = frequency; }
  void SetSectionSliderPos(int position) override { sliderPos = position; }
  int GetSectionSliderPos() const override { return sliderPos; }
  void EnableSectionSlider(bool enabled) override { sliderEnabled = enabled; }
  void SetSectionNumberText(const std::string& text) override {
    numberText = text;
    ++numberWrites;
  }
  std::string GetSectionNumberText() const override { return numberText; }

  // The user picks entry `index`.
  void Pick(int index) { selection = index; }
};
