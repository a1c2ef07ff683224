#include "project/SampleReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/NodeStringGroup.h"
#include "model/Variable.h"
#include "project/LatestRunResults.h"
#include "project/ModelFileLoader.h"
#include "project/Project.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNI = kMeanderSampleNI;
constexpr int kNJ = kMeanderSampleNJ;
const char* const kSolverFiles[] = {".bnd", ".hyd", ".rat", ".bdl", ".ssl", ".sd_tdl"};

// Every file under root, by its path relative to root, in byte order.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root).string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SampleReach, RegeneratesTheCommittedSampleByteForByte) {
  CTempFolder folder;
  ASSERT_TRUE(WriteMeanderSample(folder.Path().string()));
  const fs::path committed = QOVA_SAMPLE_DIR;
  const std::vector<std::string> names = FilesUnder(folder.Path());
  ASSERT_EQ(names, FilesUnder(committed)) << "run qova_make_sample to bring examples/ up to date";
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CTempFolder::Read(folder.File(name)), CTempFolder::Read((committed / name).string()));
  }
}

TEST(SampleReach, RefusesAFolderItCannotCreate) {
  CTempFolder folder;
  const std::string file = folder.Write("taken", "a file, not a folder");
  EXPECT_FALSE(WriteMeanderSample(file + "/sample"));
  EXPECT_FALSE(WriteMeanderSampleWithResults(file + "/sample", kNI, kNJ));
}

// A larger sample is the same reach: at the sample's own size its files are the sample's, with
// the run's results beside them.
TEST(SampleReach, WithResultsAtTheSamplesSizeWritesTheSampleAndARunsResults) {
  CTempFolder folder;
  ASSERT_TRUE(WriteMeanderSampleWithResults(folder.Path().string(), kNI, kNJ));
  const fs::path committed = QOVA_SAMPLE_DIR;
  std::vector<std::string> expected = FilesUnder(committed);
  const std::string results = (fs::path("meander_Case-1") / kMeanderSampleRunResults).string();
  expected.push_back(results);
  std::sort(expected.begin(), expected.end());
  ASSERT_EQ(FilesUnder(folder.Path()), expected);
  for (const std::string& name : FilesUnder(committed)) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CTempFolder::Read(folder.File(name)), CTempFolder::Read((committed / name).string()));
  }
}

TEST(SampleReach, LargerSizesRunFromTheSamplesUpToSixteenMillionNodes) {
  const struct {
    int ni, nj;
    bool taken;
  } sizes[] = {{kNI, kNJ, true},         {kNI - 1, kNJ, false}, {kNI, kNJ - 1, false},
               {1000, 1000, true},       {4000, 4000, true},    {4001, 4000, false},
               {16'000'000, kNJ, false}, {-1000, -1000, false}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.ni << " x " << size.nj);
    EXPECT_EQ(IsMeanderSampleSize(size.ni, size.nj), size.taken);
    if (size.taken) continue;
    CTempFolder folder;
    EXPECT_FALSE(WriteMeanderSampleWithResults(folder.Path().string(), size.ni, size.nj));
    EXPECT_TRUE(FilesUnder(folder.Path()).empty());
  }
}

// The sample written into a temporary folder and opened as the program opens a case: the
// geometry check (which imports the node strings' series files), the mesh, the node strings.
// The platform fails the test on any message.
class SampleReachCase : public ::testing::Test {
 protected:
  SampleReachCase() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = folder.File(kMeanderSampleName);
    settings.meshRunName = "Case-1";
    project.SetDataStore(&store);
    store.AddCaseData(settings.projectBasePath, 0);
  }
  ~SampleReachCase() override { g_pGlobalSettings = m_previous; }

  std::string CaseBase() const {
    return settings.projectBasePath + "_Case-1/" + std::string(kMeanderSampleName);
  }
  std::string CaseFolder() const { return settings.projectBasePath + "_Case-1"; }
  // Writes the sample and opens its case; the test stops when a step fails.
  void Open() {
    ASSERT_TRUE(WriteMeanderSample(folder.Path().string()));
    OpenWritten();
  }
  // The same for a larger sample, with its run's results.
  void OpenWithResults(int ni, int nj) {
    ASSERT_TRUE(WriteMeanderSampleWithResults(folder.Path().string(), ni, nj));
    OpenWritten();
  }
  void OpenWritten() {
    ASSERT_EQ(CModelFileLoader().CheckGeometryFile(CaseBase()), 1);
    EXPECT_EQ(settings.geoHeaderCount, 2) << "a 2D mesh";
    ASSERT_EQ(project.LoadMesh(CaseBase() + ".geo", settings.projectBasePath), 1);
    ASSERT_EQ(project.LoadNodeStringFile(CaseBase() + ".nsg"), 1);
  }

  CCaseData& Case() { return *store.GetCaseData(0); }
  const CMeshBlock& Mesh() { return *Case().GetMeshBlock(settings.projectBasePath); }
  // The value of the shown data set's variable at node (i, j).
  double Value(const char* variable, int i, int j) {
    const CVariable* found = Case().GetDataSet(settings.projectBasePath)->GetVariable(variable);
    EXPECT_NE(found, nullptr) << variable;
    return found ? found->GetValue(j * Mesh().ni + i) : 0.0;
  }
  double Bed(int i, int j) { return Value("Initial Bed Elevation", i, j); }
  double Surface(int i, int j) { return Value("Initial Water Surface", i, j); }

  CTempFolder folder;
  CGlobalSettings settings;
  CTestPlatform platform;
  CCaseDataList store;
  CProject project;

 private:
  CGlobalSettings* m_previous;
};

TEST_F(SampleReachCase, OpensWithoutAMessageAsAMeshOfItsSize) {
  Open();
  EXPECT_EQ(project.CaseMesh().m_nI, kNI);
  EXPECT_EQ(project.CaseMesh().m_nJ, kNJ);
  EXPECT_EQ(Mesh().ni, kNI);
  EXPECT_EQ(Mesh().nj, kNJ);
  // In map coordinates, where the project's georeferenced layers would meet it.
  const CMeshNode& first = Mesh().Node(0, 0);
  EXPECT_NEAR(first.x, 600000.0, 1000.0);
  EXPECT_NEAR(first.y, 4500000.0, 1000.0);
  // The loader read the case's flow parameters: an hour at a quarter of a second, Manning's n.
  EXPECT_EQ(project.ModelParameters().simulationTime, 3600.0);
  EXPECT_EQ(project.ModelParameters().timeStep, 0.25);
  EXPECT_EQ(project.ModelParameters().roughnessOption, 1);
}

TEST_F(SampleReachCase, NodeStringsReadBackAsInletAndOutletWithTheirSeries) {
  Open();
  CNodeStringGroup& main = *Case().GetNodeStringGroupById(0);
  ASSERT_EQ(main.GetSegmentCount(), 2);
  struct Expected {
    int i, kind, flowBCType;
    const char* extension;
  } strings[] = {{0, 1, 3, ".dhg"}, {kNI - 1, 2, 4, ".shg"}};
  for (const Expected& e : strings) {
    SCOPED_TRACE(e.extension);
    // The ends lie on boundary nodes, or the reader would have moved the string.
    const CNodeStringSegment* s = main.GetSegment(e.i, 0, e.i, kNJ - 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, e.kind);
    EXPECT_EQ(s->flowBCType, e.flowBCType);
    const std::string& series = e.kind == 1 ? s->hydrographFile : s->outletSeriesFile;
    EXPECT_EQ(fs::path(series), fs::path(CaseBase() + e.extension))
        << "the series file is found in the case folder";
  }
}

TEST_F(SampleReachCase, ProgramsOwnBoundaryWriterGivesTheSampleSolverFiles) {
  Open();
  std::vector<std::string> written;
  for (const char* extension : kSolverFiles)
    written.push_back(CTempFolder::Read(CaseBase() + extension));
  for (const char* extension : kSolverFiles) fs::remove(CaseBase() + extension);
  ASSERT_EQ(project.WriteSolverBoundaryFiles(CaseBase() + ".nsg"), 1);
  for (std::size_t k = 0; k < written.size(); ++k) {
    SCOPED_TRACE(kSolverFiles[k]);
    EXPECT_EQ(CTempFolder::Read(CaseBase() + kSolverFiles[k]), written[k]);
  }
}

TEST_F(SampleReachCase, IslandIsADeadPatchInsideASpecialRing) {
  Open();
  auto codeAt = [&](int i, int j) { return Mesh().Node(i, j).code; };
  int dead = 0;
  for (int j = 1; j < kNJ - 1; ++j)
    for (int i = 1; i < kNI - 1; ++i) {
      SCOPED_TRACE(testing::Message() << "node " << i << ", " << j);
      bool deadAround = false, normalBeside = false;
      for (int dj = -1; dj <= 1; ++dj)
        for (int di = -1; di <= 1; ++di) {
          deadAround |= codeAt(i + di, j + dj) == Mesh().deadCode;
          if (di == 0 || dj == 0) normalBeside |= codeAt(i + di, j + dj) == Mesh().normalCode;
        }
      if (codeAt(i, j) == Mesh().deadCode) {
        ++dead;
        EXPECT_FALSE(normalBeside) << "the ring closes the patch in";
      } else if (codeAt(i, j) == Mesh().specialCode) {
        EXPECT_TRUE(deadAround) << "inside the border, special nodes only ring the island";
      }
    }
  EXPECT_EQ(dead, 7 * 3);
  // The outer border is the boundary that the strings run over.
  for (int i = 0; i < kNI; ++i) {
    EXPECT_EQ(codeAt(i, 0), Mesh().specialCode) << i;
    EXPECT_EQ(codeAt(i, kNJ - 1), Mesh().specialCode) << i;
  }
}

TEST_F(SampleReachCase, BendsAreDeepOutsideAndDryOnTheirPointBarInside) {
  Open();
  // The apexes of the two bends: the first turns right (its inside is the right bank, J = 0),
  // the second left.
  struct Bend {
    int i, insideJ, outsideJ;
  } bends[] = {{20, 0, kNJ - 1}, {59, kNJ - 1, 0}};
  for (const Bend& b : bends) {
    SCOPED_TRACE(b.i);
    int deepest = 0;
    for (int j = 1; j < kNJ; ++j)
      if (Bed(b.i, j) < Bed(b.i, deepest)) deepest = j;
    EXPECT_LE(std::abs(deepest - b.outsideJ), 2) << "the thalweg runs along the outer bank";
    EXPECT_GT(Bed(b.i, b.insideJ), Surface(b.i, (kNJ - 1) / 2)) << "the bar stands dry";
    EXPECT_EQ(Surface(b.i, b.insideJ), Bed(b.i, b.insideJ)) << "a dry node starts with no depth";
  }
}

// A larger sample opens as the sample does and shows its run's results: the case's newest
// results are that run's, and they load over its mesh. This one is wider than the sample for
// its length, so its bends are gentler, which the geometry check of the open passes.
TEST_F(SampleReachCase, LargerSampleOpensWithItsRunsFlowResults) {
  constexpr int kWideNI = 100, kWideNJ = 60;
  OpenWithResults(kWideNI, kWideNJ);
  EXPECT_EQ(Mesh().ni, kWideNI);
  EXPECT_EQ(Mesh().nj, kWideNJ);
  const LatestRunResults latest =
      ChooseLatestRunResults(ListRunResultsFiles(CaseFolder(), kMeanderSampleName, false), false);
  ASSERT_EQ(latest.flowFile, kMeanderSampleRunResults);
  EXPECT_EQ(latest.flowRunName, "Run-1");
  ASSERT_EQ(project.LoadFlowResults(CaseFolder() + "/" + latest.flowFile, settings.projectBasePath),
            1);

  // The water flows down the channel where it is wet and stands still on the dry point bar at
  // the apex of the first bend (its inside is the right bank).
  const int straight = 5, middle = kWideNJ / 2, apex = (kWideNI - 1) / 4;
  EXPECT_GT(Value("Velocity Magnitude", straight, middle), 0.5);
  EXPECT_GT(Value("U Velocity (x)", straight, middle), 0.0);
  EXPECT_NEAR(Value("Water Depth", straight, middle),
              Surface(straight, middle) - Bed(straight, middle), 1e-6);
  EXPECT_GT(Bed(apex, 0), Surface(apex, middle)) << "the bar stands dry";
  EXPECT_EQ(Value("Velocity Magnitude", apex, 0), 0.0);
}

}  // namespace
