#pragma once
// A project's case folders on disk: their names and the names of the run files inside them,
// the scan that finds them and fills the case list, and the migration of a project written
// before case folders existed into its first case folder.
//
// Every name is formed from the project base path (project folder + "/" + project name):
//   case folder n   base path + "_Case-" + n, for n from 1 to 999
//   model file      case folder + "/" + project name + extension
//   run file        case folder + "/" + project name + "_Run-" + k + "(" + m + ")" + extension
// Files are always matched by comparing names from a folder listing, never through a pattern
// built from a project or case name, so any character in those names is an ordinary one.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/CaseInfo.h"
#include "model/NamedList.h"

class CGlobalSettings;

// The run number k of a run file name: the text after the first "Run-" up to the first "("
// that follows, read as atoi does ("Run- 7(0)" gives 7, "Run-x(0)" gives 0). False when the
// name holds no "Run-" or no "(" after it.
bool RunNumberFromFileName(std::string_view fileName, int& number);

// How far past the highest run a case records the run number of a file name may lie and still
// name one of the case's runs. The case information file keeps a record for every number up to
// its highest run, so no file name can make it grow by more.
inline constexpr int kRunNumberReach = 10000;

// Whether the run number of a file name names a run of a case whose highest recorded run is
// `highestRecorded`: no more than kRunNumberReach past it.
bool IsRunOfCase(int number, int highestRecorded);

// The names in each case folder, by case number, as one listing took them; under
// kProjectFolderListing, the names in the project folder.
using CaseFolderListings = std::map<int, std::vector<std::string>>;
constexpr int kProjectFolderListing = 0;

// Rereads the parameter files of the project folder (under the project name) and writes them
// into the new case folder; supplied by the owner of the model parameter set.
using ParameterRewrite =
    std::function<void(const std::string& projectFolder, const std::string& projectName,
                       const std::string& caseFolder)>;

class CCaseFolders {
 public:
  static constexpr int kFirstCaseNumber = 1;
  static constexpr int kLastCaseNumber = 999;

  explicit CCaseFolders(const std::string& basePath);

  const std::string& GetBasePath() const { return m_basePath; }
  const std::string& GetProjectFolder() const { return m_projectFolder; }
  const std::string& GetProjectName() const { return m_projectName; }

  static bool IsCaseNumber(int number) {
    return number >= kFirstCaseNumber && number <= kLastCaseNumber;
  }
  static std::string CaseName(int number) { return "Case-" + std::to_string(number); }
  static std::string RunName(int number) { return "Run-" + std::to_string(number); }
  // n of a name "Case-" + n with n in 1 to 999; 0 for any other name.
  static int CaseNumberOfName(std::string_view name);

  // The names in a folder (files and folders), in byte order; none when it cannot be listed.
  // Every search for the files of a project or case goes through this one listing.
  static std::vector<std::string> ListFolder(const std::string& folder);

  // Empty for a number outside 1 to 999: such a case has no folder.
  std::string CaseFolder(int number) const;
  std::string CaseFile(int number, const std::string& extension) const;

  // N of case n's case information file: the highest run it records, 0 when it has none or
  // cannot be read.
  int HighestRecordedRun(int number) const;

  // The highest n whose case folder holds an entry named with the project name at its start;
  // 0 when there is none. Gaps are allowed.
  int FindHighestCaseNumber() const;
  // The same, keeping the listing of the project folder and of each case folder it looked
  // into.
  int FindHighestCaseNumber(CaseFolderListings& listings) const;

  // Copies the model files that lie beside the project file into "<name>_Case-1" and marks
  // the migration in the settings (case Case-1, runs Run-1). Nothing in the project folder is
  // moved, deleted or overwritten. Does nothing for a base path without a project name.
  void MigrateIntoFirstCase(CGlobalSettings& settings, const ParameterRewrite& rewrite) const;

  // Finds the case folders (migrating a project without any first), then refills `cases`
  // with one case per number from 1 to the highest found: its note, mesh size and runs read
  // from disk. Returns the highest case number, the project's case count; 0 (no cases, nothing
  // touched on disk) for a base path without a project name.
  int ScanCases(CNamedList<CCaseInfo>& cases, CGlobalSettings& settings,
                const ParameterRewrite& rewrite) const;
  // The same, handing back the listing of each case folder from 1 to the highest that the scan
  // read its runs from (taken after any migration), and that of the project folder when no
  // migration changed it, so that nobody needs to list them again.
  int ScanCases(CNamedList<CCaseInfo>& cases, CGlobalSettings& settings,
                const ParameterRewrite& rewrite, CaseFolderListings& listings) const;

 private:
  // Reads the note file, or without one the mesh size and the default note.
  void ReadCaseNote(CCaseInfo& caseInfo) const;
  // Adds a succeeded run for each result file of the case with this extension whose run is one
  // of the case's (IsRunOfCase against `highestRecorded`). names: the listing of the case folder.
  void AddFinishedRuns(CCaseInfo& caseInfo, const std::vector<std::string>& names,
                       const std::string& extension, int highestRecorded) const;
  // Copies the run result files of the project folder with this extension, each with its
  // copies of the boundary and parameter files, into `caseFolder`.
  void CopyRunFiles(const std::string& caseFolder, const std::string& extension) const;

  std::string m_basePath;
  std::string m_projectFolder;
  std::string m_projectName;
};
