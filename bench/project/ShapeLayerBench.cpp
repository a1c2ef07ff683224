// Loading a shapefile layer into the project against shapelib's own reading of the same records,
// and the attribute table's grid against shapelib's reading of its texts. The layer: 200 000
// polygons of 20 vertices (4 M vertices); loaded alone, and as the tenth layer after nine of
// 20 000 polygons (which the load moves, not copies). The table: 100 000 records of 10 fields.
// OfBare should stay at or below 1.3 for both loads and 1.5 for the table.
// LoadMs, TenthMs, BareMs, TableMs, BareTableMs: medians of the timed passes, the roads taking
// turns in going first.

#include <benchmark/benchmark.h>
#include <shapefil.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchRiver.h"
#include "BenchTimes.h"
#include "formats/ShapeFile.h"
#include "gis/AttributesTableValues.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPolygons = 200000;
constexpr int kEarlierPolygons = 20000;
// Counts the closing vertex, so a ring has 19 distinct corners.
constexpr int kRingVertices = 20;
constexpr int kRecords = 100000;
constexpr int kFields = 10;
constexpr int kPasses = 5;

using Milliseconds = std::chrono::duration<double, std::milli>;

// Creates the folder on each call, which does nothing when it is already there.
std::string Folder() {
  const fs::path folder = fs::temp_directory_path() / "qova-bench-shapes";
  fs::create_directories(folder);
  return folder.string();
}

// Rings of 19 corners round a circle and the closing vertex, in a grid of cells.
std::string MakeLayer(const std::string& name, int polygons) {
  // The path has no extension: shapelib adds .shp and .dbf itself, and the callers that need one
  // append it.
  const std::string base = Folder() + "/" + name;
  if (IsBenchFileMade(base + ".shp") && IsBenchFileMade(base + ".dbf")) return base;
  SHPHandle shp = SHPCreate(base.c_str(), SHPT_POLYGON);
  DBFHandle dbf = DBFCreateEx(base.c_str(), "LDID/87");
  DBFAddField(dbf, "ID", FTInteger, 10, 0);
  std::vector<double> x(kRingVertices), y(kRingVertices);
  for (int p = 0; p < polygons; ++p) {
    // Cells are 10 apart, 1000 to a row, and the radius is 4, so neighbouring rings do not touch.
    // Polygon 1234 lies in column 234 of row 1, centred at 2602340, 1200010.
    const double cx = 2600000.0 + 10.0 * (p % 1000), cy = 1200000.0 + 10.0 * (p / 1000);
    for (int k = 0; k < kRingVertices; ++k) {
      // The remainder brings k = 19 back to 0, so the last vertex equals the first exactly, with
      // no rounding gap. The minus sign runs the ring clockwise, the direction shapefiles use for
      // outer rings.
      const double t = -6.283185307179586 * (k % (kRingVertices - 1)) / (kRingVertices - 1);
      x[k] = cx + 4.0 * std::cos(t);
      y[k] = cy + 4.0 * std::sin(t);
    }
    SHPObject* object = SHPCreateSimpleObject(SHPT_POLYGON, kRingVertices, x.data(), y.data(), 0);
    // An index of -1 appends, so shape p and attribute record p stay in step.
    SHPWriteObject(shp, -1, object);
    SHPDestroyObject(object);
    DBFWriteIntegerAttribute(dbf, p, 0, p + 1);
  }
  // Closing brings the headers up to date with the records written, so it must come before
  // anything opens the files.
  SHPClose(shp);
  DBFClose(dbf);
  return base;
}

std::string MakeTable() {
  const std::string base = Folder() + "/table";
  if (IsBenchFileMade(base + ".dbf") && IsBenchFileMade(base + ".shp")) return base;
  SHPHandle shp = SHPCreate(base.c_str(), SHPT_POINT);
  DBFHandle dbf = DBFCreateEx(base.c_str(), "LDID/87");
  // The types take turns: fields 0, 3, 6 and 9 are texts, 1, 4 and 7 integers, 2, 5 and 8 doubles.
  // The writing loop below must choose by the same remainder.
  for (int f = 0; f < kFields; ++f) {
    const std::string name = "F" + std::to_string(f);
    if (f % 3 == 0) DBFAddField(dbf, name.c_str(), FTString, 24, 0);
    if (f % 3 == 1) DBFAddField(dbf, name.c_str(), FTInteger, 10, 0);
    if (f % 3 == 2) DBFAddField(dbf, name.c_str(), FTDouble, 19, 6);
  }
  const double zero = 0.0;
  for (int r = 0; r < kRecords; ++r) {
    // Every record gets a point at the origin, only so that the shapes match the records in
    // number.
    SHPObject* point = SHPCreateSimpleObject(SHPT_POINT, 1, &zero, &zero, nullptr);
    SHPWriteObject(shp, -1, point);
    SHPDestroyObject(point);
    // Values differ by record and field. Record 2 holds "Reach 17" in field 3, 30 in field 4 and
    // 5.25 in field 5.
    for (int f = 0; f < kFields; ++f) {
      if (f % 3 == 0)
        DBFWriteStringAttribute(dbf, r, f, ("Reach " + std::to_string(r * 7 + f)).c_str());
      if (f % 3 == 1) DBFWriteIntegerAttribute(dbf, r, f, r * 13 + f);
      if (f % 3 == 2) DBFWriteDoubleAttribute(dbf, r, f, r * 0.125 + f);
    }
  }
  SHPClose(shp);
  DBFClose(dbf);
  return base;
}

// The call through std::function happens once a pass, which is nothing beside passes of
// milliseconds.
double TimeMs(const std::function<void()>& pass) {
  const auto start = std::chrono::steady_clock::now();
  pass();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

// What shapelib alone does to read every record of the layer.
void BareRead(const std::string& base) {
  // Both files are opened and closed inside the pass, so their opening is part of the bare time.
  // Only the shapes are read; the attribute records are not.
  SHPHandle shp = SHPOpen(base.c_str(), "rb");
  DBFHandle dbf = DBFOpen(base.c_str(), "rb");
  int entities = 0, type = 0;
  SHPGetInfo(shp, &entities, &type, nullptr, nullptr);
  double sum = 0.0;
  for (int i = 0; i < entities; ++i) {
    SHPObject* object = SHPReadObject(shp, i);
    // A shape that cannot be read comes back null and is left out. The sum gives the reading a
    // result that must be kept.
    if (object) sum += object->padfX[0];
    SHPDestroyObject(object);
  }
  benchmark::DoNotOptimize(sum);
  DBFClose(dbf);
  SHPClose(shp);
}

void BM_ShapeLayerLoad(benchmark::State& state) {
  CGlobalSettings settings;
  // The global points at a local here, so it is set back to null before the function returns.
  g_pGlobalSettings = &settings;
  const std::string layer = MakeLayer("layer", kPolygons);
  const std::string earlier = MakeLayer("earlier", kEarlierPolygons);
  std::vector<double> load, tenth, bare;
  for (auto _ : state) {
    for (int pass = 0; pass < kPasses; ++pass) {
      // A new project each time, so no layer is there before the load. Making and destroying it
      // falls outside the timed call.
      const auto loadAlone = [&] {
        CProject project;
        load.push_back(TimeMs([&] { project.LoadShapeFileLayer(layer + ".shp", 0); }));
      };
      const auto loadTenth = [&] {
        CProject project;
        // The nine earlier loads are not timed. The second argument is 0 for a project's first
        // layer and 1 for those after it.
        for (int i = 0; i < 9; ++i) project.LoadShapeFileLayer(earlier + ".shp", i > 0);
        tenth.push_back(TimeMs([&] { project.LoadShapeFileLayer(layer + ".shp", 1); }));
      };
      const auto readBare = [&] { bare.push_back(TimeMs([&] { BareRead(layer); })); };
      // Even passes run bare, alone, tenth, and odd passes the reverse, so neither caches warming
      // up nor a drift in the machine's speed favours one side throughout.
      if (pass % 2 == 0) {
        readBare();
        loadAlone();
        loadTenth();
      } else {
        loadTenth();
        loadAlone();
        readBare();
      }
    }
  }
  state.counters["LoadMs"] = Median(load);
  state.counters["TenthMs"] = Median(tenth);
  state.counters["BareMs"] = Median(bare);
  state.counters["LoadOfBare"] = Median(load) / Median(bare);
  state.counters["TenthOfBare"] = Median(tenth) / Median(bare);
  g_pGlobalSettings = nullptr;
}
// The function repeats its passes itself, so one iteration is enough. The time the library prints
// includes the untimed loads as well; the counters are what to read.
BENCHMARK(BM_ShapeLayerLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AttributeTable(benchmark::State& state) {
  CGlobalSettings settings;
  g_pGlobalSettings = &settings;
  const std::string base = MakeTable();
  CShapeFile file;
  // Opened once, outside the timing, and used by both sides, so neither pays for the open.
  file.Open(base);
  std::vector<double> table, bare;
  for (auto _ : state) {
    for (int pass = 0; pass < kPasses; ++pass) {
      const auto readBare = [&] {
        bare.push_back(TimeMs([&] {
          std::size_t length = 0;
          // The handle belongs to the file object and is not closed here.
          DBFHandle dbf = file.GetDBFHandle();
          for (int r = 0; r < kRecords; ++r)
            for (int f = 0; f < kFields; ++f)
              length += std::strlen(DBFReadStringAttribute(dbf, r, f));
          benchmark::DoNotOptimize(length);
        }));
      };
      const auto fill = [&] {
        // Declared outside the timed call, so that only building the table is measured and not its
        // destruction. It is gone by the end of each pass, before the file it was given.
        std::unique_ptr<CAttributesTableValues> values;
        table.push_back(TimeMs([&] {
          values = std::make_unique<CAttributesTableValues>(&file, 0, "table", nullptr);
        }));
        benchmark::DoNotOptimize(values->Cells().Rows());
      };
      if (pass % 2 == 0) {
        readBare();
        fill();
      } else {
        fill();
        readBare();
      }
    }
  }
  state.counters["TableMs"] = Median(table);
  state.counters["BareTableMs"] = Median(bare);
  state.counters["OfBare"] = Median(table) / Median(bare);
  g_pGlobalSettings = nullptr;
}
BENCHMARK(BM_AttributeTable)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
