#pragma once
// A parameter set pointed at a case "run" in a fresh folder, with the settings object and the
// scripted platform installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

class ParameterSetTest : public ::testing::Test {
 protected:
  ParameterSetTest() {
    m_previousSettings = g_pGlobalSettings;
    g_pGlobalSettings = &settings;
    Point(set);
  }
  ~ParameterSetTest() override { g_pGlobalSettings = m_previousSettings; }

  void Point(CModelParameterSet& target) const {
    target.caseName = "run";
    target.caseFolder = folder.Path().string();
  }
  std::string Write(const std::string& extension, const std::string& bytes) const {
    return folder.Write("run" + extension, bytes);
  }
  std::string Read(const std::string& extension) const {
    return CTempFolder::Read(folder.File("run" + extension));
  }
  // Every file of the case folder by extension, with its bytes.
  std::map<std::string, std::string> CaseFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      files[entry.path().extension().string()] = CTempFolder::Read(entry.path().string());
    return files;
  }

  CTempFolder folder;
  CGlobalSettings settings;
  CTestPlatform platform;
  CModelParameterSet set;

 private:
  CGlobalSettings* m_previousSettings = nullptr;
};
