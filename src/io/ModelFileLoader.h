#pragma once
// The checks a model file passes before it becomes part of the open case: the geometry file's
// shape (header, node lines, their number) and its orientation, which is put right on request.
// Made on the stack for one call.

#include <string>

#include "io/Paths.h"

class CModelFileLoader {
 public:
  CModelFileLoader() = default;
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

  // When not 0, a geometry file that passes the check goes on to the import of the case's
  // node-string file.
  int importNodeStrings = 1;

 protected:
  // Runs after a successful check when importNodeStrings is set, with the base that was
  // checked. The import of base + ".nsg" with its series files belongs here; until it is built
  // a passed check imports nothing.
  virtual void ImportCaseNodeStrings(const std::string& base);
};
