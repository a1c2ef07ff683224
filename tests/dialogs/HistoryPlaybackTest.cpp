/*
 * Runs CHistoryPlayback without its widget and checks which frames it shows, what it writes back
 * and which messages it raises. A harness plays the widget's part: the playback pulls its fields
 * in through one callback, pushes them out through another and announces each redraw through a
 * third. The HistoryPlayback cases pass no project, so they work on frame numbers alone. The last
 * case loads a mesh and a flow history, so that stepping has to change the variables as well.
 */
#include "dialogs/HistoryPlayback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../project/MeshFileFixture.h"
#include "FlowHistoryBytes.h"
#include "MessageExpectations.h"
#include "TestPlatform.h"
#include "view/CommandIds.h"

namespace {

constexpr int kWaterQualityType = 3;  // a type without a reader: frames only step

// The playback with the widget's side recorded: the frame shown at each redraw, the fields the
// widget would hold, and what it hands back when read.
struct PlaybackHarness {
  // The callbacks capture this, so a harness must stay where it was built: a copy would still
  // write into the first one. The fields start as the playback's own, and a test overrides only
  // what it is about.
  explicit PlaybackHarness(int frameCount, CProject* project = nullptr,
                           int type = kWaterQualityType)
      : playback(type, 1, frameCount, project, 0.0, 0.0) {
    fields = playback.GetFields();
    playback.readFields = [this] { playback.EditFields() = fields; };
    playback.writeFields = [this] { fields = playback.GetFields(); };
    // The frame is taken inside the callback because Play moves back to frame 1 when it ends; read
    // afterwards, the frames played would be lost.
    playback.redraw = [this](int wParam) {
      redraws.push_back(wParam);
      shown.push_back(playback.CurrentFrame());
    };
  }

  CHistoryPlayback playback;
  CHistoryPlayback::Fields fields;  // what the dialog's fields hold
  std::vector<int> redraws;
  std::vector<int> shown;
};

TEST(HistoryPlayback, PlayShowsEveryFrameTheSkipLeavesAndEndsOnTheFirst) {
  // The step field counts the frames left out, so playback advances by skip + 1. With 10 frames a
  // skip of 2 gives 1, 4, 7, 10, and a skip of 3 gives 1, 5, 9, because 13 would lie past the end.
  struct Case {
    int skip;
    std::vector<int> frames;
  };
  for (const Case& c :
       {Case{2, {1, 4, 7, 10}}, Case{3, {1, 5, 9}}, Case{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}}) {
    CTestPlatform platform;
    PlaybackHarness harness(10);
    harness.fields.step = c.skip;
    harness.fields.delay = 2;
    harness.playback.Play();
    EXPECT_EQ(harness.shown, c.frames) << c.skip;
    EXPECT_EQ(harness.redraws, std::vector<int>(c.frames.size(), kPlayFrame));
    // The delay is in seconds and is waited once for each frame shown, the last included: a skip
    // of 2 shows four frames and takes 4 * 2000 = 8000 ms on the test clock.
    EXPECT_EQ(platform.NowMilliseconds(), 2000 * static_cast<int>(c.frames.size()));
    // Frame 1 is only written to the field here; the lists above show that no redraw goes with the
    // return to it.
    EXPECT_EQ(harness.fields.currentFrame, 1);
    EXPECT_EQ(platform.WaitCursorDepth(), 0);
  }
}

TEST(HistoryPlayback, AZeroDelayPlaysWithoutPauseAndNextThenReadsFrameTwo) {
  CTestPlatform platform;
  PlaybackHarness harness(3);
  harness.playback.Play();
  EXPECT_EQ(platform.NowMilliseconds(), 0);
  EXPECT_EQ(harness.shown, (std::vector<int>{1, 2, 3}));
  harness.shown.clear();
  // Play left the current frame at 1, so the next one is 2 and not a frame past the end.
  harness.playback.ShowNextFrame();
  EXPECT_EQ(harness.shown, (std::vector<int>{2}));
}

TEST(HistoryPlayback, PlayRefusesBadFramesAndDelaysAndPutsTheFieldsBack) {
  struct Case {
    int start, end, delay;
    std::string message;
  };
  // With 5 frames, 0 and 6 are the nearest starts outside the range. The second row also has its
  // start after its end, yet gets the range message, so the range is checked before the order. The
  // fourth row shows that equal frames are refused too.
  const Case cases[] = {
      {0, 5, 0, "The starting frame should be from 1 to 5."},
      {6, 5, 0, "The starting frame should be from 1 to 5."},
      {1, 9, 0, "The ending frame should be from 1 to 5."},
      {3, 3, 0, "The starting frame should be before the ending frame."},
      {1, 5, -1, "Delay time shoould be greater or equal to zero."},
  };
  for (const Case& c : cases) {
    CTestPlatform platform;
    PlaybackHarness harness(5);
    harness.fields.startFrame = c.start;
    harness.fields.endFrame = c.end;
    harness.fields.delay = c.delay;
    platform.ExpectNotice();
    harness.playback.Play();
    ExpectMessage(platform, 0, c.message, "QOVA-GUI-History File Display Error");
    EXPECT_TRUE(harness.redraws.empty());
    // The three comparisons together are false as soon as one field differs from what was entered,
    // which shows that the refused entry was replaced without fixing the values put in its place.
    EXPECT_EQ(harness.fields.startFrame == c.start && harness.fields.endFrame == c.end &&
                  harness.fields.delay == c.delay,
              false)
        << c.message;
  }
}

TEST(HistoryPlayback, SteppingStaysWithinTheFramesAndTheSliderReadsItsPosition) {
  CTestPlatform platform;
  PlaybackHarness harness(4);
  harness.playback.ShowPreviousFrame();  // on frame 1: frame 1 again
  harness.playback.ShowLastFrame();
  harness.playback.ShowNextFrame();  // on the last: the last again
  harness.playback.OnSlider(2);
  harness.playback.ShowFirstFrame();
  // Five calls give five entries: a step that cannot move still redraws the frame it stays on.
  EXPECT_EQ(harness.shown, (std::vector<int>{1, 4, 4, 2, 1}));
}

TEST(HistoryPlayback, ARadioRedrawsWithItsIdWithoutReadingAFrame) {
  CTestPlatform platform;
  PlaybackHarness harness(4);
  harness.playback.OnLocalRange();
  harness.playback.OnCustomizedRange();
  harness.playback.OnGlobalRange();
  // A range radio passes its own command id to the redraw where Play passes kPlayFrame. The ids
  // follow the order of the calls: local, customized, global.
  EXPECT_EQ(harness.redraws, (std::vector<int>{1056, 1058, 1057}));
  EXPECT_EQ(harness.playback.RangeMode(), 1);
}

TEST(HistoryPlayback, SetFrameCountKeepsTheStartFrameForPlayToReport) {
  CTestPlatform platform;
  PlaybackHarness harness(10);
  harness.fields.startFrame = 8;
  // Written straight into the playback, because the start frame must be there before SetFrameCount
  // pushes the fields out again. The new count pulls the end frame to 5 and the current frame to
  // 1, but leaves the start at 8 for Play to refuse.
  harness.playback.EditFields() = harness.fields;
  harness.playback.SetFrameCount(5);
  EXPECT_EQ(harness.fields.frameCount, 5);
  EXPECT_EQ(harness.fields.endFrame, 5);
  EXPECT_EQ(harness.fields.currentFrame, 1);
  EXPECT_EQ(harness.fields.startFrame, 8);
  platform.ExpectNotice();
  harness.playback.Play();
  ExpectMessage(platform, 0, "The starting frame should be from 1 to 5.",
                "QOVA-GUI-History File Display Error");
}

TEST(HistoryPlayback, CaptionsFollowTheHistoryType) {
  PlaybackHarness harness(1, nullptr, 0);
  EXPECT_EQ(harness.playback.Caption(), "Flow History File");
  harness.playback.SetHistoryType(8);
  EXPECT_EQ(harness.playback.Caption(), "3D SS Load Concentration History File");
  // A type without a caption gives an empty text, not the caption of the type before.
  harness.playback.SetHistoryType(9);
  EXPECT_EQ(harness.playback.Caption(), "");
}

class HistoryPlaybackOnAFlowHistory : public MeshFileTest {
 protected:
  // The mesh has to be loaded before a history is opened over it, since the frames go into the
  // variables of that mesh.
  void SetUp() override { LoadGeometry(kThreeByTwo); }
};

TEST_F(HistoryPlaybackOnAFlowHistory, FramesGoIntoTheVariablesAndAShortOneIsSaidSo) {
  std::string bytes;
  for (int frame = 1; frame <= 2; ++frame) {
    std::vector<HistoryNodeBytes> nodes;
    for (const int index : {1, 2, 3, 5, 6}) {
      HistoryNodeBytes node;
      node.index = index;
      // The surface is ten times the frame number, so a value read back tells which frame was
      // loaded: 20 can only come from frame 2.
      node.surface = 10.0f * static_cast<float>(frame);
      nodes.push_back(node);
    }
    bytes += FlowHistoryRecordBytes(frame, frame, nodes);
  }
  // A third record cut off after 30 bytes: it begins like frame 1 but cannot be read to its end.
  bytes += bytes.substr(0, 30);
  ASSERT_EQ(project.OpenFlowHistory(folder.Write("river.his", bytes)), 1);
  PlaybackHarness harness(3, &project, 0);
  platform.ExpectNotice();
  harness.playback.ShowLastFrame();  // frame 3 is short
  harness.playback.ShowPreviousFrame();
  ASSERT_EQ(platform.Messages().size(), 1u);
  ExpectMessage(platform, 0, "Frame 3 of the history file is incomplete and cannot be shown.",
                "QOVA-GUI-History File Display Error");
  // The short frame causes no redraw, yet it became the current one: stepping back from it lands
  // on 2, where stepping back from frame 1 would have shown 1 again.
  EXPECT_EQ(harness.shown, (std::vector<int>{2}));
  EXPECT_DOUBLE_EQ(Data()->GetVariable("Water Surface")->GetValue(0), 20.0);
}

}  // namespace
