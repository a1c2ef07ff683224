/*
 * Checks how the geometry file of a mesh and the layer file beside it are read, written and
 * refused, and what a load leaves in the settings, the case data and the boundary state. The 2D
 * tests load kThreeByTwo; the 3D tests generate matching .geo and .fuz texts from one layer count
 * and work out the expected levels from the same formulas. Nodes are numbered row by row, n = j *
 * ni + i, and code -10000 marks a dead one. A refused load reports through the platform's messages
 * and keeps the mesh that was there before.
 */
#include "project/CaseMeshFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "formats/ModelParameterSet.h"
#include "io/NumberFormat.h"
#include "model/ModelMode.h"
#include "model/NodeStringSegment.h"

namespace {

const char* const kReadingCaption = "QOVA_GUI-Geometry File Reading Error";
const char* const kLayerText =
    "The vertical layer file does not hold an entry for every wet node of the mesh.";
const char* const kLineCountText =
    "The number of lines in file do not match the Imax and Jmax given.";

// Uses the number format of the program itself, since saved files are compared with these texts
// byte for byte.
std::string Fixed(double value) { return FormatFixed8(value); }

// Node n at (i, j), bed 1 + n / 10, water surface 5; node 4 (the centre) is dead, node 8 dry
// (its top not above its bottom), node 2 has its bed at level 1.
struct SThreeDFiles {
  // The text of river.geo and of river.fuz. Both must come from the same layer count, or the load
  // refuses them.
  std::string geometry, layers;
};

// The header holds the number of layers, one less than the number of levels. With two layers, node
// 1 with its bed at 1.1 gets the levels 1.1, 3.05 and 5.0.
SThreeDFiles ThreeByThreeWithLevels(int layers) {
  SThreeDFiles files;
  files.geometry = "3\t3\t" + std::to_string(layers) + "\n";
  for (int n = 0; n < 9; ++n) {
    // Code -20000 still counts as live: nodes 0 and 6 get layer entries just like the nodes with
    // code 0.
    const int code = n == 4 ? -10000 : (n == 0 || n == 6 ? -20000 : 0);
    const double bed = 1.0 + n / 10.0;
    files.geometry += Fixed(n % 3) + "\t" + Fixed(n / 3) + "\t" + Fixed(5.0) + "\t" + Fixed(bed) +
                      "\t" + std::to_string(code) + "\t" + Fixed(0.03) + "\n";
    // A dead node has no layer entry, so nine nodes give eight entries and their numbers jump from
    // 4 to 6.
    if (code == -10000) continue;
    // Node numbers and bed levels count from one in the file. Node 2 is written as "3 2", which
    // means a bed at level 1 when counted from zero.
    files.layers += std::to_string(n + 1) + "\t" + (n == 2 ? "2" : "1") + "\t0\t1\t0\n";
    for (int k = 0; k <= layers; ++k) {
      // Node 8 repeats its bed, 1.8, on every level, so its column has no height.
      const double level = n == 8 ? bed : bed + (5.0 - bed) * k / layers;
      files.layers += Fixed(level) + "\n";
    }
  }
  return files;
}

// ni x nj wet nodes one metre apart under a header of `layers`.
std::string WetGeometry(int ni, int nj, int layers) {
  std::string text =
      std::to_string(ni) + "\t" + std::to_string(nj) + "\t" + std::to_string(layers) + "\n";
  // Each line gives x, y, the water surface 5, the bed 1, code 0 and the roughness 0.03.
  for (int n = 0; n < ni * nj; ++n)
    text += Fixed(n % ni) + "\t" + Fixed(n / ni) + "\t5\t1\t0\t0.03\n";
  return text;
}

// Their layer entries of `layers` + 1 levels each, the first entry starting with firstEntry.
std::string WetLayers(int ni, int nj, int layers, const std::string& firstEntry) {
  std::string text;
  for (int n = 0; n < ni * nj; ++n) {
    // firstEntry takes the place of node 1's heading line only and has to bring its own line end.
    // The levels after it are written as for the other nodes.
    text += n == 0 ? firstEntry : std::to_string(n + 1) + "\t1\t0\t1\t0\n";
    for (int k = 0; k <= layers; ++k) text += Fixed(1.0 + k) + "\n";
  }
  return text;
}

class CaseMeshFiles : public MeshFileTest {
 protected:
  // The header has three numbers, which geoHeaderCount must say beforehand. The layer file has to
  // be on disk before the load, which would otherwise make the mesh 2D.
  void LoadThreeD(int layers) {
    settings.geoHeaderCount = 3;
    files = ThreeByThreeWithLevels(layers);
    folder.Write("river.fuz", files.layers);
    LoadGeometry(files.geometry);
  }
  CMeshBlock* Plane(const std::string& name) { return Case().GetMeshBlock(name); }
  // The refusal message of a load that must fail, after which nothing of a mesh is there.
  void ExpectRefusedLoad(const std::string& text) {
    // Meant for tests that have loaded nothing yet. A refused load keeps an older mesh, and the
    // two zero counts below would then fail.
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadMesh(GeometryPath(), settings.projectBasePath), 0);
    // back() on an empty vector is undefined, so the list is checked first. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, text);
    EXPECT_EQ(platform.Messages().back().caption, kReadingCaption);
    EXPECT_EQ(Case().GetMeshBlockCount(), 0);
    EXPECT_EQ(Case().GetDataSetCount(), 0);
  }

  // Kept after LoadThreeD so that a test can compare a saved layer file with the text it was
  // loaded from.
  SThreeDFiles files;
};

// --- 2D: the 3 x 2 mesh ----------------------------------------------------------------------

TEST_F(CaseMeshFiles, LoadedMeshHoldsTheNodesOfTheFileUnderTheMeshName) {
  LoadGeometry(kThreeByTwo);
  CMeshBlock* mesh = Mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetId(), 0);
  EXPECT_EQ(mesh->ni, 3);
  EXPECT_EQ(mesh->nj, 2);
  // In a mesh three columns wide, node 3 is the first of the second row. It is dead and lies far
  // off at (-50, 90), so a result that wrongly takes it in is easy to see.
  EXPECT_EQ(mesh->Nodes()[3].code, -10000);
  EXPECT_EQ(mesh->Nodes()[2].code, -20000);
  EXPECT_DOUBLE_EQ(mesh->Nodes()[4].z, 4.125);
  EXPECT_DOUBLE_EQ(mesh->Nodes()[3].x, -50.0);
  EXPECT_DOUBLE_EQ(mesh->Nodes()[3].y, 90.0);
  EXPECT_GT(mesh->cellCount, 0) << "the cell list is built";
  EXPECT_EQ(project.CaseMesh().m_nI, 3);
  EXPECT_EQ(project.CaseMesh().m_nJ, 2);
  EXPECT_EQ(project.CaseMesh().m_pMesh, mesh);
  EXPECT_EQ(project.CaseMesh().m_pMeshData, Data());
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
  // One J-K plane for each of the three columns and one K-I plane for each of the two rows. The
  // counts are set for a 2D mesh as well, although no plane block is made for it.
  EXPECT_EQ(settings.planeCountJK, 3);
  EXPECT_EQ(settings.planeCountKI, 2);
}

TEST_F(CaseMeshFiles, LoadedMeshCarriesTheFourInitialVariablesWithTheirRangeKept) {
  LoadGeometry(kThreeByTwo);
  EXPECT_DOUBLE_EQ(Value("Initial Water Surface", 4), 10.25);
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation", 1), 5.25);
  EXPECT_DOUBLE_EQ(Value("Bed Roughness", 5), 0.04);
  EXPECT_DOUBLE_EQ(Value("IniBed", 5), 4.75);
  EXPECT_EQ(Data()->GetVariable("IniBed")->GetId(), 49);
  // The -4.0 belongs to the dead node 3. A variable's range takes dead nodes in, while the extent
  // in the next test leaves them out and starts at 4.125.
  EXPECT_DOUBLE_EQ(Data()->GetVariable("Initial Bed Elevation")->GetInitialMin(), -4.0);
  EXPECT_DOUBLE_EQ(Data()->GetVariable("Initial Water Surface")->GetInitialMax(), 10.5);
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[2], Data()->GetVariable("Bed Roughness"));
  // Without a layer file there is no variable for the bed level, and looking it up gives null.
  EXPECT_EQ(Data()->GetVariable("3D_ID"), nullptr);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::TwoD));
}

// The dead node lies far outside; the extent is that of the others, x and y widened by 5 % on
// each side, and the view takes it, z included.
TEST_F(CaseMeshFiles, ExtentLeavesDeadNodesOutAndTheViewTakesIt) {
  LoadGeometry(kThreeByTwo);
  EXPECT_DOUBLE_EQ(settings.originX, 0.0);
  EXPECT_DOUBLE_EQ(settings.originY, 0.0);
  EXPECT_DOUBLE_EQ(settings.originZ, 4.125);
  // x goes from 0 to 2, so 5 % of the width is 0.1 on each side; y goes from 0 to 1 and gets 0.05.
  // z is not widened and does not follow the water surface, which reaches 10.5 while the upper
  // limit is 5.5.
  EXPECT_DOUBLE_EQ(settings.modelXMin, -0.1);
  EXPECT_DOUBLE_EQ(settings.modelXMax, 2.1);
  EXPECT_DOUBLE_EQ(settings.modelYMin, -0.05);
  EXPECT_DOUBLE_EQ(settings.modelYMax, 1.05);
  EXPECT_DOUBLE_EQ(settings.modelZMin, 4.125);
  EXPECT_DOUBLE_EQ(settings.modelZMax, 5.5);
  EXPECT_DOUBLE_EQ(settings.viewXMin, -0.1);
  EXPECT_DOUBLE_EQ(settings.viewXMax, 2.1);
  EXPECT_DOUBLE_EQ(settings.viewYMin, -0.05);
  EXPECT_DOUBLE_EQ(settings.viewYMax, 1.05);
  EXPECT_DOUBLE_EQ(settings.viewZMin, 4.125);
  EXPECT_DOUBLE_EQ(settings.viewZMax, 5.5);
}

TEST_F(CaseMeshFiles, MeshWithoutABedFileGetsTheDefaultBedOnItsWetNodes) {
  LoadGeometry(kThreeByTwo);
  EXPECT_DOUBLE_EQ(Value("Bed Erodibility", 0), 1.0);
  // Node 3 is dead and stays at 0, while node 0 gets the default of 1.
  EXPECT_DOUBLE_EQ(Value("Bed Erodibility", 3), 0.0);
  EXPECT_DOUBLE_EQ(Value("Maximum Erosion Thickness", 4), -90.0);
  EXPECT_DOUBLE_EQ(Value("Maximum Deposition Thickness", 4), 90.0);
  CField* thickness = Data()->GetField("Layer Thickness");
  ASSERT_NE(thickness, nullptr);
  EXPECT_EQ(thickness->GetComponentCount(), settings.bedLayerCount);
  EXPECT_EQ(thickness->GetComponent(0)->GetName(), "Layer 1");
  EXPECT_EQ(thickness->GetComponent(0)->GetSourceName(), settings.projectBasePath);
  EXPECT_DOUBLE_EQ(thickness->GetComponent(0)->GetValue(1), 0.05);
  // Component 1 is the second bed layer, so the settings must ask for at least two.
  EXPECT_DOUBLE_EQ(Data()->GetField("Layer Sample")->GetComponent(1)->GetValue(1), 1.0);
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[3], Data()->GetVariable("Bed Erodibility"));
}

// Whatever the groups held and whatever was picked before, a loaded mesh starts them afresh.
TEST_F(CaseMeshFiles, LoadStartsTheNamedNodeStringGroupsAfresh) {
  CBoundaryState& boundary = project.Boundary();
  boundary.m_nWaterQualityFlag = boundary.m_nChemicalFlag = 1;
  boundary.m_nCohesiveFlag = boundary.m_nPointDischargeFlag = 1;
  // All four picking pointers are set to this segment and must be null after the load. The load
  // starts the groups afresh, so a pointer kept from before could refer to a node string that is
  // gone.
  CNodeStringSegment picked;
  project.Picking().m_pCurrentNodeString = project.Picking().m_pCurrentStructure = &picked;
  project.Picking().m_pCurrentPointDischarge = project.Picking().m_pBoundaryStringRead = &picked;
  LoadGeometry(kThreeByTwo);

  // The ids are fixed and belong to the names. Id 0 is taken by the group that carries the mesh's
  // own name, checked after the loop.
  struct Group {
    const char* name;
    int id;
  } groups[] = {{"WQBNDSTRING", 1},
                {"CHBNDSTRING", 2},
                {"OneLineDike", 4},
                {"CSBNDSTRING", 5},
                {"POINTDISCHARGE", 6}};
  for (const Group& group : groups) {
    SCOPED_TRACE(group.name);
    ASSERT_NE(Case().GetNodeStringGroup(group.name), nullptr);
    EXPECT_EQ(Case().GetNodeStringGroup(group.name)->GetId(), group.id);
  }
  EXPECT_EQ(Case().GetNodeStringGroup(settings.projectBasePath)->GetId(), 0);
  EXPECT_EQ(boundary.m_pWaterQualityGroup, Case().GetNodeStringGroup("WQBNDSTRING"));
  EXPECT_EQ(boundary.m_pChemicalGroup, Case().GetNodeStringGroup("CHBNDSTRING"));
  EXPECT_EQ(boundary.m_pCohesiveGroup, Case().GetNodeStringGroup("CSBNDSTRING"));
  EXPECT_EQ(boundary.m_pPointDischargeGroup, Case().GetNodeStringGroup("POINTDISCHARGE"));
  EXPECT_EQ(boundary.m_nWaterQualityFlag, 0);
  EXPECT_EQ(boundary.m_nChemicalFlag, 0);
  EXPECT_EQ(boundary.m_nCohesiveFlag, 0);
  EXPECT_EQ(boundary.m_nPointDischargeFlag, 0);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr);
  EXPECT_EQ(project.Picking().m_pCurrentStructure, nullptr);
  EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, nullptr);
  EXPECT_EQ(project.Picking().m_pBoundaryStringRead, nullptr);
}

TEST_F(CaseMeshFiles, LoadStepsItsProgressOncePerRow) {
  LoadGeometry(kThreeByTwo);
  ASSERT_EQ(platform.ProgressBars().size(), 1u);
  EXPECT_EQ(platform.ProgressBars()[0].caption, "Loading Mesh...");
  EXPECT_EQ(platform.ProgressBars()[0].widthPercent, 95);
  EXPECT_EQ(platform.ProgressBars()[0].steps, 2);
  EXPECT_TRUE(platform.ProgressBars()[0].ended);
}

// The mesh counts as turned only when neither part of the transform leaves it as it is.
TEST_F(CaseMeshFiles, MeshCountsAsRotatedOnlyWhenItsTransformTurnsIt) {
  // The flag needs both a cosine other than 1 and a sine other than 0. The last two rows change
  // one part each and are no true rotations; they tell "both" from "either".
  struct Turn {
    double cosA, sinA;
    int rotated;
  } turns[] = {{1.0, 0.0, 0}, {0.6, 0.8, 1}, {0.0, 1.0, 1}, {1.0, 0.8, 0}, {0.6, 0.0, 0}};
  folder.Write("river.geo", kThreeByTwo);
  for (const Turn& turn : turns) {
    SCOPED_TRACE(std::to_string(turn.cosA) + " " + std::to_string(turn.sinA));
    // 7 is neither of the possible answers, so each pass shows that the load writes the flag and
    // does not just leave it.
    settings.meshRotated = 7;
    settings.geoCos = turn.cosA;
    settings.geoSin = turn.sinA;
    ASSERT_EQ(project.LoadMesh(GeometryPath(), settings.projectBasePath), 1);
    EXPECT_EQ(settings.meshRotated, turn.rotated);
  }
}

TEST_F(CaseMeshFiles, SavedMeshIsTheFileItWasLoadedFrom) {
  LoadGeometry(kThreeByTwo);
  const std::string copy = folder.File("copy.geo");
  ASSERT_EQ(project.SaveMesh(copy), 1);
  // A byte for byte match also requires kThreeByTwo to be written with the saver's own number
  // format and separators.
  EXPECT_EQ(CTempFolder::Read(copy), kThreeByTwo);
  EXPECT_EQ(platform.ProgressBars().back().caption, "Saving Mesh...");
  EXPECT_EQ(platform.ProgressBars().back().steps, 2);
}

// Saving maps a node by X = X0 + cos * x - sin * y and Y = Y0 + sin * x + cos * y. With cos 0, sin
// 1 and the offset (100, 200), node 1 at (1, 0) goes to (100, 201).
TEST_F(CaseMeshFiles, SaveWritesMapCoordinatesThroughTheMapTransform) {
  LoadGeometry(kThreeByTwo);
  settings.geoCos = 0.0;  // a quarter turn
  settings.geoSin = 1.0;
  settings.geoX0 = 100.0;
  settings.geoY0 = 200.0;
  const std::string copy = folder.File("turned.geo");
  ASSERT_EQ(project.SaveMesh(copy), 1);
  const std::string text = CTempFolder::Read(copy);
  // Node 1 lies at (1, 0) in the model.
  EXPECT_NE(text.find("\n100.00000000\t201.00000000\t10.50000000\t5.25000000\t0\t0.03000000\n"),
            std::string::npos)
      << text;
}

// cos 0.6, sin 0.8 and nodes off both axes: every term of the transform moves the result.
// The loader takes the map coordinates as they stand.
TEST_F(CaseMeshFiles, TurnedMeshIsSavedInMapCoordinatesAndLoadedAsTheyStand) {
  LoadGeometry(kThreeByTwo);
  MapTransform{0.6, 0.8, 100.0, 200.0}.ApplyTo(settings);
  const std::string copy = folder.File("turned.geo");
  ASSERT_EQ(project.SaveMesh(copy), 1);
  const std::string text = CTempFolder::Read(copy);
  // Node 5 at (2, 1) gives 100 + 0.6 * 2 - 0.8 * 1 = 100.4 and 200 + 0.8 * 2 + 0.6 * 1 = 202.2.
  // The dead node 3 at (-50, 90) is mapped like the others, to (-2, 214).
  struct Mapped {
    int n;
    const char* line;
  } expected[] = {
      {3, "-2.00000000\t214.00000000\t10.25000000\t-4.00000000\t-10000\t0.03500000\n"},
      {4, "99.80000000\t201.40000000\t10.25000000\t4.12500000\t0\t0.03500000\n"},
      {5, "100.40000000\t202.20000000\t10.25000000\t4.75000000\t-20000\t0.04000000\n"},
  };
  for (const Mapped& node : expected) {
    SCOPED_TRACE(node.n);
    EXPECT_NE(text.find(std::string("\n") + node.line), std::string::npos) << text;
  }

  // The settings hold the transform during this load, yet the coordinates are not moved a second
  // time: 100.4 stays 100.4. The transform shows only in the rotated flag checked below.
  ASSERT_EQ(project.LoadMesh(copy, settings.projectBasePath), 1);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[5].x, 100.4);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[5].y, 202.2);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[4].x, 99.8);
  // The lowest live node is node 0, which the save moved from (0, 0) to (100, 200).
  EXPECT_DOUBLE_EQ(settings.originY, 200.0);
  EXPECT_EQ(settings.meshRotated, 1);
}

TEST_F(CaseMeshFiles, ActivationResetsTheMapTransformAndReplacesTheCaseData) {
  settings.geoCos = 0.5;
  settings.geoX0 = 7.0;
  Case().AddScatterPointSet("Scatter Points", 0, 4);
  folder.Write("river.geo", kThreeByTwo);
  // A plain load takes the transform from the settings, whereas activation first sets it back to
  // cos 1, sin 0 and no offset. It also starts the case data anew: the scatter points are gone and
  // the store still holds a single case.
  ASSERT_EQ(project.ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(settings.geoCos, 1.0);
  EXPECT_EQ(settings.geoSin, 0.0);
  EXPECT_EQ(settings.geoX0, 0.0);
  EXPECT_EQ(store.GetCount(), 1);
  EXPECT_EQ(Case().GetScatterSetCount(), 0);
  EXPECT_EQ(Case().GetName(), settings.projectBasePath);
  ASSERT_NE(Mesh(), nullptr);
}

TEST_F(CaseMeshFiles, ReloadReplacesTheMeshOfTheSameName) {
  LoadGeometry(kThreeByTwo);
  LoadGeometry(kThreeByTwo);
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
  EXPECT_EQ(Case().GetDataSetCount(), 1);
  // Five named groups and the one with the mesh's name. A reload that added groups instead of
  // replacing them would end with more.
  EXPECT_EQ(Case().GetNodeStringGroupCount(), 6);
  EXPECT_EQ(Mesh()->GetId(), 0);
}

// Bad geometry files: each is refused with its message and an older mesh stays as it was.
TEST_F(CaseMeshFiles, BadGeometryFilesAreRefusedAndChangeNothing) {
  LoadGeometry(kThreeByTwo);
  CMeshBlock* before = Mesh();
  const std::string lineCount = kLineCountText;
  const std::string header = "Line No. 1 should contain two or three entries.";
  std::string fiveNodes = kThreeByTwo;
  // Cuts the text where the line of node 5 at (2, 1) begins, so the header promises six nodes and
  // only five follow.
  fiveNodes.resize(fiveNodes.rfind("2.00000000\t1.0"));
  // A missing header and sizes that are not positive get the header message; faults below the
  // header get the line count message. 100000 x 100000 nodes are more than a 32-bit int can count,
  // so that size must be refused without making room for the nodes.
  struct BadFile {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"no header", "", header},
      {"zero columns", "0\t2\n", header},
      {"negative rows", "3\t-2\n", header},
      {"more nodes than the file could hold", "100000\t100000\n0 0 0 0 0 0\n", lineCount},
      {"a node line short", fiveNodes, lineCount},
      {"a word among the numbers", "1\t1\n0 0 1 x 0 0.03\n", lineCount},
  };
  for (const BadFile& c : cases) {
    folder.Write("bad.geo", c.text);
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadMesh(folder.File("bad.geo"), settings.projectBasePath), 0) << c.name;
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, c.message) << c.name;
    EXPECT_EQ(platform.Messages().back().caption, kReadingCaption) << c.name;
    // Comparing the pointer shows that the old mesh was kept, not removed and built again.
    EXPECT_EQ(Mesh(), before) << c.name;
    EXPECT_EQ(Case().GetMeshBlockCount(), 1) << c.name;
    EXPECT_EQ(Case().GetDataSetCount(), 1) << c.name;
    EXPECT_EQ(project.CaseMesh().m_nI, 3) << c.name;
  }
  // A file that cannot be opened has its own text and its own caption, unlike a file with bad
  // contents.
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadMesh(folder.File("missing.geo"), settings.projectBasePath), 0);
  EXPECT_EQ(platform.Messages().back().text, "Geometry file is not present.");
  EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-Geometry File Open Error");
  EXPECT_EQ(Mesh(), before);
}

TEST_F(CaseMeshFiles, UnstructuredMeshIsLeftAlone) {
  settings.geoHeaderCount = 4;
  folder.Write("river.geo", kThreeByTwo);
  // No notice is announced here: with four header numbers the load returns 0 without an expected
  // message, so 0 alone does not mean that the user was told something.
  EXPECT_EQ(project.LoadMesh(GeometryPath(), settings.projectBasePath), 0);
  EXPECT_EQ(Case().GetMeshBlockCount(), 0);
}

TEST_F(CaseMeshFiles, CaseMeshHeaderIsCheckedOnTheCaseCopy) {
  folder.Write("river.geo", kThreeByTwo);
  // The case folder gets its copy of river.geo during this call, and the sizes are then compared
  // with that copy.
  EXPECT_EQ(project.CheckCaseMeshHeader(3, 2, "river", CaseFolder()), 1);
  EXPECT_EQ(CTempFolder::Read(CaseFolder() + "/river.geo"), kThreeByTwo);
  folder.Write("river_Case1/river.geo", "4\t2\n");
  // A copy that is already there is not renewed. The river.geo outside the case folder still says
  // 3 x 2, but the answer follows the 4 x 2 of the copy.
  EXPECT_EQ(project.CheckCaseMeshHeader(3, 2, "river", CaseFolder()), 0);
  EXPECT_EQ(project.CheckCaseMeshHeader(4, 2, "river", CaseFolder()), 1);
}

TEST_F(CaseMeshFiles, CaseMeshHeaderMustMatchInBothSizes) {
  folder.Write("river_Case1/river.geo", "4\t3\n");
  // 3 x 4 has the same twelve nodes as 4 x 3 and must still fail, so each size is compared on its
  // own.
  struct Sizes {
    int ni, nj, matches;
  } sizes[] = {{4, 3, 1}, {4, 2, 0}, {5, 3, 0}, {3, 4, 0}};
  for (const Sizes& s : sizes) {
    SCOPED_TRACE(std::to_string(s.ni) + " x " + std::to_string(s.nj));
    EXPECT_EQ(project.CheckCaseMeshHeader(s.ni, s.nj, "river", CaseFolder()), s.matches);
  }
}

// The work takes what it needs from the settings as arguments and leaves them to the caller.
TEST_F(CaseMeshFiles, LoadWorkTakesItsInputsAsArgumentsAndLeavesTheSettingsAlone) {
  folder.Write("river.geo", ThreeByThreeWithLevels(2).geometry);
  folder.Write("river.fuz", ThreeByThreeWithLevels(2).layers);
  // These objects belong to the test and have to outlive the work object that is given them. The
  // load fills caseMesh and parameters, which are read below, while the mesh itself goes into the
  // fixture's store.
  CCaseMesh caseMesh;
  CBoundaryState boundary;
  CNodeStringPicking picking;
  CHistoryStreams histories;
  std::unique_ptr<CModelParameterSet> parameters;
  CCaseMeshFiles work(caseMesh, &store, boundary, picking, histories, parameters);
  MeshLoadInputs inputs = MeshLoadInputs::Of(settings);
  inputs.geoHeaderCount = 3;  // the settings say 2
  inputs.transform = {0.6, 0.8, 0.0, 0.0};
  // A copy taken before the load, so that a setting written by the work itself would show as a
  // difference.
  const CGlobalSettings before = settings;
  const MeshLoadResult result = work.LoadMesh(GeometryPath(), "river mesh", inputs);
  ASSERT_EQ(result.loaded, 1);
  EXPECT_EQ(result.modelMode, ModelMode::ThreeD);
  EXPECT_EQ(result.levelCount, 3);
  EXPECT_EQ(result.meshRotated, 1);
  // The beds end at 1.8; the 5.0 is the top of the open columns, so with levels the extent reaches
  // up to the water surface.
  EXPECT_DOUBLE_EQ(result.extent.zMax, 5.0);
  EXPECT_EQ(settings.modelMode, before.modelMode);
  EXPECT_EQ(settings.levelCount, before.levelCount);
  EXPECT_EQ(settings.meshRotated, before.meshRotated);
  EXPECT_EQ(settings.viewZMax, before.viewZMax);
  EXPECT_EQ(caseMesh.m_pMesh, Case().GetMeshBlock("river mesh"));
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->caseName, "river");

  // ApplyTo carries the results into the settings. Until it is called they still describe the
  // state before the load.
  result.ApplyTo(settings);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::ThreeD));
  EXPECT_EQ(settings.levelCount, 3);
  EXPECT_DOUBLE_EQ(settings.viewZMax, 5.0);
}

// --- 3D: a 3 x 3 mesh with three levels (two layers) -----------------------------------------

TEST_F(CaseMeshFiles, LevelsGiveTheThreePlaneFamilies) {
  LoadThreeD(2);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::ThreeD));
  EXPECT_EQ(settings.levelCount, 3);
  EXPECT_EQ(settings.planeCountJK, 3);
  EXPECT_EQ(settings.planeCountKI, 3);
  ASSERT_EQ(settings.levels.size(), 3u);
  EXPECT_DOUBLE_EQ(settings.levels[2], 5.0);  // the last open column's top
  // The main mesh, then one block for each of the three levels, the three rows and the three
  // columns.
  EXPECT_EQ(Case().GetMeshBlockCount(), 1 + 3 + 3 + 3);

  // 3D_ID is the file's bed level less one.
  EXPECT_DOUBLE_EQ(Value("3D_ID", 0), 0.0);
  EXPECT_DOUBLE_EQ(Value("3D_ID", 2), 1.0);
  // Level 1 of two layers lies halfway up: node 1 gets 1.1 + 3.9 / 2 = 3.05.
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_IJ_1", 1), 1.1 + (5.0 - 1.1) / 2);
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_IJ_2", 8), 1.8);  // dry column
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_IJ_2", 4), 0.0);  // dead node

  for (int k = 0; k < 3; ++k) {
    CMeshBlock* plane = Plane("Mesh_IJ_" + std::to_string(k));
    ASSERT_NE(plane, nullptr) << k;
    EXPECT_EQ(plane->GetId(), k);
    EXPECT_EQ(plane->ni, 3);
    EXPECT_EQ(plane->Nodes()[4].code, -10000);
    EXPECT_DOUBLE_EQ(plane->Nodes()[1].z,
                     Value("Initial Bed Elevation_IJ_" + std::to_string(k), 1));
  }
  // Node 2's bed is at level 1: below it dead, at it special.
  EXPECT_EQ(Plane("Mesh_IJ_0")->Nodes()[2].code, -10000);
  EXPECT_EQ(Plane("Mesh_IJ_1")->Nodes()[2].code, -20000);
  EXPECT_EQ(Plane("Mesh_IJ_2")->Nodes()[2].code, 0);
  // Level 0 lowers the live main nodes just beneath the bottom.
  const double range = 5.0 - 1.0;
  // The range goes from the lowest bed, 1.0 at node 0, to the highest top, 5.0. A thousandth of it
  // is 0.004, so node 1 moves from 1.1 to 1.096.
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[1].z, 1.1 - 0.001 * range);

  // K-I plane of row 1: levels fastest; the dead centre and the interior rule.
  CMeshBlock* row = Plane("Mesh_KI_1");
  // Columns, rows and levels all number 3 here, so the sizes of a plane cannot reveal swapped
  // directions; the node values below do. In a K-I plane the index is i * 3 + k.
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ni, 3);
  EXPECT_EQ(row->nj, 3);
  EXPECT_EQ(row->Nodes()[1 * 3 + 1].code, -10000);  // node (k 1, i 1) over the dead centre
  EXPECT_EQ(row->Nodes()[0 * 3 + 1].code, -20000);  // i = 0 is the border
  // i = 2 and k = 1 in row 1 belong to main node 1 * 3 + 2 = 5. Its bed is 1.5, and halfway up to
  // 5.0 lies 3.25.
  EXPECT_DOUBLE_EQ(row->Nodes()[2 * 3 + 1].z, Value("Initial Bed Elevation_IJ_1", 5));
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_KI_1", 2 * 3 + 1), row->Nodes()[2 * 3 + 1].z);
  EXPECT_EQ(Data()->GetVariable("Initial Bed Elevation_KI_1")->GetId(), -2);

  // J-K plane of column 2 through node 2 (j = 0), raised bed at level 1.
  CMeshBlock* column = Plane("Mesh_JK_2");
  // In a J-K plane the index is j * 3 + k. At j = 0, column 2 is main node 2: level 0 lies under
  // its raised bed and is dead, and level 1 is the bed itself.
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->Nodes()[0 * 3 + 0].code, -10000);
  EXPECT_EQ(column->Nodes()[0 * 3 + 1].code, -20000);
  EXPECT_EQ(column->Nodes()[1 * 3 + 1].code, 0);  // inside the plane
  // j = 1 and k = 2 are the top level of main node 5, hence the water surface.
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_JK_2", 1 * 3 + 2), 5.0);
}

TEST_F(CaseMeshFiles, SaveAndReloadKeepTheBedLevels) {
  LoadThreeD(2);
  const std::string folderCopy = folder.File("copy");
  // The target folder is made before saving. The layer file then goes beside the saved geometry,
  // under the same name with .fuz.
  std::filesystem::create_directory(folderCopy);
  ASSERT_EQ(project.SaveMesh(folderCopy + "/river.geo"), 1);
  EXPECT_EQ(CTempFolder::Read(folderCopy + "/river.geo").substr(0, 8), "3\t3\t2\n0.");
  // The layer file comes back byte for byte: 3D_ID is written with the one added back.
  EXPECT_EQ(CTempFolder::Read(folderCopy + "/river.fuz"), files.layers);
  ASSERT_EQ(project.LoadMesh(folderCopy + "/river.geo", settings.projectBasePath), 1);
  // The bed level is 2 in the file and 1 in memory, then 2 and 1 again. If saving did not add the
  // one back, the bed would sink by a level with each save and reload.
  EXPECT_DOUBLE_EQ(Value("3D_ID", 2), 1.0);
}

TEST_F(CaseMeshFiles, MissingLayerFileMakesTheMesh2D) {
  LoadThreeD(2);
  std::filesystem::remove(LayerPath());
  // The planes of the first load are gone after this one. levelCount still says 3 for the 2D mesh,
  // so modelMode is what tells whether there are levels to work with.
  LoadGeometry(ThreeByThreeWithLevels(2).geometry);
  EXPECT_EQ(settings.modelMode, NumberOf(ModelMode::TwoD));
  EXPECT_EQ(settings.levelCount, 3);
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
}

TEST_F(CaseMeshFiles, ShortLayerFileIsRefused) {
  settings.geoHeaderCount = 3;
  SThreeDFiles short3D = ThreeByThreeWithLevels(2);
  // Twelve characters are the last line, "1.80000000" with its line end, and the line end before
  // it. The last node is left with two of its three levels.
  short3D.layers.resize(short3D.layers.size() - 12);
  folder.Write("river.fuz", short3D.layers);
  folder.Write("river.geo", short3D.geometry);
  ExpectRefusedLoad(kLayerText);
}

// A bed level of INT_MIN once loaded as a 3D_ID of INT_MAX, a node dead on every level that
// saved as INT_MIN again.
TEST_F(CaseMeshFiles, LayerEntryWhoseBedLevelIsNoLevelIsRefused) {
  settings.geoHeaderCount = 3;
  // The loader takes one off each bed level, and there is no int below this one, so the entry has
  // to be refused before the subtraction. The other five entries are in order.
  folder.Write("river.fuz", WetLayers(3, 2, 2, "1 -2147483648 0 1 0\n"));
  folder.Write("river.geo", WetGeometry(3, 2, 2));
  ExpectRefusedLoad(kLayerText);
}

// 50 x 50 nodes of 10,000 levels: neither file can hold them, so no level is ever made.
TEST_F(CaseMeshFiles, LevelsTheFilesCannotHoldAreRefusedBeforeTheyAreMade) {
  settings.geoHeaderCount = 3;
  // 2,500 nodes of 10,000 levels are 25 million values, against 20,000 bytes of blanks. Both files
  // are bad in the first load and the geometry's message is the one expected, so the geometry has
  // to be judged first.
  folder.Write("river.fuz", std::string(20000, ' '));
  folder.Write("river.geo", "50 50 9999\n" + std::string(30000, ' '));
  ExpectRefusedLoad(kLineCountText);
  // The same with every node line there: the layer file cannot hold the levels.
  folder.Write("river.geo", WetGeometry(50, 50, 9999));
  ExpectRefusedLoad(kLayerText);
}

TEST_F(CaseMeshFiles, EvenStretchingSpacesTheLevelsEqually) {
  LoadThreeD(4);
  // Read before the call that overwrites the file. The old text must turn up again in the .fuz0
  // file.
  const std::string oldLayers = CTempFolder::Read(LayerPath());
  ASSERT_EQ(project.WriteVerticalLayers(LayerPath(), 0, 0.5, 1.0), 1);
  EXPECT_EQ(CTempFolder::Read(settings.projectBasePath + ".fuz0"), oldLayers);
  // These are the bed and top of node 1. A share of 0.25 puts its level 1 at 1.1 + 3.9 * 0.25 =
  // 2.075.
  const double bed = 1.1, surface = 5.0;
  const double shares[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(Value("Initial Bed Elevation_IJ_" + std::to_string(k), 1),
                bed + (surface - bed) * shares[k], 1e-12)
        << k;
  // The dry column is now stretched like the others, and the file says so.
  const std::string layers = CTempFolder::Read(LayerPath());
  // All levels of node 8 were at 1.8. Spread up to 5.0, the first step is 3.2 * 0.25 = 0.8, which
  // puts level 1 at 2.6.
  EXPECT_NE(layers.find("9\t1\t0\t1\t0\n" + Fixed(1.8) + "\n" + Fixed(1.8 + 3.2 * 0.25) + "\n"),
            std::string::npos)
      << layers;
  // Node 2 keeps its raised bed level: new spacing changes the heights, not the level at which the
  // bed lies.
  EXPECT_NE(layers.find("3\t2\t0\t1\t0\n"), std::string::npos);
  // The geometry is written again beside the layers; five levels make the header end with 4.
  EXPECT_EQ(CTempFolder::Read(GeometryPath()).substr(0, 6), "3\t3\t4\n");
}

}  // namespace
