// The boundary-condition import of the model file loader and its results-file checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "project/ModelFileLoader.h"
#include "model/GlobalSettings.h"

namespace {

// Closes a block's header line: after the seven integers (I1, J1, I2, J2, kind, flow type,
// sediment type) come three reals and the line end, in the eight-decimal form the loader writes.
const char* const kZeros = "\t0.00000000\t0.00000000\t0.00000000\n";
const char* const kQuestionCaption = "QOVA_GUI-Boundary Condition Error";

class ModelFileLoaderImportTest : public ::testing::Test {
 protected:
  // The old pointer is saved in the initializer list, before the body replaces it; the destructor
  // puts it back, so the next test does not see a pointer to a destroyed settings object.
  ModelFileLoaderImportTest() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = Base();
    settings.meshRunName = "Case-1";
    std::filesystem::create_directory(CaseFolder());
    std::filesystem::create_directory(folder.File("old"));
  }
  ~ModelFileLoaderImportTest() override { g_pGlobalSettings = m_previous; }

  std::string Base() const { return folder.File("river"); }
  std::string CaseFolder() const { return Base() + "_Case-1"; }
  std::string InCase(const std::string& name) const { return CaseFolder() + "/" + name; }
  std::string Nsg() const { return Base() + ".nsg"; }

  void WriteGeometry() { folder.Write("river.geo", "2\t2\n0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n"
                                                   "0 1 1 1 0 0.03\n1 1 1 1 0 0.03\n"); }

  void ExpectMessage(std::size_t index, const std::string& text, const std::string& caption,
                     MessageButtons buttons = MessageButtons::Ok,
                     MessageIcon icon = MessageIcon::Exclamation) {
    ::ExpectMessage(platform, index, text, caption, buttons, icon);
  }

  // Builds the whole expected question. The range is passed in as text because the message counts
  // nodes from 1 while the file counts from 0: a string 0 0 0 10 is announced as 1, 1 to 1, 11.
  std::string Question(const std::string& range, const std::string& path) const {
    return "The boundary condition defined at\n" + range + "\n requires the file\n" + path +
           "\n, which could not be found.\n\nDo you want to search this file? \n"
           "Otherwise the boundary condition will be deleted.";
  }

  CGlobalSettings settings;
  CTempFolder folder;
  CTestPlatform platform;
  CModelFileLoader loader;

 private:
  CGlobalSettings* m_previous;
};

// The two lookups side by side: the hydrograph is found at the path written in the file, the bed
// load file only by its name beside river.nsg, since the folder "gone" does not exist. Both end up
// in the case folder and the strings file is rewritten with the new paths.
TEST_F(ModelFileLoaderImportTest, FilesFoundWhereTheySayOrBesideAreCopiedIntoTheCase) {
  folder.Write("old/in.dhg", "1\n0 5\n");
  folder.Write("in.bbc", "1 1\n0 1 1\n");
  std::string windowsStyle = folder.File("old/in.dhg");
  // Every separator is turned round, so the path opens only if the loader accepts backslashes
  // whatever the platform.
  std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
  folder.Write("river.nsg", "1\n0\t0\t0\t10\t1\t3\t1\t0.5\t0\t2\n12.5\t" + windowsStyle +
                                "\n" + folder.File("gone/in.bbc") + "\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(InCase("in.dhg")), "1\n0 5\n");
  EXPECT_EQ(CTempFolder::Read(InCase("in.bbc")), "1 1\n0 1 1\n");
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "1\n0\t0\t0\t10\t1\t3\t1\t0.50000000\t0.00000000\t2.00000000\n12.50000000\t" +
                InCase("in.dhg") + "\n" + InCase("in.bbc") + "\n")
      << "the header reals are carried through";
}

// Answering No leaves the block in the file with its path as written. The file is still saved
// again, which shows in the angle: 0 goes in and 0.00000000 comes out.
TEST_F(ModelFileLoaderImportTest, AMissingFileIsAskedForAndNoKeepsItsPath) {
  const std::string written = "D:\\old\\out.rcv";
  folder.Write("river.nsg", "1\n0\t0\t0\t10\t2\t3\t0" + std::string(kZeros) + "0\t" +
                                written + "\n");
  platform.QueueAnswer(MessageAnswer::No);
  loader.ImportNodeStringFile(Base());
  ExpectMessage(0, Question("From (I,J) = 1, 1;  To (I,J) = 1, 11", written), kQuestionCaption,
                MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(CTempFolder::Read(Nsg()), "1\n0\t0\t0\t10\t2\t3\t0" + std::string(kZeros) +
                                          "0.00000000\t" + written + "\n");
}

// Flow type 0 means the block has no flow line, and sediment type 3 means two file lines, bed load
// then suspended load. Each missing file gets its own question, so the first answer does not
// settle the second.
TEST_F(ModelFileLoaderImportTest, BothSedimentFilesAreAskedForBedloadFirst) {
  const std::string picked = folder.Write("old/picked.bbc", "1 1\n0 1 1\n");
  folder.Write("river.nsg", "1\n2\t0\t4\t0\t1\t0\t3" + std::string(kZeros) + "x/a.bbc\n" +
                                "x/b.sbc\n");
  // Answers and file names are queued in the order the loader will ask for them; a swapped pair
  // would hand the picked file to the wrong question.
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.QueueFileName(picked);
  platform.QueueAnswer(MessageAnswer::Yes);
  // No file name stands for a dialog closed without a choice. The path x/b.sbc must then stay as
  // it was, although the question itself was answered with Yes.
  platform.QueueFileName(std::nullopt);
  loader.ImportNodeStringFile(Base());
  ASSERT_EQ(platform.Messages().size(), 2u);
  const std::string range = "From (I,J) = 3, 1;  To (I,J) = 5, 1";
  ExpectMessage(0, Question(range, "x/a.bbc"), kQuestionCaption, MessageButtons::YesNo,
                MessageIcon::Question);
  ExpectMessage(1, Question(range, "x/b.sbc"), kQuestionCaption, MessageButtons::YesNo,
                MessageIcon::Question);
  ASSERT_EQ(platform.FileDialogs().size(), 2u);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Search a Bed Load Boundary Condition File");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter,
            "Bed Load Boundary Condition Files (*.bbc)|*.bbc||");
  EXPECT_EQ(platform.FileDialogs()[1].request.title,
            "Search a Suspended Load Boundary Condition File");
  EXPECT_EQ(CTempFolder::Read(Nsg()), "1\n2\t0\t4\t0\t1\t0\t3" + std::string(kZeros) +
                                          InCase("picked.bbc") + "\nx/b.sbc\n");
}

// The first string names a mesh file of the same name as the case's own. Copying it would
// overwrite that mesh, so its path must stay and the case's file keep its text. The second string
// names a series file already in the case folder, where source and target are one file.
TEST_F(ModelFileLoaderImportTest, OnlySeriesFilesAreCopiedAndNeverOntoThemselves) {
  folder.Write("river_Case-1/river.geo", "the case's own mesh");
  folder.Write("old/river.geo", "not a hydrograph");
  const std::string inCase = folder.Write("river_Case-1/out.shg", "1\n0 1\n");
  const std::string foreign = folder.File("old/river.geo");
  // The second block is an outlet with flow type 4, which has one more line after its path: the
  // flag 1. It must be carried through, or the file would no longer parse.
  folder.Write("river.nsg", "2\n"
                            "0\t0\t0\t10\t1\t3\t0" + std::string(kZeros) + "0\t" + foreign +
                                "\n" + "4\t0\t4\t10\t2\t4\t0" + kZeros + "0\t" + inCase +
                                "\n1\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(InCase("river.geo")), "the case's own mesh");
  EXPECT_EQ(CTempFolder::Read(inCase), "1\n0 1\n");
  EXPECT_EQ(CTempFolder::Read(Nsg()), "2\n"
                                      "0\t0\t0\t10\t1\t3\t0" + std::string(kZeros) +
                                          "0.00000000\t" + foreign + "\n" + "4\t0\t4\t10\t2\t4\t0" +
                                          kZeros + "0.00000000\t" + inCase + "\n1\n");
}

// Three strings, two different files, one name. The first takes in.dhg, the second has other
// contents and becomes in_2.dhg, and the third names the first source again and must share its
// copy instead of getting a third.
TEST_F(ModelFileLoaderImportTest, TwoFilesOfOneNameKeepTheirOwnCopies) {
  std::filesystem::create_directory(folder.File("upper"));
  const std::string upper = folder.Write("upper/in.dhg", "1\n0 5\n");
  const std::string lower = folder.Write("old/in.dhg", "1\n0 9\n");
  folder.Write("river.nsg", "3\n"
                            "0\t0\t0\t10\t1\t3\t0" + std::string(kZeros) + "0\t" + upper +
                                "\n" + "4\t0\t4\t10\t1\t3\t0" + kZeros + "0\t" + lower +
                                "\n" + "0\t0\t4\t0\t1\t3\t0" + kZeros + "0\t" + upper + "\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(InCase("in.dhg")), "1\n0 5\n");
  EXPECT_EQ(CTempFolder::Read(InCase("in_2.dhg")), "1\n0 9\n");
  EXPECT_EQ(CTempFolder::Read(Nsg()), "3\n"
                                      "0\t0\t0\t10\t1\t3\t0" + std::string(kZeros) +
                                          "0.00000000\t" + InCase("in.dhg") + "\n" +
                                          "4\t0\t4\t10\t1\t3\t0" + kZeros + "0.00000000\t" +
                                          InCase("in_2.dhg") + "\n" + "0\t0\t4\t0\t1\t3\t0" +
                                          kZeros + "0.00000000\t" + InCase("in.dhg") + "\n");
}

// The string with the foreign file comes first, before the loader reaches the one that names the
// case's own in.dhg. The name must count as taken because the file exists, not because an earlier
// string claimed it; otherwise the copy would destroy data that the second string still needs.
TEST_F(ModelFileLoaderImportTest, AFileOfTheCaseIsNeverReplacedByAnotherOfItsName) {
  std::filesystem::create_directory(folder.File("same"));
  const std::string inCase = folder.Write("river_Case-1/in.dhg", "1\n0 5\n");
  const std::string other = folder.Write("old/in.dhg", "1\n0 9\n");
  const std::string same = folder.Write("same/in.dhg", "1\n0 5\n");
  folder.Write("river.nsg", "3\n"
                            "0\t0\t0\t10\t1\t3\t0" + std::string(kZeros) + "0\t" + other +
                                "\n" + "4\t0\t4\t10\t1\t3\t0" + kZeros + "0\t" + inCase +
                                "\n" + "0\t0\t4\t0\t1\t3\t0" + kZeros + "0\t" + same + "\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(inCase), "1\n0 5\n") << "the string that uses it still finds it";
  EXPECT_EQ(CTempFolder::Read(InCase("in_2.dhg")), "1\n0 9\n");
  // The third source lies in another folder but holds the same bytes as the case's in.dhg, so its
  // string is pointed at that file. The comparison is by content, not by path.
  EXPECT_FALSE(std::filesystem::exists(InCase("in_3.dhg"))) << "a file of the same bytes is reused";
  EXPECT_EQ(CTempFolder::Read(Nsg()), "3\n"
                                      "0\t0\t0\t10\t1\t3\t0" + std::string(kZeros) +
                                          "0.00000000\t" + InCase("in_2.dhg") + "\n" +
                                          "4\t0\t4\t10\t1\t3\t0" + kZeros + "0.00000000\t" +
                                          inCase + "\n" + "0\t0\t4\t0\t1\t3\t0" + kZeros +
                                          "0.00000000\t" + InCase("in.dhg") + "\n");
}

// A count of zero, a count of two with a single block, and a negative count all end the import
// before anything is written, so the bytes must match exactly, the stray text after the zero
// included.
TEST_F(ModelFileLoaderImportTest, AnEmptyOrShortFileIsLeftAlone) {
  for (const char* bytes : {"0\nanything\n", "2\n0\t0\t0\t10\t0\t0\t0\t0\t0\t0\n", "-1\n"}) {
    folder.Write("river.nsg", bytes);
    loader.ImportNodeStringFile(Base());
    EXPECT_EQ(CTempFolder::Read(Nsg()), bytes);
  }
  // A project without a strings file must not gain one through the import.
  loader.ImportNodeStringFile(folder.File("none"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("none.nsg")));
}

// Runs the import through the geometry check instead of calling it directly. The loader's flag is
// left at its initial value, which asks for the import, and the string 0 0 0 1 fits the two by two
// mesh.
TEST_F(ModelFileLoaderImportTest, APassedGeometryCheckImportsTheNodeStrings) {
  WriteGeometry();
  folder.Write("old/in.dhg", "1\n0 5\n");
  folder.Write("river.nsg", "1\n0\t0\t0\t1\t1\t3\t0" + std::string(kZeros) + "0\t" +
                                folder.File("old/in.dhg") + "\n");
  ASSERT_EQ(loader.CheckProjectGeometry(), 1);
  EXPECT_TRUE(std::filesystem::exists(InCase("in.dhg")));
}

// Building the string from a range keeps the zero bytes; a character literal would end at the
// first one.
std::string Bytes(std::initializer_list<std::uint8_t> values) {
  return std::string(values.begin(), values.end());
}

const std::string kEightBytes = Bytes({0, 0, 0, 0, 0, 0, 0xf0, 0x3f});  // 1.0
// The integer 7 in four bytes, lowest byte first.
const std::string kSeven = Bytes({7, 0, 0, 0});

// A passed check returns the stage it was given, a failed one returns 1 after a message. Stage 2
// is the intermediate file, 3 the final one and 4 the history; 7 is none of these and comes back
// unchanged without any file being needed.
TEST_F(ModelFileLoaderImportTest, FlowResultsCheckGivesTheStageOrOneAfterAMessage) {
  WriteGeometry();
  // The check must not import: a node-string file naming a missing file would ask.
  folder.Write("river.nsg", "1\n0\t0\t0\t1\t1\t3\t0" + std::string(kZeros) + "0\tgone.dhg\n");
  const char* const caption = "QOVA_GUI-Flow Results File Open Error";
  // The text stages need three values on the first line: "1 2\n1 2 3\n" is refused although its
  // second line would do. The history is judged by size, where 12 bytes are too few and 16 enough.
  // The size is given apart from the bytes, so a null pointer can mean that no file is written.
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
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.File("results.out");
    // Removes the previous row's file, otherwise the rows for a missing file would find that one.
    std::filesystem::remove(path);
    if (c.bytes) folder.Write("results.out", std::string(c.bytes, c.size));
    // The notice has to be announced before the call that shows it.
    if (c.message) platform.ExpectNotice();
    EXPECT_EQ(loader.CheckFlowResultsFile(c.stage, path), c.result);
    if (c.message) ExpectMessage(shown++, c.message, caption);
    // Rows without a message are covered too: the total must not have grown.
    EXPECT_EQ(platform.Messages().size(), shown);
  }
  // The check itself has switched the import off, and the flag stays at 0 afterwards. A caller
  // that wants the import from a later geometry check has to set it again.
  EXPECT_EQ(loader.importNodeStrings, 0);
}

// Here the result is a count read from the file, not the stage, and the stages are numbered
// differently from the flow check: 1 intermediate, 2 final, 3 history. A failure gives 0, which is
// also a valid count, so only the message tells the two apart.
TEST_F(ModelFileLoaderImportTest, SedimentResultsCheckGivesTheCountAtTheHead) {
  WriteGeometry();
  const char* const caption = "QOVA_GUI-Sediment Results File Open Error";
  const std::string path = folder.File("results.sed");
  // The results file is good, yet the check fails, because the case folder has no river.bed so
  // far.
  folder.Write("results.sed", kEightBytes + kSeven);
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckSedimentResultsFile(3, path), 0);
  ExpectMessage(0, "File could not be opened.", caption);

  // With the bed file in place, whatever its contents, the remaining rows test the results file
  // alone.
  folder.Write("river_Case-1/river.bed", "bed\n");
  // In a history the count follows the first eight bytes, so eight bytes of 1.0 and then 7 give 7,
  // and a file that ends at eight bytes is empty. In the text files the count stands on the second
  // line: "0.5 2\n12\n" gives 12, but an empty first line refuses the file even if a count
  // follows.
  struct Case {
    const char* what;
    int stage;
    std::string bytes;
    bool present;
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
  // Starts at 1 because the missing bed file has already used message 0.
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

// No geometry file is written, so both checks end with 0 and the geometry message alone. The exact
// total of two messages shows that neither adds a complaint about its results file, which is
// missing as well.
TEST_F(ModelFileLoaderImportTest, ChecksStopSilentlyAfterAFailedGeometryCheck) {
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckFlowResultsFile(3, folder.File("results.out")), 0);
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckSedimentResultsFile(2, folder.File("results.sed")), 0);
  ASSERT_EQ(platform.Messages().size(), 2u);
  EXPECT_EQ(platform.Messages()[1].text, "Geometry file is not present.");
}

}  // namespace
