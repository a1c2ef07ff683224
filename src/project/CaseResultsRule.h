#pragma once
// Which files of a case folder are the solver's results, as a change of the mesh size makes
// them unusable. A results file is named with the project name, optionally "_Run-" and a run
// label, then one whole results extension: "river.flw", "river_Run-2(1).flw", "river.his". A
// name that only contains such an extension ("river.flw_pmt", "river.history.txt") is another
// kind of file, and stays. Only regular files of the case folder itself count.

#include <string>
#include <string_view>
#include <vector>

bool IsCaseResultsFile(std::string_view name, std::string_view projectName);

// The names of the results files in the case folder, in the order of its listing.
std::vector<std::string> ListCaseResultsFiles(const std::string& caseFolder,
                                              const std::string& projectName);

// Deletes the results files of the case folder; a file that cannot be deleted is left.
// Returns how many were deleted.
int DeleteCaseResultsFiles(const std::string& caseFolder, const std::string& projectName);
