/*
 * Checks that CBinaryReader decodes little-endian numbers, moves to absolute offsets and fails
 * cleanly at the end of a file or without one. Each test writes or omits a small file in a
 * temporary folder and reads it back. Reads return false on failure, so the tests check both the
 * result and the variable or position left behind.
 */
#include "io/BinaryReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TempFolder.h"

namespace {

// Takes unsigned values so that bytes above 0x7F can be listed without a narrowing error, and
// keeps zero bytes as part of the string.
std::string Bytes(std::initializer_list<unsigned> values) {
  std::string out;
  for (unsigned v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(BinaryReader, DecodesLittleEndianFields) {
  CTempFolder folder;
  // int32 -2, float 1.5, double -0.25
  const std::string path = folder.Write("f.bin", Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0,
                                                        0x3F, 0, 0, 0, 0, 0, 0, 0xD0, 0xBF}));
  CBinaryReader reader(path);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.Size(), 16u);
  std::int32_t i = 0;
  float f = 0;
  double d = 0;
  ASSERT_TRUE(reader.ReadInt32(i));
  ASSERT_TRUE(reader.ReadFloat32(f));
  ASSERT_TRUE(reader.ReadFloat64(d));
  // The low byte comes first: FE FF FF FF is 0xFFFFFFFE, or -2, and 00 00 C0 3F is 0x3FC00000, or
  // 1.5.
  EXPECT_EQ(i, -2);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, -0.25);
  EXPECT_EQ(reader.Tell(), 16u);
}

TEST(BinaryReader, SeeksToAbsoluteOffsetsAndReadsArrays) {
  CTempFolder folder;
  std::string bytes;
  // The number v sits at offset 4 * v, so seeking to 24 lands on 6 and an array of three reads 6,
  // 7 and 8.
  for (std::uint32_t v = 0; v < 10; ++v)
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  const std::string path = folder.Write("f.bin", bytes);
  CBinaryReader reader(path);
  ASSERT_TRUE(reader.Seek(24));
  std::int32_t values[3] = {};
  ASSERT_TRUE(reader.ReadInt32Array(values, 3));
  EXPECT_EQ(values[0], 6);
  EXPECT_EQ(values[2], 8);
  ASSERT_TRUE(reader.Seek(0));
  ASSERT_TRUE(reader.ReadInt32Array(values, 1));
  EXPECT_EQ(values[0], 0);
}

TEST(BinaryReader, ShortReadsFailAndChangeNothing) {
  CTempFolder folder;
  const std::string path = folder.Write("f.bin", Bytes({1, 0, 0, 0, 2, 0}));
  CBinaryReader reader(path);
  std::int32_t a = 0, b = 77;
  ASSERT_TRUE(reader.ReadInt32(a));
  EXPECT_FALSE(reader.ReadInt32(b)) << "only two bytes are left";
  EXPECT_EQ(b, 77);
  EXPECT_EQ(reader.Tell(), 4u) << "a failed read does not move";
  EXPECT_FALSE(reader.Seek(7)) << "past the end";
  // Offset 6 equals the file size: seeking to the very end is allowed, one byte further is not,
  // and reading from there fails.
  EXPECT_TRUE(reader.Seek(6));
  double d = 5;
  EXPECT_FALSE(reader.ReadFloat64(d));
  EXPECT_EQ(d, 5);
}

TEST(BinaryReader, MissingFile) {
  CTempFolder folder;
  // Nothing is thrown for a missing file; the reader is simply not open, and even a seek to 0
  // fails.
  CBinaryReader reader(folder.File("none.his"));
  EXPECT_FALSE(reader.IsOpen());
  std::int32_t value = 3;
  EXPECT_FALSE(reader.ReadInt32(value));
  EXPECT_FALSE(reader.Seek(0));
}

}  // namespace
