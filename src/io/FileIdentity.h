#pragma once
// Which file a path names and in which state: what a reader compares to know that a file it
// read before is still the file it read. The inode and device tell the file apart from one put
// in its place; the size and the modification and change times with their nanoseconds tell its
// states apart. The system sets the change time on every write and on every change of the
// other times, so a writer that puts the modification time back still changes the identity.
//
// Times are only as fine as the file system's clock: a file changed again within one tick of
// a change that came just before a reader's look keeps its identity. A reader that remembers a
// file therefore trusts the identity only once the file has settled (IsSettled); before that it
// compares the bytes.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // since the epoch
  std::int64_t changedNs = 0;

  bool operator==(const FileIdentity&) const = default;
};

// Nothing for a path that names no regular file.
std::optional<FileIdentity> FileIdentityOf(const std::string& path);
// The file an open descriptor reads.
std::optional<FileIdentity> FileIdentityOfDescriptor(int descriptor);

// True when the file was last modified and changed long enough before `now` that any later
// change gets times of its own: two ticks of the file system's clock, taken as 50 ms where the
// times carry fractions of a second and as 4 s where they are whole seconds (FAT keeps two).
bool IsSettled(const FileIdentity& identity,
               std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
