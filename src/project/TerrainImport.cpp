/*
 * Brings scatter points, measured cross sections and elevation grids into the loaded case, and
 * writes a four-node mesh that encloses a grid. The three loads share one order: find the case,
 * read the whole file, check that the map transform can be inverted, and only then replace the old
 * data with points turned into model coordinates. A failure before the replacement therefore
 * leaves the case as it was. The results are 1 for success and 0 for a refusal, a failed write or
 * a declined question.
 */
#include "project/TerrainImport.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "formats/AsciiGridFile.h"
#include "formats/CrossSectionFile.h"
#include "formats/GeometryFile.h"
#include "formats/ReadProgress.h"
#include "formats/ScatterPointFile.h"
#include "formats/TerrainFileSupport.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/ProjectFileSupport.h"

namespace {

// The node code of a boundary node of a mesh.
constexpr int kSpecialCode = -20000;

// Scatter points and cross sections use the same set id, so loading either one replaces the other.
constexpr int kScatterSetId = 0;
const char* const kScatterSetName = "Scatter Points";
constexpr int kDemBlockId = 1000;
const char* const kDemBlockName = "DEM";

// The status-bar progress bar of a read, shown once the read knows its steps and kept until
// what was read is in place.
class CStatusBarProgress : public IReadProgress {
 public:
  // Only the pointer is kept, so the caption must outlive this object; the loads pass string
  // literals.
  explicit CStatusBarProgress(const char* caption) : m_caption(caption) {}
  void Begin(int steps) override {
    m_bar = std::make_unique<CProgressBar>(m_caption, kProgressWidthPercent, steps, true, 0);
  }
  // Needs a Begin before it, as the bar does not exist until then.
  void Step() override { m_bar->StepIt(); }

 private:
  const char* m_caption;
  std::unique_ptr<CProgressBar> m_bar;
};

// The bar the bounding mesh shows while it runs; it is never stepped.
class CInitializingProgress : public IReadProgress {
 public:
  void Begin(int) override {
    m_bar = std::make_unique<CProgressBar>("Initializing...", kProgressWidthPercent, 1, true, 0);
  }
  void Step() override {}

 private:
  std::unique_ptr<CProgressBar> m_bar;
};

// Shows the outcome and returns 0, so that a load can report and leave in one statement.
int Refuse(const FileOutcome& outcome) {
  ReportFileOutcome(outcome);
  return 0;
}

}  // namespace

CCaseData* CTerrainImport::TargetCase() const {
  CCaseData* caseData = MainCaseData(m_store);
  if (!caseData) Refuse(TerrainFileRefusal());
  return caseData;
}

// Asked before anything is removed from the case, because ToModel needs the inverse of the map
// transform.
bool CTerrainImport::CanTurnIntoModel() const {
  if (m_map.IsInvertible()) return true;
  ShowError("The map transform cannot be inverted: its cosine and sine are both 0.",
            "QOVA_MESH-Error");
  return false;
}

int CTerrainImport::LoadScatterPoints(const std::string& path) {
  CCaseData* caseData = TargetCase();
  if (!caseData) return 0;
  CStatusBarProgress progress("Loading Database...");
  FileRead<ScatterPointFileContent> read = ReadScatterPointFile(path, &progress);
  if (!read.Ok()) return Refuse(read.outcome);
  if (!CanTurnIntoModel()) return 0;
  LargeVector<CMeshNode>& points = read.record.points;
  for (CMeshNode& point : points) m_map.ToModel(point.x, point.y, point.x, point.y);

  caseData->RemoveScatterPointSetById(kScatterSetId);
  caseData->AddScatterPointSet(kScatterSetName, kScatterSetId, 0);
  CScatterPointSet* set = caseData->GetScatterPointSetById(kScatterSetId);
  // The count is taken before the move, which empties the source vector.
  set->pointCount = static_cast<int>(points.size());
  set->points = std::move(points);
  return 1;
}

int CTerrainImport::LoadMeasuredCrossSections(const std::string& path) {
  CCaseData* caseData = TargetCase();
  if (!caseData) return 0;
  FileRead<CrossSectionFileContent> read = ReadCrossSectionFile(path);
  if (!read.Ok()) return Refuse(read.outcome);
  if (!CanTurnIntoModel()) return 0;
  CrossSectionFileContent& file = read.record;
  const int sectionCount = static_cast<int>(file.sections.size());

  caseData->RemoveScatterPointSetById(kScatterSetId);
  caseData->AddScatterPointSet(kScatterSetName, kScatterSetId, static_cast<int>(file.PointCount()));
  CScatterPointSet* set = caseData->GetScatterPointSetById(kScatterSetId);
  // The lines must exist before the loop, which addresses them by section number.
  set->AllocateLines(sectionCount);
  CProgressBar progress("Loading...", kProgressWidthPercent, sectionCount, true, 0);
  // Runs on over all sections, while j restarts in each. With sections of 3 and 2 points, the
  // first point of the second section has j = 0 but g = 3.
  int g = 0;
  for (std::size_t s = 0; s < file.sections.size(); ++s) {
    std::vector<SectionPoint>& points = file.sections[s].points;
    // The reversal comes before numbering, so both j and g follow the corrected direction.
    if (file.IsReversed(s)) std::reverse(points.begin(), points.end());
    // A repeated point stays among the set's points but only once in its section.
    for (std::size_t j = 0; j < points.size(); ++j, ++g) {
      double x = 0.0, y = 0.0;
      m_map.ToModel(points[j].x, points[j].y, x, y);
      set->lines[s].AddPoint(x, y, points[j].z, static_cast<int>(j));
      set->points[g].Set(x, y, points[j].z, g);
    }
    progress.StepIt();
  }
  return 1;
}

int CTerrainImport::LoadDemAsciiGrid(const std::string& path) {
  CCaseData* caseData = TargetCase();
  if (!caseData) return 0;
  CStatusBarProgress progress("Loading DEM...");
  const FileRead<AsciiGridFileContent> read = ReadAsciiGridFile(path, &progress);
  if (!read.Ok()) return Refuse(read.outcome);
  if (!CanTurnIntoModel()) return 0;
  const AsciiGridFileContent& grid = read.record;

  caseData->RemoveMeshBlockById(kDemBlockId);
  caseData->AddMeshBlock(kDemBlockName, kDemBlockId, grid.columns, grid.rows, 1);
  CMeshBlock* block = caseData->PeekMeshBlockById(kDemBlockId);
  // The codes come from the new block itself, so they are read after it has been added.
  const int border = block->specialCode, inside = block->normalCode;
  auto nodes = block->EditNodes();
  // The values are stored row by row, so n equals r * columns + c.
  for (int r = 0, n = 0; r < grid.rows; ++r) {
    const double mapY = grid.Y(r);
    for (int c = 0; c < grid.columns; ++c, ++n) {
      const double mapX = grid.X(c);
      // In a grid of 3 rows and 4 columns only the nodes at r = 1 with c = 1 or 2 are inside; the
      // other ten get the border code.
      const bool onBorder = r == 0 || r == grid.rows - 1 || c == 0 || c == grid.columns - 1;
      double x = 0.0, y = 0.0;
      m_map.ToModel(mapX, mapY, x, y);
      nodes[n].Set(x, y, grid.values[n], onBorder ? border : inside);
    }
  }
  return 1;
}

// The bounds come from the cells that hold data, not from the full grid. Unlike the loads, this
// needs no loaded case and writes the grid's own map coordinates without ToModel.
int CTerrainImport::WriteDemBoundingMesh(const std::string& geometryPath,
                                         const std::string& gridPath) {
  FileRead<AsciiGridFileContent> read;
  double xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20, zMin = 1e20, zMax = -1e20;
  {
    // The inner block ends the life of the bar before the question about replacing the file
    // appears.
    CInitializingProgress progress;
    read = ReadAsciiGridFile(gridPath, &progress);
    if (!read.Ok()) return Refuse(read.outcome);
    const AsciiGridFileContent& grid = read.record;
    for (int r = 0, n = 0; r < grid.rows; ++r) {
      for (int c = 0; c < grid.columns; ++c, ++n) {
        const double z = grid.values[n];
        // Cells without data are left out of the horizontal bounds as well as the elevations, so
        // empty margins do not widen the mesh.
        if (z == grid.noData) continue;
        xMin = std::min(xMin, grid.X(c)), xMax = std::max(xMax, grid.X(c));
        yMin = std::min(yMin, grid.Y(r)), yMax = std::max(yMax, grid.Y(r));
        zMin = std::min(zMin, z), zMax = std::max(zMax, z);
      }
    }
  }
  if (FileExists(geometryPath) &&
      !AskYesNo("The file " + geometryPath + " already exists.\nDo you want to replace it?",
                "QOVA_GUI-Question"))
    return 0;
  // Four special corner nodes, each at one extreme of the grid's elevations.
  GeometryFileContent mesh;
  mesh.header = {2, 2, 2, 0};
  const auto corner = [&mesh](double x, double y, double z) {
    mesh.nodes.push_back({x, y, 1.0, z, kSpecialCode, 0.025});
  };
  // Both corners at yMax get the lowest elevation and both at yMin the highest, so the four nodes
  // span the full range of z.
  corner(xMin, yMax, zMin);
  corner(xMin, yMin, zMax);
  corner(xMax, yMax, zMin);
  corner(xMax, yMin, zMax);
  return WriteGeometryFile(geometryPath, mesh).Ok() ? 1 : 0;
}
