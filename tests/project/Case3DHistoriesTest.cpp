/*
 * Checks the 3D flow history, a binary file of equal records, one per frame. Opening it counts the
 * frames, gathers ranges over them and shows the first; later reads bring single frames by number,
 * counted from 1, into the same planes and column variables that a results file fills. The record
 * layout follows the pressure flag in the settings at the moment of opening, so the flag has to be
 * set first. A refused open or read must leave the shown frame and the history already open as
 * they were.
 */
#include "project/Case3DHistories.h"

#include <gtest/gtest.h>

#include <string>

#include "MessageExpectations.h"
#include "Results3DFixture.h"
#include "TempFolder.h"
#include "project/HistoryFrames.h"

namespace {

using F = Flow3DValues;

// Equality is exact, which works because the expected bounds are whole numbers and halves.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

Range ValueRange(const CVariable& v) { return {v.GetValueMin(), v.GetValueMax()}; }
Range SecondRange(const CVariable& v) { return {v.GetRangeMin(), v.GetRangeMax()}; }
Range ThirdRange(const CVariable& v) { return {v.GetInitialMin(), v.GetInitialMax()}; }

class Case3DFlowHistory : public Results3DTest {
 protected:
  // Sets the pressure flag before the open, since the records themselves do not state it and their
  // length depends on it. The tail goes behind the whole records, which lets a test add a cut one.
  int Open(int frames, bool pressure, const std::string& tail = std::string()) {
    settings.flow3DExtraValue = pressure ? 1 : 0;
    return project.Open3DFlowHistory(
        WriteCaseFile("river.flw3d_his", Flow3DHistory(frames, pressure) + tail));
  }
  // The leading 0 and the empty path ask for the frame to be shown without being written to a
  // file.
  int Read(int frame, int rangeMode = 0, double min = 0.0, double max = 0.0) {
    return project.Read3DFlowHistoryFrame({0, frame, std::string(), rangeMode, min, max});
  }
  const HistoryStream& History() { return project.History(HistoryKind::Flow3D); }
};

TEST_F(Case3DFlowHistory, OpenCountsTheFramesAndShowsTheFirstWithTheRangesOverEveryFrame) {
  settings.value3DMin[14] = -7.0;
  // Starts the extent below the beds, so the 5.0 checked at the end can only come from the open.
  settings.modelZMax = 0.0;
  ASSERT_EQ(Open(5, false), 1);
  EXPECT_EQ(History().frameCount, 5);
  // The time and five columns of 16 + 60 + 20 bytes give 488 bytes without pressure.
  EXPECT_EQ(History().recordSize, 8 + 5 * (16 + 3 * 20 + 20));
  // The first frame's values are shown, yet the current frame stays 0 until a frame is read by
  // number.
  EXPECT_EQ(History().currentFrame, 0);
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_2", 4), F::U(1, 3, 2));
  EXPECT_DOUBLE_EQ(At("Water Surface", 5), F::Surface(1, 4));
  EXPECT_DOUBLE_EQ(Variable("Eddy Viscosity_KI_1")->GetTime(), 30.0);
  // U spans 1 .. 5 + 4 + 0.5 over the five frames; the surface 11 .. 19.
  EXPECT_EQ(SecondRange(*Variable("U Velocity (x)_JK_1")), (Range{1.0, 9.5}));
  EXPECT_EQ(ThirdRange(*Variable("U Velocity (x)_IJ_0")), (Range{1.0, 9.5}));
  // The surface holds frame 1, which spans 11 to 15, but its value range already covers the five
  // frames.
  EXPECT_EQ(ValueRange(*Variable("Water Surface")), (Range{11.0, 19.0}));
  EXPECT_EQ(ThirdRange(*Variable("Water Surface")), (Range{11.0, 19.0}));
  // The bed is the exception among the column variables: it keeps the range of the first frame.
  EXPECT_EQ(ValueRange(*Variable("Flw Bed Elevation")), (Range{2.0, 4.0}));
  EXPECT_DOUBLE_EQ(settings.value3DMax[0], 19.0);
  EXPECT_DOUBLE_EQ(settings.value3DMax[2], 9.5);
  EXPECT_DOUBLE_EQ(settings.value3DMax[13], 4.0);
  // No flow quantity owns slot 14, so the marker must survive the open.
  EXPECT_DOUBLE_EQ(settings.value3DMin[14], -7.0);
  EXPECT_DOUBLE_EQ(settings.modelZMax, 5.0);  // the beds of the last frame
  EXPECT_EQ(HistoryFrameCount(project, 6), 5);
}

TEST_F(Case3DFlowHistory, EachFrameReadGivesItsOwnRecordWhateverTheOrder) {
  ASSERT_EQ(Open(8, true), 1);
  // Goes back, repeats a frame and ends on the last one, so a reader that relied on the file
  // position left by the previous read would fail.
  for (const int frame : {2, 7, 3, 3, 1, 8}) {
    SCOPED_TRACE(frame);
    ASSERT_EQ(ReadHistoryFrame(project, 6, {0, frame, std::string(), 0, 0.0, 0.0}), 1);
    EXPECT_EQ(History().currentFrame, frame);
    EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_1", 4), F::U(frame, 3, 1));
    // Entry 1 * 3 + 2 of JK_2 is i = 2, j = 1, level 2: node 5, which is column 4.
    EXPECT_DOUBLE_EQ(At("Pressure_JK_2", 1 * kLevels3D + 2), F::Pressure(frame, 4, 2));
    EXPECT_DOUBLE_EQ(At("Water Depth", 0), F::Surface(frame, 0) - F::Bed(frame, 0));
    // Both entries are node 0 at level 2, seen in two plane families, so the derived magnitude
    // must agree between them.
    EXPECT_DOUBLE_EQ(At("Velocity Magnitude_KI_0", 2), At("Velocity Magnitude_IJ_2", 0));
    EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", kDeadColumn), 0.0);
    EXPECT_DOUBLE_EQ(Variable("W Velocity (z)_IJ_0")->GetTime(), 30.0 * frame);
  }
}

TEST_F(Case3DFlowHistory, AHistoryKeepsTheLayoutItWasOpenedWith) {
  ASSERT_EQ(Open(3, true), 1);
  // A results file without pressure loaded meanwhile clears the settings' flag.
  ASSERT_EQ(project.Load3DFlowResults(WriteCaseFile("river.flw3d", Flow3DText(1, 0))), 1);
  // Confirms that the settings now disagree with the open history; without that the read below
  // would prove nothing.
  ASSERT_EQ(settings.flow3DExtraValue, 0);
  ASSERT_EQ(Read(3), 1);
  EXPECT_DOUBLE_EQ(At("Pressure_IJ_2", 5), F::Pressure(3, 4, 2));
  // The surface lies behind the levels in the record, so a read with the shorter layout would pick
  // it from the wrong place.
  EXPECT_DOUBLE_EQ(At("Water Surface", 5), F::Surface(3, 4));
}

TEST_F(Case3DFlowHistory, ACutLastRecordCountsButReadingItChangesNothing) {
  // Three whole records and 100 of the 488 bytes of a fourth: the count is rounded up to 4, and
  // only reading that frame finds it incomplete.
  ASSERT_EQ(Open(3, false, Flow3DRecord(4, false, 120.0).substr(0, 100)), 1);
  EXPECT_EQ(History().frameCount, 4);
  ASSERT_EQ(Read(2), 1);
  EXPECT_EQ(Read(4), 0);
  // The failed read moves neither the current frame nor the values shown.
  EXPECT_EQ(History().currentFrame, 2);
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", 0), F::U(2, 0, 0));
  EXPECT_EQ(Read(5), 0);
}

TEST_F(Case3DFlowHistory, RangeModesSetTheColumnVariablesAndThePlanesShowTheFrame) {
  ASSERT_EQ(Open(5, false), 1);
  // Local: the surface of frame 3 spans 13 .. 17.
  ASSERT_EQ(Read(3, 0), 1);
  EXPECT_EQ(SecondRange(*Variable("Water Surface")), (Range{13.0, 17.0}));
  // Frame 3 of U runs from 3 to 3 + 4 + 0.5 = 7.5.
  EXPECT_EQ(SecondRange(*Variable("U Velocity (x)_KI_1")), (Range{3.0, 7.5}));
  EXPECT_EQ(ThirdRange(*Variable("U Velocity (x)_KI_1")), (Range{3.0, 7.5}));
  // Customised: the six column variables take the pair, the bed does not.
  ASSERT_EQ(Read(2, 2, -1.0, 1.0), 1);
  for (const char* name : {"Water Surface", "Water Depth", "X Shear Stress", "Y Shear Stress",
                           "Z Shear Stress", "Total Shear Stress"})
    EXPECT_EQ(SecondRange(*Variable(name)), (Range{-1.0, 1.0})) << name;
  EXPECT_NE(SecondRange(*Variable("Flw Bed Elevation")), (Range{-1.0, 1.0}));
  // The planes ignore the customised pair in the flow history and show frame 2's own 2 to 6.5.
  EXPECT_EQ(SecondRange(*Variable("U Velocity (x)_KI_1")), (Range{2.0, 6.5}));
  // Global sets nothing: the display range only widens by the frame's values.
  ASSERT_EQ(Read(5, 1), 1);
  // The -1 is left over from the customised pair and the 19 comes from frame 5, whose surface
  // spans 15 to 19.
  EXPECT_EQ(SecondRange(*Variable("Water Surface")), (Range{-1.0, 19.0}));
  EXPECT_EQ(ValueRange(*Variable("Water Surface")), (Range{11.0, 19.0}));
  EXPECT_EQ(SecondRange(*Variable("U Velocity (x)_KI_1")), (Range{5.0, 9.5}));
}

TEST_F(Case3DFlowHistory, AFrameWrittenOutIsAResultsFileThatReadsBackToTheFrame) {
  for (const bool pressure : {false, true}) {
    SCOPED_TRACE(pressure);
    ASSERT_EQ(Open(4, pressure), 1);
    const std::string out = CasePath("frame.flw3d");
    ASSERT_EQ(project.Read3DFlowHistoryFrame({1, 3, out, 0, 0.0, 0.0}), 1);
    // The time, 30 * 3 = 90, is written twice, and the last header field tells a later load
    // whether pressure follows.
    std::string expected = FormatScientific8(90.0) + "\t" + FormatScientific8(90.0) + "\t0\t0\t" +
                           (pressure ? "1" : "0") + "\n";
    for (int m = 0; m < kColumnCount3D; ++m) {
      const int n = kActiveColumns[m];
      // The node number counts from 0 but i and j from 1: column 3 is written as 4, 2, 2. The dead
      // column gets no lines.
      expected += std::to_string(n) + "\t" + std::to_string(n % 3 + 1) + "\t" +
                  std::to_string(n / 3 + 1) + "\n";
      for (int k = 0; k < kLevels3D; ++k) {
        expected += FormatScientific8(F::U(3, m, k)) + "\t" + FormatScientific8(F::V(3, m, k)) +
                    "\t" + FormatScientific8(F::W(3, m, k)) + "\t" +
                    FormatScientific8(F::Eddy(3, m, k));
        if (pressure) expected += "\t" + FormatScientific8(F::Pressure(3, m, k));
        expected += "\n";
      }
      expected += FormatScientific8(F::Surface(3, m)) + "\t" + FormatScientific8(F::Bed(3, m)) +
                  "\t" + FormatScientific8(F::ShearX(3, m)) + "\t" +
                  FormatScientific8(F::ShearY(3, m)) + "\t" + FormatScientific8(F::ShearZ(3, m)) +
                  "\n";
    }
    EXPECT_EQ(CTempFolder::Read(out), expected);
    ASSERT_EQ(project.Load3DFlowResults(out), 1);
    EXPECT_DOUBLE_EQ(At("Eddy Viscosity_IJ_2", 4), F::Eddy(3, 3, 2));
    // A file without pressure leaves the pressure planes at 0.
    EXPECT_DOUBLE_EQ(At("Pressure_IJ_1", 0), pressure ? F::Pressure(3, 0, 1) : 0.0);
    EXPECT_DOUBLE_EQ(At("Flw Bed Elevation", 2), F::Bed(3, 2));
    EXPECT_DOUBLE_EQ(Variable("Water Surface")->GetTime(), 90.0);
  }
}

TEST_F(Case3DFlowHistory, AHistoryShorterThanARecordIsRefusedAndAMissingOneIsSilent) {
  ASSERT_EQ(Open(2, false), 1);
  ASSERT_EQ(Read(2), 1);
  EXPECT_EQ(project.Open3DFlowHistory(CasePath("none.flw3d_his")), 0);
  EXPECT_TRUE(platform.Messages().empty());
  platform.ExpectNotice();
  // 200 of the 488 bytes a record needs: less than one record is refused, while a cut record
  // behind whole ones is counted.
  EXPECT_EQ(project.Open3DFlowHistory(
                WriteCaseFile("short.flw3d_his", Flow3DRecord(1, false, 5.0).substr(0, 200))),
            0);
  ExpectMessage(platform, 0, "Failed to load 3D flow history file !", "QOVA_GUI-File Error");
  // The earlier history stays open after both failures, and the last read shows that its frames
  // can still be reached.
  EXPECT_EQ(History().frameCount, 2);
  EXPECT_EQ(History().currentFrame, 2);
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", 0), F::U(2, 0, 0));
  ASSERT_EQ(Read(1), 1);
}

TEST_F(Case3DFlowHistory, AHistoryOpenedOnAnotherMeshKeepsThatMeshsDeadColumnAtZero) {
  ASSERT_EQ(Open(3, false), 1);
  ASSERT_EQ(Read(2), 1);
  // Node 0 has to hold a value here, or the zero expected after the change of mesh would show
  // nothing.
  ASSERT_NE(At("U Velocity (x)_IJ_0", 0), 0.0);
  // The same size of mesh with node 0 dead and node 3 alive.
  std::string geometry = "3\t2\t2\n";
  for (int n = 0; n < 6; ++n)
    geometry += Fixed(n % 3) + "\t" + Fixed(n / 3) + "\t" + Fixed(12.0) + "\t" + Fixed(2.0) + "\t" +
                (n == 0 ? "-10000" : "0") + "\t" + Fixed(0.03) + "\n";
  std::string layers;
  // One entry for each living node, 2 to 6 when counted from 1; the dead node 0 gets none.
  for (int n = 1; n < 6; ++n) layers += std::to_string(n + 1) + " 1 0 1 0\n2.0\n3.0\n4.0\n";
  folder.Write("river.fuz", layers);
  LoadGeometry(geometry);
  ASSERT_EQ(Open(3, false), 1);
  ASSERT_EQ(Read(2), 1);
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", 0), 0.0);
  // The living nodes are now 1 to 5, so node 3 takes its values from the third column, m = 2.
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", 3), F::U(2, 2, 0));
}

}  // namespace
