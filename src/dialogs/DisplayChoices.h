#pragma once
// The choices the display pages share: the colour combos (16 named colours and "Custom"), the
// line-width combos ("1" to "10") and the font-size combos (even sizes from 8). Colours are
// packed RGB with red in the lowest byte.

#include <array>
#include <string>

struct NamedColour {
  const char* name;
  int value;
};

constexpr int kCustomColourIndex = 16;

// The 17 entries in combo order; "Custom" (the last) has no value of its own.
const std::array<NamedColour, 17>& ColourChoices();
// The entry a page opens on: the first named colour equal to the stored one, else "Custom".
int ColourChoiceIndex(int colour);
// What choosing an entry stores: its value for the named ones; "Custom" (or an index outside the
// combo) keeps the stored colour.
int ColourOfChoice(int index, int stored);

constexpr int kLineWidthChoices = 10;
// Entry i of a width combo stores the width i + 1.
float LineWidthOfChoice(int index);
// The entry that shows a stored width: the one of its whole part, -1 (none) outside 1 to 10.
int LineWidthChoiceIndex(float width);

// Entry i of a font-size combo stores i x 2 + 8; a stored size opens entry (size - 8) / 2
// rounded toward zero, -1 (none) when that is not an entry of a combo of `count` entries.
int FontSizeOfChoice(int index);
int FontSizeChoiceIndex(int size, int count);
