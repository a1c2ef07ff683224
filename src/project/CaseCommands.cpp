#include "project/CaseCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "project/CaseFolders.h"

namespace fs = std::filesystem;

namespace {

using enum CloneRule::Kind;

const std::vector<CloneRule>& RuleTable() {
  static const std::vector<CloneRule> rules = {
      {Equals, {".geo"}},
      {Equals, {".bed"}},
      // Flow results of every run, and ".flw_pmt", ".flw3d" and their kin.
      {Contains, {".flw"}},
      {Equals, {".sed_pmt"}},
      {Equals, {".bank"}},
      {Equals, {".ldk"}},
      {Equals, {".mon"}},
      {Equals, {".sgp"}},
      {Equals, {".prs.F"}},
      {Equals, {".prs.I"}},
      {Equals, {".nsg"}},
      {Equals, {".rif"}},
      {Equals, {".flw_pmt"}},
      {Equals, {".shg"}},
      {Equals, {".dhg"}},
      {Equals, {".rcv"}},
      {Equals, {".wind"}},
      // Sediment results of every run.
      {Contains, {".sdm"}},
      // Histories can be large and belong to the runs of the source: the user decides.
      {Equals, {".his"}, CloneQuestion::FlowHistory},
      {Equals, {".sed"}, CloneQuestion::SedimentHistory},
      {Equals, {".geo_his"}},
      {Equals, {".pdis"}},
      {Contains, {".bbc"}},
      {Contains, {".sbc"}},
      {Contains, {".sdg"}},
      {Contains, {".sbag_inv"}},
      // The water-quality, chemical and cohesive families, as their files have been spelt.
      {Contains, {".wq_", ".WQ_", ".Wq_", ".wQ_"}},
      {Contains, {".ch_", ".CH_", ".Ch_", ".cH_"}},
      {Contains, {".cs_", ".CS_", ".Cs_", ".cS_"}},
      {Equals, {".id_bed"}},
      {Equals, {".levee"}},
      {Equals, {".fuz"}},
      {Equals, {".flw3d"}},
      {Equals, {".mdw3d"}},
      {Equals, {".pmt3d"}},
  };
  return rules;
}

bool RuleHolds(const CloneRule& rule, std::string_view fileName, std::string_view projectName) {
  return std::any_of(rule.texts.begin(), rule.texts.end(), [&](std::string_view text) {
    if (rule.kind == Contains) return fileName.find(text) != std::string_view::npos;
    return fileName.size() == projectName.size() + text.size() &&
           fileName.starts_with(projectName) && fileName.ends_with(text);
  });
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(fs::symlink_status(path, error));
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// Makes the folder, or finds it made.
bool MakeCaseFolder(const std::string& folder, CaseFolderWork& work) {
  std::error_code error;
  fs::create_directory(folder, error);
  work.folderReady = fs::is_directory(folder, error);
  if (!work.folderReady) work.failedFolders.push_back(folder);
  return work.folderReady;
}

// A missing source is nothing to copy; a source that exists and does not arrive is a failure.
void CopyInto(const std::string& source, const std::string& target, CaseFolderWork& work) {
  if (!IsRegularFile(source)) return;
  std::error_code error;
  if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error))
    work.failedCopies.push_back(source);
}

// Removes a file (never a folder); one that is gone already counts as removed.
void DeleteFile(const std::string& path, CaseFolderWork& work) {
  if (IsFolder(path)) return;
  std::error_code error;
  fs::remove(path, error);
  if (error || fs::exists(fs::symlink_status(path, error))) work.failedDeletions.push_back(path);
}

bool StartsWithCaseName(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return false;
  // The files of case 20 begin with the name of case 2 as well.
  return name.size() == prefix.size() || name[prefix.size()] < '0' || name[prefix.size()] > '9';
}

}  // namespace

std::span<const CloneRule> CloneRules() { return RuleTable(); }

CaseFolderWork CreateCaseFolder(const CCaseFolders& folders, int number) {
  CaseFolderWork work;
  const std::string folder = folders.CaseFolder(number);
  if (folder.empty() || folders.GetProjectName().empty()) return work;
  if (!MakeCaseFolder(folder, work)) return work;
  CopyInto(folders.GetBasePath() + ".geo", folders.CaseFile(number, ".geo"), work);
  return work;
}

std::vector<CloneFile> PlanCaseClone(const CCaseFolders& folders, int sourceNumber) {
  std::vector<CloneFile> plan;
  const std::string& projectName = folders.GetProjectName();
  const std::string source = folders.CaseFolder(sourceNumber);
  if (source.empty() || projectName.empty()) return plan;
  for (const std::string& name : CCaseFolders::ListFolder(source)) {
    if (!name.starts_with(projectName) || !IsRegularFile(source + "/" + name)) continue;
    bool taken = false;
    CloneQuestion question = CloneQuestion::None;
    for (const CloneRule& rule : RuleTable()) {
      if (!RuleHolds(rule, name, projectName)) continue;
      if (rule.question == CloneQuestion::None) {
        question = CloneQuestion::None;
        taken = true;
        break;
      }
      if (!taken) question = rule.question;
      taken = true;
    }
    if (taken) plan.push_back({name, question});
  }
  return plan;
}

CaseFolderWork CloneCaseFiles(const CCaseFolders& folders, int sourceNumber, int targetNumber,
                              const std::vector<CloneFile>& plan,
                              const std::vector<CloneQuestion>& yes) {
  CaseFolderWork work;
  const std::string source = folders.CaseFolder(sourceNumber);
  const std::string target = folders.CaseFolder(targetNumber);
  if (source.empty() || target.empty() || source == target || folders.GetProjectName().empty())
    return work;
  if (!MakeCaseFolder(target, work)) return work;
  for (const CloneFile& file : plan) {
    if (file.question != CloneQuestion::None &&
        std::find(yes.begin(), yes.end(), file.question) == yes.end())
      continue;
    // Only bare names of the source folder are copied, so nothing lands outside the new case.
    if (file.name.find('/') != std::string::npos || file.name == "." || file.name == "..") continue;
    const std::string from = source + "/" + file.name;
    if (!IsRegularFile(from)) {
      work.failedCopies.push_back(from);
      continue;
    }
    CopyInto(from, target + "/" + file.name, work);
  }
  return work;
}

CaseFolderWork DeleteCaseFiles(const CCaseFolders& folders, int number) {
  CaseFolderWork work;
  const std::string folder = folders.CaseFolder(number);
  if (folder.empty() || folders.GetProjectName().empty()) return work;

  // A case folder that is a link elsewhere is not this project's to empty.
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(folder, error))) {
    for (const std::string& name : CCaseFolders::ListFolder(folder))
      DeleteFile(folder + "/" + name, work);
    DeleteFile(folder + "/case", work);
    // Only an empty folder goes: what lies in its sub-folders stays.
    fs::remove(folder, error);
  }

  const std::string prefix = folders.GetProjectName() + "_" + CCaseFolders::CaseName(number);
  const std::string& projectFolder = folders.GetProjectFolder();
  for (const std::string& name : CCaseFolders::ListFolder(projectFolder))
    if (StartsWithCaseName(name, prefix)) DeleteFile(projectFolder + "/" + name, work);
  return work;
}

CaseFolderWork DeleteRunResultsFile(const CCaseFolders& folders, int caseNumber,
                                    const std::string& path) {
  CaseFolderWork work;
  const std::string folder = folders.CaseFolder(caseNumber);
  const fs::path file(path);
  const std::string name = file.filename().string();
  std::error_code error;
  const bool inCase = !folder.empty() && !folders.GetProjectName().empty() &&
                      name.starts_with(folders.GetProjectName()) &&
                      fs::equivalent(file.parent_path(), folder, error);
  if (!inCase) {
    // A file already gone from a folder that is gone too asks for nothing.
    if (!fs::exists(fs::symlink_status(file, error))) return work;
    work.failedDeletions.push_back(path);
    return work;
  }
  if (IsFolder(path))
    work.failedDeletions.push_back(path);
  else
    DeleteFile(path, work);
  return work;
}
