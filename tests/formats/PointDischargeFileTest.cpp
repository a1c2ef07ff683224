#include "formats/PointDischargeFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeRangePrint.h"
#include "TempFolder.h"

namespace {

constexpr MeshNodeLimits kMesh{5, 4};

const char kRefusal[] = "Invalid point discharge file (.pdis) !";

// One discharge of each type with rows, and one without, blocks with four different indices.
const char kFile[] =
    "10\n2\n4\n"
    "1\n1\t2\t2\t3\t2\n0\t1.5\n3600\t2.5\n"
    "2\n4\t1\t4\t1\t1\n0\t1\t0.25\n"
    "3\n5\t3\t4\t4\t2\n0\t5\n60\t6\n"
    "0\n3\t1\t3\t1\t2\n";

FileRead<PointDischargeFileContent> ReadBytes(const std::string& bytes) {
  CTempFolder folder;
  return ReadPointDischargeFile(folder.Write("river.pdis", bytes), kMesh);
}

void ExpectRefused(const FileRead<PointDischargeFileContent>& read) {
  EXPECT_EQ(read.outcome.status, FileStatus::Refused);
  EXPECT_EQ(read.outcome.message, kRefusal);
  EXPECT_EQ(read.outcome.caption, "QOVA_GUI-File Error");
}

TEST(PointDischargeFile, ReadsEachTypeIntoTheSeriesItsRowsHold) {
  const FileRead<PointDischargeFileContent> read = ReadBytes(kFile);
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  const std::vector<PointDischargeRecord>& d = read.record.discharges;
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0].type, 1);
  EXPECT_EQ(d[0].block, (NodeRange{0, 1, 1, 2})) << "I1 J1 I2 J2 in the file";
  EXPECT_EQ(d[0].ordinates, 2);
  EXPECT_EQ(d[0].series[kDischargeTime], (std::vector<double>{0, 3600}));
  EXPECT_EQ(d[0].series[kDischargeFlow], (std::vector<double>{1.5, 2.5}));
  EXPECT_TRUE(d[0].series[kDischargeLoad].empty());
  EXPECT_EQ(d[1].series[kDischargeLoad], (std::vector<double>{0.25}));
  EXPECT_EQ(d[2].block, (NodeRange{4, 2, 3, 3})) << "the ends stay in the file's order";
  EXPECT_EQ(d[2].series[kDischargeLoad], (std::vector<double>{5, 6})) << "time and load";
  EXPECT_TRUE(d[2].series[kDischargeFlow].empty());
  EXPECT_EQ(d[3].ordinates, 2) << "a type without rows keeps its length";
  EXPECT_TRUE(d[3].series[kDischargeTime].empty());
}

TEST(PointDischargeFile, EmptyFileAndZeroCountHoldNoDischarges) {
  struct Case {
    const char* bytes;
    bool empty;
  } cases[] = {{"", true}, {"0\n", false}, {"0\n0\n0\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const FileRead<PointDischargeFileContent> read = ReadBytes(c.bytes);
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.empty, c.empty);
    EXPECT_TRUE(read.record.discharges.empty());
  }
}

TEST(PointDischargeFile, MissingFileIsReportedWithoutAMessage) {
  CTempFolder folder;
  const FileRead<PointDischargeFileContent> read =
      ReadPointDischargeFile(folder.File("none.pdis"), kMesh);
  EXPECT_EQ(read.outcome.status, FileStatus::Missing);
  EXPECT_FALSE(read.outcome.HasMessage());
}

TEST(PointDischargeFile, WrongCutShortOrOutsideTheMeshIsRefused) {
  const char* const cases[] = {
      "1\n1\n-1\n",
      "1\n-1\n1\n",
      "1\n1\n1\n1\n1\t1\t1\t1\t3\n0\t1\n1\t2\n2\t3\n",  // longer than the header's longest
      "1\n2\n1\n1\n1\t1\t1\t1\t2\n0\t1\n",              // rows cut short
      "1\n1\n1\n2\n1\t1\t1\t1\t1\n0\t1\n",              // type 2 rows hold three numbers
      "1\n1\n1\n0\n1\t1\t1\t1\t-1\n",                   // negative length
      "1\n1\n1\n0\n1\t5\t1\t5\t0\n",                    // J beyond NJ
      "1\n1\n1\n0\n6\t1\t1\t1\t0\n",                    // I beyond NI
      "1\n1\n1\n0\n1\t1\t0\t1\t0\n",                    // 0 is no 1-based index
      "1\n1\n1\n0\n1\t-2147483648\t1\t1\t0\n",          // the lowest int
      "1\n1\n2\n0\n1\t1\t1\t1\t0\n",                    // one discharge short
      "1\n1\n1\n0\n1\t1\t1\n",
  };
  for (const char* bytes : cases) {
    SCOPED_TRACE(bytes);
    ExpectRefused(ReadBytes(bytes));
  }
}

TEST(PointDischargeFile, TypeWithoutANegationIsRefused) {
  // The type reads as INT_MIN, and a discharge's kind is minus its type.
  ExpectRefused(ReadBytes("0\n2\n1-2474836481\n1\t2\n1\n1\t2"));
  // The most negative type that has one is taken.
  const FileRead<PointDischargeFileContent> read = ReadBytes("0\n2\n1\n-2147483647\n1\t2\n1\n1\t2");
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.discharges[0].type, -2147483647);
}

// A header, then `count` discharges of type 0 (no rows) on node (1, 1), each of `ordinates`.
std::string DischargesWithoutRows(int count, int ordinates) {
  std::string bytes = "0\n" + std::to_string(ordinates) + "\n" + std::to_string(count) + "\n";
  for (int n = 0; n < count; ++n) bytes += "0\n1\t1\t1\t1\t" + std::to_string(ordinates) + "\n";
  return bytes;
}

TEST(PointDischargeFile, OrdinatesOfAllDischargesMayNotOutnumberTheBytesOfTheFile) {
  // Ordinates without rows become zeros that the file never holds: 60 discharges of a million
  // would take 1.4 GB from a file of a kilobyte.
  const std::string huge = "0\n1000000\n60\n" + [] {
    std::string records;
    for (int n = 0; n < 60; ++n) records += "4 1 1 1 1 1000000\n";
    return records;
  }();
  ExpectRefused(ReadBytes(huge));

  struct Case {
    int count, ordinates;
    bool taken;
  } cases[] = {
      {1, 20, true},   // 20 bytes, 20 ordinates: exactly what the file can hold
      {1, 21, false},  // 20 bytes, one ordinate more
      {2, 15, true},   // 33 bytes, 30 ordinates
      {2, 17, false},  // 33 bytes, 34 ordinates, though each alone would fit
  };
  for (const Case& c : cases) {
    const std::string bytes = DischargesWithoutRows(c.count, c.ordinates);
    SCOPED_TRACE(bytes);
    ASSERT_EQ(bytes.size(), c.count == 1 ? 20u : 33u);
    const FileRead<PointDischargeFileContent> read = ReadBytes(bytes);
    EXPECT_EQ(read.Ok(), c.taken);
    if (c.taken) {
      EXPECT_EQ(read.record.discharges.back().ordinates, c.ordinates);
    }
  }
}

TEST(PointDischargeFile, RoundTripWritesTheSameBytes) {
  CTempFolder folder;
  const FileRead<PointDischargeFileContent> read =
      ReadPointDischargeFile(folder.Write("in.pdis", kFile), kMesh);
  ASSERT_TRUE(read.Ok());
  const std::string out = folder.File("out.pdis");
  ASSERT_TRUE(WritePointDischargeFile(out, read.record).Ok());
  EXPECT_EQ(CTempFolder::Read(out), kFile);
}

TEST(PointDischargeFile, HeaderIsWorkedOutFromTheDischarges) {
  PointDischargeFileContent content;
  PointDischargeRecord reversed;  // a 2 x 3 block given from its far corner
  reversed.type = 2;
  reversed.block = {3, 2, 2, 0};
  reversed.ordinates = 2;
  reversed.series[kDischargeTime] = {0.0, 86400.0};
  reversed.series[kDischargeFlow] = {1.0};  // a short series: the rest is 0
  PointDischargeRecord spill;
  spill.type = 3;
  spill.block = {0, 0, 0, 0};
  spill.ordinates = 3;
  spill.series[kDischargeTime] = {0.0, 1.0, 2.0};
  spill.series[kDischargeFlow] = {7.0, 7.0, 7.0};  // not a column of a spill
  spill.series[kDischargeLoad] = {0.5, 0.25, 0.125};
  content.discharges = {reversed, spill};
  CTempFolder folder;
  const std::string path = folder.File("river.pdis");
  ASSERT_TRUE(WritePointDischargeFile(path, content).Ok());
  EXPECT_EQ(CTempFolder::Read(path),
            "7\n3\n2\n"
            "2\n4\t3\t3\t1\t2\n0\t1\t0\n86400\t0\t0\n"
            "3\n1\t1\t1\t1\t3\n0\t0.5\n1\t0.25\n2\t0.125\n");
}

TEST(PointDischargeFile, NoGroupWritesNothingAndAnEmptyGroupAZero) {
  CTempFolder folder;
  const std::string path = folder.File("river.pdis");
  PointDischargeFileContent content;
  ASSERT_TRUE(WritePointDischargeFile(path, content).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "0\n");
  content.empty = true;
  ASSERT_TRUE(WritePointDischargeFile(path, content).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "");
  EXPECT_EQ(WritePointDischargeFile(folder.File("no-folder/river.pdis"), content).status,
            FileStatus::Missing);
}

}  // namespace
