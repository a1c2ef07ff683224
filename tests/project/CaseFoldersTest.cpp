/*
 * Checks how the numbered case folders of a project are found, listed and, where there are none,
 * made, using real files in a temporary folder. Most tests place files with CProjectFolder, scan
 * through CScan and compare the cases, runs, settings and callback calls that result. Small files
 * are enough, because the scan is judged by file names, the two sizes at the head of a .geo file
 * and the lines of a .cif file. CScan keeps its state from one run to the next, so a test can scan
 * twice and see what the second scan changes.
 */
#include "project/CaseFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "model/GlobalSettings.h"

namespace fs = std::filesystem;

namespace {

// A project folder inside a temporary folder, with files placed by relative path.
class CProjectFolder {
 public:
  explicit CProjectFolder(const std::string& name = "reach") : m_name(name) {}

  // The path of the project's files without an extension; nothing has to exist there. Case folders
  // are named from it, the first one being BasePath() + "_Case-1".
  std::string BasePath() const { return m_temp.File(m_name); }
  std::string Path(const std::string& relative) const { return m_temp.File(relative); }

  // Parent folders are made first, so naming "reach_Case-1/reach.geo" creates the case folder too.
  // The default content "x" holds no sizes and serves where only the file's name matters.
  std::string Put(const std::string& relative, const std::string& bytes = "x") const {
    fs::create_directories(fs::path(Path(relative)).parent_path());
    return m_temp.Write(relative, bytes);
  }
  bool Has(const std::string& relative) const { return fs::exists(Path(relative)); }
  std::string Read(const std::string& relative) const { return CTempFolder::Read(Path(relative)); }

 private:
  CTempFolder m_temp;
  std::string m_name;
};

// The callback's three arguments are all strings, so swapping two of them would still compile.
// Kept under names, each can be checked on its own.
struct CRewriteCall {
  std::string projectFolder, projectName, caseFolder;
};

// The members outlive a single Run. A rewrite call from an earlier scan stays in the list, so an
// unchanged count after a second scan shows that the callback was not called again.
struct CScan {
  CGlobalSettings settings;
  CNamedList<CCaseInfo> cases;
  std::vector<CRewriteCall> rewrites;

  int Run(const std::string& basePath) {
    return CCaseFolders(basePath).ScanCases(
        cases, settings,
        [this](const std::string& folder, const std::string& name, const std::string& caseFolder) {
          rewrites.push_back({folder, name, caseFolder});
        });
  }
  // Names come in list order, so comparing them also checks how the scan sorts the cases.
  std::vector<std::string> CaseNames() const {
    std::vector<std::string> names;
    for (const auto& caseInfo : cases) names.push_back(caseInfo->GetName());
    return names;
  }
};

// Status 2 is what a run has once its result file is found. Runs with another status are left out,
// so the set can be smaller than GetRunCount().
std::set<int> SucceededRuns(const CCaseInfo& caseInfo) {
  std::set<int> numbers;
  for (const auto& run : caseInfo.Runs())
    if (run->runStatus == 2) numbers.insert(run->GetNumber());
  return numbers;
}

TEST(CaseFolders, NamesAreFormedFromTheBasePath) {
  const CCaseFolders folders("/data/rivers/reach");
  EXPECT_EQ(folders.GetProjectFolder(), "/data/rivers");
  EXPECT_EQ(folders.GetProjectName(), "reach");
  EXPECT_EQ(folders.CaseFolder(2), "/data/rivers/reach_Case-2");
  EXPECT_EQ(folders.CaseFile(999, ".cif"), "/data/rivers/reach_Case-999/reach.cif");
  EXPECT_EQ(CCaseFolders("D:\\rivers\\reach").CaseFile(1, ".geo"),
            "D:/rivers/reach_Case-1/reach.geo");
  EXPECT_EQ(CCaseFolders::CaseName(3), "Case-3");
  EXPECT_EQ(CCaseFolders::RunName(12), "Run-12");
  // Case numbers go from 1 to 999. A refused number gives an empty string and no path, so a caller
  // has to test for that before using the result.
  for (int refused : {0, -1, 1000, 2147483647}) {
    EXPECT_FALSE(CCaseFolders::IsCaseNumber(refused));
    EXPECT_EQ(folders.CaseFolder(refused), "") << refused;
    EXPECT_EQ(folders.CaseFile(refused, ".geo"), "") << refused;
  }
}

// Once "Run-" and a later "(" are there, the number is read leniently: a blank or plus sign before
// the digits is passed over, "3a" gives 3, and "x" gives 0 but still counts as a run. Without the
// hyphen or the parenthesis the name is no run.
TEST(CaseFolders, RunNumberIsReadBetweenRunAndTheParenthesis) {
  struct Case {
    const char* fileName;
    bool isRun;
    int number;
  } cases[] = {
      {"reach_Run-1(0).flw", true, 1},  {"reach_Run-12(3).flw", true, 12},
      {"reach_Run-12.flw", false, 0},   {"reach_Run- 7(0).sdm", true, 7},
      {"reach_Run-+5(0).flw", true, 5}, {"reach_Run-x(0).flw", true, 0},
      {"reach_Run-3a(2).flw", true, 3}, {"reach_Run12(0).flw", false, 0},
      {"reach.flw", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at a value no row expects, so a function that returned true without writing the
    // number would be caught, even in the row that expects 0.
    int number = -99;
    EXPECT_EQ(RunNumberFromFileName(c.fileName, number), c.isRun) << c.fileName;
    if (c.isRun) {
      EXPECT_EQ(number, c.number) << c.fileName;
    }
  }
}

// The result is the highest case number, not the count of folders: cases 1 and 3 are on disk and
// the scan returns 3. Case 2 is made up to close the gap, with no runs, an imax of 0 and the
// default note.
TEST(CaseFolders, ScanFindsCaseOneAndThreeAndFillsTheGap) {
  CProjectFolder project;
  project.Put("reach_Case-1/reach.geo", "41 12\n0 0 0\n");
  // A .cif file alone is enough to make a case. Its first line starts with imax, here 5, and the
  // note begins after the run count, the 0 on the third line.
  project.Put("reach_Case-3/reach.cif", "5\t6\n0\t0\n0\nThe lower reach\n");
  // Not case folders: other files only, numbers out of range or written otherwise, a file.
  project.Put("reach_Case-4/other.geo");
  project.Put("reach_Case-1000/reach.geo");
  project.Put("reach_Case-05/reach.geo");
  project.Put("reach_Case-7x/reach.geo");
  project.Put("reach_Case-6", "a file, not a folder");

  CScan scan;
  EXPECT_EQ(scan.Run(project.BasePath()), 3);
  // Cases are listed from the highest number down.
  EXPECT_EQ(scan.CaseNames(), (std::vector<std::string>{"Case-3", "Case-2", "Case-1"}));
  EXPECT_TRUE(scan.rewrites.empty());
  EXPECT_EQ(scan.settings.projectMigrated, 0);

  const CCaseInfo* first = scan.cases.GetById(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->imax, 41);
  EXPECT_EQ(first->jmax, 12);
  EXPECT_EQ(first->notes, "Case-1: Write your note here.");
  const CCaseInfo* gap = scan.cases.GetById(2);
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->GetRunCount(), 0);
  EXPECT_EQ(gap->imax, 0);
  EXPECT_EQ(gap->notes, "Case-2: Write your note here.");
  const CCaseInfo* third = scan.cases.GetById(3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->imax, 5);
  EXPECT_EQ(third->notes.substr(0, 16), "The lower reach\n");

  // The same disk scanned again gives the same list in the same order.
  scan.cases.GetById(1);
  // This scan works on a list that is already filled. If it added to the list instead of starting
  // over, six names would come back and not three.
  EXPECT_EQ(scan.Run(project.BasePath()), 3);
  EXPECT_EQ(scan.CaseNames(), (std::vector<std::string>{"Case-3", "Case-2", "Case-1"}));
}

// The scan hands back what it read each case folder's runs from, so that its callers need not
// list the folders again: the project folder, every case from 1 to the highest, the gap too,
// nothing above, and a migrated project's first case as it is after the copy.
TEST(CaseFolders, ScanHandsBackTheListingOfEveryCaseItRead) {
  CProjectFolder project;
  project.Put("reach_Case-1/reach.geo", "3 3\n");
  project.Put("reach_Case-1/reach_Run-1(0).flw");
  project.Put("reach_Case-3/reach.geo", "3 3\n");
  project.Put("reach_Case-10/other.geo");
  // The folder exists but holds neither reach.geo nor reach.cif, so case 2 is a filled gap. Its
  // listing must still show the file that is there.
  project.Put("reach_Case-2/notes.txt");
  CNamedList<CCaseInfo> cases;
  CGlobalSettings settings;
  // The entry for case 7 must be gone afterwards, since the scan replaces whatever the caller
  // passes in.
  CaseFolderListings listings = {{7, {"stale"}}};
  const CCaseFolders folders(project.BasePath());
  EXPECT_EQ(folders.ScanCases(cases, settings, nullptr, listings), 3);
  // Names stand in text order, which puts "reach_Case-10" before "reach_Case-2". Folder 10 shows
  // in the project folder's listing but has no entry of its own, because it lies above the highest
  // case, 3.
  EXPECT_EQ(listings,
            (CaseFolderListings{{kProjectFolderListing,
                                 {"reach_Case-1", "reach_Case-10", "reach_Case-2", "reach_Case-3"}},
                                {1, {"reach.geo", "reach_Run-1(0).flw"}},
                                {2, {"notes.txt"}},
                                {3, {"reach.geo"}}}));
  for (const auto& [number, names] : listings)
    EXPECT_EQ(names, CCaseFolders::ListFolder(number == kProjectFolderListing
                                                  ? folders.GetProjectFolder()
                                                  : folders.CaseFolder(number)))
        << number;

  CProjectFolder unmigrated("bend");
  unmigrated.Put("bend.geo", "3 3\n");
  unmigrated.Put("bend_Run-2(0).flw");
  // A case folder without a project file does not stop the migration. The run file copied into it
  // must then appear in the listing of case 1.
  unmigrated.Put("bend_Case-1/notes.txt");
  EXPECT_EQ(CCaseFolders(unmigrated.BasePath()).ScanCases(cases, settings, nullptr, listings), 1);
  // The migration changed the project folder: its listing is not handed back.
  ASSERT_EQ(listings.size(), 1u);
  EXPECT_EQ(listings[1], CCaseFolders::ListFolder(unmigrated.BasePath() + "_Case-1"));
  EXPECT_NE(std::find(listings[1].begin(), listings[1].end(), "bend_Run-2(0).flw"),
            listings[1].end());
}

TEST(CaseFolders, RunFilesGiveSucceededRuns) {
  CProjectFolder project;
  project.Put("reach_Case-1/reach.geo", "3 3\n");
  project.Put("reach_Case-1/reach_Run-1(0).flw");
  project.Put("reach_Case-1/reach_Run-2(0).flw");
  project.Put("reach_Case-1/reach_Run-10(1).flw");
  project.Put("reach_Case-1/reach_Run-12.flw");    // no parenthesis: no run
  project.Put("reach_Case-1/reach_Run-2(1).sdm");  // run 2 again: stays one run
  project.Put("reach_Case-1/reach_Run-5(0).sdm");
  project.Put("reach_Case-1/reach_Run-7(0).flw.nsg");  // a run's input copy
  project.Put("reach_Case-1/other_Run-8(0).flw");      // another project's result
  // The third line is the run count, and two lines follow for each run. The first starts with the
  // run's number less one, the second holds runOption and runStatus. So "1 0" and "3 0" are run 2
  // with option 3 and status 0, which its .sdm file turns into 2.
  project.Put("reach_Case-2/reach.cif",
              "0\t0\n0\t0\n3\n0\t0\n1\t3\n1\t0\n3\t0\n2\t0\n3\t1\nnote\n");
  project.Put("reach_Case-2/reach_Run-2(0).sdm");

  CScan scan;
  ASSERT_EQ(scan.Run(project.BasePath()), 2);
  const CCaseInfo* first = scan.cases.GetById(1);
  ASSERT_NE(first, nullptr);
  // Runs 1, 2, 5 and 10 make four: both files of run 2 share one entry, and missing run numbers
  // are not filled in the way missing cases are.
  EXPECT_EQ(first->GetRunCount(), 4);
  EXPECT_EQ(SucceededRuns(*first), (std::set<int>{1, 2, 5, 10}));

  CCaseInfo* second = scan.cases.GetById(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetRunCount(), 3);
  EXPECT_EQ(second->GetRunByNumber(1)->runStatus, 3);  // as the note file has it
  EXPECT_EQ(second->GetRunByNumber(2)->runStatus, 2);  // its result file exists
  EXPECT_EQ(second->GetRunByNumber(2)->runOption, 3);
  EXPECT_EQ(second->GetRunByNumber(3)->runStatus, 1);
}

// A result's name cannot make the case's runs, and with them its case information file, grow
// without bound: a number more than 10,000 past the highest run the .cif records names no run
// of the case.
TEST(CaseFolders, RunFileNamesFarPastTheRecordedRunsGiveNoRuns) {
  CProjectFolder project;
  project.Put("reach_Case-1/reach.geo", "3 3\n");  // no .cif: no run recorded
  // With no run recorded the limit is 0 + 10,000, so this name counts and the next one does not.
  project.Put("reach_Case-1/reach_Run-10000(0).flw");
  project.Put("reach_Case-1/reach_Run-10001(0).flw");
  project.Put("reach_Case-1/reach_Run-2147483647(0).flw");
  // This number does not fit in a 32-bit int, so it must be turned away and not wrap round to some
  // smaller run number.
  project.Put("reach_Case-1/reach_Run-99999999999(0).sdm");
  project.Put("reach_Case-2/reach.cif", "0\t0\n0\t0\n2\n0\t0\n1\t2\n1\t0\n2\t2\nnote\n");
  // Two runs are recorded here, which moves the limit to 2 + 10,000: 10002 counts and 10003 does
  // not.
  project.Put("reach_Case-2/reach_Run-10002(1).flw");
  project.Put("reach_Case-2/reach_Run-10003(1).sdm");
  project.Put("reach_Case-2/reach_Run-9999999(0).flw");

  CScan scan;
  ASSERT_EQ(scan.Run(project.BasePath()), 2);
  const CCaseInfo* first = scan.cases.GetById(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(SucceededRuns(*first), (std::set<int>{10000}));
  EXPECT_EQ(first->GetRunCount(), 1);
  const CCaseInfo* second = scan.cases.GetById(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SucceededRuns(*second), (std::set<int>{1, 2, 10002}));
  EXPECT_EQ(second->GetRunCount(), 3);
}

TEST(CaseFolders, ProjectWithoutCaseFoldersIsCopiedIntoCaseOne) {
  CProjectFolder project;
  // Each file has its own content, so the comparisons below show which source a copy came from.
  const std::vector<std::pair<std::string, std::string>> originals = {
      {"reach.geo", "4 5\nmesh\n"},
      {"reach.nsg", "strings\n"},
      {"reach_Run-1(0).flw", "results\n"},
      {"reach.flw_pmt", "parameters\n"},
      {"reach.wq_opt", "wq\n"},
      {"reach.ch_opt", "ch\n"},
      {"reach.qova", "<QOVA/>"},
      {"other.wq_opt", "not ours\n"}};
  for (const auto& [name, bytes] : originals) project.Put(name, bytes);
  project.Put("reach_Case-1/notes.txt");  // an existing folder without project files

  CScan scan;
  // Preset to a number that the migration has to replace with 1.
  scan.settings.caseNumber = 4;
  EXPECT_EQ(scan.Run(project.BasePath()), 1);

  for (const auto& [name, bytes] : originals) EXPECT_EQ(project.Read(name), bytes) << name;
  // Model files keep their names, and some are copied a second time as the inputs of the run:
  // reach.nsg arrives both as reach.nsg and, behind the name of the result file, as
  // reach_Run-1(0).flw.nsg.
  const struct {
    const char* copy;
    const char* bytes;
  } copies[] = {{"reach.geo", "4 5\nmesh\n"},
                {"reach.nsg", "strings\n"},
                {"reach.flw_pmt", "parameters\n"},
                {"reach_Run-1(0).flw", "results\n"},
                {"reach_Run-1(0).flw.nsg", "strings\n"},
                {"reach_Run-1(0).flw.flw_pmt", "parameters\n"},
                {"reach.wq_opt", "wq\n"},
                {"reach.ch_opt", "ch\n"}};
  for (const auto& c : copies)
    EXPECT_EQ(project.Read(std::string("reach_Case-1/") + c.copy), c.bytes) << c.copy;
  EXPECT_FALSE(project.Has("reach_Case-1/other.wq_opt"));
  EXPECT_FALSE(project.Has("reach_Case-1/reach.qova"));
  EXPECT_FALSE(project.Has("reach_Case-1/reach_Run-1(0).flw.ldk"));  // no source, no copy

  EXPECT_EQ(scan.settings.projectMigrated, 1);
  EXPECT_EQ(scan.settings.meshRunName, "Case-1");
  EXPECT_EQ(scan.settings.flowRunName, "Run-1");
  EXPECT_EQ(scan.settings.sedimentRunName, "Run-1");
  EXPECT_EQ(scan.settings.caseNumber, 1);
  // An ASSERT, because the lines after it index the first entry.
  ASSERT_EQ(scan.rewrites.size(), 1u);
  EXPECT_EQ(scan.rewrites[0].projectFolder, fs::path(project.BasePath()).parent_path().string());
  EXPECT_EQ(scan.rewrites[0].projectName, "reach");
  EXPECT_EQ(scan.rewrites[0].caseFolder, project.BasePath() + "_Case-1");

  ASSERT_EQ(scan.CaseNames(), std::vector<std::string>{"Case-1"});
  const CCaseInfo* caseOne = scan.cases.GetHead();
  EXPECT_EQ(caseOne->imax, 4);
  EXPECT_EQ(SucceededRuns(*caseOne), std::set<int>{1});

  // Once migrated, a second scan finds the folder and copies nothing again.
  EXPECT_EQ(scan.Run(project.BasePath()), 1);
  EXPECT_EQ(scan.rewrites.size(), 1u);
}

// Every model file a project kept beside its project file goes into the first case, each as it
// was; the mesh file leads, so that the case note finds its size.
TEST(CaseFolders, MigrationCopiesEveryModelFileOfTheProject) {
  CProjectFolder project;
  const char* const extensions[] = {".geo", ".bed",     ".mon",     ".nsg",   ".ldk",   ".bank",
                                    ".sgp", ".flw_pmt", ".sed_pmt", ".his",   ".sed",   ".mdw",
                                    ".mds", ".geo_his", ".fuz",     ".pmt3d", ".flw3d", ".mdw3d"};
  for (const char* extension : extensions)
    project.Put(std::string("reach") + extension, std::string("bytes of ") + extension + "\n");
  // Replaces the text the loop wrote, since the case reads its size from the head of this file: 7
  // and 3 come back below as imax and jmax.
  project.Put("reach.geo", "7 3\n");
  CScan scan;
  ASSERT_EQ(scan.Run(project.BasePath()), 1);
  for (const char* extension : extensions) {
    SCOPED_TRACE(extension);
    const std::string copy = std::string("reach_Case-1/reach") + extension;
    ASSERT_TRUE(project.Has(copy));
    EXPECT_EQ(project.Read(copy), project.Read(std::string("reach") + extension));
  }
  ASSERT_EQ(scan.cases.GetCount(), 1);
  EXPECT_EQ(scan.cases.GetHead()->imax, 7);
  EXPECT_EQ(scan.cases.GetHead()->jmax, 3);
}

TEST(CaseFolders, MigrationNeverCopiesAFileOntoItself) {
  CProjectFolder project;
  project.Put("reach.geo", "4 5\nmesh\n");
  // The case folder is a link to the folder it lies in, so source and target of the copy are the
  // same file. Opening the target for writing would empty the source before it was read.
  fs::create_directory_symlink(".", project.Path("reach_Case-1"));
  CGlobalSettings settings;
  CCaseFolders(project.BasePath()).MigrateIntoFirstCase(settings, nullptr);
  EXPECT_EQ(project.Read("reach.geo"), "4 5\nmesh\n");
}

TEST(CaseFolders, WildcardCharactersInNamesAreOrdinaryCharacters) {
  // Read as a pattern, this name would match "reachXY": [a] stands for an a, the star takes X and
  // the question mark Y. Windows does not allow the star and the question mark in file names, so
  // the test needs a file system that does.
  const std::string name = "re[a]ch*?";
  CProjectFolder project(name);
  project.Put(name + "_Case-2/" + name + ".geo", "7 8\n");
  project.Put(name + "_Case-2/" + name + "_Run-3(0).flw");
  project.Put(name + "_Case-2/reachZ_Run-4(0).flw");  // what a pattern would also take
  project.Put("reachXY_Case-7/reachXY.geo");
  project.Put("reach_Case-5/reach.geo");

  CScan scan;
  // If the folder of reachXY were taken for this project's, the result would be 7.
  EXPECT_EQ(scan.Run(project.BasePath()), 2);
  const CCaseInfo* second = scan.cases.GetById(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->imax, 7);
  EXPECT_EQ(SucceededRuns(*second), std::set<int>{3});
}

TEST(CaseFolders, MigrationTakesOnlyFilesNamedExactlyAfterTheProject) {
  const std::string name = "re[a]ch*?";
  CProjectFolder project(name);
  project.Put(name + ".geo", "1 1\n");
  project.Put("reach.geo", "decoy\n");
  project.Put("reach_Run-1(0).flw", "decoy\n");
  project.Put("reachX.wq_opt", "decoy\n");

  CScan scan;
  EXPECT_EQ(scan.Run(project.BasePath()), 1);
  const std::vector<std::string> expected = {name + ".geo"};
  // The whole folder is compared, so a copied decoy fails the test whatever name it got.
  std::vector<std::string> copied;
  for (const auto& entry : fs::directory_iterator(project.Path(name + "_Case-1")))
    copied.push_back(entry.path().filename().string());
  EXPECT_EQ(copied, expected);
}

TEST(CaseFolders, ProjectNameHoldingRunKeepsItsRunNumbers) {
  // The project name itself holds "Run-". A search from the start of "Run-A_Run-4(0).flw" would
  // stop at the A and read 0, as for "Run-x(0)" above, so the number has to be looked for after
  // the project name.
  CProjectFolder project("Run-A");
  project.Put("Run-A_Case-1/Run-A.geo", "2 2\n");
  project.Put("Run-A_Case-1/Run-A_Run-4(0).flw");
  CScan scan;
  ASSERT_EQ(scan.Run(project.BasePath()), 1);
  EXPECT_EQ(SucceededRuns(*scan.cases.GetHead()), std::set<int>{4});
}

TEST(CaseFolders, BasePathWithoutProjectNameTouchesNothing) {
  CProjectFolder project;
  project.Put("reach.geo");
  CScan scan;
  // Put in beforehand to show that the scan empties the list even when there is no project name to
  // look for.
  scan.cases.Emplace("Case-1", 1);
  EXPECT_EQ(scan.Run(project.Path("")), 0);
  EXPECT_TRUE(scan.cases.IsEmpty());
  EXPECT_TRUE(scan.rewrites.empty());
  EXPECT_EQ(scan.settings.projectMigrated, 0);
  EXPECT_FALSE(project.Has("_Case-1"));
}

}  // namespace
