/*
 * Encodes small known pictures as BMP files and checks the headers, the layout of the rows and the
 * saving. Picture() derives each colour from the pixel's place, so a wrong row order, channel
 * order or stride gives a wrong number, and Word32() and Word16() read header fields back low byte
 * first. The encoders are checked in memory, WriteViewBitmap() in a temporary folder.
 */
#include "export/ViewBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A picture whose every pixel tells its place: blue the column, green the row (0 the bottom),
// red both.
BitmapImage Picture(int width, int height) {
  BitmapImage image;
  image.width = width;
  image.height = height;
  image.rowStride = BitmapRowStride(width);
  image.pixels.assign(image.rowStride * height, 0);
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      std::uint8_t* pixel = image.pixels.data() + row * image.rowStride + column * 3;
      pixel[0] = static_cast<std::uint8_t>(column);
      pixel[1] = static_cast<std::uint8_t>(row);
      pixel[2] = static_cast<std::uint8_t>(column + row);
    }
  return image;
}

std::uint32_t Word32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // The top byte is cast before its shift, because 128 or more would run into the sign bit of an
  // int.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Word16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

TEST(ViewBitmap, A101By50ViewGivesRowsOf304BytesBottomRowFirstInBlueGreenRed) {
  const std::vector<std::uint8_t> bytes = EncodeViewBitmap(Picture(101, 50));
  // 54 bytes of headers and 50 rows of 304 bytes.
  ASSERT_EQ(bytes.size(), 15254u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // Offset: field
  const std::vector<std::pair<std::size_t, std::uint32_t>> words = {
      {2, 15254}, {6, 0},  {10, 54}, {14, 40}, {18, 101}, {22, 50},
      {30, 0},    {34, 0}, {38, 0},  {42, 0},  {46, 0},   {50, 0}};
  // The image size at 34 and the resolution at 38 and 42 are 0 here, unlike those EncodeBitmap()
  // writes.
  for (const auto& [at, value] : words) EXPECT_EQ(Word32(bytes, at), value) << "offset " << at;
  EXPECT_EQ(Word16(bytes, 26), 1);   // planes
  EXPECT_EQ(Word16(bytes, 28), 24);  // bits per pixel

  const std::size_t stride = 304;
  for (int row : {0, 1, 49})
    for (int column : {0, 57, 100}) {
      const std::size_t at = 54 + row * stride + column * 3;
      EXPECT_EQ(bytes[at], column) << row << " " << column;
      EXPECT_EQ(bytes[at + 1], row);
      EXPECT_EQ(bytes[at + 2], (column + row) % 256);
    }
  // Pixels fill bytes 0 to 302 of a row, which leaves 303 as the one padding byte.
  for (int row = 0; row < 50; ++row) EXPECT_EQ(bytes[54 + row * stride + 303], 0) << row;
}

TEST(ViewBitmap, AWidthOfWholeWordsGivesRowsWithoutPadding) {
  const std::vector<std::uint8_t> bytes = EncodeViewBitmap(Picture(100, 3));
  // 100 pixels take 300 bytes, already a multiple of 4.
  ASSERT_EQ(bytes.size(), 54u + 300u * 3u);
  EXPECT_EQ(bytes[54 + 300], 0);       // the second row starts with column 0's blue
  EXPECT_EQ(bytes[54 + 300 + 1], 1);   // in row 1
  EXPECT_EQ(bytes[54 + 299], 99 + 0);  // red of the bottom row's last pixel
}

TEST(ViewBitmap, TheBedTextureKeepsItsImageSizeAndResolution) {
  const std::vector<std::uint8_t> bytes = EncodeBitmap(Picture(101, 50));
  // 50 rows of 304 bytes, without the headers.
  EXPECT_EQ(Word32(bytes, 34), 15200u);
  EXPECT_EQ(Word32(bytes, 38), 2835u);
  EXPECT_EQ(Word32(bytes, 42), 2835u);
}

TEST(ViewBitmap, SavingReplacesAnOlderPictureAndAFailedSaveLeavesNothing) {
  CTempFolder folder;
  const std::string path = folder.Write("view.bmp", "older picture");
  ASSERT_TRUE(WriteViewBitmap(path, Picture(5, 4)));
  const std::vector<std::uint8_t> expected = EncodeViewBitmap(Picture(5, 4));
  EXPECT_EQ(CTempFolder::Read(path), std::string(expected.begin(), expected.end()));

  EXPECT_FALSE(WriteViewBitmap(folder.File("missing/view.bmp"), Picture(5, 4)));
  // A folder where the picture should go: refused, the folder as it was.
  std::filesystem::create_directory(folder.File("taken.bmp"));
  EXPECT_FALSE(WriteViewBitmap(folder.File("taken.bmp"), Picture(5, 4)));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  // A directory_iterator has no fixed order, hence the sort. Comparing the whole list also shows
  // that neither failed save left a partial file or created the missing folder.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"taken.bmp", "view.bmp"}));
}

}  // namespace
