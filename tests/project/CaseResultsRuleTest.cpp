// The results rule over the names of a case folder: what a change of the mesh size deletes and
// what it must leave.

#include "project/CaseResultsRule.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct NameCase {
  const char* name;
  bool result;
};

constexpr NameCase kNames[] = {
    // The results of the case and of its runs, one of each kind.
    {"river.flw", true},
    {"river_Run-2(1).flw", true},
    {"river.his", true},
    {"river.sed", true},
    {"river.mdw", true},
    {"river.mds", true},
    {"river.sdm", true},
    {"river_Run-4(3).sdm", true},
    {"river.flw3d", true},
    {"river.flw3d_his", true},
    {"river.mdw3d", true},
    {"river.sdm3d", true},
    {"river.sdm3d_his", true},
    {"river.sdm_mdw3d", true},
    {"river.wq_mdw", true},
    {"river.wq_his1", true},
    {"river.ch_mdw", true},
    {"river.ch_his", true},
    {"river_Run-1.flw", true},
    // Parameter files, inputs and the run copies of the inputs.
    {"river.flw_pmt", false},
    {"river.sed_pmt", false},
    {"river_Run-2(1).flw_pmt", false},
    {"river.bed", false},
    {"river.geo", false},
    {"river.nsg", false},
    {"river.cif", false},
    {"river.geo_his", false},
    // Names that only contain a results extension.
    {"river.history.txt", false},
    {"river.flw.bak", false},
    {"river_Run-2(1).flw.bak", false},
    {"river.his2", false},
    {"river.wq_his", false},
    // Results of the models whose results are kept.
    {"river.con3d", false},
    {"river.con3d_his", false},
    {"river.cs_mdw", false},
    // Other projects, and names the project name does not start.
    {"riverbank.flw", false},
    {"river2.flw", false},
    {"lake.flw", false},
    {"old_river.flw", false},
    {"River.flw", false},
    {".flw", false},
    // A run without a label is no run.
    {"river_Run-.flw", false},
    {"river_Run-2(1)", false},
    {"river", false},
};

TEST(CaseResultsRule, NamesOfTheProjectWithAWholeResultsExtensionAreResults) {
  for (const NameCase& c : kNames)
    EXPECT_EQ(IsCaseResultsFile(c.name, "river"), c.result) << c.name;
}

TEST(CaseResultsRule, AProjectNameIsTakenLiterally) {
  EXPECT_TRUE(IsCaseResultsFile("my.river.flw", "my.river"));
  EXPECT_TRUE(IsCaseResultsFile("a_Run-1(0)_Run-2(1).flw", "a_Run-1(0)"));
  EXPECT_FALSE(IsCaseResultsFile("myXriver.flw", "my.river"));
  EXPECT_FALSE(IsCaseResultsFile("river*.flw", "river*x"));
  EXPECT_FALSE(IsCaseResultsFile(".flw", "")) << "an empty project name names no files";
}

class CaseResultsFolder : public ::testing::Test {
 protected:
  CaseResultsFolder() { fs::create_directory(folder.File("river_Case-1")); }

  std::string Case() const { return folder.File("river_Case-1"); }
  void Write(const std::string& name) { folder.Write("river_Case-1/" + name, "x"); }
  bool Exists(const std::string& name) const { return fs::exists(Case() + "/" + name); }

  CTempFolder folder;
};

// Folders and links carry results names too; they are not files of this case and stay, as do
// the files of other folders.
TEST_F(CaseResultsFolder, OnlyTheRegularFilesOfTheCaseFolderAreDeleted) {
  for (const char* name : {"river.flw", "river_Run-2(1).flw", "river.his", "river.sed",
                           "river.flw_pmt", "river.sed_pmt", "river_Run-2(1).flw_pmt", "river.bed"})
    Write(name);
  fs::create_directory(Case() + "/river.sdm");
  folder.Write("river_Case-1/river.sdm/river.flw", "x");
  folder.Write("river.flw", "x");
  folder.Write("elsewhere.flw", "x");
  fs::create_symlink(folder.File("elsewhere.flw"), Case() + "/river.mdw");

  EXPECT_EQ(
      ListCaseResultsFiles(Case(), "river"),
      (std::vector<std::string>{"river.flw", "river.his", "river.sed", "river_Run-2(1).flw"}));
  EXPECT_EQ(DeleteCaseResultsFiles(Case(), "river"), 4);

  for (const char* gone : {"river.flw", "river_Run-2(1).flw", "river.his", "river.sed"})
    EXPECT_FALSE(Exists(gone)) << gone;
  for (const char* kept : {"river.flw_pmt", "river.sed_pmt", "river_Run-2(1).flw_pmt", "river.bed",
                           "river.sdm", "river.sdm/river.flw", "river.mdw"})
    EXPECT_TRUE(Exists(kept)) << kept;
  EXPECT_TRUE(fs::exists(folder.File("river.flw"))) << "the project folder is not the case's";
  EXPECT_TRUE(fs::exists(folder.File("elsewhere.flw"))) << "a link's target is not deleted";
}

TEST_F(CaseResultsFolder, AMissingFolderHasNoResults) {
  EXPECT_TRUE(ListCaseResultsFiles(folder.File("river_Case-9"), "river").empty());
  EXPECT_EQ(DeleteCaseResultsFiles(folder.File("river_Case-9"), "river"), 0);
}

// Files that cannot be deleted are left without a word.
TEST_F(CaseResultsFolder, FilesOfAFolderThatRefusesDeletionAreLeft) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser deletes from a read-only folder";
  Write("river.flw");
  Write("river.his");
  fs::permissions(Case(), fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(DeleteCaseResultsFiles(Case(), "river"), 0);
  fs::permissions(Case(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_TRUE(Exists("river.flw"));
  EXPECT_TRUE(Exists("river.his"));
}

}  // namespace
