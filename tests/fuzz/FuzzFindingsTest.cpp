// The inputs with which fuzzing broke the readers, replayed through the same calls as the fuzz
// targets. A sanitizer report fails the test by itself; each test asserts what a sound reader
// does with its input (refuse it with the file's message, or read it whole) and, for the inputs
// that cost seconds or gigabytes, that the work stays bounded by the input: the memory a call
// takes, the values it keeps and the steps its progress bars announce and take. (How the long
// case-information and monitor-point files scale with their length is measured in
// bench/formats/LongListFilesBench; what each lookup of their lists costs is counted in
// NamedListTest.)

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzCase.h"
#include "MessageExpectations.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "project/CaseFolders.h"
#include "project/RunResultsListing.h"

namespace {

// The memory a sound reader takes for these inputs, with room for the sanitizer's own; the
// faults took from 200 MB to 1.5 GB.
constexpr long kLittleMemoryKb = 64 * 1024;

std::string Finding(const std::string& id, const std::string& name) {
  const std::string path = std::string(QOVA_TEST_DATA) + "/fuzz/" + id + "/" + name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<long> StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return std::nullopt;
}

// How far a call raises the resident memory above what it was when the call began (the peak,
// through the kernel's high-water mark, which is reset first); nothing where the mark cannot be
// reset.
std::optional<long> PeakGrowthKb(const std::function<void()>& call) {
  std::optional<long> before;
  if (std::FILE* reset = std::fopen("/proc/self/clear_refs", "w")) {
    const bool cleared = std::fputs("5", reset) >= 0;
    if (std::fclose(reset) == 0 && cleared) before = StatusKilobytes("VmRSS:");
  }
  call();
  const std::optional<long> peak = StatusKilobytes("VmHWM:");
  if (before && peak) return *peak - *before;
  return std::nullopt;
}

void ExpectSmall(const std::optional<long>& peakGrowthKb) {
  if (peakGrowthKb)
    EXPECT_LT(*peakGrowthKb, kLittleMemoryKb) << "kB of resident memory";
  else
    std::fprintf(stderr, "peak memory cannot be measured here; only the counts are checked\n");
}

// A reader steps its progress once per record it reads, so a bar that announces or takes more
// steps than the input has bytes works for records that are not there.
void ExpectProgressWithin(const CFuzzPlatform& platform, std::size_t inputBytes) {
  for (const ProgressRecord& bar : platform.ProgressBars()) {
    SCOPED_TRACE(bar.caption);
    EXPECT_LE(static_cast<std::size_t>(bar.rangeMax), inputBytes) << "steps announced";
    EXPECT_LE(static_cast<std::size_t>(bar.steps), inputBytes) << "steps taken";
  }
}

// The memory and the progress of a call on an input of inputBytes.
void ExpectBoundedByTheInput(const CFuzzCase& river, const std::optional<long>& peakGrowthKb,
                             std::size_t inputBytes) {
  ExpectSmall(peakGrowthKb);
  ExpectProgressWithin(river.Platform(), inputBytes);
}

const char* const kFileError = "QOVA_GUI-File Error";

std::string Repeated(const std::string& text, int times) {
  std::string result;
  result.reserve(text.size() * static_cast<std::size_t>(times));
  for (int n = 0; n < times; ++n) result += text;
  return result;
}

}  // namespace

// F1
TEST(FuzzFindings, NodeStringAtTheLargestIndexIsRefusedNamingItsRange) {
  CFuzzCase river;
  const CFuzzCase::NodeStringRun run = river.RunNodeStringFile(Finding("F1", "river.nsg"));
  EXPECT_EQ(run.loaded, 0);
  ExpectMessage(river.Platform(), 0,
                "The node string From (I,J) = 2147483648, 5;  To (I,J) = 1, 0 of the file\n" +
                    river.CaseFile(".nsg") +
                    "\nlies outside the mesh.\nThe boundary conditions won't be loaded!",
                kFileError);
}

// F2, with the same index in the other two structure files, which share the range reader.
TEST(FuzzFindings, StructureIndexAtTheSmallestIntIsRefused) {
  struct Case {
    const char* name;
    std::optional<std::string> dikes, levees, discharges;
    const char* message;
    int CFuzzCase::StructureRun::*loaded;
  };
  const std::vector<Case> cases = {
      {"one-line dikes", Finding("F2", "river.ldk"), std::nullopt, std::nullopt,
       "Invalid one line dike file (.ldk) !", &CFuzzCase::StructureRun::dikesLoaded},
      {"levees", std::nullopt, "1\n0\t-2147483648\t2\t2\t1\n0\n", std::nullopt,
       "Invalid levee breaching file (.levee) !", &CFuzzCase::StructureRun::leveesLoaded},
      {"point discharges", std::nullopt, std::nullopt, "0\n0\n1\n1\n-2147483648\t1\t1\t1\t0\n",
       "Invalid point discharge file (.pdis) !", &CFuzzCase::StructureRun::dischargesLoaded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFuzzCase river;
    const CFuzzCase::StructureRun run = river.RunStructureFiles(c.dikes, c.levees, c.discharges);
    EXPECT_EQ(run.*c.loaded, 0);
    ASSERT_EQ(river.Platform().Messages().size(), 1u);
    ExpectMessage(river.Platform(), 0, c.message, kFileError);
  }
}

// F3
TEST(FuzzFindings, NegativeSandBagBlockStartIsRefused) {
  CFuzzCase river;
  const CFuzzCase::SandBagRun run = river.RunSandBagFile(Finding("F3", "river.sdg"));
  EXPECT_EQ(run.loaded, 0);
  EXPECT_EQ(run.bagsLoaded, 0);
  EXPECT_EQ(run.bagsLeft, 0);
  ExpectMessage(river.Platform(), 0, "Fail to load .sdg file !", kFileError);
}

// F4
TEST(FuzzFindings, ElevationGridWithoutColumnsIsRefusedAtOnce) {
  CFuzzCase river;
  int loaded = -1;
  const std::string grid = Finding("F4", "river.asc");
  const auto growth = PeakGrowthKb([&] { loaded = river.RunTerrainFile(".asc", grid); });
  EXPECT_EQ(loaded, 0);
  ExpectMessage(river.Platform(), 0, "File cannot be loaded!", "QOVA_MESH-Error");
  ExpectBoundedByTheInput(river, growth, grid.size());
}

// F5
TEST(FuzzFindings, PointDischargeOfTheSmallestTypeIsRefused) {
  CFuzzCase river;
  const CFuzzCase::StructureRun run = river.RunStructureFiles(
      Finding("F5", "river.ldk"), Finding("F5", "river.levee"), Finding("F5", "river.pdis"));
  EXPECT_EQ(run.dischargesLoaded, 0);
  ASSERT_EQ(river.Platform().Messages().size(), 1u);
  ExpectMessage(river.Platform(), 0, "Invalid point discharge file (.pdis) !", kFileError);
}

// F6: every profile belongs to a constituent, and there are eight of them.
TEST(FuzzFindings, TwentyThousandWaterQualityProfilesAreRefusedAtOnce) {
  CFuzzCase river;
  const std::string profiles = "20000\t0";
  const auto growth = PeakGrowthKb([&] { river.RunParameterFile(".wq_profile", profiles); });
  ASSERT_EQ(river.Platform().Messages().size(), 1u);
  const MessageRecord& message = river.Platform().Messages()[0];
  EXPECT_NE(message.text.find("It declares 20000 profiles; the model knows 8 constituents."),
            std::string::npos)
      << message.text;
  EXPECT_EQ(message.caption, "QOVA_GUI-File Error");
  ExpectBoundedByTheInput(river, growth, profiles.size());
}

// F7
TEST(FuzzFindings, BedloadSeriesWithMoreClassesThanValuesLeavesTheSolverFilesUnwritten) {
  CFuzzCase river;
  river.WriteCaseFile("in.bbc", Finding("F7", "in.bbc"));
  const CFuzzCase::NodeStringRun run = river.RunNodeStringFile(Finding("F7", "river.nsg"));
  EXPECT_EQ(run.loaded, 1);
  EXPECT_FALSE(run.solverFilesWritten);
  ASSERT_EQ(river.Platform().Messages().size(), 1u);
  ExpectMessage(river.Platform(), 0,
                "The boundary condition defined at\nFrom (I,J) = 1, 1;  To (I,J) = 1, 4\n"
                " requires the file\nin.bbc\n, which holds fewer values than its head "
                "announces.\n\nThe boundary files of the solver were not written.",
                "QOVA_GUI-Boundary Condition Error");
}

// F8
TEST(FuzzFindings, ImportQuestionNamesTheLargestIndexPlusOne) {
  CFuzzCase river;
  river.RunNodeStringImport(Finding("F8", "river.nsg"));
  ExpectMessage(river.Platform(), 0,
                "The boundary condition defined at\nFrom (I,J) = 2147483648, 1;  To (I,J) = 1, 1"
                "\n requires the file\nnofile.dhg\n, which could not be found.\n"
                "\nDo you want to search this file? \n"
                "Otherwise the boundary condition will be deleted.",
                "QOVA_GUI-Boundary Condition Error", MessageButtons::YesNo, MessageIcon::Question);
}

// F9
TEST(FuzzFindings, LayerEntryAtTheSmallestBedLevelIsRefused) {
  CFuzzCase river;
  const CFuzzCase::GeometryRun run =
      river.RunGeometryFiles(Finding("F9", "river.geo"), Finding("F9", "river.fuz"));
  EXPECT_EQ(run.checked, 1);
  EXPECT_EQ(run.loaded, 0);
  EXPECT_EQ(river.Project().CaseMesh().m_pMesh, nullptr);
  ASSERT_EQ(river.Platform().Messages().size(), 1u);
  EXPECT_EQ(river.Platform().Messages()[0].caption, "QOVA_GUI-Geometry File Reading Error");
}

// F10
TEST(FuzzFindings, PointDischargesDeclaringMillionsOfOrdinatesAreRefusedWithoutTheMemory) {
  CFuzzCase river;
  const std::string discharges = "0\n1000000\n60\n" + Repeated("4 1 1 1 1 1000000\n", 60);
  CFuzzCase::StructureRun run;
  const auto growth =
      PeakGrowthKb([&] { run = river.RunStructureFiles("0\n0\n", "0\n", discharges); });
  EXPECT_EQ(run.dischargesLoaded, 0);
  ExpectMessage(river.Platform(), 0, "Invalid point discharge file (.pdis) !", kFileError);
  ExpectBoundedByTheInput(river, growth, discharges.size());
}

// F11
TEST(FuzzFindings, LevelsTheFilesCannotHoldAreRefusedBeforeTheyAreAllocated) {
  CFuzzCase river;
  const std::string geometry = "50 50 9999\n" + std::string(30000, ' ');
  const std::string layers(20000, ' ');
  CFuzzCase::GeometryRun run;
  const auto growth = PeakGrowthKb([&] { run = river.RunGeometryFiles(geometry, layers); });
  EXPECT_EQ(run.loaded, 0);
  EXPECT_EQ(river.Project().CaseMesh().m_pMesh, nullptr);
  ExpectBoundedByTheInput(river, growth, geometry.size() + layers.size());
}

// F12
TEST(FuzzFindings, BedLayersOnAnAllDeadMeshAreBoundedByTheFileSize) {
  CFuzzCase river(FuzzMesh{40, 50, true});
  const std::string bed = "0 40000 0 0\n" + std::string(80000, ' ');
  const auto growth = PeakGrowthKb([&] { river.RunBedFile(bed); });
  ExpectBoundedByTheInput(river, growth, bed.size());
  CDataSet* data = river.Project().CaseMesh().m_pMeshData;
  ASSERT_NE(data, nullptr);
  long long values = 0;
  for (const char* name : {"Layer Thickness", "Layer Sample"})
    if (CField* field = data->GetField(name))
      values += static_cast<long long>(field->GetComponentCount()) * field->GetNI() *
                field->GetNJ() * field->GetNK();
  EXPECT_LE(values, static_cast<long long>(bed.size()));
}

// F13
TEST(FuzzFindings, BedSampleTableIsBoundedByTheFileSize) {
  CFuzzCase river;
  const std::string bed = "140000 0 0 500\n" + std::string(280000, ' ');
  const auto growth = PeakGrowthKb([&] { river.RunBedFile(bed); });
  ExpectMessage(river.Platform(), 0, "Fail to load .bed file !", kFileError);
  ExpectBoundedByTheInput(river, growth, bed.size());
}

// F14
TEST(FuzzFindings, CaseInfoOfTwentyThousandRunsIsReadAndWrittenWhole) {
  CFuzzCase river;
  constexpr int kRuns = 20000;
  const std::string caseInfo = "0 0 0 0 " + std::to_string(kRuns) + "\n" +
                               std::string(8 * static_cast<std::size_t>(kRuns), ' ');
  const CFuzzCase::CaseInfoRun run = river.RunCaseInfoFile(caseInfo);
  EXPECT_EQ(run.read, 1);
  EXPECT_EQ(run.runs, kRuns);
  EXPECT_EQ(run.written, 1);
  const std::string runs = "0\t0\n0\t0\n20000\n" + Repeated("0\t0\n0\t0\n", kRuns);
  EXPECT_EQ(CFuzzCase::ReadFile(river.CaseFile(".cif")).substr(0, runs.size()), runs);
}

// F15
TEST(FuzzFindings, FiftyThousandMonitorPointsAreLoadedAndSavedWhole) {
  CFuzzCase river(FuzzMesh{1000, 1000});
  constexpr int kPoints = 50000;
  std::vector<std::string> lines;
  for (int n = 0; n < kPoints; ++n)
    lines.push_back(std::to_string(n % 1000 + 1) + "\t" + std::to_string(n / 1000 + 1) + "\n");
  std::string monitorPoints = std::to_string(kPoints) + "\n";
  for (const std::string& line : lines) monitorPoints += line;
  const CFuzzCase::MonitorPointRun run = river.RunMonitorPointFile(monitorPoints);
  EXPECT_EQ(run.loaded, 1);
  EXPECT_EQ(run.points, kPoints);
  EXPECT_EQ(run.saved, 1);
  // Each point is put in front of the others: the list is saved in the reverse order.
  std::string saved = std::to_string(kPoints) + "\n";
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) saved += *line;
  EXPECT_EQ(CFuzzCase::ReadFile(river.CaseFile(".mon")), saved);
}

// N2: the series' rows are missing, so the .hyd would announce rows it does not hold.
TEST(FuzzFindings, HydrographHoldingOnlyItsCountLeavesTheSolverFilesUnwritten) {
  CFuzzCase river;
  river.WriteCaseFile("in.dhg", Finding("N2", "in.dhg"));
  const CFuzzCase::NodeStringRun run = river.RunNodeStringFile(Finding("N2", "river.nsg"));
  EXPECT_EQ(run.loaded, 1);
  EXPECT_FALSE(run.solverFilesWritten);
  std::error_code error;
  EXPECT_FALSE(std::filesystem::exists(river.CaseFile(".hyd"), error));
  ASSERT_EQ(river.Platform().Messages().size(), 1u);
  ExpectMessage(river.Platform(), 0,
                "The boundary condition defined at\nFrom (I,J) = 1, 1;  To (I,J) = 1, 4\n"
                " requires the file\nin.dhg\n, which holds fewer values than its head "
                "announces.\n\nThe boundary files of the solver were not written.",
                "QOVA_GUI-Boundary Condition Error");
}

// N3 and N4: a results file whose run number lies far past the runs the case records names no
// run of the case, for the listing that numbers the next run and for the case scan alike.
TEST(FuzzFindings, RunNumbersFarPastTheCasesRunsAreNoRunsOfIt) {
  const struct {
    const char* id;
    const char* name;
  } findings[] = {{"N3", "river_Run-2147483647(0).flw"}, {"N4", "river_Run-9999999(0).flw"}};
  for (const auto& finding : findings) {
    SCOPED_TRACE(finding.id);
    CFuzzCase river;
    river.WriteCaseFile(finding.name, Finding(finding.id, finding.name));
    const RunResultsListing listing =
        ListRunResults(RunResultsFamily::Flow, river.ProjectBase(), 1, false);
    EXPECT_EQ(listing.highestRunNumber, 0);
    EXPECT_TRUE(listing.entries.empty());
    CNamedList<CCaseInfo> cases;
    ASSERT_EQ(CCaseFolders(river.ProjectBase()).ScanCases(cases, river.Settings(), {}), 1);
    ASSERT_NE(cases.GetById(1), nullptr);
    EXPECT_EQ(cases.GetById(1)->GetRunCount(), 0);
  }
}
