/*
 * Runs the Apply and OK sequences of the parameter sheet against pages that log each request, then
 * compares the log, the page left active and the files found in the case folder. A test picks a
 * mode, makes chosen pages fail to read, save or be left, and calls OnApplyNow or OnOK. Apply
 * deals with the active page, while OK walks the pages in the mode's store order. The fixture's
 * record and settings are shared with the steps through pointers, so they must outlive them.
 */
#include "dialogs/pages/ParameterSheetSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "FreshParameterFiles.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

namespace {

using P = ParameterPageId;

std::string NameOf(P page) { return TabTitleOf(page); }

std::vector<std::string> Titles(const std::vector<P>& pages) {
  std::vector<std::string> titles;
  for (const P page : pages) titles.push_back(NameOf(page));
  return titles;
}

// The sheet's pages as a log of what the steps asked of them.
class CRecordingPages : public IParameterSheetPages {
 public:
  // The sheet opens on the first tab of the mode's plan. A mode without tabs leaves active empty,
  // so no page is there to read.
  explicit CRecordingPages(int mode) {
    for (const P page : SheetPlanOf(mode).tabs) shown.insert(page);
    if (!SheetPlanOf(mode).tabs.empty()) active = SheetPlanOf(mode).tabs.front();
  }

  // Answers from the tabs and not from the pages built, so in the sediment mode the bank-erosion
  // page counts as absent.
  bool HasPage(P page) const override { return shown.count(page) != 0; }
  std::optional<P> ActivePage() const override { return active; }
  // The request is logged before it can fail, so a "show" entry does not prove that the page
  // changed. What can block it is the page being left, not the one asked for, and on failure
  // active stays as it was.
  bool ActivatePage(P page) override {
    log.push_back("show " + NameOf(page));
    if (active && unleavable.count(*active)) return false;
    active = page;
    return true;
  }
  bool ReadPage(P page) override {
    log.push_back("read " + NameOf(page));
    return !unreadable.count(page);
  }
  bool SavePage(P page) override {
    log.push_back("save " + NameOf(page));
    return !refusing.count(page);
  }
  void ClearModified(P page) override { log.push_back("clear " + NameOf(page)); }
  void RefreshPage(P page) override { log.push_back("refresh " + NameOf(page)); }

  // Failure switches for the tests: a page in unreadable fails ReadPage, one in refusing fails
  // SavePage, and one in unleavable fails ActivatePage while it is the active page.
  std::set<P> shown, unreadable, refusing, unleavable;
  std::optional<P> active;
  std::vector<std::string> log;
};

// Points the global settings at the fixture's own object and creates the case folder before a test
// runs. The old pointer is saved in the initializer list, before the constructor body overwrites
// it.
class ParameterSheetSteps : public ::testing::Test {
 protected:
  ParameterSheetSteps() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = folder.File("river");
    std::filesystem::create_directory(CaseFolder());
    record.caseName = "river";
  }
  // The destructor body runs before the members are destroyed, so the global pointer never refers
  // to a dead settings object.
  ~ParameterSheetSteps() override { g_pGlobalSettings = m_previous; }

  // The folder is the project base path, an underscore and the case name: "river" and "Case-1"
  // give river_Case-1. The steps must arrive at the same path by themselves.
  std::string CaseFolder() const { return folder.File("river_Case-1"); }
  // Files are told apart by extension alone, so river.flw_pmt is reported as ".flw_pmt". Comparing
  // the whole set also catches a file that should not have been written.
  std::set<std::string> WrittenFiles() const {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(CaseFolder()))
      files.insert(entry.path().extension().string());
    return files;
  }
  // Hands over the addresses of the fixture's members, so a test can change the record beforehand
  // and see afterwards what the steps did to it.
  CParameterSheetSteps Steps(int mode) {
    return CParameterSheetSteps(mode, "Case-1", &record, &settings);
  }

  CTempFolder folder;
  CGlobalSettings settings;
  CTestPlatform platform;
  CModelParameterSet record;

 private:
  CGlobalSettings* m_previous;
};

}  // namespace

TEST(ParameterSheetPlan, EachModeShowsItsPagesInTabOrder) {
  const struct {
    int mode;
    std::vector<std::string> tabs;
  } cases[] = {
      {kFlowMode, {"Simulation Parameters", "Bed Roughness", "Wind", "Advanced"}},
      {kSedimentMode,
       {"Sediment Size Classes", "Sediment Transport", "Sediment", "Bed Roughness", "Bed Samples",
        "Boundary Condition File"}},
      {kWaterQualityMode,
       {"Simulation Options", "Constants", "Initial Concentration", "Climate and Temperature",
        "Profiles", "Diffusivity"}},
      {kChemicalMode, {"Options", "Dispersion", "Parameters", "Initial Conditions"}},
      {kCohesiveMode,
       {"Sediment Size Classes", "Cohesive Bed Samples", "Consolidation", "Parameters"}},
      {k3DFlowMode, {"Simulation Parameters", "3D Parameters", "Wind", "Advanced"}},
      {6, {}},
      {-1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(Titles(SheetPlanOf(c.mode).tabs), c.tabs);
    // Every page shown is made; in the sediment mode the bank-erosion page is made as well.
    std::set<P> built(SheetPlanOf(c.mode).built.begin(), SheetPlanOf(c.mode).built.end());
    for (const P page : SheetPlanOf(c.mode).tabs) EXPECT_TRUE(built.count(page));
    // The line above has shown that the tabs are among the built pages, so the difference counts
    // the extra ones: 7 built less 6 tabs gives 1 in the sediment mode. The sizes are unsigned, so
    // too few built pages would wrap to a huge number and fail as well.
    EXPECT_EQ(built.size() - SheetPlanOf(c.mode).tabs.size(), c.mode == kSedimentMode ? 1u : 0u);
  }
  EXPECT_TRUE(
      std::set<P>(SheetPlanOf(kSedimentMode).built.begin(), SheetPlanOf(kSedimentMode).built.end())
          .count(P::kBankErosion));
}

// The store order differs from the tab order. The flow tabs run Simulation Parameters, Bed
// Roughness, Wind, Advanced, but Advanced is stored first and Bed Roughness last.
TEST(ParameterSheetPlan, OkStoresInItsOwnOrder) {
  EXPECT_EQ(
      Titles(SheetPlanOf(kFlowMode).storeOrder),
      (std::vector<std::string>{"Advanced", "Simulation Parameters", "Wind", "Bed Roughness"}));
  EXPECT_EQ(
      Titles(SheetPlanOf(kChemicalMode).storeOrder),
      (std::vector<std::string>{"Options", "Parameters", "Dispersion", "Initial Conditions"}));
  EXPECT_EQ(
      Titles(SheetPlanOf(k3DFlowMode).storeOrder),
      (std::vector<std::string>{"Advanced", "Simulation Parameters", "3D Parameters", "Wind"}));
  EXPECT_EQ(Titles(SheetPlanOf(kSedimentMode).storeOrder),
            (std::vector<std::string>{"Sediment Transport", "Sediment", "Sediment Size Classes",
                                      "Boundary Condition File", "Bed Samples", "Bed Roughness"}));
}

TEST_F(ParameterSheetSteps, FlowApplyStoresThePageShownAndWritesEveryBaseFile) {
  CRecordingPages pages(kFlowMode);
  // Wind is not the first tab, which shows that Apply takes the active page and leaves the other
  // three unread.
  pages.active = P::kWind;
  Steps(kFlowMode).OnApplyNow(pages);
  EXPECT_EQ(pages.log, (std::vector<std::string>{"read Wind", "save Wind", "clear Wind"}));
  // The record started without this folder being set here; the steps fill it in from the settings
  // and the case name.
  EXPECT_EQ(record.caseFolder, CaseFolder());
  std::set<std::string> expected;
  for (const auto& [extension, bytes] : kFreshFiles) {
    expected.insert(extension);
    EXPECT_EQ(CTempFolder::Read(CaseFolder() + "/river" + extension), bytes) << extension;
  }
  EXPECT_EQ(WrittenFiles(), expected);
}

// A refused save skips the "clear" entry, so the page stays marked as modified, but the files are
// still written from what the record holds.
TEST_F(ParameterSheetSteps, ApplyWritesFromTheRecordAlsoWhenThePageRefuses) {
  CRecordingPages pages(kFlowMode);
  pages.refusing.insert(P::kSimulation);
  record.gravity = 9.5;
  Steps(kFlowMode).OnApplyNow(pages);
  EXPECT_EQ(pages.log,
            (std::vector<std::string>{"read Simulation Parameters", "save Simulation Parameters"}));
  // 21 characters cover the first two numbers and the tab between them: 10 + 1 + 10. The second
  // number is the gravity set above, which proves that the file came from the record.
  EXPECT_EQ(CTempFolder::Read(CaseFolder() + "/river.ph_pmt").substr(0, 21),
            "0.00000000\t9.50000000");
}

// A failed read ends Apply earlier than a refused save does: there is no save entry, and no file
// is written.
TEST_F(ParameterSheetSteps, ApplyWhoseExchangeFailsStoresAndWritesNothing) {
  CRecordingPages pages(kFlowMode);
  pages.unreadable.insert(P::kSimulation);
  Steps(kFlowMode).OnApplyNow(pages);
  EXPECT_EQ(pages.log, (std::vector<std::string>{"read Simulation Parameters"}));
  EXPECT_TRUE(WrittenFiles().empty());
}

TEST_F(ParameterSheetSteps, ApplyOnTheSizeClassesRebuildsThePagesThatDependOnThem) {
  CRecordingPages pages(kSedimentMode);
  // The size-class page is the first sediment tab and therefore active. Each dependent page is
  // shown before it is refreshed, and the last step returns to the page the user was on.
  Steps(kSedimentMode).OnApplyNow(pages);
  EXPECT_EQ(pages.log,
            (std::vector<std::string>{"read Sediment Size Classes", "save Sediment Size Classes",
                                      "clear Sediment Size Classes", "show Boundary Condition File",
                                      "refresh Boundary Condition File", "show Bed Samples",
                                      "refresh Bed Samples", "show Sediment Size Classes"}));
  EXPECT_EQ(pages.active, P::kSizeClass);
}

TEST_F(ParameterSheetSteps, ApplyFindsOnlyPagesTheSheetShows) {
  CRecordingPages pages(k3DFlowMode);
  pages.active = P::kBedRoughness;  // not a page of the 3D sheet
  // The read succeeds, but HasPage is false for this page, so it is neither saved nor cleared. The
  // files of the 3D mode are written all the same.
  Steps(k3DFlowMode).OnApplyNow(pages);
  EXPECT_EQ(pages.log, (std::vector<std::string>{"read Bed Roughness"}));
  EXPECT_EQ(WrittenFiles(), (std::set<std::string>{".flw_pmt", ".pmt3d"}));
}

// OK reads the active page first, then shows, reads and saves each page in store order. Bed
// Roughness is active and also last in that order, so it is read twice. Apply in this mode also
// writes other files, such as .ph_pmt, which OK leaves out.
TEST_F(ParameterSheetSteps, FlowOkStoresEveryPageThenWritesTheFlowAndWindFiles) {
  CRecordingPages pages(kFlowMode);
  pages.active = P::kBedRoughness;
  EXPECT_TRUE(Steps(kFlowMode).OnOK(pages));
  EXPECT_EQ(pages.log, (std::vector<std::string>{
                           "read Bed Roughness", "show Advanced", "read Advanced", "save Advanced",
                           "show Simulation Parameters", "read Simulation Parameters",
                           "save Simulation Parameters", "show Wind", "read Wind", "save Wind",
                           "show Bed Roughness", "read Bed Roughness", "save Bed Roughness"}));
  EXPECT_EQ(WrittenFiles(), (std::set<std::string>{".flw_pmt", ".wind"}));
}

TEST_F(ParameterSheetSteps, ThreeDOkStoresTheWindPageLastAndWritesNoWindFile) {
  CRecordingPages pages(k3DFlowMode);
  // A wind type is set so that the missing .wind file comes from the mode and not from a record
  // without wind.
  record.windType = 1;
  EXPECT_TRUE(Steps(k3DFlowMode).OnOK(pages));
  EXPECT_EQ(pages.log.back(), "save Wind");
  EXPECT_EQ(WrittenFiles(), (std::set<std::string>{".flw_pmt", ".pmt3d"}));
}

// The refusal takes effect one step late: Wind is shown, but not read, before the sheet returns to
// the page it started on. Advanced had already been saved by then, yet no file is written.
TEST_F(ParameterSheetSteps, OkStopsAtARefusingPageAndGoesBackWithNothingWritten) {
  CRecordingPages pages(kFlowMode);
  pages.active = P::kBedRoughness;
  pages.refusing.insert(P::kSimulation);
  EXPECT_FALSE(Steps(kFlowMode).OnOK(pages));
  EXPECT_EQ(pages.log, (std::vector<std::string>{
                           "read Bed Roughness", "show Advanced", "read Advanced", "save Advanced",
                           "show Simulation Parameters", "read Simulation Parameters",
                           "save Simulation Parameters", "show Wind", "show Bed Roughness"}));
  EXPECT_EQ(pages.active, P::kBedRoughness);
  EXPECT_TRUE(WrittenFiles().empty());
}

// Showing Advanced fails because the active page cannot be left. The walk ends there, and the
// second "show" entry is the attempt to go back to the starting page.
TEST_F(ParameterSheetSteps, OkStopsWhenAPageCannotBeLeft) {
  CRecordingPages pages(kFlowMode);
  pages.unleavable.insert(P::kSimulation);
  EXPECT_FALSE(Steps(kFlowMode).OnOK(pages));
  EXPECT_EQ(pages.log, (std::vector<std::string>{"read Simulation Parameters", "show Advanced",
                                                 "show Simulation Parameters"}));
  EXPECT_TRUE(WrittenFiles().empty());
}

// Unlike a refused save, a failed read leaves the sheet on the page at fault and does not go back
// to the starting one. kGeneral is the page titled "Advanced".
TEST_F(ParameterSheetSteps, OkStaysOnAPageWhoseValuesCannotBeRead) {
  CRecordingPages pages(kFlowMode);
  pages.unreadable.insert(P::kGeneral);
  EXPECT_FALSE(Steps(kFlowMode).OnOK(pages));
  EXPECT_EQ(pages.log, (std::vector<std::string>{"read Simulation Parameters", "show Advanced",
                                                 "read Advanced"}));
  EXPECT_EQ(pages.active, P::kGeneral);
  EXPECT_TRUE(WrittenFiles().empty());
}

TEST_F(ParameterSheetSteps, FilesThatCannotBeWrittenAreReportedAndOkStaysOpen) {
  // The folder is still empty, so remove succeeds, and without it neither file can be created.
  std::filesystem::remove(CaseFolder());
  CRecordingPages pages(kFlowMode);
  platform.ExpectNotice();
  EXPECT_FALSE(Steps(kFlowMode).OnOK(pages));
  ASSERT_EQ(platform.Messages().size(), 1u);
  const MessageRecord& shown = platform.Messages()[0];
  EXPECT_EQ(shown.caption, "QOVA_GUI-File Save Error");
  EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
  // Both paths are listed, so a failure on the first file does not keep the second from being
  // tried. One notice covers them both.
  EXPECT_EQ(shown.text,
            "The following files may be write protected or used by other application:\n" +
                CaseFolder() + "/river.flw_pmt\n" + CaseFolder() + "/river.wind");
  // The store walk ended on Bed Roughness, so this shows that the sheet went back to the page that
  // was active when OK was pressed.
  EXPECT_EQ(pages.active, P::kSimulation);
}

// The wind writer shows its own notice and leaves its file out, but this is not counted as a
// failed write. OK therefore returns true and no "File Save Error" follows.
TEST_F(ParameterSheetSteps, AWindRefusalIsTheWritersOwnAndOkCloses) {
  CRecordingPages pages(kFlowMode);
  record.windType = 1;  // and the parabolic model
  record.turbulenceOption = 1;
  platform.ExpectNotice();
  EXPECT_TRUE(Steps(kFlowMode).OnOK(pages));
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-Wind Error");
  EXPECT_EQ(WrittenFiles(), (std::set<std::string>{".flw_pmt"}));
}
