/*
 * Checks reading and writing of geometry files: a header line of two or three integers, then six
 * values per node, row by row. The same file can be read line by line, with faults reported by
 * line number, or as a run of numbers whatever the line layout. Both readings drive a sink, first
 * Begin with the header, then TakeNode per node and EndRow after each row, and Begin can decline
 * the file. The recording sink keeps these calls for comparison, and refusals are matched on
 * status, message and caption. A further overload collects the nodes into a content record, which
 * the writer turns back into a file.
 */
#include "formats/GeometryFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "io/ContentDigest.h"

namespace {

const char* const kReadingCaption = "QOVA_GUI-Geometry File Reading Error";
const char* const kHeaderText = "Line No. 1 should contain two or three entries.";
const char* const kLineCountText =
    "The number of lines in file do not match the Imax and Jmax given.";

// The second member asks for a level count in the header. With false a header of two values is
// enough; with true it is refused.
constexpr GeometryFileLimits kChecked{GeometryLines::Checked, false};
constexpr GeometryFileLimits kNumbers{GeometryLines::Numbers, false};

// Three nodes along I, two rows: every value of every node differs from its neighbours', and
// the second row does not start where the first does.
const char* const kThreeByTwo =
    "3\t2\n"
    "0.00000000\t0.50000000\t10.50000000\t5.00000000\t-20000\t0.03000000\n"
    "1.25000000\t0.25000000\t10.75000000\t5.25000000\t0\t0.03100000\n"
    "2.00000000\t0.00000000\t11.00000000\t5.50000000\t-20000\t0.03200000\n"
    "-0.50000000\t1.00000000\t10.25000000\t4.00000000\t-10000\t0.03500000\n"
    "1.00000000\t1.50000000\t10.00000000\t4.12500000\t0\t0.03600000\n"
    "2.50000000\t1.25000000\t9.75000000\t4.75000000\t-20000\t0.04000000\n";

// Records what the reader hands over.
class CRecordingSink : public IGeometryNodeSink {
 public:
  // The header is stored before the answer is given, so a begun header that still has zero entries
  // means Begin was not called.
  bool Begin(const GeometryHeader& header) override {
    begun = header;
    return accept;
  }
  void TakeNode(int n, const GeometryNode& node) override {
    indices.push_back(n);
    nodes.push_back(node);
  }
  // Storing the node count with the row shows the order of the calls: {0, 3} means row 0 ended
  // after its third node and before the fourth.
  void EndRow(int j) override { rowsEnded.push_back({j, static_cast<int>(nodes.size())}); }

  // Set to false, this makes Begin decline, which ends the reading before the first node.
  bool accept = true;
  GeometryHeader begun;
  std::vector<int> indices;
  std::vector<GeometryNode> nodes;
  std::vector<std::pair<int, int>> rowsEnded;  // row, nodes taken by then
};

void ExpectRefused(const FileOutcome& outcome, const std::string& text) {
  EXPECT_EQ(outcome.status, FileStatus::Refused);
  EXPECT_EQ(outcome.message, text);
  EXPECT_EQ(outcome.caption, kReadingCaption);
}

TEST(GeometryFile, BothReadingsGiveEveryNodeInFileOrderRowByRow) {
  CTempFolder folder;
  const std::string path = folder.Write("river.geo", kThreeByTwo);
  for (const GeometryFileLimits limits : {kChecked, kNumbers}) {
    SCOPED_TRACE(limits.lines == GeometryLines::Checked ? "checked" : "numbers");
    CRecordingSink sink;
    const FileRead<GeometryHeader> read = ReadGeometryFile(path, limits, sink);
    ASSERT_TRUE(read.Ok()) << read.outcome.message;
    // The entry count is the number of values on the header line, not the number of nodes.
    EXPECT_EQ(read.record.entries, 2);
    EXPECT_EQ(sink.begun.ni, 3);
    EXPECT_EQ(sink.begun.nj, 2);
    // The index runs on across rows as j * ni + i, so the node at i 1, j 1 is 1 * 3 + 1 = 4.
    EXPECT_EQ(sink.indices, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(sink.rowsEnded, (std::vector<std::pair<int, int>>{{0, 3}, {1, 6}}));
    ASSERT_EQ(sink.nodes.size(), 6u);
    // Node 4 lies inside the second row, and its six values differ from those around it, so a
    // swapped column or a slip of one node shows up.
    const GeometryNode& n4 = sink.nodes[4];
    EXPECT_EQ(n4.x, 1.0);
    EXPECT_EQ(n4.y, 1.5);
    EXPECT_EQ(n4.waterSurface, 10.0);
    EXPECT_EQ(n4.bedElevation, 4.125);
    EXPECT_EQ(n4.code, 0);
    EXPECT_EQ(n4.roughness, 0.036);
    EXPECT_EQ(sink.nodes[3].code, -10000);
    EXPECT_EQ(sink.nodes[5].roughness, 0.04);
  }
}

TEST(GeometryFile, HeaderTellsTwoDimensionalLevelledAndUnstructuredMeshesApart) {
  CTempFolder folder;
  // A positive third value is a level count, and a third value of 0 marks an unstructured mesh.
  // The record is filled on refusal too: "40 12 4 1" gives four entries with 40, 12 and 4 kept. An
  // empty first line is not skipped, so the good header below it is not used.
  struct Case {
    const char* what;
    std::string line;
    FileStatus status;
    const char* message;
    int entries, ni, nj, layers;
  } cases[] = {
      {"2D", "40 12\n", FileStatus::Done, "", 2, 40, 12, 0},
      {"levels", "40 12 4\n", FileStatus::Done, "", 3, 40, 12, 4},
      {"third value 0", "40 12 0\n", FileStatus::Refused,
       "This is an unstructured mesh which cannot be read! ", 3, 40, 12, 0},
      {"one value", "40\n", FileStatus::Refused, kHeaderText, 1, 40, 0, 0},
      {"four values", "40 12 4 1\n", FileStatus::Refused, kHeaderText, 4, 40, 12, 4},
      {"empty first line", "\n40 12\n", FileStatus::Refused, kHeaderText, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<GeometryHeader> read = ReadGeometryHeader(folder.Write("case.geo", c.line));
    EXPECT_EQ(read.outcome.status, c.status);
    EXPECT_EQ(read.outcome.message, c.message);
    EXPECT_EQ(read.record.entries, c.entries);
    EXPECT_EQ(read.record.ni, c.ni);
    EXPECT_EQ(read.record.nj, c.nj);
    EXPECT_EQ(read.record.layers, c.layers);
  }
}

TEST(GeometryFile, MissingFileIsNotPresentForEveryReader) {
  CTempFolder folder;
  const std::string path = folder.File("absent.geo");
  // Both readings share this sink, so the check after the loop covers the two of them.
  CRecordingSink sink;
  const FileOutcome outcomes[] = {ReadGeometryHeader(path).outcome,
                                  ReadGeometryFile(path, kChecked, sink).outcome,
                                  ReadGeometryFile(path, kNumbers, sink).outcome};
  for (const FileOutcome& outcome : outcomes) {
    EXPECT_EQ(outcome.status, FileStatus::Missing);
    EXPECT_EQ(outcome.message, "Geometry file is not present.");
    EXPECT_EQ(outcome.caption, "QOVA_GUI-Geometry File Open Error");
  }
  EXPECT_TRUE(sink.nodes.empty());
}

// The two readings differ where the check and the loader were built to differ: the check
// names the line of a fault and counts every line, the loader reads numbers wherever they are.
TEST(GeometryFile, RefusalsOfEachReadingCarryTheirMessage) {
  CTempFolder folder;
  std::string fiveNodes = kThreeByTwo;
  // The cut falls at the start of the last line, leaving five complete nodes for a header of 3 x
  // 2.
  fiveNodes.resize(fiveNodes.rfind("2.50000000"));
  struct Case {
    const char* what;
    std::string bytes;
    GeometryFileLimits limits;
    std::string message;
  } cases[] = {
      {"checked: a node line cut short on line 5",
       std::string("3 2\n") + "0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n2 0 1 1 0 0.03\n0 1 1 1 0\n",
       kChecked, "Line No. 5 should contain six entries."},
      {"checked: empty lines keep their numbers", "2 1\n\n0 0 1 1 0 0.03\n \t\n1 0 1 1 0\n",
       kChecked, "Line No. 5 should contain six entries."},
      {"checked: a node short", fiveNodes, kChecked, kLineCountText},
      {"checked: a node too many", std::string(kThreeByTwo) + "0 2 1 1 0 0.03\n", kChecked,
       kLineCountText},
      {"checked: no rows", "3 0\n", kChecked, kLineCountText},
      {"checked: levels asked of a 2D header",
       kThreeByTwo,
       {GeometryLines::Checked, true},
       kHeaderText},
      {"numbers: a node short", fiveNodes, kNumbers, kLineCountText},
      {"numbers: a word among the numbers", "1 1\n0 0 1 x 0 0.03\n", kNumbers, kLineCountText},
      {"numbers: no rows", "3 0\n", kNumbers, kHeaderText},
      {"numbers: one header value", "3\n2\n", kNumbers, kHeaderText},
      {"numbers: levels asked of a 2D header",
       kThreeByTwo,
       {GeometryLines::Numbers, true},
       kHeaderText},
      {"numbers: a level count of INT_MAX",
       "1 1 2147483647\n0 0 1 1 0 0.03\n",
       {GeometryLines::Numbers, true},
       kHeaderText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new sink per case keeps nodes from one reading out of the next.
    CRecordingSink sink;
    ExpectRefused(ReadGeometryFile(folder.Write("case.geo", c.bytes), c.limits, sink).outcome,
                  c.message);
  }
}

TEST(GeometryFile, NumbersReadingIgnoresLineLayoutAndWhatFollowsTheLastNode) {
  CTempFolder folder;
  // The first node is split over two lines, and the second starts on the line where the first
  // ends. Reading stops once two nodes are complete, so the legend is not taken for a bad number.
  const std::string bytes = "2\t1\t3\r\n0 0\r\n 1 1 -10000\t0.03 1 0 1 1 0 0.03\r\nlegend text\r\n";
  CRecordingSink sink;
  const FileRead<GeometryHeader> read =
      ReadGeometryFile(folder.Write("case.geo", bytes), {GeometryLines::Numbers, true}, sink);
  ASSERT_TRUE(read.Ok()) << read.outcome.message;
  EXPECT_EQ(read.record.layers, 3);
  ASSERT_EQ(sink.nodes.size(), 2u);
  EXPECT_EQ(sink.nodes[0].code, -10000);
  EXPECT_EQ(sink.nodes[1].x, 1.0);
}

// A header that promises more nodes than its bytes can hold is refused before the sink is
// asked to make room for them.
TEST(GeometryFile, NumbersReadingRefusesAHeaderTheFileCannotHoldBeforeAnyNode) {
  CTempFolder folder;
  // The first header asks for 10,000,000,000 nodes, more than 32 bits can count. The second asks
  // for 65536 * 65536 = 2^32, which becomes 0 in 32-bit arithmetic, so a size check on such a
  // product would let it pass.
  for (const char* header : {"100000 100000\n0 0 0 0 0 0\n", "65536 65536\n"}) {
    SCOPED_TRACE(header);
    CRecordingSink sink;
    ExpectRefused(ReadGeometryFile(folder.Write("case.geo", header), kNumbers, sink).outcome,
                  kLineCountText);
    EXPECT_EQ(sink.begun.entries, 0) << "the sink was never begun";
  }
}

// The fingerprint of a reading covers the whole file, also what neither reading looks at (the
// tail after the last node, after a line that ends the checked reading), and it comes from the
// one opening of the file; a refused reading gives none.
TEST(GeometryFile, AReadingThatPassesFingerprintsEveryByteOfTheFile) {
  CTempFolder folder;
  // The over-long line ends the checked reading without a refusal because all six nodes came
  // before it, and the bytes from there on must still enter the digest. The two refused files have
  // a node line of only three values.
  struct Case {
    const char* what;
    GeometryFileLimits limits;
    std::string bytes;
    bool passes;
  } cases[] = {
      {"checked", kChecked, kThreeByTwo, true},
      {"checked, ended by an over-long line", kChecked,
       std::string(kThreeByTwo) + std::string(200, 'x') + "\nmore\n", true},
      {"numbers, a legend after the last node", kNumbers, std::string(kThreeByTwo) + "legend\n",
       true},
      {"checked, refused", kChecked, "3 2\n1 2 3\n", false},
      {"numbers, refused", kNumbers, "3 2\n1 2 3\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The platform is made anew for each case, so its count of openings starts over although the
    // path stays the same.
    CTestPlatform platform;
    const std::string path = folder.Write("river.geo", c.bytes);
    CRecordingSink sink;
    std::optional<FileFingerprint> fingerprint;
    const FileRead<GeometryHeader> read = ReadGeometryFile(path, c.limits, sink, fingerprint);
    EXPECT_EQ(read.Ok(), c.passes);
    // One opening is expected for refused files as well. A second one for the digest could meet a
    // file changed in between, and the fingerprint would not belong to the nodes read.
    EXPECT_EQ(platform.OpenCount(path), 1);
    if (!c.passes) {
      EXPECT_FALSE(fingerprint);
      continue;
    }
    ASSERT_TRUE(fingerprint);
    // The expected digest is computed from the bytes in memory, independent of how the reader
    // splits the file into pieces.
    CContentDigest whole;
    whole.Add(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(fingerprint->digest, whole.Value());
    EXPECT_EQ(fingerprint->identity, FileIdentityOf(path));
    EXPECT_EQ(sink.nodes.size(), 6u);
  }
}

TEST(GeometryFile, SinkThatDeclinesStopsTheReading) {
  CTempFolder folder;
  CRecordingSink sink;
  sink.accept = false;
  const FileRead<GeometryHeader> read =
      ReadGeometryFile(folder.Write("river.geo", kThreeByTwo), kNumbers, sink);
  EXPECT_EQ(read.outcome.status, FileStatus::Cancelled);
  // Declining is the caller's own choice, so the outcome has a status but no text to show.
  EXPECT_FALSE(read.outcome.HasMessage());
  EXPECT_TRUE(sink.nodes.empty());
}

TEST(GeometryFile, WrittenFileReadsBackAsItWasWritten) {
  CTempFolder folder;
  // This overload takes no sink and returns the header and nodes together, in the form the writer
  // accepts.
  FileRead<GeometryFileContent> read =
      ReadGeometryFile(folder.Write("river.geo", kThreeByTwo), kChecked);
  ASSERT_TRUE(read.Ok());
  ASSERT_EQ(read.record.nodes.size(), 6u);
  const std::string copy = folder.File("copy.geo");
  ASSERT_TRUE(WriteGeometryFile(copy, read.record).Ok());
  // The comparison can be made on bytes because the sample already has the writer's form: tabs,
  // eight decimals and the code as a plain integer.
  EXPECT_EQ(CTempFolder::Read(copy), kThreeByTwo);

  // With levels the header carries them.
  read.record.header.entries = 3;
  // The entry count and the level count are set together, since a header of three entries needs a
  // third value to write.
  read.record.header.layers = 4;
  ASSERT_TRUE(WriteGeometryFile(copy, read.record).Ok());
  const std::string text = CTempFolder::Read(copy);
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), "3\t2\t4\n");
  // The plain header "3", tab, "2", line end is four characters long, so the rest of the sample is
  // its node lines, which levels leave unchanged.
  EXPECT_EQ(text.substr(text.find('\n') + 1), std::string(kThreeByTwo).substr(4));
}

// The 2 x 2 mesh over a terrain grid: four corner nodes, none of them on an axis.
TEST(GeometryFile, FourCornerMeshIsWrittenInTheFormOfEveryOtherMesh) {
  CTempFolder folder;
  GeometryFileContent corners;
  corners.header = {2, 2, 2, 0};
  // Each row holds x, y and bed elevation. The water surface is a constant 1.0 placed before the
  // bed, so 9.5 has to appear in the fourth column of the file.
  const double xy[4][3] = {
      {-3.5, 12.25, 1.0}, {-3.5, 2.0, 9.5}, {8.0, 12.25, 1.0}, {8.0, 2.0, 9.5}};
  for (const auto& corner : xy)
    corners.nodes.push_back({corner[0], corner[1], 1.0, corner[2], -20000, 0.025});
  const std::string path = folder.File("dem.geo");
  ASSERT_TRUE(WriteGeometryFile(path, corners).Ok());
  EXPECT_EQ(CTempFolder::Read(path),
            "2\t2\n"
            "-3.50000000\t12.25000000\t1.00000000\t1.00000000\t-20000\t0.02500000\n"
            "-3.50000000\t2.00000000\t1.00000000\t9.50000000\t-20000\t0.02500000\n"
            "8.00000000\t12.25000000\t1.00000000\t1.00000000\t-20000\t0.02500000\n"
            "8.00000000\t2.00000000\t1.00000000\t9.50000000\t-20000\t0.02500000\n");
}

TEST(GeometryFile, WriterThatCannotReplaceTheFileSaysSo) {
  CTempFolder folder;
  GeometryFileContent one;
  // The leading 2 is the number of header entries; the mesh itself is 1 x 1, which matches the
  // single node.
  one.header = {2, 1, 1, 0};
  one.nodes.resize(1);
  // A folder under the file's name: a new file can be written beside it but never take it.
  const std::string target = folder.File("river.geo");
  std::filesystem::create_directory(target);
  const FileOutcome outcomes[] = {WriteGeometryFile(target, one),
                                  WriteGeometryFile(folder.File("none/river.geo"), one)};
  for (const FileOutcome& outcome : outcomes) {
    EXPECT_FALSE(outcome.Ok());
    EXPECT_EQ(outcome.message,
              "The \".geo\" file may be write protected or used by other application.");
    EXPECT_EQ(outcome.caption, "QOVA_GUI-File Save Error");
  }
  // A missing parent folder is told apart by its status only, as the message and caption are the
  // same for both failures.
  EXPECT_EQ(outcomes[1].status, FileStatus::Missing);
  // The failed write must leave what stands under the target name in place.
  EXPECT_TRUE(std::filesystem::is_directory(target));
}

}  // namespace
