/*
 * Checks the list of recently used files against the profile that stores it: reading, menu texts,
 * adding and removing. The platform is created before the list and never passed to it. Changes to
 * the list are written through at once, so a second list can read them back.
 */
#include "project/RecentFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestPlatform.h"

namespace {

constexpr const char* kSection = "Recent File List";

std::vector<std::string> Entries(const CRecentFileList& list) {
  std::vector<std::string> entries;
  for (int i = 0; i < list.GetSize(); ++i) entries.push_back(list[i]);
  return entries;
}

std::vector<std::string> StoredEntries(CTestPlatform& platform) {
  std::vector<std::string> stored;
  // Reads one slot more than the list holds. The fallback \"-\" tells a key that was never written
  // from one stored as empty.
  for (int n = 1; n <= 5; ++n)
    stored.push_back(platform.GetString(kSection, "File" + std::to_string(n), "-"));
  return stored;
}

TEST(RecentFileList, ReadsAtMostFourStoredFilesSkippingGapsAndRepeats) {
  CTestPlatform platform;
  platform.SetString(kSection, "File1", "");
  platform.SetString(kSection, "File2", "/p/river.geo");
  platform.SetString(kSection, "File3", "/q/lake.lof");
  platform.SetString(kSection, "File4", "/p/river.geo");
  platform.SetString(kSection, "File5", "/r/sea.geo");
  CRecentFileList list;
  list.ReadList();
  // File1 is empty and File4 repeats File2. File5 is not read to fill the gaps, so two entries
  // remain.
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"/p/river.geo", "/q/lake.lof"}));
}

TEST(RecentFileList, MenuTextNumbersTheSlotAndShowsTheFileName) {
  CTestPlatform platform;
  platform.SetString(kSection, "File1", "/p/river.geo");
  platform.SetString(kSection, "File2", "/p/R&D.geo");
  platform.SetString(kSection, "File3", "/q/a/lake.geo");
  platform.SetString(kSection, "File4", "/q/b/lake.geo");
  CRecentFileList list;
  list.ReadList();
  EXPECT_EQ(list.GetDisplayName(0), "&1 river.geo");
  EXPECT_EQ(list.GetDisplayName(1), "&2 R&&D.geo") << "a '&' of the name shows, not underlines";
  EXPECT_EQ(list.GetDisplayName(2), "&3 /q/a/lake.geo") << "names alike are told apart";
  EXPECT_EQ(list.GetDisplayName(3), "&4 /q/b/lake.geo");
  EXPECT_EQ(list.GetDisplayName(4), "");
  EXPECT_EQ(list.GetDisplayName(-1), "");
}

TEST(RecentFileList, AddedFileComesFirstOnceAndTheProfileFollowsAtOnce) {
  CTestPlatform platform;
  CRecentFileList list;
  list.ReadList();
  for (const char* path : {"/a.geo", "/b.geo", "/c.geo", "/d.geo", "/e.geo", "/c.geo"})
    list.Add(path);
  // After /e.geo the list is e, d, c, b, with a pushed out; adding c again moves it to the front.
  const std::vector<std::string> expected{"/c.geo", "/e.geo", "/d.geo", "/b.geo"};
  EXPECT_EQ(Entries(list), expected);
  EXPECT_EQ(StoredEntries(platform),
            (std::vector<std::string>{"/c.geo", "/e.geo", "/d.geo", "/b.geo", "-"}));

  // Index 1 is /e.geo; the later entries move up one slot.
  list.Remove(1);
  EXPECT_EQ(StoredEntries(platform),
            (std::vector<std::string>{"/c.geo", "/d.geo", "/b.geo", "", "-"}))
      << "the slot left empty is emptied in the profile too";
  CRecentFileList again;
  again.ReadList();
  EXPECT_EQ(Entries(again), (std::vector<std::string>{"/c.geo", "/d.geo", "/b.geo"}));
}

}  // namespace
