#pragma once
// The side files of the sand-bag and levee process in a case folder, set back to their resting
// state whenever the case's mesh is shown: "<name>.sandbg10" (the bag being placed, "0 0 0"),
// "<name>.leveebed" (no levee breach, "0") and "<name>.un_sdg" (the bags a run left behind,
// read when it is there, else started as an empty list "0"). Lines end with LF, like the
// ".model" file beside them; a file that cannot be opened is skipped without a message.

#include <optional>
#include <string>
#include <vector>

class CSandBagList;

// case folder + "/" + project name + extension (extension with its dot).
std::string CaseSideFilePath(const std::string& caseFolder, const std::string& projectName,
                             const std::string& extension);

// One line "0", TAB, "0", TAB, "0", replacing the file; 1 when written.
int ResetSandBagStateFile(const std::string& path);
// One line "0", replacing the file; 1 when written.
int ResetLeveeBedFile(const std::string& path);

enum class LeftSandBagFileResult { Read, Created, Neither };

// An existing file is read into `list` (and never rewritten); a missing one is created holding
// one line "0" and the list stays as it is.
LeftSandBagFileResult ReadOrCreateLeftSandBagFile(const std::string& path, CSandBagList& list);

// The first line of a ".sandbg10" as the solver leaves it: the report count (negative for a
// step to acknowledge), a value the view does not use, and the step's time.
struct SandBagReport {
  int count = 0;
  int unused = 0;
  double time = 0.0;
};

// Nothing when the file is missing or unreadable, or when its first line does not start with
// two whole numbers and a number (a line the solver is still writing).
std::optional<SandBagReport> ReadSandBagReport(const std::string& path);

// One node of a ".leveebed": its 1-based I and J and its initial bed elevation.
struct LeveeBedRecord {
  int i = 0;
  int j = 0;
  double z = 0.0;
};

// The record count, then one line "I<TAB>J<TAB>z" (z fixed with 8 decimals) per record. The
// file is written beside and moved over the old one, so that a reader never sees half of it;
// false (the old file untouched) when that fails.
bool WriteLeveeBedFile(const std::string& path, const std::vector<LeveeBedRecord>& records);

// The acknowledgement "0<TAB>1<TAB>t" (t in six significant digits) in place of the report, only
// while the file is there; written beside and moved over like the levee-bed file. False when
// nothing was written.
bool AcknowledgeSandBagReport(const std::string& path, double time);
