/*
 * Checks the arithmetic that locates values inside a binary cohesive history record, and the text
 * written from one record. A layout is made from the numbers of classes, layers and nodes; it then
 * gives the record's size and finds values in raw bytes. Of returns an empty result for counts it
 * cannot use, so the tests check it before relying on the layout.
 */
#include "formats/CohesiveHistoryRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "QualityHistoryBytes.h"
#include "TempFolder.h"

namespace {

const std::uint8_t* Bytes(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Two classes, one layer, two nodes.
std::string TwoNodeRecord() {
  // The nines fill a block with one entry a class that none of the checks below expects, so an
  // offset that lands there is noticed.
  CohesiveNodeBytes first{0, 0, 1.5f, {0.25f, 0.75f}, {9, 9}, {{0, 0.1f, 500, 0.3f, {0.6f, 0.4f}}}};
  CohesiveNodeBytes second{4, 4, 2.5f, {0.5f, 0.5f}, {9, 9}, {{4, 0.2f, 600, 0.4f, {0.9f, 0.1f}}}};
  return CohesiveRecordBytes(60, 2, {first, second});
}

TEST(CohesiveHistoryRecord, FindsEveryValueOfANodeByItsClassesAndLayers) {
  const auto layout = CCohesiveHistoryLayout::Of(2, 1, 2);
  ASSERT_TRUE(layout);
  const std::string record = TwoNodeRecord();
  EXPECT_EQ(layout->RecordBytes(), record.size());
  // The header takes 12 bytes. A node then has 12 fixed bytes, 16 for its two classes, 16 for the
  // layer's own four values and 8 for the layer's two fractions: 12 + 2 * 52 = 116.
  EXPECT_EQ(layout->RecordBytes(), 12u + 2u * (12u + 16u + 16u + 8u));
  EXPECT_EQ(DecodeCohesiveHistoryHeader(Bytes(record)).classes, 2);
  EXPECT_EQ(layout->Total(Bytes(record), 1), 2.5f);
  EXPECT_EQ(layout->Fraction(Bytes(record), 0, 1), 0.75f);
  // The arguments after the bytes are node, layer and value; value 1 is the dry density, which
  // follows the thickness.
  EXPECT_EQ(layout->LayerValue(Bytes(record), 1, 0, 1), 600.0f);
  EXPECT_EQ(layout->LayerFraction(Bytes(record), 1, 0, 1), 0.1f);
  EXPECT_EQ(CCohesiveHistoryLayout::Of(2, 0, 2)->RecordBytes(), 12u + 2u * 28u);
}

TEST(CohesiveHistoryRecord, RefusesNegativeCountsAndSizesBeyondSixtyFourBits) {
  EXPECT_FALSE(CCohesiveHistoryLayout::Of(-1, 1, 2));
  EXPECT_FALSE(CCohesiveHistoryLayout::Of(2, -1, 2));
  // Classes times layers is already about 4.6e18, and the node count is as large again, so the
  // size has to be refused rather than allowed to wrap.
  EXPECT_FALSE(CCohesiveHistoryLayout::Of(std::numeric_limits<int>::max(),
                                          std::numeric_limits<int>::max(),
                                          std::numeric_limits<std::uint64_t>::max() / 4));
}

TEST(CohesiveHistoryRecord, AFrameIsWrittenAsTextLineByLine) {
  CTempFolder folder;
  const auto layout = CCohesiveHistoryLayout::Of(2, 1, 1);
  ASSERT_TRUE(layout);
  // The record for one node is the beginning of the record for two: 12 + 52 = 64 of the 116 bytes.
  const std::string record = TwoNodeRecord().substr(0, layout->RecordBytes());
  const std::string path = folder.File("frame.txt");
  ASSERT_TRUE(WriteCohesiveHistoryFrameFile(path, Bytes(record), *layout).Ok());
  const std::string text = CTempFolder::Read(path);
  EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), "6.00000000e+01\t2\r\n");
  EXPECT_NE(text.find("1.50000000e+00\t2.50000000e-01\t7.50000000e-01\t"), std::string::npos);
  EXPECT_NE(text.find("5.00000000e+02"), std::string::npos);
}

}  // namespace
