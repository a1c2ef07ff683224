// The results-file checks of the model file loader.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "LoaderFixture.h"

namespace {

// Starts with a tab so that it joins straight onto the last integer field of a record, and ends
// that record's line.
const char* const kZeros = "\t0.00000000\t0.00000000\t0.00000000\n";

using ResultsFileCheck = LoaderFixture;

// Builds the string from a list of byte values because a plain C string literal would be cut at
// its first zero byte.
std::string Bytes(std::initializer_list<std::uint8_t> values) {
  return std::string(values.begin(), values.end());
}

// Little-endian, as the history checks read it: an 8-byte double first, then a 4-byte integer.
// kEightBytes + kSeven is thus a 12-byte head with the count 7.
const std::string kEightBytes = Bytes({0, 0, 0, 0, 0, 0, 0xf0, 0x3f});  // 1.0
const std::string kSeven = Bytes({7, 0, 0, 0});

TEST_F(ResultsFileCheck, FlowResultsCheckGivesTheStageOrOneAfterAMessage) {
  // Without a geometry file the check would stop at the geometry step and return 0, before it
  // looks at the results file.
  WriteGeometry();
  // The check must not import: a node-string file naming a missing file would ask.
  folder.Write("river.nsg", "1\n0\t0\t0\t1\t1\t3\t0" + std::string(kZeros) + "0\tgone.dhg\n");
  const char* const caption = "QOVA_GUI-Flow Results File Open Error";
  // An accepted file gives back the stage and a refused one gives 1 with a message. Only the first
  // line decides for the text stages: "1 2\n1 2 3\n" is refused although its second line has three
  // values. Stage 7 comes back unchanged, with no file and no message.
  struct Case {
    const char* what;
    int stage;
    const char* bytes;  // null: no file
    std::size_t size;
    int result;
    const char* message;
  } cases[] = {
      {"intermediate", 2, "0.5 3 4\nrest", 12, 2, nullptr},
      {"intermediate, two values", 2, "0.5 3\n", 6, 1, "Intermediate flow results file is empty."},
      {"final", 3, "1\t2\t3\n", 6, 3, nullptr},
      {"final, two values", 3, "1 2\n1 2 3\n", 10, 1, "Final flow results file is empty."},
      {"final, missing", 3, nullptr, 0, 1, "Final flow results file is not present."},
      {"history of 12 bytes", 4, "abcdefghijkl", 12, 1, "Flow history file is empty."},
      {"history of 16 bytes", 4, "abcdefghijklmnop", 16, 4, nullptr},
      {"history, missing", 4, nullptr, 0, 1, "Flow history file is not present."},
      {"another stage", 7, nullptr, 0, 7, nullptr},
  };
  // Counts the messages so far, which is also the index of the next one, so a case without a
  // message proves that nothing was added.
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("results.out");
    // The cases share one path, so a file left by the case before would hide a missing one.
    std::filesystem::remove(path);
    if (c.bytes) folder.Write("results.out", std::string(c.bytes, c.size));
    if (c.message) platform.ExpectNotice();
    EXPECT_EQ(loader.CheckFlowResultsFile(c.stage, path), c.result);
    if (c.message) ExpectMessage(shown++, c.message, caption);
    EXPECT_EQ(platform.Messages().size(), shown);
  }
  EXPECT_EQ(loader.importNodeStrings, 0);
}

TEST_F(ResultsFileCheck, SedimentResultsCheckGivesTheCountAtTheHead) {
  WriteGeometry();
  const char* const caption = "QOVA_GUI-Sediment Results File Open Error";
  const std::string path = folder.File("results.sed");
  // These 12 bytes are a valid history with the count 7, as the first case below shows. Here they
  // are refused because river_Case-1/river.bed does not exist yet.
  folder.Write("results.sed", kEightBytes + kSeven);
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckSedimentResultsFile(3, path), 0);
  ExpectMessage(0, "File could not be opened.", caption);

  folder.Write("river_Case-1/river.bed", "bed\n");
  struct Case {
    const char* what;
    int stage;
    std::string bytes;
    bool present;
    // 0 stands both for a refusal and for a real count of 0; only the message tells them apart.
    int result;
    const char* message;
  } cases[] = {
      {"history of 12 bytes", 3, kEightBytes + kSeven, true, 7, nullptr},
      {"history of 16 bytes", 3, kEightBytes + kSeven + kSeven, true, 7, nullptr},
      {"history of 8 bytes", 3, kEightBytes, true, 0, "Sediment history file is empty."},
      {"history of 4 bytes", 3, kSeven, true, 0, "Sediment history file is empty."},
      {"history, missing", 3, "", false, 0, "Sediment history file is not present."},
      {"final", 2, "0.5 2\n12\n", true, 12, nullptr},
      {"final with a count of 0", 2, "0.5\n0\n", true, 0, nullptr},
      {"final, empty first line", 2, "\n12\n", true, 0, "Final sediment results file is empty."},
      {"intermediate", 1, "t\n3\n", true, 3, nullptr},
      {"intermediate, missing", 1, "", false, 0,
       "Intermediate sediment results file is not present."},
  };
  // Starts at 1 because the refusal above has already left message 0.
  std::size_t shown = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path);
    if (c.present) folder.Write("results.sed", c.bytes);
    if (c.message) platform.ExpectNotice();
    EXPECT_EQ(loader.CheckSedimentResultsFile(c.stage, path), c.result);
    if (c.message) ExpectMessage(shown++, c.message, caption);
    EXPECT_EQ(platform.Messages().size(), shown);
  }
}

TEST_F(ResultsFileCheck, ChecksStopSilentlyAfterAFailedGeometryCheck) {
  // No geometry is written here. One notice is allowed for each call, and the total of two shows
  // that neither check went on to report its results file.
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckFlowResultsFile(3, folder.File("results.out")), 0);
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckSedimentResultsFile(2, folder.File("results.sed")), 0);
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "Geometry file is not present.");
}

}  // namespace
