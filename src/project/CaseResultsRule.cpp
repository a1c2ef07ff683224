#include "project/CaseResultsRule.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "project/CaseFolders.h"

namespace {

namespace fs = std::filesystem;

// The final, intermediate and history results of the 2D flow, sediment, water-quality and
// chemical models and of the 3D flow and suspended load. The 3D concentration and cohesive
// results are not among them: they stay.
constexpr std::array<std::string_view, 16> kResultsExtensions = {
    ".flw",    ".mdw",     ".his",                                              // 2D flow
    ".sdm",    ".mds",     ".sed",                                              // sediment
    ".wq_mdw", ".wq_his1",                                                      // water quality
    ".ch_mdw", ".ch_his",                                                       // chemicals
    ".flw3d",  ".mdw3d",   ".flw3d_his", ".sdm3d", ".sdm3d_his", ".sdm_mdw3d",  // 3D
};

constexpr std::string_view kRunPrefix = "_Run-";

bool IsResultsExtension(std::string_view extension) {
  return std::find(kResultsExtensions.begin(), kResultsExtensions.end(), extension) !=
         kResultsExtensions.end();
}

}  // namespace

bool IsCaseResultsFile(std::string_view name, std::string_view projectName) {
  if (projectName.empty() || !name.starts_with(projectName)) return false;
  std::string_view rest = name.substr(projectName.size());
  if (rest.starts_with(kRunPrefix)) {
    rest.remove_prefix(kRunPrefix.size());
    // The run label ends where the extension begins; it cannot be empty.
    const std::size_t dot = rest.find('.');
    if (dot == 0 || dot == std::string_view::npos) return false;
    rest.remove_prefix(dot);
  }
  return IsResultsExtension(rest);
}

std::vector<std::string> ListCaseResultsFiles(const std::string& caseFolder,
                                              const std::string& projectName) {
  std::vector<std::string> results;
  for (const std::string& name : CCaseFolders::ListFolder(caseFolder)) {
    if (!IsCaseResultsFile(name, projectName)) continue;
    // A link is not followed: whatever it points at is no file of this case.
    std::error_code error;
    if (fs::symlink_status(fs::path(caseFolder) / name, error).type() == fs::file_type::regular)
      results.push_back(name);
  }
  return results;
}

int DeleteCaseResultsFiles(const std::string& caseFolder, const std::string& projectName) {
  int deleted = 0;
  for (const std::string& name : ListCaseResultsFiles(caseFolder, projectName)) {
    std::error_code error;
    if (fs::remove(fs::path(caseFolder) / name, error)) ++deleted;
  }
  return deleted;
}
