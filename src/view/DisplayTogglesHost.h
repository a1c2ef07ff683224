#pragma once
// What the display toggles ask of the window beyond the scene and the settings: the cross-section
// plot drawn again. The view implements it; tests record the calls.

class IDisplayTogglesHost {
 public:
  virtual ~IDisplayTogglesHost() = default;
  // The cross-section plot drawn again, with the x axis the distance-axis switch chose.
  virtual void OnChangeSectionNumber() = 0;
};
