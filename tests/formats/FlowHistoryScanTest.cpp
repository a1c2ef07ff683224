// The frame scan of a flow history: the frames counted from the file's size, the first and the
// last time read where their records begin, a short last record counted once its time is there.

#include "formats/FlowHistoryScan.h"

#include <gtest/gtest.h>

#include <string>

#include "FlowHistoryBytes.h"
#include "TempFolder.h"

namespace {

TEST(FlowHistoryScan, CountsTheRecordsAndReadsTheFirstAndLastTimes) {
  CTempFolder folder;
  const std::string bytes = FlowHistoryBytes(5, {600.0, 1200.0, 1800.0});
  ASSERT_EQ(bytes.size(), 3 * FlowHistoryRecordSize(5));
  EXPECT_EQ(FlowHistoryRecordSize(5), 256u);
  struct Case {
    const char* name;
    std::size_t length;
    int frames;
    double last;
  };
  const Case cases[] = {
      {"whole records", bytes.size(), 3, 1800.0},
      {"a last record with its time", 2 * 256 + 8, 3, 1800.0},
      {"a last record one byte short of its time", 2 * 256 + 7, 2, 1200.0},
      {"only the first time", 8, 1, 600.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Write("river.his", bytes.substr(0, c.length));
    const auto frames = ScanFlowHistoryFrames(path, 5);
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->frameCount, c.frames);
    EXPECT_EQ(frames->firstTime, 600.0);
    EXPECT_EQ(frames->lastTime, c.last);
  }
}

TEST(FlowHistoryScan, AnEmptyHistoryHasNoFramesAndAMissingOneNothing) {
  CTempFolder folder;
  const auto empty = ScanFlowHistoryFrames(folder.Write("river.his", "1234567"), 5);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->frameCount, 0);
  EXPECT_EQ(empty->firstTime, 0.0);
  EXPECT_EQ(empty->lastTime, 0.0);
  EXPECT_FALSE(ScanFlowHistoryFrames(folder.File("none.his"), 5));
  EXPECT_FALSE(ScanFlowHistoryFrames(folder.File("river.his"), -1));
}

// Without active nodes a record is its two times alone.
TEST(FlowHistoryScan, AMeshWithoutActiveNodesHasRecordsOfTheTimesAlone) {
  CTempFolder folder;
  const auto frames =
      ScanFlowHistoryFrames(folder.Write("river.his", FlowHistoryBytes(0, {1, 2, 3, 4})), 0);
  ASSERT_TRUE(frames);
  EXPECT_EQ(frames->frameCount, 4);
  EXPECT_EQ(frames->lastTime, 4.0);
}

}  // namespace
