/*
 * Drives OnOpenDocument with real files in temporary folders and checks what an open leaves in the
 * global settings, among the messages and on disk. The fixture points the global settings at its
 * own object, fills it with a made-up shown project and records a snapshot whenever the document
 * asks for that project to be saved. An accepted open has to save the old project before it puts
 * the new base path in place; a refused one has to leave settings and files as they were. Answers
 * and expected notices are queued on the test platform before the open that uses them.
 */
#include "project/GeometryDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MessageExpectations.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"

namespace {

// A 2 x 2 mesh the geometry check accepts.
constexpr const char* kGeometry =
    "2\t2\n0 0 1 1 0 0.03\n1 0 1 1 0 0.03\n0 1 1 1 0 0.03\n1 1 1 1 0 0.03\n";

// Spelled with an underscore, while the caption of the case-folder question has a hyphen
// ("QOVA-GUI-Question"). Captions are compared exactly, so the two spellings must not be unified
// here alone.
constexpr const char* kOpenErrorCaption = "QOVA_GUI-New Case Open Error";
constexpr const char* kExtensionMessage = "Can only open file with .geo or .lof extension!";
// Compared character by character, the blank before the line break included.
constexpr const char* kCaseFolderQuestion =
    "Cannot open Geo file in Case directory! \nDo you want to switch to the parent directory?";

// Fields of the project shown before the open, each one that a reset or the check changes.
struct ShownProject {
  std::string base;
  int loaded;
  int modelMode;
  std::string caseName;
  int headerCount;
  std::vector<std::string> shapes;
  double originX;
  // Compares member by member, the double exactly. A field added to the struct joins the
  // comparison by itself, but Snapshot has to fill it and PrintTo has to print it.
  bool operator==(const ShownProject&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failed comparison. Of
// the shapes it prints the count, so two lists of equal length with different names look alike in
// the output.
void PrintTo(const ShownProject& p, std::ostream* out) {
  *out << "{" << p.base << ", loaded " << p.loaded << ", mode " << p.modelMode << ", " << p.caseName
       << ", header " << p.headerCount << ", " << p.shapes.size() << " shapes, origin " << p.originX
       << "}";
}

// Fills ShownProject by position, so the order here must follow the order of its fields. Strings
// and the list are copied; later changes to the settings do not reach a snapshot already taken.
ShownProject Snapshot(const CGlobalSettings& s) {
  return {s.projectBasePath, s.dataLoaded,     s.modelMode, s.meshRunName,
          s.geoHeaderCount,  s.shapeFileNames, s.originX};
}

// A temporary folder whose file names may hold folders ("case/river.geo").
class CFiles {
 public:
  // Without an argument the folder starts empty, as the fixture's own does; the table tests pass
  // the files of a case and get a new folder for each.
  explicit CFiles(const std::vector<std::pair<const char*, const char*>>& files = {}) {
    for (const auto& [name, bytes] : files) Write(name, bytes);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    // For a name with a folder in it, such as "river_Case-2/river.geo", the folder has to exist
    // before the file can be written. For a plain name the parent is the temporary folder itself,
    // which create_directories accepts as it is.
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    return m_folder.Write(name, bytes);
  }
  std::string Path(const std::string& name) const { return m_folder.File(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Path(name)); }
  std::string Read(const std::string& name) const { return CTempFolder::Read(Path(name)); }

 private:
  CTempFolder m_folder;
};

// Refuses every move, as a file system that will not rename would.
class CStuckDocument : public CGeometryDocument {
 protected:
  // Returns false without touching the disk, which sends the open down its path for a failed
  // rename even though the target name is free.
  bool MoveFile(const std::string&, const std::string&) override { return false; }
};

class GeometryDocument : public ::testing::Test {
 protected:
  // The old pointer is read in the initialiser list, before the body redirects the global to this
  // fixture's settings. The values set below differ from what an accepted open leaves (dataLoaded
  // goes from 1 to 0, for one), so a reset that should not have happened shows up in a comparison.
  GeometryDocument() : m_previous(g_pGlobalSettings) {
    g_pGlobalSettings = &settings;
    settings.projectBasePath = "/shown/lake";
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.meshRunName = "Case-3";
    settings.geoHeaderCount = 3;
    settings.shapeFileNames = {"/shown/roads.shp"};
    settings.originX = 12.5;
    // Taken after the last assignment above; any earlier and it would hold defaults, and the
    // refused opens would be compared with the wrong state.
    shown = Snapshot(settings);
    // The snapshot is made inside the callback, so it shows the settings at the moment of the save
    // and not after the open has finished.
    document.SetSaveShownProject([this] { saves.push_back(Snapshot(settings)); });
  }
  // Runs before the members are destroyed, so the global no longer points at settings when that
  // object goes away.
  ~GeometryDocument() override { g_pGlobalSettings = m_previous; }

  CGlobalSettings settings;
  ShownProject shown;
  CFiles folder;
  CTestPlatform platform;
  CGeometryDocument document;
  std::vector<ShownProject> saves;  // what the settings held each time the shown project saved

 private:
  CGlobalSettings* m_previous;
};

// Accepted opens: the base path left for the view, and the file that stands for the project.
TEST_F(GeometryDocument, AcceptedOpenLeavesTheBasePathOfTheFileThatStandsForTheProject) {
  // Names in files, opened, base and standsFor are relative to the folder of the case; the test
  // turns them into full paths.
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;
    const char* opened;
    std::optional<MessageAnswer> caseFolderAnswer;  // the question is asked when set
    const char* base;
    const char* standsFor;
  };
  // The folder counts as a case folder when its whole name is the file's name followed by the case
  // part: "river_Case-2" for river.geo, but not "bigriver_Case-2", which merely ends that way.
  // Contents such as "not a mesh" and "not read" would fail the geometry check, so a passing case
  // also proves that those files were not checked.
  const Case cases[] = {
      {"a geometry beside its project",
       {{"river.geo", kGeometry}},
       "river.geo",
       {},
       "river",
       "river.geo"},
      {"a .lof file is never read nor checked",
       {{"river.lof", "not a mesh"}},
       "river.lof",
       {},
       "river",
       "river.lof"},
      {"a case folder of another project is a project of its own",
       {{"other_Case-2/river.geo", kGeometry}},
       "other_Case-2/river.geo",
       {},
       "other_Case-2/river",
       "other_Case-2/river.geo"},
      {"a folder that only ends like a case folder of the project is none",
       {{"bigriver_Case-2/river.geo", kGeometry}},
       "bigriver_Case-2/river.geo",
       {},
       "bigriver_Case-2/river",
       "bigriver_Case-2/river.geo"},
      {"a geometry in its case folder opens the project beside it",
       {{"river.geo", kGeometry}, {"river_Case-2/river.geo", "not read"}},
       "river_Case-2/river.geo",
       MessageAnswer::Yes,
       "river",
       "river_Case-2/river.geo"},
      {"blank runs become one '_', end blanks go, the extension keeps its case",
       {{"my  river .LOF", "lof"}},
       "my  river .LOF",
       {},
       "my_river",
       "my_river.LOF"},
      {"a geometry with blanks is checked under its new name",
       {{"my river.geo", kGeometry}},
       "my river.geo",
       {},
       "my_river",
       "my_river.geo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CFiles files(c.files);
    // The previous case changed both fields. Left alone, the base would no longer match shown.base
    // at the save, and a dataLoaded of 0 would prove nothing.
    settings.projectBasePath = shown.base;
    settings.dataLoaded = 1;
    saves.clear();
    // The platform lives for the whole test and keeps the messages of earlier cases, so counts and
    // indexes are taken from here.
    const std::size_t before = platform.Messages().size();
    if (c.caseFolderAnswer) platform.QueueAnswer(*c.caseFolderAnswer);

    EXPECT_TRUE(document.OnOpenDocument(files.Path(c.opened)));

    EXPECT_EQ(settings.projectBasePath, files.Path(c.base));
    // After a Yes to the question this differs from the base: the base is "river" in the parent
    // folder, while the opened path stays "river_Case-2/river.geo".
    EXPECT_EQ(document.GetOpenedPath(), files.Path(c.standsFor));
    EXPECT_EQ(settings.dataLoaded, 0) << "the settings are those of a new project";
    EXPECT_TRUE(files.Exists(c.standsFor));
    if (c.caseFolderAnswer) {
      ASSERT_EQ(platform.Messages().size(), before + 1);
      ExpectMessage(platform, before, kCaseFolderQuestion, "QOVA-GUI-Question",
                    MessageButtons::YesNo, MessageIcon::Question);
    } else {
      EXPECT_EQ(platform.Messages().size(), before);
    }
    // An assertion that ends the test, because the next line reads saves[0].
    ASSERT_EQ(saves.size(), 1u) << "the shown project is saved once";
    EXPECT_EQ(saves[0].base, shown.base) << "and while its own settings are in place";
  }
}

TEST_F(GeometryDocument, RenamedFileKeepsItsBytesAndTheOldNameIsGone) {
  folder.Write("my  river .geo", kGeometry);
  ASSERT_TRUE(document.OnOpenDocument(folder.Path("my  river .geo")));
  EXPECT_FALSE(folder.Exists("my  river .geo"));
  EXPECT_EQ(folder.Read("my_river.geo"), kGeometry);
}

// Refused opens: one message each (or the declined question), the settings of the shown
// project as they were, nothing saved, and every file where it was.
TEST_F(GeometryDocument, RefusedOpenLeavesTheShownProjectAndEveryFileAsTheyWere) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;
    const char* opened;
    std::optional<MessageAnswer> caseFolderAnswer;
    // Left empty where the message contains the path of the temporary folder; the text is then not
    // compared here.
    std::string text;  // of the last message
    const char* caption;
  };
  // "my notes.txt" must keep its blank, so the extension has to be judged before any renaming.
  // "bad.geo" announces 2 x 2 nodes, which takes four lines, and has one. "dir.geo/inside" makes
  // dir.geo a folder that has a valid extension.
  const Case cases[] = {
      {"another extension",
       {{"notes.txt", "x"}},
       "notes.txt",
       {},
       kExtensionMessage,
       kOpenErrorCaption},
      {"another extension is never renamed",
       {{"my notes.txt", "x"}},
       "my notes.txt",
       {},
       kExtensionMessage,
       kOpenErrorCaption},
      {"the letters without the dot",
       {{"riverxgeo", "x"}},
       "riverxgeo",
       {},
       kExtensionMessage,
       kOpenErrorCaption},
      {"a name too short for an extension",
       {{"geo", "x"}},
       "geo",
       {},
       kExtensionMessage,
       kOpenErrorCaption},
      {"an extension with no name before it",
       {{".geo", kGeometry}},
       ".geo",
       {},
       kExtensionMessage,
       kOpenErrorCaption},
      {"an extension after blanks only",
       {{"  .geo", kGeometry}},
       "  .geo",
       {},
       kExtensionMessage,
       kOpenErrorCaption},
      {"a file that is not there", {}, "absent.geo", {}, "", kOpenErrorCaption},
      {"a folder", {{"dir.geo/inside", "x"}}, "dir.geo", {}, "", kOpenErrorCaption},
      {"a geometry the check refuses",
       {{"bad.geo", "2 2\n0 0 1 1 0 0.03\n"}},
       "bad.geo",
       {},
       "The number of lines in file do not match the Imax and Jmax given.",
       kGeometryReadingErrorCaption},
      {"the case-folder question declined",
       {{"river.geo", kGeometry}, {"river_Case-2/river.geo", kGeometry}},
       "river_Case-2/river.geo",
       MessageAnswer::No,
       kCaseFolderQuestion,
       "QOVA-GUI-Question"},
      {"the case-folder question accepted, but the project has no geometry",
       {{"river_Case-2/river.geo", kGeometry}},
       "river_Case-2/river.geo",
       MessageAnswer::Yes,
       "Geometry file is not present.",
       kGeometryOpenErrorCaption},
      {"blanks removed onto a name that is taken",
       {{"my river.geo", kGeometry}, {"my_river.geo", "the other file"}},
       "my river.geo",
       {},
       "",
       kOpenErrorCaption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CFiles files(c.files);
    saves.clear();
    const std::size_t before = platform.Messages().size();
    if (c.caseFolderAnswer) platform.QueueAnswer(*c.caseFolderAnswer);
    const bool answered = c.caseFolderAnswer.has_value();
    // A declined question ends the open with no further message. Unanswered cases give one notice,
    // Yes gives the question and then a notice, and No gives the question alone.
    const bool noticeFollows = !answered || *c.caseFolderAnswer == MessageAnswer::Yes;
    if (noticeFollows) platform.ExpectNotice();

    EXPECT_FALSE(document.OnOpenDocument(files.Path(c.opened)));

    // Nothing restores the settings between these cases, so a refusal that altered them would also
    // fail the cases after it.
    EXPECT_EQ(Snapshot(settings), shown);
    EXPECT_TRUE(saves.empty());
    // Reading under the original names shows that nothing was renamed or overwritten; where the
    // target name is taken, both files are read.
    for (const auto& [name, bytes] : c.files) EXPECT_EQ(files.Read(name), bytes);
    ASSERT_EQ(platform.Messages().size(), before + (answered ? 1 : 0) + (noticeFollows ? 1 : 0));
    // At least one message is certain here, since a case without a question always expects a
    // notice.
    const MessageRecord& last = platform.Messages().back();
    if (!c.text.empty()) {
      EXPECT_EQ(last.text, c.text);
    }
    EXPECT_EQ(last.caption, c.caption);
    EXPECT_EQ(last.icon, noticeFollows ? MessageIcon::Exclamation : MessageIcon::Question);
  }
}

// Both refusals go to one platform, hence indexes 0 and 1. The second text names my_river.geo, the
// file in the way, whereas a rename that fails names the file that was to be moved.
TEST_F(GeometryDocument, RefusalsNameTheFileTheyCouldNotTake) {
  platform.ExpectNotice();
  EXPECT_FALSE(document.OnOpenDocument(folder.Path("absent.geo")));
  ExpectMessage(platform, 0, "Cannot open the file " + folder.Path("absent.geo") + "!",
                kOpenErrorCaption);

  folder.Write("my river.geo", kGeometry);
  folder.Write("my_river.geo", "the other file");
  platform.ExpectNotice();
  EXPECT_FALSE(document.OnOpenDocument(folder.Path("my river.geo")));
  ExpectMessage(platform, 1,
                "Cannot remove the blanks from the file name!\n" + folder.Path("my_river.geo") +
                    " already exists.",
                kOpenErrorCaption);
}

TEST_F(GeometryDocument, FailedRenameDeletesNothing) {
  // Has no save callback, unlike the fixture's document, so this test looks at the settings and
  // the files and not at saves.
  CStuckDocument stuck;
  folder.Write("my river.geo", kGeometry);
  platform.ExpectNotice();
  EXPECT_FALSE(stuck.OnOpenDocument(folder.Path("my river.geo")));
  ExpectMessage(platform, 0,
                "Cannot remove the blanks from the file name!\n" + folder.Path("my river.geo") +
                    " could not be renamed.",
                kOpenErrorCaption);
  EXPECT_EQ(folder.Read("my river.geo"), kGeometry);
  EXPECT_FALSE(folder.Exists("my_river.geo"));
  EXPECT_EQ(Snapshot(settings), shown);
}

// A later refusal keeps the file of the last accepted open, and the settings it left.
TEST_F(GeometryDocument, RefusalAfterAnOpenKeepsThatOpen) {
  folder.Write("river.geo", kGeometry);
  folder.Write("notes.txt", "x");
  ASSERT_TRUE(document.OnOpenDocument(folder.Path("river.geo")));
  settings.dataLoaded = 1;  // the view loaded it
  // The accepted open has replaced the settings made by the fixture, so the later comparison needs
  // this new snapshot and not shown.
  const ShownProject loaded = Snapshot(settings);
  platform.ExpectNotice();
  EXPECT_FALSE(document.OnOpenDocument(folder.Path("notes.txt")));
  EXPECT_EQ(Snapshot(settings), loaded);
  EXPECT_EQ(document.GetOpenedPath(), folder.Path("river.geo"));
}

}  // namespace
