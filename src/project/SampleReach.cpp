#include "project/SampleReach.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <system_error>
#include <vector>

#include "formats/FlowParameterFiles.h"
#include "formats/FlowResultsFile.h"
#include "formats/GeometryFile.h"
#include "formats/InletOutletSeriesFiles.h"
#include "formats/NodeStringFile.h"
#include "formats/SolverBoundaryFiles.h"
#include "model/ParameterGroups.h"
#include "project/CaseFolders.h"
#include "project/SampleMapLayers.h"
#include "project/SampleTerrainLayers.h"

namespace {

// The node codes of the geometry file.
constexpr int kNormal = 0;
constexpr int kDead = -10000;
constexpr int kSpecial = -20000;

// The channel follows a sine-generated curve: its direction swings between +swing and -swing
// once over the reach, which gives a right-hand bend, a crossing and a left-hand bend. The
// whole curve runs east on average, so the sample spans about 570 m of the map.
constexpr double kNodeSpacing = 10.0;   // m along the centre line
constexpr double kAcrossSpacing = 4.0;  // m between the nodes across the channel
constexpr double kSwing = 1.1;          // rad, the sample's largest turn away from east
// A bend's smallest radius over the half width: above 1, or the inner bank folds over.
constexpr double kBendRadiusOverHalfWidth = 1.5;
constexpr double kOriginX = 600250.0, kOriginY = 4500180.0;

// The initial water surface falls along the centre line; the depth below it is shaped by
// the curvature: deep at the outer bank of a bend, shallow to dry on the inner one.
constexpr double kInletSurface = 101.0;     // m
constexpr double kSurfaceSlope = 0.0005;    // m per m of centre line
constexpr double kCentreDepth = 1.6;        // m in a straight section
constexpr double kBankShoaling = 0.55;      // share of the centre depth lost at the banks
constexpr double kBendTilt = 1.3;           // m deeper at the outer bank of a sharp bend
constexpr double kBarHeight = 0.5;          // m the point bar rises on the inner bank
constexpr double kChannelRoughness = 0.03;  // Manning's n
constexpr double kIslandRoughness = 0.05;
constexpr double kIslandHeight = 0.3;  // m above the water surface

// The island stands in the crossing between the bends, in the middle of the channel: the
// border of this range is its ring of special nodes, the nodes inside are dead. These are the
// sample's rows; a larger mesh takes the same share of its own.
constexpr int kIslandI1 = 36, kIslandI2 = 44;
constexpr int kIslandJ1 = 5, kIslandJ2 = 9;

constexpr long kLargestSample = 16'000'000;  // nodes

// The plan of the reach at one mesh size.
struct ReachShape {
  int ni, nj;
  double reachLength;  // m of centre line
  double halfWidth;    // m, centre line to bank
  double swing;        // rad
  int islandI1, islandI2, islandJ1, islandJ2;
};

// A row of the sample's mesh at the same share of a mesh of `nodes` rows.
int ScaledRow(int sampleRow, int sampleNodes, int nodes) {
  return static_cast<int>(static_cast<long>(sampleRow) * (nodes - 1) / (sampleNodes - 1));
}

ReachShape Shape(int ni, int nj) {
  ReachShape shape;
  shape.ni = ni, shape.nj = nj;
  shape.reachLength = (ni - 1) * kNodeSpacing;
  shape.halfWidth = kAcrossSpacing * (nj - 1) / 2.0;
  // The sharpest turn of the curve has the radius length / (2 pi swing).
  const double gentlest =
      shape.reachLength / (2.0 * std::numbers::pi * kBendRadiusOverHalfWidth * shape.halfWidth);
  shape.swing = std::min(kSwing, gentlest);
  shape.islandI1 = ScaledRow(kIslandI1, kMeanderSampleNI, ni);
  shape.islandI2 = ScaledRow(kIslandI2, kMeanderSampleNI, ni);
  shape.islandJ1 = ScaledRow(kIslandJ1, kMeanderSampleNJ, nj);
  shape.islandJ2 = ScaledRow(kIslandJ2, kMeanderSampleNJ, nj);
  return shape;
}

// Millimetres are what a surveyed mesh holds, and a rounded value prints the same on every
// machine even where the last bit of a sine differs.
double Millimetres(double value) { return std::round(value * 1000.0) / 1000.0; }

double Phase(const ReachShape& shape, double s) {
  return 2.0 * std::numbers::pi * s / shape.reachLength;
}
double Direction(const ReachShape& shape, double s) {
  return shape.swing * std::cos(Phase(shape, s));
}
// The curvature over its largest value: +1 at the apex of the left-hand bend (centre of the
// turn on the left bank), -1 at that of the right-hand bend.
double RelativeCurvature(const ReachShape& shape, double s) { return -std::sin(Phase(shape, s)); }

struct CentrePoint {
  double x, y, direction;
};

// The centre line at each I, integrated in small steps by the midpoint rule.
std::vector<CentrePoint> CentreLine(const ReachShape& shape) {
  constexpr int kSubsteps = 20;
  constexpr double h = kNodeSpacing / kSubsteps;
  std::vector<CentrePoint> line;
  double x = kOriginX, y = kOriginY;
  for (int i = 0; i < shape.ni; ++i) {
    const double s = i * kNodeSpacing;
    line.push_back({x, y, Direction(shape, s)});
    for (int k = 0; k < kSubsteps; ++k) {
      const double middle = Direction(shape, s + (k + 0.5) * h);
      x += h * std::cos(middle);
      y += h * std::sin(middle);
    }
  }
  return line;
}

bool InRange(int i, int j, int i1, int j1, int i2, int j2) {
  return i >= i1 && i <= i2 && j >= j1 && j <= j2;
}

bool OnIsland(const ReachShape& shape, int i, int j) {
  return InRange(i, j, shape.islandI1, shape.islandJ1, shape.islandI2, shape.islandJ2);
}

int NodeCode(const ReachShape& shape, int i, int j) {
  if (i == 0 || j == 0 || i == shape.ni - 1 || j == shape.nj - 1) return kSpecial;
  if (InRange(i, j, shape.islandI1 + 1, shape.islandJ1 + 1, shape.islandI2 - 1, shape.islandJ2 - 1))
    return kDead;
  if (OnIsland(shape, i, j)) return kSpecial;
  return kNormal;
}

GeometryNode Node(const ReachShape& shape, const CentrePoint& centre, int i, int j) {
  const double s = i * kNodeSpacing;
  // eta runs from -1 at the right bank (J = 0) to +1 at the left bank; J points to the left of
  // the flow, so the mesh turns counterclockwise from I onto J as the geometry check wants.
  const double eta = -1.0 + 2.0 * j / (shape.nj - 1);
  const double offset = eta * shape.halfWidth;
  GeometryNode node;
  node.x = Millimetres(centre.x - offset * std::sin(centre.direction));
  node.y = Millimetres(centre.y + offset * std::cos(centre.direction));
  node.code = NodeCode(shape, i, j);

  const double surface = kInletSurface - kSurfaceSlope * s;
  // inner > 0 on the inside of a bend, < 0 on the outside.
  const double inner = RelativeCurvature(shape, s) * eta;
  const double depth = kCentreDepth * (1.0 - kBankShoaling * eta * eta) - kBendTilt * inner -
                       kBarHeight * std::max(0.0, inner) * std::max(0.0, inner);
  const bool island = OnIsland(shape, i, j);
  node.bedElevation = Millimetres(island ? surface + kIslandHeight : surface - depth);
  // Where the bed stands above the water the node starts dry.
  node.waterSurface = std::max(Millimetres(surface), node.bedElevation);
  node.roughness = island ? kIslandRoughness : kChannelRoughness;
  return node;
}

GeometryFileContent Geometry(const ReachShape& shape, const std::vector<CentrePoint>& line) {
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = shape.ni;
  content.header.nj = shape.nj;
  content.nodes.reserve(static_cast<std::size_t>(shape.ni) * shape.nj);
  for (int j = 0; j < shape.nj; ++j)
    for (int i = 0; i < shape.ni; ++i) content.nodes.push_back(Node(shape, line[i], i, j));
  return content;
}

FlowSeries Series(std::initializer_list<double> rows) {
  FlowSeries series;
  series.columns = 2;
  series.values.assign(rows);
  series.rows = static_cast<int>(series.values.size()) / 2;
  return series;
}

// An hour's flood: time (s) and discharge (m3/s) at the inlet, time and stage (m) at the
// outlet, whose stage starts at the initial water surface there.
FlowSeries InletHydrograph() {
  return Series({0.0, 50.0, 900.0, 50.0, 1800.0, 120.0, 2700.0, 90.0, 3600.0, 60.0});
}
FlowSeries OutletStages(const ReachShape& shape) {
  const double start = Millimetres(kInletSurface - kSurfaceSlope * shape.reachLength);
  return Series(
      {0.0, start, 900.0, start, 1800.0, start + 0.35, 2700.0, start + 0.25, 3600.0, start + 0.15});
}

// The inlet across the first row of I, the outlet across the last.
NodeStringRecord BoundaryString(const ReachShape& shape, int i, int kind, int flowBCType,
                                const std::string& seriesFile) {
  NodeStringRecord string;
  string.I1 = string.I2 = i;
  string.J1 = 0;
  string.J2 = shape.nj - 1;
  string.kind = kind;
  string.flowBCType = flowBCType;
  string.flowSeriesFile = seriesFile;
  return string;
}

SolverBoundaryString SolverString(const NodeStringRecord& string, FlowSeries series) {
  SolverBoundaryString b;
  b.inlet = string.kind == 1;
  b.number = 1;
  b.I1 = string.I1, b.J1 = string.J1, b.I2 = string.I2, b.J2 = string.J2;
  b.flowBCType = string.flowBCType;
  b.sedimentBCType = string.sedimentBCType;
  b.flowAngle = string.flowAngle;
  b.tidalFlag = string.tidalFlag;
  b.flow = std::move(series);
  return b;
}

// The defaults of a new case, with an hour's simulation at a step that the mesh spacing of
// 4 to 12 m allows, and an intermediate result every ten minutes.
SFlowParameters FlowParameters() {
  SFlowParameters flow;
  flow.simulationTime = 3600.0;
  flow.timeStep = 0.25;
  flow.intermediateOutput = 2400;
  flow.screenOutput = 120;
  return flow;
}

// --- the run's final flow results --------------------------------------------------------

constexpr double kGravity = 9.81;         // m/s2
constexpr double kWaterDensity = 1000.0;  // kg/m3
// The depth-averaged eddy viscosity over depth times shear velocity.
constexpr double kEddyCoefficient = 0.067;

// The steady flow at the end of the run: the water at its initial surface, moving down the
// centre line's direction at the speed Manning's formula gives for the node's depth on the
// surface slope; the bed shear follows from the same formula. Dry and dead nodes are at rest.
struct FlowColumns {
  std::vector<double> u, v, eddyViscosity, waterSurface, bedElevation, shearX, shearY;
  std::vector<std::uint8_t> wet;  // the nodes that are not dead: the file holds their lines
};

FlowColumns SteadyFlow(const ReachShape& shape, const std::vector<CentrePoint>& line,
                       const GeometryFileContent& geometry) {
  const std::size_t count = geometry.nodes.size();
  FlowColumns flow;
  for (auto* column : {&flow.u, &flow.v, &flow.eddyViscosity, &flow.waterSurface,
                       &flow.bedElevation, &flow.shearX, &flow.shearY})
    column->assign(count, 0.0);
  flow.wet.assign(count, 0);
  for (std::size_t n = 0; n < count; ++n) {
    const GeometryNode& node = geometry.nodes[n];
    flow.wet[n] = node.code != kDead;
    flow.waterSurface[n] = node.waterSurface;
    flow.bedElevation[n] = node.bedElevation;
    const double depth = node.waterSurface - node.bedElevation;
    if (!flow.wet[n] || depth <= 0.0) continue;
    const double speed = std::pow(depth, 2.0 / 3.0) * std::sqrt(kSurfaceSlope) / node.roughness;
    const double shear = kWaterDensity * kGravity * node.roughness * node.roughness * speed *
                         speed / std::cbrt(depth);
    const double direction = line[n % static_cast<std::size_t>(shape.ni)].direction;
    flow.u[n] = speed * std::cos(direction);
    flow.v[n] = speed * std::sin(direction);
    flow.shearX[n] = shear * std::cos(direction);
    flow.shearY[n] = shear * std::sin(direction);
    flow.eddyViscosity[n] = kEddyCoefficient * depth * std::sqrt(shear / kWaterDensity);
  }
  return flow;
}

bool WriteRunResults(const std::string& path, const ReachShape& shape,
                     const std::vector<CentrePoint>& line, const GeometryFileContent& geometry) {
  const FlowColumns flow = SteadyFlow(shape, line, geometry);
  FlowResultsHeader header;
  header.time = FlowParameters().simulationTime;
  const FlowResultsColumns columns{
      flow.u,      flow.v,     flow.eddyViscosity, flow.waterSurface, flow.bedElevation,
      flow.shearX, flow.shearY};
  return WriteFlowResultsFile(path, header, columns, {shape.ni, shape.nj, flow.wet, {}}).Ok();
}

// The sample's files at one mesh size, with the run's results when asked.
// The banks are the mesh's outer rows; the island's ring runs clockwise round its border nodes.
bool WriteMapLayers(const std::string& folder, const ReachShape& shape,
                    const GeometryFileContent& geometry) {
  const auto at = [&](int i, int j) {
    const GeometryNode& node = geometry.nodes[static_cast<std::size_t>(j) * shape.ni + i];
    return std::make_pair(node.x, node.y);
  };
  MapPolyline right, left, ring;
  for (int i = 0; i < shape.ni; ++i) {
    right.push_back(at(i, 0));
    left.push_back(at(i, shape.nj - 1));
  }
  for (int j = shape.islandJ1; j < shape.islandJ2; ++j) ring.push_back(at(shape.islandI1, j));
  for (int i = shape.islandI1; i < shape.islandI2; ++i) ring.push_back(at(i, shape.islandJ2));
  for (int j = shape.islandJ2; j > shape.islandJ1; --j) ring.push_back(at(shape.islandI2, j));
  for (int i = shape.islandI2; i > shape.islandI1; --i) ring.push_back(at(i, shape.islandJ1));
  ring.push_back(ring.front());
  return WriteSampleMapLayers(folder + "/layers", right, left, ring);
}

bool WriteReach(const std::string& folder, const ReachShape& shape, bool withResults) {
  const CCaseFolders folders(folder + "/" + kMeanderSampleName);
  const std::string caseFolder = folders.CaseFolder(1);
  std::error_code error;
  std::filesystem::create_directories(caseFolder, error);
  if (error) return false;
  auto caseFile = [&](const std::string& extension) { return folders.CaseFile(1, extension); };

  const std::vector<CentrePoint> line = CentreLine(shape);
  const GeometryFileContent geometry = Geometry(shape, line);
  bool written = WriteGeometryFile(folders.GetBasePath() + ".geo", geometry).Ok();
  written &= WriteGeometryFile(caseFile(".geo"), geometry).Ok();
  written &= WriteMapLayers(folder, shape, geometry);
  // The photo, survey and grid are made for the sample's own reach only: over a large mesh they
  // would take far longer to write than the mesh itself.
  if (shape.ni == kMeanderSampleNI && shape.nj == kMeanderSampleNJ)
    written &= WriteSampleTerrainLayers(folder + "/layers", geometry);

  // The strings name their series files without a folder: opening the case finds them beside
  // the node-string file, wherever the sample was copied to.
  const std::string name = kMeanderSampleName;
  NodeStringFileContent strings;
  strings.strings.push_back(BoundaryString(shape, 0, 1, 3, name + ".dhg"));
  strings.strings.push_back(BoundaryString(shape, shape.ni - 1, 2, 4, name + ".shg"));
  written &= WriteNodeStringFile(caseFile(".nsg"), strings).Ok();
  written &= WriteFlowSeries(caseFile(".dhg"), InletHydrograph()).Ok();
  written &= WriteFlowSeries(caseFile(".shg"), OutletStages(shape)).Ok();

  const SFlowParameters flow = FlowParameters();
  const SBedRoughnessParameters roughness;
  written &= WriteFlowParameterFile(caseFile(".flw_pmt"), flow, roughness).Ok();
  written &= WritePhysicalParameterFile(caseFile(".ph_pmt"), flow).Ok();
  written &=
      WriteNumericalParameterFile(caseFile(".nm_pmt"), caseFile(".weir"), caseFile(".vege"), flow)
          .Ok();
  written &= WriteOutputOptionFile(caseFile(".sm_pmt"), flow).Ok();
  written &= WriteBedRoughnessFile(caseFile(".b90"), roughness).Ok();

  SolverBoundaryFilesContent solver;
  solver.strings.push_back(SolverString(strings.strings[0], InletHydrograph()));
  solver.strings.push_back(SolverString(strings.strings[1], OutletStages(shape)));
  written &= WriteSolverBoundaryFiles(caseFile(""), solver).Ok();

  if (withResults)
    written &= WriteRunResults(caseFolder + "/" + kMeanderSampleRunResults, shape, line, geometry);
  return written;
}

}  // namespace

bool WriteMeanderSample(const std::string& folder) {
  return WriteReach(folder, Shape(kMeanderSampleNI, kMeanderSampleNJ), false);
}

bool IsMeanderSampleSize(int ni, int nj) {
  return ni >= kMeanderSampleNI && nj >= kMeanderSampleNJ &&
         static_cast<long>(ni) * nj <= kLargestSample;
}

bool WriteMeanderSampleWithResults(const std::string& folder, int ni, int nj) {
  return IsMeanderSampleSize(ni, nj) && WriteReach(folder, Shape(ni, nj), true);
}
