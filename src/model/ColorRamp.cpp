#include "model/ColorRamp.h"

#include <utility>

namespace {

float Share(double value, double from, double to) {
  return static_cast<float>((value - from) / (to - from));
}

void BlueToRed(double v, double min, double max, float& r, float& g, float& b) {
  const double mid = (min + max) * 0.5;
  const double q1 = (min + mid) * 0.5;
  const double q3 = (mid + max) * 0.5;
  // At or below min the colour is blue, but the later rules still apply: with min > max a value
  // may be at or below min and above max at once, and then it is red.
  r = 0.0f, g = 0.0f, b = 1.0f;
  if (min < v && v <= q1) {
    r = 0.0f, g = Share(v, min, q1), b = 1.0f;
  } else if (q1 < v && v <= mid) {
    r = 0.0f, g = 1.0f, b = 1.0f - Share(v, q1, mid);
  } else if (mid < v && v <= q3) {
    r = Share(v, mid, q3), g = 1.0f, b = 0.0f;
  } else if (q3 < v && v <= max) {
    r = 1.0f, g = 1.0f - Share(v, q3, max), b = 0.0f;
  } else if (v > max) {
    r = 1.0f, g = 0.0f, b = 0.0f;
  }
}

float Grey(double v, double min, double max, double floor) {
  if (v <= min) return static_cast<float>(floor);
  if (v <= max) return static_cast<float>(floor + (0.9 - floor) * (v - min) / (max - min));
  if (v > max) return 0.9f;
  return static_cast<float>(floor);  // a value that compares with nothing (not a number)
}

}  // namespace

void ValueToRampColor(double value, double min, double max, int mapType, int reverse, float& red,
                      float& green, float& blue, double greyFloor) {
  if (mapType == kGrayColorMap) {
    float grey = Grey(value, min, max, greyFloor);
    if (reverse) grey = 0.9f - grey;
    red = green = blue = grey;
    return;
  }
  BlueToRed(value, min, max, red, green, blue);
  if (reverse) std::swap(red, blue);
}
