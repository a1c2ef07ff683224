// The geometry reads of a project: how often the checks and loads of a geometry file open it,
// and that what they remember never stands for a file that changed.

#include "project/GeometryReads.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "MessageExpectations.h"
#include "SettledFiles.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "project/ModelFileLoader.h"

namespace {

const char* const kReadingCaption = "QOVA_GUI-Geometry File Reading Error";
const char* const kLineThreeText = "Line No. 3 should contain six entries.";

// Node n of a 4 x 3 mesh: node 0 is dry, node 5 dead; the numbers are written in the forms a
// file may hold them (exponents, signs, TABs, runs of blanks) so that the check's reading and
// the loader's must agree on each.
std::string NodeLine(int n, double roughness) {
  const int i = n % 4, j = n / 4;
  const int code = n == 5 ? -10000 : n == 0 ? -20000 : 0;
  char line[160];
  const char* form = n % 3 == 0   ? "%.3f %.4e\t%.8f  %.8f %d %.8f\n"
                     : n % 3 == 1 ? "+%.5f\t%.4E\t%.8f\t%.8f\t%d\t%.8f\n"
                                  : "  %.8f   %.6g %.8f %.8f\t %d %.8f\n";
  std::snprintf(line, sizeof line, form, i * 10.125, j * 7.5 + 1000.0, 12.5 - n * 0.01,
                10.0 - n * 0.1, code, roughness + n * 0.001);
  return line;
}

std::string Geometry(const std::string& header, double roughness = 0.03) {
  std::string text = header + "\n";
  for (int n = 0; n < 12; ++n) text += NodeLine(n, roughness);
  return text;
}

// The layer file of the mesh above: every node but the dead one, `layers` + 1 levels each.
std::string Layers(int layers) {
  std::string text;
  for (int n = 0; n < 12; ++n) {
    if (n == 5) continue;
    text += std::to_string(n + 1) + "\t1\t0\t1\t0\n";
    for (int k = 0; k <= layers; ++k) text += std::to_string(10.0 - n * 0.1 + k * 0.5) + "\n";
  }
  return text;
}

// Line 3 (node 1) with its roughness blanked out: five entries, the file's size unchanged.
std::string WithFiveEntriesOnLineThree(std::string text) {
  const std::size_t start = text.find('\n', text.find('\n') + 1) + 1;
  const std::size_t end = text.find('\n', start);
  const std::size_t last = text.find_last_of(" \t", end) + 1;
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(last),
            text.begin() + static_cast<std::ptrdiff_t>(end), ' ');
  return text;
}

std::string Number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Everything a load leaves in the case that a later reading of the same file must leave too.
std::string Describe(CCaseData& caseData, const std::string& meshName) {
  std::string out;
  const CMeshBlock* mesh = caseData.GetMeshBlock(meshName);
  CDataSet* data = caseData.GetDataSet(meshName);
  if (!mesh || !data) return "no mesh";
  out += "blocks " + std::to_string(caseData.GetMeshBlockCount()) + " data sets " +
         std::to_string(caseData.GetDataSetCount()) + "\n";
  out += "mesh " + std::to_string(mesh->ni) + " x " + std::to_string(mesh->nj) + " x " +
         std::to_string(mesh->nk) + ", cells " + std::to_string(mesh->cellCount) + "\n";
  for (const CMeshNode& node : mesh->Nodes())
    out += Number(node.x) + " " + Number(node.y) + " " + Number(node.z) + " " +
           std::to_string(node.code) + "\n";
  std::vector<std::string> variables;
  for (const auto& variable : data->Variables()) {
    std::string text = variable->GetName() + ":";
    for (double value : variable->GetValues()) text += " " + Number(value);
    text += " | " + Number(variable->GetValueMin()) + " " + Number(variable->GetValueMax()) + " " +
            Number(variable->GetRangeMin()) + " " + Number(variable->GetRangeMax()) + " " +
            Number(variable->GetInitialMin()) + " " + Number(variable->GetInitialMax());
    variables.push_back(text);
  }
  std::sort(variables.begin(), variables.end());
  for (const std::string& text : variables) out += text + "\n";
  return out;
}

std::string DescribeExtent(const CGlobalSettings& s) {
  return Number(s.modelXMin) + " " + Number(s.modelXMax) + " " + Number(s.modelYMin) + " " +
         Number(s.modelYMax) + " " + Number(s.modelZMin) + " " + Number(s.modelZMax) + " mode " +
         std::to_string(s.modelMode) + " levels " + std::to_string(s.levelCount);
}

class GeometryReadsTest : public MeshFileTest {
 protected:
  GeometryReadsTest() { ForgetReads(); }

  // A new project list's reads: what a case remembers does not carry into the next.
  void ForgetReads() {
    reads = std::make_unique<CGeometryReads>();
    project.SetGeometryReads(reads.get());
  }

  std::string Base() const { return settings.projectBasePath; }
  std::string CaseBase() const { return CaseFolder() + "/river"; }
  std::string CaseGeometry() const { return CaseBase() + ".geo"; }

  // The check as the program makes it, the node strings left out.
  int Check(const std::string& base, bool activationFollows) {
    CModelFileLoader loader(reads.get());
    loader.importNodeStrings = 0;
    loader.meshActivationFollows = activationFollows ? 1 : 0;
    return loader.CheckGeometryFile(base);
  }
  int Load(const std::string& path) { return project.LoadMesh(path, settings.projectBasePath); }

  // What a load of the file as it is now gives with nothing remembered: the case and the
  // extent in the settings. The opens it makes are forgotten.
  std::string PlainLoad(const std::string& path) {
    CCaseDataList plainStore;
    plainStore.AddCaseData(settings.projectBasePath, 0);
    CProject plain;
    plain.SetDataStore(&plainStore);
    EXPECT_EQ(plain.LoadMesh(path, settings.projectBasePath), 1);
    platform.ForgetOpens();
    return Describe(*plainStore.GetCaseData(0), settings.projectBasePath) +
           DescribeExtent(settings);
  }
  std::string Loaded() {
    return Describe(Case(), settings.projectBasePath) + DescribeExtent(settings);
  }

  int Opens(const std::string& path) const { return platform.OpenCount(path); }

  // A modification time ahead of the clock: the file counts as just written for the test's
  // whole run, however slowly it runs.
  static void KeepFromSettling(const std::string& path) {
    timespec times[2] = {{0, UTIME_OMIT}, {}};
    ASSERT_EQ(clock_gettime(CLOCK_REALTIME, &times[1]), 0);
    times[1].tv_sec += 3600;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  // Puts the file's old modification time back after a rewrite.
  static void RewriteKeepingItsTime(const std::string& path, const std::string& bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  std::unique_ptr<CGeometryReads> reads;
};

// A remembered check stands only for the file it read: every change shows, however it was made
// and however soon after the check.
TEST_F(GeometryReadsTest, ACheckPassesAnUnchangedFileWithoutParsingItAndJudgesAChangedOneAgain) {
  const std::string good = Geometry("4 3");
  const std::string bad = WithFiveEntriesOnLineThree(good);
  ASSERT_EQ(bad.size(), good.size());
  enum class Change { None, SameBytes, SameSize, SameSizeAndTime, MovedInPlace, Unstructured };
  // reopens: after the first check. A file of the size of the one read is read raw first, and
  // parsed only when its bytes differ.
  struct Case {
    const char* what;
    Change change;
    int passes;
    const char* text;  // the message of a refusal
    int headerCount;
    int reopens;
  } cases[] = {
      {"unchanged", Change::None, 1, nullptr, 2, 0},
      {"written again with the same bytes", Change::SameBytes, 1, nullptr, 2, 1},
      {"a fault of the same size", Change::SameSize, 0, kLineThreeText, 2, 2},
      {"a fault written with the old time put back", Change::SameSizeAndTime, 0, kLineThreeText, 2,
       2},
      {"a faulty file moved in its place", Change::MovedInPlace, 0, kLineThreeText, 2, 2},
      {"line 1 of an unstructured mesh", Change::Unstructured, 0,
       "This is an unstructured mesh which cannot be read! ", 4, 1},
  };
  for (bool settledFirst : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (settledFirst ? ", settled" : ", not yet settled"));
      CTestPlatform casePlatform;
      ForgetReads();
      const std::string path = folder.Write("river.geo", good);
      if (settledFirst)
        WaitUntilSettled({path});
      else
        KeepFromSettling(path);
      EXPECT_EQ(Check(Base(), false), 1);
      switch (c.change) {
        case Change::None:
          break;
        case Change::SameBytes:
          folder.Write("river.geo", good);
          break;
        case Change::SameSize:
          folder.Write("river.geo", bad);
          break;
        case Change::SameSizeAndTime:
          RewriteKeepingItsTime(path, bad);
          break;
        case Change::MovedInPlace:
          std::filesystem::rename(folder.Write("other.geo", bad), path);
          break;
        case Change::Unstructured:
          folder.Write("river.geo", Geometry("4 3 0"));
          break;
      }
      settings.geoHeaderCount = 0;
      if (c.text) casePlatform.ExpectNotice();
      EXPECT_EQ(Check(Base(), false), c.passes);
      EXPECT_EQ(settings.geoHeaderCount, c.headerCount);
      if (c.text) {
        ASSERT_EQ(casePlatform.Messages().size(), 1u);
        ExpectMessage(casePlatform, 0, c.text, kReadingCaption);
      } else {
        EXPECT_TRUE(casePlatform.Messages().empty());
      }
      // A file read before it settled is compared by its bytes, read raw.
      const bool comparedRaw = !settledFirst && c.change == Change::None;
      EXPECT_EQ(casePlatform.OpenCount(path), 1 + (comparedRaw ? 1 : c.reopens));
    }
  }
}

TEST_F(GeometryReadsTest, ARefusedFileIsReadAndRefusedAgainOnTheNextCheck) {
  const std::string path = folder.Write("river.geo", WithFiveEntriesOnLineThree(Geometry("4 3")));
  WaitUntilSettled({path});
  for (int attempt = 0; attempt < 2; ++attempt) {
    platform.ExpectNotice();
    EXPECT_EQ(Check(Base(), true), 0);
    ExpectMessage(platform, static_cast<std::size_t>(attempt), kLineThreeText, kReadingCaption);
  }
  EXPECT_EQ(Opens(path), 2);
}

// The check before an activation reads the file for the load that follows, which gives what a
// load of its own gives, progress bar included.
TEST_F(GeometryReadsTest, TheLoadAfterTheCheckTakesTheCheckedMeshWithoutOpeningTheFile) {
  struct Case {
    const char* what;
    std::string header;
    int layers;  // 0: no layer file
  } cases[] = {{"2D", "4 3", 0}, {"with levels", "4 3 2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.Write("river.geo", Geometry(c.header));
    if (c.layers > 0) folder.Write("river.fuz", Layers(c.layers));
    WaitUntilSettled({path});
    settings.geoHeaderCount = c.layers > 0 ? 3 : 2;
    const std::size_t before = platform.ProgressBars().size();
    const std::string expected = PlainLoad(path);
    const std::size_t plainBars = platform.ProgressBars().size() - before;

    EXPECT_EQ(Check(Base(), true), 1);
    EXPECT_EQ(settings.geoHeaderCount, c.layers > 0 ? 3 : 2);
    EXPECT_EQ(Load(path), 1);
    EXPECT_EQ(Opens(path), 1);
    EXPECT_EQ(Loaded(), expected);
    const std::vector<ProgressRecord>& bars = platform.ProgressBars();
    ASSERT_EQ(bars.size(), before + 2 * plainBars);
    for (std::size_t b = before; b < before + plainBars; ++b) {
      const ProgressRecord& plain = bars[b];
      const ProgressRecord& bar = bars[b + plainBars];
      EXPECT_EQ(bar.caption, plain.caption);
      EXPECT_EQ(bar.widthPercent, plain.widthPercent);
      EXPECT_EQ(bar.rangeMax, plain.rangeMax);
      EXPECT_EQ(bar.steps, plain.steps);
      EXPECT_EQ(bar.ended, plain.ended);
    }
    EXPECT_TRUE(platform.Messages().empty());
    platform.ForgetOpens();
    std::filesystem::remove(folder.File("river.fuz"));
  }
}

// What the check read is not the file any more: the load reads the file now, by the check's
// rules, and a refusal leaves the mesh shown before.
TEST_F(GeometryReadsTest, AFileChangedBetweenTheCheckAndTheLoadIsReadAgainByTheChecksRules) {
  const std::string good = Geometry("4 3");
  // opens: by the check and the load. A file of the checked file's size is read raw first, and
  // parsed when its bytes differ.
  struct Case {
    const char* what;
    std::string bytes;
    bool keepTime;
    const char* text;  // the message of a refusal
    int opens;
  } cases[] = {
      {"other values", Geometry("4 3", 0.05), false, nullptr, 3},
      {"other values, the old time put back", Geometry("4 3", 0.05), true, nullptr, 3},
      {"a fault of the same size", WithFiveEntriesOnLineThree(good), false, kLineThreeText, 3},
      {"a fault, the old time put back", WithFiveEntriesOnLineThree(good), true, kLineThreeText, 3},
      {"more node lines than the header gives", good + NodeLine(0, 0.03), false,
       "The number of lines in file do not match the Imax and Jmax given.", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTestPlatform casePlatform;
    ForgetReads();
    LoadGeometry(kThreeByTwo);
    const std::string shown = Loaded();
    casePlatform.ForgetOpens();
    const std::string path = folder.Write("river.geo", good);
    WaitUntilSettled({path});
    EXPECT_EQ(Check(Base(), true), 1);
    if (c.keepTime)
      RewriteKeepingItsTime(path, c.bytes);
    else
      folder.Write("river.geo", c.bytes);
    WaitUntilSettled({path});
    if (c.text) {
      casePlatform.ExpectNotice();
      EXPECT_EQ(Load(path), 0);
      ASSERT_EQ(casePlatform.Messages().size(), 1u);
      ExpectMessage(casePlatform, 0, c.text, kReadingCaption);
      EXPECT_EQ(Loaded(), shown) << "the mesh shown before stays";
    } else {
      EXPECT_EQ(Load(path), 1);
      EXPECT_TRUE(casePlatform.Messages().empty());
    }
    EXPECT_EQ(casePlatform.OpenCount(path), c.opens);
    if (!c.text) {
      // Read by the check's rules and found in order, the file counts as checked.
      EXPECT_EQ(Check(Base(), false), 1);
      EXPECT_EQ(casePlatform.OpenCount(path), c.opens);
      EXPECT_EQ(Loaded(), PlainLoad(path));
    }
  }
}

// A case folder's copy of the mesh shown: the same bytes, read raw, pass the check and hand the
// shown mesh's arrays to the load; any difference, in the file or in the mesh since it was
// loaded, has the copy parsed.
TEST_F(GeometryReadsTest, ACaseCopyIsParsedOnlyWhenItsBytesOrTheShownMeshDiffer) {
  const std::string project = Geometry("4 3");
  std::string oneDigit = project;
  oneDigit[oneDigit.rfind('3')] = '4';
  enum class Edit { None, Value, Node };
  struct Case {
    const char* what;
    std::string copy;
    Edit editOfShownMesh;
    int opens;  // of the copy, by its check and its load
  } cases[] = {
      {"the same bytes", project, Edit::None, 1},
      {"one digit apart", oneDigit, Edit::None, 2},
      {"another size: a blank line more", project + "\n", Edit::None, 1},
      {"the same bytes, a value of the shown mesh edited since", project, Edit::Value, 2},
      {"the same bytes, a node of the shown mesh moved since", project, Edit::Node, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ForgetReads();
    const std::string path = folder.Write("river.geo", project);
    const std::string copy = folder.Write("river_Case1/river.geo", c.copy);
    WaitUntilSettled({path, copy});
    const std::string expected = PlainLoad(copy);
    CTestPlatform casePlatform;
    EXPECT_EQ(Check(Base(), true), 1);
    EXPECT_EQ(Load(path), 1);
    if (c.editOfShownMesh == Edit::Value) Data()->GetVariable("Bed Roughness")->SetValue(1, 0.5);
    if (c.editOfShownMesh == Edit::Node) Mesh()->MoveNode(1, 10.5, 1000.25);

    EXPECT_EQ(Check(CaseBase(), true), 1);
    EXPECT_EQ(Load(copy), 1);
    EXPECT_EQ(Loaded(), expected);
    EXPECT_EQ(casePlatform.OpenCount(path), 1);
    EXPECT_EQ(casePlatform.OpenCount(copy), c.opens);
    EXPECT_TRUE(casePlatform.Messages().empty());

    // The project's file is still known as checked: its check reads nothing.
    EXPECT_EQ(Check(Base(), false), 1);
    EXPECT_EQ(casePlatform.OpenCount(path), 1);
  }
}

TEST_F(GeometryReadsTest, TheCaseMeshHeaderOfAFileReadWholeIsKnownWithoutOpeningIt) {
  const std::string copy = folder.Write("river_Case1/river.geo", Geometry("4 3"));
  WaitUntilSettled({copy});
  EXPECT_EQ(Check(CaseBase(), true), 1);
  EXPECT_EQ(Load(copy), 1);
  EXPECT_EQ(project.CheckCaseMeshHeader(4, 3, "river", CaseFolder()), 1);
  EXPECT_EQ(project.CheckCaseMeshHeader(3, 4, "river", CaseFolder()), 0);
  EXPECT_EQ(Opens(copy), 1);

  folder.Write("river_Case1/river.geo", Geometry("3 4"));
  EXPECT_EQ(project.CheckCaseMeshHeader(4, 3, "river", CaseFolder()), 0) << "line 1 read anew";
  EXPECT_EQ(project.CheckCaseMeshHeader(3, 4, "river", CaseFolder()), 1);
}

}  // namespace
