/*
 * Tests when the geometry check goes on to import node strings, and the loader's static path
 * helpers. The recording loader stands in for the import and keeps the base paths it is handed, so
 * a test can see whether the import was reached without a strings file on disk.
 */
#include "project/ModelFileLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"

namespace {

// Records the node-string imports a passed check asks for.
class CRecordingLoader : public CModelFileLoader {
 public:
  std::vector<std::string> imported;

 protected:
  // Replaces the real import, so no file is read and no question asked.
  void ImportCaseNodeStrings(const std::string& base) override { imported.push_back(base); }
};

// ni x nj nodes one metre apart, I along +x and J along +y: the orientation the check accepts.
std::string GridLines(int ni, int nj) {
  std::string text;
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i)
      text += std::to_string(i) + " " + std::to_string(j) + " 10.5 5 0 0.03\n";
  return text;
}

class ModelFileLoader : public ::testing::Test {
 protected:
  ModelFileLoader() : m_previous(g_pGlobalSettings) { g_pGlobalSettings = &settings; }
  ~ModelFileLoader() override { g_pGlobalSettings = m_previous; }

  std::string Base() const { return folder.File("river"); }

  CGlobalSettings settings;
  CTempFolder folder;
  CTestPlatform platform;
  CRecordingLoader loader;

 private:
  CGlobalSettings* m_previous;
};

TEST_F(ModelFileLoader, ImportsNodeStringsOnlyWhenAskedAndAfterSuccess) {
  folder.Write("river.geo", "3 2\n" + GridLines(3, 2));
  loader.importNodeStrings = 0;
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
  EXPECT_TRUE(loader.imported.empty());

  // CheckProjectGeometry takes no path; it works on the base path in the settings, which must be
  // set first.
  settings.projectBasePath = Base();
  loader.importNodeStrings = 1;
  EXPECT_EQ(loader.CheckProjectGeometry(), 1);
  EXPECT_EQ(loader.imported, std::vector<std::string>{Base()});

  // A loader with the real import: there is no river.nsg beside the mesh, and that must not turn
  // the pass into a failure.
  CModelFileLoader plain;
  EXPECT_EQ(plain.importNodeStrings, 1);
  EXPECT_EQ(plain.CheckGeometryFile(Base()), 1) << "without the import a passed check is a pass";
}

TEST_F(ModelFileLoader, SplitsPathsAndFindsFilesWithTheSharedHelpers) {
  std::string out = "unchanged";
  // Mode 1 gives the file name, mode 0 the folder without its trailing separator.
  CModelFileLoader::SplitPath("C:\\work\\river.geo", out, 1);
  EXPECT_EQ(out, "river.geo");
  CModelFileLoader::SplitPath("C:\\work\\river.geo", out, 0);
  EXPECT_EQ(out, "C:\\work");
  EXPECT_EQ(CModelFileLoader::FileExists(folder.Write("a.geo", "1 1\n")), 1);
  EXPECT_EQ(CModelFileLoader::FileExists(folder.File("b.geo")), 0);
}

}  // namespace
