// The project files with which fuzzing broke the project reader, opened as the window opens
// them: what is asked of the user, what the view keeps, and what its next save holds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "RecordingProjectFamilies.h"
#include "RecordingProjectHost.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "project/ProjectFile.h"
#include "project/ProjectList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ProjectFileReader.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

std::string Finding(const std::string& id, const std::string& name) {
  const std::string path = std::string(QOVA_TEST_DATA) + "/fuzz/" + id + "/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The findings name their files relative to the project folder, as a project carried from
// another machine does: they are read from there.
class CCurrentFolder {
 public:
  explicit CCurrentFolder(const std::filesystem::path& folder)
      : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CCurrentFolder() { std::filesystem::current_path(m_previous); }
  CCurrentFolder(const CCurrentFolder&) = delete;
  CCurrentFolder& operator=(const CCurrentFolder&) = delete;

 private:
  std::filesystem::path m_previous;
};

// The case "river" of the fuzzing, with its mesh, open in the window as the open command leaves
// it before the project file is read.
class CFuzzedProject {
 public:
  CFuzzedProject() : m_inFolder(m_folder.Path()) {
    std::string geometry = "5 4\n";
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 5; ++i)
        geometry += std::to_string(i * 10) + " " + std::to_string(j * 5) + " 10.5 5 0 0.03\n";
    std::filesystem::create_directory(m_folder.File("river_Case-1"));
    m_folder.Write("river_Case-1/river.geo", geometry);
    m_settings->projectBasePath = m_folder.File("river");
    m_state.m_strProjectName = "river";
    m_state.m_nCaseCount = 1;
    m_projects.AddProject(m_settings->projectBasePath, m_folder.Path().string());
    m_scene.Initialize(nullptr, SettingsWindow());
    m_scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0)->Initialize("mesh", 0, 0);
    m_context.settings = &*m_settings;
    m_context.dataStore = &m_store;
    m_context.projects = &m_projects;
    m_context.scene = &m_scene;
  }

  // The file as the user's project file, read as Open Project File reads it.
  int Open(const std::string& bytes) {
    const std::string path = m_folder.Write("river.qova", bytes);
    return m_reader.ReadProjectFile(path);
  }
  // What the view's next save writes of what it holds, read back as the next opening reads it.
  std::vector<std::string> ShapeFilesOfTheNextSave() {
    CProjectFileContent content;
    content.shapeFiles = m_state.m_shapePaths;
    const std::string saved = m_folder.File("saved.qova");
    EXPECT_TRUE(WriteProjectFile(content, "river", saved));
    const std::optional<CProjectFileContent> read = ReadProjectFile(saved, "river");
    return read ? read->shapeFiles : std::vector<std::string>{"(unreadable)"};
  }

  CTestPlatform& Platform() { return m_platform; }
  const CViewState& State() const { return m_state; }
  const CRecordingProjectHost& Host() const { return m_host; }
  CGlobalSettings& Settings() { return *m_settings; }

 private:
  CTempFolder m_folder;
  CCurrentFolder m_inFolder;
  CTestPlatform m_platform;
  CSettingsScope m_settings;
  CCaseDataList m_store;
  CProjectList m_projects{&m_store};
  CScene m_scene;
  CViewState m_state;
  CImagePlacement m_placement;
  CViewContext m_context;
  CRecordingProjectHost m_host;
  CRecordingProjectFamilies m_families{m_host.calls};
  CProjectFileReader m_reader{m_context,  m_state,    m_placement, m_families, m_families,
                              m_families, m_families, m_families,  m_families, m_host};
};

}  // namespace

// N1: "NumShapeFile" 2147483647 over the one shapefile the file names.
TEST(FuzzFindings, AHugeShapefileCountAsksOnlyForTheShapefileTheFileNames) {
  CFuzzedProject river;
  river.Platform().QueueAnswer(MessageAnswer::No);

  EXPECT_EQ(river.Open(Finding("N1", "N1-shapefile-count-small.qova")), 1);

  ASSERT_EQ(river.Platform().Messages().size(), 1u);
  ExpectMessage(river.Platform(), 0,
                "The file river_shape can't be found! \nDo you want to search it?",
                "QOVA_GUI-Question", MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(river.State().m_shapePaths, std::vector<std::string>{"river_shape"});
  EXPECT_EQ(river.Settings().shapeFileNames, std::vector<std::string>{"river_shape"});
  ASSERT_EQ(river.Platform().ProgressBars().size(), 1u);
  EXPECT_EQ(river.Platform().ProgressBars()[0].rangeMax, 1);
  EXPECT_TRUE(river.Host().CallsStartingWith("LoadShapeFileLayer").empty());
  EXPECT_EQ(river.ShapeFilesOfTheNextSave(), std::vector<std::string>{"river_shape"});
}

// N1: the same count over a thousand entries that are no shapefile of the list.
TEST(FuzzFindings, AHugeShapefileCountOverEntriesOfOtherKeysReadsNoShapefile) {
  CFuzzedProject river;

  EXPECT_EQ(river.Open(Finding("N1", "N1-shapefile-count-quadratic.qova")), 1);

  EXPECT_TRUE(river.Platform().Messages().empty());
  EXPECT_TRUE(river.Platform().ProgressBars().empty());
  EXPECT_TRUE(river.State().m_shapePaths.empty());
  EXPECT_TRUE(river.Settings().shapeFileNames.empty());
  EXPECT_TRUE(river.ShapeFilesOfTheNextSave().empty());
}
