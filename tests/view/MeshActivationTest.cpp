/*
 * Runs the activation of a geometry file from start to finish and checks what it leaves behind.
 * Each test writes a mesh, and often some side files, into a scratch folder, may put stale values
 * into the settings and states, then calls ActivateDataSet through the fixture. The results are
 * read back from the scene's layers, the settings, the view, plane and tool states, the host's
 * call log and the files on disk. The 2D tests expect one Plane_IJ group, the 3D tests three
 * groups with working planes, and a refused file must leave the shown case in place.
 */
#include "view/MeshActivation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActivationFixture.h"
#include "formats/NodeStringFile.h"
#include "formats/SandBagFiles.h"
#include "model/IdList.h"
#include "model/ModelMode.h"
#include "model/SandBagList.h"
#include "render/SimulationTime.h"

namespace {

// Adds shortcuts to the shared activation fixture, which owns the scene, settings, states and
// recording host that the tests inspect.
class MeshActivation : public ActivationTest {
 protected:
  int ActivateMesh(const std::string& file) { return activation.ActivateDataSet(1, file, 1); }
  CPlotLayer* CurrentLayer() { return scene.GetCurrentPlotLayer(); }
  // A missing title list or label gives "(none)", so a failed comparison prints readable text
  // instead of ending the run on a null pointer.
  std::string Title(int number) {
    CTextLabelList* titles = scene.GetTextLabelList("Title");
    CTextLabel* label = titles ? titles->GetLabel(number) : nullptr;
    return label ? label->GetText() : "(none)";
  }
};

// --- 2D ----------------------------------------------------------------------------------------

TEST_F(MeshActivation, TwoDMeshIsOneLayerPlaneIJShowingTheBedWhenTheVariableIsMissing) {
  // Everything set up to the mesh writing is stale on purpose: a variable the new data set lacks,
  // result stages, a tool mode and edit counters. The checks below can then tell a real reset from
  // a value that merely was right from the start.
  settings.variableName = "Water Surface";
  settings.flowResultStage = 3;
  settings.sedimentResultStage = 2;
  settings.dataKind = 4;
  toolState.m_nToolMode = kToolZoomBox;
  counters.m_nEditCount = counters.m_nCurrentEdit = counters.m_nRedoEdit = 3;
  counters.m_bMeshSizeChanged = 1;
  WriteMesh(GeometryPath(), Mesh2D(4, 3));
  // One node string, written beside the geometry under the same stem. I2 = 3 is the last column
  // index of a mesh four nodes wide, so the string fits the mesh.
  NodeStringFileContent strings;
  strings.strings.resize(1);
  strings.strings[0].kind = 1;
  strings.strings[0].I2 = 3;
  ASSERT_TRUE(WriteNodeStringFile(folder.File("river.nsg"), strings).Ok());

  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  // An ASSERT, because the lines after it dereference the first group and its current layer.
  ASSERT_EQ(scene.GetLayerGroupCount(), 1);
  const CPlotLayerGroup& group = *scene.GetFirstLayerGroup();
  EXPECT_EQ(group.GetName(), "Plane_IJ");
  EXPECT_EQ(group.GetNumber(), 0);
  EXPECT_EQ(LayerNames(group), std::vector<std::string>{"Plane_IJ"});
  CPlotLayer& layer = *CurrentLayer();
  EXPECT_EQ(layer.GetNumber(), 0);
  EXPECT_EQ(layer.GetNI(), 4);
  EXPECT_EQ(layer.GetNJ(), 3);
  EXPECT_EQ(layer.GetCellCount(), Mesh()->cellCount);

  // The wanted variable is not in the data set, so the setting itself is rewritten to the bed
  // elevation and the layer, view state and title follow it.
  EXPECT_EQ(settings.variableName, "Initial Bed Elevation");
  EXPECT_EQ(layer.GetVariable(), Data()->PeekVariable("Initial Bed Elevation"));
  EXPECT_EQ(layer.GetElevationVariable(), Data()->PeekVariable("Initial Water Surface"));
  // Pointers are compared, not contents: the view state must refer to the very objects that the
  // layer and the case hold.
  EXPECT_EQ(state.m_pVariable, layer.GetVariable());
  EXPECT_EQ(state.m_pMeshBlock, Mesh());
  EXPECT_EQ(state.m_pMeshDataSet, Data());
  EXPECT_EQ(state.m_pBoundaryGroup, Case()->PeekNodeStringGroupById(0));
  EXPECT_EQ(Title(0), "Initial Bed Elevation");
  EXPECT_EQ(Title(1), FormatSimulationTime(0.0));

  EXPECT_EQ(settings.dataLoaded, 1);
  EXPECT_EQ(settings.dataKind, 1);
  EXPECT_EQ(settings.flowResultStage, 0);
  EXPECT_EQ(settings.sedimentResultStage, 0);
  EXPECT_EQ(state.m_strGeometryFile, GeometryPath());
  EXPECT_EQ(state.m_strOpenProject, BasePath());
  EXPECT_EQ(toolState.m_nToolMode, kToolPan);
  // Each of the three counters began at 3, so an untouched set would add up to 9.
  EXPECT_EQ(counters.m_nEditCount + counters.m_nCurrentEdit + counters.m_nRedoEdit, 0);
  EXPECT_EQ(counters.m_bMeshSizeChanged, 0);
  // One entry for each of the 4 x 3 = 12 nodes, with -1 where no sand bag is assigned.
  EXPECT_EQ(state.m_pNodeSandBag, std::vector<int>(12, -1));
  EXPECT_EQ(state.m_nSandBagSteps, 200);
  EXPECT_EQ(state.m_dValueMin, layer.GetDisplayMin());
  EXPECT_EQ(state.m_dValueMax, layer.GetDisplayMax());

  EXPECT_EQ(host.casePane, "Case-1_Run-1");
  // The 3D tests find 1 or 0 here; a 2D mesh leaves the value at -1.
  EXPECT_EQ(host.barShown, -1);
  EXPECT_NE(host.variableView.Outline(), "");  // the Variable View was built
  // The boundary data beside the mesh were read again, and the layer marks them.
  EXPECT_EQ(state.m_strNodeStringFile, folder.File("river.nsg"));
  // One record, matching the single string in river.nsg.
  EXPECT_EQ(layer.GetRecordTable().GetRecords().size(), 1u);
  EXPECT_TRUE(host.Called("RestartMeshTimer"));
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ, nullptr);
  // The order is part of the contract: the dialogs over the old data close before anything else
  // reaches the host, and the case pane is written last.
  EXPECT_EQ(host.calls.front(), "CloseHistoryPlayer");
  EXPECT_EQ(host.calls[1], "CloseDataProbe");
  EXPECT_EQ(host.calls.back(), "SetCasePaneText");
}

// Activation treats the side files differently. The placed bags and the levee bed start again from
// zero, while the list of bags left over from the run is read and stays byte for byte the same.
TEST_F(MeshActivation, SideFilesAreResetAndTheRunsLeftBagsRead) {
  // Non-zero contents, so that the reset files can be told from files nobody touched.
  folder.Write("river_Case-1/river.sandbg10", "2\t5\t7\r\n");
  folder.Write("river_Case-1/river.leveebed", "1\n3.5\n");
  CSandBagList left;
  left.AddEmptyRecords(1);
  ASSERT_EQ(SaveToFile(left, CaseFile(".un_sdg")), 1);
  // Kept as bytes rather than as a list, since the check is that activation does not rewrite the
  // file at all in a different form.
  const std::string leftBytes = CTempFolder::Read(CaseFile(".un_sdg"));
  state.m_nSelectedSandBag = {3, 4};
  WriteMesh(GeometryPath(), Mesh2D(3, 3));

  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(CTempFolder::Read(CaseFile(".sandbg10")), "0\t0\t0\n");
  EXPECT_EQ(CTempFolder::Read(CaseFile(".leveebed")), "0\n");
  EXPECT_EQ(CTempFolder::Read(CaseFile(".un_sdg")), leftBytes);
  EXPECT_EQ(CTempFolder::Read(CaseFile(".model")), "0\n");
  // Slot 2 holds the list read from ".un_sdg", here the one empty record saved above; slot 0
  // starts empty.
  ASSERT_NE(state.m_pSandBags[2], nullptr);
  EXPECT_EQ(state.m_pSandBags[2]->GetCount(), 1);
  EXPECT_EQ(state.m_pSandBags[0]->GetCount(), 0);
  EXPECT_EQ(state.m_nSelectedSandBag[0], -1);
  EXPECT_EQ(state.m_nSelectedSandBag[1], -1);
}

// Without a ".un_sdg" file the list is still created, with no records, and a file with the count 0
// is written, so later readers find both.
TEST_F(MeshActivation, MissingLeftBagsFileIsCreatedEmpty) {
  WriteMesh(GeometryPath(), Mesh2D(3, 3));
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(CTempFolder::Read(CaseFile(".un_sdg")), "0\n");
  EXPECT_EQ(state.m_pSandBags[2]->GetCount(), 0);
}

// The first mesh of a project frames the view on the model; a later case of the same project
// keeps what the user made of it, and the displayed extent (which the axes label) follows.
TEST_F(MeshActivation, FirstMeshFramesTheViewLaterOnesKeepTheUsersExtent) {
  WriteMesh(GeometryPath(), Mesh2D(5, 3, 1000.0, 2000.0));
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(settings.extentValid, 1);
  // The view's extent is kept relative to the origin, so the map coordinates of the model have the
  // origin taken off.
  EXPECT_DOUBLE_EQ(state.m_dXMin, settings.modelXMin - settings.originX);
  EXPECT_DOUBLE_EQ(state.m_dXMax, settings.modelXMax - settings.originX);
  EXPECT_DOUBLE_EQ(state.m_dXMin, -2.0);  // 5 % of the 40 m width
  // Three rows 10 m apart make 20 m of height; 5 % of that adds 1 m, which gives 21.
  EXPECT_DOUBLE_EQ(state.m_dYMax, 21.0);

  // The user zooms in; another case's mesh lies elsewhere.
  state.m_dXMin = 5.0, state.m_dXMax = 15.0, state.m_dYMin = 2.0, state.m_dYMax = 8.0;
  const std::string other = folder.File("other.geo");
  WriteMesh(other, Mesh2D(3, 6, 500.0, 700.0));
  ASSERT_EQ(ActivateMesh(other), 1);
  // The four view limits are offsets from the origin and survive unchanged, while the origin moves
  // to the new mesh. The displayed extent is their sum: 500 + 5 = 505 up to 500 + 15 = 515 in X,
  // and 700 + 2 = 702 up to 700 + 8 = 708 in Y.
  EXPECT_DOUBLE_EQ(state.m_dXMin, 5.0);
  EXPECT_DOUBLE_EQ(state.m_dXMax, 15.0);
  EXPECT_DOUBLE_EQ(state.m_dYMin, 2.0);
  EXPECT_DOUBLE_EQ(state.m_dYMax, 8.0);
  EXPECT_DOUBLE_EQ(settings.originX, 500.0);
  EXPECT_DOUBLE_EQ(settings.viewXMin, 505.0);
  EXPECT_DOUBLE_EQ(settings.viewXMax, 515.0);
  EXPECT_DOUBLE_EQ(settings.viewYMin, 702.0);
  EXPECT_DOUBLE_EQ(settings.viewYMax, 708.0);
}

// A failed read must be invisible apart from the message and the closed dialogs. The test first
// activates a good mesh, remembers its objects by pointer, and then offers a broken file.
TEST_F(MeshActivation, RefusedGeometryLeavesTheCaseTheSceneAndTheSettingsAsTheyWere) {
  WriteMesh(GeometryPath(), Mesh2D(4, 3));
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  CCaseData* shownCase = Case();
  CMeshBlock* shownMesh = Mesh();
  CPlotLayer* shownLayer = CurrentLayer();
  // Values the first activation did not leave, so that a reset during the failed read would show.
  // The variable name also differs from what the layer draws, which must still be the bed
  // afterwards.
  settings.geoCos = 0.8, settings.geoSin = 0.6, settings.geoX0 = 50.0;
  settings.variableName = "Initial Water Surface";
  const std::vector<std::string> callsBefore = host.calls;
  // The header announces 3 x 3 nodes, but a single line follows where nine nodes are needed.
  const std::string bad = folder.Write("bad.geo", "3\t3\n1 2 3\n");

  platform.ExpectNotice();
  EXPECT_EQ(ActivateMesh(bad), 0);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-Geometry File Reading Error");
  // The case begun for the bad file must not stay in the store, and the shown one keeps its id 0.
  EXPECT_EQ(store.GetCount(), 1);
  EXPECT_EQ(Case(), shownCase);
  EXPECT_EQ(Case()->GetId(), 0);
  EXPECT_EQ(Mesh(), shownMesh);
  EXPECT_EQ(scene.GetLayerGroupCount(), 1);
  EXPECT_EQ(CurrentLayer(), shownLayer);
  EXPECT_EQ(shownLayer->GetVariable(), Data()->PeekVariable("Initial Bed Elevation"));
  EXPECT_EQ(state.m_strGeometryFile, GeometryPath());
  EXPECT_EQ(settings.variableName, "Initial Water Surface");
  EXPECT_DOUBLE_EQ(settings.geoCos, 0.8);
  EXPECT_DOUBLE_EQ(settings.geoSin, 0.6);
  EXPECT_DOUBLE_EQ(settings.geoX0, 50.0);
  // Only the dialogs were closed: no case pane, no reload, no timer.
  std::vector<std::string> expected = callsBefore;
  expected.insert(expected.end(), {"CloseHistoryPlayer", "CloseDataProbe"});
  EXPECT_EQ(host.calls, expected);
  // The flag has to be cleared on the failure path as well as after a success.
  EXPECT_EQ(state.m_bActivating, 0);
}

// --- 3D ----------------------------------------------------------------------------------------

TEST_F(MeshActivation, ThreeDMeshMakesTheThreePlaneGroupsWithTheirWorkingPlanes) {
  WriteMesh3D(3);
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  // The test sets no mode itself; activating a mesh with levels has to bring the program to
  // ThreeD.
  ASSERT_EQ(settings.modelMode, NumberOf(ModelMode::ThreeD));
  ASSERT_EQ(scene.GetLayerGroupCount(), 3);
  // Groups are looked up by number, and so are the working layers inside them. Only the I-J group
  // has a second layer, the whole mesh, named after the project's base path.
  struct Expected {
    const char* group;
    int number;
    std::vector<std::string> layers;
    int workingNumber;
  } groups[] = {{"Plane_IJ", 0, {"Working Plane_IJ", BasePath()}, 55555},
                {"Plane_JK", 1, {"Working Plane_JK"}, 66666},
                {"Plane_KI", 2, {"Working Plane_KI"}, 77777}};
  for (const Expected& e : groups) {
    SCOPED_TRACE(e.group);
    const CPlotLayerGroup* group = scene.LayerGroups().PeekById(e.number);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetName(), e.group);
    EXPECT_EQ(LayerNames(*group), e.layers);
    const CPlotLayer* working = group->Layers().PeekById(e.workingNumber);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->GetPlaneIndex(), e.number);
    EXPECT_EQ(working->GetVariableName(), "Initial Bed Elevation");
  }
  const CPlotLayerGroup* ij = scene.LayerGroups().PeekById(0);
  // The plane state borrows the layers that the groups hold; a copy would drift away from what the
  // scene draws.
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ, ij->Layers().PeekById(55555));
  EXPECT_EQ(planeState.m_pWorkingPlaneJK,
            scene.LayerGroups().PeekById(1)->Layers().PeekById(66666));
  EXPECT_EQ(planeState.m_pWorkingPlaneKI,
            scene.LayerGroups().PeekById(2)->Layers().PeekById(77777));

  // The whole mesh, drawn in its own way.
  const CPlotLayer* whole = ij->Layers().PeekById(kWholeMeshLayer);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->GetName(), BasePath());
  EXPECT_EQ(whole->GetVariable(), Data()->PeekVariable("Initial Bed Elevation"));
  // Lines, boundary, shading and contour are all off, yet the layer itself counts as visible.
  EXPECT_EQ(whole->GetStyle().meshLines, 0);
  EXPECT_EQ(whole->GetStyle().boundary, 0);
  EXPECT_EQ(whole->GetStyle().shading, 0);
  EXPECT_EQ(whole->GetStyle().contour, 0);
  EXPECT_EQ(whole->GetVisible(), 1);
  // The IJ working plane carries the bottom plane's grid.
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ->GetNodes(),
            Case()->PeekMeshBlock("Mesh_IJ_0")->Nodes().data());

  // Room for planes inserted later, none added yet.
  EXPECT_EQ(planeState.m_ppPlaneLayersIJ, std::vector<CPlotLayer*>(12, nullptr));
  // Every slot has to be null, not just the first, because a plane inserted later takes its place
  // in these lists.
  EXPECT_EQ(planeState.m_ppPlaneLayersJK, std::vector<CPlotLayer*>(6, nullptr));
  EXPECT_EQ(planeState.m_ppPlaneLayersKI, std::vector<CPlotLayer*>(6, nullptr));
  ASSERT_NE(planeState.m_pPlaneListIJ, nullptr);
  EXPECT_EQ(planeState.m_pPlaneListIJ->count, 0);
  EXPECT_EQ(planeState.m_bPlanesShown, 1);

  // Each working plane shows the bed of the bottom plane of its orientation, and I-J is the
  // working orientation.
  for (int orientation = 0; orientation < kPlaneOrientationCount; ++orientation) {
    SCOPED_TRACE(orientation);
    // The family supplies the name prefix of its mesh blocks, so appending "0" finds the bottom
    // plane, as in "Mesh_IJ_0". Equal node addresses show that the layer draws the block's own
    // nodes.
    const PlaneFamily& family = *FindPlaneFamily(orientation);
    const CPlotLayer* working = planeLayers.WorkingPlane(orientation);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->GetNodes(),
              Case()->PeekMeshBlock(family.meshPrefix + std::string("0"))->Nodes().data());
  }
  EXPECT_EQ(planeState.m_nPlaneOrientation, 0);
  EXPECT_EQ(host.calls.front(), "CloseHistoryPlayer");
  EXPECT_TRUE(host.Called("RestartMeshTimer"));
  EXPECT_EQ(host.barShown, 1);
  EXPECT_DOUBLE_EQ(scene.GetZScale(), settings.verticalExaggeration);
  // The mode is saved with the case: "6" is what the tests below write to get ThreeD back, and "0"
  // gives TwoD.
  EXPECT_EQ(CTempFolder::Read(CaseFile(".model")), "6\n");
}

// The planes follow from the mesh's levels and are made before the ".model" file is read. A file
// holding 0 therefore leaves three groups in the scene, but sets the mode to TwoD and hides the
// bar.
TEST_F(MeshActivation, ModelFileOfATwoDModeHidesTheBarAfterThePlanesWereMade) {
  folder.Write("river_Case-1/river.model", "0\n");
  WriteMesh3D(3);
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(scene.GetLayerGroupCount(), 3);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::TwoD));
  EXPECT_EQ(host.barShown, 0);
  EXPECT_TRUE(host.Called("Show3DPlotControlBar"));
}

// Plane numbers count from 1 and are clamped, not reset: 9 drops to the last of the three I-J
// planes, 0 rises to 1, and 2 is already in range and stays.
TEST_F(MeshActivation, PlaneNumbersAreBroughtWithinTheNewMeshsPlanes) {
  planeState.m_nPlaneIJ = 9;
  planeState.m_nPlaneJK = 0;
  planeState.m_nPlaneKI = 2;
  WriteMesh3D(3);
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(planeState.m_nPlaneIJ, 3);
  EXPECT_EQ(planeState.m_nPlaneJK, 1);
  EXPECT_EQ(planeState.m_nPlaneKI, 2);
}

// A mesh without levels is shown in 2D whatever mode the program was in; the case's ".model"
// then decides the mode for what follows.
TEST_F(MeshActivation, TwoDMeshInTheThreeDModeMakesNoPlanesAndTheModelFileDecides) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  folder.Write("river_Case-1/river.model", "6\n");
  WriteMesh(GeometryPath(), Mesh2D(3, 3));
  ASSERT_EQ(ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(scene.GetLayerGroupCount(), 1);
  // The mode ends as ThreeD although no working plane exists, so code that sees this mode cannot
  // take the plane pointers for granted.
  EXPECT_EQ(planeState.m_pWorkingPlaneIJ, nullptr);
  EXPECT_EQ(host.barShown, -1);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::ThreeD));
}

}  // namespace
