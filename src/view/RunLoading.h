#pragma once
// What the project file's reader, the project commands and the case menu ask of the case
// loading (CCaseLoading implements it).

#include <string>

class IRunLoading {
 public:
  virtual ~IRunLoading() = default;
  // The newest flow and sediment results of the case whose mesh file is given.
  virtual void LoadLatestRunResults(const std::string& geometryFile) = 0;
  // Run > Load on the settings' tree case (treeCaseName / treeCaseNumber).
  virtual void OnRunLoad() = 0;
};
