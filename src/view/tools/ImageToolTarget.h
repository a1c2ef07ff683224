#pragma once
// What the image tools (21 pan image, 22 select reference point) hand on to the image commands:
// the fit worked out again after a pan, and a release that picks a reference point.

class IImageToolTarget {
 public:
  virtual ~IImageToolTarget() = default;
  virtual void UpdateImageTransform() = 0;
  // The release at window point (x, y), y downwards.
  virtual void OnReferencePointReleased(int x, int y) = 0;
};
