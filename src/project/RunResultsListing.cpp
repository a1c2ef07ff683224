#include "project/RunResultsListing.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "io/LineReader.h"
#include "io/NumberFormat.h"
#include "io/TextFields.h"
#include "project/CaseFolders.h"
#include "project/LatestRunResults.h"

namespace {

// The results time that starts the file; false when the header is cut or malformed, since a
// time read from such a file would name results that cannot be loaded.
bool ReadResultsTime(RunResultsFamily family, const std::string& path, double& time) {
  CLineReader reader(path);
  if (!reader.IsOpen() || !reader.ReadDouble(time)) return false;
  if (family == RunResultsFamily::Sediment) return true;
  double second = 0.0;
  int count = 0;
  return reader.ReadDouble(second) && reader.ReadInt(count);
}

// The m of "Run-k(m)": the integer after the "(" that follows the first "Run-", read as atoi
// does up to the ")"; the name is known to hold both.
int ParentNumberFromFileName(std::string_view fileName) {
  const std::string_view afterRun = fileName.substr(fileName.find("Run-") + 4);
  const std::string_view afterParenthesis = afterRun.substr(afterRun.find('(') + 1);
  return ParseInt(afterParenthesis.substr(0, afterParenthesis.find(')')));
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

RunResultsListing ListRunResults(RunResultsFamily family, const std::string& basePath,
                                 int caseNumber, bool threeD) {
  RunResultsListing listing;
  const CCaseFolders folders(basePath);
  const std::string& projectName = folders.GetProjectName();
  const std::string caseFolder = folders.CaseFolder(caseNumber);
  if (projectName.empty() || caseFolder.empty()) return listing;

  const int recorded = folders.HighestRecordedRun(caseNumber);
  const std::string prefix = projectName + "_Run";
  const std::string_view extension = family == RunResultsFamily::Flow
                                         ? FlowResultsExtension(threeD)
                                         : SedimentResultsExtension(threeD);
  for (const std::string& name : CCaseFolders::ListFolder(caseFolder)) {
    if (name.size() < prefix.size() + extension.size() || !name.starts_with(prefix) ||
        !name.ends_with(extension))
      continue;
    const std::string path = caseFolder + "/" + name;
    if (!IsFile(path)) continue;
    ++listing.matchingFiles;
    int runNumber = 0;
    // Read after the project name, so that a "Run-" inside that name is no run number.
    const std::string_view label = std::string_view(name).substr(projectName.size());
    if (!RunNumberFromFileName(label, runNumber) || !IsRunOfCase(runNumber, recorded)) continue;
    listing.highestRunNumber = std::max(listing.highestRunNumber, runNumber);
    double time = 0.0;
    if (!ReadResultsTime(family, path, time)) continue;
    listing.entries.push_back({path, runNumber, ParentNumberFromFileName(label), time,
                               FormatGeneral(time) + "s (Run-" + std::to_string(runNumber) + ")"});
  }
  return listing;
}
