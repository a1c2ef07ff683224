#include "project/SampleTerrainLayers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/BitmapFile.h"
#include "io/TextWriter.h"
#include "model/MeshBlock.h"

namespace {

constexpr int kDead = -10000;
constexpr double kMargin = 60.0;          // m of land round the reach on the photo and the grid
constexpr double kPixel = 2.0;            // m a pixel of the photo
constexpr double kGridCell = 10.0;        // m a cell of the elevation grid
constexpr double kMarkInset = 16.0;       // pixels from the photo's corner to a ground mark
constexpr double kBankRise = 0.8;         // m the bank tops stand above the highest water
constexpr double kValleySlope = 0.01;     // m per m the valley rises away from the channel
constexpr int kNoData = -(1 << 15);       // the NODATA_value a converter writes for a short grid
constexpr double kSectionOverhang = 6.0;  // m a measured section reaches past each bank

struct Extent {
  double x0, y0, x1, y1;
};

// The reach's bounding box with a margin, on whole tens of metres.
Extent MapExtent(const GeometryFileContent& mesh) {
  Extent e{1e300, 1e300, -1e300, -1e300};
  for (const GeometryNode& node : mesh.nodes) {
    e.x0 = std::min(e.x0, node.x), e.x1 = std::max(e.x1, node.x);
    e.y0 = std::min(e.y0, node.y), e.y1 = std::max(e.y1, node.y);
  }
  const auto down = [](double v) { return std::floor((v - kMargin) / 10.0) * 10.0; };
  const auto up = [](double v) { return std::ceil((v + kMargin) / 10.0) * 10.0; };
  return {down(e.x0), down(e.y0), up(e.x1), up(e.y1)};
}

// The mesh as the program's own block, to find which cell a map point lies in.
void FillBlock(const GeometryFileContent& mesh, CMeshBlock& block) {
  block.SetUp("sample", 0, mesh.header.ni, mesh.header.nj, 1);
  auto nodes = block.EditNodes();
  for (std::size_t n = 0; n < mesh.nodes.size(); ++n) {
    const GeometryNode& node = mesh.nodes[n];
    nodes[n].Set(node.x, node.y, node.bedElevation, node.code);
  }
}

double HighestWater(const GeometryFileContent& mesh) {
  double highest = -1e300;
  for (const GeometryNode& node : mesh.nodes) highest = std::max(highest, node.waterSurface);
  return highest;
}

// A small, fixed scramble of two whole numbers: the same pattern on every machine.
std::uint32_t Scramble(std::int64_t a, std::int64_t b) {
  std::uint32_t h =
      static_cast<std::uint32_t>(a * 73856093) ^ static_cast<std::uint32_t>(b * 19349663);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

struct Bgr {
  std::uint8_t b, g, r;
};

Bgr Mix(Bgr a, Bgr b, double t) {
  const auto m = [t](std::uint8_t u, std::uint8_t v) {
    return static_cast<std::uint8_t>(std::lround(u + (v - u) * std::clamp(t, 0.0, 1.0)));
  };
  return {m(a.b, b.b), m(a.g, b.g), m(a.r, b.r)};
}

// What the camera sees at a map point: water darker with depth, sand on the dry bars, trees on
// the island, and fields in a patchwork round the reach.
Bgr GroundColour(CMeshBlock& block, const GeometryFileContent& mesh, double x, double y) {
  if (block.LocatePoint(x, y)) {
    const GeometryNode& node = mesh.nodes[static_cast<std::size_t>(block.nearestIndex)];
    if (node.code == kDead) return {38, 92, 46};
    const double depth = node.waterSurface - node.bedElevation;
    if (depth < 0.05) return {150, 192, 214};
    return Mix({150, 140, 112}, {96, 66, 38}, depth / 3.0);
  }
  static const Bgr fields[] = {{60, 140, 90}, {70, 160, 120}, {80, 130, 150}, {50, 120, 80}};
  const std::uint32_t field = Scramble(static_cast<std::int64_t>(std::floor(x / 40.0)),
                                       static_cast<std::int64_t>(std::floor(y / 40.0)));
  const Bgr base = fields[field % 4];
  const int grain = static_cast<int>(Scramble(std::llround(x), std::llround(y)) % 17) - 8;
  const auto shade = [grain](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(v + grain, 0, 255));
  };
  return {shade(base.b), shade(base.g), shade(base.r)};
}

void SetPixel(BitmapImage& image, int column, int row, Bgr colour) {
  if (column < 0 || row < 0 || column >= image.width || row >= image.height) return;
  std::uint8_t* p = image.pixels.data() + static_cast<std::size_t>(row) * image.rowStride +
                    static_cast<std::size_t>(column) * 3;
  p[0] = colour.b, p[1] = colour.g, p[2] = colour.r;
}

// A red cross centred on the corner (column, row) of the pixel grid: the ground mark's point.
void DrawMark(BitmapImage& image, int column, int row) {
  const Bgr red{0, 0, 255};
  for (int d = -8; d < 8; ++d)
    for (int w = -1; w < 1; ++w) {
      SetPixel(image, column + d, row + w, red);
      SetPixel(image, column + w, row + d, red);
    }
}

bool WritePhoto(const std::string& path, const GeometryFileContent& mesh) {
  const Extent e = MapExtent(mesh);
  CMeshBlock block;
  FillBlock(mesh, block);
  BitmapImage image;
  image.width = static_cast<int>(std::lround((e.x1 - e.x0) / kPixel));
  image.height = static_cast<int>(std::lround((e.y1 - e.y0) / kPixel));
  image.rowStride = BitmapRowStride(image.width);
  image.pixels.assign(image.rowStride * static_cast<std::size_t>(image.height), 0);
  for (int row = 0; row < image.height; ++row)
    for (int column = 0; column < image.width; ++column)
      SetPixel(
          image, column, row,
          GroundColour(block, mesh, e.x0 + (column + 0.5) * kPixel, e.y0 + (row + 0.5) * kPixel));
  const SamplePhotoMarks marks = SamplePhotoMarksOf(mesh);
  DrawMark(image, marks.lowerLeft.column, marks.lowerLeft.row);
  DrawMark(image, marks.upperRight.column, marks.upperRight.row);
  return WriteBitmapFile(path, image) == 1;
}

void WritePoint(CTextWriter& writer, double x, double y, double z) {
  writer.Fixed8(x).Text(" ").Fixed8(y).Text(" ").Fixed8(z).EndLine();
}

// Every fifth node along the channel and every third across, a little off the node, as a
// survey crew would stand.
bool WriteSurvey(const std::string& path, const GeometryFileContent& mesh) {
  const int ni = mesh.header.ni, nj = mesh.header.nj;
  std::vector<const GeometryNode*> points;
  for (int j = 1; j < nj; j += 3)
    for (int i = 2; i < ni; i += 5)
      points.push_back(&mesh.nodes[static_cast<std::size_t>(j) * ni + i]);
  CTextWriter writer(path);
  writer.Int(static_cast<long long>(points.size())).EndLine();
  for (const GeometryNode* node : points)
    WritePoint(writer, node->x + 0.7, node->y - 0.4, node->bedElevation);
  return writer.Close();
}

// Three sections across the channel, a quarter, half and three quarters of the way down, from
// the right bank's top to the left bank's, with the small misfits of a real survey.
bool WriteSections(const std::string& path, const GeometryFileContent& mesh) {
  const int ni = mesh.header.ni, nj = mesh.header.nj;
  const double bankTop = HighestWater(mesh) + kBankRise;
  CTextWriter writer(path);
  writer.Int(3).EndLine();
  const int rows[3] = {ni / 4, ni / 2, 3 * ni / 4};
  for (int s = 0; s < 3; ++s) {
    const GeometryNode* across = &mesh.nodes[static_cast<std::size_t>(rows[s])];
    const GeometryNode& right = across[0];
    const GeometryNode& left = across[static_cast<std::size_t>(nj - 1) * ni];
    const double length = std::hypot(left.x - right.x, left.y - right.y);
    const double ux = (left.x - right.x) / length, uy = (left.y - right.y) / length;
    writer.Int(s + 1).Text(" ").Int(nj + 2).EndLine();
    WritePoint(writer, right.x - kSectionOverhang * ux, right.y - kSectionOverhang * uy, bankTop);
    for (int j = 0; j < nj; ++j) {
      const GeometryNode& node = across[static_cast<std::size_t>(j) * ni];
      const double misfit = 0.04 * ((j * 7 + s) % 5 - 2);
      WritePoint(writer, node.x, node.y, node.bedElevation + misfit);
    }
    WritePoint(writer, left.x + kSectionOverhang * ux, left.y + kSectionOverhang * uy, bankTop);
  }
  return writer.Close();
}

std::string Fixed12(double value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 12);
  return std::string(text, end.ptr);
}

// The valley as a GIS converter writes it: padded keywords, twelve decimals, each value row
// starting with a blank; a corner the survey did not reach holds NODATA_value.
bool WriteValley(const std::string& path, const GeometryFileContent& mesh) {
  const Extent e = MapExtent(mesh);
  const int columns = static_cast<int>(std::lround((e.x1 - e.x0) / kGridCell));
  const int rows = static_cast<int>(std::lround((e.y1 - e.y0) / kGridCell));
  const double bankTop = HighestWater(mesh) + kBankRise;
  CMeshBlock block;
  FillBlock(mesh, block);
  CTextWriter writer(path);
  writer.Text("ncols        ").Int(columns).EndLine();
  writer.Text("nrows        ").Int(rows).EndLine();
  writer.Text("xllcorner    ").Text(Fixed12(e.x0)).EndLine();
  writer.Text("yllcorner    ").Text(Fixed12(e.y0)).EndLine();
  writer.Text("cellsize     ").Text(Fixed12(kGridCell)).EndLine();
  writer.Text("NODATA_value ").Int(kNoData).EndLine();
  for (int r = 0; r < rows; ++r) {
    const double y = e.y0 + (rows - 1 - r) * kGridCell;
    for (int c = 0; c < columns; ++c) {
      const double x = e.x0 + c * kGridCell;
      writer.Text(" ");
      if (c < 3 && r < 3) {
        writer.Int(kNoData);
        continue;
      }
      double z = 0.0;
      if (block.LocatePoint(x, y)) {
        z = mesh.nodes[static_cast<std::size_t>(block.nearestIndex)].bedElevation;
      } else {
        const GeometryNode& near = mesh.nodes[static_cast<std::size_t>(block.nearestIndex)];
        z = bankTop + kValleySlope * std::hypot(x - near.x, y - near.y);
      }
      writer.General(std::round(z * 1000.0) / 1000.0);
    }
    writer.EndLine();
  }
  return writer.Close();
}

}  // namespace

SamplePhotoMarks SamplePhotoMarksOf(const GeometryFileContent& mesh) {
  const Extent e = MapExtent(mesh);
  const int width = static_cast<int>(std::lround((e.x1 - e.x0) / kPixel));
  const int height = static_cast<int>(std::lround((e.y1 - e.y0) / kPixel));
  const auto mark = [&](int column, int row) {
    return SampleGroundMark{column, row, e.x0 + column * kPixel, e.y0 + row * kPixel};
  };
  const int inset = static_cast<int>(kMarkInset);
  return {mark(inset, inset), mark(width - inset, height - inset)};
}

bool WriteSampleTerrainLayers(const std::string& folder, const GeometryFileContent& mesh) {
  bool written = WritePhoto(folder + "/reach.bmp", mesh);
  written &= WriteSurvey(folder + "/survey.mesh_xyz", mesh);
  written &= WriteSections(folder + "/sections.mesh_mcs", mesh);
  written &= WriteValley(folder + "/valley.asc", mesh);
  return written;
}
