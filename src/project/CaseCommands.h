#pragma once
// The folder work of the case commands of the File View: a new case folder with the project's
// geometry, the copy of one case into a new one, the deletion of a case and of one run's
// results file. Every case path is formed by CCaseFolders, so a command never reaches a folder
// that is no case of the project. What could not be done is handed back for the caller to
// report; nothing here shows a message.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class CCaseFolders;

// What a piece of case folder work could not do, each by its path.
struct CaseFolderWork {
  // New and Clone: the new case folder exists (made now or found), so the case may be added.
  bool folderReady = false;
  std::vector<std::string> failedFolders;
  std::vector<std::string> failedCopies;
  std::vector<std::string> failedDeletions;

  bool AllDone() const {
    return failedFolders.empty() && failedCopies.empty() && failedDeletions.empty();
  }
};

// --- New
// Makes case folder `number` (1 to 999) and copies the project's geometry (base path + ".geo")
// into it, over an older copy. A project without that geometry gets the folder alone; that is
// no failure.
CaseFolderWork CreateCaseFolder(const CCaseFolders& folders, int number);

// --- Clone
// The questions that stand between a file and its copy.
enum class CloneQuestion { None, FlowHistory, SedimentHistory };

// One rule of the clone: kind equals holds for the project name followed by one of the texts
// exactly, kind contains for one of the texts anywhere in the name; both case-sensitive.
struct CloneRule {
  enum Kind { Equals, Contains };
  Kind kind;
  std::vector<std::string_view> texts;
  CloneQuestion question = CloneQuestion::None;
};

// The rules in the order they are tested.
std::span<const CloneRule> CloneRules();

// A file of the source case that the clone takes, or may take after its question.
struct CloneFile {
  std::string name;
  CloneQuestion question = CloneQuestion::None;
};

// The files of case `sourceNumber` whose name begins with the project name and that some rule
// takes, in name order: those a rule takes without a question carry CloneQuestion::None, the
// others the question of the first rule that takes them. Sub-folders and files that no rule
// takes (the case note, the solver's "case" file, intermediate results) are left out.
std::vector<CloneFile> PlanCaseClone(const CCaseFolders& folders, int sourceNumber);

// Makes case folder `targetNumber` and copies into it, from case folder `sourceNumber`, each
// planned file whose question is None or answered Yes (listed in `yes`), under its own name
// over an older copy. Nothing is copied when the folder cannot be made.
CaseFolderWork CloneCaseFiles(const CCaseFolders& folders, int sourceNumber, int targetNumber,
                              const std::vector<CloneFile>& plan,
                              const std::vector<CloneQuestion>& yes);

// --- Delete
// Deletes the files of case folder `number` (sub-folders are neither entered nor removed), the
// solver's "case" file, the folder itself when it is then empty, and the files of the project
// folder named base path + "_Case-" + number that the case name does not continue with a digit
// (case 2 takes "reach_Case-2.txt", never "reach_Case-20.txt").
CaseFolderWork DeleteCaseFiles(const CCaseFolders& folders, int number);

// Deletes one run's results file, which must lie directly in case folder `caseNumber` and be
// named after the project; any other path is refused as a failed deletion. A file already gone
// is no failure.
CaseFolderWork DeleteRunResultsFile(const CCaseFolders& folders, int caseNumber,
                                    const std::string& path);
