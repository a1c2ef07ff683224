/*
 * Turns the system's stat record into a comparable identity and judges whether its times are old
 * enough to rely on. The lookups by path and by descriptor differ only in the system call and
 * share IdentityOfStat, which refuses anything but a regular file.
 */
#include "io/FileIdentity.h"

#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
constexpr std::chrono::milliseconds kFineClockMargin{50};
constexpr std::chrono::seconds kCoarseClockMargin{4};

std::int64_t Nanoseconds(const timespec& time) {
  // Widened before multiplying, so that seconds held in a narrower type cannot overflow: 12 s and
  // 500 ns give 12000000500.
  return static_cast<std::int64_t>(time.tv_sec) * kNanosecondsPerSecond + time.tv_nsec;
}

std::optional<FileIdentity> IdentityOfStat(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  FileIdentity identity;
  identity.device = static_cast<std::uint64_t>(status.st_dev);
  identity.inode = static_cast<std::uint64_t>(status.st_ino);
  identity.size = static_cast<std::uint64_t>(status.st_size);
  identity.modifiedNs = Nanoseconds(status.st_mtim);
  identity.changedNs = Nanoseconds(status.st_ctim);
  return identity;
}

std::chrono::system_clock::time_point TimeOf(std::int64_t nanoseconds) {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::nanoseconds(nanoseconds)));
}

bool HasFractions(std::int64_t nanoseconds) { return nanoseconds % kNanosecondsPerSecond != 0; }

}  // namespace

std::optional<FileIdentity> FileIdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return IdentityOfStat(status);
}

std::optional<FileIdentity> FileIdentityOfDescriptor(int descriptor) {
  struct stat status {};
  // Asks about the open file itself, even if its path has since been given to another file.
  if (::fstat(descriptor, &status) != 0) return std::nullopt;
  return IdentityOfStat(status);
}

bool IsSettled(const FileIdentity& identity, std::chrono::system_clock::time_point now) {
  // A fraction in either time shows a fine clock. A file last changed at 10.3 s is settled from
  // 10.35 s; with whole seconds only, a change at 10 s settles at 14 s.
  const bool fine = HasFractions(identity.modifiedNs) || HasFractions(identity.changedNs);
  const std::chrono::system_clock::duration margin =
      fine ? std::chrono::duration_cast<std::chrono::system_clock::duration>(kFineClockMargin)
           : std::chrono::duration_cast<std::chrono::system_clock::duration>(kCoarseClockMargin);
  const auto latest = TimeOf(std::max(identity.modifiedNs, identity.changedNs));
  // A time later than `now` gives a negative age, so the file counts as unsettled.
  return now - latest >= margin;
}
