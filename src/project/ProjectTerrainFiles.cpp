// Terrain imports in map coordinates: scatter points, measured cross sections and an ASCII
// elevation grid, and the 2 x 2 mesh that spans such a grid.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/LargeArrays.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectFileSupport.h"

namespace {

// Brings terrain data given in map coordinates into the main case data, and writes a small mesh
// file around a grid. The loaders share a pattern: parse and check the whole file, make sure the
// map transform has an inverse, and only then remove the old point set or mesh block and put in
// the new one, so a bad file costs the user nothing. Points and sections use the same set id, so
// loading one replaces the other. Counts taken from a file are held against limits before memory
// is set aside.
constexpr int kScatterSetId = 0;
constexpr int kDemBlockId = 1000;
// Caps both the id and the number of points of a section.
constexpr int kLargestSectionValue = 1000000;
constexpr std::size_t kSectionLineLimit = 250;
constexpr std::size_t kGridHeaderLimit = 149;
constexpr int kGridHeaderLines = 6;
// A point takes three numbers and their separators, a section header two, a grid value one.
constexpr std::uintmax_t kShortestPoint = 6;
// A header such as "1 2" with its line end takes 4 characters, so a file of 400 bytes cannot hold
// more than 100 sections.
constexpr std::uintmax_t kShortestHeader = 4;
constexpr std::uintmax_t kShortestValue = 2;

const char* const kScatterSetName = "Scatter Points";
const char* const kRefusal = "File cannot be loaded!";
const char* const kRefusalCaption = "QOVA_MESH-Error";

// Returns 0, the failure value of the loaders, so that the message and the return fit in one
// statement.
int Refuse() {
  ShowError(kRefusal, kRefusalCaption);
  return 0;
}

// The inverse of the settings' map transform. A transform whose cosine and sine are both 0
// maps every point onto one and has no inverse.
class CMapToModel {
 public:
  CMapToModel() {
    // Without settings the defaults stay in force and the inverse leaves coordinates as they are.
    if (!g_pGlobalSettings) return;
    m_a = g_pGlobalSettings->geoCos, m_b = g_pGlobalSettings->geoSin;
    m_x0 = g_pGlobalSettings->geoX0, m_y0 = g_pGlobalSettings->geoY0;
    // The sum of the squares is the square of the scale. With cosine 2 and sine 0 it is 4, and a
    // map distance of 10 along x gives 2 * 10 / 4 = 5 in the model.
    m_d = m_a * m_a + m_b * m_b;
  }
  // Shows why the import cannot go on when the transform has no inverse.
  bool IsInvertible() const {
    if (m_d != 0.0) return true;
    ShowError("The map transform cannot be inverted: its cosine and sine are both 0.",
              kRefusalCaption);
    return false;
  }
  // Dividing by 1 changes nothing: the common case of a transform without scaling skips it.
  double X(double mapX, double mapY) const {
    const double x = m_a * (mapX - m_x0) + m_b * (mapY - m_y0);
    return m_d == 1.0 ? x : x / m_d;
  }
  double Y(double mapX, double mapY) const {
    // X and Y apply the transposed rotation, which undoes the turn; the division by m_d then
    // undoes the scale.
    const double y = m_a * (mapY - m_y0) - m_b * (mapX - m_x0);
    return m_d == 1.0 ? y : y / m_d;
  }

 private:
  double m_a = 1.0, m_b = 0.0, m_x0 = 0.0, m_y0 = 0.0, m_d = 1.0;
};

struct SMapPoint {
  double x = 0.0, y = 0.0, z = 0.0;
};

bool ReadPoint(CLineReader& in, SMapPoint& point) {
  return in.ReadDouble(point.x) && in.ReadDouble(point.y) && in.ReadDouble(point.z);
}

// A count read from a file, checked against what the file could hold.
bool ReadCount(CLineReader& in, std::uintmax_t capacity, int& count) {
  // The sign is tested before the cast, as a negative count would turn into a huge unsigned one.
  // The capacity keeps a damaged head from asking for more memory than the file could fill.
  return in.ReadInt(count) && count >= 0 && static_cast<std::uintmax_t>(count) <= capacity;
}

struct SSection {
  bool reversed = false;
  std::vector<SMapPoint> points;
};

// The number of fields of the first section header fixes the header form of the file.
std::size_t SectionHeaderFields(const std::string& path) {
  CLineReader in(path);
  int ignored;
  std::string_view line;
  // The first ReadLine finishes the line that holds the section count, and the second gets the
  // first header.
  if (!in.ReadInt(ignored) || !in.ReadLine(line, kSectionLineLimit) ||
      !in.ReadLine(line, kSectionLineLimit))
    return 0;
  return CountFields(line);
}

bool ReadSections(const std::string& path, std::vector<SSection>& sections) {
  const std::size_t fields = SectionHeaderFields(path);
  // A file that could not be read far enough gives 0 fields and is refused here as well.
  if (fields != 2 && fields != 3) return false;
  // A second reader starts again at the top, since the first one has moved past the header.
  CLineReader in(path);
  int count = 0;
  if (!ReadCount(in, FileSizeOf(path) / kShortestHeader, count)) return false;
  sections.resize(static_cast<std::size_t>(count));
  int referenceDirection = 0;
  for (int s = 0; s < count; ++s) {
    int id = 0, m = 0, direction = 0;
    if (!in.ReadInt(id) || !in.ReadInt(m) || (fields == 3 && !in.ReadInt(direction))) return false;
    // Tested before the resize below, so a section claims room for a million points at most.
    if (id < 0 || m < 0 || id > kLargestSectionValue || m > kLargestSectionValue) return false;
    // The first section sets the direction for the rest: with 1, 1, 2 only the third is reversed.
    // In the two-field form the direction stays 0 and none is.
    if (s == 0) referenceDirection = direction;
    sections[s].reversed = direction != referenceDirection;
    sections[s].points.resize(static_cast<std::size_t>(m));
    for (SMapPoint& point : sections[s].points)
      if (!ReadPoint(in, point)) return false;
  }
  return true;
}

struct SAsciiGrid {
  int columns = 0, rows = 0;
  double xLowerLeft = 0.0, yLowerLeft = 0.0, cellSize = 0.0, noData = 0.0;
  std::vector<double> values;  // row by row, the northernmost first

  double X(int column) const { return xLowerLeft + column * cellSize; }
  // Row 0 is the northernmost, so y falls as the row grows. With 3 rows, a lower edge of 100 and a
  // cell size of 10, row 0 lies at 120 and row 2 at 100.
  double Y(int row) const { return yLowerLeft + (rows - 1 - row) * cellSize; }
};

// Only the last field of each header line counts; the keywords before it are not checked.
bool ReadAsciiGrid(const std::string& path, SAsciiGrid& grid) {
  CLineReader in(path);
  if (!in.IsOpen()) return false;
  std::vector<std::string> last(kGridHeaderLines);  // a line's view dies with the next read
  std::vector<std::string_view> fields;
  for (int h = 0; h < kGridHeaderLines; ++h) {
    std::string_view line;
    if (!in.ReadLine(line, kGridHeaderLimit)) break;
    SplitFields(line, fields);
    if (!fields.empty()) last[h] = std::string(fields.back());
  }
  // The position of a header line decides its meaning: columns, rows, lower left x and y, cell
  // size, no-data value.
  grid.columns = ParseInt(last[0]);
  grid.rows = ParseInt(last[1]);
  grid.xLowerLeft = ParseDouble(last[2]), grid.yLowerLeft = ParseDouble(last[3]);
  grid.cellSize = ParseDouble(last[4]), grid.noData = ParseDouble(last[5]);
  if (grid.columns < 0 || grid.rows < 0) return false;
  // Multiplied in the wide type, because two large int counts could overflow. The sign test above
  // has to come first for the same reason as in ReadCount.
  const std::uintmax_t count = static_cast<std::uintmax_t>(grid.columns) * grid.rows;
  if (count > FileSizeOf(path) / kShortestValue) return false;
  grid.values.resize(static_cast<std::size_t>(count));
  for (double& value : grid.values)
    if (!in.ReadDouble(value)) return false;
  return true;
}

}  // namespace

int CProject::LoadScatterPoints(const std::string& path) {
  const CMapToModel toModel;
  CCaseData* caseData = MainCaseData(m_pDataStore);
  CLineReader in(path);
  int count = 0;
  if (!caseData || !in.IsOpen() || !ReadCount(in, FileSizeOf(path) / kShortestPoint, count))
    return Refuse();
  // IsInvertible has already shown its own message, so Refuse would add a second one.
  if (!toModel.IsInvertible()) return 0;
  // Filled apart from the case data, so that a file that breaks off halfway leaves the old set
  // standing.
  LargeVector<CMeshNode> points;
  points.reserve(static_cast<std::size_t>(count));
  {
    CProgressBar progress("Loading Database...", kProgressWidthPercent, count, true, 0);
    SMapPoint point;
    for (int i = 0; i < count; ++i) {
      if (!ReadPoint(in, point)) return Refuse();
      points.emplace_back().Set(toModel.X(point.x, point.y), toModel.Y(point.x, point.y),
                                point.z, i);
      progress.StepIt();
    }
  }
  caseData->RemoveScatterPointSetById(kScatterSetId);
  caseData->AddScatterPointSet(kScatterSetName, kScatterSetId, 0);
  CScatterPointSet* set = caseData->GetScatterPointSetById(kScatterSetId);
  set->points = std::move(points);
  // The set was added with a count of 0 and got its points by a move, so the count has to be set
  // by hand.
  set->pointCount = count;
  return 1;
}

int CProject::LoadMeasuredCrossSections(const std::string& path) {
  const CMapToModel toModel;
  CCaseData* caseData = MainCaseData(m_pDataStore);
  std::vector<SSection> sections;
  if (!caseData || !ReadSections(path, sections)) return Refuse();
  if (!toModel.IsInvertible()) return 0;
  // The set is created with its full size, as the loop below writes its points by index.
  int total = 0;
  for (const SSection& section : sections) total += static_cast<int>(section.points.size());

  caseData->RemoveScatterPointSetById(kScatterSetId);
  caseData->AddScatterPointSet(kScatterSetName, kScatterSetId, total);
  CScatterPointSet* set = caseData->GetScatterPointSetById(kScatterSetId);
  set->AllocateLines(static_cast<int>(sections.size()));
  CProgressBar progress("Loading...", kProgressWidthPercent, static_cast<int>(sections.size()),
                        true, 0);
  int g = 0;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    std::vector<SMapPoint>& points = sections[s].points;
    // Turns the section round so that it runs the same way as the first one. This has to happen
    // before the points are numbered.
    if (sections[s].reversed) std::reverse(points.begin(), points.end());
    // A repeated point stays among the set's points but only once in its section.
    for (std::size_t j = 0; j < points.size(); ++j, ++g) {
      const double x = toModel.X(points[j].x, points[j].y);
      const double y = toModel.Y(points[j].x, points[j].y);
      set->lines[s].AddPoint(x, y, points[j].z, static_cast<int>(j));
      set->points[g].Set(x, y, points[j].z, g);
    }
    progress.StepIt();
  }
  return 1;
}

int CProject::LoadDemAsciiGrid(const std::string& path) {
  const CMapToModel toModel;
  CCaseData* caseData = MainCaseData(m_pDataStore);
  SAsciiGrid grid;
  if (!caseData || !ReadAsciiGrid(path, grid)) return Refuse();
  if (!toModel.IsInvertible()) return 0;
  caseData->RemoveMeshBlockById(kDemBlockId);
  caseData->AddMeshBlock("DEM", kDemBlockId, grid.columns, grid.rows, 1);
  CMeshBlock* block = caseData->GetMeshBlockById(kDemBlockId);
  CProgressBar progress("Loading DEM...", kProgressWidthPercent, grid.rows, true, 0);
  auto nodes = block->EditNodes();  // the cells are built when the edit ends
  // The running index n follows the row-by-row order of the values, so it equals r * columns + c.
  for (int r = 0, n = 0; r < grid.rows; ++r) {
    const double mapY = grid.Y(r);
    for (int c = 0; c < grid.columns; ++c, ++n) {
      const double mapX = grid.X(c);
      // Nodes on the outer rows and columns get the block's special code and the inner ones its
      // normal code.
      const bool border = r == 0 || r == grid.rows - 1 || c == 0 || c == grid.columns - 1;
      nodes[n].Set(toModel.X(mapX, mapY), toModel.Y(mapX, mapY), grid.values[n],
                   border ? block->specialCode : block->normalCode);
    }
    progress.StepIt();
  }
  return 1;
}

int CProject::WriteDemBoundingMesh(const std::string& geometryPath, const std::string& gridPath) {
  SAsciiGrid grid;
  if (!ReadAsciiGrid(gridPath, grid)) return Refuse();
  // The limits start beyond ordinary values, so the first cell with data replaces all six.
  double xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20, zMin = 1e20, zMax = -1e20;
  {
    CProgressBar progress("Initializing...", kProgressWidthPercent, 1, true, 0);
    for (int r = 0, n = 0; r < grid.rows; ++r) {
      for (int c = 0; c < grid.columns; ++c, ++n) {
        const double z = grid.values[n];
        // Cells without data count neither for the height range nor for the extent, so the mesh
        // can be smaller than the grid.
        if (z == grid.noData) continue;
        xMin = std::min(xMin, grid.X(c)), xMax = std::max(xMax, grid.X(c));
        yMin = std::min(yMin, grid.Y(r)), yMax = std::max(yMax, grid.Y(r));
        zMin = std::min(zMin, z), zMax = std::max(zMax, z);
      }
    }
  }
  // Asked only once the grid has been read, so the user does not agree to a replacement that a bad
  // grid would prevent. A no returns 0 without a message.
  if (FileExists(geometryPath) &&
      !AskYesNo("The file " + geometryPath + " already exists.\nDo you want to replace it?",
                "QOVA_GUI-Question"))
    return 0;
  CReplacementFile file(geometryPath);
  if (!file.IsOpen()) return 0;
  CTextWriter& out = file.Writer();
  out.Int(2).Tab().Int(2).EndLine();
  // Writes one node line. The coordinates stay in the grid's own map system, as no inverse
  // transform is applied here.
  const auto corner = [&out](double x, double y, double z) {
    out.Fixed8(x).Tab().Fixed8(y).Tab().Fixed8(1.0).Tab().Fixed8(z).Tab();
    out.Int(-20000).Tab().Fixed8(0.025).EndLine();
  };
  // The nodes go down the west side and then the east side. The northern ones take the lowest
  // height and the southern ones the highest, so four nodes span the whole height range.
  corner(xMin, yMax, zMin);
  corner(xMin, yMin, zMax);
  corner(xMax, yMax, zMin);
  corner(xMax, yMin, zMax);
  return file.Commit() ? 1 : 0;
}
