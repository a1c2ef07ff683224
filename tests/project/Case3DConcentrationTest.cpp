// The 3D concentration and suspended-load results and histories (Case3DResults and
// Case3DHistories).
#include <gtest/gtest.h>

#include <string>

#include "MessageExpectations.h"
#include "Results3DFixture.h"
#include "TempFolder.h"
#include "model/Field.h"
#include "project/HistoryFrames.h"

namespace {

// The defaulted comparison is exact, with no tolerance, so the expected bounds must be numbers a
// double holds exactly; the halves and quarters used below are.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

// Bounds of the values the plane itself holds. The dead column's 0 counts here, so a plane can
// show 0 as its minimum while the overall range starts at 2.
Range ValueRange(const CVariable& v) { return {v.GetValueMin(), v.GetValueMax()}; }
// Bounds used for display. The range mode of a frame read decides them, so they can differ from
// the values held.
Range SecondRange(const CVariable& v) { return {v.GetRangeMin(), v.GetRangeMax()}; }
Range ThirdRange(const CVariable& v) { return {v.GetInitialMin(), v.GetInitialMax()}; }

// Positive everywhere, so that the dead column's zeros show in a range that takes them in.
float Concentration(int f, int m, int k) { return 1.0f + f + 0.5f * m + 0.25f * k; }
// Ten per class keeps the classes apart: up to frame 3, class 0 stays within 2 to 9 and class 1
// within 12 to 19, so a value taken from the wrong class cannot pass for the right one.
float Suspended(int f, int c, int m, int k) { return 1.0f + 10.0f * c + f + m + 0.5f * k; }

// The header's second number counts all six columns, dead one included, yet values follow for the
// five active ones only. With three levels it states 18 and 15 values come after it.
std::string ConcentrationText(int f, int levels, double time) {
  std::string text =
      Fixed(time) + "\t" + std::to_string(6 * levels) + "\t" + std::to_string(levels) + "\t1\n";
  // Levels run fastest, so the values of one column stand together from the lowest k up.
  for (int m = 0; m < kColumnCount3D; ++m)
    for (int k = 0; k < levels; ++k) text += Fixed(Concentration(f, m, k)) + "\n";
  return text;
}

// The header holds the time alone. The class count therefore has to reach the loader through the
// settings, and the tests set sizeClassCount before they load.
std::string SuspendedText(int f, int classes, double time) {
  std::string text = Fixed(time) + "\n";
  for (int c = 0; c < classes; ++c)
    for (int m = 0; m < kColumnCount3D; ++m) {
      // The same three integers head each column, so they cannot tell a reader where the column
      // belongs; the tests expect placement by order alone.
      text += "1 2 3\n";
      for (int k = 0; k < kLevels3D; ++k) text += Fixed(Suspended(f, c, m, k)) + "\n";
    }
  return text;
}

// Builds binary records of equal length, one per frame: an 8-byte time, then for each active
// column a 4-byte node number and three 4-byte floats, 88 bytes in all.
std::string ConcentrationHistory(int frames) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 10.0 * f);
    for (int m = 0; m < kColumnCount3D; ++m) {
      // Node numbers are written from 1: column 3 sits at node 4 and is written as 5.
      AppendInt32(bytes, kActiveColumns[m] + 1);
      for (int k = 0; k < kLevels3D; ++k) AppendFloat(bytes, Concentration(f, m, k));
    }
  }
  return bytes;
}

// Puts the classes outside the columns, as the text file does. With two classes a record takes 8 +
// 2 * 5 * 24 = 248 bytes.
std::string SuspendedHistory(int frames, int classes) {
  std::string bytes;
  for (int f = 1; f <= frames; ++f) {
    AppendDouble(bytes, 10.0 * f);
    for (int c = 0; c < classes; ++c)
      for (int m = 0; m < kColumnCount3D; ++m) {
        for (int value : {1, 2, 3}) AppendInt32(bytes, value);
        for (int k = 0; k < kLevels3D; ++k) AppendFloat(bytes, Suspended(f, c, m, k));
      }
  }
  return bytes;
}

class Case3DConcentration : public Results3DTest {
 protected:
  // Gives null for a missing field or a class index past the last, which lets a test check that a
  // component does not exist.
  CVariable* Component(const std::string& field, int c) {
    CField* found = Data()->PeekField(field);
    return found && c < found->GetComponentCount() ? found->GetComponent(c) : nullptr;
  }
  // Type 7 is the concentration history and 8 the suspended load. Frames count from 1; mode 0
  // takes the range of the frame, 1 is global and 2 takes min and max. The leading 0 and the empty
  // path mean that no file is written.
  int Read(int type, int frame, int mode = 0, double min = 0.0, double max = 0.0) {
    return ReadHistoryFrame(project, type, {0, frame, std::string(), mode, min, max});
  }
};

TEST_F(Case3DConcentration, ConcentrationFileFillsThePlanesWithTheDeadColumnOutOfTheRanges) {
  // Slot 13 belongs to another quantity; the marker shows at the end that the load wrote slot 12
  // only.
  settings.value3DMin[13] = -3.0;
  ASSERT_EQ(project.Load3DConcentrationResults(
                WriteCaseFile("river.con3d", ConcentrationText(1, kLevels3D, 12.0))),
            1);
  for (int m = 0; m < kColumnCount3D; ++m) {
    // A node number is j * 3 + i, so column 3 at node 4 gives i = 1 and j = 1.
    const int n = kActiveColumns[m], i = n % 3, j = n / 3;
    for (int k = 0; k < kLevels3D; ++k) {
      EXPECT_DOUBLE_EQ(At("Concentration_IJ_" + std::to_string(k), n), Concentration(1, m, k));
      // In a KI plane the level runs fastest. Node 4 at level 2 is entry 1 * 3 + 2 = 5 of plane
      // KI_1, the plane of its row j.
      EXPECT_DOUBLE_EQ(At("Concentration_KI_" + std::to_string(j), i * kLevels3D + k),
                       Concentration(1, m, k));
      EXPECT_DOUBLE_EQ(At("Concentration_JK_" + std::to_string(i), j * kLevels3D + k),
                       Concentration(1, m, k));
    }
  }
  EXPECT_DOUBLE_EQ(At("Concentration_IJ_1", kDeadColumn), 0.0);
  // Frame 1 runs from 1 + 1 = 2 to 1 + 1 + 0.5 * 4 + 0.25 * 2 = 4.5 over the active columns.
  const Range overall{2.0, 4.5};
  EXPECT_EQ(SecondRange(*Variable("Concentration_KI_1")), overall);
  EXPECT_EQ(ThirdRange(*Variable("Concentration_IJ_0")), overall);
  // Level 0 alone reaches 1 + 1 + 2 = 4, and the dead column brings the minimum down to 0.
  EXPECT_EQ(ValueRange(*Variable("Concentration_IJ_0")), (Range{0.0, 4.0}));
  EXPECT_DOUBLE_EQ(Variable("Concentration_JK_2")->GetTime(), 12.0);
  EXPECT_EQ((Range{settings.concentration3DMin, settings.concentration3DMax}), overall);
  EXPECT_EQ((Range{settings.value3DMin[12], settings.value3DMax[12]}), overall);
  EXPECT_DOUBLE_EQ(settings.value3DMin[13], -3.0);
}

TEST_F(Case3DConcentration, AnotherLevelCountInTheHeaderMakesAsManyPlanesDeep) {
  // The flow load lays out concentration planes of three levels, so the next load has to replace
  // planes that already exist with deeper ones.
  ASSERT_EQ(project.Load3DFlowResults(WriteCaseFile("river.flw3d", Flow3DText(1, 0))), 1);
  ASSERT_EQ(Variable("Concentration_KI_0")->GetNI(), kLevels3D);
  ASSERT_EQ(project.Load3DConcentrationResults(
                WriteCaseFile("river.con3d", ConcentrationText(1, 5, 0.0))),
            1);
  EXPECT_NE(Variable("Concentration_IJ_4"), nullptr);
  EXPECT_EQ(Variable("Concentration_KI_1")->GetNI(), 5);
  EXPECT_EQ(Variable("Concentration_JK_2")->GetNI(), 5);
  // Only the depth follows the header; the two rows still come from the mesh.
  EXPECT_EQ(Variable("Concentration_JK_2")->GetNJ(), 2);
  // Node 5 (i 2, j 1) is column 4.
  EXPECT_DOUBLE_EQ(At("Concentration_JK_2", 1 * 5 + 4), Concentration(1, 4, 4));
}

TEST_F(Case3DConcentration, ConcentrationFilesThatDoNotFitAreRefusedWithNothingChanged) {
  ASSERT_EQ(project.Load3DConcentrationResults(
                WriteCaseFile("river.con3d", ConcentrationText(1, kLevels3D, 12.0))),
            1);
  // A missing file returns 0 without a message, unlike a file that is there but does not fit.
  EXPECT_EQ(project.Load3DConcentrationResults(CasePath("none.con3d")), 0);
  EXPECT_TRUE(platform.Messages().empty());
  std::string shortText = ConcentrationText(2, kLevels3D, 24.0);
  // The header still promises three levels for each column, but the last value is no longer whole.
  shortText.resize(shortText.size() - 12);
  // The third header number is the level count: zero, negative, and far more levels than the
  // single value could fill.
  const std::string bad[] = {"0\t0\t0\t1\n1.0\n", "0\t0\t-2\t1\n1.0\n", "0\t0\t900000\t1\n1.0\n",
                             shortText};
  for (std::size_t c = 0; c < std::size(bad); ++c) {
    SCOPED_TRACE(c);
    platform.ExpectNotice();
    EXPECT_EQ(project.Load3DConcentrationResults(WriteCaseFile("bad.con3d", bad[c])), 0);
    // Messages pile up over the loop, one for each refused file, so the case number is also the
    // message index.
    ExpectMessage(platform, c, "Fail to load 3D concentration results file !",
                  "QOVA_GUI-File Error");
    // The values and the overall range are still those of the first load, frame 1.
    EXPECT_DOUBLE_EQ(At("Concentration_IJ_0", 0), Concentration(1, 0, 0));
    EXPECT_DOUBLE_EQ(settings.concentration3DMax, 4.5);
  }
}

TEST_F(Case3DConcentration, SuspendedLoadFileGivesEveryPlaneAFieldOfOneComponentPerClass) {
  settings.sizeClassCount = 2;
  // Slot 12 holds the concentration range. Suspended load has its own pair in the settings and
  // must leave this marker alone.
  settings.value3DMin[12] = -5.0;
  ASSERT_EQ(
      project.Load3DSSConcentrationResults(WriteCaseFile("river.sdm3d", SuspendedText(1, 2, 8.0))),
      1);
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c);
    EXPECT_DOUBLE_EQ(Component("Suspended Load Concentration_IJ_2", c)->GetValue(4),
                     Suspended(1, c, 3, 2));
    // Entry 2 * 3 + 1 of KI_1 is i = 2, j = 1, level 1: node 5, which is column 4.
    EXPECT_DOUBLE_EQ(Component("Suspended Load Concentration_KI_1", c)->GetValue(2 * 3 + 1),
                     Suspended(1, c, 4, 1));
    EXPECT_DOUBLE_EQ(Component("Suspended Load Concentration_JK_0", c)->GetValue(1 * 3 + 1),
                     0.0);  // the dead column
    // Both components show one range taken over all classes: 2 from class 0 up to 1 + 10 + 1 + 4 +
    // 1 = 17 from class 1. Class 0 alone would end at 7.
    EXPECT_EQ(SecondRange(*Component("Suspended Load Concentration_JK_1", c)), (Range{2.0, 17.0}));
    EXPECT_DOUBLE_EQ(Component("Suspended Load Concentration_IJ_0", c)->GetTime(), 8.0);
  }
  EXPECT_EQ(Component("Suspended Load Concentration_IJ_0", 2), nullptr);
  EXPECT_EQ((Range{settings.suspended3DMin, settings.suspended3DMax}), (Range{2.0, 17.0}));
  EXPECT_DOUBLE_EQ(settings.value3DMin[12], -5.0);

  std::string text = SuspendedText(1, 2, 8.0);
  // Half the text ends inside the values, and the file is refused as a whole.
  text.resize(text.size() / 2);
  platform.ExpectNotice();
  EXPECT_EQ(project.Load3DSSConcentrationResults(WriteCaseFile("bad.sdm3d", text)), 0);
  ExpectMessage(platform, 0, "Fail to load 3D suspended load results file !",
                "QOVA_GUI-File Error");
}

TEST_F(Case3DConcentration, ConcentrationHistoryOpensWithTheDeadZerosAndReadsFramesWithout) {
  ASSERT_EQ(
      project.Open3DConcentrationHistory(WriteCaseFile("river.con3d_his", ConcentrationHistory(4))),
      1);
  EXPECT_EQ(HistoryFrameCount(project, 7), 4);
  // The 8-byte time and five columns of one integer and three floats make 88 bytes.
  EXPECT_EQ(project.History(HistoryKind::Concentration3D).recordSize, 8 + 5 * (4 + 4 * 3));
  // Over every frame 2 .. 7.5; the first frame's dead column brings in 0.
  EXPECT_EQ(SecondRange(*Variable("Concentration_IJ_1")), (Range{0.0, 7.5}));
  EXPECT_EQ(ThirdRange(*Variable("Concentration_JK_1")), (Range{0.0, 7.5}));
  EXPECT_EQ((Range{settings.value3DMin[12], settings.value3DMax[12]}), (Range{0.0, 7.5}));
  // Opening also shows the first frame: node 5 is column 4, so the value is 1 + 1 + 2 + 0.5 = 4.5.
  EXPECT_DOUBLE_EQ(At("Concentration_IJ_2", 5), Concentration(1, 4, 2));

  ASSERT_EQ(Read(7, 3, 0), 1);
  EXPECT_DOUBLE_EQ(At("Concentration_KI_1", 1 * 3 + 2), Concentration(3, 3, 2));
  // A local range leaves the dead zero out: frame 3 runs from 1 + 3 = 4 to 4 + 2 + 0.5 = 6.5.
  EXPECT_EQ(SecondRange(*Variable("Concentration_KI_1")), (Range{4.0, 6.5}));
  EXPECT_DOUBLE_EQ(Variable("Concentration_KI_1")->GetTime(), 30.0);
  ASSERT_EQ(Read(7, 2, 2, -1.0, 9.0), 1);
  EXPECT_EQ(SecondRange(*Variable("Concentration_JK_0")), (Range{-1.0, 9.0}));
  // Global sets no display range: the plane's own values, dead zero included.
  ASSERT_EQ(Read(7, 4, 1), 1);
  EXPECT_EQ(SecondRange(*Variable("Concentration_IJ_0")), (Range{0.0, 7.0}));
  // The initial range still holds what the open found over the four frames; the three reads have
  // not replaced it.
  EXPECT_EQ(ThirdRange(*Variable("Concentration_IJ_0")), (Range{0.0, 7.5}));
}

TEST_F(Case3DConcentration, AConcentrationFrameWrittenOutReadsBackAsResults) {
  ASSERT_EQ(
      project.Open3DConcentrationHistory(WriteCaseFile("river.con3d_his", ConcentrationHistory(3))),
      1);
  const std::string out = CasePath("frame.con3d");
  ASSERT_EQ(project.Read3DConcentrationHistoryFrame({1, 2, out, 0, 0.0, 0.0}), 1);
  // The written header again counts the dead column, 6 * 3 = 18, although only 15 values follow.
  std::string expected = FormatScientific8(20.0) + "\t18\t3\t1\n";
  for (int m = 0; m < kColumnCount3D; ++m)
    for (int k = 0; k < kLevels3D; ++k)
      expected += FormatScientific8(Concentration(2, m, k)) + "\n";
  EXPECT_EQ(CTempFolder::Read(out), expected);
  // Loading the written file checks that the results loader accepts the history's own output, time
  // included.
  ASSERT_EQ(project.Load3DConcentrationResults(out), 1);
  EXPECT_DOUBLE_EQ(At("Concentration_IJ_2", 4), Concentration(2, 3, 2));
  EXPECT_DOUBLE_EQ(Variable("Concentration_IJ_2")->GetTime(), 20.0);
}

TEST_F(Case3DConcentration, SuspendedLoadHistoryCountsTheDeadZerosInEveryFrame) {
  settings.sizeClassCount = 2;
  ASSERT_EQ(project.Open3DSSConcentrationHistory(
                WriteCaseFile("river.sdm3d_his", SuspendedHistory(3, 2))),
            1);
  EXPECT_EQ(HistoryFrameCount(project, 8), 3);
  EXPECT_EQ(project.History(HistoryKind::SuspendedLoad3D).recordSize, 8 + 2 * 5 * (12 + 4 * 3));
  // Frame 3 of class 1 sets the top: 1 + 10 + 3 + 4 + 1 = 19.
  EXPECT_EQ(SecondRange(*Component("Suspended Load Concentration_IJ_0", 1)), (Range{0.0, 19.0}));
  ASSERT_EQ(Read(8, 2), 1);
  EXPECT_DOUBLE_EQ(Component("Suspended Load Concentration_IJ_1", 1)->GetValue(5),
                   Suspended(2, 1, 4, 1));
  // Unlike a concentration frame, the local range keeps the dead 0; the top is 1 + 10 + 2 + 4 + 1
  // = 18, shared by both classes.
  EXPECT_EQ(SecondRange(*Component("Suspended Load Concentration_KI_0", 0)), (Range{0.0, 18.0}));
  // No frame of it is written out.
  EXPECT_EQ(project.Read3DSSConcentrationHistoryFrame({1, 3, CasePath("x.sdm3d"), 0, 0, 0}), 0);
  EXPECT_FALSE(std::filesystem::exists(CasePath("x.sdm3d")));
}

TEST_F(Case3DConcentration, HistoriesShorterThanARecordAreRefusedWithTheirOwnMessage) {
  settings.sizeClassCount = 2;
  platform.ExpectNotice();
  platform.ExpectNotice();
  // Eleven bytes cover the 8-byte time but no whole column, so not one record fits.
  EXPECT_EQ(project.Open3DConcentrationHistory(WriteCaseFile("a.con3d_his", "12345678abc")), 0);
  EXPECT_EQ(project.Open3DSSConcentrationHistory(WriteCaseFile("a.sdm3d_his", "12345678abc")), 0);
  ExpectMessage(platform, 0, "Failed to load 3D concentration history file !",
                "QOVA_GUI-File Error");
  ExpectMessage(platform, 1, "Failed to load 3D suspended load history file !",
                "QOVA_GUI-File Error");
  // A refused open leaves no frames to count, and a read of the other history then returns 0.
  EXPECT_EQ(HistoryFrameCount(project, 7), 0);
  EXPECT_EQ(Read(8, 1), 0);
}

}  // namespace
