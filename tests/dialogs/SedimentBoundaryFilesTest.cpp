// The sediment half of the inlet and outlet pages over a case folder on disk: the controls the
// stored sediment type gives on either page, the two imports through the real file dialogs'
// answers, Delete Sediment BC, the paths read back as typed and what the store writes. Where the
// page matters (its ids, a type no file gives) the cases run over both pages.

#include "dialogs/SedimentBoundaryFiles.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "BoundaryCaseFolder.h"
#include "ScriptedPlatform.h"
#include "dialogs/FlwSedBCValues.h"
#include "dialogs/OutletBCValues.h"
#include "model/NodeStringSegment.h"

namespace {

using Edits = std::vector<SedimentBoundaryEdit>;

// Header line gives the class count, then the row count; each row holds two numbers and then one
// fraction per class. Here two classes give 0.25 and 0.75, which add up to 1. The imports check
// the class count against the case, so a change to the leading 2 makes the file one they refuse.
const std::string kSuspended = "2 2\n0 0.5 0.25 0.75\n3600 0.5 0.25 0.75\n";
const std::string kBedload = "2 1\n0 0.01 0.5 0.5\n";

// Holds only the address of the page description, so building the constants below and copying them
// into the parameter list never reads the description itself. It is dereferenced only once a test
// runs.
struct PageCase {
  const char* name;
  const SedimentBoundaryPage* page;
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the pointers instead of the page's name.
void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }
const PageCase kInlet{"inlet", &kInletSedimentPage};
const PageCase kOutlet{"outlet", &kOutletSedimentPage};

// Each test gets a fresh folder, platform, segment and part. The folder helper is a protected
// base, so test bodies can call Picked and CaseFile directly.
class SedimentBoundaryFilesTest : public ::testing::Test, protected CBoundaryCaseFolder {
 protected:
  // A failure the scripted platform reports becomes a failure of the running test, without
  // stopping it.
  SedimentBoundaryFilesTest()
      : CBoundaryCaseFolder(1),
        platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {}
  // A queued answer still waiting here means a dialog the test counted on never asked for it. The
  // check sits in the destructor so that it covers every test on this fixture.
  ~SedimentBoundaryFilesTest() override { EXPECT_EQ(platform.UnusedAnswers(), std::size_t{0}); }

  CScriptedPlatform platform;
  CNodeStringSegment segment;
  // The bed-load import exists on the inlet page only.
  CSedimentBoundaryFiles files{kInletSedimentPage};
};

// Delete Sediment BC after both files were given: nothing is left to store.
void ExpectDeleteClearsBoth(CSedimentBoundaryFiles& files, CNodeStringSegment& segment) {
  // Callers first save type 3 and both paths into the segment. Otherwise the empty values checked
  // at the end could have been there from the start and would prove nothing.
  const EditChange<SedimentBoundaryEdit> change = files.OnDeleteSedimentBC();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(change.shown,
            (Edits{SedimentBoundaryEdit::kSuspendedLoadFile, SedimentBoundaryEdit::kBedloadFile}));
  EXPECT_FALSE(files.controls.deleteSedimentEnabled);
  // Delete changes the part alone; the segment keeps its old type and paths until this save
  // overwrites them.
  files.SaveBoundaryCondition(segment);
  EXPECT_EQ(segment.sedimentBCType, 0);
  EXPECT_EQ(segment.GetSuspendedLoadFile(), "");
  EXPECT_EQ(segment.GetBedloadFile(), "");
}

// A page's values open their part on the page's string and store it beside the flow.
template <typename PageValues>
void ExpectThePageCopiesAndStoresItsFiles(CNodeStringSegment& segment) {
  segment.sedimentBCType = 3;
  segment.SetSuspendedLoadFile("/somewhere/in.sbc");
  segment.SetBedloadFile("/somewhere/in.bbc");
  PageValues values;
  values.segment = &segment;
  values.OnInitDialog();
  EXPECT_EQ(values.sediment.sedimentType, 3);
  EXPECT_TRUE(values.sediment.controls.deleteSedimentEnabled);
  // Wiping the segment between opening and saving proves the page holds its own copy. If it kept
  // only the pointer and read through it, the save would leave 0 and empty paths here.
  segment.sedimentBCType = 0;
  segment.SetSuspendedLoadFile("");
  segment.SetBedloadFile("");
  values.SaveBoundaryCondition();
  EXPECT_EQ(segment.sedimentBCType, 3);
  EXPECT_EQ(segment.GetSuspendedLoadFile(), "/somewhere/in.sbc");
  EXPECT_EQ(segment.GetBedloadFile(), "/somewhere/in.bbc");
}

// The flags are the expected enabled state of the suspended-load edit, the bed-load edit and the
// delete button, in that order.
struct ControlsCase {
  int type;
  bool suspended, bedload, deleteSediment;
};
void PrintTo(const ControlsCase& c, std::ostream* out) { *out << "type " << c.type; }

// The parameter is a page paired with a type, so each expectation row is run once per page.
class SedimentOpeningTest
    : public SedimentBoundaryFilesTest,
      public ::testing::WithParamInterface<std::tuple<PageCase, ControlsCase>> {};

TEST_P(SedimentOpeningTest, TheControlsFollowTheStoredTypeOnEitherPage) {
  const auto& [page, c] = GetParam();
  segment.sedimentBCType = c.type;
  CSedimentBoundaryFiles opened(*page.page);
  opened.OnInitDialog(&segment);
  // The type is kept as stored: 4 enables the same controls as 1, and 5 the same as 2, but neither
  // is rewritten to the smaller number.
  EXPECT_EQ(opened.sedimentType, c.type);
  EXPECT_EQ(opened.controls.suspendedLoadFileEnabled, c.suspended);
  EXPECT_EQ(opened.controls.bedloadFileEnabled, c.bedload);
  EXPECT_EQ(opened.controls.deleteSedimentEnabled, c.deleteSediment);
}

// A node-string file writes 4 and 5 for bed load and suspended load alone.
INSTANTIATE_TEST_SUITE_P(ByPageAndType, SedimentOpeningTest,
                         ::testing::Combine(::testing::Values(kInlet, kOutlet),
                                            ::testing::Values(ControlsCase{0, false, false, false},
                                                              ControlsCase{1, false, true, true},
                                                              ControlsCase{2, true, false, true},
                                                              ControlsCase{3, true, true, true},
                                                              ControlsCase{4, false, true, true},
                                                              ControlsCase{5, true, false, true})),
                         [](const auto& info) {
                           // Gives names such as inlet_type4. GoogleTest accepts only letters,
                           // digits and underscores here and needs each name to be unique, so a
                           // negative type could not be added to the table without changing this.
                           return std::string(std::get<0>(info.param).name) + "_type" +
                                  std::to_string(std::get<1>(info.param).type);
                         });

// For a type outside 0 to 5 the two pages differ: the inlet disables both file edits and the
// outlet enables both. Delete is enabled on either page, as for every non-zero type tested.
TEST_F(SedimentBoundaryFilesTest, ATypeNoFileGivesDisablesTheInletsFilesAndNotTheOutlets) {
  struct Case {
    PageCase page;
    bool filesEnabled;
  };
  for (const Case& c : {Case{kInlet, false}, Case{kOutlet, true}}) {
    SCOPED_TRACE(c.page.name);
    // One value above the known range and one below it, so a check on one end alone would not
    // pass.
    for (const int type : {6, -1}) {
      segment.sedimentBCType = type;
      // A new part for each type, so no control state carries over from the previous round.
      CSedimentBoundaryFiles opened(*c.page.page);
      opened.OnInitDialog(&segment);
      EXPECT_EQ(opened.sedimentType, type);
      EXPECT_EQ(opened.controls.suspendedLoadFileEnabled, c.filesEnabled) << type;
      EXPECT_EQ(opened.controls.bedloadFileEnabled, c.filesEnabled) << type;
      EXPECT_TRUE(opened.controls.deleteSedimentEnabled) << type;
    }
  }
}

TEST_F(SedimentBoundaryFilesTest, TheEditsCarryThePagesIdsAndLabels) {
  struct Case {
    PageCase page;
    int suspendedId, bedloadId;
  };
  for (const Case& c : {Case{kInlet, 1084, 1085}, Case{kOutlet, 1560, 1561}}) {
    SCOPED_TRACE(c.page.name);
    const CSedimentBoundaryFiles part(*c.page.page);
    // The edits are held by reference, so the part is a named local that outlives them.
    const SedimentBoundaryEdits& edits = part.Edits();
    // The position matters as well as the content: suspended load comes first and bed load second,
    // the same order in which ReadEdits takes its texts.
    EXPECT_EQ(edits[0].edit, SedimentBoundaryEdit::kSuspendedLoadFile);
    EXPECT_EQ(edits[0].id, c.suspendedId);
    EXPECT_STREQ(edits[0].label, "Suspended Load");
    EXPECT_EQ(edits[1].edit, SedimentBoundaryEdit::kBedloadFile);
    EXPECT_EQ(edits[1].id, c.bedloadId);
    EXPECT_STREQ(edits[1].label, "Bedload");
    EXPECT_TRUE(edits[0].marksModified && edits[1].marksModified);
  }
}

TEST_F(SedimentBoundaryFilesTest, EachPageCopiesItsFilesAtOpeningAndStoresThemWithTheFlow) {
  {
    SCOPED_TRACE("inlet");
    ExpectThePageCopiesAndStoresItsFiles<CFlwSedBCValues>(segment);
  }
  SCOPED_TRACE("outlet");
  // The segment still carries what the inlet run stored. That does no harm, because the helper
  // sets all three values again before opening the page.
  ExpectThePageCopiesAndStoresItsFiles<COutletBCValues>(segment);
}

TEST_F(SedimentBoundaryFilesTest, OpeningCopiesTheStringsFilesAndAPageWithoutOneKeepsItsOwn) {
  segment.sedimentBCType = 3;
  segment.SetSuspendedLoadFile("/somewhere/in.sbc");
  segment.SetBedloadFile("/somewhere/in.bbc");
  files.OnInitDialog(&segment);
  EXPECT_EQ(files.Text(SedimentBoundaryEdit::kSuspendedLoadFile), "/somewhere/in.sbc");
  EXPECT_EQ(files.Text(SedimentBoundaryEdit::kBedloadFile), "/somewhere/in.bbc");
  EXPECT_EQ(files.sedimentType, 3);

  // Opening without a segment leaves the type, paths and controls from the previous opening in
  // place; it does not reset them to empty.
  files.OnInitDialog(nullptr);
  EXPECT_EQ(files.suspendedLoadFile, "/somewhere/in.sbc");
  EXPECT_EQ(files.sedimentType, 3);
  EXPECT_TRUE(files.controls.bedloadFileEnabled);
}

TEST_F(SedimentBoundaryFilesTest, SuspendedThenBedloadGiveBothAndDeleteClearsThem) {
  files.OnInitDialog(&segment);
  // The answer has to be queued before the import, which asks for the file name during the call.
  platform.QueueFileName(Picked("in.sbc", kSuspended));
  EditChange<SedimentBoundaryEdit> change = files.OnImportSBCFile();
  EXPECT_TRUE(change.modified);
  EXPECT_EQ(change.shown, Edits{SedimentBoundaryEdit::kSuspendedLoadFile});
  // Suspended load alone is type 2 and bed load alone is type 1. Importing one while the other is
  // present gives 3, so this test goes from 0 to 2 to 3.
  EXPECT_EQ(files.sedimentType, 2);
  EXPECT_TRUE(files.controls.suspendedLoadFileEnabled);
  EXPECT_FALSE(files.controls.bedloadFileEnabled);
  EXPECT_TRUE(files.controls.deleteSedimentEnabled);
  EXPECT_TRUE(SameFile(files.suspendedLoadFile, CaseFile("in.sbc")));

  platform.QueueFileName(Picked("in.bbc", kBedload));
  change = files.OnImportBBCFile();
  EXPECT_TRUE(change.modified);
  // Only the edit whose path changed is listed for showing, although the type and the controls
  // change too.
  EXPECT_EQ(change.shown, Edits{SedimentBoundaryEdit::kBedloadFile});
  EXPECT_EQ(files.sedimentType, 3);
  EXPECT_TRUE(files.controls.bedloadFileEnabled);
  EXPECT_TRUE(SameFile(files.bedloadFile, CaseFile("in.bbc")));
  files.SaveBoundaryCondition(segment);
  EXPECT_EQ(segment.sedimentBCType, 3);
  // The stored path must match the part's text exactly, whereas the checks after each import only
  // ask for the same file.
  EXPECT_EQ(segment.GetSuspendedLoadFile(), files.suspendedLoadFile);
  EXPECT_EQ(segment.GetBedloadFile(), files.bedloadFile);

  ExpectDeleteClearsBoth(files, segment);
}

TEST_F(SedimentBoundaryFilesTest, BedloadAloneIsTypeOneAndAFailedImportChangesNothing) {
  files.OnInitDialog(&segment);
  platform.QueueFileName(Picked("in.bbc", kBedload));
  files.OnImportBBCFile();
  EXPECT_EQ(files.sedimentType, 1);

  // An empty answer stands for a cancelled dialog. The import must then report nothing modified
  // and nothing to show.
  platform.QueueFileName(std::nullopt);
  EditChange<SedimentBoundaryEdit> change = files.OnImportSBCFile();
  EXPECT_FALSE(change.modified);
  EXPECT_TRUE(change.shown.empty());
  EXPECT_EQ(files.sedimentType, 1);
  EXPECT_EQ(files.suspendedLoadFile, "");

  // Three classes in a case of two.
  platform.QueueFileName(Picked("wrong.sbc", "3 1\n0 1 0.2 0.3 0.5\n"));
  // The notice is announced beforehand because the refused file raises it inside the import call.
  platform.ExpectNotice();
  change = files.OnImportSBCFile();
  EXPECT_FALSE(change.modified);
  // Had the refused file been counted, the type would have gone from 1 to 3. It stays 1 and the
  // path stays empty, so a later save would store bed load only.
  EXPECT_EQ(files.sedimentType, 1);
  EXPECT_EQ(files.suspendedLoadFile, "");
  EXPECT_FALSE(files.controls.suspendedLoadFileEnabled);
}

// An outlet's bed-load file comes only from its node-string file.
TEST_F(SedimentBoundaryFilesTest, SuspendedLoadBesideAFileBedloadGivesBothAndDeleteClearsThem) {
  // The fixture's own part is bound to the inlet page, so this test builds one for the outlet.
  CSedimentBoundaryFiles outlet(kOutletSedimentPage);
  segment.sedimentBCType = 1;
  segment.SetBedloadFile("/from/file.bbc");
  outlet.OnInitDialog(&segment);
  platform.QueueFileName(Picked("out.sbc", "2 1\n0 0.5 0.25 0.75\n"));
  EditChange<SedimentBoundaryEdit> change = outlet.OnImportSBCFile();
  EXPECT_TRUE(change.modified);
  // The bed load known from the stored type 1 counts just like an imported one, so adding
  // suspended load gives 3 and not 2.
  EXPECT_EQ(outlet.sedimentType, 3);
  EXPECT_TRUE(outlet.controls.suspendedLoadFileEnabled);
  EXPECT_TRUE(SameFile(outlet.suspendedLoadFile, CaseFile("out.sbc")));
  outlet.SaveBoundaryCondition(segment);
  EXPECT_EQ(segment.sedimentBCType, 3);
  // The path that came from the segment is written back unchanged, even though this page never
  // imported it.
  EXPECT_EQ(segment.GetBedloadFile(), "/from/file.bbc");

  // Cancelling after a successful import reports no change, and the delete that follows still has
  // both files to clear.
  platform.QueueFileName(std::nullopt);
  change = outlet.OnImportSBCFile();
  EXPECT_FALSE(change.modified);

  ExpectDeleteClearsBoth(outlet, segment);
}

TEST_F(SedimentBoundaryFilesTest, ReadingTheEditsTakesBothPathsAsTyped) {
  files.OnInitDialog(&segment);
  // The texts go in edit order, suspended load first. Both are relative names and stay exactly as
  // given; they are not resolved against the case folder.
  files.ReadEdits({"typed.sbc", "typed.bbc"});
  EXPECT_EQ(files.suspendedLoadFile, "typed.sbc");
  EXPECT_EQ(files.bedloadFile, "typed.bbc");
  EXPECT_EQ(files.Text(SedimentBoundaryEdit::kSuspendedLoadFile), "typed.sbc");
  EXPECT_EQ(files.Text(SedimentBoundaryEdit::kBedloadFile), "typed.bbc");
  // The type follows imports, not typing.
  EXPECT_EQ(files.sedimentType, 0);
}

}  // namespace
