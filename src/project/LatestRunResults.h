#pragma once
// The newest run results of a case folder: which flow and which sediment results file a case
// shows when it is loaded, the run names the settings keep, and the statuses its runs get
// because their results are on disk. The choice is a function of the names and times a listing
// found, so that it does not depend on the disk; the lister beside it makes that listing.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ResultsFileEntry {
  std::string name;  // bare file name inside the case folder
  std::filesystem::file_time_type lastWriteTime;
};

// The results files of a case folder, each family in the order the choice meets them.
struct ResultsFileListing {
  std::vector<ResultsFileEntry> flow;
  std::vector<ResultsFileEntry> sediment;
};

// Final results: ".flw" and ".sdm", or ".flw3d" and ".sdm3d" in the 3D model.
const char* FlowResultsExtension(bool threeD);
const char* SedimentResultsExtension(bool threeD);

// The files of `caseFolder` whose names begin with the project name and end with the
// family's extension, in name (byte) order: the order decides between equal times, so the same
// folder gives the same choice on every file system. Empty families for a folder that cannot be
// listed.
ResultsFileListing ListRunResultsFiles(const std::string& caseFolder,
                                       const std::string& projectName, bool threeD);

// Data kinds and stages of the activation (2D flow final results 2/3, 2D sediment 3/2,
// 3D flow 7/2, 3D sediment 9/2).
struct ResultsActivation {
  int dataKind = 0;
  int stage = 0;
};

struct LatestRunResults {
  // The files to show, bare names in the case folder; empty for none. When both families have
  // results, only the one of the higher run number is kept; on equal numbers both are.
  std::string flowFile;
  std::string sedimentFile;
  // Run numbers of the newest file of each family (0 when the family has none), also for a
  // family whose file gave way to the other's.
  int flowRunNumber = 0;
  int sedimentRunNumber = 0;
  // What flowRunName and sedimentRunName become; none leaves the setting as it was.
  std::optional<std::string> flowRunName;
  std::optional<std::string> sedimentRunName;
  // Run name and status (2, succeeded) for every results file with a run number, in the order
  // met: flow files, then sediment files. A run of the case that carries one of these names
  // takes the status.
  std::vector<std::pair<std::string, int>> runStatuses;
  // How each kept file is activated, and whether the results check runs first (2D only).
  ResultsActivation flowActivation;
  ResultsActivation sedimentActivation;
  bool checkBeforeActivation = true;
};

// Within each family, a file counts when its name carries a run number ("Run-" and a "(" after
// it) and is no flow parameter file; the newest is the first one of the latest last-write
// time, so on equal times the one listed first stays.
LatestRunResults ChooseLatestRunResults(const ResultsFileListing& listing, bool threeD);
