#pragma once
// The final results of a case's runs that the user can choose from: every flow (or sediment)
// results file of the case folder whose name carries a run label and whose header reads,
// each offered by the results time at its start and its run number. The listing also finds
// the highest run number of the case, which names the next run.

#include <string>
#include <vector>

enum class RunResultsFamily { Flow, Sediment };

struct RunResultsEntry {
  std::string path;  // the file in the case folder
  int runNumber = 0;
  // The run whose result this run started from (the m of "Run-k(m)"); 0 from rest.
  int parentNumber = 0;
  double time = 0.0;  // the results time at the start of the file, seconds
  std::string text;   // "<time>s (Run-<n>)"
};

struct RunResultsListing {
  // Files of the family's name form, listed or not: with none the choice is not offered at all.
  int matchingFiles = 0;
  // In name (byte) order; each entry is its own file, so the entry chosen is the file loaded.
  std::vector<RunResultsEntry> entries;
  // The highest run number of any file of the name form that carries one, also of a file whose
  // header cannot be read: its run exists, so the next run must not take its number. 0 for none.
  int highestRunNumber = 0;
};

// The files of case `caseNumber` of the project at `basePath` (project folder + "/" + project
// name) named "<project>_Run...<extension>", the extension ".flw" or ".sdm", or ".flw3d" or
// ".sdm3d" in the 3D model. A file whose run number ("Run-" and a "(" after it, read after the
// project name) or header (flow: the time, a double and an int; sediment: the time) is missing
// gets no entry; the parent number is the integer after that "(". A run number far past the
// runs the case's information file records (IsRunOfCase) names no run of the case: its file
// gets no entry and leaves the highest run number alone. Nothing matches for a base path
// without a project name or a case number outside the case range.
RunResultsListing ListRunResults(RunResultsFamily family, const std::string& basePath,
                                 int caseNumber, bool threeD);
