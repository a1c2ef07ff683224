/*
 * Exercises the scene as the owner of layer groups, text label lists, legend, axes frame and
 * viewing state, without drawing. Groups and layers sit in lists whose head is the current one,
 * and adding or finding an entry brings it there. Initialize takes the fonts and the window and
 * places the labels and the legend; ComputeDataExtent then binds grid nodes to the current layer
 * and creates the axes frame; Clear undoes both but keeps how the user looks at the scene. Further
 * tests cover the conversions, the revision counter, the fitting to the window and the position of
 * the light.
 */
#include "render/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "model/MeshNode.h"
#include "render/SceneLighting.h"

namespace {

// Lists the names from the head on without a lookup, since a lookup would reorder the groups being
// checked.
std::vector<std::string> GroupNames(const CScene& scene) {
  std::vector<std::string> names;
  for (const auto& group : scene.LayerGroups()) names.push_back(group->GetListName());
  return names;
}

std::vector<std::string> LayerNames(const CPlotLayerGroup& group) {
  std::vector<std::string> names;
  for (const auto& layer : group.Layers()) names.push_back(layer->GetPlaneName());
  return names;
}

using Names = std::vector<std::string>;

class SceneTest : public ::testing::Test {
 protected:
  // 800 x 600 with margins left 10, right 10, bottom 10, top 50.
  const WindowMargins client{800, 600, 10, 10, 10, 50};
  // Declared before the scene so that it is destroyed after it: Initialize hands the scene a
  // pointer to these fonts.
  CFixedAdvanceFonts fonts;
  CScene scene;
};

// The list is followed by hand here: after the three additions it holds bank 0, mesh 1, mesh 0
// from the head on.
TEST_F(SceneTest, GroupsAreRefusedOnlyWhenNameAndNumberAreBothTaken) {
  EXPECT_EQ(scene.GetFirstLayerGroup(), nullptr);
  ASSERT_NE(scene.AddLayerGroup("mesh", 0), nullptr);
  // Name taken, number free, and the reverse: both added; the head is the newest.
  ASSERT_NE(scene.AddLayerGroup("mesh", 1), nullptr);
  ASSERT_NE(scene.AddLayerGroup("bank", 0), nullptr);
  // Name and number are both in use, so the group is refused with null and the list stays as it
  // was.
  EXPECT_EQ(scene.AddLayerGroup("mesh", 1), nullptr);
  EXPECT_EQ(GroupNames(scene), (Names{"bank", "mesh", "mesh"}));
  EXPECT_EQ(scene.IsGroupNameFree("mesh"), 0);
  EXPECT_EQ(scene.IsGroupNameFree("Mesh"), 1);  // names compare byte for byte
  EXPECT_EQ(scene.IsGroupNumberFree(2), 1);

  // Lookups move the group found to the head, which becomes the current group.
  EXPECT_EQ(scene.GetLayerGroupByNumber(1)->GetNumber(), 1);
  EXPECT_EQ(scene.GetFirstLayerGroup()->GetNumber(), 1);
  EXPECT_EQ(scene.GetLayerGroup("mesh")->GetNumber(), 1);  // the one nearer the head
  EXPECT_EQ(scene.FindLayerGroup("bank"), 1);
  EXPECT_EQ(GroupNames(scene), (Names{"bank", "mesh", "mesh"}));
  // A failed lookup moves nothing, so bank is still the head two lines on.
  EXPECT_EQ(scene.FindLayerGroupByNumber(9), 0);
  EXPECT_EQ(scene.GetLayerGroup("none"), nullptr);
  EXPECT_EQ(scene.GetFirstLayerGroup()->GetListName(), "bank");

  // Removal is by number; a number no group has changes nothing.
  scene.RemoveLayerGroup(9);
  EXPECT_EQ(scene.GetLayerGroupCount(), 3);
  scene.RemoveLayerGroup(0);  // the first with 0 from the head: "bank"
  EXPECT_EQ(GroupNames(scene), (Names{"mesh", "mesh"}));
  // Mesh 0, which stood behind bank, is now the only group with that number.
  EXPECT_EQ(scene.GetLayerGroupByNumber(0)->GetListName(), "mesh");
}

// Layers are numbered apart from each other here so that the two entries of the same name can be
// told apart.
TEST_F(SceneTest, LayersFollowTheSameRulesInTheirGroup) {
  CPlotLayerGroup* group = scene.AddLayerGroup("mesh", 0);
  EXPECT_EQ(group->GetFirstItem(), nullptr);
  ASSERT_NE(group->AddLayer("Working Plane_IJ", 55555), nullptr);
  ASSERT_NE(group->AddLayer("Working Plane_JK", 66666), nullptr);
  ASSERT_NE(group->AddLayer("Working Plane_IJ", 77777), nullptr);
  // The name belongs to layer 66666 and the number to layer 55555: the two need not be taken by
  // the same layer for an addition to be refused.
  EXPECT_EQ(group->AddLayer("Working Plane_JK", 55555), nullptr);
  EXPECT_EQ(group->GetCount(), 3);
  // Of the two layers with this name the later one stands nearer the head and is found.
  EXPECT_EQ(group->GetLayer("Working Plane_IJ")->GetNumber(), 77777);
  EXPECT_EQ(group->GetLayerByNumber(55555)->GetPlaneName(), "Working Plane_IJ");
  EXPECT_EQ(group->GetFirstItem()->GetNumber(), 55555);
  EXPECT_EQ(group->FindLayerByNumber(1), 0);
  EXPECT_EQ(group->GetFirstItem()->GetNumber(), 55555);
  // Layers are removed by name, unlike groups, which go by number. A name that is not there
  // changes nothing.
  group->RemoveLayer("Working Plane_JK");
  group->RemoveLayer("none");
  EXPECT_EQ(LayerNames(*group), (Names{"Working Plane_IJ", "Working Plane_IJ"}));
  EXPECT_EQ(group->IsLayerNumberFree(66666), 1);
}

// A new scene already has the lists Title and Text. Further lists are never refused for their
// name, and the newest of equal names hides the older ones.
TEST_F(SceneTest, TextLabelListsAreAddedWithoutLookingForTheName) {
  EXPECT_EQ(scene.GetTextLabelListCount(), 2);
  ASSERT_NE(scene.GetTextLabelList("Title"), nullptr);
  ASSERT_NE(scene.GetTextLabelList("Text"), nullptr);
  CTextLabelList* older = scene.AddTextLabelList("Notes");
  CTextLabelList* newer = scene.AddTextLabelList("Notes");
  EXPECT_EQ(scene.GetTextLabelListCount(), 4);
  EXPECT_EQ(scene.GetTextLabelList("Notes"), newer);
  // Only the newer list goes, and the older one of the same name can be found again.
  scene.RemoveTextLabelList("Notes");
  EXPECT_EQ(scene.GetTextLabelList("Notes"), older);
  scene.RemoveTextLabelList("absent");
  EXPECT_EQ(scene.GetTextLabelListCount(), 3);
  EXPECT_EQ(scene.FindTextLabelList("Text"), 1);
}

TEST_F(SceneTest, InitializePlacesTheTitleTimeAndLegendByTheWindow) {
  scene.Initialize(&fonts, client);
  CTextLabelList* titles = scene.GetTextLabelList("Title");
  ASSERT_EQ(titles->GetCount(), 2);
  CTextLabel* title = titles->GetLabel(0);
  CTextLabel* time = titles->GetLabel(1);
  EXPECT_EQ(title->GetText(), "Initial Bed Elevation");
  EXPECT_EQ(time->GetText(), "Time");
  // The expected places are written out from the window's size and margins: the title at (395,
  // 590), the time at (530, 30).
  EXPECT_DOUBLE_EQ(title->GetX(), (800 - 10) * 0.5);
  EXPECT_DOUBLE_EQ(title->GetY(), 600 - 10);
  EXPECT_DOUBLE_EQ(time->GetX(), 800 * 0.65 + 10);
  EXPECT_DOUBLE_EQ(time->GetY(), 10 + 20);
  for (CTextLabel* label : {title, time}) EXPECT_EQ(label->GetBoxStyle(), kFilledBox);

  const CColorLegend* legend = scene.GetColorLegend();
  ASSERT_NE(legend, nullptr);
  EXPECT_DOUBLE_EQ(legend->GetBoxWidth(), 80.0);
  EXPECT_DOUBLE_EQ(legend->GetBoxHeight(), 180.0);
  // That is x 702 and y 460; the box of 80 then ends at 782, inside the right margin.
  EXPECT_DOUBLE_EQ(legend->GetX(), 800 - 10 - 88.0);
  EXPECT_DOUBLE_EQ(legend->GetY(), 600 - 50 - 90.0);
  EXPECT_NE(scene.GetBackgroundImage(), nullptr);
  // The axes frame needs a data extent and is made by ComputeDataExtent, not here.
  EXPECT_EQ(scene.GetAxesFrame(), nullptr);

  // A second initialisation replaces labels 0 and 1 instead of adding more.
  scene.Initialize(&fonts, client);
  EXPECT_EQ(scene.GetTextLabelList("Title")->GetCount(), 2);
}

// Node positions are in world coordinates; z extents and surface heights are kept less the
// origin's z, so 101 to 105 become 1 to 5.
TEST_F(SceneTest, DataExtentSkipsDeadNodesAndBindsTheCurrentLayer) {
  const double originZ = 100.0;
  scene.Initialize(&fonts, client);
  CPlotLayer* layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
  layer->Initialize("mesh", 0, 0);
  // 3 x 2 nodes, one of them dead far away.
  std::vector<CMeshNode> nodes(6);
  const double xs[] = {0, 10, 20, 0, 10, 999}, ys[] = {0, 0, 0, 6, 6, 999},
               zs[] = {101, 102, 103, 104, 105, 999};
  // The code -10000 marks a node as dead. Were node 5 counted, the x and y maxima would be 999.
  for (int k = 0; k < 6; ++k) nodes[k].Set(xs[k], ys[k], zs[k], k == 5 ? -10000 : 0);
  scene.ComputeDataExtent(nodes.data(), 3, 2, 1, originZ);

  EXPECT_DOUBLE_EQ(scene.GetDataXMin(), 0);
  EXPECT_DOUBLE_EQ(scene.GetDataXMax(), 20);
  EXPECT_DOUBLE_EQ(scene.GetDataYMax(), 6);
  EXPECT_DOUBLE_EQ(scene.GetDataZMin(), 1);  // less the origin's z
  EXPECT_DOUBLE_EQ(scene.GetDataZMax(), 5);
  // The extent's height 6 and width 20 over 5 give 5.2.
  EXPECT_DOUBLE_EQ(scene.GetMeanGridSpacing(), (6.0 + 20.0) / 5);
  // The layer points at the caller's array and holds no copy, so the nodes must outlive the
  // layer's use of them. The mask below has an entry for each of the 3 x 2 nodes, the dead one
  // included.
  EXPECT_EQ(layer->GetNodes(), nodes.data());
  EXPECT_EQ(layer->GetNodeMask().size(), 6u);
  EXPECT_DOUBLE_EQ(layer->GetMeanGridSpacing(), scene.GetMeanGridSpacing());
  EXPECT_DOUBLE_EQ(layer->GetSurfaceHeightMax(), 5);
  CTextLabelList* directions = layer->GetGridDirectionLabels();
  ASSERT_EQ(directions->GetCount(), 3);
  EXPECT_EQ(directions->GetLabel(0)->GetText(), "I");
  EXPECT_EQ(directions->GetLabel(1)->GetText(), "J");
  EXPECT_EQ(directions->GetLabel(2)->GetText(), "K");
  ASSERT_NE(scene.GetAxesFrame(), nullptr);

  // Again: the letters are replaced, not added.
  scene.ComputeDataExtent(nodes.data(), 3, 2, 1, originZ);
  EXPECT_EQ(directions->GetCount(), 3);
}

// Without a live node the extent stays inverted, 1e20 down to -1e20, and no spacing can be taken
// from it; 1 stands in, so later code has a usable length.
TEST_F(SceneTest, GridWithoutALiveNodeKeepsTheStartExtentAndUnitSpacing) {
  scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0)->Initialize("mesh", 0, 0);
  std::vector<CMeshNode> nodes(4);
  for (CMeshNode& node : nodes) node.Set(5, 5, 5, -10000);
  // First a 2 x 2 grid of dead nodes, then no grid at all with a null pointer. Both must end in
  // the same state.
  for (int count : {4, 0}) {
    SCOPED_TRACE(count);
    scene.ComputeDataExtent(count ? nodes.data() : nullptr, count ? 2 : 0, 2, 1, 0.0);
    EXPECT_DOUBLE_EQ(scene.GetDataXMin(), 1e20);
    EXPECT_DOUBLE_EQ(scene.GetDataXMax(), -1e20);
    EXPECT_DOUBLE_EQ(scene.GetDataZMin(), 1e20);
    EXPECT_DOUBLE_EQ(scene.GetMeanGridSpacing(), 1.0);
  }
}

// Clear divides the state in two: the view's turns, z scale and switches survive, while groups,
// legend, axes, fonts, extents and labels go back to their start.
TEST_F(SceneTest, ClearKeepsTheViewingStateAndDropsTheData) {
  scene.Initialize(&fonts, client);
  scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0)->Initialize("mesh", 0, 0);
  std::vector<CMeshNode> nodes(4);
  for (int k = 0; k < 4; ++k) nodes[k].Set(k % 2, k / 2, 1, 0);
  scene.ComputeDataExtent(nodes.data(), 2, 2, 1, 0.0);
  scene.SetPlanView(0);
  scene.SetRotationX(-45.0);
  scene.SetRotationZ(-30.0);
  // Not the start value, which is 3, so a reset would show.
  scene.SetZScale(7.0);
  scene.SetLighting(0);
  scene.SetTexturing(0);
  scene.SetDisplayMin(2.0);
  scene.GetTextLabelList("Text")->AddLabel(&fonts, "note", 0);

  scene.Clear();
  EXPECT_EQ(scene.GetPlanView(), 0);
  EXPECT_DOUBLE_EQ(scene.GetRotationX(), -45.0);
  EXPECT_DOUBLE_EQ(scene.GetRotationZ(), -30.0);
  EXPECT_DOUBLE_EQ(scene.GetZScale(), 7.0);
  EXPECT_EQ(scene.GetLighting(), 0);
  EXPECT_EQ(scene.GetTexturing(), 0);

  EXPECT_EQ(scene.GetLayerGroupCount(), 0);
  EXPECT_EQ(scene.GetColorLegend(), nullptr);
  EXPECT_EQ(scene.GetAxesFrame(), nullptr);
  EXPECT_EQ(scene.GetBackgroundImage(), nullptr);
  // The font pointer is dropped as well, so Initialize has to be called again before new labels
  // can use the scene's fonts.
  EXPECT_EQ(scene.GetFonts(), nullptr);
  EXPECT_DOUBLE_EQ(scene.GetDataXMin(), 1e20);
  EXPECT_DOUBLE_EQ(scene.GetDataZMax(), -1e20);
  EXPECT_DOUBLE_EQ(scene.GetDisplayMin(), 0.0);
  EXPECT_DOUBLE_EQ(scene.GetMeanGridSpacing(), 1.0);
  // The two standard lists are there again but empty: the note, the title and the time are gone.
  EXPECT_EQ(scene.GetTextLabelListCount(), 2);
  EXPECT_EQ(scene.GetTextLabelList("Text")->GetCount(), 0);
  EXPECT_EQ(scene.GetTextLabelList("Title")->GetCount(), 0);
}

TEST_F(SceneTest, ConversionsUseTheStoredProjectionAndGiveTheVisibleWorldSize) {
  // The arguments follow the order of WindowMargins: 420 - 10 - 10 = 400 wide and 320 - 10 - 110 =
  // 200 high.
  scene.SetViewportSize(420, 320, 10, 10, 10, 110);  // a 400 x 200 viewport
  // The square extent is widened to x -50 ... 150 for the viewport of twice the width, hence 200
  // and not 100.
  EXPECT_DOUBLE_EQ(scene.ComputeProjection(0.0, 100.0, 0.0, 100.0, 100.0, 100.0), 200.0);
  double wx, wy, wz;
  ASSERT_EQ(scene.WorldToWindow(50.0, 50.0, 0.0, wx, wy, wz), 1);
  EXPECT_NEAR(wx, 10 + 200, 1e-9);
  EXPECT_NEAR(wy, 10 + 100, 1e-9);
  ASSERT_EQ(scene.WorldToWindow(-50.0, 0.0, 0.0, wx, wy, wz), 1);
  EXPECT_NEAR(wx, 10, 1e-9);
  EXPECT_NEAR(wy, 10, 1e-9);
  double x, y, z;
  // Window x 310 is 300 of 400 pixels in, so -50 + 0.75 x 200 = 100; y 60 is 50 of 200 pixels up,
  // so 25.
  ASSERT_EQ(scene.WindowToWorld(310.0, 60.0, 0.5, x, y, z), 1);
  EXPECT_NEAR(x, 100.0, 1e-9);
  EXPECT_NEAR(y, 25.0, 1e-9);
  ASSERT_EQ(scene.WorldToWindow(x, y, z, wx, wy, wz), 1);
  EXPECT_NEAR(wx, 310.0, 1e-9);
  EXPECT_NEAR(wy, 60.0, 1e-9);
  EXPECT_NEAR(wz, 0.5, 1e-9);
}

// The draw pass reads each layer's z scale; no frame copies it in, so every layer has it from
// the moment the scene's changes or the layer is added.
TEST_F(SceneTest, EveryLayerTakesTheZScaleWhenItIsSetAndWhenItIsAdded) {
  CPlotLayerGroup* mesh = scene.AddLayerGroup("mesh", 0);
  CPlotLayer* first = mesh->AddLayer("mesh", 0);
  EXPECT_DOUBLE_EQ(first->GetZScale(), 3.0);  // the scene's from the start
  scene.SetZScale(5.0);
  CPlotLayer* second = mesh->AddLayer("bank", -1);
  // A second group, so that the change to 0.5 below must reach layers outside the current group
  // too.
  CPlotLayer* other = scene.AddLayerGroup("planes", 3)->AddLayer("Working Plane_IJ", 55555);
  for (const CPlotLayer* layer : {first, second, other}) EXPECT_DOUBLE_EQ(layer->GetZScale(), 5.0);
  scene.SetZScale(0.5);
  for (const CPlotLayer* layer : {first, second, other}) EXPECT_DOUBLE_EQ(layer->GetZScale(), 0.5);
}

// What the view compares to know its kept picture is old: changes through the scene's own
// members raise it; looking, the view's conversions and its window fitting do not.
TEST_F(SceneTest, TheRevisionRisesWithEveryChangeAndNotWithLookingOrFitting) {
  scene.Initialize(&fonts, client);
  scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0)->Initialize("mesh", 0, 0);
  scene.AddLayerGroup("bank", 3);
  std::vector<CMeshNode> nodes(4);
  FrameSettings frame;
  frame.window = client;
  // The steps run in this order on one scene and build on each other: the repeated turn needs the
  // first one, and the removal needs the group just added. Clear comes last because it drops what
  // the lookups need.
  struct Case {
    const char* what;
    std::function<void()> step;
    bool rises;
  } cases[] = {
      {"a turn", [&] { scene.SetRotationZ(-30.0); }, true},
      {"the same turn again", [&] { scene.SetRotationZ(-30.0); }, false},
      {"the 3D view", [&] { scene.SetPlanView(0); }, true},
      {"the z scale", [&] { scene.SetZScale(2.0); }, true},
      {"the interactive switch", [&] { scene.SetInteractive(1); }, true},
      {"a group added", [&] { scene.AddLayerGroup("planes", 4); }, true},
      {"a group removed", [&] { scene.RemoveLayerGroup(4); }, true},
      {"a group that is not there removed", [&] { scene.RemoveLayerGroup(9); }, false},
      {"the data extent", [&] { scene.ComputeDataExtent(nodes.data(), 2, 2, 1, 0.0); }, true},
      {"the scatter points", [&] { scene.SetScatterPoints(nodes.data(), 4); }, true},
      {"a group looked up", [&] { scene.GetLayerGroupByNumber(0); }, false},
      {"a list looked up", [&] { scene.GetTextLabelList("Title"); }, false},
      {"the conversions' projection",
       [&] { scene.ComputeProjection(0.0, 100.0, 0.0, 100.0, 100.0, 100.0); }, false},
      {"the view's window fitting", [&] { scene.FitToWindow(frame); }, false},
      {"a clear", [&] { scene.Clear(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Read anew before each step, so a step is judged by its own effect; how far the number rises
    // does not matter.
    const std::uint64_t before = scene.GetRevision();
    c.step();
    EXPECT_EQ(scene.GetRevision() > before, c.rises);
  }
}

// What the view's own frame shows, kept: a window text pulled inside the window, the title
// lines in the frame's font size, the grid letters at their arrows, the legend inside. A text
// placed in the world stays where it is.
TEST_F(SceneTest, FittingToTheWindowKeepsWhatTheFrameShows) {
  scene.Initialize(&fonts, client);
  CPlotLayer* layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
  layer->Initialize("mesh", 0, 0);
  std::vector<CMeshNode> nodes(4);
  // The nodes are the corners of a square with sides of 10, x running fastest.
  for (int k = 0; k < 4; ++k) nodes[k].Set(10.0 * (k % 2), 10.0 * (k / 2), 0.0, 0);
  scene.ComputeDataExtent(nodes.data(), 2, 2, 1, 0.0);
  CTextLabelList* texts = scene.GetTextLabelList("Text");
  CTextLabel* note = texts->AddLabel(&fonts, "note", 0);  // 4 x 8 pixels wide
  note->SetPosition(790.0, 300.0, 0.0);
  CTextLabel* mark = texts->AddLabel(&fonts, "mark", 1);
  // With world coordinates the same numbers are a place in the model and not pixels, so fitting
  // must not touch them.
  mark->SetWorldCoordinates(kWorldPosition);
  mark->SetPosition(790.0, 300.0, 0.0);
  CColorLegend* legend = scene.GetColorLegend();
  // The legend is 80 wide and would end at 870, beyond the window's 800.
  legend->SetPosition(790.0, 500.0);
  FrameSettings frame;
  frame.window = client;
  frame.fontSize = 20;
  frame.showAxes = 1;

  scene.FitToWindow(frame);
  // Four letters of 8 pixels make 32, so the text has to start at 768 to end at the window's edge.
  EXPECT_DOUBLE_EQ(note->GetX(), 800.0 - 32.0);
  EXPECT_DOUBLE_EQ(mark->GetX(), 790.0);
  const CTextLabel* time = scene.GetTextLabelList("Title")->GetLabel(1);
  EXPECT_EQ(time->GetFont().pixelHeight, 20);
  EXPECT_DOUBLE_EQ(time->GetTextHeight(), 20.0);  // measured in it
  const CTextLabel* i = layer->GetGridDirectionLabels()->GetLabel(0);
  // The arrows start 70 pixels from the right at 600 - 10; the letter, 14 high, is kept below
  // the top.
  EXPECT_DOUBLE_EQ(i->GetX(), 800.0 - 70.0);
  // The arrows' height of 590 would put the letter's top at 604, so it is lowered to 586.
  EXPECT_DOUBLE_EQ(i->GetY(), 600.0 - 14.0);
  EXPECT_LE(legend->GetX() + legend->GetBoxWidth(), 800.0);
  EXPECT_LT(legend->GetX(), 790.0);
}

// The light's position is given less the frame's origin, in the coordinates the geometry is drawn
// in.
TEST(SceneLighting, LightStandsBeyondTheEastEdgeOverTheMiddleFiveHeightsAboveTheTop) {
  FrameSettings frame;
  frame.modelXMin = 1000, frame.modelXMax = 1400;
  frame.modelYMin = 2000, frame.modelYMax = 2600;
  frame.modelZMin = 10, frame.modelZMax = 30;
  frame.originX = 1000, frame.originY = 2000, frame.originZ = 10;
  std::array<float, 4> position = LightPosition(frame);
  // The east edge lies at 1400 - 1000 = 400, the middle in y at 300. The top is at 30 - 10 = 20,
  // and five heights of 20 above it give 120.
  EXPECT_FLOAT_EQ(position[0], 100 + 400);
  EXPECT_FLOAT_EQ(position[1], 300);
  EXPECT_FLOAT_EQ(position[2], 100 + 20);
  EXPECT_FLOAT_EQ(position[3], 1.0f);  // positional
  // A model without height still has its light above the top.
  frame.modelZMin = frame.modelZMax = 30;
  position = LightPosition(frame);
  EXPECT_FLOAT_EQ(position[2], 20);
  const LightParameters light;
  EXPECT_FLOAT_EQ(light.ambient[0], 0.5f);
  EXPECT_FLOAT_EQ(light.specular[2], 0.35f);
  EXPECT_EQ(light.shininess, 10);
}

}  // namespace
