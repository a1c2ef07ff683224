/*
 * Translates between the entry numbers of combos and the colours, line widths and font sizes they
 * stand for. It keeps no state beyond a constant table, and the two directions of each pair must
 * be changed together.
 */
#include "dialogs/DisplayChoices.h"

const std::array<NamedColour, 17>& ColourChoices() {
  static const std::array<NamedColour, 17> choices{{
      {"Black", 0x000000},
      {"Blue", 0xc00000},
      {"Green", 0x00c000},
      {"Cyan", 0xc0c000},
      {"Red", 0x0000c0},
      {"Magenta", 0xc000c0},
      {"Yellow", 0x00c0c0},
      {"Dark Gray", 0x808080},
      {"Light Gray", 0xc0c0c0},
      {"Bright Blue", 0xff0000},
      {"Bright Green", 0x00ff00},
      {"Bright Cyan", 0xffff00},
      {"Bright Red", 0x0000ff},
      {"Bright Magenta", 0xff00ff},
      {"Bright Yellow", 0x00ffff},
      {"White", 0xffffff},
      {"Custom", 0},
  }};
  return choices;
}

int ColourChoiceIndex(int colour) {
  // The search stops before "Custom", whose 0 is no colour of its own; black, also 0, is found at
  // entry 0.
  for (int i = 0; i < kCustomColourIndex; ++i)
    if (ColourChoices()[static_cast<std::size_t>(i)].value == colour) return i;
  return kCustomColourIndex;
}

int ColourOfChoice(int index, int stored) {
  if (index < 0 || index >= kCustomColourIndex) return stored;
  return ColourChoices()[static_cast<std::size_t>(index)].value;
}

float LineWidthOfChoice(int index) { return static_cast<float>(index + 1); }

int LineWidthChoiceIndex(float width) {
  // The negated test also turns NaN into -1. A width of 10.7 passes and shows entry 9; 0.5 gives
  // -1.
  if (!(width >= 1.0f && width < kLineWidthChoices + 1.0f)) return -1;
  return static_cast<int>(width) - 1;
}

int FontSizeOfChoice(int index) { return index * 2 + 8; }

int FontSizeChoiceIndex(int size, int count) {
  // Size 7 gives -1 / 2 = 0 and so shows the first entry, while size 6 gives -1.
  const int index = (size - 8) / 2;  // toward zero: an odd size shows the entry below it
  return index >= 0 && index < count ? index : -1;
}
