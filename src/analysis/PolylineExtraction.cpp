/*
 * Samples the straight segments between polyline vertices, finds the cell that holds each sample
 * and writes values interpolated from its four corners. PolylineVertices supplies the vertices and
 * SegmentSamples the points between them; CornerWeightsAt turns a point into corner indices and
 * weights, which SampleValues applies to columns bound once per file. Locating a point leaves its
 * result in the mesh, so the mesh cannot be const and the located cell must be read before the
 * next search.
 */
#include "analysis/PolylineExtraction.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "io/ReplacementFile.h"
#include "io/TextWriter.h"
#include "model/MeshBlock.h"
#include "model/NodeList.h"
#include "platform/ProgressBar.h"

namespace {

constexpr const char* kPointPrefix = "Poly_";
constexpr const char* kInitialBed = "Initial Bed Elevation";
constexpr const char* kProgressCaption = "Saving polyline data...";
constexpr int kProgressWidth = 95;
// Keeps the division finite when a sample coincides with a corner and that distance is 0.
constexpr double kDistanceGuard = 1e-15;

// The columns of the set bound once, with what the three columns that differ from the line
// extraction need: the bed from the nodes or the initial-bed variable, and the depth's bed.
struct PolylineColumns {
  std::vector<BoundColumn> bound;
  // Kept apart from the bound columns because the set's bed column carries no source name to bind.
  BoundColumn initialBed;
  bool bedFromNodes = false;
};

PolylineColumns BindPolylineColumns(const ExtractionColumnSet& set, const PolylineExtraction& in) {
  PolylineColumns columns;
  columns.bound = BindColumns(set, in.dataSet);
  columns.initialBed.values = VariableValues(in.dataSet, kInitialBed);
  columns.bedFromNodes = in.source == kInitialConditionsSource;
  return columns;
}

// Indexes the nodes without a check, relying on CornerWeightsAt having tested each corner.
double NodeBedMean(const CMeshBlock& mesh, const CornerWeights& at) {
  double sum = 0.0;
  for (std::size_t c = 0; c < 4; ++c) sum += at.weights[c] * mesh.Nodes()[at.corners[c]].z;
  return sum;
}

// The depth at each corner, cut to 0 where the corner is dry, then weighted.
double DepthMean(const BoundColumn& waterSurface, const BoundColumn& bed, const CornerWeights& at) {
  // Cutting before averaging matters at a wet edge. With equal weights and surfaces 2, 2, 0 and -4
  // above the bed, the result is (2 + 2 + 0 + 0) / 4 = 1, while averaging first would give 0.
  double sum = 0.0;
  for (std::size_t c = 0; c < 4; ++c)
    sum += at.weights[c] * DepthAbove(waterSurface.At(at.corners[c]), bed.At(at.corners[c]));
  return sum;
}

void SampleValues(const PolylineExtraction& in, const PolylineColumns& columns,
                  const SamplePoint& sample, const CornerWeights& at, std::vector<double>& values) {
  double worldX = 0.0, worldY = 0.0;
  in.transform.ToMap(sample.x, sample.y, worldX, worldY);
  for (std::size_t c = 0; c < columns.bound.size(); ++c) {
    const BoundColumn& column = columns.bound[c];
    switch (column.value) {
      case ColumnValue::WorldX:
        values[c] = worldX;
        break;
      case ColumnValue::WorldY:
        values[c] = worldY;
        break;
      case ColumnValue::BedElevation:
        // Only the initial-conditions source takes the bed from the mesh nodes; the others read
        // the initial-bed variable, which the depth also uses.
        values[c] = columns.bedFromNodes ? NodeBedMean(*in.mesh, at) : at.Mean(columns.initialBed);
        break;
      case ColumnValue::WaterDepth:
        values[c] = DepthMean(column, columns.initialBed, at);
        break;
      case ColumnValue::Variable:
      case ColumnValue::Component:
        values[c] = at.Mean(column);
        break;
    }
  }
}

void WriteSegments(CTextWriter& writer, const PolylineExtraction& in,
                   const ExtractionColumnSet& set) {
  const PolylineColumns columns = BindPolylineColumns(set, in);
  std::vector<double> values(columns.bound.size());
  // An empty polyline gives -1 here, so the bar's range is held at 0 and the loop does not run.
  const int segments = static_cast<int>(in.vertices.size()) - 1;
  CProgressBar progress(kProgressCaption, kProgressWidth, std::max(segments, 0), true, 0);
  for (int s = 0; s < segments; ++s) {
    // An inner vertex is sampled twice, as the end of one segment and the start of the next, so it
    // can appear on two lines.
    for (const SamplePoint& sample : SegmentSamples(in.vertices[static_cast<std::size_t>(s)],
                                                    in.vertices[static_cast<std::size_t>(s) + 1])) {
      const std::optional<CornerWeights> at = CornerWeightsAt(*in.mesh, sample.x, sample.y);
      if (!at) continue;
      SampleValues(in, columns, sample, *at, values);
      WriteExtractionValues(writer, values, set.trailingTab);
    }
    progress.StepIt();
  }
}

}  // namespace

std::vector<PolylineVertex> PolylineVertices(const CNodeList& list) {
  // One pass over the list: the first point from the head with each key, as a lookup finds it.
  std::unordered_map<int, const CNodePoint*> byNumber;
  for (const CNodePoint& point : list)
    if (point.GetName() == kPointPrefix + std::to_string(point.GetNumber()))
      byNumber.emplace(point.GetNumber(), &point);
  std::vector<PolylineVertex> vertices;
  for (int k = 0; k < list.GetCount(); ++k) {
    const auto found = byNumber.find(k);
    if (found == byNumber.end()) break;
    const CNodePoint& point = *found->second;
    // The first vertex's count is stored but has no effect, since SegmentSamples reads the count
    // of the segment's end.
    vertices.push_back({point.GetX(), point.GetY(), std::max(point.GetId(), 0)});
  }
  return vertices;
}

// With 3 points between x = 0 and x = 8 the divisor is 4 and the samples fall at 0, 2, 4, 6 and 8.
std::vector<SamplePoint> SegmentSamples(const PolylineVertex& a, const PolylineVertex& b) {
  const int n = std::max(b.pointsBetween, 0);
  std::vector<SamplePoint> samples;
  samples.reserve(static_cast<std::size_t>(n) + 2);
  for (int k = 0; k <= n + 1; ++k)
    samples.push_back({a.x + (b.x - a.x) * k / (n + 1), a.y + (b.y - a.y) * k / (n + 1)});
  return samples;
}

// This is (1 / d_i) over the sum of all 1 / d_j, multiplied through by d_i so that a distance of 0
// gives a weight of 1. Distances 1, 1, 2, 2 give sums 3, 3, 6, 6 and so weights 1/3, 1/3, 1/6,
// 1/6.
std::array<double, 4> InverseDistanceWeights(const std::array<double, 4>& distances) {
  std::array<double, 4> weights{};
  for (std::size_t i = 0; i < 4; ++i) {
    double sum = 1.0;
    for (std::size_t j = 0; j < 4; ++j)
      if (j != i) sum += distances[i] / (distances[j] + kDistanceGuard);
    weights[i] = 1.0 / sum;
  }
  return weights;
}

std::optional<CornerWeights> CornerWeightsAt(CMeshBlock& mesh, double x, double y) {
  if (!mesh.LocatePoint(x, y) || mesh.locatedCell < 0) return std::nullopt;
  const CIntArray& cell = mesh.cells[static_cast<std::size_t>(mesh.locatedCell)];
  // The weights are built for exactly four corners, so a cell of another size is treated like no
  // cell.
  if (cell.count != 4) return std::nullopt;
  CornerWeights at;
  std::array<double, 4> distances{};
  for (int c = 0; c < 4; ++c) {
    const int corner = cell.GetAt(c);
    if (corner < 0 || static_cast<std::size_t>(corner) >= mesh.Nodes().size()) return std::nullopt;
    const CMeshNode& node = mesh.Nodes()[static_cast<std::size_t>(corner)];
    at.corners[static_cast<std::size_t>(c)] = static_cast<std::size_t>(corner);
    const double dx = x - node.x, dy = y - node.y;
    distances[static_cast<std::size_t>(c)] = std::sqrt(dx * dx + dy * dy);
  }
  at.weights = InverseDistanceWeights(distances);
  return at;
}

// Fewer than two vertices are no failure: the file then holds just the header.
bool WritePolylineExtraction(const std::string& path, const PolylineExtraction& request) {
  if (!request.mesh) return false;
  const ExtractionColumnSet set =
      ExtractionColumnsOf(request.source, request.sizeClassCount, request.bedLayerCount);
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  WriteExtractionHeader(file.Writer(), set);
  WriteSegments(file.Writer(), request, set);
  return file.Commit();
}
