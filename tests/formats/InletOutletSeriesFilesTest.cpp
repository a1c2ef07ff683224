#include "formats/InletOutletSeriesFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

const char* const kCaption = "QOVA_GUI-Boundary Condition Error";
const char* const kNotFound = ", which could not be found.";
const char* const kShort = ", which holds fewer values than its head announces.";

TEST(InletOutletSeriesFiles, HydrographColumnsAreCountedOnTheSecondLine) {
  struct Case {
    const char* what;
    const char* bytes;
    int columns;
    std::vector<double> values;
  } cases[] = {
      {"two columns", "2\n0 10\n60\t20\n", 2, {0, 10, 60, 20}},
      // The rows are read as numbers: the count of the second line alone decides.
      {"three columns", "2\n0 10 1\n60 20\n2\n", 3, {0, 10, 1, 60, 20, 2}},
      {"four columns: no rows taken", "3\n0 1 2 3\n1 1 2 3\n2 1 2 3\n", 4, {}},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<FlowSeries> read = ReadHydrographSeries(folder.Write("in.dhg", c.bytes));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.columns, c.columns);
    EXPECT_EQ(read.record.values, c.values);
  }
  const FileRead<FlowSeries> stage = ReadTwoColumnSeries(folder.Write("out.shg",
                                                                      "2\n0 1.5 7\n"
                                                                      "3600 2.5\n"));
  ASSERT_TRUE(stage.Ok()) << "a rating curve or stage always has two columns";
  EXPECT_EQ(stage.record.values, (std::vector<double>{0, 1.5, 7, 3600}));
}

TEST(InletOutletSeriesFiles, SedimentRowsHoldTimeLoadAndAFractionPerClass) {
  CTempFolder folder;
  const FileRead<SedimentSeries> read =
      ReadSedimentSeries(folder.Write("in.bbc", "2\t2\n0\t2.5\t0.3\t0.7\t\n3600\t5\t0.4\t0.6\t\n"));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.classes, 2);
  EXPECT_EQ(read.record.rows, 2);
  EXPECT_EQ(read.record.At(1, 0), 3600);
  EXPECT_EQ(read.record.At(1, 3), 0.6);
  EXPECT_EQ(read.record.At(2, 0), 0.0) << "nothing is read past the values";
}

TEST(InletOutletSeriesFiles, MissingAndShortFilesAreRefusedWithTheirClause) {
  CTempFolder folder;
  struct Case {
    const char* what;
    std::string path;
    FileStatus status;
    const char* clause;
  } flowCases[] = {
      {"missing", folder.File("gone.dhg"), FileStatus::Missing, kNotFound},
      {"a folder", folder.Path().string(), FileStatus::Missing, kNotFound},
      {"fewer rows than announced", folder.Write("short.dhg", "5\n0 1\n60 2\n"),
       FileStatus::Refused, kShort},
      {"a negative count", folder.Write("negative.dhg", "-5\n0 1\n"), FileStatus::Refused, kShort},
      {"the largest count", folder.Write("huge.dhg", "2147483647\n0 1\n"), FileStatus::Refused,
       kShort},
  };
  for (const Case& c : flowCases) {
    SCOPED_TRACE(c.what);
    const FileRead<FlowSeries> read = ReadHydrographSeries(c.path);
    EXPECT_EQ(read.outcome.status, c.status);
    EXPECT_EQ(read.outcome.message, c.clause);
    EXPECT_EQ(read.outcome.caption, kCaption);
  }
  const Case sedimentCases[] = {
      {"missing", folder.File("gone.bbc"), FileStatus::Missing, kNotFound},
      {"a fraction short", folder.Write("a.bbc", "2\t1\n0\t2.5\t0.3\n"), FileStatus::Refused,
       kShort},
      {"a negative class count", folder.Write("b.bbc", "-1\t1\n0\t2.5\n"), FileStatus::Refused,
       kShort},
      // A row of the largest int classes: 2 + classes overflows an int.
      {"the largest class count", folder.Write("c.bbc", "2147483647\t1\n"), FileStatus::Refused,
       kShort},
      {"the largest row count", folder.Write("d.bbc", "1\t2147483647\n0\t1\t1\t\n"),
       FileStatus::Refused, kShort},
  };
  for (const Case& c : sedimentCases) {
    SCOPED_TRACE(c.what);
    const FileRead<SedimentSeries> read = ReadSedimentSeries(c.path);
    EXPECT_EQ(read.outcome.status, c.status);
    EXPECT_EQ(read.outcome.message, c.clause);
    EXPECT_TRUE(read.record.values.empty());
  }
}

TEST(InletOutletSeriesFiles, WrittenSeriesReadBackAsTheyWere) {
  CTempFolder folder;
  const std::string sbc = folder.File("out.sbc");
  const SedimentSeries sediment{2, 2, {0, 0.25, 0.5, 0.5, 3600, 1.5e-05, 0.1, 0.9}};
  ASSERT_TRUE(WriteSedimentSeries(sbc, sediment).Ok());
  EXPECT_EQ(CTempFolder::Read(sbc), "2\t2\r\n0\t0.25\t0.5\t0.5\t\r\n3600\t1.5e-05\t0.1\t0.9\t\r\n");
  const FileRead<SedimentSeries> sedimentRead = ReadSedimentSeries(sbc);
  ASSERT_TRUE(sedimentRead.Ok());
  EXPECT_EQ(sedimentRead.record.values, sediment.values);

  const std::string dhg = folder.File("in.dhg");
  const FlowSeries hydrograph{2, 3, {0, 10, 1, 60, 12.5, 2}};
  ASSERT_TRUE(WriteFlowSeries(dhg, hydrograph).Ok());
  EXPECT_EQ(CTempFolder::Read(dhg), "2\n0\t10\t1\n60\t12.5\t2\n");
  const FileRead<FlowSeries> hydrographRead = ReadHydrographSeries(dhg);
  ASSERT_TRUE(hydrographRead.Ok());
  EXPECT_EQ(hydrographRead.record.columns, 3);
  EXPECT_EQ(hydrographRead.record.values, hydrograph.values);

  std::filesystem::create_directory(folder.File("taken.dhg"));
  EXPECT_EQ(WriteFlowSeries(folder.File("taken.dhg"), hydrograph).status, FileStatus::Missing);
}

}  // namespace
