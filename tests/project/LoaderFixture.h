/*
 * Swaps the global settings pointer to a settings object of its own for the length of a test and
 * puts the old pointer back afterwards. The constructor derives the case folder from the base path
 * it has just set. A test then writes its input, runs the loader and checks the messages the test
 * platform recorded.
 */
#pragma once
// A project base folder/river with its case folder river_Case-1 and a folder "old" beside
// them, the settings pointing at them, and a model-file loader to run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "project/ModelFileLoader.h"

class LoaderFixture : public ::testing::Test {
 protected:
  LoaderFixture() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = Base();
    settings.meshRunName = "Case-1";
    std::filesystem::create_directory(CaseFolder());
    std::filesystem::create_directory(folder.File("old"));
  }
  ~LoaderFixture() override { g_pGlobalSettings = m_previous; }

  std::string Base() const { return folder.File("river"); }
  std::string CaseFolder() const { return Base() + "_Case-1"; }
  std::string InCase(const std::string& name) const { return CaseFolder() + "/" + name; }
  std::string Nsg() const { return Base() + ".nsg"; }

  void WriteGeometry() {
    folder.Write("river.geo",
                 "2\t2\n0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n"
                 "0 1 1 1 0 0.03\n1 1 1 1 0 0.03\n");
  }

  // The leading :: is needed because this member hides the free function of the same name.
  void ExpectMessage(std::size_t index, const std::string& text, const std::string& caption,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::Exclamation) {
    ::ExpectMessage(platform, index, text, caption, buttons, icon);
  }

  CGlobalSettings settings;
  CTempFolder folder;
  CTestPlatform platform;
  CModelFileLoader loader;

 private:
  CGlobalSettings* m_previous;
};
