/*
 * Pins the text layout of a flow results file through its writer, its reader and the function that
 * sets its two times to zero. A file is a header of two times and an integer, then three lines per
 * active node in mesh order: an index line, a line of three values and a line of five. One
 * constant text serves as the writer's expected output and as the reader's input, which holds both
 * to the same layout. The other inputs are built as text, with a dead node, cuts or foreign
 * headers, and go through a temporary folder.
 */
#include "formats/FlowResultsFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// A 3 x 2 mesh whose node 3 (i 0, j 1) is dead.
const std::vector<std::uint8_t> kThreeByTwoWet = {1, 1, 1, 0, 1, 1};
const std::vector<std::uint8_t> kTwoByOneWet = {1, 1};

// The last member is the callback run after each mesh row; it stays empty here, and tests that
// count rows set their own.
FlowResultsMesh ThreeByTwo() { return {3, 2, kThreeByTwoWet, {}}; }
FlowResultsMesh TwoByOne() { return {2, 1, kTwoByOneWet, {}}; }

// Columns are separated by tabs, reals have eight decimals and lines end in CR LF. The second U is
// given to the writer as -1.123456789 and stands here rounded to -1.12345679.
const std::string kTwoByOneFile =
    "12.50000000\t3.25000000\t7\r\n"
    "1\t1\t1\t1\r\n"
    "0.50000000\t-0.25000000\t0.01000000\r\n"
    "10.00000000\t9.00000000\t1.50000000\t-2.00000000\t0.00000000\r\n"
    "2\t2\t1\t2\r\n"
    "-1.12345679\t0.00000000\t0.02000000\r\n"
    "8.00000000\t8.00000000\t0.00000000\t0.12500000\t0.00000000\r\n";

// Node lines of the 3 x 2 mesh: node k (from 0) has U = k + 0.5, V = -k, E = 0.1 k,
// WS = 10 + k, ZB = 5 + k, TX = k / 4, TY = -k / 8. An index line is given per node.
std::string ThreeByTwoFile(const std::vector<std::string>& indexLines,
                           const std::string& header = "100.0 2.5 3",
                           const std::string& lineCTail = "") {
  std::string text = header + "\n";
  // k counts every node and m only the active ones, so this mesh needs five index lines, not six.
  // Node 4 gets "4.500000 -4 0.400000" and then "14 9 1.000000 -0.500000 0".
  for (int k = 0, m = 0; k < 6; ++k) {
    if (!kThreeByTwoWet[k]) continue;
    text += indexLines[m++] + "\n";
    text +=
        std::to_string(k + 0.5) + " " + std::to_string(-k) + " " + std::to_string(0.1 * k) + "\n";
    text += std::to_string(10 + k) + " " + std::to_string(5 + k) + " " + std::to_string(k / 4.0) +
            " " + std::to_string(-k / 8.0) + " 0" + lineCTail + "\n";
  }
  return text;
}

std::vector<std::string> MeshOrderIndexLines() {
  // An index line holds the node number twice, then row and column, all from 1. The dead node
  // keeps its number, so 4 is left out and "5 5 2 2" is k = 4 at i 1, j 1.
  return {"1 1 1 1", "2 2 1 2", "3 3 1 3", "5 5 2 2", "6 6 2 3"};
}

// A missing file and a refused one show the same text, so only the status tells them apart.
void ExpectNotLoaded(const FileOutcome& outcome, FileStatus status = FileStatus::Refused) {
  EXPECT_EQ(outcome.status, status);
  EXPECT_EQ(outcome.message, "Fail to load flow results file !");
  EXPECT_EQ(outcome.caption, "QOVA_GUI-File Error");
}

TEST(FlowResultsFile, WriterGivesTheLayoutByteForByte) {
  CTempFolder folder;
  const std::vector<double> u = {0.5, -1.123456789}, v = {-0.25, 0.0}, e = {0.01, 0.02},
                            ws = {10.0, 8.0}, zb = {9.0, 8.0}, tx = {1.5, 0.0}, ty = {-2.0, 0.125};
  const std::string path = folder.File("river.flw");
  // Old content is put in place first, so the comparison below also shows that the writer replaces
  // it completely.
  folder.Write("river.flw", "old");
  int rows = 0;
  const FileOutcome written = WriteFlowResultsFile(path, {12.5, 3.25, 7}, {u, v, e, ws, zb, tx, ty},
                                                   {2, 1, kTwoByOneWet, [&rows] { ++rows; }});
  ASSERT_TRUE(written.Ok());
  EXPECT_EQ(CTempFolder::Read(path), kTwoByOneFile);
  EXPECT_EQ(rows, 1);

  // Columns shorter than the mesh are not written over the old file.
  const std::vector<double> shortColumn = {1.0};
  // TY has one value for two nodes. The lengths have to be checked before the old file is touched,
  // or "old" would be lost.
  folder.Write("river.flw", "old");
  EXPECT_FALSE(WriteFlowResultsFile(path, {}, {u, v, e, ws, zb, tx, shortColumn}, TwoByOne()).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "old");
}

TEST(FlowResultsFile, ReaderTakesTheWrittenFileBack) {
  CTempFolder folder;
  const FileRead<FlowResultsContent> read =
      ReadFlowResultsFile(folder.Write("river.flw", kTwoByOneFile), TwoByOne());
  ASSERT_TRUE(read.Ok());
  EXPECT_DOUBLE_EQ(read.record.header.time, 12.5);
  EXPECT_DOUBLE_EQ(read.record.header.secondTime, 3.25);
  EXPECT_EQ(read.record.header.headerInteger, 7);
  const FlowResultsContent& flow = read.record;
  // The reader gives what the text holds, so the ninth decimal of the second U does not survive a
  // write and a read.
  EXPECT_EQ(flow.u, (LargeVector<double>{0.5, -1.12345679}));
  EXPECT_EQ(flow.v, (LargeVector<double>{-0.25, 0.0}));
  EXPECT_EQ(flow.eddyViscosity, (LargeVector<double>{0.01, 0.02}));
  EXPECT_EQ(flow.waterSurface, (LargeVector<double>{10.0, 8.0}));
  EXPECT_EQ(flow.bedElevation, (LargeVector<double>{9.0, 8.0}));
  EXPECT_EQ(flow.shearX, (LargeVector<double>{1.5, 0.0}));
  EXPECT_EQ(flow.shearY, (LargeVector<double>{-2.0, 0.125}));
}

// The index lines are passed over unread, whatever they hold and however long they are, and
// so is what follows the header's third value and line C's fifth.
TEST(FlowResultsFile, ReaderFollowsTheMeshOrderAndPassesOverSkippedLinesWhole) {
  CTempFolder folder;
  // Made of digits, this text could be taken for one more value if the reader parsed the rest of a
  // line instead of skipping it. An empty index line, as in the second case, still counts as that
  // node's line.
  const std::string longText(5000, '7');
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"mesh order", ThreeByTwoFile(MeshOrderIndexLines())},
      {"index lines against the mesh order",
       ThreeByTwoFile({"6 6 2 3", "", "1 1 1 1", "x y", "99 99 99 99"})},
      {"long lines", ThreeByTwoFile({longText, "1", longText + " 8", "2", longText},
                                    "100 2.5 3 " + longText, " " + longText)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int rows = 0;
    FlowResultsMesh mesh = ThreeByTwo();
    mesh.rowDone = [&rows] { ++rows; };
    const FileRead<FlowResultsContent> read =
        ReadFlowResultsFile(folder.Write("river.flw", c.text), mesh);
    ASSERT_TRUE(read.Ok());
    EXPECT_DOUBLE_EQ(read.record.header.time, 100.0);
    EXPECT_EQ(read.record.header.headerInteger, 3);
    // Both rows are reported, though the second begins with the dead node.
    EXPECT_EQ(rows, 2);
    for (int k = 0; k < 6; ++k) {
      SCOPED_TRACE(k);
      // The factor is 0 or 1, so the dead node 3 must read as zero in every column. Node 4 must
      // still give U = 4.5, which fails if the dead node uses up lines of the file.
      const double wet = kThreeByTwoWet[k];
      EXPECT_DOUBLE_EQ(read.record.u[k], wet * (k + 0.5));
      EXPECT_DOUBLE_EQ(read.record.v[k], wet * -k);
      // The tolerance is for 0.1 k, which mostly has no exact binary form; the halves, quarters
      // and eighths of the other columns are exact in six decimals.
      EXPECT_NEAR(read.record.eddyViscosity[k], wet * 0.1 * k, 1e-6);
      EXPECT_DOUBLE_EQ(read.record.waterSurface[k], wet * (10 + k));
      EXPECT_DOUBLE_EQ(read.record.bedElevation[k], wet * (5 + k));
      EXPECT_DOUBLE_EQ(read.record.shearX[k], wet * k / 4.0);
      EXPECT_DOUBLE_EQ(read.record.shearY[k], wet * -k / 8.0);
    }
  }
}

TEST(FlowResultsFile, CutAndMalformedFilesAreRefused) {
  CTempFolder folder;
  const std::string good = ThreeByTwoFile(MeshOrderIndexLines());
  // The cut leaves the header and four complete nodes where the mesh asks for five.
  const std::string lastNode = good.substr(0, good.rfind("6 6 2 3"));
  std::string letter = good;
  // The text "4.5e0" is a valid number by itself, so the reader must look at what follows it and
  // not accept the part before the x.
  letter.replace(letter.find("4.500000"), 8, "4.5e0x00");
  std::string letterFirst = good;
  letterFirst.replace(letterFirst.find("2.500000"), 1, "a");
  const std::vector<std::uint8_t> millionWet(1000000, 1);
  // Cutting the final " 0" shows that line C needs its fifth value to be there. The 0 x 0 mesh
  // needs no node lines, so its refusal can only come from the header.
  struct Case {
    const char* what;
    std::string text;
    FlowResultsMesh mesh;
  } cases[] = {
      {"last node missing", lastNode, ThreeByTwo()},
      {"last number missing", good.substr(0, good.rfind(" 0\n")), ThreeByTwo()},
      {"a letter inside a number", letter, ThreeByTwo()},
      {"a letter at the start of a number", letterFirst, ThreeByTwo()},
      {"no header", "\n\n", ThreeByTwo()},
      {"header integer not a number", "1 2 x\n", FlowResultsMesh{0, 0, {}, {}}},
      {"a mesh the file cannot hold", good, FlowResultsMesh{1000, 1000, millionWet, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNotLoaded(ReadFlowResultsFile(folder.Write("bad.flw", c.text), c.mesh).outcome);
  }
  ExpectNotLoaded(ReadFlowResultsFile(folder.File("missing.flw"), ThreeByTwo()).outcome,
                  FileStatus::Missing);
  // A mesh of dead nodes asks the file for its header alone.
  const std::vector<std::uint8_t> dead(6, 0);
  // The header has no line end here, and the reading still passes.
  EXPECT_TRUE(ReadFlowResultsFile(folder.Write("dead.flw", "1 2 3"), {3, 2, dead, {}}).Ok());
}

TEST(FlowResultsFile, ResetOverwritesOnlyTheSolversTwoTimeFields) {
  CTempFolder folder;
  const std::string rest = "         5\r\n1 1 1 1\r\n0.5 0.25 0.01\r\n";
  // Each time takes 22 characters and four blanks, so the two fields fill the first 52 bytes.
  // Zeros of the same width leave the file size and everything from byte 52 on unchanged.
  const std::string solver = "0.360000000000000E+004    0.120000000000000E+003    " + rest;
  const std::string path = folder.Write("river.flw", solver);
  ASSERT_TRUE(ResetFlowResultsTimes(path).Ok());
  const std::string reset = CTempFolder::Read(path);
  EXPECT_EQ(reset, "0.000000000000000E+000    0.000000000000000E+000    " + rest);
  EXPECT_EQ(reset.size(), solver.size());
  EXPECT_EQ(reset.substr(52), solver.substr(52));
}

TEST(FlowResultsFile, ResetRewritesAnyOtherHeaderAndKeepsEveryLaterByte) {
  CTempFolder folder;
  const std::string nodes = "1\t1\t1\t1\n0.5 0.25 0.01\n10 9 0 0 0\n";
  // Headers in another form are written anew with tabs and eight decimals, so the file size may
  // change. The integer and the kind of line end are kept, while text after the integer is
  // dropped. The long header has 49 characters before its line end, so a fixed overwrite of 52
  // bytes would run into the first node line.
  struct Case {
    const char* what;
    std::string before, after;
  } cases[] = {
      {"the writer's header", "12.50000000\t3.25000000\t7\r\n" + nodes,
       "0.00000000\t0.00000000\t7\r\n" + nodes},
      {"blanks and extra text", "  3600   120  -2 comment\n" + nodes,
       "0.00000000\t0.00000000\t-2\n" + nodes},
      {"a long header of the writer's",
       "12345678901234.50000000\t12345678901234.25000000\t7\r\n" + nodes,
       "0.00000000\t0.00000000\t7\r\n" + nodes},
      {"short solver fields", "0.36E+004 0.12E+003 5\n" + nodes,
       "0.00000000\t0.00000000\t5\n" + nodes},
      {"header alone without a line end", "1 2 3", "0.00000000\t0.00000000\t3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.Write("river.flw", c.before);
    ASSERT_TRUE(ResetFlowResultsTimes(path).Ok());
    EXPECT_EQ(CTempFolder::Read(path), c.after);
  }
  // With two values there is no integer to carry over, so the reset is refused and the file stays
  // as it was.
  const std::string path = folder.Write("river.flw", "1 2\n" + nodes);
  EXPECT_FALSE(ResetFlowResultsTimes(path).Ok());
  EXPECT_EQ(CTempFolder::Read(path), "1 2\n" + nodes);
}

TEST(FlowResultsFile, ResetOfAMissingFileCreatesNothing) {
  CTempFolder folder;
  const std::string path = folder.File("river.flw");
  EXPECT_EQ(ResetFlowResultsTimes(path).status, FileStatus::Missing);
  EXPECT_FALSE(std::filesystem::exists(path));
  // The empty folder shows that no temporary file is left behind either.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
