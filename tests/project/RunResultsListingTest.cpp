#include "project/RunResultsListing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

const std::string kFlowHeader = "3600 0.25 12\n";

// A project "river" with its first case folder, where each test writes the results files.
class RunResultsListingTest : public ::testing::Test {
 protected:
  RunResultsListingTest() { fs::create_directories(folder.File("river_Case-1")); }

  std::string BasePath() const { return folder.File("river"); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    return folder.Write("river_Case-1/" + name, bytes);
  }
  RunResultsListing List(RunResultsFamily family, bool threeD = false) const {
    return ListRunResults(family, BasePath(), 1, threeD);
  }

  CTempFolder folder;
};

std::vector<std::string> Texts(const RunResultsListing& listing) {
  std::vector<std::string> texts;
  for (const RunResultsEntry& entry : listing.entries) texts.push_back(entry.text);
  return texts;
}

TEST_F(RunResultsListingTest, ListsEachRunByItsTimeInNameOrder) {
  const std::string run2 = Write("river_Run-2(1).flw", "86400.5 0 7\nrest of the file\n");
  const std::string run10 = Write("river_Run-10(1).flw", "1500000 1.5 3\n");
  const RunResultsListing listing = List(RunResultsFamily::Flow);
  EXPECT_EQ(listing.matchingFiles, 2);
  ASSERT_EQ(listing.entries.size(), 2u);
  // Byte order puts Run-10 before Run-2.
  EXPECT_EQ(listing.entries[0].path, run10);
  EXPECT_EQ(listing.entries[0].runNumber, 10);
  EXPECT_EQ(listing.entries[1].path, run2);
  EXPECT_EQ(listing.entries[1].runNumber, 2);
  EXPECT_EQ(Texts(listing), (std::vector<std::string>{"1.5e+06s (Run-10)", "86400.5s (Run-2)"}));
}

TEST_F(RunResultsListingTest, SedimentHeaderIsTheTimeAlone) {
  Write("river_Run-4(2).sdm", "120\n");
  Write("river_Run-5(0).sdm", "");
  const RunResultsListing listing = List(RunResultsFamily::Sediment);
  EXPECT_EQ(listing.matchingFiles, 2);
  EXPECT_EQ(Texts(listing), std::vector<std::string>{"120s (Run-4)"});
}

// A file whose header cannot be read is neither listed nor counted, so the entries after it
// still name their own files.
TEST_F(RunResultsListingTest, UnreadableHeaderLeavesNoGapInTheEntries) {
  const std::string first = Write("river_Run-1(0).flw", kFlowHeader);
  Write("river_Run-2(0).flw", "abc\n");
  Write("river_Run-3(0).flw", "60 0.5\n");  // cut before the count
  Write("river_Run-4(0).flw", "");
  const std::string last = Write("river_Run-5(0).flw", "7200 0 1\n");
  const RunResultsListing listing = List(RunResultsFamily::Flow);
  EXPECT_EQ(listing.matchingFiles, 5);
  ASSERT_EQ(listing.entries.size(), 2u);
  EXPECT_EQ(listing.entries[0].path, first);
  EXPECT_EQ(listing.entries[1].path, last);
  EXPECT_EQ(listing.entries[1].runNumber, 5);
  EXPECT_EQ(listing.entries[1].text, "7200s (Run-5)");
}

TEST_F(RunResultsListingTest, FileWithoutRunNumberCountsButIsNotListed) {
  Write("river_Run-3.flw", kFlowHeader);
  const RunResultsListing listing = List(RunResultsFamily::Flow);
  EXPECT_EQ(listing.matchingFiles, 1);
  EXPECT_TRUE(listing.entries.empty());
}

TEST_F(RunResultsListingTest, EntryCarriesItsParentRunAndTime) {
  Write("river_Run-4(3).flw", "3600.25 0 7\n");
  Write("river_Run-12(10).flw", "0 0 7\n");
  Write("river_Run-6( 5.flw", "60 0 7\n");  // no ")": the number after "(" still counts
  const RunResultsListing listing = List(RunResultsFamily::Flow);
  ASSERT_EQ(listing.entries.size(), 3u);
  struct Expected {
    int run, parent;
    double time;
  };
  const Expected expected[] = {{12, 10, 0.0}, {4, 3, 3600.25}, {6, 5, 60.0}};
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(listing.entries[n].runNumber, expected[n].run);
    EXPECT_EQ(listing.entries[n].parentNumber, expected[n].parent);
    EXPECT_EQ(listing.entries[n].time, expected[n].time);
  }
}

// The next run's number must pass every run the folder names, listed or not; names that are no
// results of the family name no run.
TEST_F(RunResultsListingTest, HighestRunNumberCountsEveryRunLabelledName) {
  Write("river_Run-2(0).flw", kFlowHeader);
  Write("river_Run-9(2).flw", "cut\n");           // unreadable header: not listed, still a run
  Write("river_Run-30.flw", kFlowHeader);         // no "(": no run number
  Write("river_Run-40(9).flw_pmt", kFlowHeader);  // a parameter copy, no result
  Write("river_Run-50(9).sdm", "10\n");           // the other family
  const RunResultsListing flow = List(RunResultsFamily::Flow);
  EXPECT_EQ(Texts(flow), std::vector<std::string>{"3600s (Run-2)"});
  EXPECT_EQ(flow.highestRunNumber, 9);
  EXPECT_EQ(List(RunResultsFamily::Sediment).highestRunNumber, 50);
  EXPECT_EQ(List(RunResultsFamily::Flow, true).highestRunNumber, 0);
}

// A number more than 10,000 past the highest run the case information records is no run of
// the case: it is not offered and does not number the next run, so the next run's number is
// never near the largest int.
TEST_F(RunResultsListingTest, NamesFarPastTheRecordedRunsAreNoRunsOfTheCase) {
  Write("river_Run-3(0).flw", kFlowHeader);
  Write("river_Run-10000(3).flw", kFlowHeader);
  Write("river_Run-10001(3).flw", kFlowHeader);
  Write("river_Run-9999999(0).flw", kFlowHeader);
  Write("river_Run-2147483647(0).flw", kFlowHeader);
  Write("river_Run-99999999999(0).sdm", "10\n");
  RunResultsListing flow = List(RunResultsFamily::Flow);
  EXPECT_EQ(Texts(flow), (std::vector<std::string>{"3600s (Run-10000)", "3600s (Run-3)"}));
  EXPECT_EQ(flow.highestRunNumber, 10000);
  EXPECT_EQ(List(RunResultsFamily::Sediment).highestRunNumber, 0);
  EXPECT_TRUE(List(RunResultsFamily::Sediment).entries.empty());

  // Once the case records runs up to 5, the reach ends at 10,005.
  std::string runs;
  for (int line = 0; line < 2 * 5; ++line) runs += "0\t0\n";
  Write("river.cif", "3\t3\n0\t0\n5\n" + runs + "note\n");
  flow = List(RunResultsFamily::Flow);
  EXPECT_EQ(flow.highestRunNumber, 10001);
  EXPECT_EQ(flow.entries.size(), 3u);
}

// Only "<project>_Run...<extension>" files of the case folder, by exact prefix and suffix.
TEST_F(RunResultsListingTest, MatchesExactPrefixAndExtensionOfTheFamilyAndModel) {
  for (const char* name :
       {"river_Run-1(0).flw", "river_Run-2(0).flw3d", "river_Run-3(0).sdm", "river_Run-4(0).sdm3d",
        "river_Run-5(0).flw_pmt", "riverside_Run-6(0).flw", "other_Run-7(0).flw",
        "river_run-8(0).flw", "river_Run-9(0).FLW", "river.flw", "xriver_Run-10(0).flw"})
    Write(name, kFlowHeader);
  fs::create_directories(folder.File("river_Case-1/river_Run-11(0).flw"));
  Write("../river_Run-12(0).flw", kFlowHeader);

  struct Case {
    RunResultsFamily family;
    bool threeD;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {RunResultsFamily::Flow, false, {"3600s (Run-1)"}},
      {RunResultsFamily::Flow, true, {"3600s (Run-2)"}},
      {RunResultsFamily::Sediment, false, {"3600s (Run-3)"}},
      {RunResultsFamily::Sediment, true, {"3600s (Run-4)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texts.front());
    const RunResultsListing listing = List(c.family, c.threeD);
    EXPECT_EQ(listing.matchingFiles, 1);
    EXPECT_EQ(Texts(listing), c.texts);
  }
}

TEST_F(RunResultsListingTest, RunNumberIsReadAfterTheProjectName) {
  const std::string basePath = folder.File("Run-5(river");
  fs::create_directories(basePath + "_Case-2");
  folder.Write("Run-5(river_Case-2/Run-5(river_Run-8(1).flw", kFlowHeader);
  folder.Write("Run-5(river_Case-2/Run-5(river_Run.flw", kFlowHeader);
  const RunResultsListing listing = ListRunResults(RunResultsFamily::Flow, basePath, 2, false);
  EXPECT_EQ(listing.matchingFiles, 2);
  EXPECT_EQ(Texts(listing), std::vector<std::string>{"3600s (Run-8)"});
}

TEST_F(RunResultsListingTest, NothingMatchesWithoutACaseFolder) {
  Write("river_Run-1(0).flw", kFlowHeader);
  struct Case {
    const char* what;
    std::string basePath;
    int caseNumber;
  };
  const Case cases[] = {
      {"an empty case folder", folder.File("river"), 2},
      {"a case number outside the range", folder.File("river"), 0},
      {"a base path without a project name", folder.File("river") + "/", 1},
      {"a project that is not there", folder.File("lake"), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.caseNumber == 2) fs::create_directories(folder.File("river_Case-2"));
    const RunResultsListing listing =
        ListRunResults(RunResultsFamily::Flow, c.basePath, c.caseNumber, false);
    EXPECT_EQ(listing.matchingFiles, 0);
    EXPECT_TRUE(listing.entries.empty());
  }
}

}  // namespace
