#pragma once
// The searches of the tree builders for the files of a project's cases, over the one folder
// listing. The project name must match exactly; the extension (and the "_Run" of a run file) is
// compared without regard to letter case, so ".Sed_pmt" finds "reach.sed_pmt". Each folder is
// listed once for the life of the search, and files come in the listing's (byte) order.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CCaseFileSearch {
 public:
  explicit CCaseFileSearch(std::string projectName) : m_projectName(std::move(projectName)) {}

  // The names project name + extension.
  std::vector<std::string> Files(const std::string& folder, std::string_view extension);
  // The run files: project name + "_Run" + anything + extension.
  std::vector<std::string> RunFiles(const std::string& folder, std::string_view extension);
  // Whether the folder holds a model file of the project: a name of project name + ".".
  bool HasModelFile(const std::string& folder);
  // Takes a listing of the folder made elsewhere (by ListFolder, as nothing changed since) in
  // place of listing it again; a folder already listed keeps its listing.
  void KeepListing(const std::string& folder, std::vector<std::string> names);

 private:
  const std::vector<std::string>& Listing(const std::string& folder);

  std::string m_projectName;
  std::unordered_map<std::string, std::vector<std::string>> m_listings;
};
