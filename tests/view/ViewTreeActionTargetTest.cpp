/*
 * Carries tree clicks from the settings through CTreeActions into CViewTreeActionTarget, over
 * project files in a temporary folder. A click is first written into the shared settings as an
 * action, an item type, a case number and a path, and nothing happens until OnUpdate is called
 * with kTreeClickHint. The tests then read the outcome from the view state, the project, the
 * scene, the recorded dialog calls and the count of redraws. The fixture installs its own settings
 * as the global object for the length of a test.
 */
#include "view/ViewTreeActionTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "MemoryTreeControl.h"
#include "MessageExpectations.h"
#include "SettingsWindow.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "TreeClickFamilies.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/TreeClickRules.h"
#include "render/BackgroundImage.h"
#include "render/Scene.h"
#include "view/TreeActions.h"
#include "view/ViewState.h"

namespace {

// The project "reach" open in the view with Case-1 current and a 3 x 3 mesh loaded; case 1's
// mesh is 3 x 3, case 2's 5 x 4. The click goes on to the view's real families; their dialogs
// are written into `calls`, and each picture drawn is counted (the variable display ends with
// one).
class ViewTreeActionTarget : public ::testing::Test {
 protected:
  ViewTreeActionTarget() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    // No folder has this name itself: a case's folder is the base path with its case added, and
    // the files in it start with the project's name, as in reach_Case-1/reach.geo.
    base = folder.File("reach");
    settings.projectBasePath = base;
    settings.dataLoaded = 1;
    settings.meshRunName = "Case-1";
    state.m_strProjectName = "reach";
    Put("reach_Case-1/reach.geo", "3 3\n");
    Put("reach_Case-2/reach.geo", "5 4\n");
    projects.AddProject(base, base);
    CCaseData* loaded = dataStore.AddCaseData(base, 0);
    // This block is what LoadedMeshSize reports and what the mesh size of a clicked case is
    // compared with.
    loaded->AddMeshBlock(base, 0, 3, 3, 1);
    // The node-string groups a mesh load makes: the boundary conditions' own and those of the
    // water-quality, chemical and cohesive series.
    loaded->AddNodeStringGroup(base, 0);
    loaded->AddNodeStringGroup("WQBNDSTRING", 1);
    loaded->AddNodeStringGroup("CHBNDSTRING", 2);
    loaded->AddNodeStringGroup("CSBNDSTRING", 5);
  }
  // The settings die with the fixture, so a global pointer left on them would dangle in the next
  // test.
  ~ViewTreeActionTarget() override { g_pGlobalSettings = m_previous; }

  // Makes the parent folders first, so a case folder comes into being with the first file put into
  // it.
  void Put(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(folder.File(relative)).parent_path());
    folder.Write(relative, bytes);
  }
  // Only describes the click; OnUpdate carries it out. The file need not exist: reach.nsg and
  // reach.flw_pmt are clicked here without ever being written.
  void ClickFile(int caseNumber, const std::string& file, int type) {
    settings.treeAction = TreeActionOpen;
    settings.treeItemType = type;
    settings.caseNumber = caseNumber;
    settings.treeItemPath = folder.File("reach_Case-" + std::to_string(caseNumber) + "/" + file);
  }
  // Looks the project up by the fixture's base path, not by the settings' current one, and
  // dereferences the result unchecked, so the project must still be in the list.
  CProject& Project() { return *projects.GetProject(base); }

  CTempFolder folder;
  std::string base;
  // The members below are built in this order and refer to earlier ones: the context points at the
  // settings, stores, scene and surface, the target and the families take the context, and the
  // actions call families.Families() while being built. Moving one up would hand out an object
  // that is not constructed yet.
  CGlobalSettings settings;
  CTestPlatform platform;
  CCaseDataList dataStore;
  CProjectList projects{&dataStore};
  CScene scene;
  CFakeViewSurface surface;
  CViewState state;
  CViewContext context{&settings, &dataStore, &projects, &scene, &surface};
  CViewTreeActionTarget target{context};
  CMemoryTreeControl fileView, variableView;
  TreeCalls calls;
  CTreeClickFamilies families{context, state, calls};
  CTreeActions actions{&settings, state, families.Families(), target};

 private:
  CGlobalSettings* m_previous;
};

TEST_F(ViewTreeActionTarget, ARootClickRebuildsTheCurrentProjectsFileViewInTheViewsControl) {
  target.SetTreeControls(&fileView, &variableView);
  EXPECT_EQ(Project().Trees().m_pProjectTreeCtrl, &fileView);
  EXPECT_EQ(Project().Trees().m_pDataTreeCtrl, &variableView);

  settings.treeAction = TreeActionRebuildTree;
  // Any other hint must leave the waiting action alone, so the same action can still be carried
  // out by the right hint below.
  actions.OnUpdate(kTreeClickHint + 1);
  EXPECT_EQ(fileView.Outline(), "");
  EXPECT_EQ(surface.redraws, 0);
  actions.OnUpdate(kTreeClickHint);
  // Case 2 was never loaded; its folder on disk is all there is of it, so the rebuild has to list
  // cases from there.
  EXPECT_NE(fileView.Branch("Simulation").find("\"Case-2\""), std::string::npos)
      << fileView.Outline();
  EXPECT_EQ(surface.redraws, 1);

  // A project opened later gets the controls before its tree is built.
  const std::string other = folder.File("other/levee");
  Put("other/levee_Case-1/levee.geo", "3 3\n");
  projects.AddProject(other, other);
  settings.projectBasePath = other;
  // The controls were set before this project was added, so showing the model view has to pass
  // them on before it fills the tree.
  target.ShowModelView();
  EXPECT_EQ(projects.GetProject(other)->Trees().m_pProjectTreeCtrl, &fileView);
  EXPECT_NE(fileView.Outline().find("\"Project:: levee\""), std::string::npos);
}

TEST_F(ViewTreeActionTarget, BoundaryConditionsOfACaseWithAnotherMeshSizeAreRefused) {
  ClickFile(2, "reach.nsg", TreeItemNodeStrings);
  platform.ExpectNotice();
  actions.OnUpdate(kTreeClickHint);
  ExpectMessage(platform, 0, "The boundary conditions are not compatiable with the current mesh.",
                "QOVA_GUI-File Error");
  // The case folder follows the clicked item even though the click is refused: 5 x 4 in case 2
  // against 3 x 3 loaded.
  EXPECT_EQ(state.m_strCaseFolder, folder.File("reach_Case-2"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(surface.redraws, 1);

  // The current case's mesh has the loaded size: the dialog opens, with no question, between
  // two refreshes.
  ClickFile(1, "reach.nsg", TreeItemNodeStrings);
  families.commands.boundaryDialogs.dialogOk = false;
  int redrawsAtDialog = -1;
  families.commands.boundaryDialogs.onDialog = [&] { redrawsAtDialog = surface.redraws; };
  actions.OnUpdate(kTreeClickHint);
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(calls, TreeCalls{"RunBoundaryConditionsDialog(Case-1, reach)"});
  // The refused click left the count at 1. The refresh before the dialog makes it 2, and the one
  // after it makes it 3, although the dialog was cancelled.
  EXPECT_EQ(redrawsAtDialog, 2);
  EXPECT_EQ(surface.redraws, 3);
}

TEST_F(ViewTreeActionTarget, AParameterSheetReadsTheFilesOfTheItemsCase) {
  ClickFile(1, "reach.flw_pmt", TreeItemFlowParameters);
  actions.OnUpdate(kTreeClickHint);
  EXPECT_EQ(Project().ModelParameters().caseFolder, folder.File("reach_Case-1"));
  // The case name is the stem of the case's files, which is the project's name and not "Case-1".
  EXPECT_EQ(Project().ModelParameters().caseName, "reach");
  EXPECT_EQ(calls, TreeCalls{"RunParameterSheet(Set Flow Parameters (Case-1))"});
  EXPECT_EQ(surface.redraws, 1);
}

TEST_F(ViewTreeActionTarget, AMeshThatFailsItsCheckLeavesTheDisplayAsItWas) {
  state.m_strGeometryFile = base + ".geo";
  state.m_strFlowResultsFile = "flow";
  state.m_strFlowParameterCase = "Case-1";
  // This geometry file holds its size line and no nodes, so the check cannot pass.
  ClickFile(2, "reach.geo", TreeItemMesh);
  platform.ExpectNotice();
  actions.OnUpdate(kTreeClickHint);
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(state.m_strGeometryFile, "");
  EXPECT_EQ(state.m_strFlowResultsFile, "");
  EXPECT_EQ(state.m_strCaseFolder, folder.File("reach_Case-2"));
  // The file names are cleared and the case folder moves before the check, but the case of the
  // flow parameters is left as it was.
  EXPECT_EQ(state.m_strFlowParameterCase, "Case-1");
  // A failed mesh ends without the refresh that follows refused boundary conditions.
  EXPECT_EQ(surface.redraws, 0);
}

// A click on a map layer's check box as the tree control makes it, carried out by the view:
// the box's new state.
int ClickCheckBox(CTreeActions& actions, CGlobalSettings& settings, const TreeItemTexts& texts,
                  int state) {
  // The icon click only notes the layer and its new state in the settings, which must be the
  // object the actions were built on; OnUpdate then acts on them.
  const int newState = TreeStateIconClick(texts, state, settings);
  actions.OnUpdate(kTreeClickHint);
  return newState;
}

TEST_F(ViewTreeActionTarget, TheCheckBoxesOfImageAndPointDataSwitchTheScenesFlags) {
  scene.Initialize(nullptr, SettingsWindow());
  const CMeshNode points[2] = {};
  scene.SetScatterPoints(points, 2);
  CBackgroundImage& image = *scene.GetBackgroundImage();
  image.SetShowFlagOrItemNumber(1);
  const struct {
    const char* item;
    std::function<int()> flag;
  } layers[] = {
      {"Bitmap Image", [&] { return image.GetShown(); }},
      {"Scatter Points", [&] { return scene.GetScatterShown(); }},
      {"Measured Cross Sections", [&] { return scene.GetScatterShown(); }},
      {"Digital Elevation Model", [&] { return scene.GetScatterShown(); }},
  };
  // Each row hides its layer and shows it again. The last three share the scatter flag, so each
  // must leave it at 1 for the next to start from a shown layer.
  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.item);
    const TreeItemTexts texts{layer.item, "Auxiliary Layers", "Project:: reach"};
    EXPECT_EQ(ClickCheckBox(actions, settings, texts, TreeStateShown), TreeStateHidden);
    EXPECT_EQ(layer.flag(), 0);
    EXPECT_EQ(ClickCheckBox(actions, settings, texts, TreeStateHidden), TreeStateShown);
    EXPECT_EQ(layer.flag(), 1);
  }
  EXPECT_EQ(scene.GetScatterCount(), 2) << "the points stay bound while hidden";
}

TEST_F(ViewTreeActionTarget, AShapefilesCheckBoxSwitchesItsOwnShapesAndBindsThemAgain) {
  settings.AddShapeFileName(folder.File("levee"));
  settings.AddShapeFileName(folder.File("roads"));
  CShapeLayers& shapes = Project().Shapes();
  shapes.m_pShapes.resize(3);
  shapes.m_pShapes[0].layerNumber = 0;
  shapes.m_pShapes[1].layerNumber = 1;
  shapes.m_pShapes[2].layerNumber = 1;
  shapes.m_nShapeCount = 3;
  shapes.m_nShapeLayers = 2;
  const auto shown = [&] {
    std::vector<int> flags;
    for (const CShapeObject& shape : shapes.m_pShapes) flags.push_back(shape.shown);
    return flags;
  };
  const TreeItemTexts roads{"roads", "Shape Files", "Auxiliary Layers"};

  EXPECT_EQ(ClickCheckBox(actions, settings, roads, TreeStateShown), TreeStateHidden);
  // "roads" is the second shape file name, so its layer number is 1: shapes 1 and 2 are hidden and
  // shape 0, of "levee", stays shown.
  EXPECT_EQ(shown(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(scene.GetShapeCount(), 3);
  EXPECT_EQ(scene.GetShapesShown(), 1);

  EXPECT_EQ(ClickCheckBox(actions, settings, roads, TreeStateHidden), TreeStateShown);
  EXPECT_EQ(shown(), (std::vector<int>{1, 1, 1}));

  // Without shapes, showing binds none: the scene has nothing to draw.
  shapes.m_pShapes.clear();
  // The count is kept apart from the vector, so both have to be emptied together.
  shapes.m_nShapeCount = 0;
  ClickCheckBox(actions, settings, roads, TreeStateHidden);
  EXPECT_EQ(scene.GetShapeCount(), 0);
}

// Without a current project, or with operations the view does not have yet, a click does no
// harm and still refreshes.
TEST_F(ViewTreeActionTarget, ClicksWithoutAProjectOrOperationsStillRefresh) {
  // Starting at -1 shows that zeros come from the call and not from untouched variables.
  int ni = -1, nj = -1;
  target.LoadedMeshSize(ni, nj);
  EXPECT_EQ(ni, 3);
  EXPECT_EQ(nj, 3);
  // No project has this base path. The 3 x 3 block is still in the data store, yet the size must
  // now read 0 x 0.
  settings.projectBasePath = folder.File("nowhere");
  target.LoadedMeshSize(ni, nj);
  EXPECT_EQ(ni, 0);
  EXPECT_EQ(nj, 0);
  for (const int type : {int(TreeItemFlowRun), int(TreeItemFlowHistory), int(TreeItemBitmapImage),
                         int(TreeItemCohesiveConcentration), int(TreeItemUnknown)}) {
    SCOPED_TRACE(type);
    // Compared with the count before the click, so that every item type has to add exactly one
    // redraw of its own.
    const int before = surface.redraws;
    ClickFile(1, "reach.his", type);
    actions.OnUpdate(kTreeClickHint);
    EXPECT_EQ(surface.redraws, before + 1);
  }
  EXPECT_TRUE(calls.empty());
  settings.treeAction = TreeActionRebuildTree;
  actions.OnUpdate(kTreeClickHint);
  EXPECT_EQ(target.CurrentProject(), nullptr);
}

}  // namespace
