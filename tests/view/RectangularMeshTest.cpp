// Generate Rectangular Mesh over the in-memory case on an elevation model: the question, the
// four corners squared into a rectangle, the numbers of lines from "Mesh Size", the new mesh
// with its defaults, its file and its elevations, and everything a refusal or Cancel leaves.

#include "view/RectangularMesh.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "MeshEditState.h"
#include "MeshEditWorld.h"
#include "MessageExpectations.h"
#include "formats/GeometryFile.h"
#include "model/ModelMode.h"
#include "model/Polygon.h"
#include "render/PlotLayer.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

using C = CMeshEditCase;
const char* const kQuestion = "Do you want to create a new mesh?";

// The real commands run against a mesh edit case held in memory, while the test's host supplies
// the answer of the "Mesh Size" dialog. A test sets that answer first, because the fourth corner
// asks for it at once.
class RectangularMeshTest : public testing::Test {
 protected:
  RectangularMeshTest() {
    // The command is enabled only for an elevation model, so every test starts in that mode.
    world.settings.modelMode = NumberOf(ModelMode::DigitalElevationModel);
    world.commands.Register(router);
  }

  CRectangularMesh& Rectangle() { return world.commands.RectangularMesh(); }
  // The command, answered Yes, and four corners at model points (x, y) in click order.
  void Draw(const std::array<std::array<double, 2>, 4>& corners) {
    // Queued before the command, since the question is put and answered inside Execute.
    world.platform.QueueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(router.Execute(kGenerateRectangularMesh));
    // The fourth corner completes the drawing: the size is asked and the mesh built, or refused,
    // before this last call returns. Tests can therefore check the outcome right after Draw.
    for (const auto& corner : corners) Rectangle().AddCorner(corner[0], corner[1]);
  }
  // 100 m along x and 20 m along y, starting at the origin corner and going round by way of the x
  // side.
  static constexpr std::array<std::array<double, 2>, 4> kRectangle{
      {{C::kOriginX, C::kOriginY},
       {C::kOriginX + 100.0, C::kOriginY},
       {C::kOriginX + 100.0, C::kOriginY + 20.0},
       {C::kOriginX, C::kOriginY + 20.0}}};

  CMeshEditWorld world;
  // Refers into world, so it must stay declared after it.
  CMeshEditCase& c = world.edited;
  CCommandRouter router;
};

TEST_F(RectangularMeshTest, ElementLengthsGiveFourLinesAcrossAndTenAlongTheRectangle) {
  world.host.size = MeshSizeChoice{5.0, 10.0, 3, 3, 0};
  Draw(kRectangle);
  ExpectMessage(world.platform, 0, kQuestion, "QOVA-GUI-Question", MessageButtons::YesNo,
                MessageIcon::Question);
  // Length divided by spacing gives the number of lines, with none added for the far edge: 20 / 5
  // = 4 and 100 / 10 = 10. The outer lines still lie on the edges, as the node checks show.
  ASSERT_EQ(c.mesh->ni, 4);
  ASSERT_EQ(c.mesh->nj, 10);
  // I runs across the 20 m from y = 20 to y = 0, J along the 100 m from x = 0.
  EXPECT_NEAR(c.mesh->Node(0, 0).y - C::kOriginY, 20.0, 1e-9);
  EXPECT_NEAR(c.mesh->Node(3, 0).y - C::kOriginY, 0.0, 1e-9);
  EXPECT_NEAR(c.mesh->Node(0, 0).x - C::kOriginX, 0.0, 1e-9);
  EXPECT_NEAR(c.mesh->Node(0, 9).x - C::kOriginX, 100.0, 1e-9);
  const CPolygon* rectangle = c.layer->Polygons().GetCurrent();
  ASSERT_NE(rectangle, nullptr);
  // The stored polygon starts at y = 20 although the first click was at y = 0, so its corners do
  // not keep the click order.
  EXPECT_NEAR(rectangle->GetYs()[0] - C::kOriginY, 20.0, 1e-9);
  EXPECT_NEAR(rectangle->GetXs()[2] - C::kOriginX, 100.0, 1e-9);
  // Defaults, the shown variable, the file, the end of the run.
  const CVariable* roughness = c.dataSet->PeekVariable("Bed Roughness");
  // 4 x 10 lines make 40 nodes.
  ASSERT_EQ(roughness->GetCount(), 40);
  for (int n = 0; n < 40; ++n) EXPECT_EQ(roughness->GetValue(n), 0.025);
  EXPECT_EQ(c.dataSet->PeekVariable("Maximum Erosion Thickness")->GetValue(7), -90.0);
  EXPECT_EQ(world.settings.variableName, "Initial Bed Elevation");
  // Reads the saved file back with the real reader, which proves it was written and holds the new
  // size.
  const FileRead<GeometryFileContent> saved =
      ReadGeometryFile(world.state.m_strGeometryFile, GeometryFileLimits{});
  ASSERT_TRUE(saved.Ok());
  EXPECT_EQ(saved.record.header.ni, 4);
  EXPECT_EQ(saved.record.header.nj, 10);
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolPan});
  EXPECT_EQ(world.toolState.m_bPolygonStarted, 0);
  EXPECT_EQ(world.toolState.m_nToolStage, 0);
  EXPECT_EQ(c.layer->GetCellCount(), c.mesh->cellCount);
}

TEST_F(RectangularMeshTest, NumbersOfLinesAreTakenAsTypedAndTheHistoryGoes) {
  // One edit on the old mesh gives the run an undo record and a group "Edit_1". Both belong to
  // that mesh and have to go with it.
  world.Edit().AddLine(MeshDirection::I, c.PointInCell(2, 2, 0.5, 0.5));
  ASSERT_EQ(world.counters.m_nEditCount, 1);
  // With 1 at the end, the typed 11 and 51 count and the lengths do not; these would have given 4
  // x 10.
  world.host.size = MeshSizeChoice{5.0, 10.0, 11, 51, 1};
  Draw(kRectangle);
  EXPECT_EQ(c.mesh->ni, 11);
  EXPECT_EQ(c.mesh->nj, 51);
  EXPECT_EQ(world.counters.m_nEditCount, 0);
  EXPECT_EQ(c.caseData->GetUndoRecordCount(), 0);
  EXPECT_EQ(c.caseData->PeekNodeStringGroup("Edit_1"), nullptr);
}

TEST_F(RectangularMeshTest, ASmallMeshIsReplacedWithoutTheQuestion) {
  c.BuildMesh(3, C::kNJ);
  world.host.size = MeshSizeChoice{0.0, 0.0, 4, 4, 1};
  // Draw is not used here because it queues a Yes, and no question comes to take it.
  ASSERT_TRUE(router.Execute(kGenerateRectangularMesh));
  for (const auto& corner : kRectangle) Rectangle().AddCorner(corner[0], corner[1]);
  EXPECT_TRUE(world.platform.Messages().empty());
  EXPECT_EQ(c.mesh->ni, 4);
}

TEST_F(RectangularMeshTest, NoToTheQuestionLeavesTheToolAsItWas) {
  world.platform.QueueAnswer(MessageAnswer::No);
  router.Execute(kGenerateRectangularMesh);
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolPan});
  EXPECT_EQ(c.layer->Polygons().GetCount(), 0);
}

TEST_F(RectangularMeshTest, RefusedSizesChangeNothingAndEndInPanMode) {
  // One answer of the size dialog that must be refused.
  struct Case {
    MeshSizeChoice choice;
  };
  // With the 100 m side, a spacing of 1e-300 would ask for about 1e302 lines, and 20 / 50 = 0.4
  // leaves none. The last row is refused by its typed 2.
  const Case cases[] = {
      {{0.0, 10.0, 3, 3, 0}},    // length 0
      {{5.0, 1e-300, 3, 3, 0}},  // more lines than an int counts
      {{50.0, 10.0, 3, 3, 0}},   // 20 / 50 gives no line
      {{5.0, 10.0, 2, 51, 1}},   // typed below 3 (the dialog would refuse)
  };
  for (const Case& test : cases) {
    // A new world for each size, so that one refusal cannot leave anything behind that hides the
    // fault of the next.
    CMeshEditWorld fresh;
    fresh.settings.modelMode = NumberOf(ModelMode::DigitalElevationModel);
    CCommandRouter freshRouter;
    fresh.commands.Register(freshRouter);
    // A snapshot of the whole case, compared after the refusal in place of single fields.
    const CaseState before = StateOf(fresh.edited);
    fresh.host.size = test.choice;
    fresh.platform.QueueAnswer(MessageAnswer::Yes);
    freshRouter.Execute(kGenerateRectangularMesh);
    for (const auto& corner : kRectangle)
      fresh.commands.RectangularMesh().AddCorner(corner[0], corner[1]);
    EXPECT_EQ(StateOf(fresh.edited), before) << test.choice.lengthI;
    // The geometry file must not even be created for a refused size.
    EXPECT_FALSE(std::filesystem::exists(fresh.state.m_strGeometryFile));
    EXPECT_EQ(fresh.toolState.m_nToolMode, int{kToolPan});
  }
}

TEST_F(RectangularMeshTest, CancelOffersTheRectangleForDeletionAndYesRemovesIt) {
  const CaseState before = StateOf(c);
  // No size is set on the host in this test, which stands for Cancel. Draw queues a second Yes for
  // the first question; as both answers are the same, their order does not matter.
  world.platform.QueueAnswer(MessageAnswer::Yes);  // the rectangle goes
  Draw(kRectangle);
  ASSERT_EQ(world.platform.Messages().size(), 2u);
  ExpectMessage(world.platform, 1, "Do you want to delete this polygon?", "QOVA_GUI-Delete Polygon",
                MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(c.layer->Polygons().GetCount(), 0);
  // Once the rectangle is deleted, the case must equal the snapshot taken before the command.
  EXPECT_EQ(StateOf(c), before);
  EXPECT_EQ(world.toolState.m_nToolMode, int{kToolPan});
}

TEST_F(RectangularMeshTest, TheElevationGridGivesTheNewBed) {
  // A flat 2 x 2 grid at elevation 7 that reaches 10 m past the rectangle on every side, so each
  // new node lies inside it and must come out at 7.
  c.caseData->AddMeshBlock("grid", 1000, 2, 2, 1);
  CMeshBlock* grid = c.caseData->PeekMeshBlockById(1000);
  {
    // The inner block ends the edit of the grid before the mesh is generated from it.
    CMeshNodeEdit edit = grid->EditNodes();
    edit.Node(0, 0).Set(C::kOriginX - 10, C::kOriginY - 10, 7.0, 0);
    edit.Node(1, 0).Set(C::kOriginX + 110, C::kOriginY - 10, 7.0, 0);
    edit.Node(0, 1).Set(C::kOriginX - 10, C::kOriginY + 30, 7.0, 0);
    edit.Node(1, 1).Set(C::kOriginX + 110, C::kOriginY + 30, 7.0, 0);
  }
  world.host.size = MeshSizeChoice{5.0, 10.0, 3, 3, 0};
  Draw(kRectangle);
  ASSERT_EQ(c.mesh->ni, 4);
  EXPECT_NEAR(c.mesh->Node(1, 4).z, 7.0, 1e-9);
  EXPECT_NEAR(c.dataSet->PeekVariable("Initial Bed Elevation")->GetValue(5), 7.0, 1e-9);
}

TEST_F(RectangularMeshTest, TheCommandIsOnlyForAnElevationModelAndCheckedInItsMode) {
  CCmdUI ui(kGenerateRectangularMesh);
  router.Update(ui);
  EXPECT_TRUE(ui.IsEnabled());
  EXPECT_FALSE(ui.IsChecked());
  // Sets the tool mode directly, since only the check mark is tested and not the command itself.
  world.toolState.m_nToolMode = kToolRectangularMesh;
  router.Update(ui);
  EXPECT_TRUE(ui.IsChecked());
  world.settings.modelMode = NumberOf(ModelMode::TwoD);
  router.Update(ui);
  EXPECT_FALSE(ui.IsEnabled());
}

}  // namespace
