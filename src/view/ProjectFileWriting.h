#pragma once
// What the project commands ask of the project file's writer (CProjectFileWriter implements
// it).

#include <string>

class IProjectFileWriting {
 public:
  virtual ~IProjectFileWriting() = default;
  // 1 after saving, 0 when the scene has no plot layer (nothing written).
  virtual int WriteProjectFile(const std::string& path) = 0;
};
