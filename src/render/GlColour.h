#pragma once
// Colours are kept as packed RGB values with red in the lowest byte (the display pages' form);
// GL takes each byte over 255.

#include <GL/gl.h>

inline float RedOf(int colour) { return (static_cast<unsigned int>(colour) & 0xFF) / 255.0f; }
inline float GreenOf(int colour) {
  return ((static_cast<unsigned int>(colour) >> 8) & 0xFF) / 255.0f;
}
inline float BlueOf(int colour) {
  return ((static_cast<unsigned int>(colour) >> 16) & 0xFF) / 255.0f;
}

inline void SetGlColour(int colour) { glColor3f(RedOf(colour), GreenOf(colour), BlueOf(colour)); }
