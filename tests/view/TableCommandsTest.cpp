// Data > Table... over a 4 x 3 case: the command's state, the node a clicked row marks and the
// mark taken away once the dialog has closed.

#include "view/TableCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "DisplayFamilies.h"
#include "FakeViewSurface.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/VariableDisplay.h"
#include "view/VariableDisplayHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Stands in for the dialog: runs the user's clicks while it is "open".
class CScriptedTableDialog : public ITableDialogHost {
 public:
  // Called while RunTabularDataDialog is still running, so it sees the mark before the command
  // takes it away.
  std::function<void()> whileOpen;
  CCaseData* shownCase = nullptr;
  // What the dialog runs for a clicked row, while it is open.
  std::function<void()> rowSelected;
  void RunTabularDataDialog(CCaseData* caseData, std::function<void()> onRow) override {
    shownCase = caseData;
    rowSelected = std::move(onRow);
    if (whileOpen) whileOpen();
    // Emptied on closing, so a click scripted too late throws std::bad_function_call and does not
    // pass unnoticed.
    rowSelected = nullptr;
  }
};

class TableCommandsTest : public testing::Test {
 protected:
  TableCommandsTest() {
    settings.projectBasePath = "River";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::TwoD);
    g_pGlobalSettings = &settings;
    caseData = store.AddCaseData("Case-1", 0);
    caseData->AddMeshBlock("River", 0, 4, 3, 1);
    state.m_pMeshBlock = caseData->GetMeshBlock("River");
    // The layer has the mesh block's name, and it is on this layer that the tests look for the
    // mark.
    layer = scene.AddLayerGroup("Mesh", 0)->AddLayer("River", 88888);
    layer->Initialize("River", 0, 88888);
    // The members declared after the context were built while its pointers were still unset. They
    // are filled here, so the commands have to read them when they run and not when they are
    // constructed.
    context.settings = &settings;
    context.dataStore = &store;
    context.scene = &scene;
    context.surface = &surface;
    commands.Register(router);
  }
  ~TableCommandsTest() override { g_pGlobalSettings = previous; }

  // The row travels through the shared settings and not as an argument, so it must be set before
  // the handler runs.
  int Click(int row) {
    settings.tableRow = row;
    return commands.OnTableRowSelected();
  }

  CGlobalSettings settings;
  // This initializer runs before the constructor body replaces the global, so it holds the value
  // to restore.
  CGlobalSettings* previous = g_pGlobalSettings;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CScene scene;
  CPlotLayer* layer = nullptr;
  CViewState state;
  CFakeViewSurface surface;
  CViewContext context;
  CQuietVariableDisplayHost xy;
  CPlaneLayers planes{context, state};
  CPlaneCommands planeCommands{context, state, planes};
  CVariableDisplay display{context, state, planeCommands, xy};
  CScriptedTableDialog dialog;
  CTableCommands commands{context, state, display, dialog};
  CCommandRouter router;
};

TEST_F(TableCommandsTest, ARowMarksItsNodeAndTheHeaderRowsMarkNothing) {
  struct Case {
    int row, i, j;
  };
  for (const Case& c : {Case{2, 1, 1}, Case{6, 1, 2}, Case{13, 4, 3}}) {
    const int redraws = surface.redraws;
    EXPECT_EQ(Click(c.row), 0);
    EXPECT_EQ(layer->GetIFrom(), c.i) << c.row;
    EXPECT_EQ(layer->GetITo(), c.i) << c.row;
    EXPECT_EQ(layer->GetJFrom(), c.j) << c.row;
    EXPECT_EQ(layer->GetJTo(), c.j) << c.row;
    EXPECT_EQ(layer->GetStyle().markers, 1);
    EXPECT_EQ(surface.redraws, redraws + 1);
  }
  // Rows 0 and 1 are the headers; row 14 would be a thirteenth node, one past the 4 x 3 mesh.
  for (int row : {0, 1, 14}) {
    // 9 lies outside the mesh and no row can produce it, so finding it afterwards shows the block
    // was not touched.
    layer->SetSelectedBlock(9, 9, 9, 9);
    const int redraws = surface.redraws;
    Click(row);
    EXPECT_EQ(layer->GetIFrom(), 9) << row;
    EXPECT_EQ(surface.redraws, redraws) << row;
  }
}

TEST_F(TableCommandsTest, ClosingTheDialogTakesTheMarkAway) {
  dialog.whileOpen = [this] {
    settings.tableRow = 3;
    // Goes through the callback the command handed to the dialog, which also checks that the
    // command connected it.
    dialog.rowSelected();
    EXPECT_EQ(layer->GetStyle().markers, 1);
  };
  router.Execute(kDataTable);
  EXPECT_EQ(dialog.shownCase, caseData);
  EXPECT_EQ(layer->GetStyle().markers, 0);
}

TEST_F(TableCommandsTest, TheTableNeedsDataTheTwoDModelAndTheMainMesh) {
  struct Case {
    int loaded;
    ModelMode mode;
    bool mesh, enabled;
  };
  // The first case meets all three conditions, and each of the others breaks exactly one of them.
  const Case cases[] = {{1, ModelMode::TwoD, true, true},
                        {0, ModelMode::TwoD, true, false},
                        {1, ModelMode::ThreeD, true, false},
                        {1, ModelMode::TwoD, false, false}};
  // Kept aside because the loop sets the state's pointer to null and a later case may need it
  // again.
  CMeshBlock* mesh = state.m_pMeshBlock;
  for (const Case& c : cases) {
    settings.dataLoaded = c.loaded;
    settings.modelMode = NumberOf(c.mode);
    state.m_pMeshBlock = c.mesh ? mesh : nullptr;
    CCmdUI ui(kDataTable);
    router.Update(ui);
    EXPECT_EQ(ui.IsEnabled(), c.enabled) << c.loaded << " " << NumberOf(c.mode) << " " << c.mesh;
  }
}

}  // namespace
