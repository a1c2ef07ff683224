/*
 * Finds a project's files in case folders by name alone, without opening them. Files, RunFiles and
 * HasModelFile go through Listing, which asks CCaseFolders for a folder once and then answers from
 * the cache; KeepListing can fill that cache beforehand.
 */
#include "project/CaseFileSearch.h"

#include <cctype>
#include <utility>

#include "project/CaseFolders.h"

namespace {

// The casts matter: tolower is undefined for negative char values, which bytes above 127 can be.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

// The reference stays good while other folders are added, as an unordered_map does not move its
// elements when it rehashes.
const std::vector<std::string>& CCaseFileSearch::Listing(const std::string& folder) {
  auto found = m_listings.find(folder);
  if (found == m_listings.end())
    found = m_listings.emplace(folder, CCaseFolders::ListFolder(folder)).first;
  return found->second;
}

void CCaseFileSearch::KeepListing(const std::string& folder, std::vector<std::string> names) {
  m_listings.try_emplace(folder, std::move(names));
}

std::vector<std::string> CCaseFileSearch::Files(const std::string& folder,
                                                std::string_view extension) {
  std::vector<std::string> files;
  // With an empty project name, any file called just like the extension would match, so nothing is
  // returned.
  if (m_projectName.empty()) return files;
  for (const std::string& name : Listing(folder)) {
    if (name.size() != m_projectName.size() + extension.size()) continue;
    if (!name.starts_with(m_projectName)) continue;
    if (EqualIgnoringCase(std::string_view(name).substr(m_projectName.size()), extension))
      files.push_back(name);
  }
  return files;
}

std::vector<std::string> CCaseFileSearch::RunFiles(const std::string& folder,
                                                   std::string_view extension) {
  constexpr std::string_view run = "_Run";
  std::vector<std::string> files;
  if (m_projectName.empty()) return files;
  for (const std::string& name : Listing(folder)) {
    // Keeps "_Run" and the extension from overlapping: for "reach" and ".flw" a name needs 5 + 4 +
    // 4 = 13 characters, which "reach_Run.flw" just meets.
    if (name.size() < m_projectName.size() + run.size() + extension.size()) continue;
    if (!name.starts_with(m_projectName)) continue;
    const std::string_view rest = std::string_view(name).substr(m_projectName.size());
    if (EqualIgnoringCase(rest.substr(0, run.size()), run) &&
        EqualIgnoringCase(rest.substr(rest.size() - extension.size()), extension))
      files.push_back(name);
  }
  return files;
}

bool CCaseFileSearch::HasModelFile(const std::string& folder) {
  if (m_projectName.empty()) return false;
  const std::string prefix = m_projectName + ".";
  for (const std::string& name : Listing(folder))
    if (name.starts_with(prefix)) return true;
  return false;
}
