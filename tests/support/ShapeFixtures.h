#pragma once
// Small shapefile sets written by the tests themselves through shapelib's writer, among them one
// in the form a GIS converter writes: closed rings, outers clockwise and holes counter-clockwise,
// a multipolygon as one shape of three parts, a Windows-1252 table with the code page byte 0x57
// and a ".prj" beside it.

#include <shapefil.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

struct ShapeRecordFixture {
  std::vector<int> parts;  // part starts; empty for a point
  std::vector<double> x, y, z, m;
};

struct DbfColumnFixture {
  std::string name;
  DBFFieldType type;
  int width;
  int decimals;
};

// Rows of texts; numeric columns are written through the number they spell, an empty text as
// the null value.
using DbfRowsFixture = std::vector<std::vector<std::string>>;

inline bool WriteShapeRecords(const std::string& base, int type,
                              const std::vector<ShapeRecordFixture>& records) {
  SHPHandle shp = SHPCreate(base.c_str(), type);
  if (!shp) return false;
  bool ok = true;
  for (const ShapeRecordFixture& r : records) {
    const int n = static_cast<int>(r.x.size());
    std::vector<int> types(r.parts.size(), SHPP_RING);
    SHPObject* object = SHPCreateObject(
        type, -1, static_cast<int>(r.parts.size()), r.parts.empty() ? nullptr : r.parts.data(),
        r.parts.empty() ? nullptr : types.data(), n, r.x.data(), r.y.data(),
        r.z.empty() ? nullptr : r.z.data(), r.m.empty() ? nullptr : r.m.data());
    ok = ok && object && SHPWriteObject(shp, -1, object) >= 0;
    SHPDestroyObject(object);
  }
  SHPClose(shp);
  return ok;
}

inline bool WriteDbfTable(const std::string& base, const char* codePage,
                          const std::vector<DbfColumnFixture>& columns,
                          const DbfRowsFixture& rows) {
  DBFHandle dbf = DBFCreateEx(base.c_str(), codePage);
  if (!dbf) return false;
  bool ok = true;
  for (const DbfColumnFixture& c : columns)
    ok = ok && DBFAddField(dbf, c.name.c_str(), c.type, c.width, c.decimals) >= 0;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t f = 0; f < columns.size() && f < rows[r].size(); ++f) {
      const int row = static_cast<int>(r), field = static_cast<int>(f);
      if (rows[r][f].empty())
        ok = ok && DBFWriteNULLAttribute(dbf, row, field);
      else if (columns[f].type == FTString || columns[f].type == FTLogical)
        ok = ok && DBFWriteStringAttribute(dbf, row, field, rows[r][f].c_str());
      else
        ok = ok && DBFWriteDoubleAttribute(dbf, row, field, std::strtod(rows[r][f].c_str(), 0));
    }
  DBFClose(dbf);
  return ok;
}

// A square ring through (x0, y0) and (x1, y1), closed, clockwise or counter-clockwise.
inline void AddRing(ShapeRecordFixture& record, double x0, double y0, double x1, double y1,
                    bool clockwise) {
  record.parts.push_back(static_cast<int>(record.x.size()));
  const double cw[5][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  for (int k = 0; k < 5; ++k) {
    const int i = clockwise ? k : 4 - k;
    record.x.push_back(cw[i][0]);
    record.y.push_back(cw[i][1]);
  }
}

// "counties": record 0 is one shape of three parts (starts 0, 5, 10): the square (0, 0)-(10, 10)
// with the hole (3, 3)-(7, 7) and the island (20, 0)-(24, 4); record 1 the square (12, 0)-(18,
// 10). NAME C 80 ("Zürich Süd" in Windows-1252), FIPS N 9.0, AREA_KM2 N 24.15.
inline bool WriteGisCounties(const std::string& base) {
  ShapeRecordFixture county, neighbour;
  AddRing(county, 0, 0, 10, 10, true);
  AddRing(county, 3, 3, 7, 7, false);
  AddRing(county, 20, 0, 24, 4, true);
  AddRing(neighbour, 12, 0, 18, 10, true);
  if (!WriteShapeRecords(base, SHPT_POLYGON, {county, neighbour})) return false;
  std::ofstream(base + ".prj") << "PROJCS[\"CH1903+ / LV95\",GEOGCS[\"CH1903+\"]]";
  return WriteDbfTable(
      base, "LDID/87",
      {{"NAME", FTString, 80, 0}, {"FIPS", FTInteger, 9, 0}, {"AREA_KM2", FTDouble, 24, 15}},
      {{"Z\xFCrich S\xFC"
        "d",
        "1001", "1545.25"},
       {"Basel Nord", "1002", "37.5"}});
}

// A layer of `type` with a one-field table ("ID"), each record a run of the given points.
inline bool WriteSimpleLayer(const std::string& base, int type,
                             const std::vector<ShapeRecordFixture>& records) {
  DbfRowsFixture rows;
  for (std::size_t i = 0; i < records.size(); ++i) rows.push_back({std::to_string(i + 1)});
  return WriteShapeRecords(base, type, records) &&
         WriteDbfTable(base, "LDID/87", {{"ID", FTInteger, 10, 0}}, rows);
}

// Number of files this process holds open.
inline int OpenFileCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}
