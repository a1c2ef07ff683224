/*
 * Builds the path of a case's mode file and moves one integer between it and the caller's `mode`;
 * the combined call tests for the file first, so it never overwrites an existing one.
 */
#include "formats/ModelModeFile.h"

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextWriter.h"

std::string ModelModeFilePath(const std::string& basePath, const std::string& caseName) {
  const std::string nativeBase = ToNativePath(basePath);
  std::string projectName;
  SplitPath(nativeBase, projectName, 1);
  return nativeBase + "_" + caseName + "/" + projectName + ".model";
}

int ReadModelModeFile(const std::string& path, int& mode) {
  CLineReader reader(path);
  if (!reader.IsOpen()) return 0;
  int value = 0;
  // A file without an integer still counts as read, so the caller keeps its own mode.
  if (reader.ReadInt(value)) mode = value;
  return 1;
}

int WriteModelModeFile(const std::string& path, int mode) {
  CTextWriter writer(path);
  writer.Int(mode).EndLine();
  return writer.Close() ? 1 : 0;
}

ModelModeFileResult ReadOrCreateModelModeFile(const std::string& path, int& mode) {
  // A file that exists but cannot be opened gives Neither.
  if (FileExists(path))
    return ReadModelModeFile(path, mode) ? ModelModeFileResult::Read : ModelModeFileResult::Neither;
  return WriteModelModeFile(path, mode) ? ModelModeFileResult::Created
                                        : ModelModeFileResult::Neither;
}
