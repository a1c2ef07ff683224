/*
 * Checks how a boundary series file is picked, validated, copied into the case folder and shown in
 * the series sheet. The import tests queue an answer for the file dialog, run the import against a
 * temporary project and then compare result, settings, messages and the bytes on disk. The display
 * tests install a recording editor in place of the sheet and look at the series it is handed. That
 * editor is installed globally, so the fixture must take it out again before it is destroyed.
 */
#include "dialogs/BoundarySeriesImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MessageExpectations.h"
#include "RecordingSeriesEditor.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"

namespace {

using K = BoundarySeriesKind;

// The first line gives the number of rows, here three, and each row has three columns. The import
// reports that column count, and the display needs it to read the file back.
const char* const kHydrograph = "3\n0 10 1\n60 20 2\n120 30 3\n";
// The first line gives the number of size classes and then the number of rows. Each row holds two
// values and one fraction per class, so two classes make four entries. The tabs at the line ends
// and the CR LF pairs show that a copy keeps the bytes and isn't written anew from parsed numbers.
const char* const kSediment = "2\t2\r\n0\t2.5\t0.3\t0.7\t\r\n3600\t5\t0.4\t0.6\t\r\n";

// A project "river" whose second case folder exists, with a picked file's folder beside it.
class BoundarySeriesImportTest : public ::testing::Test {
 protected:
  // The scripted platform reports its failures through the callback, which turns them into
  // failures of the running test. The class count of 2 matches the sediment sample, so that file
  // is accepted unless a test brings another one.
  BoundarySeriesImportTest()
      : platform([](const std::string& failure) { ADD_FAILURE() << failure; }) {
    settings.projectBasePath = folder.File("river");
    settings.caseNumber = 2;
    settings.sizeClassCount = 2;
    std::filesystem::create_directory(CaseFolder());
    std::filesystem::create_directory(folder.File("picks"));
  }

  // The case folder's name is the project's base path followed by "_Case-" and the number: "river"
  // and 2 give "river_Case-2". The import has to arrive at the same name from the settings.
  std::string CaseFolder() const { return folder.File("river_Case-2"); }
  std::string CaseFile(const std::string& name) const { return CaseFolder() + "/" + name; }
  std::string Pick(const std::string& name, const std::string& bytes) const {
    return folder.Write("picks/" + name, bytes);
  }
  // Sorted, because a directory iterator yields its entries in no specified order and the tests
  // compare whole lists.
  std::vector<std::string> CaseFolderNames() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CaseFolder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The answer must be queued first, since the import asks for the file while it runs. An empty
  // optional plays the user's cancel.
  BoundarySeriesImport Import(K kind, const std::optional<std::string>& picked) {
    platform.QueueFileName(picked);
    return ImportBoundarySeriesFile(kind, settings);
  }

  CTempFolder folder;
  CScriptedPlatform platform;
  CGlobalSettings settings;
};

// The title, filter and default extension all follow from the kind. A cancel gives an unaccepted
// result with an empty path, shows no message and leaves the case folder empty.
TEST_F(BoundarySeriesImportTest, EachKindAsksForItsOwnFilesAndACancelEndsSilently) {
  const struct {
    K kind;
    const char* title;
    const char* filter;
    const char* extension;
  } cases[] = {
      {K::kHydrograph, "Open a Discharge Hydrograph File",
       "Discharge Hydrograph Files (*.dhg)|*.dhg||", "dhg"},
      {K::kRatingCurve, "Open a Rating Curve File", "Rating Curve Files (*.rcv)|*.rcv||", "rcv"},
      {K::kStageHydrograph, "Open a Stage Hydrograph File",
       "Stage Hydrograph Files (*.shg)|*.shg||", "shg"},
      {K::kSuspendedLoad, "Open a Suspended Sediment File",
       "Suspended Sediment Files (*.sbc)|*.sbc||", "sbc"},
      {K::kBedload, "Open a Bedload Sediment File", "Bedload Sediment Files (*.bbc)|*.bbc||",
       "bbc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The platform keeps its records over all the cases, so each pass counts from where the last
    // one ended.
    const std::size_t asked = platform.FileDialogs().size();
    const BoundarySeriesImport result = Import(c.kind, std::nullopt);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.path, "");
    ASSERT_EQ(platform.FileDialogs().size(), asked + 1);
    const FileDialogRecord& dialog = platform.FileDialogs().back();
    EXPECT_FALSE(dialog.save);
    EXPECT_EQ(dialog.request.title, c.title);
    EXPECT_EQ(dialog.request.filter, c.filter);
    EXPECT_EQ(dialog.request.defaultExtension, c.extension);
  }
  EXPECT_TRUE(platform.Messages().empty());
  EXPECT_TRUE(CaseFolderNames().empty());
}

// A refusal may bring more than one message, and they must appear in the listed order. Whatever
// the reason, the case folder stays empty and the settings keep their empty file names.
TEST_F(BoundarySeriesImportTest, ARefusedFileShowsEachMessageAndCopiesNothing) {
  struct Shown {
    const char* text;
    const char* caption;
  };
  const struct {
    const char* what;
    K kind;
    std::string bytes;  // empty: the file is missing
    std::vector<Shown> messages;
  } cases[] = {
      {"a missing hydrograph",
       K::kHydrograph,
       "",
       {{"File could not be opened.", "QOVA_GUI-Discharge Hydrograph File Error"}}},
      {"a hydrograph row short",
       K::kHydrograph,
       "3\n0 10\n60 20\n",
       {{"The number of hydrograph entries must be equal to the number given in the first "
         "column.",
         "QOVA_GUI-Discharge Hydrograph File Error"}}},
      {"a rating curve row too many",
       K::kRatingCurve,
       "1\n10 1\n20 2\n",
       {{"The number of hydrograph entries must be equal to the number given in the first "
         "column.",
         "QOVA_GUI-Rating Curve File Error"}}},
      {"a stage row of three",
       K::kStageHydrograph,
       "2\n0 1\n\n60 2 3\n",
       {{"Line No. 4 should contain two entries.", "QOVA_GUI-Stage Hydrograph File Error"}}},
      {"a suspended-load row too long in a case of other classes",
       K::kSuspendedLoad,
       "3 1\n0 1 0.2 0.3 0.5 9\n",
       {{"Line No. 2 should contain 5  entries.", "QOVA_GUI-Suspended Sediment BC File Error"},
        {"The size classes in sbc file are incompatiable with the defined size classes!",
         "QOVA_GUI-Error"}}},
      {"a bedload file of other classes",
       K::kBedload,
       "1 1\n0 1 1\n",
       {{"The size classes in bbc file are incompatiable with the defined size classes!",
         "QOVA_GUI-Error"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t before = platform.Messages().size();
    // The platform has to know about each message box before the import opens it, so one notice is
    // announced per expected message. The check for unused answers at the end shows that none was
    // announced in vain.
    for (std::size_t i = 0; i < c.messages.size(); ++i) platform.ExpectNotice();
    const std::string picked = c.bytes.empty() ? folder.File("picks/gone") : Pick("bad", c.bytes);
    const BoundarySeriesImport result = Import(c.kind, picked);
    EXPECT_FALSE(result.accepted);
    // An assertion, not an expectation, because the loop below indexes the records by these
    // counts.
    ASSERT_EQ(platform.Messages().size(), before + c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i)
      ExpectMessage(platform, before + i, c.messages[i].text, c.messages[i].caption);
    // The user's own file must be unchanged after a refusal. The missing file has no bytes to
    // compare.
    if (!c.bytes.empty()) {
      EXPECT_EQ(CTempFolder::Read(picked), c.bytes);
    }
  }
  EXPECT_TRUE(CaseFolderNames().empty());
  EXPECT_EQ(settings.suspendedBcFile, "");
  EXPECT_EQ(settings.bedloadBcFile, "");
  EXPECT_EQ(platform.UnusedAnswers(), 0u);
}

// The result's path is that of the copy in the case folder, not of the picked file. Both must hold
// the same bytes afterwards, so the import copies and doesn't move.
TEST_F(BoundarySeriesImportTest, AnAcceptedSeriesIsCopiedIntoTheCaseUnderItsOwnName) {
  const std::string picked = Pick("flood.dhg", kHydrograph);
  const BoundarySeriesImport result = Import(K::kHydrograph, picked);
  EXPECT_TRUE(result.accepted);
  EXPECT_EQ(result.path, CaseFile("flood.dhg"));
  EXPECT_EQ(result.columns, 3);
  EXPECT_EQ(CTempFolder::Read(result.path), kHydrograph);
  EXPECT_EQ(CTempFolder::Read(picked), kHydrograph);

  const BoundarySeriesImport curve = Import(K::kRatingCurve, Pick("weir.rcv", "1\n10 1\n"));
  EXPECT_TRUE(curve.accepted);
  EXPECT_EQ(curve.path, CaseFile("weir.rcv"));
  // The rating curve's rows have two columns, yet the result reports 0, while the hydrograph above
  // reported its 3. Callers can't rely on this number for every kind.
  EXPECT_EQ(curve.columns, 0);
  EXPECT_EQ(CaseFolderNames(), (std::vector<std::string>{"flood.dhg", "weir.rcv"}));
  EXPECT_EQ(settings.suspendedBcFile, "") << "only a sediment file becomes the current one";
  EXPECT_TRUE(platform.Messages().empty());
}

// A sediment file is copied twice: under its own name, which becomes the current file in the
// settings, and under the project's name. The kinds differ when the project copy exists already:
// "river.sbc" is overwritten, "river.bbc" keeps its old bytes.
TEST_F(BoundarySeriesImportTest, ASuspendedLoadReplacesTheProjectCopyAndABedloadKeepsIt) {
  folder.Write("river_Case-2/river.sbc", "old suspended");
  folder.Write("river_Case-2/river.bbc", "old bedload");
  const BoundarySeriesImport suspended = Import(K::kSuspendedLoad, Pick("upper.sbc", kSediment));
  ASSERT_TRUE(suspended.accepted);
  EXPECT_EQ(suspended.path, CaseFile("upper.sbc"));
  EXPECT_EQ(settings.suspendedBcFile, CaseFile("upper.sbc"));
  EXPECT_EQ(CTempFolder::Read(CaseFile("upper.sbc")), kSediment);
  EXPECT_EQ(CTempFolder::Read(CaseFile("river.sbc")), kSediment);

  const BoundarySeriesImport bedload = Import(K::kBedload, Pick("upper.bbc", kSediment));
  ASSERT_TRUE(bedload.accepted);
  EXPECT_EQ(bedload.path, CaseFile("upper.bbc"));
  EXPECT_EQ(settings.bedloadBcFile, CaseFile("upper.bbc"));
  EXPECT_EQ(CTempFolder::Read(CaseFile("upper.bbc")), kSediment);
  EXPECT_EQ(CTempFolder::Read(CaseFile("river.bbc")), "old bedload");
  // The two sediment kinds have separate settings, so the bedload import must not disturb the
  // suspended file set before.
  EXPECT_EQ(settings.suspendedBcFile, CaseFile("upper.sbc"));
  EXPECT_TRUE(platform.Messages().empty());
}

// The counterpart of the test above: with no "river.bbc" in place, the bedload import creates it.
// The settings still name "lower.bbc", not the project copy.
TEST_F(BoundarySeriesImportTest, ABedloadWithoutAProjectCopyMakesOne) {
  const BoundarySeriesImport bedload = Import(K::kBedload, Pick("lower.bbc", kSediment));
  ASSERT_TRUE(bedload.accepted);
  EXPECT_EQ(CTempFolder::Read(CaseFile("river.bbc")), kSediment);
  EXPECT_EQ(CTempFolder::Read(CaseFile("lower.bbc")), kSediment);
  EXPECT_EQ(settings.bedloadBcFile, CaseFile("lower.bbc"));
}

// When source and target are the same file, no copy is needed and the picked path is returned as
// it is. The bytes are compared afterwards, since a copy onto itself could empty the file.
TEST_F(BoundarySeriesImportTest, AFilePickedInsideTheCaseFolderKeepsItsPathAndBytes) {
  const std::string hydrograph = folder.Write("river_Case-2/flood.dhg", kHydrograph);
  const BoundarySeriesImport flow = Import(K::kHydrograph, hydrograph);
  ASSERT_TRUE(flow.accepted);
  EXPECT_EQ(flow.path, hydrograph);
  EXPECT_EQ(CTempFolder::Read(hydrograph), kHydrograph);

  // The project's own file is both copies' target: neither is made.
  const std::string own = folder.Write("river_Case-2/river.sbc", kSediment);
  const BoundarySeriesImport suspended = Import(K::kSuspendedLoad, own);
  ASSERT_TRUE(suspended.accepted);
  EXPECT_EQ(suspended.path, own);
  EXPECT_EQ(settings.suspendedBcFile, own);
  EXPECT_EQ(CTempFolder::Read(own), kSediment);
  // The folder listing proves that the import left no further file under another name.
  EXPECT_EQ(CaseFolderNames(), (std::vector<std::string>{"flood.dhg", "river.sbc"}));

  // A bedload file of another name in the case folder gives the project copy only.
  const std::string lower = folder.Write("river_Case-2/lower.bbc", kSediment);
  const BoundarySeriesImport bedload = Import(K::kBedload, lower);
  ASSERT_TRUE(bedload.accepted);
  EXPECT_EQ(bedload.path, lower);
  EXPECT_EQ(CTempFolder::Read(lower), kSediment);
  EXPECT_EQ(CTempFolder::Read(CaseFile("river.bbc")), kSediment);
}

// The kind's extension is appended, not put in place of the old one: "river.nsg" picked as a
// hydrograph becomes "river.nsg.dhg". Were the name kept, the copy would overwrite the case's own
// node strings, and the same holds for "river.geo".
TEST_F(BoundarySeriesImportTest, ANameWithoutTheKindsExtensionGetsItAndNoCaseFileIsReplaced) {
  folder.Write("river_Case-2/river.nsg", "the node strings");
  folder.Write("river_Case-2/river.geo", "the mesh");
  const struct {
    K kind;
    const char* picked;
    const char* copy;
    std::string bytes;
  } cases[] = {
      {K::kHydrograph, "flow.txt", "flow.txt.dhg", kHydrograph},
      {K::kHydrograph, "river.nsg", "river.nsg.dhg", kHydrograph},
      {K::kStageHydrograph, "river.geo", "river.geo.shg", "1\n0 1\n"},
      // Names are matched exactly: an upper-case extension is not the kind's.
      {K::kSuspendedLoad, "upper.SBC", "upper.SBC.sbc", kSediment},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked);
    const BoundarySeriesImport result = Import(c.kind, Pick(c.picked, c.bytes));
    ASSERT_TRUE(result.accepted);
    EXPECT_EQ(result.path, CaseFile(c.copy));
    EXPECT_EQ(CTempFolder::Read(result.path), c.bytes);
  }
  // The two files written at the start must still have their first contents after all four
  // imports.
  EXPECT_EQ(CTempFolder::Read(CaseFile("river.nsg")), "the node strings");
  EXPECT_EQ(CTempFolder::Read(CaseFile("river.geo")), "the mesh");
  EXPECT_EQ(settings.suspendedBcFile, CaseFile("upper.SBC.sbc"));
}

// Notes the names and ids of the series while they live.
class CNamingSeriesEditor : public CRecordingSeriesEditor {
 public:
  // Names and ids are read before the base class takes over, while the series are certain to
  // exist. A missing series is noted with an empty name and the id -2, which can't be confused
  // with the expected ids 0 and 1.
  TimeSeriesEditResult Edit(const TimeSeriesEdit& edit) override {
    names.push_back(
        {edit.times ? edit.times->GetName() : "", edit.values ? edit.values->GetName() : ""});
    ids.push_back({edit.times ? edit.times->GetId() : -2, edit.values ? edit.values->GetId() : -2});
    return CRecordingSeriesEditor::Edit(edit);
  }
  // One entry per call, in step with the requests that the base class records, so `back()` of each
  // belongs to the same showing.
  std::vector<std::pair<std::string, std::string>> names;
  std::vector<std::pair<int, int>> ids;
};

class BoundarySeriesDisplayTest : public ::testing::Test {
 protected:
  // The installed editor is a pointer to a member of this fixture. The destructor's body runs
  // before the members are destroyed, so the global pointer is cleared while the editor still
  // exists.
  BoundarySeriesDisplayTest() { InstallTimeSeriesEditor(&editor); }
  ~BoundarySeriesDisplayTest() override { InstallTimeSeriesEditor(nullptr); }

  CTempFolder folder;
  CNamingSeriesEditor editor;
};

// The first file column becomes the times and the second the values. The hydrograph has a third
// column, which must be skipped: its rows 0 10 1, 60 20 2 and 120 30 3 give the values 10, 20 and
// 30, so the column count passed in has to be right.
TEST_F(BoundarySeriesDisplayTest, TheSeriesShowsUnderItsKindsTitleAndNamesAndTheFileStays) {
  const struct {
    K kind;
    const char* bytes;
    int columns;
    const char* title;
    const char* x;
    const char* y;
    std::vector<double> times, values;
  } cases[] = {
      {K::kHydrograph,
       kHydrograph,
       3,
       "Discharge Hydrograph",
       "f1",
       "f2",
       {0, 60, 120},
       {10, 20, 30}},
      {K::kRatingCurve,
       "2\n100 1.5\n200 2.5\n",
       2,
       "Rating Curve",
       "Discharge",
       "Stage",
       {100, 200},
       {1.5, 2.5}},
      {K::kStageHydrograph,
       "2\n0 1.5\n3600 2.5\n",
       2,
       "Stage Hydrograph",
       "Time",
       "value",
       {0, 3600},
       {1.5, 2.5}},
  };
  // The user types into the sheet and keeps it: nothing of that reaches the file.
  editor.firstValue = 99.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The same file name without an extension serves all three kinds, which shows that the title
    // and names depend on the kind passed in and not on the file.
    const std::string path = folder.Write("shown", c.bytes);
    const std::size_t shown = editor.requests.size();
    ShowBoundarySeries(c.kind, path, c.columns);
    ASSERT_EQ(editor.requests.size(), shown + 1);
    const TimeSeriesEdit& request = editor.requests.back();
    EXPECT_EQ(request.title, c.title);
    EXPECT_EQ(request.rows, static_cast<int>(c.times.size()));
    // The sheet gets two columns even for the hydrograph with its three, because only one pair of
    // series is shown.
    EXPECT_EQ(request.columns, 2);
    EXPECT_EQ(request.field, nullptr);
    // The names are taken from the editor's own notes, as the series behind the request may be
    // gone once the call has returned.
    EXPECT_EQ(editor.names.back(), std::make_pair(std::string(c.x), std::string(c.y)));
    EXPECT_EQ(editor.ids.back(), std::make_pair(0, 1));
    EXPECT_EQ(editor.seenTimes, c.times);
    EXPECT_EQ(editor.seenValues, c.values);
    // The editor changed a value and kept it, so equal bytes here mean that the edited series
    // isn't written back.
    EXPECT_EQ(CTempFolder::Read(path), c.bytes);
  }
}

// Three files give no rows: one doesn't exist, one declares zero rows, and one declares 99999999
// but holds a single row. The last must be refused as a whole and not shown with what little it
// has.
TEST_F(BoundarySeriesDisplayTest, NothingShowsForAFileWithoutRowsOrWithoutAnEditor) {
  ShowBoundarySeries(K::kHydrograph, folder.File("gone.dhg"), 2);
  ShowBoundarySeries(K::kRatingCurve, folder.Write("empty.rcv", "0\n"), 2);
  ShowBoundarySeries(K::kStageHydrograph, folder.Write("huge.shg", "99999999\n0 1\n"), 2);
  EXPECT_TRUE(editor.requests.empty());
  // The file that follows is a good one, so the missing editor is the only reason left for nothing
  // to be shown.
  InstallTimeSeriesEditor(nullptr);
  ShowBoundarySeries(K::kStageHydrograph, folder.Write("fine.shg", "1\n0 1\n"), 2);
  EXPECT_TRUE(editor.requests.empty());
}

}  // namespace
