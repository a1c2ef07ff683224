/*
 * Tests the water quality results of a case in two forms: a text file of one moment, loaded and
 * saved, and a binary history that is opened, read frame by frame, extracted and exported as text.
 * The helpers build history bytes whose values are computed from frame, node and constituent, so a
 * value stored in the wrong place is seen at once. The mesh is loaded before a history is opened,
 * because the active nodes and the constituent count determine the record size. Opening fills the
 * variables with frame 1 and sets the ranges of the whole history; later reads replace the values
 * and the second range. A flow history has to be in the case folder before the opening if it is to
 * be read along.
 */
#include "project/CaseWaterQualityResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "MessageExpectations.h"
#include "QualityHistoryBytes.h"
#include "formats/WaterQualityParameterFiles.h"
#include "model/DataSet.h"

namespace {

// The active nodes of the 3 x 2 mesh; node 3 is dead.
const int kActive[] = {0, 1, 2, 4, 5};
// Records hold the active nodes only, so position m in a record belongs to mesh node kActive[m]:
// position 3 is node 4 and position 4 is node 5.
constexpr int kNodes = 5;

// The digits tell where a value came from: frame 2, position 4, constituent 6 gives 246. Such
// whole numbers are exact in a float, so the tests can compare without a tolerance.
float Sample(int frame, int m, int number) {
  return static_cast<float>(100 * frame + 10 * m + number);
}

// The values of a node follow the order of numbers, not ascending constituent order, so {6, 5}
// stores constituent 6 first at every node.
std::string QualityRecord(int frame, const std::vector<int>& numbers) {
  std::vector<std::vector<float>> nodes;
  for (int m = 0; m < kNodes; ++m) {
    nodes.emplace_back();
    for (const int n : numbers) nodes.back().push_back(Sample(frame, m, n));
  }
  return WaterQualityRecordBytes(30.0 * frame, numbers, nodes);
}

std::string QualityHistory(int frames, const std::vector<int>& numbers) {
  std::string bytes;
  // Frames count from 1, so the first record has time 30.
  for (int frame = 1; frame <= frames; ++frame) bytes += QualityRecord(frame, numbers);
  return bytes;
}

// Flow records whose water surface at node m is 10 frame + m (wet everywhere).
std::string FlowHistory(int frames) {
  std::string bytes;
  for (int frame = 1; frame <= frames; ++frame) {
    std::vector<HistoryNodeBytes> nodes;
    for (int m = 0; m < kNodes; ++m) {
      HistoryNodeBytes node;
      // The flow record stores node indices from 1: position 3 is mesh node 4 and is written as 5.
      node.index = kActive[m] + 1;
      node.surface = static_cast<float>(10 * frame + m);
      node.u = static_cast<float>(frame);
      nodes.push_back(node);
    }
    // The second time lies 0.5 after the quality time of the same frame, so a test can tell which
    // history set the current time of the mesh.
    bytes += FlowHistoryRecordBytes(30.0 * frame, 30.0 * frame + 0.5, nodes);
  }
  return bytes;
}

const std::vector<int> kAll = {1, 2, 3, 4, 5, 6, 7, 8};

// The defaulted comparison lets one EXPECT_EQ check both bounds, and it is exact.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

class CaseWaterQualityResults : public MeshFileTest {
 protected:
  // The base mesh and a count of 8 suit records made with kAll. A test with fewer constituents
  // must lower the count before it opens its history.
  void SetUp() override {
    LoadGeometry(kThreeByTwo);
    settings.wqConstituentCount = 8;
  }
  std::string InCase(const std::string& name) { return "river_Case1/" + name; }
  std::string WriteQuality(const std::string& bytes) {
    return folder.Write(InCase("river.wq_his1"), bytes);
  }
  // The opening finds this file by its place and name beside river.wq_his1; no test passes its
  // path.
  void WriteFlow(int frames) { folder.Write(InCase("river.his"), FlowHistory(frames)); }
  CVariable& Variable(const std::string& name) { return *Data()->GetVariable(name); }
  // Constituent numbers start at 1 and the name table at 0.
  CVariable& Constituent(int number) { return Variable(kWaterQualityVariables[number - 1].name); }
  // The leading 0 asks for a plain read, where Extract passes 1 and a path to write the frame as
  // text as well. Range mode 0 takes the second range from the frame itself.
  int Read(int frame, int rangeMode = 0, double min = 0, double max = 0) {
    return project.ReadWaterQualityHistoryFrame({0, frame, std::string(), rangeMode, min, max});
  }
  int Extract(int frame, const std::string& path) {
    return project.ReadWaterQualityHistoryFrame({1, frame, path, 1, 0, 0});
  }
  // The second range follows the range mode of the latest read, while the other two pairs are set
  // from the whole history on opening.
  static Range Second(const CVariable& v) { return {v.GetRangeMin(), v.GetRangeMax()}; }
  static Range Values(const CVariable& v) { return {v.GetValueMin(), v.GetValueMax()}; }
  static Range Third(const CVariable& v) { return {v.GetInitialMin(), v.GetInitialMax()}; }
};

TEST_F(CaseWaterQualityResults, ResultsWrittenAndReadBackKeepSixDigitsTheTimeAndZeroDeadNodes) {
  std::string text = "3600.5\n";
  for (int m = 0; m < kNodes; ++m) {
    // The third in each value does not end in decimal form, so the saved copy must round it and
    // the test can see how many digits are kept.
    for (int c = 1; c <= 8; ++c) text += std::to_string(1.0 / 3.0 + 1000 * m + c) + " ";
    text += "\n";
  }
  const std::string path = folder.Write(InCase("river.wq_mdw"), text);
  ASSERT_EQ(project.LoadWaterQualityResults(path, "base"), 1);
  EXPECT_EQ(settings.wqResultStage, 1);
  EXPECT_EQ(project.CaseMesh().m_strDataSetName, "base");
  // Constituent n sits in slot 29 + n of the history variables, so 1 to 8 take slots 30 to 37.
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[30], &Constituent(1));
  EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[37], &Constituent(8));
  // Node 4 is position 3 in the file because dead node 3 has no line, so the expected value is
  // 3006.3333.
  EXPECT_NEAR(Constituent(6).GetValue(4), 1.0 / 3.0 + 1000 * 3 + 6, 1e-6);

  const std::string copy = folder.File(InCase("copy.wq_mdw"));
  ASSERT_EQ(project.SaveWaterQualityResults(copy), 1);
  EXPECT_EQ(CTempFolder::Read(copy).substr(0, 8), "3600.5\r\n");
  // The writer keeps six significant digits, ends each value with a tab and each line with CR LF,
  // although the input had spaces and plain line feeds.
  EXPECT_NE(CTempFolder::Read(copy).find("\r\n1.33333\t2.33333\t3.33333\t"), std::string::npos);
  ASSERT_EQ(project.LoadWaterQualityResults(copy, "base"), 1);
  for (int number = 1; number <= 8; ++number) {
    CVariable& variable = Constituent(number);
    EXPECT_DOUBLE_EQ(variable.GetTime(), 3600.5);
    EXPECT_DOUBLE_EQ(variable.GetValue(3), 0.0) << "dead node";
    for (int m = 0; m < kNodes; ++m) {
      const double exact = 1.0 / 3.0 + 1000 * m + number;
      // The tolerance is relative because six digits are kept: 4008.3333 comes back as 4008.33,
      // off by about 0.003 where 0.04 is allowed.
      EXPECT_NEAR(variable.GetValue(kActive[m]), exact, exact * 1e-5) << number << " " << m;
    }
  }
}

TEST_F(CaseWaterQualityResults, ACutOrMalformedResultsFileIsRefusedAndNothingChanges) {
  std::string whole = "60\n";
  for (int m = 0; m < kNodes; ++m) whole += "1 2 3 4 5 6 7 8\n";
  ASSERT_EQ(project.LoadWaterQualityResults(folder.Write(InCase("a.wq_mdw"), whole), "base"), 1);
  const double before = Constituent(3).GetValue(5);
  // The first text loses its last four characters and so the last two values of the last node, the
  // second has a letter among the values, and the third does not even start with a time.
  for (const std::string& bad :
       {whole.substr(0, whole.size() - 4), std::string("60\n1 2 x 4\n"), std::string("garbage")}) {
    // A successful load sets the stage to 1, so a 7 that survives shows that the refused load did
    // not touch it.
    settings.wqResultStage = 7;
    // The notice has to be expected before the load that raises it. One for each text makes three
    // messages, the last at index 2.
    platform.ExpectNotice();
    EXPECT_EQ(project.LoadWaterQualityResults(folder.Write(InCase("b.wq_mdw"), bad), "other"), 0);
    EXPECT_EQ(settings.wqResultStage, 7);
    EXPECT_DOUBLE_EQ(Constituent(3).GetValue(5), before);
    EXPECT_EQ(project.CaseMesh().m_strDataSetName, "base");
  }
  ASSERT_EQ(platform.Messages().size(), 3u);
  ExpectMessage(platform, 2, "Fail to load water quality results file !", "QOVA_GUI-File Error");
}

TEST_F(CaseWaterQualityResults, AWriterWithoutEveryConstituentKeepsTheOldFile) {
  // No results were loaded, so the constituents are missing. The old text must survive, which
  // means the save has to find this out before it empties the file.
  const std::string path = folder.Write(InCase("river.wq_mdw"), "old");
  EXPECT_EQ(project.SaveWaterQualityResults(path), 0);
  EXPECT_EQ(CTempFolder::Read(path), "old");
}

TEST_F(CaseWaterQualityResults, OpenCountsBegunRecordsAndSpansTheWholeHistory) {
  // Three whole records and the 8 bytes of a fourth's time.
  std::string bytes = QualityHistory(3, kAll) + std::string(8, '\0');
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(bytes)), 1);
  const HistoryStream& history = project.History(HistoryKind::WaterQuality);
  // A record takes 8 bytes of time, 32 of numbers and 32 for each of 5 nodes, 200 in all. The 608
  // bytes hold three whole records and the start of a fourth, and the begun one counts.
  EXPECT_EQ(history.frameCount, 4);
  EXPECT_EQ(history.recordSize, 8 + 32 + 32 * kNodes);
  // The current frame is 0 until a frame is read explicitly, although the variables already hold
  // the values of frame 1.
  EXPECT_EQ(history.currentFrame, 0);
  EXPECT_DOUBLE_EQ(Constituent(4).GetValue(5), Sample(1, 4, 4));
  EXPECT_DOUBLE_EQ(Constituent(4).GetTime(), 30.0);
  // The value range spans the three whole records, 104 to 344, while the second range below covers
  // frame 1 alone, 104 to 144.
  EXPECT_EQ(Values(Constituent(4)), (Range{Sample(1, 0, 4), Sample(3, 4, 4)}));
  EXPECT_EQ(Third(Constituent(4)), (Range{Sample(1, 0, 4), Sample(3, 4, 4)}));
  EXPECT_EQ(Second(Constituent(4)), (Range{Sample(1, 0, 4), Sample(1, 4, 4)}));
}

TEST_F(CaseWaterQualityResults, TwoNumbersFillOnlyTheirConstituentsInTheRecordsOrder) {
  settings.wqConstituentCount = 2;
  // Constituent 6 comes before 5 in every node, so a reader that assumed ascending order would
  // swap the two.
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(QualityHistory(2, {6, 5}))), 1);
  EXPECT_DOUBLE_EQ(Constituent(6).GetValue(2), Sample(1, 2, 6));
  EXPECT_DOUBLE_EQ(Constituent(5).GetValue(2), Sample(1, 2, 5));
  EXPECT_EQ(Values(Constituent(6)), (Range{Sample(1, 0, 6), Sample(2, 4, 6)}));
  // The constituents that are not in the record still exist as variables, with zero values and
  // zero ranges.
  for (const int other : {1, 2, 3, 4, 7, 8}) {
    EXPECT_DOUBLE_EQ(Constituent(other).GetValue(2), 0.0);
    EXPECT_EQ(Values(Constituent(other)), (Range{0.0, 0.0})) << other;
    EXPECT_EQ(Third(Constituent(other)), (Range{0.0, 0.0})) << other;
  }
}

TEST_F(CaseWaterQualityResults, WithoutAFittingCountTheRunsOptionsBesideGiveIt) {
  // The options of a DO cycle at level 1 give the count the run simulated.
  ConstituentArray roles{}, levels{};
  ASSERT_TRUE(DeriveConstituents(1, 1, 1, roles, levels));
  std::vector<int> numbers;
  // The roles are indexed in reverse: index 0 stands for constituent 8 and index 7 for constituent
  // 1, so the numbers come out in descending order.
  for (int c = 0; c < 8; ++c)
    if (roles[static_cast<std::size_t>(c)] == 1) numbers.push_back(8 - c);
  ASSERT_FALSE(numbers.empty());
  // A count of 0 fits no record, and the options file is not there yet, so the first opening must
  // fail.
  settings.wqConstituentCount = 0;
  const std::string path = WriteQuality(QualityHistory(2, numbers));
  platform.ExpectNotice();
  EXPECT_EQ(project.OpenWaterQualityHistory(path), 0);
  ExpectMessage(platform, 0, "Failed to load the water quality history file !",
                "QOVA_GUI-File Error");
  // With the options beside it, the same unchanged history opens, its count now taken from the
  // run.
  folder.Write(InCase("river.wq_opt"), "1\n1 1 1\n1 1 1\n1\n");
  ASSERT_EQ(project.OpenWaterQualityHistory(path), 1);
  EXPECT_EQ(project.History(HistoryKind::WaterQuality).shape, numbers);
  EXPECT_EQ(settings.wqConstituentCount, 0) << "the settings keep their count";
}

TEST_F(CaseWaterQualityResults, NumbersOutsideOneToEightRepeatedOrAShortRecordAreRefused) {
  // A good history is opened first, so that the refusals below have something they must leave
  // alone.
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(QualityHistory(2, kAll))), 1);
  const double before = Constituent(2).GetValue(0);
  // The count now fits the bad records, so they are refused for their numbers or length. A record
  // of two constituents takes 56 bytes, and the one cut to 40 ends after its third node.
  settings.wqConstituentCount = 2;
  for (const std::string& bad :
       {QualityHistory(1, {9, 1}), QualityHistory(1, {0, 1}), QualityHistory(1, {3, 3}),
        QualityHistory(1, {1, 2}).substr(0, 40)}) {
    platform.ExpectNotice();
    // The bad bytes go to a file of their own, since river.wq_his1 belongs to the history that is
    // still open.
    EXPECT_EQ(project.OpenWaterQualityHistory(folder.Write(InCase("bad.wq_his1"), bad)), 0);
    EXPECT_DOUBLE_EQ(Constituent(2).GetValue(0), before);
    EXPECT_EQ(project.History(HistoryKind::WaterQuality).frameCount, 2);
  }
  EXPECT_EQ(platform.Messages().size(), 4u);
}

TEST_F(CaseWaterQualityResults, FramesReadInAnyOrderGiveTheirRecordsOfBothHistories) {
  // The flow file must be there before the opening, which opens both histories and loads frame 1
  // of each.
  WriteFlow(5);
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(QualityHistory(5, kAll))), 1);
  EXPECT_TRUE(project.History(HistoryKind::Flow2D).stream.IsOpen());
  EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(0), 10.0);
  const std::string extracted = folder.File(InCase("frame.txt"));
  int step = 0;
  // The order jumps ahead, goes back, steps on by one, repeats a frame and skips one, so a read
  // cannot rely on where the last one left the file.
  for (const int frame : {3, 1, 2, 2, 5}) {
    ASSERT_EQ(Read(frame), 1) << frame;
    EXPECT_EQ(project.History(HistoryKind::WaterQuality).currentFrame, frame);
    EXPECT_EQ(project.History(HistoryKind::Flow2D).currentFrame, frame);
    EXPECT_DOUBLE_EQ(Constituent(7).GetValue(5), Sample(frame, 4, 7));
    EXPECT_DOUBLE_EQ(Constituent(7).GetTime(), 30.0 * frame);
    EXPECT_DOUBLE_EQ(Variable("Water Surface").GetValue(5), 10.0 * frame + 4);
    // With a flow history open, the current time is the second time of the flow record, not the
    // quality time.
    EXPECT_DOUBLE_EQ(project.CaseMesh().m_dCurrentTime, 30.0 * frame + 0.5);
    // The extraction runs once, after frame 1 was read, and the next pass reads the same frame 2
    // again. It must not upset the position of either history.
    if (step++ == 1) {
      ASSERT_EQ(Extract(2, extracted), 1);
    }
  }
}

TEST_F(CaseWaterQualityResults, AnExtractedFrameIsItsRecordInTextAndStillFillsTheVariables) {
  settings.wqConstituentCount = 2;
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(QualityHistory(2, {6, 5}))), 1);
  const std::string path = folder.File(InCase("frame.txt"));
  ASSERT_EQ(Extract(2, path), 1);
  // The text starts with the time of frame 2, 30 * 2, and then the constituent numbers in record
  // order.
  std::string expected = "6.00000000e+01\r\n6\t5\t\r\n";
  for (int m = 0; m < kNodes; ++m) {
    char line[80];
    std::snprintf(line, sizeof line, "%.8e\t%.8e\t\r\n", Sample(2, m, 6), Sample(2, m, 5));
    expected += line;
  }
  EXPECT_EQ(CTempFolder::Read(path), expected);
  EXPECT_DOUBLE_EQ(Constituent(6).GetValue(0), Sample(2, 0, 6));
  // The values now come from frame 2, but the time is still that of frame 1, set by the opening.
  EXPECT_DOUBLE_EQ(Constituent(6).GetTime(), 30.0) << "writing leaves the times";
}

TEST_F(CaseWaterQualityResults, RangeModesSetTheSecondRangeOfEveryConstituent) {
  settings.wqConstituentCount = 2;
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(QualityHistory(3, {6, 5}))), 1);
  ASSERT_EQ(Read(2, 0), 1);
  // Mode 0 gives the range of the frame just read, here 205 to 245.
  EXPECT_EQ(Second(Constituent(5)), (Range{Sample(2, 0, 5), Sample(2, 4, 5)}));
  EXPECT_EQ(Second(Constituent(1)), (Range{0.0, 0.0}));
  // Mode 2 sets the given bounds on all eight constituents, also on the six that the history
  // lacks.
  ASSERT_EQ(Read(3, 2, 1.0, 2.0), 1);
  for (int number = 1; number <= 8; ++number)
    EXPECT_EQ(Second(Constituent(number)), (Range{1.0, 2.0})) << number;
  ASSERT_EQ(Read(1, 1), 1);  // global: SetValue only widens
  // Starting from 1 to 2, the frame's values 105 to 145 raise the upper bound to 145 and leave the
  // lower one at 1.
  EXPECT_EQ(Second(Constituent(5)), (Range{1.0, Sample(1, 4, 5)}));
  // The third range still spans all three frames, 105 to 345, whatever modes were used in between.
  EXPECT_EQ(Third(Constituent(5)), (Range{Sample(1, 0, 5), Sample(3, 4, 5)}));
}

TEST_F(CaseWaterQualityResults, AFrameOutsideTheHistoryOrOfOtherNumbersChangesNothing) {
  settings.wqConstituentCount = 2;
  // The third record has the right size but its numbers are swapped. The history still opens, and
  // the mismatch is caught when that frame is read.
  std::string bytes = QualityHistory(2, {6, 5}) + QualityRecord(3, {5, 6});
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(bytes)), 1);
  ASSERT_EQ(Read(2), 1);
  EXPECT_EQ(Read(3), 0);
  EXPECT_EQ(Read(4), 0);
  // Neither the swapped frame 3 nor frame 4 past the end moves the current frame.
  EXPECT_EQ(project.History(HistoryKind::WaterQuality).currentFrame, 2);
  EXPECT_DOUBLE_EQ(Constituent(6).GetValue(0), Sample(2, 0, 6));
}

TEST_F(CaseWaterQualityResults, TheTextExportWritesTheCountThenEveryFrame) {
  settings.wqConstituentCount = 1;
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(QualityHistory(2, {4}))), 1);
  const std::string path = folder.File(InCase("all.txt"));
  ASSERT_EQ(project.ExportWaterQualityHistoryAsText(path), 1);
  // The export starts with the number of frames. Each frame then gives its time, its numbers and
  // one line for each active node.
  std::string expected = "2\r\n";
  for (int frame = 1; frame <= 2; ++frame) {
    char line[80];
    std::snprintf(line, sizeof line, "%.8e\r\n4\t\r\n", 30.0 * frame);
    expected += line;
    for (int m = 0; m < kNodes; ++m) {
      std::snprintf(line, sizeof line, "%.8e\t\r\n", Sample(frame, m, 4));
      expected += line;
    }
  }
  EXPECT_EQ(CTempFolder::Read(path), expected);
  EXPECT_DOUBLE_EQ(Constituent(4).GetValue(0), Sample(1, 0, 4)) << "the export changes nothing";
}

}  // namespace

// A mesh large enough to be stored in parts side by side: every node gets its value of the frame
// and each constituent's ranges are the frame's, its least and greatest lying in different parts
// and, for constituent 2, on several nodes.
TEST_F(CaseWaterQualityResults, AFrameOfALargeMeshStoresEveryNodeAndTheFramesRanges) {
  constexpr int kNI = 200, kNJ = 100, kCount = kNI * kNJ;
  std::string geometry = std::to_string(kNI) + "\t" + std::to_string(kNJ) + "\n";
  // Nodes run along the first direction fastest. Those with n % 37 == 5, such as 5, 42 and 79, get
  // -10000 and are dead, and the list of active nodes below must follow the same rule.
  for (int n = 0; n < kCount; ++n)
    geometry += std::to_string(n % kNI) + ".0\t" + std::to_string(n / kNI) + ".0\t10.0\t5.0\t" +
                (n % 37 == 5 ? "-10000" : "0") + "\t0.03\n";
  LoadGeometry(geometry);
  std::vector<int> active;
  for (int n = 0; n < kCount; ++n)
    if (n % 37 != 5) active.push_back(n);
  // Constituent 2 has its least value, minus the frame number, at positions 7, 5007, 10007 and
  // 15007, and its greatest, 9, at 11, 3011 and so on. For the others the remainder scatters
  // multiples of 0.5 over the mesh, which a float holds exactly.
  const auto value = [](int frame, int m, int number) {
    if (number == 2) return m % 5000 == 7 ? -1.0f * frame : (m % 3000 == 11 ? 9.0f : 1.0f);
    return static_cast<float>(((m * 7919 + 13 * number) % 10007) * 0.5 + frame);
  };
  std::string bytes;
  for (int frame = 1; frame <= 2; ++frame) {
    std::vector<std::vector<float>> nodes(active.size());
    for (std::size_t m = 0; m < active.size(); ++m)
      for (const int number : kAll) nodes[m].push_back(value(frame, static_cast<int>(m), number));
    bytes += WaterQualityRecordBytes(30.0 * frame, kAll, nodes);
  }
  ASSERT_EQ(project.OpenWaterQualityHistory(WriteQuality(bytes)), 1);
  // The read uses range mode 0, so the second range checked below must be that of frame 2 alone.
  ASSERT_EQ(Read(2), 1);
  for (const int number : kAll) {
    CVariable& constituent = Constituent(number);
    float low = 1e30f, high = -1e30f;
    for (std::size_t m = 0; m < active.size(); ++m) {
      const float v = value(2, static_cast<int>(m), number);
      low = std::min(low, v);
      high = std::max(high, v);
      ASSERT_EQ(constituent.GetValue(active[m]), v) << number << " at " << active[m];
    }
    EXPECT_EQ(constituent.GetValue(5), 0.0) << number;
    EXPECT_EQ(Second(constituent), (Range{low, high})) << number;
    // The value range covers both frames, so it need only contain the range of frame 2, not equal
    // it.
    EXPECT_LE(constituent.GetValueMin(), low) << number;
    EXPECT_GE(constituent.GetValueMax(), high) << number;
  }
}
