#pragma once
// The scene's bitmap font, built into the reserved display lists of the settings at the start of
// every frame: the face and size the display pages set, bold. The legend, the title and time
// lines and the grid letters draw with it, and the legend measures its values in it.

#include "model/GlobalSettings.h"
#include "platform/Fonts.h"

inline FontSpec SceneFont(const CGlobalSettings& settings) {
  return FontSpec{settings.fontName, settings.titleFontSize, 700};
}
