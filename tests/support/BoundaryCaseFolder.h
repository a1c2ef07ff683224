#pragma once
// The case folder that the inlet and outlet pages import into, on disk for one test: settings
// of the test's own (installed for its life) name the project "river" in a fresh folder, the
// case and two size classes; the case folder is made, and "picked" beside it holds the files
// the user picks.

#include <filesystem>
#include <string>
#include <system_error>

#include "SettingsScope.h"
#include "TempFolder.h"

class CBoundaryCaseFolder {
 public:
  explicit CBoundaryCaseFolder(int caseNumber) : m_caseNumber(caseNumber) {
    settings->projectBasePath = folder.File("river");
    settings->caseNumber = caseNumber;
    settings->sizeClassCount = 2;
    std::filesystem::create_directories(CaseFolder());
    std::filesystem::create_directories(folder.File("picked"));
  }

  std::string CaseFolder() const {
    return folder.File("river_Case-" + std::to_string(m_caseNumber));
  }
  std::string CaseFile(const std::string& name) const { return CaseFolder() + "/" + name; }
  // A file the user picks outside the case folder.
  std::string Picked(const std::string& name, const std::string& bytes) const {
    return folder.Write("picked/" + name, bytes);
  }
  static bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
  }

  CTempFolder folder;
  CSettingsScope settings;

 private:
  int m_caseNumber;
};
