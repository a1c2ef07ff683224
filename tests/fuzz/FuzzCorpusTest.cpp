// The seed corpus of the fuzz targets holds good files: each seed, decoded as its target
// decodes it, is read through the same calls without a refusal. A seed that a reader no longer
// takes starts the fuzzer in the refusal paths only; a reader that no longer takes a good file
// has broken.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FuzzCase.h"

namespace {

using Accepts = std::function<bool(CFuzzCase&, const std::string&)>;

// The pointer looks into the string and copies nothing, so the string has to outlive whatever is
// split or picked from it.
const std::uint8_t* Data(const std::string& bytes) {
  return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

// Builds the check shared by the parameter families. The family is captured by value because the
// closure goes into a static table and is called long after this function has returned.
Accepts Parameters(ParameterFamily family) {
  return [family](CFuzzCase& river, const std::string& bytes) {
    // Kept in a named local because the list is returned by value and the picked name is a view:
    // with a temporary, the name would dangle by the time the file is run.
    const std::vector<std::string> extensions = CFuzzCase::ParameterExtensions(family);
    const auto file = PickFuzzFile(extensions, Data(bytes), bytes.size());
    // The return value is that of the write and says nothing about the read, so it is dropped
    // here. A refusal shows in the message boxes instead.
    river.RunParameterFile(file->name, file->bytes);
    return river.Platform().Messages().empty();
  };
}

// By family, what its target does with a seed, and whether the files were taken.
const std::map<std::string, Accepts>& Families() {
  // The keys are the names of the corpus folders, so a new seed folder needs an entry here. The
  // table is built on the first call and then shared by all seeds, so the entries keep no state
  // between them.
  static const std::map<std::string, Accepts> families = {
      {"geometry",
       [](CFuzzCase& river, const std::string& bytes) {
         // A seed without a NUL byte is the geometry alone. The layers then stay absent, which is
         // not the same as an empty layers file.
         const auto files = SplitFuzzInput(Data(bytes), bytes.size(), 2);
         return river.RunGeometryFiles(files[0].value_or(""), files[1]).loaded == 1;
       }},
      {"bed",
       [](CFuzzCase& river, const std::string& bytes) {
         // The result is that of the save, so a refused load has to be caught through the
         // messages. The run stands left of the && so that the messages are looked at after it.
         return river.RunBedFile(bytes) == 1 && river.Platform().Messages().empty();
       }},
      {"node_strings",
       [](CFuzzCase& river, const std::string& bytes) {
         // The import returns nothing and is not judged here; it only has to get through the seed.
         // The verdict comes from the load and save that follow in the same case.
         river.RunNodeStringImport(bytes);
         const CFuzzCase::NodeStringRun run = river.RunNodeStringFile(bytes);
         return run.loaded == 1 && run.solverFilesWritten;
       }},
      {"series",
       [](CFuzzCase& river, const std::string& bytes) {
         // The first byte of the seed only chooses the extension and is not part of the file: with
         // three names, a byte of 7 picks index 1.
         const auto file = PickFuzzFile(CFuzzCase::SeriesExtensions(), Data(bytes), bytes.size());
         const CFuzzCase::NodeStringRun run = river.RunSeriesFile(file->name, file->bytes);
         return run.loaded == 1 && run.solverFilesWritten;
       }},
      {"structures",
       [](CFuzzCase& river, const std::string& bytes) {
         const auto files = SplitFuzzInput(Data(bytes), bytes.size(), 3);
         const CFuzzCase::StructureRun run = river.RunStructureFiles(files[0], files[1], files[2]);
         // An absent file counts as taken. A seed with a single NUL byte has two parts, so only
         // the dikes and levees must load and the discharges are not asked about.
         return (!files[0] || run.dikesLoaded == 1) && (!files[1] || run.leveesLoaded == 1) &&
                (!files[2] || run.dischargesLoaded == 1);
       }},
      {"boundary_series",
       [](CFuzzCase& river, const std::string& bytes) {
         const auto file =
             PickFuzzFile(CFuzzCase::BoundarySeriesExtensions(), Data(bytes), bytes.size());
         // As with the bed, the number is the result of the save and the messages tell of the
         // load.
         return river.RunBoundarySeriesFile(file->name, file->bytes) == 1 &&
                river.Platform().Messages().empty();
       }},
      {"terrain",
       [](CFuzzCase& river, const std::string& bytes) {
         const auto file = PickFuzzFile(CFuzzCase::TerrainExtensions(), Data(bytes), bytes.size());
         return river.RunTerrainFile(file->name, file->bytes) == 1;
       }},
      {"case_info",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunCaseInfoFile(bytes).read == 1;
       }},
      {"monitor_points",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunMonitorPointFile(bytes).loaded == 1;
       }},
      {"sand_bags",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunSandBagFile(bytes).loaded == 1;
       }},
      {"flow_results",
       [](CFuzzCase& river, const std::string& bytes) {
         // The run also saves and resets what it loaded, so a message from those later steps fails
         // the seed too.
         return river.RunFlowResultsFile(bytes) && river.Platform().Messages().empty();
       }},
      {"sediment_results",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunSedimentResultsFile(bytes) && river.Platform().Messages().empty();
       }},
      {"flow_history",
       [](CFuzzCase& river, const std::string& bytes) {
         // Opening is only the start of the run: the empty message list extends the check to the
         // frames read and the text export.
         return river.RunFlowHistoryFile(bytes) && river.Platform().Messages().empty();
       }},
      {"bank_history",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunBankHistoryFile(bytes) && river.Platform().Messages().empty();
       }},
      {"sediment_history",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunSedimentHistoryFile(bytes) && river.Platform().Messages().empty();
       }},
      {"bmp_to_tiff",
       [](CFuzzCase& river, const std::string& bytes) { return river.RunBmpToTiff(bytes); }},
      {"water_quality_results",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunWaterQualityResultsFile(bytes) && river.Platform().Messages().empty();
       }},
      {"chemical_results",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunChemicalResultsFile(bytes) && river.Platform().Messages().empty();
       }},
      {"cohesive_results",
       [](CFuzzCase& river, const std::string& bytes) {
         const auto files = SplitFuzzInput(Data(bytes), bytes.size(), 2);
         return river.RunCohesiveResultsFiles(files[0], files[1]) &&
                river.Platform().Messages().empty();
       }},
      {"water_quality_history",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunWaterQualityHistoryFile(bytes) && river.Platform().Messages().empty();
       }},
      {"chemical_history",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunChemicalHistoryFile(bytes) && river.Platform().Messages().empty();
       }},
      {"cohesive_history",
       [](CFuzzCase& river, const std::string& bytes) {
         return river.RunCohesiveHistoryFile(bytes) && river.Platform().Messages().empty();
       }},
      {"flow_parameters", Parameters(ParameterFamily::Flow)},
      {"sediment_parameters", Parameters(ParameterFamily::Sediment)},
      {"wind_3d_parameters", Parameters(ParameterFamily::WindAndThreeD)},
      {"cohesive_parameters", Parameters(ParameterFamily::Cohesive)},
      {"chemical_parameters", Parameters(ParameterFamily::Chemical)},
      {"water_quality_parameters", Parameters(ParameterFamily::WaterQuality)},
  };
  return families;
}

}  // namespace

TEST(FuzzCorpus, EverySeedIsAGoodFileOfItsFamily) {
  // The path has to be absolute: each seed is read while its case has made a temporary folder the
  // working directory.
  const std::filesystem::path corpus = std::filesystem::path(QOVA_TEST_DATA) / "../fuzz/corpus";
  int seeds = 0;
  for (const auto& family : std::filesystem::directory_iterator(corpus)) {
    const std::string name = family.path().filename().string();
    SCOPED_TRACE(name);
    const auto accepts = Families().find(name);
    // An unknown folder ends the whole test here, as there is no entry to call, while a refused
    // seed below is recorded and the loop goes on.
    ASSERT_NE(accepts, Families().end()) << "a seed folder that no target reads";
    for (const auto& seed : std::filesystem::directory_iterator(family.path())) {
      SCOPED_TRACE(seed.path().filename().string());
      // A new case for each seed, so that no messages or files of an earlier seed can affect the
      // verdict. It is destroyed before the next one is built, which matters because each case
      // takes over the working directory.
      CFuzzCase river;
      EXPECT_TRUE(accepts->second(river, CFuzzCase::ReadFile(seed.path().string())));
      ++seeds;
    }
  }
  // An empty corpus would otherwise pass without having checked anything.
  EXPECT_GT(seeds, 0);
}
