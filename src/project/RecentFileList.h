#pragma once
// The files opened last, newest first, as the File menu lists them. The profile keeps them
// between runs, in section "Recent File List" as entries "File1" to "File4".

#include <string>
#include <vector>

class CRecentFileList {
 public:
  static constexpr int kSize = 4;

  // Takes the entries from the profile; empty ones are skipped, those past the fourth ignored.
  void ReadList();

  int GetSize() const { return static_cast<int>(m_files.size()); }
  // index: 0 for the newest, below GetSize().
  const std::string& operator[](int index) const {
    return m_files[static_cast<std::size_t>(index)];
  }

  // The menu text of the entry: its number as the mnemonic, then the file name ("&1 river.geo"),
  // or the whole path when another entry has the same file name. Empty for an index that holds
  // no file.
  std::string GetDisplayName(int index) const;

  // The path becomes the newest entry, once; the oldest beyond four drops out. The profile is
  // written at once.
  void Add(const std::string& path);
  void Remove(int index);

 private:
  void WriteList() const;

  std::vector<std::string> m_files;
};
