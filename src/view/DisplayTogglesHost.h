#pragma once
// What the display toggles ask of the view beyond the scene and the settings: the commands of
// other families they finish with. The view forwards each to its owner; tests record the calls.

class IDisplayTogglesHost {
 public:
  virtual ~IDisplayTogglesHost() = default;
  // "Zoom to Full Size", as the View menu carries it out (going back to the plan view ends
  // with it).
  virtual void OnViewZoomToFullSize() = 0;
  // The cross-section plot drawn again, with the x axis the distance-axis switch chose.
  virtual void OnChangeSectionNumber() = 0;
};
