/*
 * Checks how a CProjectFileContent is stored as an XML project file and read back. Three kinds of
 * test work together: round trips through WriteProjectFile and ReadProjectFile, checks on the
 * exact text written, and hand-written or damaged files given to the reader alone. Expected
 * results start from FullContent or NothingRead and are then altered by a small function for the
 * case at hand. The reader returns no value when the file is absent or not well formed, but a
 * value full of defaults when the file is sound and lacks what was looked for.
 */
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// Every value differs from its neighbours and from 0, and each is exact in six digits, so a
// value read into the wrong field or dropped on the way shows.
CProjectFileContent FullContent() {
  CProjectFileContent content;
  content.files = {"/rivers/meander_Case-1/meander.geo", "/rivers/meander_Case-1/flow_Run-2(0).out",
                   "/rivers/meander_Case-1/sed_Run-3(0).out", "/rivers/aerial.bmp",
                   "/rivers/survey_points.xyz"};
  content.view = {-12.5, 310.25, 4.75, 96.125, 15, -30.5, 275};
  content.general = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1};
  // The colours hold red in the lowest byte, so 0x102030 is red 48, green 32 and blue 16; three
  // different bytes reveal swapped channels.
  content.meshBoundary = {1.5f, 4.25f, 2, 0x102030, 0xff00ff, 0xc8ffc8};
  content.contour = {-2.5, 18.75, 0.5, 12.25, 0.125, 21, 2.5f, 1, 3, 2, 0x0000ff};
  content.vector = {0x00ff00, 22.5, 0.35, 3.5f, 0.75, 2, 3, 1, 4, 5};
  content.legend = {0xfafafa, 0.625, 0.0625, 3, 1, 2, 4, true, 0.875, -0.375};
  // The number 7 has to agree with "Case-7", because the reader derives it from the text after the
  // last dash. Another number would not survive the round trip.
  content.variable = {"Velocity Magnitude", "Flow Results", "Run-2", "Run-3", "Case-7", 7, 1, 6, 1};
  content.shapeFiles = {"/rivers/levee", "/rivers/roads_2019"};
  return content;
}

// Builds the two outer elements as the writer does. The element name must be the one
// ProjectElementName gives for the project name used when reading, or the reader finds none of the
// sections.
std::string Wrap(const std::string& projectElement, const std::string& sections) {
  return "<QOVA_GUI_Project><" + projectElement + ">" + sections + "</" + projectElement +
         "></QOVA_GUI_Project>";
}

// What a file without any readable value gives: numbers 0, texts empty, the first case.
CProjectFileContent NothingRead() {
  CProjectFileContent content;
  // These two go together: a mesh run that is missing or has no dash reads as "Case-1" with number
  // 1, not as an empty text and 0.
  content.variable.meshRun = "Case-1";
  content.variable.caseNumber = 1;
  return content;
}

// Cuts from the opening tag to the end of the closing one, so with "<VIEW>" at 10 and "</VIEW>" at
// 30 it removes 30 + 7 - 10 = 27 characters. A failed ASSERT leaves only this helper, with the
// text unchanged; the calling test runs on and fails overall.
void EraseSection(std::string& text, const std::string& section) {
  const std::size_t begin = text.find("<" + section + ">");
  const std::string close = "</" + section + ">";
  const std::size_t end = text.find(close);
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  text.erase(begin, end + close.size() - begin);
}

// The sections are compared one by one, so that a failure names the section that lost something.
TEST(ProjectFile, EverySectionComesBackAsWritten) {
  CTempFolder folder;
  const std::string path = folder.File("meander.qova");
  const CProjectFileContent written = FullContent();
  ASSERT_TRUE(WriteProjectFile(written, "meander", path));

  const std::optional<CProjectFileContent> read = ReadProjectFile(path, "meander");
  // Stops the test here, since the lines below dereference the optional.
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->files, written.files);
  EXPECT_EQ(read->view, written.view);
  EXPECT_EQ(read->general, written.general);
  EXPECT_EQ(read->meshBoundary, written.meshBoundary);
  EXPECT_EQ(read->contour, written.contour);
  EXPECT_EQ(read->vector, written.vector);
  EXPECT_EQ(read->legend, written.legend);
  EXPECT_EQ(read->variable, written.variable);
  EXPECT_EQ(read->shapeFiles, written.shapeFiles);

  // Writing what was read gives the same bytes.
  const std::string first = CTempFolder::Read(path);
  // The target already exists this time, so this also shows that a save replaces an earlier file.
  ASSERT_TRUE(WriteProjectFile(*read, "meander", path));
  EXPECT_EQ(CTempFolder::Read(path), first);
}

// Fixes the text itself, which a round trip cannot do: a change made alike in writer and reader
// would pass there but break files already saved.
TEST(ProjectFile, WritesTheTreeInFileOrderWithoutDeclarationOrWhitespace) {
  CTempFolder folder;
  const std::string path = folder.File("Site2.qova");
  CProjectFileContent content;
  // Red sits in the lowest byte, so this is expected as Red 64, Green 128 and Blue 255.
  content.meshBoundary.meshColor = 64 + 128 * 256 + 255 * 65536;
  content.meshBoundary.boundaryColor = -1;  // a top byte beyond the three colours is dropped
  // Stored as a percentage: 0.05 is expected in the file as 5.
  content.vector.headLength = 0.05;
  content.view.xMax = 1234567.0;  // beyond six digits
  // Six significant digits with an exponent where needed, so this is expected as 1e-05.
  content.view.yMin = 0.00001;
  ASSERT_TRUE(WriteProjectFile(content, "Site2", path));
  const std::string text = CTempFolder::Read(path);

  // Calling rfind with position 0 tests only the start of the text, so a result of 0 proves that
  // nothing, such as an XML declaration, precedes the root element.
  EXPECT_EQ(
      text.rfind("<QOVA_GUI_Project><Project_Site2><FILES><File Type=\"Mesh\" Path=\"\"/>", 0), 0u)
      << text;
  // Each search starts where the previous section was found, so a section out of order is not
  // found and fails.
  std::size_t at = 0;
  for (const char* section :
       {"<FILES>", "<VIEW>", "<GENERAL>", "<MESH_BND>", "<CONTOUR>", "<VECTOR>", "<LEGEND>",
        "<VARIABLE>", "<SHPFILES>", "</Project_Site2></QOVA_GUI_Project>"}) {
    SCOPED_TRACE(section);
    const std::size_t next = text.find(section, at);
    ASSERT_NE(next, std::string::npos);
    at = next;
  }
  // Looks for fragments anywhere in the text. The last two belong together: without shapefiles the
  // count is 0, yet one ShapeFile_0 entry with an empty path is still written, and the reader must
  // go by the count to ignore it.
  for (const char* piece :
       {"<Size XMIN=\"0\" XMAX=\"1.23457e+06\"/><Size YMIN=\"1e-05\" YMAX=\"0\"/>",
        "<Angle Type=\"X\" Value=\"0\"/>",
        "<Draw Color=\"Mesh Color\" Red=\"64\" Green=\"128\" Blue=\"255\"/>",
        "<Draw Color=\"Bnd Color\" Red=\"255\" Green=\"255\" Blue=\"255\"/>",
        "<Draw Property=\"Head Length\" Value=\"5\"/>",
        "<Draw Property=\"Legend Coord\" X=\"0\" Y=\"0\"/>",
        "<Draw Property=\"Plotting Variable\" Variable=\"\" Parent=\"\"/>",
        "<Draw Property=\"NumShapeFile\" Value=\"0\"/>",
        "<SHPFILES><File Type=\"ShapeFile_0\" Path=\"\"/></SHPFILES>"}) {
    SCOPED_TRACE(piece);
    EXPECT_NE(text.find(piece), std::string::npos) << text;
  }
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

// A blank becomes an underscore, and a name that still holds a character not allowed in an XML
// name falls back to plain "Project". A leading digit is fine because "Project_" comes before it,
// and an empty name leaves just that prefix.
TEST(ProjectFile, ProjectElementNameIsAnXmlNameForEveryProjectName) {
  const struct {
    const char* projectName;
    const char* element;
  } cases[] = {
      {"Site2", "Project_Site2"},
      {"Site(2)", "Project"},
      {"Site)", "Project"},
      {"My Site", "Project_My_Site"},
      {"Reach & Bend", "Project"},
      {"2021-reach.v2", "Project_2021-reach.v2"},
      {"", "Project_"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.projectName);
    EXPECT_EQ(ProjectElementName(c.projectName), c.element);
  }
}

// "Site(2)" and "Reach & Bend" share the element "Project", so reading works as long as both sides
// derive the element from the same project name.
TEST(ProjectFile, ANameThatIsNoXmlNameRoundTripsUnderTheCommonElement) {
  CTempFolder folder;
  const std::string path = folder.File("Site(2).qova");
  ASSERT_TRUE(WriteProjectFile(FullContent(), "Site(2)", path));
  EXPECT_NE(CTempFolder::Read(path).find("<QOVA_GUI_Project><Project><FILES>"), std::string::npos);
  const std::optional<CProjectFileContent> read = ReadProjectFile(path, "Site(2)");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, FullContent());
}

// The reader looks for the element made from the name it is given: "Site(2)" looks for "Project",
// and "site2" fails because case counts. The file itself is sound, so the result has a value, with
// defaults throughout.
TEST(ProjectFile, AFileOfAnotherProjectReadsAsIfEveryValueWereMissing) {
  CTempFolder folder;
  const std::string path = folder.File("Site2.qova");
  ASSERT_TRUE(WriteProjectFile(FullContent(), "Site2", path));
  for (const char* other : {"Site3", "Site(2)", "site2"}) {
    SCOPED_TRACE(other);
    const std::optional<CProjectFileContent> read = ReadProjectFile(path, other);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, NothingRead());
  }
}

// Each row takes one section out of a complete file and applies the same loss to the expected
// content. Comparing the whole content shows that the other sections are untouched.
TEST(ProjectFile, AMissingSectionGivesZeroForItsValuesOnly) {
  const struct {
    const char* section;
    // Changes the full content into what must remain once the section is gone.
    std::function<void(CProjectFileContent&)> lost;
  } cases[] = {
      {"FILES", [](CProjectFileContent& c) { c.files = {}; }},
      {"VIEW", [](CProjectFileContent& c) { c.view = {}; }},
      {"GENERAL", [](CProjectFileContent& c) { c.general = {}; }},
      {"MESH_BND", [](CProjectFileContent& c) { c.meshBoundary = {}; }},
      {"CONTOUR", [](CProjectFileContent& c) { c.contour = {}; }},
      {"VECTOR", [](CProjectFileContent& c) { c.vector = {}; }},
      // The position is not read at all, so the legend keeps its own.
      {"LEGEND", [](CProjectFileContent& c) { c.legend = {}; }},
      {"VARIABLE",
       [](CProjectFileContent& c) {
         c.variable = NothingRead().variable;
         c.shapeFiles.clear();  // "NumShapeFile" went with the section
       }},
      // The count asks for two, but the file holds none.
      {"SHPFILES", [](CProjectFileContent& c) { c.shapeFiles.clear(); }},
  };
  CTempFolder folder;
  const std::string path = folder.File("meander.qova");
  ASSERT_TRUE(WriteProjectFile(FullContent(), "meander", path));
  // Kept intact, so that every row starts from the complete text and losses do not add up.
  const std::string whole = CTempFolder::Read(path);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    std::string text = whole;
    EraseSection(text, c.section);
    // Overwrites the file that path names, which is then read under its matching project name.
    folder.Write("meander.qova", text);
    CProjectFileContent expected = FullContent();
    c.lost(expected);
    const std::optional<CProjectFileContent> read = ReadProjectFile(path, "meander");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, expected);
  }
}

// Each row holds only the elements it is about. Colour bytes wrap, so 320, -1 and 256 give 64, 255
// and 0. For the legend, Y="abc" counts as present and reads as 0, while Y="" counts as missing,
// and then X is dropped as well.
TEST(ProjectFile, HandWrittenFilesReadByKeyNotByPosition) {
  const struct {
    const char* name;
    std::string sections;
    // Applied to NothingRead, so an empty function means that the row must leave no trace in the
    // result.
    std::function<void(CProjectFileContent&)> expect;
  } cases[] = {
      {"legend coordinate X only keeps the legend's place",
       "<LEGEND><Draw Property=\"Legend Coord\" X=\"0.5\"/></LEGEND>", [](CProjectFileContent&) {}},
      {"an empty Y is no coordinate either",
       "<LEGEND><Draw Property=\"Legend Coord\" X=\"0.5\" Y=\"\"/></LEGEND>",
       [](CProjectFileContent&) {}},
      {"both coordinates place the legend, even at 0",
       "<LEGEND><Draw Property=\"Legend Coord\" X=\"0\" Y=\"abc\"/></LEGEND>",
       [](CProjectFileContent& c) { c.legend.hasPosition = true; }},
      {"colour bytes pack red lowest",
       "<MESH_BND><Draw Color=\"Bnd Color\" Red=\"64\" Green=\"128\" Blue=\"255\"/></MESH_BND>",
       [](CProjectFileContent& c) { c.meshBoundary.boundaryColor = 64 + 128 * 256 + 255 * 65536; }},
      {"colour bytes are taken modulo 256",
       "<CONTOUR><Draw Property=\"Line Color\" Red=\"320\" Green=\"-1\" Blue=\"256\"/></CONTOUR>",
       [](CProjectFileContent& c) { c.contour.lineColor = 64 + 255 * 256; }},
      {"head length is a percentage",
       "<VECTOR><Draw Property=\"Head Length\" Value=\"5\"/></VECTOR>",
       [](CProjectFileContent& c) { c.vector.headLength = 0.05; }},
      {"case number after the last dash",
       "<VARIABLE><Draw Property=\"Mesh Run\" Value=\"Case-12\"/></VARIABLE>",
       [](CProjectFileContent& c) {
         // The text after the dash, "12", is the number.
         c.variable.meshRun = "Case-12";
         c.variable.caseNumber = 12;
       }},
      {"a run name with two dashes",
       "<VARIABLE><Draw Property=\"Mesh Run\" Value=\"Old-Case-4x\"/></VARIABLE>",
       [](CProjectFileContent& c) {
         // Only the last dash counts: "4x" follows it, and reading stops at the x, which gives 4.
         c.variable.meshRun = "Old-Case-4x";
         c.variable.caseNumber = 4;
       }},
      {"a mesh run without dash is the first case",
       "<VARIABLE><Draw Property=\"Mesh Run\" Value=\"Case12\"/></VARIABLE>",
       [](CProjectFileContent&) {}},
      {"axis off", "<GENERAL><Draw Property=\"Axis\" Value=\"0\"/></GENERAL>",
       [](CProjectFileContent&) {}},
      {"axis on", "<GENERAL><Draw Property=\"Axis\" Value=\"1\"/></GENERAL>",
       [](CProjectFileContent& c) { c.general.axis = 1; }},
      {"numbers as atoi and atof read them",
       "<GENERAL><Draw Property=\"Light\" Value=\" 1yes\"/></GENERAL>"
       "<VIEW><Angle Type=\"Z\" Value=\"12.5deg\"/><Size YMAX=\"7e1\"/></VIEW>",
       [](CProjectFileContent& c) {
         // The leading blank is skipped and reading stops at the first character that does not
         // fit, so " 1yes" gives 1, "12.5deg" gives 12.5 and "7e1" gives 70.
         c.general.light = 1;
         c.view.rotationZ = 12.5;
         c.view.yMax = 70;
       }},
      {"the first match wins, whatever the element is called",
       "<GENERAL><Item Property=\"Frame\" Value=\"1\"/><Draw Property=\"Frame\" Value=\"0\"/>"
       "<Draw Property=\"frame\" Value=\"0\"/></GENERAL>",
       [](CProjectFileContent& c) { c.general.frame = 1; }},
      {"a size element is found by its attribute",
       "<VIEW><Angle Type=\"X\" XMIN=\"-4\"/><Size XMIN=\"9\" XMAX=\"11\"/></VIEW>",
       [](CProjectFileContent& c) {
         // XMIN and XMAX are looked up separately. The Angle element comes first with an XMIN, so
         // -4 wins over the 9 of the Size element, which still supplies XMAX.
         c.view.xMin = -4;
         c.view.xMax = 11;
       }},
      {"no shapefile when the count is 0",
       "<VARIABLE><Draw Property=\"NumShapeFile\" Value=\"0\"/></VARIABLE>"
       "<SHPFILES><File Type=\"ShapeFile_0\" Path=\"\"/></SHPFILES>",
       [](CProjectFileContent&) {}},
      {"the count decides, paths by their number; a number the file lacks is no file",
       "<VARIABLE><Draw Property=\"NumShapeFile\" Value=\"3\"/></VARIABLE>"
       "<SHPFILES><File Type=\"ShapeFile_1\" Path=\"/b\"/><File Type=\"ShapeFile_0\" Path=\"/a\"/>"
       "<File Type=\"ShapeFile_9\" Path=\"/z\"/></SHPFILES>",
       [](CProjectFileContent& c) {
         // A count of 3 asks for numbers 0, 1 and 2. The result follows the numbers, not the order
         // in the file; 2 is absent and 9 lies beyond the count.
         c.shapeFiles = {"/a", "/b"};
       }},
      {"the first entry of a number wins; keys are matched as written",
       "<VARIABLE><Draw Property=\"NumShapeFile\" Value=\"4\"/></VARIABLE>"
       "<SHPFILES><File Type=\"ShapeFile_2\" Path=\"/c\"/><File Type=\"ShapeFile_2\" Path=\"/x\"/>"
       "<File Type=\"ShapeFile_01\" Path=\"/y\"/><File Type=\"ShapeFile_+1\" Path=\"/y\"/>"
       "<File Type=\"shapefile_1\" Path=\"/y\"/><File Type=\"ShapeFile_\" Path=\"/y\"/>"
       "<Item Type=\"ShapeFile_3\" Path=\"/d\"/></SHPFILES>",
       [](CProjectFileContent& c) {
         // A count of 4 asks for 0 to 3. The first entry for 2 gives "/c", and 3 is found although
         // its element is called Item. "ShapeFile_01" and "ShapeFile_+1" are not taken for number
         // 1, as the key is compared as text.
         c.shapeFiles = {"/c", "/d"};
       }},
      {"an entry without a path and a path listed again are no further files",
       "<VARIABLE><Draw Property=\"NumShapeFile\" Value=\"4\"/></VARIABLE>"
       "<SHPFILES><File Type=\"ShapeFile_0\" Path=\"/a\"/><File Type=\"ShapeFile_1\" Path=\"\"/>"
       "<File Type=\"ShapeFile_2\"/><File Type=\"ShapeFile_3\" Path=\"/a\"/></SHPFILES>",
       [](CProjectFileContent& c) { c.shapeFiles = {"/a"}; }},
      {"a negative count is none",
       "<VARIABLE><Draw Property=\"NumShapeFile\" Value=\"-2\"/></VARIABLE>"
       "<SHPFILES><File Type=\"ShapeFile_0\" Path=\"/a\"/></SHPFILES>",
       [](CProjectFileContent&) {}},
  };
  CTempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Write("Site2.qova", Wrap("Project_Site2", c.sections));
    // Starts afresh for each row, so that one row's expectation does not reach the next.
    CProjectFileContent expected = NothingRead();
    c.expect(expected);
    const std::optional<CProjectFileContent> read = ReadProjectFile(path, "Site2");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, expected);
  }
}

// The count is believed only as far as the file holds shapefile entries.
TEST(ProjectFile, ADamagedShapeFileCountIsBoundedByTheEntriesTheFileHolds) {
  // The three numbered entries are the only ones that should come back.
  std::string entries;
  for (int n = 0; n < 3; ++n)
    entries +=
        "<File Type=\"ShapeFile_" + std::to_string(n) + "\" Path=\"/s" + std::to_string(n) + "\"/>";
  // These raise the number of File elements, but their Type lacks the "ShapeFile_" prefix, so "/p"
  // must not appear in the result.
  for (int n = 0; n < 500; ++n)
    entries += "<File Type=\"S" + std::to_string(n) + "\" Path=\"/p\"/>";
  CTempFolder folder;
  // 2147483647 is the largest 32-bit int, where adding one would overflow. Looking up every number
  // below either count would mean some two billion searches.
  for (const char* count : {"2000000000", "2147483647"}) {
    SCOPED_TRACE(count);
    const std::string path = folder.Write(
        "Site2.qova", Wrap("Project_Site2", "<VARIABLE><Draw Property=\"NumShapeFile\" Value=\"" +
                                                std::string(count) + "\"/></VARIABLE><SHPFILES>" +
                                                entries + "</SHPFILES>"));
    const std::optional<CProjectFileContent> read = ReadProjectFile(path, "Site2");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->shapeFiles, (std::vector<std::string>{"/s0", "/s1", "/s2"}));
  }
}

// The second file opens both elements and closes neither, so it is not well-formed XML. Both cases
// give no value at all, unlike a sound file of another project.
TEST(ProjectFile, NothingIsReadFromAMissingOrBrokenFile) {
  CTempFolder folder;
  EXPECT_FALSE(ReadProjectFile(folder.File("absent.qova"), "absent").has_value());
  const std::string broken = folder.Write("broken.qova", "<QOVA_GUI_Project><Project_broken>");
  EXPECT_FALSE(ReadProjectFile(broken, "broken").has_value());
}

// A save first writes a new file beside the target, so when no name for it is free the save
// reports failure and the old project file keeps its bytes.
TEST(ProjectFile, AFailedSaveKeepsTheOldFile) {
  CTempFolder folder;
  const std::string path = folder.Write("meander.qova", "old project file");
  // Every name a new file beside it could take is in use.
  folder.Write("meander.qova.part", "");
  // Together with the plain ".part" above, this takes the numbered names from 1 to 99.
  for (int n = 1; n < 100; ++n) folder.Write("meander.qova.part" + std::to_string(n), "");
  EXPECT_FALSE(WriteProjectFile(FullContent(), "meander", path));
  EXPECT_EQ(CTempFolder::Read(path), "old project file");

  // A missing folder makes the save fail; it is not created along the way.
  EXPECT_FALSE(WriteProjectFile(FullContent(), "meander", folder.File("absent/meander.qova")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("absent")));
}

// Only a geometry that is exactly the base path plus ".geo" is redirected into the "_Case-1"
// folder. The copy of another case, a geometry with another name and an empty path come back
// unchanged.
TEST(ProjectFile, AGeometryBesideTheProjectFileIsRecordedAsTheFirstCasesCopy) {
  EXPECT_EQ(ProjectFileMeshPath("/rivers/meander.geo", "/rivers/meander"),
            "/rivers/meander_Case-1/meander.geo");
  for (const char* kept : {"/rivers/meander_Case-3/meander.geo", "/rivers/other.geo", ""}) {
    SCOPED_TRACE(kept);
    EXPECT_EQ(ProjectFileMeshPath(kept, "/rivers/meander"), kept);
  }
}

}  // namespace
