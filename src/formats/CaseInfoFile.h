#pragma once
// The case information file <name>.cif of a case folder:
//   Imax TAB Jmax
//   changes TAB from
//   N
//   N pairs of lines, one pair per run number k = 1..N:
//     from-flow run TAB from-sediment run
//     run option TAB run status
//   the notes
// Run entries are positional; run names are not stored. Neither reading nor writing shows a
// message.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"

class CCaseInfo;

struct CaseRunEntry {
  int number = 0;  // k: the k-th pair of lines
  int fromFlowRun = 0;
  int fromSedimentRun = 0;
  int runOption = 0;
  int runStatus = 0;
};

struct CaseInfoFileContent {
  int imax = 0;
  int jmax = 0;
  int changes = 0;
  int from = 0;
  // N. Every number from 1 to N has its pair of lines; a number without an entry in `runs` is
  // written as two lines of zeros.
  int runCount = 0;
  std::vector<CaseRunEntry> runs;  // by number, ascending, none above runCount
  std::string notes;  // as read: the first 100 lines of at most 500 characters, joined by LF
};

// Missing when the file cannot be opened; Refused (no message) when its run count is more
// than the file can hold. A file that ends early leaves the fields it lacks at 0. The runs
// read are 1 to N, each with an entry.
FileRead<CaseInfoFileContent> ReadCaseInfoFile(const std::string& path);
// Missing when the file cannot be created, Refused when a write fails.
FileOutcome WriteCaseInfoFile(const std::string& path, const CaseInfoFileContent& content);

// The case takes the file's sizes, notes and runs: its runs are replaced by runs 1 to N, run k
// named "Run-" + k.
void ApplyCaseInfo(const CaseInfoFileContent& content, CCaseInfo& caseInfo);
// What the file holds of the case. N is the run count, raised to the highest number that
// follows "Run-" in the run names; number k is written with the first run from the head that
// has it. The case's order is left alone.
CaseInfoFileContent CaseInfoFileContentOf(const CCaseInfo& caseInfo);

// The case's reading and writing of its file: 1 on success; 0 when the file cannot be opened
// or created (or, reading, its run count cannot be right), and then the case is left as it was.
// Writing looks each number up with a move to the front, so the runs written end at the front
// of the case's list, the highest number at the head, as the Case Properties dialog then
// lists them.
int ReadCaseInfoFile(CCaseInfo& caseInfo, const std::string& path);
int WriteCaseInfoFile(CCaseInfo& caseInfo, const std::string& path);
