/*
 * Writes each layer in two passes over one base path: the shapes first, then a DBF attribute table
 * beside them. Nothing but position ties the two together, so the table's record n must describe
 * the n-th polyline passed to WriteShapes. A failed shape pass ends the work before either table
 * is created.
 */
#include "project/SampleMapLayers.h"

#include <shapefil.h>

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

bool WriteShapes(const std::string& base, int type, const std::vector<MapPolyline>& parts) {
  SHPHandle shp = SHPCreate(base.c_str(), type);
  if (!shp) return false;
  bool written = true;
  for (const MapPolyline& line : parts) {
    std::vector<double> x, y;
    for (const auto& [px, py] : line) {
      x.push_back(px);
      y.push_back(py);
    }
    SHPObject* object =
        SHPCreateSimpleObject(type, static_cast<int>(x.size()), x.data(), y.data(), nullptr);
    // Index -1 appends, so shape numbers follow the order of parts. After a failure the remaining
    // shapes are skipped, yet the handle is still closed.
    written = written && object && SHPWriteObject(shp, -1, object) >= 0;
    SHPDestroyObject(object);
  }
  SHPClose(shp);
  return written;
}

// Shoelace area of a closed ring, positive either way round.
double RingArea(const MapPolyline& ring) {
  // The last point must repeat the first, as no closing edge is added. Clockwise (0,0), (0,3),
  // (2,3), (2,0), (0,0) sums to -12, giving 6.
  double twice = 0.0;
  for (std::size_t k = 0; k + 1 < ring.size(); ++k)
    twice += ring[k].first * ring[k + 1].second - ring[k + 1].first * ring[k].second;
  return std::abs(twice) / 2.0;
}

}  // namespace

bool WriteSampleMapLayers(const std::string& folder, const MapPolyline& rightBank,
                          const MapPolyline& leftBank, const MapPolyline& islandRing) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  const std::string banks = folder + "/banks", island = folder + "/island";
  bool written = WriteShapes(banks, SHPT_ARC, {rightBank, leftBank});
  written = written && WriteShapes(island, SHPT_POLYGON, {islandRing});
  if (!written) return false;

  DBFHandle bankTable = DBFCreateEx(banks.c_str(), "LDID/87");
  if (!bankTable) return false;
  written = DBFAddField(bankTable, "NAME", FTString, 40, 0) >= 0 &&
            DBFWriteStringAttribute(bankTable, 0, 0, "Right bank") &&
            DBFWriteStringAttribute(bankTable, 1, 0, "Left bank");
  DBFClose(bankTable);
  DBFHandle islandTable = DBFCreateEx(island.c_str(), "LDID/87");
  if (!islandTable) return false;
  // Field numbers follow the order of adding: NAME is 0, AREA_M2 is 1.
  written = written && DBFAddField(islandTable, "NAME", FTString, 40, 0) >= 0 &&
            DBFAddField(islandTable, "AREA_M2", FTDouble, 12, 2) >= 0 &&
            DBFWriteStringAttribute(islandTable, 0, 0, "Island") &&
            DBFWriteDoubleAttribute(islandTable, 0, 1, RingArea(islandRing));
  DBFClose(islandTable);
  return written;
}
