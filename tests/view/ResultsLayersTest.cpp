#include "view/ResultsLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DisplayPageScene.h"
#include "model/CaseData.h"
#include "model/DataSet.h"

namespace {

// The scene as a mesh activation leaves it (group 0 with its layer), and case data whose bank
// frames are 2 x 2 mesh blocks with ids -1 .. -frames, as the bank-erosion history makes them.
class BankErosionLayers : public ::testing::Test {
 protected:
  void AddFrames(int frames) {
    for (int k = 1; k <= frames; ++k) {
      caseData.AddMeshBlock("BankMesh_" + std::to_string(k), -k, 2, 2, 1);
      CMeshBlock* mesh = caseData.PeekMeshBlockById(-k);
      {
        CMeshNodeEdit edit = mesh->EditNodes();
        for (int j = 0; j < 2; ++j)
          for (int i = 0; i < 2; ++i) edit[j * 2 + i].Set(i + 0.1 * k, j, 0.0, 0);
      }
      mesh->BuildCellList();
    }
  }

  CDisplayPageScene page;
  CCaseData caseData{"river", 0};
  CVariable waterSurface{"Water Surface", 6};
};

TEST_F(BankErosionLayers, EachFrameIsAnOutlineFromMagentaToBlue) {
  AddFrames(3);
  waterSurface.SetUp("Water Surface", 6, 2, 2, 1);
  BuildBankErosionLayers(page.scene, caseData, 3, &waterSurface);

  EXPECT_EQ(page.scene.GetBankErosionLayers(), 1);
  // The picture the view shows stays the current one.
  EXPECT_EQ(page.scene.GetCurrentPlotLayer(), page.layer);
  CPlotLayerGroup* group = page.scene.GetLayerGroupByNumber(3);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetListName(), "BANK_HIS");
  ASSERT_EQ(group->GetCount(), 3);
  const int reds[] = {255, 127, 0};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    CPlotLayer* layer = group->GetLayerByNumber(-k);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetName(), "BankMesh_" + std::to_string(k));
    const PlotLayerStyle& style = layer->GetStyle();
    EXPECT_EQ(style.boundaryLineColour & 0xff, reds[k - 1]);
    EXPECT_EQ((style.boundaryLineColour >> 8) & 0xff, 0);
    EXPECT_EQ((style.boundaryLineColour >> 16) & 0xff, 255);
    EXPECT_EQ(style.boundary, 1);
    EXPECT_EQ(style.meshLines, 0);
    EXPECT_EQ(style.shading, 0);
    EXPECT_EQ(style.contour, 0);
    EXPECT_EQ(style.vectors, 0);
    EXPECT_FLOAT_EQ(style.boundaryLineWidth, 10.0f);
    EXPECT_EQ(layer->GetVariable(), &waterSurface);
    EXPECT_EQ(layer->GetNI(), 2);
    EXPECT_DOUBLE_EQ(layer->GetNodes()[1].x, 1.0 + 0.1 * k);  // the frame's own mesh
  }
}

TEST_F(BankErosionLayers, ALoneFrameIsBlue) {
  AddFrames(1);
  BuildBankErosionLayers(page.scene, caseData, 1, nullptr);
  CPlotLayerGroup* group = page.scene.GetLayerGroupByNumber(3);
  ASSERT_EQ(group->GetCount(), 1);
  EXPECT_EQ(group->GetFirstItem()->GetName(), "BankMesh_1");
  EXPECT_EQ(group->GetFirstItem()->GetStyle().boundaryLineColour, 0xff0000);
}

// A second history replaces the first: one group, holding only the second's frames; a history
// without frames leaves the group empty.
TEST_F(BankErosionLayers, ASecondActivationLeavesOneGroupOfItsOwnFrames) {
  AddFrames(3);
  BuildBankErosionLayers(page.scene, caseData, 3, nullptr);
  BuildBankErosionLayers(page.scene, caseData, 2, nullptr);
  EXPECT_EQ(page.scene.GetLayerGroupCount(), 2);
  CPlotLayerGroup* group = page.scene.GetLayerGroupByNumber(3);
  ASSERT_EQ(group->GetCount(), 2);
  EXPECT_EQ(group->GetLayerByNumber(-1)->GetStyle().boundaryLineColour & 0xff, 255);
  EXPECT_EQ(group->GetLayerByNumber(-2)->GetStyle().boundaryLineColour & 0xff, 0);

  BuildBankErosionLayers(page.scene, caseData, 0, nullptr);
  EXPECT_EQ(page.scene.GetLayerGroupCount(), 2);
  EXPECT_EQ(page.scene.GetLayerGroupByNumber(3)->GetCount(), 0);
}

TEST(BankFrameRed, ShadesEvenlyAndTruncates) {
  EXPECT_EQ(BankFrameRed(1, 3), 255);
  EXPECT_EQ(BankFrameRed(2, 3), 127);
  EXPECT_EQ(BankFrameRed(3, 3), 0);
  EXPECT_EQ(BankFrameRed(1, 1), 0);
  EXPECT_EQ(BankFrameRed(2, 4), 170);
}

// Flow results on the current layer: the surface, the arrows and the dry cells are the file's;
// a history keeps one arrow scale, the middle of its whole range of speeds.
TEST(BindFlowResults, TheLayerShowsTheSurfaceArrowsAndDepthOfTheResults) {
  CMeshLayerScene page;
  CPlotLayer& layer = *page.layer;
  CDataSet data("river", 0, 2, 2, 1);
  for (const char* name :
       {"Water Surface", "U Velocity (x)", "V Velocity (y)", "Water Depth", "Velocity Magnitude"})
    data.AddVariable(name, 0, 2, 2, 1);
  CVariable* surface = data.PeekVariable("Water Surface");
  for (int n = 0; n < 4; ++n) {
    surface->SetValue(n, 12.0 + n);
    data.PeekVariable("U Velocity (x)")->SetValue(n, 1.0);
    data.PeekVariable("V Velocity (y)")->SetValue(n, 0.0);
    data.PeekVariable("Water Depth")->SetValue(n, n * 0.5);
  }
  data.PeekVariable("Velocity Magnitude")->SetInitialRange(0.0, 2.0);

  BindFlowResults(data, layer, false);
  EXPECT_EQ(layer.GetElevationVariable(), surface);
  EXPECT_EQ(layer.GetWaterDepthVariable(), data.PeekVariable("Water Depth"));
  EXPECT_DOUBLE_EQ(layer.GetVectorMean(), 1.0);  // every arrow is 1 m/s long

  data.PeekVariable("U Velocity (x)")->SetValue(0, 3.0);
  BindFlowResults(data, layer, true);
  EXPECT_DOUBLE_EQ(layer.GetVectorMean(), 1.0);  // (0 + 2) / 2, whatever this frame's mean
}

}  // namespace
