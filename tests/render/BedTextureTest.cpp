/*
 * Decodes the bed texture's in-memory bitmap and checks its format, its variety of colour and how
 * well it repeats. Colours are sampled on a coarse grid; seams are judged by comparing steps
 * across the outer edges with steps across the middle.
 */
#include "render/BedTexture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "formats/BitmapFile.h"

namespace {

TEST(BedTexture, IsASeamlessTwentyFourBitPictureOfEightHundredSquare) {
  const BitmapRead read = DecodeBitmap(BedTextureBitmap());
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.bitsPerPixel, 24);
  EXPECT_EQ(read.image.width, kBedTextureSize);
  EXPECT_EQ(read.image.height, kBedTextureSize);
  EXPECT_EQ(&BedTextureBitmap(), &BedTextureBitmap());  // painted once

  // A picture, not a plain fill: many colours.
  std::set<int> colours;
  for (int r = 0; r < kBedTextureSize; r += 7)
    for (int c = 0; c < kBedTextureSize; c += 7) {
      const std::uint8_t* p = read.image.Pixel(c, r);
      // Packs the three channel bytes into one int, so the set counts distinct colours.
      colours.insert(p[0] | p[1] << 8 | p[2] << 16);
    }
  EXPECT_GT(colours.size(), 50u);

  // Repeating without seams: opposite edges differ no more than neighbouring columns do.
  const auto difference = [&](int c1, int r1, int c2, int r2) {
    const std::uint8_t* a = read.image.Pixel(c1, r1);
    const std::uint8_t* b = read.image.Pixel(c2, r2);
    int sum = 0;
    for (int k = 0; k < 3; ++k) sum += std::abs(a[k] - b[k]);
    return sum;
  };
  long long acrossEdge = 0, inside = 0;
  for (int r = 0; r < kBedTextureSize; ++r) {
    acrossEdge +=
        difference(kBedTextureSize - 1, r, 0, r) + difference(r, kBedTextureSize - 1, r, 0);
    inside += difference(399, r, 400, r) + difference(r, 399, r, 400);
  }
  // Measured against the picture's own roughness; the added 1000 leaves room even where the middle
  // neighbours are identical.
  EXPECT_LT(acrossEdge, 3 * inside + 1000);
}

}  // namespace
