#include "formats/MonitorPointFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/NodeList.h"

namespace {

constexpr int kNI = 10;
constexpr int kNJ = 8;

// Lists the points in the order SaveToFile writes them, so the expectations can state order as
// well as content.
std::vector<std::pair<int, int>> IJFromHead(const CNodeList& list) {
  std::vector<std::pair<int, int>> ij;
  for (const CNodePoint& point : list) ij.emplace_back(point.GetI(), point.GetJ());
  return ij;
}

TEST(MonitorPointFile, MonitorFileComesBackReversed) {
  CTestPlatform platform;
  CTempFolder folder;
  CNodeList list;
  ASSERT_EQ(LoadFromFile(list, folder.Write("case.mon", "2\n4 5\n6 7\n"), kNI, kNJ), 1);
  ASSERT_EQ(list.GetCount(), 2);
  // The last point of the file is the head: I 6, J 7 gives 6 * 10 + 6 = 66.
  EXPECT_EQ(list.GetHead()->GetGridIndex(), 6 * kNI + 6);
  EXPECT_EQ(list.GetHead()->GetK(), 1);
  EXPECT_NE(list.GetNode(4, 5, 1, 4 * kNI + 4), nullptr);
  // The result is dropped on purpose; a lookup between load and save must not change what is saved
  // or where the saving starts.
  list.FindNode(6, 7, 1, 6 * kNI + 6);

  const std::string saved = folder.File("saved.mon");
  EXPECT_EQ(SaveToFile(list, saved), 1);
  EXPECT_EQ(CTempFolder::Read(saved), "2\n6\t7\n4\t5\n");
  EXPECT_TRUE(platform.Messages().empty());
}

// The point 4, 5 is in the list and in the file but is kept once. The new point 1, 1 lands in
// front of it. Tabs, blanks and both kinds of line end are accepted.
TEST(MonitorPointFile, MonitorFileAddsToTheListWithoutTwins) {
  CTestPlatform platform;
  CTempFolder folder;
  CNodeList list;
  list.AddNode(4, 5, 1, 4 * kNI + 4);
  ASSERT_EQ(LoadFromFile(list, folder.Write("case.mon", "2\r\n4\t5\r\n1 1\r\n"), kNI, kNJ), 1);
  EXPECT_EQ(IJFromHead(list), (std::vector<std::pair<int, int>>{{1, 1}, {4, 5}}));

  EXPECT_EQ(LoadFromFile(list, folder.File("missing.mon"), kNI, kNJ), 0);  // quietly
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(SaveToFile(list, folder.File("no/such/folder/case.mon")), 0);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST(MonitorPointFile, BadMonitorFilesChangeNothing) {
  const std::vector<std::pair<const char*, std::string>> files = {
      {"ends early", "3\n4 5\n6 7\n"},
      {"ends inside a pair", "1\n4\n"},
      {"negative count", "-2\n"},
      {"more points than nodes", "81\n1 1\n"},
      {"huge count", "2147483647\n1 1\n"},
      {"I of 0", "1\n0 5\n"},
      {"I beyond NI", "1\n11 5\n"},
      {"J beyond NJ", "1\n4 9\n"},
      {"negative J", "1\n4 -1\n"},
      {"not a number", "1\nfour 5\n"},
      {"empty", ""},
  };
  CTempFolder folder;
  for (const auto& [what, bytes] : files) {
    // A new platform for each file keeps the message count per file, so exactly one notice is
    // expected each time.
    CTestPlatform platform;
    platform.ExpectNotice();
    CNodeList list;
    list.AddNode(2, 2, 1, 2 + kNI);
    EXPECT_EQ(LoadFromFile(list, folder.Write("bad.mon", bytes), kNI, kNJ), 0) << what;
    EXPECT_EQ(IJFromHead(list), (std::vector<std::pair<int, int>>{{2, 2}})) << what;
    ASSERT_EQ(platform.Messages().size(), 1u) << what;
    EXPECT_EQ(platform.Messages()[0].text, "Fail to load .mon file !");
    EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
    EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  }
}

TEST(MonitorPointFile, EmptyMonitorListIsWrittenAsZero) {
  CTempFolder folder;
  const CNodeList list;
  const std::string path = folder.File("case.mon");
  EXPECT_EQ(SaveToFile(list, path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "0\n");
}

TEST(MonitorPointFile, RecordKeepsTheFileOrderAndRoundTrips) {
  CTempFolder folder;
  const std::string path = folder.File("case.mon");
  const MonitorPointFileContent written{{{10, 8}, {1, 1}, {3, 7}, {10, 1}}};
  ASSERT_TRUE(WriteMonitorPointFile(path, written).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "4\n10\t8\n1\t1\n3\t7\n10\t1\n");
  const FileRead<MonitorPointFileContent> read = ReadMonitorPointFile(path, {kNI, kNJ});
  ASSERT_TRUE(read.Ok());
  ASSERT_EQ(read.record.points.size(), 4u);
  for (std::size_t n = 0; n < 4; ++n) {
    EXPECT_EQ(read.record.points[n].i, written.points[n].i) << n;
    EXPECT_EQ(read.record.points[n].j, written.points[n].j) << n;
  }
  // The point 10, 8 lies in the far corner, so taking one off either NI or NJ puts it outside and
  // the file is refused.
  EXPECT_EQ(ReadMonitorPointFile(path, {kNI - 1, kNJ}).outcome.status, FileStatus::Refused);
  EXPECT_EQ(ReadMonitorPointFile(path, {kNI, kNJ - 1}).outcome.status, FileStatus::Refused);
  EXPECT_EQ(ReadMonitorPointFile(folder.File("absent.mon"), {kNI, kNJ}).outcome.status,
            FileStatus::Missing);
}

// The corners of the numbering: 1, 1 is node 1, the end of the first row is node 10, and 3, 8 is 7
// * 10 + 3 = 73.
TEST(MonitorPointFile, NodeNumbersFollowTheRowsOfTheMesh) {
  CTempFolder folder;
  CNodeList list;
  ASSERT_EQ(LoadFromFile(list, folder.Write("case.mon", "3\n1 1\n10 1\n3 8\n"), kNI, kNJ), 1);
  EXPECT_NE(list.GetNode(1, 1, 1, 1), nullptr);
  EXPECT_NE(list.GetNode(10, 1, 1, 10), nullptr);
  EXPECT_NE(list.GetNode(3, 8, 1, 7 * kNI + 3), nullptr);
  EXPECT_EQ(list.GetCount(), 3);
}

// Each point used to be looked up by a walk of the list: 50,000 points took seconds.
TEST(MonitorPointFile, FiftyThousandPointsOnAMillionNodeMeshLoadInFull) {
  constexpr int kSide = 1000;
  constexpr int kPoints = 50000;
  CTempFolder folder;
  std::string text = std::to_string(kPoints) + "\n";
  std::vector<std::pair<int, int>> expected;  // from the head: the last point first
  for (int n = 0; n < kPoints; ++n) {
    const int i = 1 + (n * 37) % kSide, j = 1 + n / 50;  // distinct, scattered along I
    text += std::to_string(i) + "\t" + std::to_string(j) + "\n";
    expected.emplace_back(i, j);
  }
  std::reverse(expected.begin(), expected.end());
  const std::string path = folder.Write("river.mon", text);

  CNodeList list;
  list.AddNode(1, 1, 1, 1);  // in the file too: moved, not doubled
  ASSERT_EQ(LoadFromFile(list, path, kSide, kSide), 1);
  ASSERT_EQ(list.GetCount(), kPoints);
  EXPECT_EQ(IJFromHead(list), expected);
  EXPECT_EQ(list.GetHead()->GetGridIndex(), (expected[0].second - 1) * kSide + expected[0].first);

  // Loading the file again adds nothing and brings every point back into the same order.
  ASSERT_EQ(LoadFromFile(list, path, kSide, kSide), 1);
  EXPECT_EQ(list.GetCount(), kPoints);
  EXPECT_EQ(IJFromHead(list), expected);
}

}  // namespace
