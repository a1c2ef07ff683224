#include "formats/CaseSideFiles.h"

#include "formats/SandBagFiles.h"
#include "io/Paths.h"
#include "io/TextWriter.h"

std::string CaseSideFilePath(const std::string& caseFolder, const std::string& projectName,
                             const std::string& extension) {
  return caseFolder + "/" + projectName + extension;
}

int ResetSandBagStateFile(const std::string& path) {
  CTextWriter writer(path);
  writer.Int(0).Tab().Int(0).Tab().Int(0).EndLine();
  return writer.Close() ? 1 : 0;
}

int ResetLeveeBedFile(const std::string& path) {
  CTextWriter writer(path);
  writer.Int(0).EndLine();
  return writer.Close() ? 1 : 0;
}

LeftSandBagFileResult ReadOrCreateLeftSandBagFile(const std::string& path, CSandBagList& list) {
  if (FileExists(path)) {
    // A refused file has shown its message and left the list alone; it still counts as the
    // file the run left, so it is not replaced.
    LoadFromFile(list, path);
    return LeftSandBagFileResult::Read;
  }
  CTextWriter writer(path);
  writer.Int(0).EndLine();
  return writer.Close() ? LeftSandBagFileResult::Created : LeftSandBagFileResult::Neither;
}
