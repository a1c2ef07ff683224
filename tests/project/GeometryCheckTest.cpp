// The geometry check as the program reaches it: through the model-file loader, whose import
// after a passed check the tests record.

#include "project/GeometryCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "project/GeometryReads.h"
#include "project/ModelFileLoader.h"

namespace {

constexpr int kUntouched = -7;  // a header count no check ever sets
// For checks that never get to read anything: no base path is known, or no file is there.
const char* const kOpenCaption = "QOVA_GUI-Geometry File Open Error";
// For a file that was opened but refused, and also for the question whether to format it.
const char* const kReadingCaption = "QOVA_GUI-Geometry File Reading Error";
const char* const kLineCountText =
    "The number of lines in file do not match the Imax and Jmax given.";
const char* const kQuestionText = "The geometry file is ill formatted.\nPress OK to format it.";

// Records the node-string imports a passed check asks for.
class CRecordingLoader : public CModelFileLoader {
 public:
  explicit CRecordingLoader(CGeometryReads* reads = nullptr) : CModelFileLoader(reads) {}
  std::vector<std::string> imported;

 protected:
  // Replaces the real import, so no node-string files are needed. An empty list after a check
  // means the import was not reached.
  void ImportCaseNodeStrings(const std::string& base) override { imported.push_back(base); }
};

// ni x nj nodes one metre apart, I along +x and J along +y: the orientation the check accepts.
std::string GridLines(int ni, int nj) {
  std::string text;
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i)
      text += std::to_string(i) + " " + std::to_string(j) + " 10.5 5 0 0.03\n";
  return text;
}

const char* const kNodeLine = "1 1 10.5 5 0 0.03\n";

// `count` node lines, for checks that stop before the orientation matters.
std::string NodeLines(int count) {
  // All the lines describe the same point, so such a mesh has no orientation at all; only the
  // number of lines counts.
  std::string text;
  for (int n = 0; n < count; ++n) text += kNodeLine;
  return text;
}

// First row right to left, rows upward: I turns clockwise onto J.
const char* const kMisorientedNodes =
    "2 0 10.5 5 -20000 0.03\n"
    "1 0 10.5 5.25 0 0.03\n"
    "0 0 10.5 5.5 -20000 0.03\n"
    "2 1 10.25 4 -10000 0.035\n"
    "1 1 10.25 4.125 0 0.035\n"
    "0 1 10.25 4.75 -20000 0.04\n";

// The same mesh with every row reversed, as the rewrite writes it.
const char* const kReorientedNodes =
    "0.00000000\t0.00000000\t10.50000000\t5.50000000\t-20000\t0.03000000\n"
    "1.00000000\t0.00000000\t10.50000000\t5.25000000\t0\t0.03000000\n"
    "2.00000000\t0.00000000\t10.50000000\t5.00000000\t-20000\t0.03000000\n"
    "0.00000000\t1.00000000\t10.25000000\t4.75000000\t-20000\t0.04000000\n"
    "1.00000000\t1.00000000\t10.25000000\t4.12500000\t0\t0.03500000\n"
    "2.00000000\t1.00000000\t10.25000000\t4.00000000\t-10000\t0.03500000\n";

// Expects text with bare LF line ends; a CR already there would be doubled.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Gives each test its own settings, temporary folder and recorded message boxes. Messages pile up
// in platform over a test, so the index passed to ExpectMessage counts from the start of that
// test.
class GeometryCheck : public ::testing::Test {
 protected:
  // The old pointer is saved in the initialiser list, before the body redirects the global to this
  // fixture's settings.
  GeometryCheck() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.geoHeaderCount = kUntouched;
  }
  // Runs before the members are destroyed, so the global never points at settings that are gone.
  ~GeometryCheck() override { g_pGlobalSettings = m_previous; }

  // The path without an extension; the check itself looks for the .geo or .ge_ file.
  std::string Base() const { return folder.File("river"); }

  // Sorted because a directory iterator promises no order. Comparing the whole list also reveals
  // temporary or extra files left behind.
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The leading :: in the call is needed, since this member hides the free function of the same
  // name.
  void ExpectMessage(std::size_t index, const std::string& text, const std::string& caption,
                     MessageButtons buttons = MessageButtons::Ok) {
    ::ExpectMessage(platform, index, text, caption, buttons);
  }

  CGlobalSettings settings;
  CTempFolder folder;
  CTestPlatform platform;
  CRecordingLoader loader;

 private:
  CGlobalSettings* m_previous;
};

// What the check refuses, with the message it gives and the header count it leaves.
struct BadFile {
  const char* what;
  std::string bytes;
  std::string text;
  int headerCount;
};

std::vector<BadFile> BadFiles() {
  // 140 blanks and 17 characters make 157, past the limit of 150 characters a line. Such a line
  // ends the reading, so a 2 x 2 mesh whose fourth node line it is comes up one short.
  const std::string longNodeLine = std::string(140, ' ') + "1 1 10.5 5 0 0.03\n";
  // Several dimensions are picked to fool a plain product: -3 * -2 equals the 6 lines given, 0 * 5
  // equals none, and 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would match an empty
  // mesh. The case with four lines for 2 x 1 shows that a malformed line is reported ahead of a
  // wrong line count.
  return {
      {"empty file", "", "Line No. 1 should contain two or three entries.", kUntouched},
      {"one header value", "10\n" + GridLines(10, 5),
       "Line No. 1 should contain two or three entries.", kUntouched},
      {"four header values", "10 5 4 1\n" + GridLines(10, 5),
       "Line No. 1 should contain two or three entries.", kUntouched},
      {"header longer than the line limit", std::string(150, ' ') + "3 2\n" + GridLines(3, 2),
       "Line No. 1 should contain two or three entries.", kUntouched},
      {"empty first line", "\n10 5\n" + GridLines(10, 5),
       "Line No. 1 should contain two or three entries.", kUntouched},
      {"third value 0: unstructured", "10 5 0\n" + GridLines(10, 5),
       "This is an unstructured mesh which cannot be read! ", 4},
      {"third value below 0", "10 5 -2\n" + GridLines(10, 5),
       "This is an unstructured mesh which cannot be read! ", 4},
      {"five entries on line 7", "3 2\n" + NodeLines(5) + "1 1 10.5 5 0\n",
       "Line No. 7 should contain six entries.", 2},
      {"empty lines keep their numbers",
       std::string("3 2\n") + kNodeLine + "\n" + kNodeLine + " \t \n\n" + "1 1 10.5 5 0 0.03 9\n",
       "Line No. 7 should contain six entries.", 2},
      {"seven entries under a 3D header", std::string("3 2 4\n") + kNodeLine + "1 2 3 4 5 6 7\n",
       "Line No. 3 should contain six entries.", 3},
      {"a bad line after too many lines", "2 1\n" + NodeLines(4) + "x\n",
       "Line No. 6 should contain six entries.", 2},
      {"49 node lines for 10 x 5", "10 5\n" + NodeLines(49), kLineCountText, 2},
      {"51 node lines for 10 x 5", "10 5\n" + NodeLines(51), kLineCountText, 2},
      {"header only", "10 5\n", kLineCountText, 2},
      {"zero columns and no node lines", "0 5\n", kLineCountText, 2},
      {"negative dimensions whose product matches", "-3 -2\n" + NodeLines(6), kLineCountText, 2},
      {"huge dimensions", "100000 100000\n" + NodeLines(4), kLineCountText, 2},
      {"dimensions whose product overflows", "65536 65536\n", kLineCountText, 2},
      {"over-long line ends the file", "2 2\n" + NodeLines(3) + longNodeLine, kLineCountText, 2},
  };
}

TEST_F(GeometryCheck, RefusesBadFilesWithTheirMessage) {
  const std::vector<BadFile> cases = BadFiles();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh platform for each case, so its only message is always at index 0.
    CTestPlatform casePlatform;
    // The previous case may have set the count, and an untouched one can be told only from a known
    // start.
    settings.geoHeaderCount = kUntouched;
    const std::string path = folder.Write("river.geo", c.bytes);
    casePlatform.ExpectNotice();
    EXPECT_EQ(loader.CheckGeometryFile(Base()), 0);
    // Ends the test if there is no message, since the next line indexes the list.
    ASSERT_EQ(casePlatform.Messages().size(), 1u);
    const MessageRecord& m = casePlatform.Messages()[0];
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.caption, kReadingCaption);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(settings.geoHeaderCount, c.headerCount);
    EXPECT_EQ(CTempFolder::Read(path), c.bytes) << "a refused file stays as it was";
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"river.geo"});
    EXPECT_TRUE(loader.imported.empty());
  }
}

// Remembering what it read changes nothing of what the check says: a bad file is read and
// refused again on every check, with the same message, and the import never follows.
TEST_F(GeometryCheck, RefusesBadFilesTheSameWayEachTimeWhenItRemembersWhatItRead) {
  // Shared by all cases and attempts, although each writes different bytes to the same path, so
  // nothing remembered for one case may leak into the next.
  CGeometryReads reads;
  for (const BadFile& c : BadFiles()) {
    SCOPED_TRACE(c.what);
    CTestPlatform casePlatform;
    const std::string path = folder.Write("river.geo", c.bytes);
    // The attempt number doubles as the index of the message that attempt must give.
    for (std::size_t attempt = 0; attempt < 2; ++attempt) {
      settings.geoHeaderCount = kUntouched;
      // A new loader for each attempt, so anything carried from the first to the second can only
      // come through reads.
      CRecordingLoader remembering(&reads);
      remembering.meshActivationFollows = 1;
      casePlatform.ExpectNotice();
      EXPECT_EQ(remembering.CheckGeometryFile(Base()), 0);
      ::ExpectMessage(casePlatform, attempt, c.text, kReadingCaption);
      EXPECT_EQ(settings.geoHeaderCount, c.headerCount);
      EXPECT_TRUE(remembering.imported.empty());
    }
    EXPECT_EQ(casePlatform.Messages().size(), 2u);
    // One open for each attempt: a refusal is not answered from memory.
    EXPECT_EQ(casePlatform.OpenCount(path), 2);
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"river.geo"});
  }
}

// A misoriented file never counts as passed: the question comes on every check until the file
// is rewritten, and the rewritten file is read again.
TEST_F(GeometryCheck, AsksAboutAMisorientedFileOnEveryCheckWhenItRemembersWhatItRead) {
  CGeometryReads reads;
  const std::string path = folder.Write("river.geo", std::string("3 2 4\n") + kMisorientedNodes);
  CRecordingLoader remembering(&reads);
  remembering.meshActivationFollows = 1;
  // Cancel leaves the file misoriented, so the second check has to ask the same question again.
  for (std::size_t attempt = 0; attempt < 2; ++attempt) {
    platform.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(remembering.CheckGeometryFile(Base()), 0);
    ExpectMessage(attempt, kQuestionText, kReadingCaption, MessageButtons::OkCancel);
  }
  platform.QueueAnswer(MessageAnswer::Ok);
  EXPECT_EQ(remembering.CheckGeometryFile(Base()), 1);
  EXPECT_EQ(CTempFolder::Read(path), std::string("3\t2\t4\n") + kReorientedNodes);
  // Taken after the rewrite, so that the next check's opens can be told apart from those of the
  // checks before it.
  const int opens = platform.OpenCount(path);
  EXPECT_EQ(remembering.CheckGeometryFile(Base()), 1);
  // Two cancelled questions and one accepted; the last check adds none.
  EXPECT_EQ(platform.Messages().size(), 3u) << "the rewritten file passes without a question";
  // Exactly one more open shows that the rewritten file was really read, not passed on the
  // strength of the rewrite.
  EXPECT_EQ(platform.OpenCount(path), opens + 1);
  EXPECT_EQ(settings.geoHeaderCount, 3);
}

// Covers the three ways of having nothing to check: an empty base, a base without a file, and a
// project without a path. No header is read in any of them, so the count stays untouched.
TEST_F(GeometryCheck, NeedsABaseAndAFile) {
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckGeometryFile(""), 0);
  ExpectMessage(0, "First open a file using File->Open.", kOpenCaption);

  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 0);
  ExpectMessage(1, "Geometry file is not present.", kOpenCaption);

  // CheckProjectGeometry takes its base from the settings, so the empty path must be set there.
  settings.projectBasePath.clear();
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckProjectGeometry(), 0);
  ExpectMessage(2, "First open a file using File->Open.", kOpenCaption);
  EXPECT_EQ(settings.geoHeaderCount, kUntouched);
}

TEST_F(GeometryCheck, AcceptsGoodFilesAndTellsTheirKind) {
  struct Case {
    const char* what;
    std::string bytes;
    int headerCount;
  } cases[] = {
      {"2D", "3 2\n" + GridLines(3, 2), 2},
      {"3D", "10 5 4\n" + GridLines(10, 5), 3},
      {"one level above the bed", "3 2 1\n" + GridLines(3, 2), 3},
      {"CR LF line ends, 2D", WithCrLf("3 2\n" + GridLines(3, 2)), 2},
      {"CR LF line ends, 3D", WithCrLf("3 2 4\n" + GridLines(3, 2)), 3},
      {"tabs, blank and empty lines, no last line end",
       "3\t2\n\n0 0 10.5 5 0 0.03\n \t\n1 0\t10.5 5 0 0.03\n\n2 0 10.5 5 0 0.03\n"
       "0 1 10.5 5 0 0.03\n1 1 10.5 5 0 0.03\n\n2 1 10.5 5 0 0.03",
       2},
      {"a single row running right to left has no turn",
       "3 1\n2 0 1 1 0 0.03\n1 0 1 1 0 0.03\n0 0 1 1 0 0.03\n", 2},
      {"a single column", "1 3\n0 0 1 1 0 0.03\n0 1 1 1 0 0.03\n0 2 1 1 0 0.03\n", 2},
      {"a node line of exactly the line limit",
       "2 1\n" + std::string(150 - 17, ' ') + "0 0 10.5 5 0 0.03\n1 0 10.5 5 0 0.03\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.geoHeaderCount = kUntouched;
    // The fixture's loader serves all the cases, so the imports of the case before have to be
    // dropped.
    loader.imported.clear();
    const std::string path = folder.Write("river.geo", c.bytes);
    EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
    EXPECT_TRUE(platform.Messages().empty());
    EXPECT_EQ(settings.geoHeaderCount, c.headerCount);
    EXPECT_EQ(CTempFolder::Read(path), c.bytes) << "a file in order is not rewritten";
    // The import follows a passed check exactly once, with the base path as it was given.
    EXPECT_EQ(loader.imported, std::vector<std::string>{Base()});
  }
}

TEST_F(GeometryCheck, ReadsCrLfFilesLikeLfFiles) {
  const std::string bad = "3 2\n" + NodeLines(5) + "1 1 10.5 5 0\n";
  folder.Write("river.geo", WithCrLf(bad));
  platform.ExpectNotice();
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 0);
  ExpectMessage(0, "Line No. 7 should contain six entries.", kReadingCaption);

  folder.Write("river.geo", WithCrLf(std::string("3 2 4\n") + kMisorientedNodes));
  platform.QueueAnswer(MessageAnswer::Ok);
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.geo")),
            std::string("3\t2\t4\n") + kReorientedNodes)
      << "the rewrite has the values of the CR LF file, written with LF";
}

TEST_F(GeometryCheck, RewritesAMisorientedFileAfterOk) {
  folder.Write("river.geo", std::string("3 2 4\n") + kMisorientedNodes);
  // The question comes up inside the call, so its answer has to be queued beforehand.
  platform.QueueAnswer(MessageAnswer::Ok);
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(0, kQuestionText, kReadingCaption, MessageButtons::OkCancel);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.geo")),
            std::string("3\t2\t4\n") + kReorientedNodes);
  // Neither a backup nor a temporary file may remain beside the rewritten one.
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"river.geo"});
  EXPECT_EQ(settings.geoHeaderCount, 3);
  EXPECT_EQ(loader.imported, std::vector<std::string>{Base()});

  // No answer is queued this time, and the message count below must stay at one.
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1) << "the rewritten file passes without a question";
  EXPECT_EQ(platform.Messages().size(), 1u);
}

// The rewritten header keeps its two values; no third one is added for a file without levels.
TEST_F(GeometryCheck, RewritesA2DFileWithATwoValueHeader) {
  folder.Write("river.geo", std::string("3 2\n") + kMisorientedNodes);
  platform.QueueAnswer(MessageAnswer::Ok);
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.geo")), std::string("3\t2\n") + kReorientedNodes);
  EXPECT_EQ(settings.geoHeaderCount, 2);
}

TEST_F(GeometryCheck, LeavesAMisorientedFileAloneAfterCancel) {
  // Only the header ends in CR LF. Comparing the bytes afterwards would show even a change of line
  // ends.
  const std::string bytes = std::string("3 2 4\r\n") + kMisorientedNodes;
  folder.Write("river.geo", bytes);
  platform.QueueAnswer(MessageAnswer::Cancel);
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 0);
  ExpectMessage(0, kQuestionText, kReadingCaption, MessageButtons::OkCancel);
  EXPECT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.geo")), bytes);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"river.geo"});
  EXPECT_TRUE(loader.imported.empty());
}

// The .ge_ file is only a source: a rewrite goes to river.geo and leaves river.ge_ as it was,
// while a file in order is not copied to the first name.
TEST_F(GeometryCheck, ReadsTheSecondNameWhenThereIsNoGeoFile) {
  const std::string good = "3 2\n" + GridLines(3, 2);
  folder.Write("river.ge_", good);
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"river.ge_"}) << "nothing to write";

  const std::string misoriented = std::string("3 2 4\n") + kMisorientedNodes;
  folder.Write("river.ge_", misoriented);
  platform.QueueAnswer(MessageAnswer::Ok);
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.geo")),
            std::string("3\t2\t4\n") + kReorientedNodes);
  EXPECT_EQ(CTempFolder::Read(folder.File("river.ge_")), misoriented);
}

// The .ge_ file here would be refused if it were read, so passing proves that the .geo file was
// chosen.
TEST_F(GeometryCheck, PrefersTheGeoFile) {
  folder.Write("river.geo", "3 2\n" + GridLines(3, 2));
  folder.Write("river.ge_", "broken\n");
  EXPECT_EQ(loader.CheckGeometryFile(Base()), 1);
}

TEST_F(GeometryCheck, AFailedRewriteKeepsEveryFile) {
  // A folder under the target's name: the new file can be written but never take that name.
  const std::string misoriented = std::string("3 2\n") + kMisorientedNodes;
  const std::string path = folder.Write("river.ge_", misoriented);
  // This folder is the river.geo entry in the listing at the end.
  std::filesystem::create_directory(folder.File("river.geo"));
  platform.QueueAnswer(MessageAnswer::Ok);
  platform.ExpectNotice();
  // Calls the reformatting directly with the source path, so the search for a file name plays no
  // part. The 0 says that the header has no level count.
  EXPECT_EQ(loader.ReformatGeometryFile(path, 0), 0);
  ASSERT_EQ(platform.Messages().size(), 2u);
  ExpectMessage(0, kQuestionText, kReadingCaption, MessageButtons::OkCancel);
  ExpectMessage(1, "The \".geo\" file may be write protected or used by other application.",
                "QOVA_GUI-File Save Error");
  EXPECT_EQ(CTempFolder::Read(path), misoriented);
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"river.ge_", "river.geo"}))
      << "no partial file is left behind";
}

// Reformatting can be called without the check before it, so it has to verify the header, the
// entries and the line count itself. It must refuse 100000 x 100000 nodes when only four lines
// follow, and a two-value header when hasLevels is 1.
TEST_F(GeometryCheck, ReformatOnItsOwnChecksWhatItReads) {
  struct Case {
    const char* what;
    std::string bytes;
    int hasLevels;
    std::string text;
  } cases[] = {
      {"header promises more nodes than the file holds", "100000 100000\n" + NodeLines(4), 0,
       kLineCountText},
      {"a node line of five entries", "2 2\n1 1 1 1 1\n", 0,
       "Line No. 2 should contain six entries."},
      {"levels asked of a two-value header", "3 2\n" + GridLines(3, 2), 1,
       "Line No. 1 should contain two or three entries."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTestPlatform casePlatform;
    const std::string path = folder.Write("river.geo", c.bytes);
    casePlatform.ExpectNotice();
    EXPECT_EQ(loader.ReformatGeometryFile(path, c.hasLevels), 0);
    ASSERT_EQ(casePlatform.Messages().size(), 1u);
    EXPECT_EQ(casePlatform.Messages()[0].text, c.text);
    EXPECT_EQ(casePlatform.Messages()[0].caption, kReadingCaption);
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
  }

  // The cases above reported to their own platforms, so this is message 0 of the fixture's
  // platform.
  platform.ExpectNotice();
  EXPECT_EQ(loader.ReformatGeometryFile(folder.File("absent.geo"), 0), 0);
  ExpectMessage(0, "Geometry file is not present.", kOpenCaption);
}

}  // namespace
