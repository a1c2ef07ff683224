/*
 * Exercises shapefile sets: CShapeFile::Open loads the shapes, brings their map coordinates into
 * the local frame of the settings and holds file handles until CloseHandles or destruction. The
 * tests write a set under a base name in a temporary folder, open it and compare shapes and table
 * fields with what went in. A set that lacks a part or has a bad header fails as a whole, while a
 * single bad record loads as an empty shape in its place. The last tests create empty sets,
 * directly and through the save dialog.
 */
#include "formats/ShapeFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "SettingsScope.h"
#include "ShapeFixtures.h"
#include "TempFolder.h"
#include "TestPlatform.h"

namespace {

class ShapeFileTest : public ::testing::Test {
 protected:
  std::string Base(const std::string& name) const { return folder.File(name); }

  CTempFolder folder;
  CSettingsScope settings;
};

ShapeRecordFixture Point(double x, double y, double z = 0.0, double m = 0.0) {
  return {{}, {x}, {y}, {z}, {m}};
}

std::string Output(const std::string& command) {
  std::string text;
  // If the command cannot be run the text stays empty, so a caller's search for a phrase fails.
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

TEST_F(ShapeFileTest, GisCountiesKeepTheirRingsAndTheirTable) {
  ASSERT_TRUE(WriteGisCounties(Base("counties")));
  CShapeFile file;
  ASSERT_EQ(file.Open(Base("counties") + ".shp"), 1);
  ASSERT_EQ(file.GetShapeCount(), 2);
  const CShapeObject& county = file.Shapes()[0];
  EXPECT_EQ(county.shapeType, SHPT_POLYGON);
  EXPECT_EQ(county.shapeId, 0);
  EXPECT_EQ(county.partCount, 3);
  // Three rings of five vertices start at 0, 5 and 10, so index 7 below is the third vertex of the
  // second ring.
  EXPECT_EQ(county.partStarts, (std::vector<int>{0, 5, 10}));
  EXPECT_EQ(county.vertexCount, 15);
  EXPECT_DOUBLE_EQ(county.x[7], 7.0);  // the hole runs the other way round
  EXPECT_DOUBLE_EQ(county.y[7], 7.0);
  // Bounds hold x and y of the lower corner at 0 and 1, and of the upper corner at 4 and 5.
  EXPECT_DOUBLE_EQ(county.bounds[4], 24.0);
  EXPECT_EQ(county.layerNumber, -1);
  EXPECT_EQ(county.fillColour, 0xc8ffff);

  EXPECT_EQ(file.CodePage(), SingleByteCodePage::Windows1252);
  ASSERT_EQ(file.FieldCount(), 3);
  ASSERT_EQ(file.RecordCount(), 2);
  const ShapeField name = file.Field(0), fips = file.Field(1), area = file.Field(2);
  EXPECT_EQ(name.name, "NAME");
  EXPECT_EQ(name.nativeType, 'C');
  EXPECT_EQ(name.kind, ShapeFieldKind::Text);
  EXPECT_EQ(fips.name, "FIPS");
  EXPECT_TRUE(fips.IsWholeNumber());
  EXPECT_EQ(area.nativeType, 'N');
  EXPECT_EQ(area.decimals, 15);
  EXPECT_EQ(area.kind, ShapeFieldKind::Double);
  EXPECT_FALSE(area.IsWholeNumber());
  EXPECT_EQ(file.ReadText(0, 0), "Zürich Süd");
  EXPECT_EQ(file.ReadText(0, 2), "1545.250000000000000");
  EXPECT_EQ(file.ReadWholeNumber(0, 1), 1001);
  EXPECT_EQ(file.ReadNumber(0, 2), 1545.25);
  EXPECT_EQ(file.ReadText(5, 0), "");  // past the last record
  // A position outside the table is no error: the text read above gives an empty string, the
  // number read no value.
  EXPECT_EQ(file.ReadNumber(0, 9), std::nullopt);
}

TEST_F(ShapeFileTest, MapCoordinatesComeIntoTheSettingsFrame) {
  ASSERT_TRUE(WriteSimpleLayer(Base("p"), SHPT_POINT, {Point(10, 4), Point(-3.5, 7.25)}));
  {
    CShapeFile file;  // the identity keeps the file's coordinates exactly
    ASSERT_EQ(file.Open(Base("p")), 1);
    EXPECT_EQ(file.Shapes()[1].x[0], -3.5);
    EXPECT_EQ(file.Shapes()[1].y[0], 7.25);
    // A point's bounds are its vertex.
    EXPECT_EQ(file.Shapes()[1].bounds[0], -3.5);
    EXPECT_EQ(file.Shapes()[1].bounds[5], 7.25);
    EXPECT_EQ(file.Shapes()[0].vertexCount, 1);
  }
  // The cosine is not held to 1: without a rotation it acts as a scale, and local is map divided
  // by 2, so (10, 4) becomes (5, 2). ToWorldX and ToWorldY undo this on the opened file, while
  // ToLocalX and ToLocalY are static and need no file, only the settings.
  settings->geoCos = 2.0;  // a scale of 2
  CShapeFile scaled;
  ASSERT_EQ(scaled.Open(Base("p")), 1);
  EXPECT_DOUBLE_EQ(scaled.Shapes()[0].x[0], 5.0);
  EXPECT_DOUBLE_EQ(scaled.Shapes()[0].y[0], 2.0);
  EXPECT_EQ(scaled.Frame().cosine, 2.0);
  EXPECT_DOUBLE_EQ(scaled.ToWorldX(5.0, 2.0), 10.0);
  EXPECT_DOUBLE_EQ(scaled.ToWorldY(5.0, 2.0), 4.0);
  EXPECT_DOUBLE_EQ(CShapeFile::ToLocalX(10.0, 4.0), 5.0);
  EXPECT_DOUBLE_EQ(CShapeFile::ToLocalY(10.0, 4.0), 2.0);
}

TEST_F(ShapeFileTest, UnderARotationTheBoundsAreTheCornersImages) {
  ShapeRecordFixture line{{0}, {100, 104}, {200, 203}, {}, {}};
  ASSERT_TRUE(WriteSimpleLayer(Base("l"), SHPT_ARC, {line}));
  // With cosine 0 and sine 1, local x is the map's y offset and local y the negative x offset:
  // (104, 203) lies (4, 3) from the origin and becomes (3, -4).
  settings->geoCos = 0.0;  // a quarter turn about (100, 200)
  settings->geoSin = 1.0;
  settings->geoX0 = 100.0;
  settings->geoY0 = 200.0;
  CShapeFile file;
  ASSERT_EQ(file.Open(Base("l")), 1);
  const CShapeObject& shape = file.Shapes()[0];
  // Map (104, 203) is local (3, -4); the lower corner (100, 200) is local (0, 0).
  EXPECT_NEAR(shape.x[1], 3.0, 1e-12);
  EXPECT_NEAR(shape.y[1], -4.0, 1e-12);
  // The two corners are turned as points and not sorted again, so the upper y, -4, ends up below
  // the lower y, 0. Code that uses these bounds cannot assume that the upper value is the larger.
  EXPECT_NEAR(shape.bounds[0], 0.0, 1e-12);
  EXPECT_NEAR(shape.bounds[1], 0.0, 1e-12);
  EXPECT_NEAR(shape.bounds[4], 3.0, 1e-12);
  EXPECT_NEAR(shape.bounds[5], -4.0, 1e-12);  // not the extremes of the turned vertices
  EXPECT_NEAR(file.LocalBounds()[3], -4.0, 1e-12);
}

TEST_F(ShapeFileTest, ZAndMeasuresStayAsTheFileHasThem) {
  ShapeRecordFixture line{{0}, {0, 1, 2}, {0, 1, 0}, {5, 6, 7}, {10, 20, 30}};
  ASSERT_TRUE(WriteSimpleLayer(Base("z"), SHPT_ARCZ, {line}));
  ASSERT_TRUE(WriteSimpleLayer(Base("m"), SHPT_ARCM, {line}));
  ASSERT_TRUE(WriteSimpleLayer(Base("pz"), SHPT_POINTZ, {Point(1, 2, 3.5)}));
  CShapeFile z, m, pz;
  ASSERT_EQ(z.Open(Base("z")), 1);
  ASSERT_EQ(m.Open(Base("m")), 1);
  ASSERT_EQ(pz.Open(Base("pz")), 1);
  EXPECT_EQ(z.Shapes()[0].shapeType, SHPT_ARCZ);
  EXPECT_EQ(z.Shapes()[0].z[2], 7.0);
  EXPECT_EQ(z.Shapes()[0].m[1], 20.0);
  EXPECT_EQ(m.Shapes()[0].shapeType, SHPT_ARCM);
  EXPECT_EQ(m.Shapes()[0].m[2], 30.0);
  EXPECT_EQ(m.Shapes()[0].MMin(), 10.0);
  EXPECT_EQ(m.Shapes()[0].MMax(), 30.0);
  EXPECT_EQ(pz.Shapes()[0].shapeType, SHPT_POINTZ);
  EXPECT_EQ(pz.Shapes()[0].z[0], 3.5);
}

TEST_F(ShapeFileTest, AnAllCapitalsSetOpens) {
  ASSERT_TRUE(WriteSimpleLayer(Base("old"), SHPT_POINT, {Point(1, 2)}));
  // On a case-sensitive file system "OLD.shp" matches no file after the renaming, so Open has to
  // find the capital form itself, for all three parts of the set.
  for (const char* ext : {".shp", ".shx", ".dbf"}) {
    std::string upper = ext;
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    std::filesystem::rename(Base("old") + ext, Base("OLD") + upper);
  }
  CShapeFile file;
  ASSERT_EQ(file.Open(Base("OLD") + ".shp"), 1);
  EXPECT_EQ(file.GetShapeCount(), 1);
}

TEST_F(ShapeFileTest, ZeroRecordsOpenAsNoShapes) {
  ASSERT_TRUE(WriteSimpleLayer(Base("none"), SHPT_POLYGON, {}));
  CShapeFile file;
  // An empty set still opens with 1. A failed Open also leaves a shape count of 0, so only the
  // result tells the two apart.
  ASSERT_EQ(file.Open(Base("none")), 1);
  EXPECT_EQ(file.GetShapeCount(), 0);
  EXPECT_EQ(file.RecordCount(), 0);
}

TEST_F(ShapeFileTest, FilesThatCannotBeOpenedLeaveNothingOpen) {
  const int before = OpenFileCount();
  ASSERT_TRUE(WriteSimpleLayer(Base("a"), SHPT_POINT, {Point(1, 2)}));
  ASSERT_TRUE(WriteSimpleLayer(Base("b"), SHPT_POINT, {Point(1, 2)}));
  ASSERT_TRUE(WriteSimpleLayer(Base("c"), SHPT_POINT, {Point(1, 2)}));
  std::filesystem::remove(Base("a") + ".shx");
  std::filesystem::remove(Base("b") + ".dbf");
  folder.Write("c.shp", std::string(200, 'x'));  // a header that is not a shapefile's
  // Each set fails for a different reason: no index, no table, a bad header, nothing at all. The
  // handle count after the loop shows that whatever was opened before the failure was closed
  // again.
  for (const char* name : {"a", "b", "c", "missing"}) {
    CShapeFile file;
    EXPECT_EQ(file.Open(Base(name)), 0) << name;
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_EQ(file.GetShapeCount(), 0) << name;
  }
  EXPECT_EQ(OpenFileCount(), before);
}

TEST_F(ShapeFileTest, HandlesAreClosedByTheOwnerAndOtherwiseWithTheObject) {
  ASSERT_TRUE(WriteSimpleLayer(Base("a"), SHPT_POINT, {Point(1, 2)}));
  const int before = OpenFileCount();
  {
    CShapeFile file;
    ASSERT_EQ(file.Open(Base("a")), 1);
    EXPECT_GT(OpenFileCount(), before);
    // The object is still destroyed at the end of the block, so its destructor meets handles that
    // are already closed.
    file.CloseHandles();
    EXPECT_EQ(OpenFileCount(), before);
    EXPECT_EQ(file.GetShapeCount(), 1);  // the shapes outlive the handles
  }
  {
    CShapeFile file;
    ASSERT_EQ(file.Open(Base("a")), 1);
  }
  EXPECT_EQ(OpenFileCount(), before);
}

// Byte offset of record k's content in a ".shp" (from its ".shx").
int RecordOffset(const std::string& shx, int k) {
  const std::string bytes = CTempFolder::Read(shx);
  // The index has a 100-byte header and then 8 bytes per record, with a big-endian offset first.
  // Reading through unsigned char keeps bytes from 0x80 up from turning negative in the shifts.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + 100 + 8 * k;
  // Offsets count 16-bit words, hence the 2: a stored 50 means byte 100. That is where the
  // record's 8-byte header starts; the content lies 8 bytes further on.
  return 2 * ((p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
}

TEST_F(ShapeFileTest, ARecordThatCannotBeReadBecomesAnEmptyShapeInItsPlace) {
  ShapeRecordFixture a, b, c;
  AddRing(a, 0, 0, 1, 1, true);
  AddRing(b, 2, 0, 3, 1, true);
  AddRing(c, 4, 0, 5, 1, true);
  ASSERT_TRUE(WriteSimpleLayer(Base("cut"), SHPT_POLYGON, {a, b, c}));
  // The two copies are damaged in different ways. Cutting "cut" 30 bytes into its last record
  // leaves the 8-byte header, the 4-byte type and only 18 of the box's 32 bytes.
  ASSERT_TRUE(WriteSimpleLayer(Base("part"), SHPT_POLYGON, {a, b, c}));
  // The ".shp" ends inside the last record.
  std::filesystem::resize_file(Base("cut") + ".shp", RecordOffset(Base("cut") + ".shx", 2) + 30);
  // Record 1's only ring starts past its five vertices (its start follows the record header,
  // the box, the ring and point counts).
  {
    // Opening for input as well as output keeps the rest of the file, where output alone would
    // truncate it. The stream closes with the block, so the change is on disk before Open reads
    // it.
    std::fstream shp(Base("part") + ".shp", std::ios::in | std::ios::out | std::ios::binary);
    // Skips 8 bytes of record header, 4 of type, 32 of box and 8 of counts, 52 in all. The
    // little-endian 9 written there lies past the last vertex index, 4.
    shp.seekp(RecordOffset(Base("part") + ".shx", 1) + 8 + 4 + 32 + 8);
    const unsigned char start[4] = {9, 0, 0, 0};
    shp.write(reinterpret_cast<const char*>(start), 4);
  }
  for (const char* name : {"cut", "part"}) {
    CShapeFile file;
    ASSERT_EQ(file.Open(Base(name)), 1) << name;
    ASSERT_EQ(file.GetShapeCount(), 3) << name;
    const int bad = std::string(name) == "cut" ? 2 : 1;
    EXPECT_EQ(file.Shapes()[bad].vertexCount, 0) << name;
    EXPECT_EQ(file.Shapes()[bad].shapeId, bad) << name;
    EXPECT_EQ(file.Shapes()[0].vertexCount, 5) << name;
    // A good record next to the bad one must be intact: the one after it in "part", starting at x
    // = 4, and the one before it in "cut", at x = 2.
    EXPECT_DOUBLE_EQ(file.Shapes()[bad == 1 ? 2 : 1].x[0], bad == 1 ? 4.0 : 2.0) << name;
  }
}

TEST_F(ShapeFileTest, CodePagesComeFromTheCpgOrTheLanguageByte) {
  ASSERT_TRUE(WriteShapeRecords(Base("u"), SHPT_POINT, {Point(0, 0)}));
  ASSERT_TRUE(WriteDbfTable(Base("u"), "UTF-8", {{"NAME", FTString, 20, 0}}, {{"Zürich"}}));
  ASSERT_TRUE(WriteShapeRecords(Base("l"), SHPT_POINT, {Point(0, 0)}));
  // Byte 0x80 tells the two single-byte pages apart: Latin-1 maps it to U+0080, two bytes in
  // UTF-8, whereas Windows-1252 has the euro sign there.
  ASSERT_TRUE(WriteDbfTable(Base("l"), "ISO-8859-1", {{"NAME", FTString, 20, 0}}, {{"\x80\xFC"}}));
  CShapeFile utf8, latin1;
  ASSERT_EQ(utf8.Open(Base("u")), 1);
  ASSERT_EQ(latin1.Open(Base("l")), 1);
  EXPECT_EQ(utf8.CodePage(), SingleByteCodePage::Utf8);
  EXPECT_EQ(utf8.ReadText(0, 0), "Zürich");
  EXPECT_EQ(latin1.CodePage(), SingleByteCodePage::Latin1);
  EXPECT_EQ(latin1.ReadText(0, 0), "\xC2\x80ü");

  // A null pointer is a table that declares nothing, and it gets Windows-1252, as 87 and 1252 do.
  // 8859-2 is read as Latin-1 too, and "utf-8" matches in lower case and with a line end behind
  // it.
  const std::pair<const char*, SingleByteCodePage> cases[] = {
      {nullptr, SingleByteCodePage::Windows1252},     {"", SingleByteCodePage::Windows1252},
      {"LDID/87", SingleByteCodePage::Windows1252},   {"1252", SingleByteCodePage::Windows1252},
      {"ANSI 1252", SingleByteCodePage::Windows1252}, {"utf-8\n", SingleByteCodePage::Utf8},
      {"LDID/38", SingleByteCodePage::Latin1},        {"8859-2", SingleByteCodePage::Latin1}};
  for (const auto& [declared, expected] : cases)
    EXPECT_EQ(ShapeCodePage(declared), expected) << (declared ? declared : "none");
}

TEST_F(ShapeFileTest, WholeNumbersPastTwoToTheThirtyFirstKeepAllTheirDigits) {
  ASSERT_TRUE(WriteShapeRecords(Base("big"), SHPT_POINT, {Point(0, 0)}));
  ASSERT_TRUE(WriteDbfTable(Base("big"), "LDID/87",
                            {{"POP", FTInteger, 12, 0}, {"EAST", FTDouble, 12, 2}},
                            {{"5000000001", "5300123.45"}}));
  CShapeFile file;
  ASSERT_EQ(file.Open(Base("big")), 1);
  // A 32-bit integer ends at 2147483647; cut down to 32 bits this value would read as 705032705.
  EXPECT_EQ(file.ReadWholeNumber(0, 0), 5000000001LL);
  EXPECT_DOUBLE_EQ(*file.ReadNumber(0, 1), 5300123.45);
}

TEST_F(ShapeFileTest, AnEmptySetHasTheTypeNoRecordAndTheIdField) {
  ASSERT_EQ(CreateEmptyShapeFile(Base("new") + ".shp", SHPT_POINT), 1);
  CShapeFile file;
  ASSERT_EQ(file.Open(Base("new")), 1);
  EXPECT_EQ(file.GetShapeCount(), 0);
  EXPECT_EQ(file.GetFileShapeType(), SHPT_POINT);
  ASSERT_EQ(file.FieldCount(), 1);
  EXPECT_EQ(file.Field(0).name, "ID");
  EXPECT_EQ(file.Field(0).nativeType, 'N');
  EXPECT_EQ(file.Field(0).width, 10);
  EXPECT_EQ(file.Field(0).decimals, 0);
  // Byte 29 of a .dbf header is the language driver; 0x57 is 87, which ShapeCodePage takes as
  // Windows-1252.
  EXPECT_EQ(static_cast<unsigned char>(CTempFolder::Read(Base("new") + ".dbf")[29]), 0x57);
  file.CloseHandles();

  // The checks above do not need the tools; the skip gives up only the comparison with an
  // independent reader.
  if (!std::filesystem::exists("/usr/bin/shpdump")) GTEST_SKIP() << "shapelib tools missing";
  EXPECT_NE(
      Output("shpdump '" + Base("new") + ".shp'").find("Shapefile Type: Point   # of Shapes: 0"),
      std::string::npos);
  EXPECT_NE(Output("dbfdump -h '" + Base("new") + ".dbf'").find("ID"), std::string::npos);
}

TEST_F(ShapeFileTest, SaveShapeFileAsksForTheNameAndReportsAFailure) {
  CTestPlatform platform;
  platform.QueueFileName(Base("saved.shp"));
  ASSERT_EQ(SaveEmptyShapeFile(SHPT_POINT), 1);
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  EXPECT_TRUE(platform.FileDialogs()[0].save);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Save Shape File");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter, "Shape Files (*.shp)|*.shp||");
  EXPECT_TRUE(std::filesystem::exists(Base("saved.shx")));
  EXPECT_TRUE(std::filesystem::exists(Base("saved.dbf")));

  // No name stands for a cancelled dialog: the call returns 0 and shows nothing, which the single
  // message counted at the end confirms.
  platform.QueueFileName(std::nullopt);
  EXPECT_EQ(SaveEmptyShapeFile(SHPT_POINT), 0);
  const std::string nowhere = Base("no-such-folder/x.shp");
  platform.QueueFileName(nowhere);
  platform.ExpectNotice();
  EXPECT_EQ(SaveEmptyShapeFile(SHPT_POINT), 0);
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, nowhere + " could not be written.");
  EXPECT_EQ(platform.Messages()[0].caption, "QOVA_GUI-File Save Error");
}

}  // namespace
