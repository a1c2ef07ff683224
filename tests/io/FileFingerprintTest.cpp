// A file's identity, when it has settled, and the fingerprint of a raw reading.

#include "io/FileFingerprint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The cast truncates to the clock's own tick where that is coarser than a nanosecond, so a test
// time can lose its last digits.
std::chrono::system_clock::time_point TimeOf(std::int64_t nanoseconds) {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::nanoseconds(nanoseconds)));
}

TEST(FileIdentity, ChangesWithEveryWriteAndWithAFilePutInPlace) {
  CTempFolder folder;
  const std::string path = folder.Write("river.geo", "2 2\n");
  const std::optional<FileIdentity> first = FileIdentityOf(path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size, 4u);
  EXPECT_EQ(FileIdentityOf(path), first) << "looking changes nothing";

  // The same size and the modification time put back: the change time still moves on.
  const fs::file_time_type modified = fs::last_write_time(path);
  folder.Write("river.geo", "3 3\n");
  fs::last_write_time(path, modified);
  const std::optional<FileIdentity> rewritten = FileIdentityOf(path);
  ASSERT_TRUE(rewritten);
  // Shows that the old modification time is really back, so the inequality on the next line has to
  // come from another field.
  EXPECT_EQ(rewritten->modifiedNs, first->modifiedNs);
  EXPECT_NE(rewritten, first);

  // Both files exist at the same moment, so they cannot share an inode. Deleting river.geo and
  // writing it again could hand back the old number and make the check below fail by chance.
  const std::string other = folder.Write("other.geo", "3 3\n");
  fs::rename(other, path);
  const std::optional<FileIdentity> replaced = FileIdentityOf(path);
  ASSERT_TRUE(replaced);
  EXPECT_NE(replaced->inode, first->inode);

  EXPECT_FALSE(FileIdentityOf(folder.File("absent.geo")));
  EXPECT_FALSE(FileIdentityOf(folder.Path().string())) << "a folder is no file";
}

// The table pins both sides of the limit: with fine times 49 ms is too early and 50 ms is enough,
// while times on whole seconds need 4000 ms and 3999 ms is too early.
TEST(FileIdentity, SettlesTwoClockTicksAfterItsLastChange) {
  struct Case {
    const char* what;
    std::int64_t modifiedNs, changedNs;
    std::chrono::milliseconds age;  // of the later of the two times
    bool settled;
  } cases[] = {
      {"fine times, just changed", 1'000'000'123, 1'000'000'456, 10ms, false},
      {"fine times, 50 ms on", 1'000'000'123, 1'000'000'456, 50ms, true},
      {"the change time decides", 1'000'000'123, 9'000'000'456, 49ms, false},
      {"whole seconds: a coarse clock", 1'000'000'000, 2'000'000'000, 3999ms, false},
      {"whole seconds, 4 s on", 1'000'000'000, 2'000'000'000, 4000ms, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FileIdentity identity;
    identity.modifiedNs = c.modifiedNs;
    identity.changedNs = c.changedNs;
    // No real clock is involved, so the ages are exact. In the third case the later time is
    // 9'000'000'456 and now is 49 ms after it; counted from the modification time the age would be
    // over 8 s and the file would pass as settled.
    const auto now = TimeOf(std::max(c.modifiedNs, c.changedNs)) + c.age;
    EXPECT_EQ(IsSettled(identity, now), c.settled);
  }
}

TEST(FileFingerprint, DigestsEveryByteOfTheFileAsItIs) {
  CTempFolder folder;
  // Has to exist before the file is opened, or the open would not be counted here.
  CTestPlatform platform;
  std::string bytes(3u << 20, 'x');  // more than one block
  bytes[bytes.size() - 1] = 'y';
  const std::string path = folder.Write("river.geo", bytes);
  // Stamped ahead of the clock, the file stays unsettled however slowly the machine reads it.
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));

  // The time stamp must be set before this call, because it is part of the identity that is
  // compared with a fresh look below.
  const std::optional<FileFingerprint> read = FingerprintOfFile(path);
  ASSERT_TRUE(read);
  CContentDigest expected;
  expected.Add(bytes.data(), bytes.size());
  EXPECT_EQ(read->digest, expected.Value());
  EXPECT_EQ(read->identity, FileIdentityOf(path));
  EXPECT_FALSE(read->settled) << "written ahead of the clock";
  // Still one after FileIdentityOf has looked at the same path: taking an identity does not count
  // as an open.
  EXPECT_EQ(platform.OpenCount(path), 1);

  const std::string empty = folder.Write("empty.geo", "");
  const std::optional<FileFingerprint> none = FingerprintOfFile(empty);
  // An empty file has a fingerprint, with length 0; a missing file has none. Callers can tell the
  // two apart by the optional alone.
  ASSERT_TRUE(none);
  EXPECT_EQ(none->digest.length, 0u);
  EXPECT_FALSE(FingerprintOfFile(folder.File("absent.geo")));
}

}  // namespace
