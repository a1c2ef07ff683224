#pragma once
// What the project commands ask of the project file's reader (CProjectFileReader implements
// it).

#include <string>

class IProjectFileReading {
 public:
  virtual ~IProjectFileReading() = default;
  // The project file at `path`: 1 after the whole screen came back, 0 when it stopped early.
  virtual int ReadProjectFile(const std::string& path) = 0;
};
