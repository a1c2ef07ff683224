/*
 * Chooses which run's flow and sediment results of a case folder are shown. The listing step
 * gathers the files with their write times, and the choice then works on that list without going
 * to the disk. Within a family the file written last wins; between the families the higher run
 * number does. Both steps need the same threeD flag, since it selects the extensions in one and
 * the activations in the other.
 */
#include "project/LatestRunResults.h"

#include <string_view>
#include <system_error>

#include "project/CaseFolders.h"

namespace fs = std::filesystem;

namespace {

// Results have status 2 (succeeded): their files are on disk, whatever the family.
constexpr int kResultsOnDiskStatus = 2;

// The flow parameter file shares the flow results' name stem.
constexpr std::string_view kFlowParameterExtension = ".flw_pmt";

// Stays null and 0 when no file qualifies. The entry points into the scanned list, which must
// outlive it.
struct NewestFile {
  const ResultsFileEntry* entry = nullptr;
  int runNumber = 0;
};

NewestFile ScanFamily(const std::vector<ResultsFileEntry>& files, bool skipParameterFiles,
                      std::vector<std::pair<std::string, int>>& runStatuses) {
  NewestFile newest;
  for (const ResultsFileEntry& file : files) {
    if (skipParameterFiles && file.name.find(kFlowParameterExtension) != std::string::npos)
      continue;
    int runNumber = 0;
    if (!RunNumberFromFileName(file.name, runNumber)) continue;
    // Time decides, not the run number: run 3 written again after run 5 is the newest. On equal
    // times the file listed first stays.
    if (!newest.entry || file.lastWriteTime > newest.entry->lastWriteTime) {
      newest.entry = &file;
      newest.runNumber = runNumber;
    }
    // Added for each numbered file, newest or not, so a run with both flow and sediment files
    // appears twice.
    runStatuses.emplace_back(CCaseFolders::RunName(runNumber), kResultsOnDiskStatus);
  }
  return newest;
}

void AddMatches(const std::string& caseFolder, const std::string& name,
                const std::string& projectName, std::string_view extension,
                std::vector<ResultsFileEntry>& family) {
  // The extension must end the name, so ".flw" does not pick up ".flw3d" files and 2D and 3D
  // results stay apart.
  if (!name.starts_with(projectName) || !name.ends_with(extension)) return;
  const fs::path path = fs::path(caseFolder) / name;
  std::error_code error;
  // A folder of that name holds no results; a file gone since the listing shows nothing.
  if (!fs::is_regular_file(path, error)) return;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return;
  family.push_back({name, time});
}

}  // namespace

const char* FlowResultsExtension(bool threeD) { return threeD ? ".flw3d" : ".flw"; }
const char* SedimentResultsExtension(bool threeD) { return threeD ? ".sdm3d" : ".sdm"; }

ResultsFileListing ListRunResultsFiles(const std::string& caseFolder,
                                       const std::string& projectName, bool threeD) {
  ResultsFileListing listing;
  for (const std::string& name : CCaseFolders::ListFolder(caseFolder)) {
    AddMatches(caseFolder, name, projectName, FlowResultsExtension(threeD), listing.flow);
    AddMatches(caseFolder, name, projectName, SedimentResultsExtension(threeD), listing.sediment);
  }
  return listing;
}

LatestRunResults ChooseLatestRunResults(const ResultsFileListing& listing, bool threeD) {
  LatestRunResults chosen;
  const NewestFile flow = ScanFamily(listing.flow, true, chosen.runStatuses);
  const NewestFile sediment = ScanFamily(listing.sediment, false, chosen.runStatuses);
  chosen.flowRunNumber = flow.runNumber;
  chosen.sedimentRunNumber = sediment.runNumber;
  // Names and numbers are kept for both families, even when one family's file is then not shown.
  if (flow.entry) chosen.flowRunName = CCaseFolders::RunName(flow.runNumber);
  if (sediment.entry) chosen.sedimentRunName = CCaseFolders::RunName(sediment.runNumber);
  // Only the later run's results are shown; a run that made both shows both.
  if (flow.entry && flow.runNumber >= sediment.runNumber) chosen.flowFile = flow.entry->name;
  // With flow at run 4 and sediment at run 6 only the sediment file is set; with both at 6 each
  // test holds. A family without files counts as run 0.
  if (sediment.entry && sediment.runNumber >= flow.runNumber)
    chosen.sedimentFile = sediment.entry->name;
  chosen.checkBeforeActivation = !threeD;
  chosen.flowActivation = threeD ? ResultsActivation{7, 2} : ResultsActivation{2, 3};
  chosen.sedimentActivation = threeD ? ResultsActivation{9, 2} : ResultsActivation{3, 2};
  return chosen;
}
