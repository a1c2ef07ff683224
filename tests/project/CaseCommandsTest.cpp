/*
 * Runs the commands that create, clone and delete case folders against real files in a temporary
 * folder and compares the resulting listings. Cloning has two steps: PlanCaseClone lists the files
 * of the source case together with the question each one depends on, and CloneCaseFiles copies
 * those that need no answer or got a yes. Every command returns a CaseFolderWork that tells
 * whether the folder is ready and which folders, copies or deletions failed. Much of the checking
 * concerns what must stay untouched, such as neighbouring cases with similar names and case
 * numbers outside 1 to 999.
 */
#include "project/CaseCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "project/CaseFolders.h"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A plan written by hand, for tests in which CloneCaseFiles must refuse whatever the plan says.
const std::vector<CloneFile> kGeometryOnly = {{"reach.geo", CloneQuestion::None}};

// The project is called reach, so its own files lie at the top of the temporary folder and case n
// lives in reach_Case-n beside them.
class CaseCommandsTest : public testing::Test {
 protected:
  std::string Path(const std::string& relative) const { return folder.File(relative); }
  // Each file holds its own name, so a copy shows where it came from.
  void Put(const std::string& relative) const {
    // Creates the parent folders, so a test can name a nested path such as
    // reach_Case-3/plots/reach.geo directly.
    fs::create_directories(fs::path(Path(relative)).parent_path());
    folder.Write(relative, relative);
  }
  void PutAll(const Names& relatives) const {
    for (const std::string& relative : relatives) Put(relative);
  }
  bool Exists(const std::string& relative) const { return fs::exists(Path(relative)); }
  Names Listing(const std::string& relative) const {
    // Includes sub-folders as well as files. The expected lists are written in name order, so the
    // comparison depends on the listing coming back sorted.
    return CCaseFolders::ListFolder(Path(relative));
  }

  // Must stay declared before folders: members are initialised in declaration order, and the
  // initialiser of folders calls folder.File().
  CTempFolder folder;
  CCaseFolders folders{folder.File("reach")};
};

// --- New

TEST_F(CaseCommandsTest, NewCaseFolderTakesTheProjectGeometryOverAnOlderCopy) {
  PutAll({"reach.geo", "reach.nsg", "reach_Case-3/reach.geo.old"});
  // Written with content other than its own path, so the final read tells the copy from the older
  // file. An untouched file would still read "stale", a replaced one reads "reach.geo".
  folder.Write("reach_Case-3/reach.geo", "stale");

  const CaseFolderWork work = CreateCaseFolder(folders, 3);

  EXPECT_TRUE(work.folderReady);
  EXPECT_TRUE(work.AllDone());
  // Only the geometry comes along; what the folder held stays.
  EXPECT_EQ(Listing("reach_Case-3"), (Names{"reach.geo", "reach.geo.old"}));
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-3/reach.geo")), "reach.geo");
}

TEST_F(CaseCommandsTest, NewCaseWithoutProjectGeometryGetsAnEmptyFolderAndNoFailure) {
  // No reach.geo exists in the project here. A missing source does not count as a failed copy, so
  // AllDone() still holds.
  const CaseFolderWork work = CreateCaseFolder(folders, 2);
  EXPECT_TRUE(work.folderReady);
  EXPECT_TRUE(work.AllDone());
  EXPECT_TRUE(fs::is_directory(Path("reach_Case-2")));
  EXPECT_TRUE(Listing("reach_Case-2").empty());
}

TEST_F(CaseCommandsTest, NoCaseFolderOutsideOneTo999) {
  Put("reach.geo");
  for (int number : {0, -1, 1000}) {
    SCOPED_TRACE(number);
    const CaseFolderWork work = CreateCaseFolder(folders, number);
    EXPECT_FALSE(work.folderReady);
    // The source is a valid number, so the target number alone is refused.
    const CaseFolderWork clone = CloneCaseFiles(folders, 1, number, kGeometryOnly, {});
    EXPECT_FALSE(clone.folderReady);
  }
  // Has to be checked before the next line, which accepts 999 and creates a folder.
  EXPECT_EQ(Listing(""), (Names{"reach.geo"}));
  EXPECT_TRUE(CreateCaseFolder(folders, 999).folderReady);
}

TEST_F(CaseCommandsTest, AFolderThatCannotBeMadeIsReportedAndNothingIsCopied) {
  PutAll({"reach.geo", "reach_Case-1/reach.geo"});
  // A plain file that occupies the name of the case folder makes creating the folder fail.
  folder.Write("reach_Case-2", "a file where the folder should be");

  const CaseFolderWork made = CreateCaseFolder(folders, 2);
  EXPECT_FALSE(made.folderReady);
  EXPECT_EQ(made.failedFolders, (Names{Path("reach_Case-2")}));
  // Copying is not attempted once the folder has failed, so the list of failed copies stays empty
  // although reach.geo is there to copy.
  EXPECT_TRUE(made.failedCopies.empty());

  const CaseFolderWork cloned = CloneCaseFiles(folders, 1, 2, PlanCaseClone(folders, 1), {});
  EXPECT_FALSE(cloned.folderReady);
  EXPECT_EQ(cloned.failedFolders, (Names{Path("reach_Case-2")}));
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-2")), "a file where the folder should be");
}

// --- Clone

struct CloneCase {
  // One file name in the source case, whether the plan must contain it, and the question the plan
  // must attach to it. A file with a question is planned but stays behind unless that question
  // gets a yes.
  const char* name;
  bool taken;
  CloneQuestion question = CloneQuestion::None;
};

// One file per rule, in the rules' order, then files that no rule takes.
const CloneCase kCloneCases[] = {
    {"reach.geo", true},
    {"reach.bed", true},
    {"reach_Run-1(0).flw", true},
    {"reach.sed_pmt", true},
    {"reach.bank", true},
    {"reach.ldk", true},
    {"reach.mon", true},
    {"reach.sgp", true},
    {"reach.prs.F", true},
    {"reach.prs.I", true},
    {"reach.nsg", true},
    {"reach.rif", true},
    {"reach.flw_pmt", true},
    {"reach.shg", true},
    {"reach.dhg", true},
    {"reach.rcv", true},
    {"reach.wind", true},
    {"reach_Run-2(0).sdm", true},
    {"reach.his", true, CloneQuestion::FlowHistory},
    {"reach.sed", true, CloneQuestion::SedimentHistory},
    {"reach.geo_his", true},
    {"reach.pdis", true},
    {"reach_1.bbc", true},
    {"reach.sbc2", true},
    {"reach.sdg", true},
    {"reach.sbag_inv", true},
    {"reach.wq_hyd", true},
    {"reach.WQ_his1", true},
    {"reach.Wq_mdw", true},
    {"reach.wQ_x", true},
    {"reach.ch_mdw", true},
    {"reach.CH_his", true},
    {"reach.Ch_hyd", true},
    {"reach.cH_x", true},
    {"reach.cs_hyd", true},
    {"reach.CS_his", true},
    {"reach.Cs_x", true},
    {"reach.cS_y", true},
    {"reach.id_bed", true},
    {"reach.levee", true},
    {"reach.fuz", true},
    {"reach.flw3d_his", true},
    {"reach.mdw3d", true},
    {"reach.pmt3d", true},
    // A contains rule takes a history the equals rule would have asked about.
    {"reach.his.flw", true},
    {"reach.cif", false},
    {"case", false},
    {"reach.mdw", false},
    {"reach.mds", false},
    {"reach.GEO", false},
    {"reach.prs.f", false},
    {"reach.his.old", false},
    {"reachX.mdw3d", false},
    {"reach", false},
    {"other.geo", false},
    {"old_reach.flw", false},
};

// The table also settles letter case. reach.GEO and reach.prs.f are left out, so those rules
// compare exactly, while the wq, ch and cs families are taken in all four spellings. The name must
// also begin with the project's: old_reach.flw is left out although it contains .flw.
TEST_F(CaseCommandsTest, CloneRulesTakeEachFamilyAndLeaveTheRest) {
  for (const CloneCase& c : kCloneCases) Put(std::string("reach_Case-1/") + c.name);
  // A sub-folder is never copied, however it is named.
  Put("reach_Case-1/reach.flw.d/reach.geo");

  const std::vector<CloneFile> plan = PlanCaseClone(folders, 1);
  for (const CloneCase& c : kCloneCases) {
    SCOPED_TRACE(c.name);
    const auto found = std::find_if(plan.begin(), plan.end(),
                                    [&](const CloneFile& file) { return file.name == c.name; });
    // Stops the test on a mismatch, because the next check dereferences found and would otherwise
    // use the end iterator.
    ASSERT_EQ(found != plan.end(), c.taken);
    if (c.taken) {
      EXPECT_EQ(found->question, c.question);
    }
  }
  // The loop above checks only names from the table. Comparing the sizes also catches an entry
  // outside it, such as the sub-folder reach.flw.d, or a file planned twice.
  EXPECT_EQ(plan.size(),
            static_cast<std::size_t>(std::count_if(std::begin(kCloneCases), std::end(kCloneCases),
                                                   [](const CloneCase& c) { return c.taken; })));

  // No question is answered with yes, so reach.his and reach.sed are in the plan but must be
  // absent from the copy.
  const CaseFolderWork work = CloneCaseFiles(folders, 1, 2, plan, {});
  EXPECT_TRUE(work.folderReady);
  EXPECT_TRUE(work.AllDone());
  const Names copied = Listing("reach_Case-2");
  for (const CloneCase& c : kCloneCases) {
    SCOPED_TRACE(c.name);
    const bool present = std::find(copied.begin(), copied.end(), c.name) != copied.end();
    EXPECT_EQ(present, c.taken && c.question == CloneQuestion::None);
  }
  // Each file holds its own path, so this text proves that the copy came from case 1.
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-2/reach.geo")), "reach_Case-1/reach.geo");
}

TEST_F(CaseCommandsTest, EachHistoryIsCopiedOnlyWhenItsQuestionWasAnsweredYes) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach.his", "reach_Case-1/reach.sed"});
  // One plan serves all four rounds; only the answers passed along with it change.
  const std::vector<CloneFile> plan = PlanCaseClone(folders, 1);

  struct Answer {
    std::vector<CloneQuestion> yes;
    Names copied;
  };
  const Answer answers[] = {
      {{}, {"reach.geo"}},
      {{CloneQuestion::FlowHistory}, {"reach.geo", "reach.his"}},
      {{CloneQuestion::SedimentHistory}, {"reach.geo", "reach.sed"}},
      {{CloneQuestion::FlowHistory, CloneQuestion::SedimentHistory},
       {"reach.geo", "reach.his", "reach.sed"}},
  };
  // Each set of answers gets a case folder of its own, 2 to 5. With a shared one, a history copied
  // in one round would still be there in the next.
  int target = 2;
  for (const Answer& answer : answers) {
    SCOPED_TRACE(target);
    EXPECT_TRUE(CloneCaseFiles(folders, 1, target, plan, answer.yes).AllDone());
    EXPECT_EQ(Listing("reach_Case-" + std::to_string(target)), answer.copied);
    ++target;
  }
}

TEST_F(CaseCommandsTest, CloneOfACaseWithoutProjectFilesMakesAnEmptyCase) {
  PutAll({"reach_Case-1/case", "reach_Case-1/notes.txt"});
  const std::vector<CloneFile> plan = PlanCaseClone(folders, 1);
  // Neither file matches a rule, yet cloning an empty plan still makes the folder. That is a valid
  // result and not an error.
  EXPECT_TRUE(plan.empty());
  const CaseFolderWork work = CloneCaseFiles(folders, 1, 2, plan, {});
  EXPECT_TRUE(work.folderReady);
  EXPECT_TRUE(Listing("reach_Case-2").empty());
  // Case 7 has no folder, which gives an empty plan as well.
  EXPECT_TRUE(PlanCaseClone(folders, 7).empty());
}

TEST_F(CaseCommandsTest, AFailedCopyIsReportedAndTheOtherFilesStillArrive) {
  PutAll({"reach_Case-1/reach.geo", "reach_Case-1/reach.nsg", "reach_Case-1/reach.bed"});
  // Taken before the files are disturbed. A plan made after the removal below would no longer
  // contain reach.bed, and its failure could not show.
  const std::vector<CloneFile> plan = PlanCaseClone(folders, 1);
  // A folder where the copy should go cannot be written over.
  fs::create_directories(Path("reach_Case-2/reach.nsg"));
  // A planned file that went away meanwhile is reported as well.
  fs::remove(Path("reach_Case-1/reach.bed"));

  const CaseFolderWork work = CloneCaseFiles(folders, 1, 2, plan, {});

  EXPECT_TRUE(work.folderReady);
  // Failed copies are reported by their source path, in the order of the plan, and folderReady
  // stays true because the folder itself is fine.
  EXPECT_EQ(work.failedCopies,
            (Names{Path("reach_Case-1/reach.bed"), Path("reach_Case-1/reach.nsg")}));
  EXPECT_EQ(CTempFolder::Read(Path("reach_Case-2/reach.geo")), "reach_Case-1/reach.geo");
}

TEST_F(CaseCommandsTest, CloneTakesOnlyBareNamesOfTheSourceFolder) {
  PutAll({"reach_Case-1/reach.geo", "reach.nsg"});
  // Names with a path part and the name \"..\" are passed over without being reported, so
  // AllDone() holds and only reach.geo arrives.
  const CaseFolderWork work = CloneCaseFiles(folders, 1, 2,
                                             {{"../reach.nsg", CloneQuestion::None},
                                              {"reach.geo", CloneQuestion::None},
                                              {"..", CloneQuestion::None}},
                                             {});
  EXPECT_TRUE(work.AllDone());
  EXPECT_EQ(Listing("reach_Case-2"), (Names{"reach.geo"}));
  // A case cannot be cloned onto itself, even though the source folder and its file exist.
  EXPECT_FALSE(CloneCaseFiles(folders, 1, 1, kGeometryOnly, {}).folderReady);
}

// --- Delete

TEST_F(CaseCommandsTest, DeletingCase2LeavesTheFilesOfCase20AndEverythingElse) {
  // Surrounds case 2 with near misses: numbers that start with the same digit and a folder whose
  // name goes on after a space. Comparing only the beginning of the name would take those too.
  PutAll({"reach.geo", "reach.qova", "reach_Case-2/reach.geo", "reach_Case-2/reach.cif",
          "reach_Case-2/case", "reach_Case-2/notes.txt", "reach_Case-2.geo",
          "reach_Case-2_Run-1(0).flw", "reach_Case-20.txt", "reach_Case-21.geo",
          "reach_Case-20/reach.geo", "reach_Case-2 backup/reach.geo", "reach_Case-1/reach.geo"});

  const CaseFolderWork work = DeleteCaseFiles(folders, 2);

  EXPECT_TRUE(work.AllDone());
  EXPECT_FALSE(Exists("reach_Case-2"));
  // Next to the folder, reach_Case-2.geo and reach_Case-2_Run-1(0).flw are gone as well, since
  // they belong to case 2. Cases 20 and 21 and the backup folder remain.
  EXPECT_EQ(Listing(""), (Names{"reach.geo", "reach.qova", "reach_Case-1", "reach_Case-2 backup",
                                "reach_Case-20", "reach_Case-20.txt", "reach_Case-21.geo"}));
  EXPECT_EQ(Listing("reach_Case-20"), (Names{"reach.geo"}));
  EXPECT_EQ(Listing("reach_Case-2 backup"), (Names{"reach.geo"}));
  EXPECT_EQ(Listing("reach_Case-1"), (Names{"reach.geo"}));
}

TEST_F(CaseCommandsTest, ACaseFolderWithASubFolderKeepsItAndTheFolder) {
  PutAll({"reach_Case-3/reach.geo", "reach_Case-3/plots/reach.geo", "reach_Case-3/case"});
  // Deleting does not descend into sub-folders. The files directly in the case folder go, plots
  // keeps its content, and the case folder has to stay because it is not empty. None of this is
  // reported as a failure.
  const CaseFolderWork work = DeleteCaseFiles(folders, 3);
  EXPECT_TRUE(work.AllDone());
  EXPECT_EQ(Listing("reach_Case-3"), (Names{"plots"}));
  EXPECT_EQ(Listing("reach_Case-3/plots"), (Names{"reach.geo"}));
}

TEST_F(CaseCommandsTest, NoDeletionOutsideOneTo999) {
  // Files that carry the numbers 0 and 1000 exist here, so the unchanged listing shows that the
  // number is refused and not merely that there was nothing to delete.
  PutAll({"reach.geo", "reach_Case-0/reach.geo", "reach_Case-0.geo", "reach_Case-1000.geo"});
  for (int number : {0, -1, 1000}) {
    SCOPED_TRACE(number);
    EXPECT_TRUE(DeleteCaseFiles(folders, number).AllDone());
  }
  EXPECT_EQ(Listing(""),
            (Names{"reach.geo", "reach_Case-0", "reach_Case-0.geo", "reach_Case-1000.geo"}));
  EXPECT_EQ(Listing("reach_Case-0"), (Names{"reach.geo"}));
}

TEST_F(CaseCommandsTest, RunDeletionDeletesOnlyThatResultsFileOfThatCase) {
  PutAll({"reach_Case-1/reach_Run-1(0).flw", "reach_Case-1/reach_Run-1(0).flw.nsg",
          "reach_Case-1/reach_Run-2(0).flw", "reach_Case-2/reach_Run-1(0).flw",
          "reach_Run-1(0).flw", "reach_Case-1/other_Run-1(0).flw"});
  // A folder with the name of a results file, used below to show that only a file can be deleted
  // this way.
  fs::create_directories(Path("reach_Case-1/reach_Run-3(0).flw"));

  EXPECT_TRUE(DeleteRunResultsFile(folders, 1, Path("reach_Case-1/reach_Run-1(0).flw")).AllDone());
  // The match is on the whole name: reach_Run-1(0).flw.nsg begins with the deleted name and stays.
  EXPECT_EQ(Listing("reach_Case-1"), (Names{"other_Run-1(0).flw", "reach_Run-1(0).flw.nsg",
                                            "reach_Run-2(0).flw", "reach_Run-3(0).flw"}));
  // Gone already: nothing to report.
  EXPECT_TRUE(DeleteRunResultsFile(folders, 1, Path("reach_Case-1/reach_Run-1(0).flw")).AllDone());

  // Paths that are no results file of case 1 are refused and stay.
  for (const std::string relative :
       {"reach_Case-2/reach_Run-1(0).flw", "reach_Run-1(0).flw", "reach_Case-1/other_Run-1(0).flw",
        "reach_Case-1/reach_Run-3(0).flw"}) {
    // The four paths fail for different reasons: another case's folder, the project folder, a name
    // that does not begin with the project's, and a folder in place of a file. Unlike a file that
    // is already gone, each of them is reported in failedDeletions.
    SCOPED_TRACE(relative);
    const CaseFolderWork work = DeleteRunResultsFile(folders, 1, Path(relative));
    EXPECT_EQ(work.failedDeletions, (Names{Path(relative)}));
    EXPECT_TRUE(Exists(relative));
  }
}

}  // namespace
