#pragma once
// Writing a file that takes the place of another. The text goes into a new file beside the
// target, which takes the target's name only once everything has been written: a write that
// fails half way leaves the old file exactly as it was.

#include <memory>
#include <string>

#include "io/TextWriter.h"

// The same detour for files that are not written as text (pictures, movies): an empty new file
// beside the target under a name nobody uses, or "" when the target may not be written or no
// such file could be made.
std::string ReserveReplacementName(const std::string& target);
// Moves the finished new file over the target; on failure the new file goes and the target
// stays.
bool MoveOverTarget(const std::string& partial, const std::string& target);

class CReplacementFile {
 public:
  explicit CReplacementFile(const std::string& target, LineEnd lineEnd = LineEnd::Lf);
  // Without Commit the partial file goes and the target stays.
  ~CReplacementFile();
  CReplacementFile(const CReplacementFile&) = delete;
  CReplacementFile& operator=(const CReplacementFile&) = delete;

  // False when the target exists but may not be written (a read-only file counts as one that
  // cannot be opened for writing, as it would without the detour), or no file could be made
  // beside it.
  bool IsOpen() const { return m_writer != nullptr && m_writer->IsOpen(); }
  CTextWriter& Writer() { return *m_writer; }

  // Closes the new file and moves it over the target; false when any write or the move failed,
  // and the target is then untouched.
  bool Commit();

 private:
  void Discard();

  std::string m_target;
  std::string m_partial;
  std::unique_ptr<CTextWriter> m_writer;
};
