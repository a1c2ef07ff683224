#pragma once
// The checks a model file passes before it becomes part of the open case: the geometry file's
// shape (header, node lines, their number) and its orientation, which is put right on request.
// Made on the stack for one call. Given the project list's geometry reads, a geometry file is
// parsed once however many checks and loads ask for it (GeometryCheck.h).

#include <string>

#include "io/Paths.h"

class CGeometryReads;

class CModelFileLoader {
 public:
  explicit CModelFileLoader(CGeometryReads* reads = nullptr) : m_reads(reads) {}
  virtual ~CModelFileLoader() = default;

  // CheckGeometryFile on the project base path of the settings.
  int CheckProjectGeometry();

  // base: folder and base name without extension; base + ".geo" is read, or base + ".ge_" when
  // there is no ".geo". 1 when the file is a structured mesh of the expected layout (rewritten
  // in the right orientation if the user agreed); then geoHeaderCount of the settings is 2 (2D)
  // or 3 (with vertical levels). 0 after a message.
  int CheckGeometryFile(const std::string& base);

  // path: the geometry file read. When its I direction turns clockwise onto its J direction,
  // asks, then writes the mesh with every row reversed into the ".geo" file of the same base.
  // 1 when the file is in order or was rewritten; 0 after a message or a refusal.
  int ReformatGeometryFile(const std::string& path, int hasLevels);

  static void SplitPath(const std::string& path, std::string& output, int mode) {
    ::SplitPath(path, output, mode);
  }
  static int FileExists(const std::string& path) { return ::FileExists(path); }

  // Makes the case self-contained: every series file that base + ".nsg" names is copied into
  // the case folder (found where the file says, beside the node-string file, or picked by the
  // user), and the file is written again naming the copies.
  void ImportNodeStringFile(const std::string& base);

  // Whether a results file of the stage (2 intermediate, 3 final, 4 history) is there and not
  // empty. The stage when it is; 1 after a message; 0 when the geometry check failed. Callers
  // compare the result with the stage they asked for: 1 is a refusal, not a success.
  int CheckFlowResultsFile(const int& stage, const std::string& path);
  // The same for sediment results (1 intermediate, 2 final, 3 history), which also needs the
  // case's bed file: 0 after a message, when the geometry check failed, or for another stage;
  // otherwise the count at the head of the file, 0 meaning there is nothing to show.
  int CheckSedimentResultsFile(const int& stage, const std::string& path);

  // When not 0, a geometry file that passes the check goes on to the import of the case's
  // node-string file.
  int importNodeStrings = 1;
  // When not 0, the mesh of a geometry file that passes is activated next: the check keeps
  // what it read for that load.
  int meshActivationFollows = 0;

 protected:
  // Runs after a successful check when importNodeStrings is set, with the base that was
  // checked: the import of base + ".nsg" with its series files.
  virtual void ImportCaseNodeStrings(const std::string& base);

 private:
  CGeometryReads* m_reads;
};
