#pragma once
// Whether a results file of a stage is there and not empty, before the view loads it. Made on
// the stack for one call, after the geometry of the case has passed its check.

#include <string>
#include <utility>

class CResultsFileCheck {
 public:
  // The sediment check needs the case's bed file: caseFolder + "/" + projectName + ".bed".
  CResultsFileCheck(std::string caseFolder, std::string projectName)
      : m_caseFolder(std::move(caseFolder)), m_projectName(std::move(projectName)) {}

  // Stage 2 intermediate, 3 final, 4 history: the stage when the file is usable, 1 after a
  // message; another stage is given back unchecked.
  int CheckFlowResultsFile(int stage, const std::string& path) const;
  // Stage 1 intermediate, 2 final, 3 history: 0 after a message or for another stage,
  // otherwise the count at the head of the file, 0 meaning there is nothing to show.
  int CheckSedimentResultsFile(int stage, const std::string& path) const;

 private:
  std::string m_caseFolder;
  std::string m_projectName;
};
