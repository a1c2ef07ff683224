/*
 * Checks the size, the decoding and the text form of one binary water-quality history record. A
 * record starts with an eight-byte time, followed by four bytes for each constituent number and
 * then the four-byte values. The size and the numbers come back as optionals, empty when the count
 * or a number is out of bounds, whereas the time and the values are decoded directly from the raw
 * bytes.
 */
#include "formats/WaterQualityHistoryRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "QualityHistoryBytes.h"
#include "TempFolder.h"

namespace {

// The pointer looks into the string and copies nothing, so the string must outlive its use. A
// temporary passed inside a single expression lasts just long enough.
const std::uint8_t* Bytes(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

TEST(WaterQualityHistoryRecord, SizesRecordsOfOneToEightNumbersAndNoOthers) {
  // Two numbers and three value rows take 8 bytes for the time, 2 x 4 for the numbers and 2 x 3 x
  // 4 for the values, 40 in all.
  EXPECT_EQ(WaterQualityHistoryRecordBytes(2, 3), 8u + 8u + 24u);
  EXPECT_EQ(WaterQualityHistoryRecordBytes(8, 0), 40u);
  EXPECT_FALSE(WaterQualityHistoryRecordBytes(0, 3));
  EXPECT_FALSE(WaterQualityHistoryRecordBytes(9, 3));
  // Eight values of four bytes for each of max / 8 rows would not fit in 64 bits. The result must
  // be empty, not a small size that has wrapped round.
  EXPECT_FALSE(WaterQualityHistoryRecordBytes(8, std::numeric_limits<std::uint64_t>::max() / 8));
}

TEST(WaterQualityHistoryRecord,
     DecodesNumbersInTheirOrderAndRefusesOnesOutsideOneToEightOrRepeated) {
  const std::string record = WaterQualityRecordBytes(600.0, {6, 5}, {{1.5f, 2.5f}, {3.5f, 4.5f}});
  EXPECT_EQ(DecodeWaterQualityHistoryTime(Bytes(record)), 600.0);
  const auto numbers = DecodeWaterQualityNumbers(Bytes(record), 2);
  ASSERT_TRUE(numbers);
  EXPECT_EQ(numbers->count, 2);
  EXPECT_EQ(numbers->number[0], 6);
  EXPECT_EQ(numbers->number[1], 5);
  // The row comes before the place within the row: 1, 0 is the first value of the second row.
  // Swapping them would give 2.5 here and 3.5 on the next line.
  EXPECT_EQ(DecodeWaterQualityValue(Bytes(record), 2, 1, 0), 3.5f);
  EXPECT_EQ(DecodeWaterQualityValue(Bytes(record), 2, 0, 1), 2.5f);
  for (const std::vector<int>& bad : {std::vector<int>{0, 1}, {9, 1}, {3, 3}, {-1, 2}})
    EXPECT_FALSE(DecodeWaterQualityNumbers(Bytes(WaterQualityRecordBytes(0, bad, {})), 2))
        << bad[0] << " " << bad[1];
}

TEST(WaterQualityHistoryRecord, AFrameIsWrittenAsTextWithItsNumbersAndEightDecimals) {
  CTempFolder folder;
  const std::string record = WaterQualityRecordBytes(600.0, {6, 5}, {{1.5f, 2.5f}});
  const std::string path = folder.File("frame.txt");
  ASSERT_TRUE(WriteWaterQualityHistoryFrameFile(path, Bytes(record), 2, 1).Ok());
  EXPECT_EQ(CTempFolder::Read(path),
            "6.00000000e+02\r\n6\t5\t\r\n1.50000000e+00\t2.50000000e+00\t\r\n");
}

}  // namespace
