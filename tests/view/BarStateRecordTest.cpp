/*
 * Encodes a toolbar layout record to bytes and decodes it again against the bar ids a frame has.
 * The decoder gives back either the whole record or nothing, so the tests compare a round trip
 * field by field and then damage the bytes or the bar list in one way at a time. SampleRecord is
 * the shared starting point.
 */
#include "view/BarStateRecord.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/FrameRules.h"

namespace {

using namespace FrameBars;

// The ids the decoder accepts; a record naming a bar outside this list is refused.
const std::vector<int> kFrameBars = {kStandard, kPlotControl, kCrossSection, kView,
                                     kViewTool, kSimulation,  kMeshEditing,  kImageEditing,
                                     kXYPlot,   kFileView,    kVariableView};

// A layout record with zero bytes and high bytes, as the window system writes them.
BarStateRecord SampleRecord() {
  BarStateRecord record;
  record.barIds = {kStandard, kVariableView, kPlotControl};
  record.statusBarShown = false;
  // Zeros at the start, middle and end would be lost by code that took the bytes for text.
  record.layout = {0x00, 0xff, 0x10, 0x00, 0x80, 0x7f, 0x00};
  return record;
}

TEST(BarStateRecord, ComesBackAsItWasSaved) {
  const BarStateRecord saved = SampleRecord();
  const auto decoded = DecodeBarState(EncodeBarState(saved), kFrameBars);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->barIds, saved.barIds);
  EXPECT_FALSE(decoded->statusBarShown);
  EXPECT_EQ(decoded->layout, saved.layout);

  // An untouched record has its status bar shown and no layout bytes, and that must decode as a
  // valid record, not as a failure.
  BarStateRecord empty;
  const auto decodedEmpty = DecodeBarState(EncodeBarState(empty), kFrameBars);
  ASSERT_TRUE(decodedEmpty.has_value());
  EXPECT_TRUE(decodedEmpty->statusBarShown);
  EXPECT_TRUE(decodedEmpty->layout.empty());
}

TEST(BarStateRecord, IsRefusedWholeWhenItNamesABarTheFrameLacks) {
  BarStateRecord record = SampleRecord();
  record.barIds.push_back(121);
  EXPECT_FALSE(DecodeBarState(EncodeBarState(record), kFrameBars).has_value());
  // The same record is good for a frame that has that bar.
  std::vector<int> widerFrame = kFrameBars;
  widerFrame.push_back(121);
  EXPECT_TRUE(DecodeBarState(EncodeBarState(record), widerFrame).has_value());
}

TEST(BarStateRecord, IsRefusedWhenCutShortAnywhereOrLongerThanItSays) {
  const std::vector<std::uint8_t> whole = EncodeBarState(SampleRecord());
  // Tries each proper prefix, from no bytes to one short of the whole; the full length is left out
  // because it decodes.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(DecodeBarState(std::span(whole).first(length), kFrameBars).has_value());
  }
  std::vector<std::uint8_t> longer = whole;
  longer.push_back(0);
  EXPECT_FALSE(DecodeBarState(longer, kFrameBars).has_value());
}

TEST(BarStateRecord, IsRefusedWhenItIsNoRecordOfOurs) {
  std::vector<std::uint8_t> bytes = EncodeBarState(SampleRecord());
  // The window system's own record, unwrapped, as an older program would have saved it.
  std::vector<std::uint8_t> foreign = SampleRecord().layout;
  EXPECT_FALSE(DecodeBarState(foreign, kFrameBars).has_value());
  // Only the first byte differs from a good record, so the refusal can come from nothing else.
  bytes[0] = 'X';
  EXPECT_FALSE(DecodeBarState(bytes, kFrameBars).has_value());
}

}  // namespace
