#pragma once
// What the display options sheet needs of the window that opened it: the view hears of an Apply
// and redraws on request while a 3D slider moves. Both calls are synchronous, so the picture is
// up to date before the sheet regains control. Tests stand in for the view with their own owner.

// The id the sheet's Apply passes as the first argument.
constexpr int kApplyNowId = 12321;

class IDisplayOptionsOwner {
 public:
  virtual ~IDisplayOptionsOwner() = default;
  // After the sheet's Apply stored its page (id kApplyNowId, 0). Returns 0.
  virtual int OnDisplayOptionsApplied(int id, int unused) = 0;
  // Repaints at once; id is the control that asks. Returns 0.
  virtual int OnRedrawRequest(int id, int unused) = 0;
};
