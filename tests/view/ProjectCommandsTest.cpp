// The set-up after a new document and the project saving while nothing is loaded.

#include "view/ProjectCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeViewSurface.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

struct IntField {
  const char* name;
  int CGlobalSettings::*field;
};

// What a new document clears.
constexpr IntField kCleared[] = {
    {"dataLoaded", &CGlobalSettings::dataLoaded},
    {"flowResultStage", &CGlobalSettings::flowResultStage},
    {"chemResultStage", &CGlobalSettings::chemResultStage},
    {"cohesiveResultStage", &CGlobalSettings::cohesiveResultStage},
    {"wqResultStage", &CGlobalSettings::wqResultStage},
    {"hasShapeFiles", &CGlobalSettings::hasShapeFiles},
    {"shapeFileCount", &CGlobalSettings::shapeFileCount},
    {"wqConstituentCount", &CGlobalSettings::wqConstituentCount},
    {"chemBedLayerCount", &CGlobalSettings::chemBedLayerCount},
    {"cohesiveBedLayerCount", &CGlobalSettings::cohesiveBedLayerCount},
    {"cohesiveClassCount", &CGlobalSettings::cohesiveClassCount},
    {"sedimentResultOption", &CGlobalSettings::sedimentResultOption},
    {"sedimentResultStage", &CGlobalSettings::sedimentResultStage},
    {"hasScatterPoints", &CGlobalSettings::hasScatterPoints},
    {"hasImage", &CGlobalSettings::hasImage},
    {"extentValid", &CGlobalSettings::extentValid},
};

// Neighbours that a new document leaves alone.
constexpr IntField kKept[] = {
    {"modelMode", &CGlobalSettings::modelMode},
    {"caseNumber", &CGlobalSettings::caseNumber},
    {"imageLoaded", &CGlobalSettings::imageLoaded},
    {"hasDem", &CGlobalSettings::hasDem},
    {"flow3DResultStage", &CGlobalSettings::flow3DResultStage},
    {"projectOpen", &CGlobalSettings::projectOpen},
    {"treeAction", &CGlobalSettings::treeAction},
    {"margin2", &CGlobalSettings::margin2},
};

class ProjectCommandsTest : public testing::Test {
 protected:
  ProjectCommandsTest() {
    context.settings = &settings;
    context.surface = &surface;
  }

  bool FolderIsEmpty() const { return std::filesystem::is_empty(folder.Path()); }

  CTestPlatform platform;  // any message box fails the test
  CTempFolder folder;
  CGlobalSettings settings;
  CViewState state;
  CFakeViewSurface surface;
  CViewContext context;
  CProjectCommands commands{context, state};
};

TEST_F(ProjectCommandsTest, ANewDocumentClearsTheLoadedStateAndKeepsTheRest) {
  int value = 3;
  for (const IntField& f : kCleared) settings.*f.field = value++;
  for (const IntField& f : kKept) settings.*f.field = value++;
  settings.AddShapeFileName("levee.shp");
  settings.AddShapeFileName("roads.shp");

  commands.OnInitialUpdate();

  for (const IntField& f : kCleared) EXPECT_EQ(settings.*f.field, 0) << f.name;
  value = 3 + static_cast<int>(std::size(kCleared));
  for (const IntField& f : kKept) EXPECT_EQ(settings.*f.field, value++) << f.name;
  // Only the count of the shapefile names goes.
  EXPECT_EQ(settings.shapeFileNames.size(), 2u);
  EXPECT_EQ(surface.redraws, 0);
}

TEST_F(ProjectCommandsTest, NothingLoadedMeansNothingWrittenAndNothingAsked) {
  settings.projectBasePath = folder.File("river");
  state.m_strOpenProject = folder.File("river");
  state.m_nEditCount = 2;  // edits would ask to be saved, were anything loaded

  commands.OnInitialUpdate();
  commands.OnFileSaveProjectFile();
  commands.WriteOpenProjectFile();

  EXPECT_TRUE(FolderIsEmpty());
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_EQ(settings.dataLoaded, 0);
}

}  // namespace
