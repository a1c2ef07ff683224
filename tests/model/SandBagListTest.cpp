#include "model/SandBagList.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"

namespace {

// Installs a settings object with the given map transform for one test.
class CMapSettings {
 public:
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
  const double xs[] = {x, x + 1, x + 1, x};
  const double ys[] = {y, y, y + 1, y + 1};
  for (int c = 0; c < 4; ++c) {
    r.outlineX[c] = xs[c];
    r.outlineY[c] = ys[c];
  }
}

// Appends a block the way the placing tool does: consecutive records with the same counts and
// blockStart = the former count; bag n of the block lies at (x0 + 2n, y).
void AppendBlock(CSandBagList& list, int countI, int countJ, int layers, double x0, double y) {
  const int start = list.GetCount();
  const int size = countI * countJ * layers;
  list.AddEmptyRecords(size);
  for (int n = 0; n < size; ++n) {
    SandBagRecord& r = *list.GetAt(start + n);
    r.countI = countI;
    r.countJ = countJ;
    r.layers = layers;
    r.blockStart = start;
    r.id = start + n;
    PlaceFootprint(r, x0 + 2 * n, y);
  }
}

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
  r.countI = 2;
  r.countJ = 3;
  r.layers = 1;
  r.blockStart = 0;
  r.active = 1;
  return r;
}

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

TEST(SandBagList, EmptyRecordsCarryThePresets) {
  CSandBagList list;
  list.AddEmpty();
  list.AddEmptyRecords(2);
  list.AddEmptyRecords(0);
  list.AddEmptyRecords(-3);
  ASSERT_EQ(list.GetCount(), 3);
  for (const SandBagRecord& r : list.GetRecords()) {
    EXPECT_EQ(r.blockStart, 1);
    EXPECT_EQ(r.countI * r.countJ * r.layers, 1);
    EXPECT_EQ(r.id, -1);
    EXPECT_EQ(r.inventoryIndex, 0);
    EXPECT_EQ(r.width, 0.0);
  }
  EXPECT_EQ(list.GetAt(1)->active, 1);
  EXPECT_EQ(list.GetAt(3), nullptr);
  EXPECT_EQ(list.GetAt(-1), nullptr);
}

TEST(SandBagList, RemoveAtShiftsTheLaterBlockStarts) {
  CSandBagList list;
  AppendBlock(list, 1, 1, 1, 0.0, 0.0);
  AppendBlock(list, 2, 1, 1, 10.0, 0.0);
  list.RemoveAt(0);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetAt(0)->blockStart, 0);
  EXPECT_EQ(list.GetAt(0)->id, 1);
  list.RemoveAt(2);
  list.RemoveAt(-1);
  EXPECT_EQ(list.GetCount(), 2);
  CSandBagList empty;
  empty.RemoveAt(0);
  EXPECT_EQ(empty.GetCount(), 0);
}

TEST(SandBagList, HitTestPicksTheLowestIndexAndEitherOutline) {
  CSandBagList list;
  EXPECT_EQ(list.HitTest(0.5, 0.5, 0), -1);
  list.AddEmptyRecords(3);
  PlaceFootprint(*list.GetAt(0), 10.0, 10.0);
  PlaceFootprint(*list.GetAt(1), 0.0, 0.0);
  PlaceFootprint(*list.GetAt(2), 0.5, 0.5);  // overlaps record 1
  SandBagRecord& top = *list.GetAt(0);
  const double xs[] = {20, 21, 21, 20}, ys[] = {0, 0, 1, 1};
  for (int c = 0; c < 4; ++c) top.topX[c] = xs[c], top.topY[c] = ys[c];

  EXPECT_EQ(list.HitTest(0.75, 0.75, 0), 1);
  EXPECT_EQ(list.HitTest(1.25, 1.25, 0), 2);
  EXPECT_EQ(list.HitTest(5.0, 5.0, 0), -1);
  EXPECT_EQ(list.HitTest(20.5, 0.5, 1), 0);
  EXPECT_EQ(list.HitTest(20.5, 0.5, 0), -1);
}

TEST(SandBagList, DeletingABlockClosesTheGap) {
  CSandBagList list;
  AppendBlock(list, 2, 2, 1, 0.0, 0.0);    // records 0 to 3
  AppendBlock(list, 2, 3, 1, 0.0, 10.0);   // records 4 to 9
  AppendBlock(list, 2, 5, 1, 0.0, 20.0);   // records 10 to 19
  ASSERT_EQ(list.GetCount(), 20);

  EXPECT_EQ(list.DeleteBlockAt(100.0, 100.0), 0);
  EXPECT_EQ(list.GetCount(), 20);

  EXPECT_EQ(list.DeleteBlockAt(4.5, 10.5), 1);  // bag 2 of the middle block
  ASSERT_EQ(list.GetCount(), 14);
  for (int n = 4; n < 14; ++n) {
    EXPECT_EQ(list.GetAt(n)->id, n + 6);
    EXPECT_EQ(list.GetAt(n)->blockStart, 4);
  }
  for (int n = 0; n < 4; ++n) EXPECT_EQ(list.GetAt(n)->blockStart, 0);
}

TEST(SandBagList, BlocksThatDoNotFitTheListStayInsideIt) {
  CSandBagList list;
  AppendBlock(list, 1, 1, 1, 0.0, 0.0);
  AppendBlock(list, 2, 2, 1, 0.0, 10.0);  // records 1 to 4
  list.GetAt(3)->layers = 50;              // says the block runs far past the end
  EXPECT_EQ(list.DeleteBlockAt(4.5, 10.5), 1);
  EXPECT_EQ(list.GetCount(), 1);

  // A bag whose recorded block does not hold it (as AddEmpty leaves blockStart 1 at index 0)
  // goes alone; the bag at index 1 is not touched.
  CSandBagList loose;
  loose.AddEmpty();
  loose.AddEmpty();
  PlaceFootprint(*loose.GetAt(0), 0.0, 0.0);
  PlaceFootprint(*loose.GetAt(1), 5.0, 0.0);
  loose.GetAt(1)->id = 7;
  EXPECT_EQ(loose.DeleteBlockAt(0.5, 0.5), 1);
  ASSERT_EQ(loose.GetCount(), 1);
  EXPECT_EQ(loose.GetAt(0)->id, 7);

  // Counts and starts from a file can be any int.
  CSandBagList extreme;
  AppendBlock(extreme, 1, 1, 1, 0.0, 0.0);
  AppendBlock(extreme, 1, 1, 1, 5.0, 0.0);
  extreme.GetAt(1)->blockStart = INT_MIN;
  EXPECT_EQ(extreme.DeleteBlockAt(0.5, 0.5), 1);
  ASSERT_EQ(extreme.GetCount(), 1);
  EXPECT_EQ(extreme.GetAt(0)->blockStart, INT_MIN);
  AppendBlock(extreme, 1, 1, 1, 0.0, 0.0);
  SandBagRecord& huge = *extreme.GetAt(1);
  huge.blockStart = 1;
  huge.countI = huge.countJ = huge.layers = INT_MAX;
  EXPECT_EQ(extreme.DeleteBlockAt(0.5, 0.5), 1);
  EXPECT_EQ(extreme.GetCount(), 1);

  CSandBagList negative;
  AppendBlock(negative, 1, 1, 1, 0.0, 0.0);
  negative.GetAt(0)->countI = -4;
  EXPECT_EQ(negative.DeleteBlockAt(0.5, 0.5), 1);
  EXPECT_EQ(negative.GetCount(), 0);
}

TEST(SandBagList, FileRoundTripThroughTheMapTransform) {
  CTestPlatform platform;
  CMapSettings map(100.0, 200.0, 1.0, 0.0);
  CTempFolder folder;
  CSandBagList list;
  list.AddEmpty();
  *list.GetAt(0) = SampleRecord();
  const std::string path = folder.File("case.sdg");
  ASSERT_EQ(list.SaveToFile(path), 1);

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
  back.AddEmptyRecords(5);
  ASSERT_EQ(back.LoadFromFile(path), 1);
  ASSERT_EQ(back.GetCount(), 1);
  ExpectSameRecord(*back.GetAt(0), SampleRecord());
  EXPECT_EQ(back.GetAt(0)->id, -1);
  EXPECT_EQ(back.GetAt(0)->active, 1);
}

TEST(SandBagList, RotatedMapTransformRoundTrips) {
  CMapSettings map(-50.0, 7.0, 0.6, 0.8);
  CTempFolder folder;
  CSandBagList list;
  list.AddEmpty();
  *list.GetAt(0) = SampleRecord();
  const std::string path = folder.File("case.sbag_inv");
  ASSERT_EQ(list.SaveToFile(path), 1);
  CSandBagList back;
  ASSERT_EQ(back.LoadFromFile(path), 1);
  ASSERT_EQ(back.GetCount(), 1);
  ExpectSameRecord(*back.GetAt(0), SampleRecord());
}

TEST(SandBagList, EmptyListFileAndMissingFile) {
  CTestPlatform platform;
  CTempFolder folder;
  const std::string path = folder.File("case.un_sdg");
  ASSERT_EQ(CSandBagList().SaveToFile(path), 1);
  EXPECT_EQ(CTempFolder::Read(path), "0\n");

  CSandBagList list;
  list.AddEmptyRecords(2);
  ASSERT_EQ(list.LoadFromFile(path), 1);
  EXPECT_EQ(list.GetCount(), 0);

  list.AddEmptyRecords(2);
  EXPECT_EQ(list.LoadFromFile(folder.File("missing.sdg")), 0);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.SaveToFile(folder.File("no/such/folder/case.sdg")), 0);
  EXPECT_TRUE(platform.Messages().empty());
}

TEST(SandBagList, BadFilesChangeNothing) {
  CTempFolder folder;
  CSandBagList good;
  good.AddEmpty();
  *good.GetAt(0) = SampleRecord();
  good.AddEmpty();
  const std::string goodPath = folder.File("good.sdg");
  ASSERT_EQ(good.SaveToFile(goodPath), 1);
  const std::string goodBytes = CTempFolder::Read(goodPath);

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
    platform.ExpectNotice();
    CSandBagList list;
    AppendBlock(list, 1, 2, 1, 0.0, 0.0);
    EXPECT_EQ(list.LoadFromFile(folder.Write("bad.sdg", bytes)), 0) << what;
    ASSERT_EQ(list.GetCount(), 2) << what;
    EXPECT_EQ(list.GetAt(1)->id, 1) << what;
    ASSERT_EQ(platform.Messages().size(), 1u) << what;
    EXPECT_EQ(platform.Messages()[0].text, "Fail to load .sdg file !");
    EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Error");
  }
}

}  // namespace
