#include "project/SampleReach.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <system_error>
#include <vector>

#include "formats/FlowParameterFiles.h"
#include "formats/GeometryFile.h"
#include "formats/InletOutletSeriesFiles.h"
#include "formats/NodeStringFile.h"
#include "formats/SolverBoundaryFiles.h"
#include "model/ParameterGroups.h"
#include "project/CaseFolders.h"

namespace {

constexpr int kNI = kMeanderSampleNI;
constexpr int kNJ = kMeanderSampleNJ;

// The node codes of the geometry file.
constexpr int kNormal = 0;
constexpr int kDead = -10000;
constexpr int kSpecial = -20000;

// The channel follows a sine-generated curve: its direction swings between +kSwing and -kSwing
// once over the reach, which gives a right-hand bend, a crossing and a left-hand bend. The
// whole curve runs east on average, so the reach spans about 570 m of the map.
constexpr double kNodeSpacing = 10.0;  // m along the centre line
constexpr double kReachLength = (kNI - 1) * kNodeSpacing;
constexpr double kSwing = 1.1;       // rad, the largest turn away from east
constexpr double kHalfWidth = 28.0;  // m, centre line to bank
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
// border of this range is its ring of special nodes, the nodes inside are dead.
constexpr int kIslandI1 = 36, kIslandI2 = 44;
constexpr int kIslandJ1 = 5, kIslandJ2 = 9;

// Millimetres are what a surveyed mesh holds, and a rounded value prints the same on every
// machine even where the last bit of a sine differs.
double Millimetres(double value) { return std::round(value * 1000.0) / 1000.0; }

double Phase(double s) { return 2.0 * std::numbers::pi * s / kReachLength; }
double Direction(double s) { return kSwing * std::cos(Phase(s)); }
// The curvature over its largest value: +1 at the apex of the left-hand bend (centre of the
// turn on the left bank), -1 at that of the right-hand bend.
double RelativeCurvature(double s) { return -std::sin(Phase(s)); }

struct CentrePoint {
  double x, y, direction;
};

// The centre line at each I, integrated in small steps by the midpoint rule.
std::vector<CentrePoint> CentreLine() {
  constexpr int kSubsteps = 20;
  constexpr double h = kNodeSpacing / kSubsteps;
  std::vector<CentrePoint> line;
  double x = kOriginX, y = kOriginY;
  for (int i = 0; i < kNI; ++i) {
    const double s = i * kNodeSpacing;
    line.push_back({x, y, Direction(s)});
    for (int k = 0; k < kSubsteps; ++k) {
      const double middle = Direction(s + (k + 0.5) * h);
      x += h * std::cos(middle);
      y += h * std::sin(middle);
    }
  }
  return line;
}

bool InRange(int i, int j, int i1, int j1, int i2, int j2) {
  return i >= i1 && i <= i2 && j >= j1 && j <= j2;
}

int NodeCode(int i, int j) {
  if (i == 0 || j == 0 || i == kNI - 1 || j == kNJ - 1) return kSpecial;
  if (InRange(i, j, kIslandI1 + 1, kIslandJ1 + 1, kIslandI2 - 1, kIslandJ2 - 1)) return kDead;
  if (InRange(i, j, kIslandI1, kIslandJ1, kIslandI2, kIslandJ2)) return kSpecial;
  return kNormal;
}

GeometryNode Node(const CentrePoint& centre, int i, int j) {
  const double s = i * kNodeSpacing;
  // eta runs from -1 at the right bank (J = 0) to +1 at the left bank; J points to the left of
  // the flow, so the mesh turns counterclockwise from I onto J as the geometry check wants.
  const double eta = -1.0 + 2.0 * j / (kNJ - 1);
  const double offset = eta * kHalfWidth;
  GeometryNode node;
  node.x = Millimetres(centre.x - offset * std::sin(centre.direction));
  node.y = Millimetres(centre.y + offset * std::cos(centre.direction));
  node.code = NodeCode(i, j);

  const double surface = kInletSurface - kSurfaceSlope * s;
  // inner > 0 on the inside of a bend, < 0 on the outside.
  const double inner = RelativeCurvature(s) * eta;
  const double depth = kCentreDepth * (1.0 - kBankShoaling * eta * eta) - kBendTilt * inner -
                       kBarHeight * std::max(0.0, inner) * std::max(0.0, inner);
  const bool island = InRange(i, j, kIslandI1, kIslandJ1, kIslandI2, kIslandJ2);
  node.bedElevation = Millimetres(island ? surface + kIslandHeight : surface - depth);
  // Where the bed stands above the water the node starts dry.
  node.waterSurface = std::max(Millimetres(surface), node.bedElevation);
  node.roughness = island ? kIslandRoughness : kChannelRoughness;
  return node;
}

GeometryFileContent Geometry() {
  GeometryFileContent content;
  content.header.entries = 2;
  content.header.ni = kNI;
  content.header.nj = kNJ;
  const std::vector<CentrePoint> line = CentreLine();
  content.nodes.reserve(static_cast<std::size_t>(kNI) * kNJ);
  for (int j = 0; j < kNJ; ++j)
    for (int i = 0; i < kNI; ++i) content.nodes.push_back(Node(line[i], i, j));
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
FlowSeries OutletStages() {
  const double start = Millimetres(kInletSurface - kSurfaceSlope * kReachLength);
  return Series(
      {0.0, start, 900.0, start, 1800.0, start + 0.35, 2700.0, start + 0.25, 3600.0, start + 0.15});
}

// The inlet across the first row of I, the outlet across the last.
NodeStringRecord BoundaryString(int i, int kind, int flowBCType, const std::string& seriesFile) {
  NodeStringRecord string;
  string.I1 = string.I2 = i;
  string.J1 = 0;
  string.J2 = kNJ - 1;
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

}  // namespace

bool WriteMeanderSample(const std::string& folder) {
  const CCaseFolders folders(folder + "/" + kMeanderSampleName);
  const std::string caseFolder = folders.CaseFolder(1);
  std::error_code error;
  std::filesystem::create_directories(caseFolder, error);
  if (error) return false;
  auto caseFile = [&](const std::string& extension) { return folders.CaseFile(1, extension); };

  const GeometryFileContent geometry = Geometry();
  bool written = WriteGeometryFile(folders.GetBasePath() + ".geo", geometry).Ok();
  written &= WriteGeometryFile(caseFile(".geo"), geometry).Ok();

  // The strings name their series files without a folder: opening the case finds them beside
  // the node-string file, wherever the sample was copied to.
  const std::string name = kMeanderSampleName;
  NodeStringFileContent strings;
  strings.strings.push_back(BoundaryString(0, 1, 3, name + ".dhg"));
  strings.strings.push_back(BoundaryString(kNI - 1, 2, 4, name + ".shg"));
  written &= WriteNodeStringFile(caseFile(".nsg"), strings).Ok();
  written &= WriteFlowSeries(caseFile(".dhg"), InletHydrograph()).Ok();
  written &= WriteFlowSeries(caseFile(".shg"), OutletStages()).Ok();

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
  solver.strings.push_back(SolverString(strings.strings[1], OutletStages()));
  written &= WriteSolverBoundaryFiles(caseFile(""), solver).Ok();
  return written;
}
