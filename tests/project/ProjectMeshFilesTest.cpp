/*
 * Tests loading, checking and saving geometry files, first for a flat mesh and then for one with
 * vertical levels. Each test writes a geometry text into the temporary folder, loads it through
 * the project and looks at the resulting mesh blocks, variables and settings, or at the files a
 * save writes. The settings are both input and output: geoHeaderCount has to be set before loading
 * to choose the kind of file, while level counts, extent and model mode are filled in by the load.
 * In the calls checked here, 1 means success and 0 a refusal or a mismatch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "io/NumberFormat.h"

namespace {

const char* const kReadingCaption = "QOVA_GUI-Geometry File Reading Error";

// Nodes are numbered with i running fastest, so in this mesh node 4 is (1, 1) and node 5 is (2,
// 1).
TEST_F(MeshFileTest, ThreeByTwoMeshLoadsWithItsVariablesExtentAndGroups) {
  LoadGeometry(kThreeByTwo);
  CMeshBlock* mesh = Mesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetId(), 0);
  EXPECT_EQ(mesh->ni, 3);
  EXPECT_EQ(mesh->nj, 2);
  // Code -10000 marks a dead node; the extent and default bed checks below rely on node 3 being
  // one.
  EXPECT_EQ(mesh->Nodes()[3].code, -10000);
  EXPECT_EQ(mesh->Nodes()[2].code, -20000);
  EXPECT_DOUBLE_EQ(mesh->Nodes()[4].z, 4.125);
  EXPECT_EQ(project.CaseMesh().m_nI, 3);
  EXPECT_EQ(project.CaseMesh().m_nJ, 2);
  EXPECT_EQ(project.CaseMesh().m_pMesh, mesh);
  EXPECT_EQ(project.CaseMesh().m_pMeshData, Data());

  EXPECT_DOUBLE_EQ(Value("Initial Water Surface", 4), 10.25);
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation", 1), 5.25);
  EXPECT_DOUBLE_EQ(Value("Bed Roughness", 5), 0.04);
  EXPECT_DOUBLE_EQ(Value("IniBed", 5), 4.75);
  EXPECT_EQ(Data()->GetVariable("IniBed")->GetId(), 49);
  EXPECT_EQ(Data()->GetVariable("3D_ID"), nullptr);
  EXPECT_EQ(settings.modelMode, 0);
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
  EXPECT_DOUBLE_EQ(Data()->GetVariable("Initial Bed Elevation")->GetInitialMin(), -4.0);

  // The dead node lies outside; the extent is that of the others widened by 5 %.
  EXPECT_DOUBLE_EQ(settings.originX, 0.0);
  EXPECT_DOUBLE_EQ(settings.originY, 0.0);
  EXPECT_DOUBLE_EQ(settings.originZ, 4.125);
  // The live nodes span 0 to 2 in x, and 5 % of 2 is 0.1 on either side. In y the span is 1, so
  // the margin is 0.05.
  EXPECT_DOUBLE_EQ(settings.modelXMin, -0.1);
  EXPECT_DOUBLE_EQ(settings.modelXMax, 2.1);
  EXPECT_DOUBLE_EQ(settings.modelYMin, -0.05);
  EXPECT_DOUBLE_EQ(settings.modelYMax, 1.05);
  EXPECT_DOUBLE_EQ(settings.modelZMax, 5.5);
  EXPECT_DOUBLE_EQ(settings.viewXMax, 2.1);

  // Without a bed file: the default bed on the wet nodes only.
  EXPECT_DOUBLE_EQ(Value("Bed Erodibility", 0), 1.0);
  // Node 3 is dead and keeps 0, while live node 0 gets the default 1.
  EXPECT_DOUBLE_EQ(Value("Bed Erodibility", 3), 0.0);
  // The erosion limit is stored as a negative change and the deposition limit as a positive one.
  EXPECT_DOUBLE_EQ(Value("Maximum Erosion Thickness", 4), -90.0);
  EXPECT_DOUBLE_EQ(Value("Maximum Deposition Thickness", 4), 90.0);
  // The field has one component for each bed layer, so its size follows settings.bedLayerCount.
  CField* thickness = Data()->GetField("Layer Thickness");
  ASSERT_NE(thickness, nullptr);
  EXPECT_EQ(thickness->GetComponentCount(), settings.bedLayerCount);
  EXPECT_EQ(thickness->GetComponent(0)->GetName(), "Layer 1");
  EXPECT_EQ(thickness->GetComponent(0)->GetSourceName(), settings.projectBasePath);
  EXPECT_DOUBLE_EQ(thickness->GetComponent(0)->GetValue(1), 0.05);
  EXPECT_DOUBLE_EQ(Data()->GetField("Layer Sample")->GetComponent(1)->GetValue(1), 1.0);
  // Compares pointers: the case mesh must refer to the very variable in the data set, not to
  // another with equal values.
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[3], Data()->GetVariable("Bed Erodibility"));

  // These ids are fixed by name. With the project's own group, which has id 0 and is checked after
  // the loop, they make the six groups that the reload test counts.
  struct Group {
    const char* name;
    int id;
  } groups[] = {{"WQBNDSTRING", 1}, {"CHBNDSTRING", 2}, {"OneLineDike", 4},
                {"CSBNDSTRING", 5}, {"POINTDISCHARGE", 6}};
  for (const Group& group : groups) {
    ASSERT_NE(Case().GetNodeStringGroup(group.name), nullptr) << group.name;
    EXPECT_EQ(Case().GetNodeStringGroup(group.name)->GetId(), group.id) << group.name;
  }
  EXPECT_EQ(Case().GetNodeStringGroup(settings.projectBasePath)->GetId(), 0);
  EXPECT_EQ(project.Boundary().m_pPointDischargeGroup, Case().GetNodeStringGroup("POINTDISCHARGE"));
  EXPECT_EQ(project.Boundary().m_pWaterQualityGroup, Case().GetNodeStringGroup("WQBNDSTRING"));

  ASSERT_EQ(platform.ProgressBars().size(), 1u);
  EXPECT_EQ(platform.ProgressBars()[0].caption, "Loading Mesh...");
  EXPECT_EQ(platform.ProgressBars()[0].widthPercent, 95);
  EXPECT_EQ(platform.ProgressBars()[0].steps, 2);
  EXPECT_TRUE(platform.ProgressBars()[0].ended);
}

// A byte comparison works only because the sample text is already laid out as the writer does it,
// with tabs and eight decimals.
TEST_F(MeshFileTest, SavedMeshIsTheFileItWasLoadedFrom) {
  LoadGeometry(kThreeByTwo);
  const std::string copy = folder.File("copy.geo");
  ASSERT_EQ(project.SaveMesh(copy), 1);
  EXPECT_EQ(CTempFolder::Read(copy), kThreeByTwo);
  EXPECT_EQ(platform.ProgressBars().back().caption, "Saving Mesh...");
  EXPECT_EQ(platform.ProgressBars().back().steps, 2);
}

// The model keeps local coordinates, and the transform is applied on saving. Node 1 at (1, 0) gets
// x = 100 + 1 * 0 = 100 and y = 200 + 1 * 1 = 201; its other columns are not transformed.
TEST_F(MeshFileTest, SaveWritesMapCoordinatesThroughTheMapTransform) {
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

// The transform and the scatter set are leftovers that activation has to clear. Afterwards the
// transform is the identity, cosine 1 with sine and offset 0, and the store holds one fresh case
// named after the project.
TEST_F(MeshFileTest, ActivationResetsTheMapTransformAndReplacesTheCaseData) {
  settings.geoCos = 0.5;
  settings.geoX0 = 7.0;
  Case().AddScatterPointSet("Scatter Points", 0, 4);
  folder.Write("river.geo", kThreeByTwo);
  ASSERT_EQ(project.ActivateMesh(GeometryPath()), 1);
  EXPECT_EQ(settings.geoCos, 1.0);
  EXPECT_EQ(settings.geoSin, 0.0);
  EXPECT_EQ(settings.geoX0, 0.0);
  EXPECT_EQ(store.GetCount(), 1);
  EXPECT_EQ(Case().GetScatterSetCount(), 0);
  EXPECT_EQ(Case().GetName(), settings.projectBasePath);
  ASSERT_NE(Mesh(), nullptr);
}

// Loading twice under one name must leave every count as after a single load, so blocks, data sets
// and groups are replaced rather than added.
TEST_F(MeshFileTest, ReloadReplacesTheMeshOfTheSameName) {
  LoadGeometry(kThreeByTwo);
  LoadGeometry(kThreeByTwo);
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
  EXPECT_EQ(Case().GetDataSetCount(), 1);
  EXPECT_EQ(Case().GetNodeStringGroupCount(), 6);
  EXPECT_EQ(Mesh()->GetId(), 0);
}

// Bad geometry files: each is refused with its message and an older mesh stays as it was.
TEST_F(MeshFileTest, BadGeometryFilesAreRefusedAndChangeNothing) {
  // A good mesh comes first, so that each refusal can be checked against something that must not
  // change.
  LoadGeometry(kThreeByTwo);
  CMeshBlock* before = Mesh();
  const std::string lineCount = "The number of lines in file do not match the Imax and Jmax given.";
  const std::string header = "Line No. 1 should contain two or three entries.";
  std::string fiveNodes = kThreeByTwo;
  // Cuts the text at the start of the last node's line, which leaves five of the six nodes that a
  // 3 by 2 header calls for.
  fiveNodes.resize(fiveNodes.rfind("2.00000000\t1.0"));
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
  // The oversized header asks for 100000 * 100000 nodes, 10 billion, which is more than a 32-bit
  // int holds. It has to be refused with the line count message like any other file that is too
  // short.
  for (const BadFile& c : cases) {
    folder.Write("bad.geo", c.text);
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadMesh(folder.File("bad.geo"), settings.projectBasePath), 0) << c.name;
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, c.message) << c.name;
    EXPECT_EQ(platform.Messages().back().caption, kReadingCaption) << c.name;
    // The same pointer means that the old mesh was kept, not dropped and built again.
    EXPECT_EQ(Mesh(), before) << c.name;
    EXPECT_EQ(Case().GetMeshBlockCount(), 1) << c.name;
    EXPECT_EQ(Case().GetDataSetCount(), 1) << c.name;
    EXPECT_EQ(project.CaseMesh().m_nI, 3) << c.name;
  }
  // A missing file is told apart from a bad one by its own text and caption.
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadMesh(folder.File("missing.geo"), settings.projectBasePath), 0);
  EXPECT_EQ(platform.Messages().back().text, "Geometry file is not present.");
  EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-Geometry File Open Error");
  EXPECT_EQ(Mesh(), before);
}

// With geoHeaderCount 4 the load returns 0 and adds no mesh block, although the file itself would
// load as a flat mesh.
TEST_F(MeshFileTest, UnstructuredMeshIsLeftAlone) {
  settings.geoHeaderCount = 4;
  folder.Write("river.geo", kThreeByTwo);
  EXPECT_EQ(project.LoadMesh(GeometryPath(), settings.projectBasePath), 0);
  EXPECT_EQ(Case().GetMeshBlockCount(), 0);
}

// The first check puts a copy of the geometry into the case folder. An existing copy is used as it
// is: after it is changed to 4 by 2, the check for 3 by 2 fails although river.geo still says so.
TEST_F(MeshFileTest, CaseMeshHeaderIsCheckedOnTheCaseCopy) {
  folder.Write("river.geo", kThreeByTwo);
  EXPECT_EQ(project.CheckCaseMeshHeader(3, 2, "river", CaseFolder()), 1);
  EXPECT_EQ(CTempFolder::Read(CaseFolder() + "/river.geo"), kThreeByTwo);
  folder.Write("river_Case1/river.geo", "4\t2\n");
  EXPECT_EQ(project.CheckCaseMeshHeader(3, 2, "river", CaseFolder()), 0);
  EXPECT_EQ(project.CheckCaseMeshHeader(4, 2, "river", CaseFolder()), 1);
}

// --- 3D: a 3 x 3 mesh with three levels (two layers) -----------------------------------------

std::string Fixed(double value) { return FormatFixed8(value); }

// Node n at (i, j), bed 1 + n / 10, water surface 5; node 4 (the centre) is dead, node 8 dry
// (its top not above its bottom), node 2 has its bed at level 1.
struct SThreeDFiles {
  // The text for river.geo and the matching text for river.fuz.
  std::string geometry, layers;
};

// The argument counts layers, so each column gets one level more than that. For node 1 with two
// layers the bed is 1.1 and the levels are 1.1, 1.1 + 3.9 / 2 = 3.05 and 5.
SThreeDFiles ThreeByThreeWithLevels(int layers) {
  SThreeDFiles files;
  files.geometry = "3\t3\t" + std::to_string(layers) + "\n";
  for (int n = 0; n < 9; ++n) {
    const int code = n == 4 ? -10000 : (n == 0 || n == 6 ? -20000 : 0);
    const double bed = 1.0 + n / 10.0;
    files.geometry += Fixed(n % 3) + "\t" + Fixed(n / 3) + "\t" + Fixed(5.0) + "\t" + Fixed(bed) +
                      "\t" + std::to_string(code) + "\t" + Fixed(0.03) + "\n";
    // Dead nodes have no column in the layer file, so it holds eight columns for the nine nodes.
    if (code == -10000) continue;
    // Node number and bed level both count from 1 in the file, so node 2 with its bed at level 1
    // is written as "3" and "2".
    files.layers += std::to_string(n + 1) + "\t" + (n == 2 ? "2" : "1") + "\t0\t1\t0\n";
    for (int k = 0; k <= layers; ++k) {
      // For node 8 all levels equal the bed, which gives the column no height and makes it dry.
      const double level = n == 8 ? bed : bed + (5.0 - bed) * k / layers;
      files.layers += Fixed(level) + "\n";
    }
  }
  return files;
}

class ThreeDMeshTest : public MeshFileTest {
 protected:
  // The order matters: the header count and the layer file must be in place before the geometry is
  // loaded, because that load also reads river.fuz and gives a 2D mesh if it is absent.
  void LoadThreeD(int layers) {
    settings.geoHeaderCount = 3;
    files = ThreeByThreeWithLevels(layers);
    folder.Write("river.fuz", files.layers);
    LoadGeometry(files.geometry);
  }
  CMeshBlock* Plane(const std::string& name) { return Case().GetMeshBlock(name); }

  SThreeDFiles files;
};

// Two layers mean three levels, and with three columns and three rows that gives three planes in
// each family. Together with the main mesh this makes ten blocks.
TEST_F(ThreeDMeshTest, LevelsGiveTheThreePlaneFamilies) {
  LoadThreeD(2);
  EXPECT_EQ(settings.modelMode, 6);
  EXPECT_EQ(settings.levelCount, 3);
  EXPECT_EQ(settings.planeCountJK, 3);
  EXPECT_EQ(settings.planeCountKI, 3);
  ASSERT_EQ(settings.levels.size(), 3u);
  EXPECT_DOUBLE_EQ(settings.levels[2], 5.0);  // the last open column's top
  EXPECT_EQ(Case().GetMeshBlockCount(), 1 + 3 + 3 + 3);

  // 3D_ID is the file's bed level less one.
  EXPECT_DOUBLE_EQ(Value("3D_ID", 0), 0.0);
  EXPECT_DOUBLE_EQ(Value("3D_ID", 2), 1.0);
  // Halfway between bed and surface: 1.1 + 1.95 = 3.05.
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_IJ_1", 1), 1.1 + (5.0 - 1.1) / 2);
  // A dry column has the same height at each level, here its bed 1 + 8 / 10.
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_IJ_2", 8), 1.8);  // dry column
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_IJ_2", 4), 0.0);  // dead node

  for (int k = 0; k < 3; ++k) {
    CMeshBlock* plane = Plane("Mesh_IJ_" + std::to_string(k));
    ASSERT_NE(plane, nullptr) << k;
    EXPECT_EQ(plane->GetId(), k);
    EXPECT_EQ(plane->ni, 3);
    EXPECT_EQ(plane->Nodes()[4].code, -10000);
    EXPECT_DOUBLE_EQ(plane->Nodes()[1].z, Value("Initial Bed Elevation_IJ_" + std::to_string(k), 1));
  }
  // Node 2's bed is at level 1: below it dead, at it special.
  EXPECT_EQ(Plane("Mesh_IJ_0")->Nodes()[2].code, -10000);
  EXPECT_EQ(Plane("Mesh_IJ_1")->Nodes()[2].code, -20000);
  EXPECT_EQ(Plane("Mesh_IJ_2")->Nodes()[2].code, 0);
  // Level 0 lowers the live main nodes just beneath the bottom.
  const double range = 5.0 - 1.0;
  // The range is 4, so the node is lowered by 0.004 to 1.096, which keeps the main mesh apart from
  // the level 0 plane.
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[1].z, 1.1 - 0.001 * range);

  // K-I plane of row 1: levels fastest; the dead centre and the interior rule.
  CMeshBlock* row = Plane("Mesh_KI_1");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->ni, 3);
  EXPECT_EQ(row->nj, 3);
  // The index is i * 3 + k in these planes. Row 1 at i = 1 is main node 1 * 3 + 1 = 4, the dead
  // one.
  EXPECT_EQ(row->Nodes()[1 * 3 + 1].code, -10000);  // node (k 1, i 1) over the dead centre
  EXPECT_EQ(row->Nodes()[0 * 3 + 1].code, -20000);  // i = 0 is the border
  // Here i = 2 and k = 1, so the height is that of main node 1 * 3 + 2 = 5 at level 1.
  EXPECT_DOUBLE_EQ(row->Nodes()[2 * 3 + 1].z, Value("Initial Bed Elevation_IJ_1", 5));
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_KI_1", 2 * 3 + 1), row->Nodes()[2 * 3 + 1].z);
  EXPECT_EQ(Data()->GetVariable("Initial Bed Elevation_KI_1")->GetId(), -2);

  // J-K plane of column 2 through node 2 (j = 0), raised bed at level 1.
  CMeshBlock* column = Plane("Mesh_JK_2");
  ASSERT_NE(column, nullptr);
  // In a J-K plane the index is j * 3 + k. Entries 0 and 1 are node 2 at levels 0 and 1: dead
  // beneath its raised bed, special at it.
  EXPECT_EQ(column->Nodes()[0 * 3 + 0].code, -10000);
  EXPECT_EQ(column->Nodes()[0 * 3 + 1].code, -20000);
  EXPECT_EQ(column->Nodes()[1 * 3 + 1].code, 0);  // inside the plane
  // Entry 5 is j = 1 at level 2, the top of main node 5, which lies at the water surface.
  EXPECT_DOUBLE_EQ(Value("Initial Bed Elevation_JK_2", 1 * 3 + 2), 5.0);
}

// Saving under a new path also writes the layer file beside it with the same base name, so the
// copied folder can be loaded by itself.
TEST_F(ThreeDMeshTest, SaveAndReloadKeepTheBedLevels) {
  LoadThreeD(2);
  const std::string folderCopy = folder.File("copy");
  std::filesystem::create_directory(folderCopy);
  ASSERT_EQ(project.SaveMesh(folderCopy + "/river.geo"), 1);
  EXPECT_EQ(CTempFolder::Read(folderCopy + "/river.geo").substr(0, 8), "3\t3\t2\n0.");
  // The layer file comes back byte for byte: 3D_ID is written with the one added back.
  EXPECT_EQ(CTempFolder::Read(folderCopy + "/river.fuz"), files.layers);
  ASSERT_EQ(project.LoadMesh(folderCopy + "/river.geo", settings.projectBasePath), 1);
  EXPECT_DOUBLE_EQ(Value("3D_ID", 2), 1.0);
}

// The header still announces layers, but without river.fuz the mode falls back to 0 and the planes
// of the earlier load go away. The level count stays at 3, so it alone does not show that a mesh
// is 3D.
TEST_F(ThreeDMeshTest, MissingLayerFileMakesTheMesh2D) {
  LoadThreeD(2);
  std::filesystem::remove(LayerPath());
  LoadGeometry(ThreeByThreeWithLevels(2).geometry);
  EXPECT_EQ(settings.modelMode, 0);
  EXPECT_EQ(settings.levelCount, 3);
  EXPECT_EQ(Case().GetMeshBlockCount(), 1);
}

// A layer file that is present but incomplete is an error, unlike one that is missing, and nothing
// of the mesh may remain in the case.
TEST_F(ThreeDMeshTest, ShortLayerFileIsRefused) {
  settings.geoHeaderCount = 3;
  SThreeDFiles short3D = ThreeByThreeWithLevels(2);
  // The last line, "1.80000000" with its line break, has 11 characters. Taking 12 also removes the
  // break before it and leaves the last column with two of its three levels.
  short3D.layers.resize(short3D.layers.size() - 12);
  folder.Write("river.fuz", short3D.layers);
  folder.Write("river.geo", short3D.geometry);
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadMesh(GeometryPath(), settings.projectBasePath), 0);
  EXPECT_EQ(platform.Messages().back().text,
            "The vertical layer file does not hold an entry for every wet node of the mesh.");
  EXPECT_EQ(Case().GetMeshBlockCount(), 0);
  EXPECT_EQ(Case().GetDataSetCount(), 0);
}

// Rewriting the layers moves the levels in the loaded mesh, writes both files again and keeps the
// old layer file under the extension .fuz0.
TEST_F(ThreeDMeshTest, EvenStretchingSpacesTheLevelsEqually) {
  LoadThreeD(4);
  // Read before the call, which replaces this file.
  const std::string oldLayers = CTempFolder::Read(LayerPath());
  ASSERT_EQ(project.WriteVerticalLayers(LayerPath(), 0, 0.5, 1.0), 1);
  EXPECT_EQ(CTempFolder::Read(settings.projectBasePath + ".fuz0"), oldLayers);
  const double bed = 1.1, surface = 5.0;
  // Four layers put the levels at quarters of the depth, so level 1 of node 1 lies at 1.1 + 3.9 *
  // 0.25 = 2.075.
  const double shares[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(Value("Initial Bed Elevation_IJ_" + std::to_string(k), 1),
                bed + (surface - bed) * shares[k], 1e-12)
        << k;
  // The dry column is now stretched like the others, and the file says so.
  const std::string layers = CTempFolder::Read(LayerPath());
  // Node 8 is number 9 in the file. Its depth is 5 - 1.8 = 3.2, so its second level is now 2.6
  // instead of 1.8.
  EXPECT_NE(layers.find("9\t1\t0\t1\t0\n" + Fixed(1.8) + "\n" + Fixed(1.8 + 3.2 * 0.25) + "\n"),
            std::string::npos)
      << layers;
  // The raised bed of node 2 keeps its level; stretching changes heights only.
  EXPECT_NE(layers.find("3\t2\t0\t1\t0\n"), std::string::npos);
  // The geometry is written again beside the layers; five levels make the header end with 4.
  EXPECT_EQ(CTempFolder::Read(GeometryPath()).substr(0, 6), "3\t3\t4\n");
}

}  // namespace
