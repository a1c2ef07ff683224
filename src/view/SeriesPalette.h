#pragma once
// The colours of the XY plot's series, as the graph takes them: packed RGB, red in the lowest
// byte.

#include <array>
#include <cstdint>

using ColorRef = std::uint32_t;

constexpr ColorRef PackColor(int red, int green, int blue) {
  return static_cast<ColorRef>(red) | static_cast<ColorRef>(green) << 8 |
         static_cast<ColorRef>(blue) << 16;
}

inline constexpr int kSeriesColorCount = 15;

// Blue, red, green, pink-violet, yellow, magenta, cyan, their dark forms, light grey, black.
constexpr std::array<ColorRef, kSeriesColorCount> DefaultSeriesPalette() {
  return {PackColor(0, 0, 255),     PackColor(255, 0, 0),     PackColor(0, 255, 0),
          PackColor(200, 100, 150), PackColor(255, 255, 0),   PackColor(255, 0, 255),
          PackColor(0, 255, 255),   PackColor(155, 0, 0),     PackColor(0, 155, 0),
          PackColor(0, 0, 155),     PackColor(155, 155, 0),   PackColor(155, 0, 155),
          PackColor(0, 155, 155),   PackColor(185, 185, 185), PackColor(0, 0, 0)};
}

// The palette entry of a new series, given the number of series already drawn: the count
// itself up to 14, the count modulo 14 beyond, so black (14) comes only once. A negative count
// takes the first colour.
int SeriesColorIndex(int seriesCount);
