/*
 * Writes a file by way of a ".part" sibling that is renamed over the target at the end. The
 * constructor reserves the sibling and opens a writer on it, callers fill it through Writer, and
 * Commit closes it before the rename. A non-empty m_partial marks a file still to be deleted,
 * which Discard does.
 */
#include "io/ReplacementFile.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "io/Paths.h"

namespace {

constexpr int kNameAttempts = 100;

bool MayWrite(const std::string& target) {
  if (!FileExists(target)) return true;
  std::FILE* probe = std::fopen(target.c_str(), "r+b");  // opens without emptying
  if (probe == nullptr) return false;
  std::fclose(probe);
  return true;
}

// Creates a new empty file beside the target under a name nobody uses yet; "" when none.
std::string ReserveSiblingName(const std::string& target) {
  for (int n = 0; n < kNameAttempts; ++n) {
    const std::string name = target + ".part" + (n == 0 ? std::string() : std::to_string(n));
    // The "x" makes fopen fail when the name exists, so the test and the creation are one step.
    // The names tried run from ".part" and ".part1" to ".part99".
    std::FILE* file = std::fopen(name.c_str(), "wbx");
    if (file == nullptr) continue;
    std::fclose(file);
    return name;
  }
  return std::string();
}

}  // namespace

std::string ReserveReplacementName(const std::string& target) {
  return MayWrite(target) ? ReserveSiblingName(target) : std::string();
}

bool MoveOverTarget(const std::string& partial, const std::string& target) {
  std::error_code error;
  std::filesystem::rename(partial, target, error);
  if (!error) return true;
  std::filesystem::remove(partial, error);
  return false;
}

CReplacementFile::CReplacementFile(const std::string& target, LineEnd lineEnd) : m_target(target) {
  m_partial = ReserveReplacementName(target);
  if (m_partial.empty()) return;
  m_writer = std::make_unique<CTextWriter>(m_partial, lineEnd);
  if (!m_writer->IsOpen()) Discard();
}

CReplacementFile::~CReplacementFile() { Discard(); }

bool CReplacementFile::Commit() {
  if (!IsOpen()) return false;
  if (!m_writer->Close()) {
    Discard();
    return false;
  }
  m_writer.reset();
  const bool moved = MoveOverTarget(m_partial, m_target);
  // The file has been renamed or its removal tried by now; clearing the name keeps the destructor
  // from deleting a file made under it later.
  m_partial.clear();
  return moved;
}

void CReplacementFile::Discard() {
  m_writer.reset();
  if (m_partial.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(m_partial, ignored);
  m_partial.clear();
}
