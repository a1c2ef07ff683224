/*
 * Tests the two steps that find the results to show when a project is opened: ListRunResultsFiles
 * collects a project's flow and sediment files from a folder, and ChooseLatestRunResults picks
 * from such a listing. The choice is tested mostly with listings written by hand, without a disk;
 * the listing is tested with real files whose times are set. One test joins both steps, because
 * the choice between equal times depends on the order in which the listing returns the names.
 */
#include "project/LatestRunResults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

using RunStatuses = std::vector<std::pair<std::string, int>>;

// Counts from the file clock's own epoch, which differs between standard libraries, so the result
// stands for no particular date. The tests rely on order and equality: At(2) is one second later
// than At(1).
fs::file_time_type At(int seconds) {
  return fs::file_time_type(std::chrono::seconds(1'700'000'000 + seconds));
}

// One listing and the choice expected from it. An empty file name means that the family shows no
// results; its run number and run name may still be set, as when the other family has the later
// run.
struct ChoiceCase {
  const char* what;
  std::vector<ResultsFileEntry> flow;
  std::vector<ResultsFileEntry> sediment;
  std::string flowFile, sedimentFile;
  int flowRunNumber, sedimentRunNumber;
  // No value means that no run was found to name, which is not the same as an empty name.
  std::optional<std::string> flowRunName, sedimentRunName;
  // One entry for each file that carries a run, flow before sediment and in listing order. Repeats
  // stay: Run-3 with a file in both families appears twice.
  RunStatuses statuses;
};

// Time decides within a family, the run number between families. In the fifth case flow takes
// Run-2 at time 9 over Run-7 at time 3; then 2 is less than 3, so the sediment file is kept and
// the flow file dropped. The run number is the one before the parenthesis: "river_Run-2(1).sdm" is
// run 2.
const ChoiceCase kChoiceCases[] = {
    {"the sediment run is the later one: only its results are kept",
     {{"river_Run-1(0).flw", At(10)}},
     {{"river_Run-2(1).sdm", At(5)}},
     "",
     "river_Run-2(1).sdm",
     1,
     2,
     "Run-1",
     "Run-2",
     {{"Run-1", 2}, {"Run-2", 2}}},
    {"one run made both: both are kept",
     {{"river_Run-3(0).flw", At(1)}},
     {{"river_Run-3(3).sdm", At(2)}},
     "river_Run-3(0).flw",
     "river_Run-3(3).sdm",
     3,
     3,
     "Run-3",
     "Run-3",
     {{"Run-3", 2}, {"Run-3", 2}}},
    {"the flow run is the later one: the sediment results give way",
     {{"river_Run-4(2).flw", At(1)}},
     {{"river_Run-2(0).sdm", At(9)}},
     "river_Run-4(2).flw",
     "",
     4,
     2,
     "Run-4",
     "Run-2",
     {{"Run-4", 2}, {"Run-2", 2}}},
    {"the parameter file and a name without parenthesis carry no run",
     {{"river.flw_pmt", At(9)}, {"river_Run-1.flw", At(9)}, {"river_Run-5(0).flw_pmt", At(9)}},
     {{"river_Run-6.sdm", At(9)}},
     "",
     "",
     0,
     0,
     std::nullopt,
     std::nullopt,
     {}},
    {"the newest is chosen by time, then the families compare run numbers",
     {{"river_Run-5(0).flw", At(1)}, {"river_Run-2(0).flw", At(9)}, {"river_Run-7(0).flw", At(3)}},
     {{"river_Run-3(0).sdm", At(0)}},
     "",
     "river_Run-3(0).sdm",
     2,
     3,
     "Run-2",
     "Run-3",
     {{"Run-5", 2}, {"Run-2", 2}, {"Run-7", 2}, {"Run-3", 2}}},
    {"equal times: the file listed first stays",
     {{"river_Run-2(0).flw", At(5)}, {"river_Run-4(0).flw", At(5)}},
     {{"river_Run-9(0).sdm", At(5)}, {"river_Run-1(0).sdm", At(5)}},
     "",
     "river_Run-9(0).sdm",
     2,
     9,
     "Run-2",
     "Run-9",
     {{"Run-2", 2}, {"Run-4", 2}, {"Run-9", 2}, {"Run-1", 2}}},
    {"a family without results leaves its run name alone",
     {},
     {{"river_Run-1(0).sdm", At(1)}},
     "",
     "river_Run-1(0).sdm",
     0,
     1,
     std::nullopt,
     "Run-1",
     {{"Run-1", 2}}},
    {"no results at all: nothing is shown and no run is named",
     {},
     {},
     "",
     "",
     0,
     0,
     std::nullopt,
     std::nullopt,
     {}},
};

TEST(LatestRunResultsTest, ChoosesTheNewestFileOfEachFamilyAndKeepsTheLaterRun) {
  for (const ChoiceCase& c : kChoiceCases) {
    SCOPED_TRACE(c.what);
    const LatestRunResults chosen = ChooseLatestRunResults({c.flow, c.sediment}, false);
    EXPECT_EQ(chosen.flowFile, c.flowFile);
    EXPECT_EQ(chosen.sedimentFile, c.sedimentFile);
    EXPECT_EQ(chosen.flowRunNumber, c.flowRunNumber);
    EXPECT_EQ(chosen.sedimentRunNumber, c.sedimentRunNumber);
    EXPECT_EQ(chosen.flowRunName, c.flowRunName);
    EXPECT_EQ(chosen.sedimentRunName, c.sedimentRunName);
    EXPECT_EQ(chosen.runStatuses, c.statuses);
  }
}

// One listing goes through both models, so the differences in kind, stage and checking come from
// the flag alone. Both files are of run 1, and equal runs keep both families.
TEST(LatestRunResultsTest, TheThreeDModelActivatesItsKindsWithoutTheResultsChecks) {
  const ResultsFileListing listing{{{"river_Run-1(0).flw3d", At(0)}},
                                   {{"river_Run-1(0).sdm3d", At(0)}}};
  const LatestRunResults twoD = ChooseLatestRunResults(listing, false);
  EXPECT_TRUE(twoD.checkBeforeActivation);
  EXPECT_EQ(twoD.flowActivation.dataKind, 2);
  EXPECT_EQ(twoD.flowActivation.stage, 3);
  EXPECT_EQ(twoD.sedimentActivation.dataKind, 3);
  EXPECT_EQ(twoD.sedimentActivation.stage, 2);

  const LatestRunResults threeD = ChooseLatestRunResults(listing, true);
  EXPECT_FALSE(threeD.checkBeforeActivation);
  EXPECT_EQ(threeD.flowActivation.dataKind, 7);
  EXPECT_EQ(threeD.flowActivation.stage, 2);
  EXPECT_EQ(threeD.sedimentActivation.dataKind, 9);
  EXPECT_EQ(threeD.sedimentActivation.stage, 2);
  EXPECT_EQ(threeD.flowFile, "river_Run-1(0).flw3d");
  EXPECT_EQ(threeD.sedimentFile, "river_Run-1(0).sdm3d");
}

class ResultsListingTest : public ::testing::Test {
 protected:
  // The time has to be set after the write, which would otherwise stamp the file with the current
  // time; nesting the calls fixes that order.
  void Put(const std::string& name, int seconds) {
    fs::last_write_time(folder.Write(name, "x"), At(seconds));
  }
  // Keeps the order of the listing, so comparing the names also checks the sorting.
  static std::vector<std::string> Names(const std::vector<ResultsFileEntry>& family) {
    std::vector<std::string> names;
    for (const ResultsFileEntry& entry : family) names.push_back(entry.name);
    return names;
  }

  CTempFolder folder;
};

TEST_F(ResultsListingTest, ListsTheProjectsFilesOfEachModelByName) {
  // Written in reverse name order, so that a listing in the order of creation would show.
  Put("river_Run-2(0).sdm3d", 1);
  Put("river_Run-2(0).sdm", 1);
  Put("river_Run-2(0).flw3d", 1);
  Put("river_Run-1(0).flw_pmt", 1);
  Put("river_Run-1(0).flw", 2);
  Put("river_Run-10(0).flw", 1);
  // From here on come entries that must stay out of both listings: a parameter file, another
  // project's results, a name with a further extension, and a folder named like a results file.
  Put("river.flw_pmt", 1);
  Put("other_Run-1(0).flw", 1);
  Put("river_Run-3(0).sdm.bak", 1);
  fs::create_directory(folder.File("river_Run-4(0).flw"));

  const ResultsFileListing twoD = ListRunResultsFiles(folder.Path().string(), "river", false);
  // Byte order puts Run-1 before Run-10 because '(' sorts before '0'. The times play no part: the
  // first entry is the newer one.
  EXPECT_EQ(Names(twoD.flow),
            (std::vector<std::string>{"river_Run-1(0).flw", "river_Run-10(0).flw"}));
  EXPECT_EQ(Names(twoD.sediment), std::vector<std::string>{"river_Run-2(0).sdm"});
  // Ends the test on a wrong count, before the entries are indexed.
  ASSERT_EQ(twoD.flow.size(), 2u);
  EXPECT_EQ(twoD.flow[0].lastWriteTime, At(2));
  EXPECT_EQ(twoD.flow[1].lastWriteTime, At(1));

  const ResultsFileListing threeD = ListRunResultsFiles(folder.Path().string(), "river", true);
  EXPECT_EQ(Names(threeD.flow), std::vector<std::string>{"river_Run-2(0).flw3d"});
  EXPECT_EQ(Names(threeD.sediment), std::vector<std::string>{"river_Run-2(0).sdm3d"});
}

// In byte order "Run-10" comes before "Run-9", since '1' is less than '9'. With equal times the
// first listed wins, so run 10 is chosen although run 9 was written first and has the lower
// number.
TEST_F(ResultsListingTest, EqualTimesOnDiskGoToTheFirstNameInByteOrder) {
  Put("river_Run-9(0).flw", 7);
  Put("river_Run-10(0).flw", 7);
  const LatestRunResults chosen =
      ChooseLatestRunResults(ListRunResultsFiles(folder.Path().string(), "river", false), false);
  EXPECT_EQ(chosen.flowFile, "river_Run-10(0).flw");
  EXPECT_EQ(chosen.flowRunName, "Run-10");
}

TEST_F(ResultsListingTest, AFolderThatCannotBeListedHasNoResults) {
  const ResultsFileListing listing =
      ListRunResultsFiles(folder.File("river_Case-4"), "river", false);
  EXPECT_TRUE(listing.flow.empty());
  EXPECT_TRUE(listing.sediment.empty());
}

}  // namespace
