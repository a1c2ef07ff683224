/*
 * Checks the 24-bit BMP encoder and decoder against one small hand-made image. The image is
 * encoded to bytes, header fields are overwritten in place, and the decoder must then return the
 * same pixels or a particular status. A round trip alone cannot show a layout mistake shared by
 * both sides, so the encoded size and single pixel values are checked as well.
 */
#include "formats/BitmapFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A 3 x 2 image whose every byte tells where it is: row r, column c, channel k.
BitmapImage SmallImage() {
  // The largest value is 1 * 100 + 2 * 10 + 2 = 122, so each fits a byte and no two are equal. The
  // three padding bytes that end each 12-byte row stay 0, and comparing whole pixel vectors
  // depends on that.
  BitmapImage image;
  image.width = 3;
  image.height = 2;
  image.rowStride = BitmapRowStride(3);
  image.pixels.assign(image.rowStride * 2, 0);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k)
        image.pixels[r * image.rowStride + c * 3 + k] =
            static_cast<std::uint8_t>(r * 100 + c * 10 + k);
  return image;
}

// Stores the value low byte first, as BMP headers do: -2 becomes FE FF FF FF. The vector must
// already reach to at + 4.
void Put32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

TEST(BitmapFile, RowsAreKeptBottomFirstWithPaddedStride) {
  // Three bytes a pixel, rounded up to a multiple of four: 3 pixels take 9 bytes and get 12, 1
  // pixel takes 3 and gets 4.
  EXPECT_EQ(BitmapRowStride(3), 12u);
  EXPECT_EQ(BitmapRowStride(4), 12u);
  EXPECT_EQ(BitmapRowStride(1), 4u);
  EXPECT_EQ(BitmapRowStride(0), 0u);

  const std::vector<std::uint8_t> bytes = EncodeBitmap(SmallImage());
  ASSERT_EQ(bytes.size(), 14u + 40u + 24u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  const BitmapRead read = DecodeBitmap(bytes);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.bitsPerPixel, 24);
  EXPECT_EQ(read.image.width, 3);
  EXPECT_EQ(read.image.height, 2);
  EXPECT_EQ(read.image.pixels, SmallImage().pixels);
  EXPECT_EQ(read.image.Pixel(2, 1)[0], 120);  // blue of the top row's last pixel
  EXPECT_EQ(read.image.Pixel(1, 0)[2], 12);   // red of the bottom row's middle pixel
}

TEST(BitmapFile, TopDownFileComesBackBottomRowFirst) {
  std::vector<std::uint8_t> bytes = EncodeBitmap(SmallImage());
  // Offset 22 holds the height, and a negative one means that the top row is stored first. The
  // decoder must return the height as 2 and turn the rows round.
  Put32(bytes, 22, -2);
  // Swap the two stored rows so that the picture is the same one.
  std::swap_ranges(bytes.begin() + 54, bytes.begin() + 66, bytes.begin() + 66);
  const BitmapRead read = DecodeBitmap(bytes);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.image.height, 2);
  EXPECT_EQ(read.image.pixels, SmallImage().pixels);
}

TEST(BitmapFile, DamagedOrForeignFilesAreRefusedBeforeAnythingIsAllocated) {
  const std::vector<std::uint8_t> good = EncodeBitmap(SmallImage());
  // 0x4142 is stored low byte first as 'B', 'A', so only the second letter is wrong. A height of
  // 0x40000000 times the stride of 12 is 3 * 2^32, which would wrap to 0 in 32 bits, and INT32_MIN
  // has no positive counterpart in that width. Depths 8 and 32 get a status of their own, while 23
  // counts as unreadable.
  struct Case {
    const char* name;
    std::size_t at;  // where the change goes (a size of the file for a cut)
    int kind;        // 0 cut the file, 1 32-bit value, 2 16-bit value
    std::int32_t value;
    BitmapStatus status;
  } cases[] = {
      {"empty", 0, 0, 0, BitmapStatus::Unreadable},
      {"header only", 54, 0, 0, BitmapStatus::Unreadable},
      {"one pixel byte short", good.size() - 1, 0, 0, BitmapStatus::Unreadable},
      {"not BM", 0, 2, 0x4142, BitmapStatus::Unreadable},
      {"huge width in a small file", 18, 1, 0x7fffffff, BitmapStatus::Unreadable},
      {"huge height in a small file", 22, 1, 0x40000000, BitmapStatus::Unreadable},
      {"most negative height", 22, 1, INT32_MIN, BitmapStatus::Unreadable},
      {"no width", 18, 1, 0, BitmapStatus::Unreadable},
      {"negative width", 18, 1, -3, BitmapStatus::Unreadable},
      {"pixels before the headers end", 10, 1, 20, BitmapStatus::Unreadable},
      {"pixels beyond the end", 10, 1, 0x7fffffff, BitmapStatus::Unreadable},
      {"compressed", 30, 1, 1, BitmapStatus::Unreadable},
      {"two planes", 26, 2, 2, BitmapStatus::Unreadable},
      {"unknown header size", 14, 1, 20, BitmapStatus::Unreadable},
      {"8 bits a pixel", 28, 2, 8, BitmapStatus::NotTwentyFourBit},
      {"32 bits a pixel", 28, 2, 32, BitmapStatus::NotTwentyFourBit},
      {"an unknown depth", 28, 2, 23, BitmapStatus::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::uint8_t> bytes = good;
    if (c.kind == 0) bytes.resize(c.at);
    if (c.kind == 1) Put32(bytes, c.at, c.value);
    if (c.kind == 2) Put16(bytes, c.at, c.value);
    const BitmapRead read = DecodeBitmap(bytes);
    EXPECT_EQ(read.status, c.status);
    EXPECT_TRUE(read.image.pixels.empty());
  }
  // A file refused for its depth still reports that depth, so a caller can name it.
  std::vector<std::uint8_t> eight = good;
  Put16(eight, 28, 8);
  EXPECT_EQ(DecodeBitmap(eight).bitsPerPixel, 8);
}

TEST(BitmapFile, FileWrittenIsReadBack) {
  const CTempFolder folder;
  const std::string path = folder.File("bed.bmp");
  ASSERT_EQ(WriteBitmapFile(path, SmallImage()), 1);
  const BitmapRead read = ReadBitmapFile(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.image.pixels, SmallImage().pixels);
  EXPECT_EQ(ReadBitmapFile(path).status, BitmapStatus::Unreadable);  // gone now
  EXPECT_EQ(WriteBitmapFile("/nonexistent-folder/x.bmp", SmallImage()), 0);
}

}  // namespace
