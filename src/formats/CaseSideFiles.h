#pragma once
// The side files of the sand-bag and levee process in a case folder, set back to their resting
// state whenever the case's mesh is shown: "<name>.sandbg10" (the bag being placed, "0 0 0"),
// "<name>.leveebed" (no levee breach, "0") and "<name>.un_sdg" (the bags a run left behind,
// read when it is there, else started as an empty list "0"). Lines end with LF, like the
// ".model" file beside them; a file that cannot be opened is skipped without a message.

#include <string>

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
