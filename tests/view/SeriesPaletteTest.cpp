// The XY plot's series colours and which one a new series takes.

#include "view/SeriesPalette.h"

#include <gtest/gtest.h>

namespace {

TEST(SeriesPalette, ColoursArePackedWithRedInTheLowestByte) {
  const auto palette = DefaultSeriesPalette();
  EXPECT_EQ(palette[0], 0xFF0000u);   // blue
  EXPECT_EQ(palette[1], 0x0000FFu);   // red
  EXPECT_EQ(palette[2], 0x00FF00u);   // green
  EXPECT_EQ(palette[3], 0x9664C8u);   // pink-violet: 200, 100, 150
  EXPECT_EQ(palette[7], 0x00009Bu);   // dark red
  EXPECT_EQ(palette[13], 0xB9B9B9u);  // light grey
  EXPECT_EQ(palette[14], 0x000000u);  // black
}

TEST(SeriesPalette, ANewSeriesTakesItsCountUpTo14AndTheCountModulo14Beyond) {
  struct Case {
    int count, index;
  } cases[] = {{0, 0}, {1, 1}, {13, 13}, {14, 14}, {15, 1}, {27, 13}, {28, 0}, {29, 1}, {-3, 0}};
  for (const Case& c : cases) EXPECT_EQ(SeriesColorIndex(c.count), c.index) << c.count;
}

TEST(SeriesPalette, BlackIsTakenOnlyOnce) {
  int blacks = 0;
  for (int count = 0; count < 200; ++count) {
    const int index = SeriesColorIndex(count);
    ASSERT_GE(index, 0);
    ASSERT_LT(index, kSeriesColorCount);
    if (DefaultSeriesPalette()[index] == PackColor(0, 0, 0)) ++blacks;
  }
  EXPECT_EQ(blacks, 1);
}

}  // namespace
