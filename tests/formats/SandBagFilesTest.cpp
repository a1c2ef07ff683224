/*
 * Checks saving sand bag lists to text files and loading them again, including the change between
 * model coordinates in the list and map coordinates in the file. SaveToFile and LoadFromFile work
 * on a CSandBagList, return 1 or 0, and take the transform from the global settings, which
 * CMapSettings swaps in for the length of a test. ReadSandBagFile is the step below: it returns
 * the records as the file holds them, with the message in the outcome. A load that fails must
 * leave the list as it was, and a malformed file must also show one notice on the scripted
 * platform.
 */
#include "formats/SandBagFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "model/SandBagList.h"

namespace {

// Installs a settings object with the given map transform for one test.
class CMapSettings {
 public:
  // The previous pointer is saved in the initializer list, before the body redirects the global.
  // The global then points into this object, so it has to outlive the saves and loads that need
  // its transform, and nested instances must end in reverse order for the right pointer to come
  // back.
  CMapSettings(double x0, double y0, double cosine, double sine) : m_previous(g_pGlobalSettings) {
    m_settings.geoX0 = x0;
    m_settings.geoY0 = y0;
    m_settings.geoCos = cosine;
    m_settings.geoSin = sine;
    g_pGlobalSettings = &m_settings;
  }
  ~CMapSettings() { g_pGlobalSettings = m_previous; }

 private:
  CGlobalSettings m_settings;
  CGlobalSettings* m_previous;
};

// A unit-square footprint with its lower left corner at (x, y).
void PlaceFootprint(SandBagRecord& r, double x, double y) {
  // The corners run counterclockwise from the lower left: (x, y), (x+1, y), (x+1, y+1), (x, y+1).
  const double xs[] = {x, x + 1, x + 1, x};
  const double ys[] = {y, y, y + 1, y + 1};
  for (int c = 0; c < 4; ++c) {
    r.outlineX[c] = xs[c];
    r.outlineY[c] = ys[c];
  }
}

// The sizes and heights are binary fractions with few decimals, so the eight decimals of the file
// hold them exactly and they can be compared without a tolerance. The top corners are moved by
// +0.5 in x and -0.5 in y, so that mixing them up with the outline, or x with y, shows.
SandBagRecord SampleRecord() {
  SandBagRecord r;
  r.inventoryIndex = 2;
  r.shape = 1;
  r.angle = -30;
  r.spare = 0.25;
  r.width = 1.5;
  r.length = 2.5;
  r.height = 0.75;
  r.density = 1600.0;
  r.elevation = 12.125;
  PlaceFootprint(r, 3.0, 4.0);
  for (int c = 0; c < 4; ++c) {
    r.topX[c] = r.outlineX[c] + 0.5;
    r.topY[c] = r.outlineY[c] - 0.5;
    r.topZ[c] = 13.0 + c;
  }
  // The block counts need not match the number of records: this 2 x 3 x 1 block is saved and
  // loaded in a list of one.
  r.countI = 2;
  r.countJ = 3;
  r.layers = 1;
  r.blockStart = 0;
  r.active = 1;
  return r;
}

// Leaves out active and id, which do not come from the file; tests that care about them check them
// separately.
void ExpectSameRecord(const SandBagRecord& a, const SandBagRecord& b) {
  EXPECT_EQ(a.inventoryIndex, b.inventoryIndex);
  EXPECT_EQ(a.shape, b.shape);
  EXPECT_EQ(a.angle, b.angle);
  EXPECT_DOUBLE_EQ(a.spare, b.spare);
  EXPECT_DOUBLE_EQ(a.width, b.width);
  EXPECT_DOUBLE_EQ(a.length, b.length);
  EXPECT_DOUBLE_EQ(a.height, b.height);
  EXPECT_DOUBLE_EQ(a.density, b.density);
  EXPECT_DOUBLE_EQ(a.elevation, b.elevation);
  for (int c = 0; c < 4; ++c) {
    // Eight decimals round a map coordinate by at most 5e-9. Turning back with 0.6 and 0.8 can add
    // that up to 1.4 * 5e-9 = 7e-9, which stays within 1e-8. The heights in topZ are not
    // transformed and need no such margin.
    EXPECT_NEAR(a.outlineX[c], b.outlineX[c], 1e-8);
    EXPECT_NEAR(a.outlineY[c], b.outlineY[c], 1e-8);
    EXPECT_NEAR(a.topX[c], b.topX[c], 1e-8);
    EXPECT_NEAR(a.topY[c], b.topY[c], 1e-8);
    EXPECT_DOUBLE_EQ(a.topZ[c], b.topZ[c]);
  }
  EXPECT_EQ(a.countI, b.countI);
  EXPECT_EQ(a.countJ, b.countJ);
  EXPECT_EQ(a.layers, b.layers);
  EXPECT_EQ(a.blockStart, b.blockStart);
}

TEST(SandBagFiles, FileRoundTripThroughTheMapTransform) {
  CTestPlatform platform;
  CMapSettings map(100.0, 200.0, 1.0, 0.0);
  CTempFolder folder;
  CSandBagList list;
  list.AddEmpty();
  *list.GetAt(0) = SampleRecord();
  const std::string path = folder.File("case.sdg");
  ASSERT_EQ(SaveToFile(list, path), 1);

  // With cosine 1 and sine 0 the transform is a plain shift: outline corner (3, 4) is written as
  // (103, 204) and top corner (3.5, 3.5) as (103.5, 203.5). The block line ends in a tab before
  // its line break, which belongs to the expected bytes.
  const std::string expected =
      "1\n"
      "2\n"
      "1\t-30\t0.25000000\n"
      "1.50000000\t2.50000000\t0.75000000\n"
      "1600.00000000\n"
      "12.12500000\n"
      "103.00000000\t204.00000000\n"
      "104.00000000\t204.00000000\n"
      "104.00000000\t205.00000000\n"
      "103.00000000\t205.00000000\n"
      "2\t3\t1\t0\t\n"
      "103.50000000\t203.50000000\t13.00000000\n"
      "104.50000000\t203.50000000\t14.00000000\n"
      "104.50000000\t204.50000000\t15.00000000\n"
      "103.50000000\t204.50000000\t16.00000000\n";
  EXPECT_EQ(CTempFolder::Read(path), expected);

  CSandBagList back;
  // Five records are already there, so a count of 1 after loading proves that the list is replaced
  // and not extended.
  back.AddEmptyRecords(5);
  ASSERT_EQ(LoadFromFile(back, path), 1);
  ASSERT_EQ(back.GetCount(), 1);
  ExpectSameRecord(*back.GetAt(0), SampleRecord());
  EXPECT_EQ(back.GetAt(0)->id, -1);
  EXPECT_EQ(back.GetAt(0)->active, 1);
}

TEST(SandBagFiles, RotatedMapTransformRoundTrips) {
  // 0.6 and 0.8 are the cosine and sine of one angle, as 0.36 + 0.64 = 1, so the transform turns
  // without scaling.
  CMapSettings map(-50.0, 7.0, 0.6, 0.8);
  CTempFolder folder;
  CSandBagList list;
  list.AddEmpty();
  *list.GetAt(0) = SampleRecord();
  const std::string path = folder.File("case.sbag_inv");
  ASSERT_EQ(SaveToFile(list, path), 1);
  CSandBagList back;
  ASSERT_EQ(LoadFromFile(back, path), 1);
  ASSERT_EQ(back.GetCount(), 1);
  ExpectSameRecord(*back.GetAt(0), SampleRecord());
}

TEST(SandBagFiles, EmptyListFileAndMissingFile) {
  CTestPlatform platform;
  CTempFolder folder;
  const std::string path = folder.File("case.un_sdg");
  ASSERT_EQ(SaveToFile(CSandBagList(), path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "0\n");

  CSandBagList list;
  list.AddEmptyRecords(2);
  ASSERT_EQ(LoadFromFile(list, path), 1);
  EXPECT_EQ(list.GetCount(), 0);

  // Refilled because the load before emptied the list. A missing file returns 0 and keeps these
  // two records, and neither it nor the failed save shows a message.
  list.AddEmptyRecords(2);
  EXPECT_EQ(LoadFromFile(list, folder.File("missing.sdg")), 0);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(SaveToFile(list, folder.File("no/such/folder/case.sdg")), 0);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST(SandBagFiles, BadFilesChangeNothing) {
  CTempFolder folder;
  CSandBagList good;
  good.AddEmpty();
  *good.GetAt(0) = SampleRecord();
  good.AddEmpty();
  const std::string goodPath = folder.File("good.sdg");
  ASSERT_EQ(SaveToFile(good, goodPath), 1);
  const std::string goodBytes = CTempFolder::Read(goodPath);

  // The good file starts with the count 2, so substr(1) drops that digit and another count can be
  // put in front with the records unchanged. A file of no bytes is refused here, while "0\n" is a
  // valid empty list.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"ends inside the second record", goodBytes.substr(0, goodBytes.size() - 40)},
      {"ends after the first record", goodBytes.substr(0, goodBytes.size() / 2)},
      {"count beyond the records", "3" + goodBytes.substr(1)},
      {"huge count", "2147483647" + goodBytes.substr(1)},
      {"negative count", "-1\n"},
      {"a word for a number", "1\n2\nCube\t0\t0.0\n"},
      {"empty", ""},
  };
  for (const auto& [what, bytes] : files) {
    CTestPlatform platform;
    // The notice is announced before the load that shows it. A new platform for each file keeps
    // the message count at one per case.
    platform.ExpectNotice();
    CSandBagList list;
    list.AddEmptyRecords(2);
    // The mark tells the kept list from a loaded one, since several of these files also carry two
    // records and the count alone would not differ.
    list.GetAt(1)->id = 1;
    EXPECT_EQ(LoadFromFile(list, folder.Write("bad.sdg", bytes)), 0) << what;
    ASSERT_EQ(list.GetCount(), 2) << what;
    EXPECT_EQ(list.GetAt(1)->id, 1) << what;
    ASSERT_EQ(platform.Messages().size(), 1u) << what;
    EXPECT_EQ(platform.Messages()[0].text, "Fail to load .sdg file !");
    EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
  }
}

// The file of the fuzzing find: one bag whose block starts at -1. Taken, deleting that bag
// erased before the array and left a count of -1 for the next save to write from.
const char* const kBlockBeforeTheList =
    "1\n0\n1\t3\t0\n1\t0\t0\n1\n0\n1\t4\n0+0+0+0+1\n0\n1\t3\t1-1\n0\t0+0\t0\n3\t0+0\n"
    "0\t0+0+0+0";

TEST(SandBagFiles, BlockStartBeforeTheListIsRefused) {
  CTestPlatform platform;
  platform.ExpectNotice();
  CTempFolder folder;
  CSandBagList list;
  list.AddEmptyRecords(2);
  EXPECT_EQ(LoadFromFile(list, folder.Write("river.sdg", kBlockBeforeTheList)), 0);
  EXPECT_EQ(list.GetCount(), 2);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "Fail to load .sdg file !");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");

  // The same bag in a block that starts at 0 loads; deleting it and saving leave an empty file.
  std::string sound = kBlockBeforeTheList;
  // "1-1" reads as two numbers, one layer and a start of -1; the replacement keeps the layer and
  // changes the start to 0.
  sound.replace(sound.find("1-1"), 3, "1\t0");
  ASSERT_EQ(LoadFromFile(list, folder.Write("river.sdg", sound)), 1);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetAt(0)->countJ, 3);
  // At y = 1 the triangle spans x from 0.25 to 1, so 0.8 lies inside. The block claims 1 x 3 bags
  // while the list holds one, and the count must still end at 0.
  EXPECT_EQ(list.DeleteBlockAt(0.8, 1.0), 1);  // inside the footprint (1, 4), (0, 0), (1, 0)
  EXPECT_EQ(list.GetCount(), 0);
  ASSERT_EQ(SaveToFile(list, folder.File("saved.sdg")), 1);
  EXPECT_EQ(CTempFolder::Read(folder.File("saved.sdg")), "0\n");
}

TEST(SandBagFiles, EveryBlockCountAndStartIsCheckedAgainstTheList) {
  CTempFolder folder;
  // Two records as the placing tool and AddEmpty leave them: a 1 x 2 block at 0, then a lone
  // bag with the preset start 1; the block line of record r is replaced in each case.
  CSandBagList two;
  two.AddEmptyRecords(2);
  two.GetAt(0)->countJ = 2;
  two.GetAt(0)->blockStart = 0;
  const std::string path = folder.File("two.sbag_inv");
  ASSERT_EQ(SaveToFile(two, path), 1);
  const std::string bytes = CTempFolder::Read(path);
  const std::string firstBlock = "1\t2\t1\t0\t\n", secondBlock = "1\t1\t1\t1\t\n";
  // replace() throws when find() returns npos, so both block lines are confirmed here before the
  // cases look them up.
  ASSERT_NE(bytes.find(firstBlock), std::string::npos);
  ASSERT_NE(bytes.find(secondBlock), std::string::npos);

  struct Case {
    const char* what;
    const std::string* block;
    const char* replacement;
    bool loads;
  };
  // With two records a start of 0, 1 or 2 is accepted, the count itself included, and -1 or 3 is
  // not. The two block counts and the layers must be at least 1.
  const Case cases[] = {
      {"the file as written", &secondBlock, "1\t1\t1\t1\t\n", true},
      {"a start at the count (the preset of a lone bag)", &firstBlock, "1\t2\t1\t2\t\n", true},
      {"a start past the count", &secondBlock, "1\t1\t1\t3\t\n", false},
      {"a start of -1", &firstBlock, "1\t2\t1\t-1\t\n", false},
      {"a start of INT_MIN", &secondBlock, "1\t1\t1\t-2147483648\t\n", false},
      {"countI 0", &firstBlock, "0\t2\t1\t0\t\n", false},
      {"countJ -1", &secondBlock, "1\t-1\t1\t1\t\n", false},
      {"no layers", &firstBlock, "1\t2\t0\t0\t\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = bytes;
    text.replace(text.find(*c.block), c.block->size(), c.replacement);
    // The message comes back in the outcome and names the extension of the path, so this test
    // needs no scripted platform.
    const FileRead<SandBagFileContent> read = ReadSandBagFile(folder.Write("case.sbag_inv", text));
    EXPECT_EQ(read.Ok(), c.loads);
    if (!c.loads) {
      EXPECT_EQ(read.outcome.message, "Fail to load .sbag_inv file !");
    }
  }
  const FileRead<SandBagFileContent> tooMany =
      ReadSandBagFile(folder.Write("case.un_sdg", "3\n" + bytes.substr(2)));
  EXPECT_EQ(tooMany.outcome.message, "Fail to load .un_sdg file !") << "more records than fit";
}

TEST(SandBagFiles, RecordHoldsTheMapCoordinatesOfTheFile) {
  CMapSettings map(100.0, 200.0, 0.6, 0.8);
  CTempFolder folder;
  CSandBagList list;
  list.AddEmpty();
  *list.GetAt(0) = SampleRecord();
  const std::string path = folder.File("case.sdg");
  ASSERT_EQ(SaveToFile(list, path), 1);
  const FileRead<SandBagFileContent> read = ReadSandBagFile(path);
  ASSERT_TRUE(read.Ok());
  ASSERT_EQ(read.record.records.size(), 1u);
  const SandBagRecord& r = read.record.records[0];
  // Model (3, 4) on the map: X = 3 * 0.6 - 4 * 0.8 + 100, Y = 3 * 0.8 + 4 * 0.6 + 200.
  EXPECT_NEAR(r.outlineX[0], 98.6, 1e-8);
  EXPECT_NEAR(r.outlineY[0], 204.8, 1e-8);
  // Top corner 0 at (3.5, 3.5).
  EXPECT_NEAR(r.topX[0], 99.3, 1e-8);
  EXPECT_NEAR(r.topY[0], 204.9, 1e-8);
  // ReadSandBagFile leaves the record inactive; after LoadFromFile the same field is 1, as the
  // first round trip expects.
  EXPECT_EQ(r.active, 0) << "not in the file";
  EXPECT_EQ(r.id, -1);
}

}  // namespace
