#include "platform/Platform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "TestPlatform.h"
#include "platform/ProgressBar.h"

namespace {

TEST(Platform, WithoutPlatformTheCautiousAnswerIsGiven) {
  ASSERT_EQ(g_pPlatform, nullptr);
  EXPECT_EQ(ShowMessage("t", "c", MessageButtons::Ok), MessageAnswer::Ok);
  EXPECT_EQ(ShowMessage("t", "c", MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(ShowMessage("t", "c", MessageButtons::OkCancel), MessageAnswer::Cancel);
  EXPECT_EQ(ShowMessage("t", "c", MessageButtons::YesNoCancel), MessageAnswer::Cancel);
  EXPECT_FALSE(AskYesNo("t", "c"));
  EXPECT_FALSE(AskOpenFileName({}).has_value());
  EXPECT_FALSE(AskColour(0x0000c0).has_value());
  EXPECT_FALSE(StartProgram({"/bin/true", {}, "/", true}));
  CProgressBar inert("Loading Mesh...", 95, 10);
  inert.StepIt();
}

TEST(Platform, MessagesAreRecordedAndAnsweredInOrder) {
  CTestPlatform platform;
  platform.ExpectNotice();
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.QueueAnswer(MessageAnswer::No);
  ShowError("Fail to load .bed file !", "QOVA_GUI-File Error");
  EXPECT_TRUE(AskYesNo("Replace?", "QOVA-GUI-Question"));
  EXPECT_FALSE(AskYesNo("Again?", "QOVA-GUI-Question"));

  ASSERT_EQ(platform.Messages().size(), 3u);
  EXPECT_EQ(platform.Messages()[0].text, "Fail to load .bed file !");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.Messages()[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(platform.Messages()[1].icon, MessageIcon::Question);
  EXPECT_EQ(platform.Messages()[1].buttons, MessageButtons::YesNo);
}

TEST(Platform, AnUnexpectedMessageFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        CTestPlatform platform;
        ShowError("surprise", "QOVA_GUI-Error");
      },
      "unexpected message \"surprise\"");
}

TEST(Platform, AnAnswerNeverAskedForFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        CTestPlatform platform;
        platform.QueueAnswer(MessageAnswer::Yes);
      },
      "never asked");
}

TEST(Platform, FileDialogsAnswerFromTheQueue) {
  CTestPlatform platform;
  platform.QueueFileName(std::string("/data/reach.geo"));
  platform.QueueFileName(std::nullopt);
  EXPECT_EQ(AskOpenFileName({"Open", "Geometry (*.geo)|*.geo||", "/data", "", ""}),
            "/data/reach.geo");
  EXPECT_FALSE(AskSaveFileName({"Save", "", "", "", ""}).has_value());
  ASSERT_EQ(platform.FileDialogs().size(), 2u);
  EXPECT_FALSE(platform.FileDialogs()[0].save);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Open");
  EXPECT_TRUE(platform.FileDialogs()[1].save);
}

TEST(Platform, ColourDialogsAnswerFromTheQueueAndKeepTheirPreset) {
  CTestPlatform platform;
  platform.QueueColour(0x204080);
  platform.QueueColour(std::nullopt);
  EXPECT_EQ(AskColour(0xc0c000), 0x204080);
  EXPECT_FALSE(AskColour(0x000001).has_value());
  EXPECT_EQ(platform.ColourDialogs(), (std::vector<int>{0xc0c000, 0x000001}));
}

TEST(Platform, AnUnexpectedColourDialogFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        CTestPlatform platform;
        EXPECT_FALSE(AskColour(0xffffff).has_value());
      },
      "unexpected colour dialog");
  EXPECT_NONFATAL_FAILURE(
      {
        CTestPlatform platform;
        platform.QueueColour(0xff);
      },
      "never asked");
}

TEST(Platform, ProgressBarLivesWithItsObject) {
  CTestPlatform platform;
  {
    CProgressBar bar("Loading Mesh...", 95, 3);
    bar.StepIt();
    bar.StepIt();
    ASSERT_EQ(platform.ProgressBars().size(), 1u);
    EXPECT_FALSE(platform.ProgressBars()[0].ended);
    {
      CWaitCursor wait;
      EXPECT_EQ(platform.WaitCursorDepth(), 1);
    }
    EXPECT_EQ(platform.WaitCursorDepth(), 0);
  }
  const ProgressRecord& record = platform.ProgressBars()[0];
  EXPECT_EQ(record.caption, "Loading Mesh...");
  EXPECT_EQ(record.widthPercent, 95);
  EXPECT_EQ(record.rangeMax, 3);
  EXPECT_EQ(record.steps, 2);
  EXPECT_TRUE(record.ended);
}

TEST(Platform, ProgramsAreStartedOnlyWhenExpected) {
  {
    CTestPlatform platform;
    platform.ExpectProcesses();
    EXPECT_TRUE(StartProgram({"/opt/solver/run.bat", {"a b", "c"}, "/case", true}));
    ASSERT_EQ(platform.Processes().size(), 1u);
    EXPECT_EQ(platform.Processes()[0].arguments[0], "a b");
  }
  EXPECT_NONFATAL_FAILURE(
      {
        CTestPlatform platform;
        StartProgram({"/bin/sh", {}, "/", true});
      },
      "unexpected start");
}

TEST(Platform, ProfileKeepsValuesBySectionAndKey) {
  CTestPlatform platform;
  IProfile& profile = *g_pPlatform->profile;
  EXPECT_EQ(profile.GetString("BRAXOGUI3", "path", "none"), "none");
  profile.SetString("BRAXOGUI3", "path", "/opt/solver/qova");
  profile.SetInt("Settings", "count", 4);
  EXPECT_EQ(profile.GetString("BRAXOGUI3", "path", ""), "/opt/solver/qova");
  EXPECT_EQ(profile.GetInt("Settings", "count", 0), 4);
  EXPECT_EQ(profile.GetInt("Settings", "other", -1), -1);
}

}  // namespace
