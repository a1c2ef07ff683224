/*
 * Takes an XML document through its cycle: a flat list of entries is sized, filled and built into
 * a DOM, saved, loaded into a second document and searched for attributes by section and key.
 * Build and Lookup wrap the two ends of that cycle. Initialize has to come before entries are set
 * or a file is loaded. The remaining tests feed in files that do not parse, entries that cannot be
 * applied and paths that cannot be written; the error text goes to standard output, so they
 * capture it there.
 */
#include "project/XmlDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// One row of the flat list. An open uses only the name, and an attribute uses name and value and
// belongs to the element open at that point. A close leaves both empty, because it ends the
// innermost open element.
struct Entry {
  int kind;
  std::string name;
  std::string value;
};

constexpr int kOpen = CXmlDocument::kOpenElement;
constexpr int kClose = CXmlDocument::kCloseElement;
constexpr int kAttribute = CXmlDocument::kAttribute;

// Writes the list as the project-file writer does: the entries, then the end marker.
bool Build(CXmlDocument& document, const std::vector<Entry>& entries) {
  const int count = static_cast<int>(entries.size());
  document.Initialize(count);
  for (int i = 0; i < count; ++i)
    document.SetEntry(i, entries[i].kind, entries[i].name, entries[i].value);
  // The marker goes at index count, one past the entries announced to Initialize, which keeps a
  // spare slot for it.
  document.SetEntry(count, CXmlDocument::kEndOfList, "", "");
  return document.BuildDom();
}

// <QOVA><Project><View .../><Display>properties</Display></Project></QOVA>
const std::vector<Entry> kProjectEntries = {
    {kOpen, "QOVA", ""},
    {kOpen, "reach", ""},
    {kAttribute, "Version", "1"},
    {kOpen, "View", ""},
    {kOpen, "Extent", ""},
    {kAttribute, "XMin", "-12.5"},
    {kClose, "", ""},
    {kOpen, "Extent", ""},
    {kAttribute, "XMax", "310"},
    {kClose, "", ""},
    {kClose, "", ""},
    {kOpen, "Display", ""},
    {kOpen, "Item", ""},
    {kAttribute, "Property", "Contour"},
    {kAttribute, "Value", "1"},
    {kAttribute, "Value", "2"},  // the same name again replaces the value
    {kClose, "", ""},
    {kOpen, "Item", ""},
    {kAttribute, "Property", "Font"},
    {kAttribute, "Value", "Sans <bold> & \"quoted\"\nnext line"},
    {kClose, "", ""},
    {kOpen, "Item", ""},
    {kAttribute, "Property", ""},
    {kAttribute, "Value", "empty key"},
    {kClose, "", ""},
    {kClose, "", ""},
    {kClose, "", ""},
    {kClose, "", ""},
};

// Fixes the two outer elements. With mode 1 the calls below pick the child of the section whose
// key attribute equals keyValue and return its wanted attribute. With mode 0 they get the wanted
// attribute from the first child that has it, even when the key is empty.
std::string Lookup(const CXmlDocument& document, const std::string& section, const std::string& key,
                   const std::string& keyValue, const std::string& wanted, int mode) {
  return document.GetAttributeValue("QOVA", "reach", section, key, keyValue, wanted, mode);
}

TEST(XmlDocument, BuiltSavedLoadedAndLookedUp) {
  CTempFolder folder;
  const std::string path = folder.File("reach.qova");
  {
    CXmlDocument written;
    ASSERT_TRUE(Build(written, kProjectEntries));
    ASSERT_EQ(written.Save(path), 1);
  }
  const std::string bytes = CTempFolder::Read(path);
  EXPECT_EQ(bytes.rfind("<QOVA>", 0), 0u) << bytes;  // no declaration in front
  EXPECT_EQ(bytes.find("<?"), std::string::npos);

  CXmlDocument read;
  read.Initialize(0);
  ASSERT_EQ(read.Load(path), 1);
  EXPECT_EQ(Lookup(read, "View", "XMin", "XMin", "XMin", 0), "-12.5");
  // XMax is in the second Extent, so the search has to go on past the first, which has only XMin.
  EXPECT_EQ(Lookup(read, "View", "XMax", "XMax", "XMax", 0), "310");
  EXPECT_EQ(Lookup(read, "Display", "Property", "Contour", "Value", 1), "2");
  // The line break survives only if it is written as a character reference: an XML parser turns a
  // raw one inside an attribute into a blank.
  EXPECT_EQ(Lookup(read, "Display", "Property", "Font", "Value", 1),
            "Sans <bold> & \"quoted\"\nnext line");
  // An empty key value is a real value to match, not a wildcard: it finds the item whose Property
  // is empty, not the first item.
  EXPECT_EQ(Lookup(read, "Display", "Property", "", "Value", 1), "empty key");
  // Version belongs to the reach element itself, not to a child of Display, so a search of that
  // section must not reach up to it.
  EXPECT_EQ(read.GetAttributeValue("QOVA", "reach", "Display", "", "", "Version", 0), "");
}

TEST(XmlDocument, LookupsThatFindNothingGiveEmptyText) {
  CXmlDocument document;
  // Asked before Initialize and before any build, when there is no tree to search.
  EXPECT_EQ(document.GetAttributeValue("QOVA", "reach", "View", "XMin", "XMin", "XMin", 0), "");
  Build(document, kProjectEntries);
  struct Case {
    std::string root, project, section, key, keyValue, wanted;
    int mode;
  } cases[] = {
      {"QOVA", "reach", "Shapefiles", "Name", "a", "Path", 1},           // section missing
      {"QOVA", "other", "View", "XMin", "XMin", "XMin", 0},              // project missing
      {"Other", "reach", "View", "XMin", "XMin", "XMin", 0},             // root missing
      {"QOVA", "reach", "Display", "Property", "contour", "Value", 1},   // case differs
      {"QOVA", "reach", "Display", "Property", "Contour", "Colour", 1},  // match lacks it
      {"QOVA", "reach", "View", "XMin", "XMin", "YMin", 0},
      {"", "", "", "", "", "", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(document.GetAttributeValue(c.root, c.project, c.section, c.key, c.keyValue, c.wanted,
                                         c.mode),
              "")
        << c.root << "/" << c.project << "/" << c.section << " " << c.keyValue;
}

TEST(XmlDocument, UntrustedFileWithCommentsTextAndDuplicatesIsReadSafely) {
  CTempFolder folder;
  const std::string path = folder.Write(
      "reach.qova",
      "<!DOCTYPE QOVA [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n"
      "<QOVA><?reach pi?><!-- a comment --><reach>loose text"
      "<Display><!-- Item Property=\"Contour\" Value=\"9\" -->text<![CDATA[x]]>"
      "<Item Property=\"Contour\" Value=\"first\" Value=\"twice\"/>"
      "<Item Property=\"Contour\" Value=\"second\"/>"
      "<Item Property=\"Leak\" Value=\"&secret;\"/>"
      "</Display></reach><reach><Display><Item Property=\"Late\" Value=\"1\"/></Display></reach>"
      "</QOVA>");
  CXmlDocument document;
  document.Initialize(0);
  ASSERT_EQ(document.Load(path), 1);
  // The first match wins twice here: the earlier of two Contour items, and the earlier of two
  // Value attributes in one tag. That is the opposite of building from entries, where a repeated
  // attribute replaces the value. The item inside the comment, with its 9, does not count.
  EXPECT_EQ(Lookup(document, "Display", "Property", "Contour", "Value", 1), "first");
  EXPECT_EQ(Lookup(document, "Display", "", "", "Value", 0), "first");
  // The word would appear if the entity had been replaced by the contents of the file it names.
  // Only its absence is checked, so the value may be empty or hold other text.
  EXPECT_EQ(Lookup(document, "Display", "Property", "Leak", "Value", 1).find("root"),
            std::string::npos);
  EXPECT_EQ(Lookup(document, "Display", "Property", "Late", "Value", 1), "");  // second project
}

TEST(XmlDocument, DeeplyNestedFileLoadsWithoutExhaustingTheStack) {
  CTempFolder folder;
  std::string bytes;
  // All opening tags come before all closing tags, so the elements nest 200000 deep instead of
  // lying side by side. Code that calls itself once per level would need that many stack frames.
  for (int i = 0; i < 200000; ++i) bytes += "<a>";
  for (int i = 0; i < 200000; ++i) bytes += "</a>";
  const std::string path = folder.Write("deep.qova", bytes);
  CXmlDocument document;
  document.Initialize(0);
  ASSERT_EQ(document.Load(path), 1);
  EXPECT_EQ(document.GetAttributeValue("a", "a", "a", "k", "v", "w", 1), "");
  // Saving goes through the full depth as well, and so does freeing the tree when the document
  // goes out of scope.
  EXPECT_EQ(document.Save(folder.File("copy.qova")), 1);
}

TEST(XmlDocument, MissingOrBrokenFileDoesNotLoad) {
  CTempFolder folder;
  // The reach element is still open when QOVA is closed, so the tags do not match.
  const std::string broken = folder.Write("broken.qova", "<QOVA><reach></QOVA>");
  const std::string empty = folder.Write("empty.qova", "");
  // The explicit length 4 keeps the zero byte in front; without it the string would end there and
  // repeat the empty case.
  const std::string binary = folder.Write("binary.qova", std::string("\0\x01\xff<", 4));
  for (const std::string& path : {folder.File("absent.qova"), broken, empty, binary}) {
    CXmlDocument document;
    document.Initialize(0);
    EXPECT_EQ(document.Load(path), 0) << path;
    EXPECT_EQ(Lookup(document, "View", "XMin", "XMin", "XMin", 0), "");
  }
}

TEST(XmlDocument, EmptyListBuildsADocumentWithoutElements) {
  CTempFolder folder;
  CXmlDocument document;
  // The list holds only the end marker, at index 0. Saving still succeeds, although nothing was
  // built.
  Build(document, {});
  ASSERT_EQ(document.Save(folder.File("empty.qova")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("empty.qova")).find('<'), std::string::npos);
}

// Each list fails at one entry: the failure is printed, and what came before is saved.
TEST(XmlDocument, FailedEntryIsPrintedAndEndsTheBuild) {
  // Some lists go on after the bad entry with one that would be acceptable by itself, such as View
  // or Kept. Its absence from the saved text shows that the build stops at the failure and does
  // not just skip the entry.
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    std::string saved;
  } cases[] = {
      {"close at the document level",
       {{kOpen, "QOVA", ""}, {kClose, "", ""}, {kClose, "", ""}, {kOpen, "late", ""}},
       "<QOVA/>"},
      {"second root element",
       {{kOpen, "QOVA", ""}, {kClose, "", ""}, {kOpen, "Other", ""}},
       "<QOVA/>"},
      {"attribute on the document", {{kAttribute, "Version", "1"}}, ""},
      {"element name with a blank",
       {{kOpen, "QOVA", ""}, {kOpen, "my reach", ""}, {kOpen, "View", ""}},
       "<QOVA/>"},
      {"empty attribute name",
       {{kOpen, "QOVA", ""}, {kAttribute, "", "x"}, {kAttribute, "Kept", "no"}},
       "<QOVA/>"},
  };
  for (const Case& c : cases) {
    CTempFolder folder;
    CXmlDocument document;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Build(document, c.entries)) << c.what;
    const std::string printed = testing::internal::GetCapturedStdout();
    // Only the first digit of the code is compared, so the cases may fail with different codes.
    EXPECT_EQ(printed.rfind("Error\n\a\tCode = 8", 0), 0u) << c.what << ": " << printed;
    EXPECT_NE(printed.find("\a\tDescription = "), std::string::npos) << c.what;
    // A failed build leaves a document that can still be saved, with the elements made up to that
    // point.
    ASSERT_EQ(document.Save(folder.File("p.qova")), 1) << c.what;
    std::string saved = CTempFolder::Read(folder.File("p.qova"));
    while (!saved.empty() && (saved.back() == '\n')) saved.pop_back();
    EXPECT_EQ(saved, c.saved) << c.what;
  }
}

TEST(XmlDocument, EntriesOutsideTheListAreIgnored) {
  CXmlDocument document;
  // Room for index 0 plus the spare slot at index 1; -1 and 5 below lie outside both.
  document.Initialize(1);
  document.SetEntry(-1, kOpen, "Before", "");
  document.SetEntry(5, kOpen, "After", "");
  document.SetEntry(0, kOpen, "QOVA", "");
  document.SetEntry(1, kOpen, "Spare", "");  // the spare slot is never built
  // No end marker was set, so the build has to stop at the count of 1. QOVA has no close entry
  // either, yet it is saved as a complete element.
  document.BuildDom();
  CTempFolder folder;
  ASSERT_EQ(document.Save(folder.File("p.qova")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("p.qova")), "<QOVA/>");
}

TEST(XmlDocument, FailedSaveIsReportedAsAFailure) {
  CTempFolder folder;
  CXmlDocument document;
  Build(document, kProjectEntries);
  // The two paths fail at different moments: a missing folder already prevents opening the file,
  // while /dev/full opens normally and refuses the data for lack of space. The second is noticed
  // only if the result of writing or flushing is checked.
  for (const std::string& path : {folder.File("no-folder/reach.qova"), std::string("/dev/full")}) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(document.Save(path), 0) << path;
    EXPECT_NE(testing::internal::GetCapturedStdout().find("could not be written"),
              std::string::npos);
  }
  CXmlDocument uninitialised;
  testing::internal::CaptureStdout();
  EXPECT_EQ(uninitialised.Save(folder.File("reach.qova")), 0);
  // Ends the capture and drops the text; this case checks only the result and that no file was
  // left behind.
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(std::filesystem::exists(folder.File("reach.qova")));
}

TEST(XmlDocument, PrintComErrorPrintsCodeMeaningSourceAndDescription) {
  // The rows cover the three sources of the meaning. A given text is used without its trailing
  // line break. With no text, 80040205 gives its distance from 80040200, which is 5. At 80040200
  // itself that distance is 0, so the code is printed as unknown.
  struct Case {
    CXmlError error;
    std::string printed;
  } cases[] = {
      {{0x80004005UL, "Failure.\r\n", "CXmlDocument", "disk"},
       "Error\n\a\tCode = 80004005\n\a\tCode meaning = Failure.\a\tSource = CXmlDocument\n"
       "\a\tDescription = disk\n"},
      {{0x80040205UL, "", "s", "d"},
       "Error\n\a\tCode = 80040205\n\a\tCode meaning = IDispatch error #5\a\tSource = s\n"
       "\a\tDescription = d\n"},
      {{0x80040200UL, "", "s", "d"},
       "Error\n\a\tCode = 80040200\n\a\tCode meaning = Unknown error 0x80040200\a\tSource = s\n"
       "\a\tDescription = d\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    PrintComError(c.error);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
  }
}

}  // namespace
