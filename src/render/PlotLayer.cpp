/*
 * Binds a grid plane, its cells and its variables by pointer, and derives at binding time what
 * drawing and read-out need: value ranges, cell diagonals, speeds, streamline seeds and grid
 * directions. Since these are computed when bound and not when read, the grid and node codes have
 * to be set before the cells and variables that depend on them. Two counters report changes:
 * m_bindingRevision moves with new bindings, m_gridRevision makes the nearest-node index rebuild.
 * Block edits write straight into the bound variable, and the drawing itself is passed on to
 * CPlotLayerDrawing.
 */
#include "render/PlotLayer.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <utility>

#include "model/ColorRamp.h"
#include "model/MeshNode.h"
#include "model/Variable.h"
#include "render/ContourLabelPlace.h"
#include "render/PlotLayerDrawing.h"
#include "render/TextLabel.h"

namespace {

// Velocity components below this are noise of the solver and count as still water.
constexpr double kVectorNoise = 1e-10;
// The streamline tracer starts from every 15th node in order of rising speed and from every
// 10th node beside a blocked region.
constexpr std::size_t kSpeedSeedStep = 15;
constexpr std::size_t kBorderSeedStep = 10;
// The direction indicator sits this far left of the window's right edge, its arrows this long.
// The data kind of chemicals, which have no read-out.
constexpr int kChemicalsKind = 5;

// Both are in the units of WindowMargins, since they are combined directly with its width and
// height.
constexpr double kIndicatorInset = 70.0;
constexpr double kIndicatorLength = 30.0;

// A missing component reads as 0, so a field without w needs no case of its own. 5e-11 becomes 0
// while -1e-10 is kept; NaN fails the comparison and becomes 0 too, which keeps it out of the
// speed sum.
double ComponentAt(const double* component, int node) {
  if (!component) return 0.0;
  const double value = component[node];
  return std::fabs(value) >= kVectorNoise ? value : 0.0;
}

// Height is ignored: a step of (3, 4) gives (0.6, 0.8, 0). Coinciding nodes give the zero
// direction instead of a division by zero, and an arrow drawn from it shrinks to a point.
CPlotLayer::Direction UnitPlanDirection(const CMeshNode& from, const CMeshNode& to) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length == 0.0) return {};
  return {dx / length, dy / length, 0.0};
}

}  // namespace

CPlotLayer::CPlotLayer(const std::string& planeName, int number) : CNamedItem(planeName, number) {}

// Destroying m_drawing needs the complete CPlotLayerDrawing, which this file includes.
CPlotLayer::~CPlotLayer() = default;

void CPlotLayer::Initialize(const std::string& name, const int& planeIndex, const int& number) {
  SetName(name);
  m_planeIndex = planeIndex;
  SetId(number);
  m_contourLabels = std::make_unique<CTextLabelList>("Contour Labels");
  m_gridDirectionLabels = std::make_unique<CTextLabelList>("IJK");
  AddNodeList("Monitor");
  AddNodeList("ExtractData");
  AddNodeList("Probe");
  // The probe list starts with exactly one entry, whatever it held before.
  if (CNodeList* probe = GetNodeList("Probe")) {
    probe->RemoveAll();
    probe->AddNode(1, 1, 1, 1);
  }
  m_pointMarkerStyle = std::make_unique<CPointMarkerStyle>();
}

// --- binding ---------------------------------------------------------------------------------

void CPlotLayer::SetGrid(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk) {
  // A null grid leaves the earlier binding in place. Otherwise the pointer is kept without a copy,
  // so the nodes must outlive their use here.
  if (!nodes) return;
  m_nodes = nodes;
  m_ni = ni, m_nj = nj, m_nk = nk;
  m_nodeCount = ni * nj * nk;
  // The mask has one entry per (i, j) while the node count spans all layers: 10 x 8 x 3 gives 240
  // nodes but 80 mask entries.
  m_nodeMask.assign(ni > 0 && nj > 0 ? static_cast<std::size_t>(ni) * nj : 0, 0);
  ++m_bindingRevision;
  ++m_gridRevision;
}

void CPlotLayer::SetNodeCodes(const int& normalCode, const int& deadCode, const int& specialCode) {
  m_normalCode = normalCode;
  m_deadCode = deadCode;
  m_specialCode = specialCode;
  ++m_bindingRevision;
  ++m_gridRevision;
}

void CPlotLayer::SetCells(const LargeVector<CIntArray>* cells, const int& count) {
  if (!cells) return;
  m_cells = cells;
  // The count is held to the cells that exist, so a loop up to m_cellCount stays inside the
  // vector.
  m_cellCount = std::clamp(count, 0, static_cast<int>(cells->size()));
  ComputeGridDirections();
  ComputeCellDiagonals();
  ++m_bindingRevision;
}

// The cell number must lie in 0 to m_cellCount - 1; callers check that. Corner indices are
// compared with the present node count on every call because SetGrid may have changed it since the
// cells were bound. On false, `corners` may be partly filled and must not be used.
bool CPlotLayer::CellCorners(int cell, std::array<int, 4>& corners) const {
  const CIntArray& indices = (*m_cells)[static_cast<std::size_t>(cell)];
  if (indices.count < 4) return false;
  for (int corner = 0; corner < 4; ++corner) {
    corners[corner] = indices.GetAt(corner);
    if (corners[corner] < 0 || corners[corner] >= m_nodeCount) return false;
  }
  return true;
}

void CPlotLayer::ComputeGridDirections() {
  m_iDirection = m_jDirection = m_kDirection = Direction{};
  std::array<int, 4> c{};
  if (!m_nodes || m_cellCount < 1 || !CellCorners(0, c)) return;
  m_iDirection = UnitPlanDirection(m_nodes[c[0]], m_nodes[c[1]]);
  m_jDirection = UnitPlanDirection(m_nodes[c[0]], m_nodes[c[3]]);
}

void CPlotLayer::ComputeCellDiagonals() {
  ++m_gridRevision;
  m_cellDiagonals.assign(static_cast<std::size_t>(m_cellCount), 0);
  m_meanCellSize = 0.0;
  if (!m_nodes || !m_cells) return;
  double sizeSum = 0.0;
  int counted = 0;
  std::array<int, 4> c{};
  for (int cell = 0; cell < m_cellCount; ++cell) {
    if (!CellCorners(cell, c)) continue;
    const CMeshNode &p0 = m_nodes[c[0]], &p1 = m_nodes[c[1]], &p2 = m_nodes[c[2]],
                    &p3 = m_nodes[c[3]];
    // Squared plan lengths are enough to compare the diagonals. Corners (0,0), (2,0), (3,1), (1,1)
    // give d02 = 10 and d13 = 2, so the flag is 0; equal diagonals give 1. A cell with unusable
    // corners also keeps 0, but is left out of the mean size.
    const double d02 = (p2.x - p0.x) * (p2.x - p0.x) + (p2.y - p0.y) * (p2.y - p0.y);
    const double d13 = (p3.x - p1.x) * (p3.x - p1.x) + (p3.y - p1.y) * (p3.y - p1.y);
    m_cellDiagonals[static_cast<std::size_t>(cell)] = d02 <= d13 ? 1 : 0;
    sizeSum += (std::hypot(p3.x - p0.x, p3.y - p0.y) + std::hypot(p1.x - p0.x, p1.y - p0.y)) / 2;
    ++counted;
  }
  if (counted > 0) m_meanCellSize = sizeSum / counted;
}

// Loops over m_nodeCount index the values without further checks and rely on this test. The max
// keeps a negative node count from turning into a huge unsigned size.
bool CPlotLayer::CoversGrid(const CVariable* variable) const {
  return variable &&
         variable->GetValues().size() >= static_cast<std::size_t>(std::max(m_nodeCount, 0));
}

// The size is tested at every read, so a variable bound for a smaller grid yields null after
// SetGrid instead of being read past its end.
const double* CPlotLayer::ValuesOf(const CVariable* variable) const {
  return CoversGrid(variable) ? variable->GetValues().data() : nullptr;
}

bool CPlotLayer::IsDead(int node) const { return m_nodes && m_nodes[node].code == m_deadCode; }

// The caller must have checked that the variable covers the grid. Dead nodes do not count, and NaN
// loses both comparisons and so drops out. With no live node the outputs stay at kEmptyMin and
// kEmptyMax.
void CPlotLayer::ComputeRange(const CVariable& variable, double& minimum, double& maximum) const {
  minimum = kEmptyMin;
  maximum = kEmptyMax;
  if (!m_nodes) return;
  const double* values = variable.GetValues().data();
  // Kept in locals: the outputs may alias members, which the loop would store on every node.
  double low = minimum, high = maximum;
  for (int node = 0; node < m_nodeCount; ++node) {
    if (IsDead(node)) continue;
    low = std::min(low, values[node]);
    high = std::max(high, values[node]);
  }
  minimum = low;
  maximum = high;
}

void CPlotLayer::SetVariableValues(CVariable* values) {
  // A null or short variable keeps the previous binding. An unchanged serial returns early and
  // saves the pass over all nodes.
  if (!CoversGrid(values) || (m_variable.variable && m_variable.serial == values->Serial())) return;
  m_variable = {values, values->Serial()};
  ComputeRange(*values, m_dataMin, m_dataMax);
  ++m_bindingRevision;
}

void CPlotLayer::SetElevationValues(const CVariable* heights) {
  if (!CoversGrid(heights) || (m_elevation.variable && m_elevation.serial == heights->Serial()))
    return;
  m_elevation = {heights, heights->Serial()};
  ComputeRange(*heights, m_surfaceHeightMin, m_surfaceHeightMax);
  // A new elevation also resets its display range, whereas SetVariableValues leaves the display
  // range of the variable alone.
  m_elevationDisplayMin = m_surfaceHeightMin;
  m_elevationDisplayMax = m_surfaceHeightMax;
  ++m_bindingRevision;
}

void CPlotLayer::SetWaterDepthValues(const CVariable* depth) {
  // Null is a valid request here and unbinds the depth; a variable too short for the grid is
  // ignored.
  if (depth && !CoversGrid(depth)) return;
  const std::uint64_t serial = depth ? depth->Serial() : 0;
  if (m_waterDepth.variable == depth && m_waterDepth.serial == serial) return;
  m_waterDepth = {depth, serial};
  ++m_bindingRevision;
}

void CPlotLayer::SetVectorField(const CVariable* u, const CVariable* v, const CVariable* w) {
  // A component too short for the grid is absent, as a null one is.
  const auto bindable = [this](const CVariable* component) -> Binding<const CVariable> {
    if (!CoversGrid(component)) return {};
    return {component, component->Serial()};
  };
  const Binding<const CVariable> bu = bindable(u), bv = bindable(v), bw = bindable(w);
  const auto same = [](const Binding<const CVariable>& a, const Binding<const CVariable>& b) {
    return a.variable == b.variable && a.serial == b.serial;
  };
  if (same(bu, m_u) && same(bv, m_v) && same(bw, m_w)) return;
  m_u = bu, m_v = bv, m_w = bw;
  ComputeVectorMagnitudes();
  ++m_bindingRevision;
}

// Speeds are computed over live nodes only: u = 3, v = 4 without w gives 5. Dead nodes keep speed
// 0 and so cannot become seeds by speed. Without a grid the seeds are still recomputed, which
// clears those of an earlier field.
void CPlotLayer::ComputeVectorMagnitudes() {
  m_vectorMin = kEmptyMin;
  m_vectorMax = kEmptyMax;
  m_vectorMean = 0.0;
  std::vector<double> speeds(static_cast<std::size_t>(std::max(m_nodeCount, 0)), 0.0);
  if (!m_nodes) {
    ComputeStreamlineSeeds(speeds);
    return;
  }
  const double *u = GetU(), *v = GetV(), *w = GetW();
  double sum = 0.0;
  int counted = 0;
  for (int node = 0; node < m_nodeCount; ++node) {
    if (IsDead(node)) continue;
    const double cu = ComponentAt(u, node), cv = ComponentAt(v, node), cw = ComponentAt(w, node);
    const double magnitude = std::sqrt(cu * cu + cv * cv + cw * cw);
    speeds[static_cast<std::size_t>(node)] = magnitude;
    sum += magnitude;
    m_vectorMin = std::min(m_vectorMin, magnitude);
    m_vectorMax = std::max(m_vectorMax, magnitude);
    ++counted;
  }
  // A field without a counted node has no mean to speak of; 0 keeps the arrows from scaling by
  // a division by zero.
  if (counted > 0) m_vectorMean = sum / counted;
  ComputeStreamlineSeeds(speeds);
}

void CPlotLayer::ComputeStreamlineSeeds(const std::vector<double>& speeds) {
  m_streamlineSeeds.assign(speeds.size(), 0);
  // By rising speed, equal speeds in node order: each speed sorted beside its node, so that the
  // sort reads no other array.
  std::vector<std::pair<double, int>> moving;
  for (int node = 0; node < static_cast<int>(speeds.size()); ++node)
    if (speeds[static_cast<std::size_t>(node)] > kVectorNoise)
      moving.emplace_back(speeds[static_cast<std::size_t>(node)], node);
  std::sort(moving.begin(), moving.end());
  // Of 40 moving nodes, ranks 0, 15 and 30 become seeds, so the slowest moving node is always
  // among them.
  for (std::size_t rank = 0; rank < moving.size(); rank += kSpeedSeedStep)
    m_streamlineSeeds[static_cast<std::size_t>(moving[rank].second)] = 1;

  if (!m_nodes || m_ni < 1 || m_nj < 1) return;
  const auto special = [this](int node) { return m_nodes[node].code == m_specialCode; };
  std::size_t borderCount = 0;
  for (int node = 0; node < m_nodeCount; ++node) {
    if (m_nodes[node].code != m_normalCode) continue;
    // The row is taken modulo NJ to work in every layer: with NI = 10 and NJ = 3, node 57 has i =
    // 7, j = 2. The edge tests below keep node - 1 and node + 1 in the same row, and node - NI and
    // node + NI in the same layer.
    const int i = node % m_ni, j = (node / m_ni) % m_nj;
    const bool besideBlocked =
        (i > 0 && special(node - 1)) || (i < m_ni - 1 && special(node + 1)) ||
        (j > 0 && special(node - m_ni)) || (j < m_nj - 1 && special(node + m_ni));
    if (!besideBlocked) continue;
    if (borderCount % kBorderSeedStep == 0) m_streamlineSeeds[static_cast<std::size_t>(node)] = 1;
    ++borderCount;
  }
}

// --- selected block ------------------------------------------------------------------------

void CPlotLayer::SetSelectedBlock(const int& iFrom, const int& iTo, const int& jFrom,
                                  const int& jTo) {
  // Stored unchecked; BlockInGrid tests the block against the grid each time it is used.
  m_iFrom = iFrom;
  m_iTo = iTo;
  m_jFrom = jFrom;
  m_jTo = jTo;
}

// Turns the 1-based inclusive block into 0-based inclusive indices, 2 to 5 becoming 1 to 4. A
// reversed block or one reaching outside the grid is refused, and the outputs are then left unset.
bool CPlotLayer::BlockInGrid(int& i0, int& i1, int& j0, int& j1) const {
  if (m_iFrom < 1 || m_iFrom > m_iTo || m_iTo > m_ni) return false;
  if (m_jFrom < 1 || m_jFrom > m_jTo || m_jTo > m_nj) return false;
  i0 = m_iFrom - 1, i1 = m_iTo - 1, j0 = m_jFrom - 1, j1 = m_jTo - 1;
  return true;
}

void CPlotLayer::ModifyBlockValues(const int& mode, const double& value) {
  int i0, i1, j0, j1;
  CVariable* variable = m_variable.variable;
  if (!BlockInGrid(i0, i1, j0, j1) || !variable ||
      variable->GetValues().size() < static_cast<std::size_t>(m_ni) * m_nj)
    return;
  for (int j = j0; j <= j1; ++j)
    for (int i = i0; i <= i1; ++i) {
      const int k = j * m_ni + i;
      double current = variable->GetValue(k);
      switch (mode) {
        case 0:
          current = value;
          break;
        case 1:
          current += value;
          break;
        case 2:
          current *= value;
          break;
        default:
          break;
      }
      // An unknown mode writes nothing, yet the block's present values still count for the display
      // range. That range only widens: adding 5 to a 10 raises a maximum of 12 to 15, but lowering
      // values never narrows it.
      if (mode >= 0 && mode <= 2) variable->WriteValueInPlace(k, current);
      m_displayMin = std::min(m_displayMin, current);
      m_displayMax = std::max(m_displayMax, current);
    }
}

double CPlotLayer::PlanDistance(int from, int to) const {
  return std::hypot(m_nodes[to].x - m_nodes[from].x, m_nodes[to].y - m_nodes[from].y);
}

// Values between the two ends of each line become linear in the plan distance along the line, not
// in the node index. With spacings 1 and 3 and end values 10 and 30, the middle node gets 10 + 20
// * 1 / 4 = 15.
void CPlotLayer::InterpolateBlockValues(const int& direction) {
  int i0, i1, j0, j1;
  CVariable* variable = m_variable.variable;
  if ((direction != 0 && direction != 1) || !m_nodes || !BlockInGrid(i0, i1, j0, j1) || !variable ||
      variable->GetValues().size() < static_cast<std::size_t>(m_ni) * m_nj)
    return;
  // Along J the lines are the block's I lines and their nodes are NI apart; along I the other
  // way round.
  const bool alongJ = direction == 1;
  const int lineFirst = alongJ ? i0 : j0, lineLast = alongJ ? i1 : j1;
  const int start = alongJ ? j0 : i0, end = alongJ ? j1 : i1;
  if (start >= end) return;
  const int step = alongJ ? m_ni : 1;
  for (int line = lineFirst; line <= lineLast; ++line) {
    const int first = alongJ ? start * m_ni + line : line * m_ni + start;
    const int last = first + (end - start) * step;
    double length = 0.0;
    for (int k = first; k < last; k += step) length += PlanDistance(k, k + step);
    // Coinciding nodes all along a line would make the division below 0 / 0; such a line keeps its
    // values.
    if (length == 0.0) continue;
    const double vs = variable->GetValue(first), ve = variable->GetValue(last);
    double s = 0.0;
    // The last node would only be given its own value again.
    for (int k = first; k + step < last; k += step) {
      s += PlanDistance(k, k + step);
      variable->WriteValueInPlace(k + step, vs + (ve - vs) * s / length);
    }
  }
}

// --- read-out and colours --------------------------------------------------------------------

std::string CPlotLayer::FormatProbeText(const double& x, const double& y, const int& dataKind,
                                        const MapTransform& map) const {
  if (dataKind == kChemicalsKind || m_planeIndex != 0 || !m_nodes || m_ni < 1 || m_nj < 1)
    return {};
  // Without a live node the first node is named, as a scan would leave it.
  const int best = std::max(0, m_nearestNode.Nearest(GetGrid(), m_gridRevision, x, y));

  const CMeshNode& node = m_nodes[best];
  double worldX = 0.0, worldY = 0.0;
  map.ToMap(node.x, node.y, worldX, worldY);
  char text[256];
  // With NI = 10, node 23 is shown as I = 4, J = 3, G = 24. snprintf returns the length the full
  // text would have needed, or a negative number on failure, hence the clamp before the buffer is
  // read.
  int length =
      std::snprintf(text, sizeof text, "I = %d  J = %d  G = %d  X = %0.3f  Y = %0.3f  Z = %0.6f",
                    best % m_ni + 1, best / m_ni + 1, best + 1, worldX, worldY, node.z);
  std::string result(
      text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
  // Without bound values there is no value to read; the node is still worth naming.
  if (const double* values = GetValues()) {
    length = std::snprintf(text, sizeof text, "  Var = %0.6f", values[best]);
    result.append(
        text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
  }
  return result;
}

void CPlotLayer::ValueToColor(const double& value, const double& minimum, const double& maximum,
                              float& red, float& green, float& blue) const {
  ValueToRampColor(value, minimum, maximum, m_style.colorMapType, m_style.reverse, red, green, blue,
                   kLayerGreyFloor);
}

// --- drawing ---------------------------------------------------------------------------------

CPlotLayerDrawing& CPlotLayer::Drawing() {
  // Made at the first draw, so a layer that is never drawn has no drawing object.
  if (!m_drawing) m_drawing = std::make_unique<CPlotLayerDrawing>();
  return *m_drawing;
}

void CPlotLayer::DrawTexturedSurface(const FrameSettings& frame, unsigned int bedTextureName,
                                     const int& surface, const int& bedTexture,
                                     const int& mapping) {
  Drawing().DrawTexturedSurface(*this, frame, bedTextureName, surface, bedTexture, mapping);
}

void CPlotLayer::Draw(const FrameSettings& frame, const LayerFrameFlags& flags) {
  Drawing().Draw(*this, frame, flags);
}

int CPlotLayer::InterpolateInCell(const int& cell, const double& x, const double& y, double& level,
                                  double& angle, double& labelX, double& labelY, double& labelZ) {
  std::array<int, 4> corners;
  // On 0 the outputs are untouched. Otherwise PlaceContourLabel decides, given the layer's own
  // display range and contour style.
  if (cell < 0 || cell >= m_cellCount || !GetValues() || !CellCorners(cell, corners)) return 0;
  Vertex3 points[4];
  double values[4];
  for (int m = 0; m < 4; ++m) {
    const CMeshNode& node = m_nodes[corners[static_cast<std::size_t>(m)]];
    points[m] = {node.x, node.y, node.z};
    values[m] = GetValues()[corners[static_cast<std::size_t>(m)]];
  }
  return PlaceContourLabel(points, values, x, y, m_displayMin, m_displayMax,
                           m_style.contourRangeMode, m_style.contourInterval, m_style.contourLevels,
                           level, angle, labelX, labelY, labelZ);
}

std::array<double, 6> CPlotLayer::GridDirectionArrows(const WindowMargins& window) const {
  const double ox = window.width - kIndicatorInset;
  const double oy = window.height - window.bottom;
  return {ox,
          oy,
          ox + kIndicatorLength * m_iDirection[0],
          oy + kIndicatorLength * m_iDirection[1],
          ox + kIndicatorLength * m_jDirection[0],
          oy + kIndicatorLength * m_jDirection[1]};
}

void CPlotLayer::PlaceGridDirectionLabel(CTextLabel& label, const WindowMargins& window) const {
  const int number = label.GetNumber();
  if (number != 0 && number != 1) return;
  const std::array<double, 6> arrows = GridDirectionArrows(window);
  label.SetPosition(arrows[2 + 2 * number], arrows[3 + 2 * number], 0.0);
  label.SetBoxStyleOrFontDirty(0);
}

void CPlotLayer::PlaceGridDirectionLabels(const WindowMargins& window) {
  if (!m_gridDirectionLabels) return;
  for (int number : {0, 1})
    if (CTextLabel* label = m_gridDirectionLabels->PeekLabel(number))
      PlaceGridDirectionLabel(*label, window);
}

void CPlotLayer::DrawGridDirections(const FrameSettings& frame) const {
  const auto [ox, oy, ix, iy, jx, jy] = GridDirectionArrows(frame.window);
  glColor3f(0.0f, 1.0f, 0.0f);
  glBegin(GL_LINES);
  glVertex2d(ox, oy);
  glVertex2d(ix, iy);
  glEnd();
  glColor3f(0.0f, 0.0f, 1.0f);
  glBegin(GL_LINES);
  glVertex2d(ox, oy);
  glVertex2d(jx, jy);
  glEnd();
}
