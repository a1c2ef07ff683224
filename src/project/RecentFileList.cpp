/*
 * Keeps a short list of paths in memory and mirrors it to the profile. ReadList replaces the list
 * with the stored entries, while Add and Remove change it and write every slot back. ReadList
 * should therefore come before the first change, or the stored entries are overwritten. Without a
 * profile the list still works but is not stored.
 */
#include "project/RecentFileList.h"

#include <algorithm>

#include "io/Paths.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kSection = "Recent File List";

std::string EntryKey(int index) { return "File" + std::to_string(index + 1); }

IProfile* Profile() { return g_pPlatform ? g_pPlatform->profile : nullptr; }

// A menu text shows "&&" as one '&' and takes a single one as the mnemonic's mark.
std::string ShownInMenu(const std::string& text) {
  std::string shown;
  for (char c : text) {
    if (c == '&') shown += '&';
    shown += c;
  }
  return shown;
}

}  // namespace

void CRecentFileList::ReadList() {
  m_files.clear();
  IProfile* profile = Profile();
  if (!profile) return;
  for (int index = 0; index < kSize; ++index) {
    const std::string path = profile->GetString(kSection, EntryKey(index), std::string());
    // Repeated paths are dropped and later ones move up: "a", "", "a", "b" gives "a", "b".
    if (!path.empty() && std::find(m_files.begin(), m_files.end(), path) == m_files.end())
      m_files.push_back(path);
  }
}

std::string CRecentFileList::GetDisplayName(int index) const {
  if (index < 0 || index >= GetSize()) return std::string();
  const std::string& path = (*this)[index];
  const std::string name = FileNameOf(path);
  const bool nameShared = std::count_if(m_files.begin(), m_files.end(), [&](const std::string& f) {
                            return FileNameOf(f) == name;
                          }) > 1;
  // For index 1 and "R&D.geo" the text is "&2 R&&D.geo".
  return "&" + std::to_string(index + 1) + " " + ShownInMenu(nameShared ? path : name);
}

void CRecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  // Erasing first keeps the path single: adding "c" to "a", "b", "c" gives "c", "a", "b". Paths
  // are compared exactly, so another spelling is another entry.
  m_files.erase(std::remove(m_files.begin(), m_files.end(), path), m_files.end());
  m_files.insert(m_files.begin(), path);
  if (GetSize() > kSize) m_files.resize(kSize);
  WriteList();
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= GetSize()) return;
  m_files.erase(m_files.begin() + index);
  WriteList();
}

void CRecentFileList::WriteList() const {
  IProfile* profile = Profile();
  if (!profile) return;
  // Slots left empty are written empty, so that an entry removed stays removed.
  for (int index = 0; index < kSize; ++index)
    profile->SetString(kSection, EntryKey(index), index < GetSize() ? (*this)[index] : "");
}
