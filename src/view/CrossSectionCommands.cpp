/*
 * Drives the XY plot from the cross-section bar, drawing a mesh grid line, a measured section or
 * the boundary strings' flow curves, as m_nXYDataType and m_nSectionDirection say. Choosing a
 * direction or a data type writes that state and the bar's controls first and then goes through
 * OnChangeSectionNumber, which reads the state back and picks the drawing routine. Series 0 of the
 * graph is the live mesh section, while a kept section uses its line number as its series number.
 * Graph, bar, scene and mesh are tested for null before use, so a missing one skips its own steps.
 */
#include "view/CrossSectionCommands.h"

#include <algorithm>
#include <vector>

#include "analysis/PlotSeriesFile.h"
#include "analysis/SectionProfile.h"
#include "dialogs/GraphModel.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/CrossSectionLine.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "model/NodeStringGroup.h"
#include "model/ScatterPointSet.h"
#include "model/Variable.h"
#include "project/Project.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionBarHost.h"
#include "view/SeriesPalette.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

// The selected index of this list is stored directly as m_nXYDataType, so the order must match the
// data-type constants.
const char* const kDataTypes[] = {"Cross Section", "Flow Hydrograph", "Flow Rating Curve"};
// Indexed by direction and holds the two mesh directions only; the measured direction must never
// be used as an index here.
const char* const kDirectionNames[] = {"I", "J"};

// A flow type means something only together with the string's kind: 3 is a hydrograph on an inlet
// but a rating curve on an outlet.
constexpr int kInlet = 1, kOutlet = 2;
// Flow types of a string.
constexpr int kWaterLevel = 1, kTotalDischarge = 2, kHydrograph = 3, kRatingCurve = 3,
              kStageHydrograph = 4;
// The run's length when the project has no parameter set.
constexpr double kDefaultSimulationTime = 3600.0;
// The time handed to the graph after a run starts: before any results, so no marker shows.
constexpr double kNoTimeMarker = -100.0;

constexpr ColorRef kMeasuredColour = PackColor(255, 0, 0);
constexpr ColorRef kSimulatedColour = PackColor(0, 0, 255);

// Starts at the graph's empty limits and only ever grows, so several series can be folded into one
// axis range.
struct Range {
  double min = CGraphModel::kEmptyMin;
  double max = CGraphModel::kEmptyMax;
  void Widen(double low, double high) {
    min = std::min(min, low);
    max = std::max(max, high);
  }
};

}  // namespace

// The handlers capture this object, so it must outlive any use the router makes of them. The
// data-type list and the section number get no update rule, because they must still work when the
// type is not a cross section.
void CCrossSectionCommands::Register(CCommandRouter& router) {
  const auto update = [this](CCmdUI& ui) { OnUpdateCrossSectionCommands(ui); };
  router.Register(kDataTypeCombo, [this] { OnSelchangeDataTypeCombo(); });
  router.Register(
      kSelectICrossSection, [this] { OnSelectICrossSection(); }, update);
  router.Register(
      kSelectJCrossSection, [this] { OnSelectJCrossSection(); }, update);
  router.Register(
      kSelectKCrossSection, [this] { OnSelectKCrossSection(); },
      [this](CCmdUI& ui) { OnUpdateSelectKCrossSection(ui); });
  router.Register(kSectionNumber, [this] { OnChangeSectionNumber(); });
  router.Register(
      kAddACrossSection, [this] { OnAddACrossSection(); }, update);
  router.Register(
      kDeleteACrossSection, [this] { OnDeleteACrossSection(); }, update);
}

// Any non-zero state counts, so true does not promise a mesh; callers test Mesh() separately.
bool CCrossSectionCommands::DataLoaded() const {
  return m_context.settings && m_context.settings->dataLoaded != 0;
}

bool CCrossSectionCommands::Is3DModel() const {
  return m_context.settings && IsThreeD(ModelModeOf(m_context.settings->modelMode));
}

CPlotLayer* CCrossSectionCommands::CurrentLayer() const {
  return m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
}

CMeshBlock* CCrossSectionCommands::Mesh() const { return m_state.m_pMeshBlock; }

void CCrossSectionCommands::RedrawView() {
  if (m_context.surface) m_context.surface->Redraw();
}

// Takes a running count of series, not a palette index; SeriesColorIndex turns the one into the
// other.
std::uint32_t CCrossSectionCommands::PaletteColour(int count) const {
  return m_state.m_crPalette[static_cast<std::size_t>(SeriesColorIndex(count))];
}

std::string CCrossSectionCommands::KeptSectionName(int direction, int line) const {
  return std::string("CS ") + kDirectionNames[direction] + " = " + std::to_string(line);
}

// --- choosing the direction -------------------------------------------------------------------

void CCrossSectionCommands::SelectMeshSections(int direction) {
  // The mesh may be missing: the bar is still set up, with a range of 1 to 1, and only the
  // mesh-dependent steps drop out.
  const CMeshBlock* mesh = Mesh();
  if (m_graph) {
    if (m_graph->InvokeMethod45() < 1)
      m_graph->InvokeMethod41(std::string("CS ") + kDirectionNames[direction], 0);
    if (mesh) WriteMeshSectionAxis(*mesh, direction);
  }
  const int lines = mesh ? SectionLineCount(*mesh, direction) : 1;
  if (m_bar) {
    m_bar->SetSectionSliderRange(1, std::max(lines, 1));
    m_bar->SetSectionSliderTicks(5);
    // The position has to be back at 1 before OnChangeSectionNumber runs, since that takes the
    // section from the slider.
    m_bar->SetSectionSliderPos(1);
  }
  // Must be set before the redraw at the end, which uses it to choose between a mesh section and a
  // measured one.
  m_state.m_nSectionDirection = direction;
  if (m_bar) {
    m_bar->SetSectionButtonCheck(kISections, direction == kISections);
    m_bar->SetSectionButtonCheck(kJSections, direction == kJSections);
    m_bar->SetSectionButtonCheck(kMeasuredSections, false);
  }
  // Counts from 0 while slider, number field and mesh lines count from 1. Setting it here also
  // covers the case without a bar, where nothing is read from a slider.
  m_state.m_nSection = 0;
  if (mesh) RebuildKeptSections(*mesh, direction);
  // The field tells nobody when the program writes it: the first line is drawn here, once.
  if (m_bar) m_bar->SetSectionNumberText("1");
  OnChangeSectionNumber();
}

// Needs a graph; the callers test for it. The limits depend on the direction and the axis kind,
// not on the line, so moving the slider keeps the same frame.
void CCrossSectionCommands::WriteMeshSectionAxis(const CMeshBlock& mesh, int direction) {
  const std::string across = direction == kISections ? " in I Direction" : " in J Direction";
  const std::string& variable = m_context.settings ? m_context.settings->variableName : "";
  m_graph->SetGraphTitle(variable + across);
  const int points = SectionPointCount(mesh, direction);
  const bool distance = m_state.m_bXAxisDistance != 0;
  m_graph->SetXAxisTitle((distance ? "Distance" : "Cross Section Number") + across);
  const double length = direction == kISections ? mesh.longestILine : mesh.longestJLine;
  // The x axis ends at the longest line of this direction when it shows distance, otherwise at the
  // point count: 40 points give 0 to 40.
  m_graph->InvokeMethod2(0.0, distance ? length : static_cast<double>(points), m_state.m_dValueMin,
                         m_state.m_dValueMax);
  m_graph->InvokeMethod42(0, points);
}

// Brings the kept sections in line with the chosen direction and axis kind: those of the other
// direction are taken out, those of this one are filled again. A result of 0 from InvokeMethod50
// is treated as "this name is kept"; other names are passed over.
void CCrossSectionCommands::RebuildKeptSections(const CMeshBlock& mesh, int direction) {
  if (!m_graph) return;
  // The other direction goes first because both number their series by line: "CS I = 3" and "CS J
  // = 3" would both claim series 3.
  const int other = direction == kISections ? kJSections : kISections;
  for (int n = 1; n <= SectionLineCount(mesh, other); ++n) {
    const std::string name = KeptSectionName(other, n);
    if (m_graph->InvokeMethod50(name) != 0) continue;
    m_graph->InvokeMethod47(name);
    m_graph->InvokeMethod54(name, n);
  }
  int& count = direction == kISections ? m_state.m_nISectionSeries : m_state.m_nJSectionSeries;
  count = 0;
  for (int n = 1; n <= SectionLineCount(mesh, direction); ++n) {
    const std::string name = KeptSectionName(direction, n);
    if (m_graph->InvokeMethod50(name) != 0) continue;
    m_graph->InvokeMethod24(name, n, SectionPointCount(mesh, direction));
    m_graph->SetSeriesColor(n, PaletteColour(count));
    m_graph->InvokeMethod16(n, PaletteColour(count));
    FillSeries(mesh, n, direction, n);
    ++count;
  }
}

// Writes one mesh line into a series point by point, with x as the axis setting asks. Without a
// current variable there are no values to plot and the series stays unfilled.
void CCrossSectionCommands::FillSeries(const CMeshBlock& mesh, int series, int direction,
                                       int line) {
  const CVariable* variable = m_state.m_pVariable;
  if (!m_graph || !variable) return;
  CGraphModel& graph = *m_graph;
  ForEachMeshSectionPoint(
      mesh, variable->GetValues().data(), variable->GetValues().size(), direction, line,
      m_state.m_bXAxisDistance != 0,
      [&](int p, double x, double y) { graph.InvokeMethod38(series, p, x, y); });
}

// Measured sections come from scatter set 0 of case 0. Without that set nothing changes, so the
// earlier direction and its buttons stay in force.
void CCrossSectionCommands::OnSelectKCrossSection() {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  CScatterPointSet* measured = caseData ? caseData->GetScatterPointSetById(0) : nullptr;
  if (!measured) return;
  m_state.m_nSectionDirection = kMeasuredSections;
  if (m_bar) {
    // A set with no lines would give the reversed range 1 to 0; the lower bound of 1 prevents
    // that.
    m_bar->SetSectionSliderRange(1, std::max(measured->lineCount, 1));
    m_bar->SetSectionSliderTicks(2);
    m_bar->SetSectionSliderPos(1);
    m_bar->SetSectionButtonCheck(kISections, false);
    m_bar->SetSectionButtonCheck(kJSections, false);
    m_bar->SetSectionButtonCheck(kMeasuredSections, true);
    m_bar->SetSectionNumberText("1");
  }
  // Called directly because writing the number field from the program raises no change of its own.
  OnChangeSectionNumber();
}

// --- kept sections ----------------------------------------------------------------------------

void CCrossSectionCommands::OnAddACrossSection() {
  // Only a mesh section can be kept: a measured one has no entry in kDirectionNames and no grid
  // line to number its series by.
  const int direction = m_state.m_nSectionDirection;
  const CMeshBlock* mesh = Mesh();
  if (m_state.m_nXYDataType != kCrossSection || direction == kMeasuredSections || !mesh || !m_graph)
    return;
  const int line = HoldToLines(m_state.m_nSection + 1, SectionLineCount(*mesh, direction));
  const std::string name = KeptSectionName(direction, line);
  int& count = direction == kISections ? m_state.m_nISectionSeries : m_state.m_nJSectionSeries;
  // This call is what sets adding apart from RebuildKeptSections, which refills names that are
  // already there and so goes straight to InvokeMethod24.
  m_graph->InvokeMethod46(name, line);
  m_graph->InvokeMethod24(name, line, SectionPointCount(*mesh, direction));
  m_graph->SetSeriesColor(line, PaletteColour(count));
  m_graph->InvokeMethod16(line, PaletteColour(count));
  FillSeries(*mesh, line, direction, line);
  ++count;
  m_graph->RefreshGraph();
}

// Takes the section out with the same pair of calls, by name and then by name and line, that
// RebuildKeptSections uses for the other direction.
void CCrossSectionCommands::OnDeleteACrossSection() {
  const int direction = m_state.m_nSectionDirection;
  const CMeshBlock* mesh = Mesh();
  if (m_state.m_nXYDataType != kCrossSection || direction == kMeasuredSections || !mesh || !m_graph)
    return;
  const int line = HoldToLines(m_state.m_nSection + 1, SectionLineCount(*mesh, direction));
  const std::string name = KeptSectionName(direction, line);
  m_graph->InvokeMethod47(name);
  m_graph->InvokeMethod54(name, line);
  --(direction == kISections ? m_state.m_nISectionSeries : m_state.m_nJSectionSeries);
  m_graph->RefreshGraph();
}

// --- drawing ----------------------------------------------------------------------------------

void CCrossSectionCommands::OnChangeSectionNumber() {
  // The common end of every choice made on the bar. It also runs when the program sets the
  // controls, so it relies on state and slider already being up to date.
  if (!DataLoaded()) return;
  const int type = m_state.m_nXYDataType;
  bool drawn = false;
  if (type == kCrossSection) {
    if (m_bar) m_state.m_nSection = m_bar->GetSectionSliderPos() - 1;
    if (m_graph && m_graph->InvokeMethod45() < 1) m_graph->InvokeMethod41("CS", 0);
    // DrawHydrographs sets this to 1, so it has to be put back to 0 when a cross section is shown
    // again.
    if (m_graph) m_graph->InvokeMethod26(0);
    if (m_state.m_nSectionDirection == kMeasuredSections)
      DrawMeasuredSection();
    else
      DrawMeshSection(m_state.m_nSectionMarker > 0);
    drawn = true;
  } else if (type == kFlowHydrograph && m_state.m_nHydrographCount > 0) {
    DrawHydrographs();
    drawn = true;
  } else if (type == kFlowRatingCurve && m_state.m_nRatingCurveCount > 0) {
    DrawRatingCurves();
    drawn = true;
  }
  if (m_graph) m_graph->RefreshGraph();
  // Counts the drawings since ResetXYPlot set it to 0. The first one therefore passes false to
  // DrawMeshSection and later ones pass true. A flow type with no curves only refreshes the graph
  // and is not counted.
  if (drawn) ++m_state.m_nSectionMarker;
}

// Draws the live line in the graph and marks the same line in the view, the markers appearing only
// when asked for.
void CCrossSectionCommands::DrawMeshSection(bool highlight) {
  const CMeshBlock* mesh = Mesh();
  // A result of 0 means that no points were written, and then the selected block and the view are
  // left as they were.
  const int line = SetLiveSectionPoints();
  if (!mesh || line < 1) return;
  CPlotLayer* layer = CurrentLayer();
  if (layer) {
    if (m_state.m_nSectionDirection == kISections)
      layer->SetSelectedBlock(line, line, 1, mesh->nj);
    else
      layer->SetSelectedBlock(1, mesh->ni, line, line);
    if (highlight) layer->Style().markers = 1;
  }
  RedrawView();
  // Markers belong to this one redraw. The layer's style is shared with later redraws, so the flag
  // goes down again, and only after the redraw has used it.
  if (layer) layer->Style().markers = 0;
}

// Fills series 0 and returns the line drawn, counted from 1, or 0 when mesh, graph, variable or a
// mesh direction is missing or the points cannot be produced.
int CCrossSectionCommands::SetLiveSectionPoints() {
  const CMeshBlock* mesh = Mesh();
  const int direction = m_state.m_nSectionDirection;
  if (!mesh || !m_graph || (direction != kISections && direction != kJSections)) return 0;
  const int line = HoldToLines(m_state.m_nSection + 1, SectionLineCount(*mesh, direction));
  // The live series is renamed on every call, because series 0 stands for a different line each
  // time the section changes.
  m_graph->InvokeMethod43(0, KeptSectionName(direction, line));
  const CVariable* variable = m_state.m_pVariable;
  CGraphModel& graph = *m_graph;
  if (!variable || !ForEachMeshSectionPoint(
                       *mesh, variable->GetValues().data(), variable->GetValues().size(), direction,
                       line, m_state.m_bXAxisDistance != 0,
                       [&](int p, double x, double y) { graph.InvokeMethod38(0, p, x, y); }))
    return 0;
  return line;
}

void CCrossSectionCommands::DrawMeasuredSection() {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  CScatterPointSet* measured = caseData ? caseData->GetScatterPointSetById(0) : nullptr;
  // Checked against both lineCount and the size of the vector, since the two are separate values
  // and the index is used on the vector.
  const int s = m_state.m_nSection;
  if (!measured || !m_graph || s < 0 || s >= measured->lineCount ||
      s >= static_cast<int>(measured->lines.size()))
    return;
  const CCrossSectionLine& section = measured->lines[static_cast<std::size_t>(s)];
  const bool distance = m_state.m_bXAxisDistance != 0;
  const SectionPoints bed = MeasuredSectionPoints(section, distance);
  const std::string number = std::to_string(s + 1);
  // Everything is cleared first because titles, axes and series of a measured section differ from
  // those of a mesh section.
  m_graph->ClearGraph();
  m_graph->SetGraphTitle("Measure Cross Section No. " + number);
  m_graph->SetXAxisTitle(distance ? "Distance (m)" : "No.");
  m_graph->SetYAxisTitle("Bed Elevation (m)");
  m_graph->InvokeMethod15("Bed Elevation (m)");
  m_graph->AddSeries("Measured", 0, bed.Count(), bed.x.data(), bed.y.data());

  // Simulated lines are matched to measured ones by index. They are compared only on a distance
  // axis, where both can share one x scale; on a point-number axis the measured line stands alone.
  const std::vector<CCrossSectionLine>& simulated = m_state.m_pCrossSectionLines;
  if (distance && s < static_cast<int>(simulated.size()) &&
      !simulated[static_cast<std::size_t>(s)].points.empty()) {
    const SectionPoints mesh =
        DistancesFromFirstPoint(section, simulated[static_cast<std::size_t>(s)]);
    m_graph->AddSeries("Simulated", 1, mesh.Count(), mesh.x.data(), mesh.y.data());
    const ColorRef colours[] = {kMeasuredColour, kSimulatedColour};
    for (int series : {0, 1}) {
      m_graph->SetSeriesColor(series, colours[series]);
      m_graph->InvokeMethod16(series, colours[series]);
    }
    // The limits are read back from the graph, so both series must have been added before this
    // point. The union of the two keeps either line from being cut off.
    Range x, y;
    for (int series : {0, 1}) {
      x.Widen(m_graph->InvokeMethod65(series), m_graph->InvokeMethod66(series));
      y.Widen(m_graph->InvokeMethod67(series), m_graph->InvokeMethod68(series));
    }
    double low = 0.0, high = 0.0;
    OutwardWholeRange(y.min, y.max, low, high);
    m_graph->InvokeMethod2(x.min, x.max, low, high);
    // Replaces the title set above, which holds only when there is no simulated line to compare.
    m_graph->SetGraphTitle("Comparison of Cross Section No. " + number);
  }
  if (m_context.scene) {
    // The address points into measured->lines, so it is good only as long as that vector keeps its
    // elements in place.
    m_context.scene->SetMeasuredPoints(&section);
    m_context.scene->SetMeasuredPointsShown(1);
  }
  RedrawView();
  // As with the markers of a mesh section, the points are switched on for a single redraw and off
  // again after it.
  if (m_context.scene) m_context.scene->SetMeasuredPointsShown(0);
}

// Gives the end of the flat lines that stand for constant boundary values; without a project or
// its parameter set that is 3600.
double CCrossSectionCommands::SimulationTime() const {
  CProject* project = LoadedProject(m_context);
  if (!project || !project->HasModelParameters()) return kDefaultSimulationTime;
  return project->ModelParameters().simulationTime;
}

// Reads the extent of a series from the graph, so the series must already be added and the graph
// must exist.
void CCrossSectionCommands::WidenBy(int series, double& xMin, double& xMax, double& yMin,
                                    double& yMax) const {
  xMin = std::min(xMin, m_graph->InvokeMethod65(series));
  xMax = std::max(xMax, m_graph->InvokeMethod66(series));
  yMin = std::min(yMin, m_graph->InvokeMethod67(series));
  yMax = std::max(yMax, m_graph->InvokeMethod68(series));
}

// Plots the discharge of inlets against the left axis and the water level of outlets against the
// right one, gathering a separate range for each.
void CCrossSectionCommands::DrawHydrographs() {
  if (!m_graph) return;
  Range x, y, right;
  bool onRight = false;
  m_graph->ClearGraph();
  m_graph->InvokeMethod26(1);
  const double endTime = SimulationTime();
  // Serves as both series number and colour count. It advances only for a string that was plotted,
  // so skipped strings leave no gap in the numbering.
  int k = 0;
  if (CNodeStringGroup* group = m_state.m_pBoundaryGroup) {
    for (const auto& owned : *group) {
      CNodeStringSegment& string = *owned;
      // Takes the y extent of a stage series, which must not widen the discharge axis; its levels
      // go into the right-hand range instead.
      double ignored = 0.0, ignoredToo = 0.0;
      if (string.kind == kInlet && string.flowBCType == kHydrograph) {
        PlotHydrographFile(string.GetHydrographFile(), "Discharge Hydrograph", k, 1, 0.0, 0.0);
        WidenBy(k, x.min, x.max, y.min, y.max);
      } else if (string.kind == kInlet && string.flowBCType == kTotalDischarge) {
        // A constant value becomes a flat line: 25 with the default run length gives the points
        // (0, 25) and (3600, 25).
        PlotHydrographFile("", "Discharge Hydrograph", k, 0, string.bcValue, endTime);
        x.Widen(0.0, endTime);
        y.Widen(string.bcValue, string.bcValue);
      } else if (string.kind == kOutlet && string.flowBCType == kStageHydrograph) {
        PlotHydrographFile(string.GetOutletSeriesFile(), "Stage Hydrograph", k, 1, 0.0, 0.0);
        m_graph->InvokeMethod64(k, 1);
        WidenBy(k, x.min, x.max, ignored, ignoredToo);
        right.Widen(m_graph->InvokeMethod67(k), m_graph->InvokeMethod68(k));
        onRight = true;
      } else if (string.kind == kOutlet && string.flowBCType == kWaterLevel) {
        PlotHydrographFile("", "Stage Hydrograph", k, 0, string.bcValue, endTime);
        m_graph->InvokeMethod69("Stage Hydrograph", 1);
        x.Widen(0.0, endTime);
        right.Widen(string.bcValue, string.bcValue);
        onRight = true;
      } else {
        // Skips the colours, the titles and the increment below, so this string takes no series
        // number.
        continue;
      }
      m_graph->SetSeriesColor(k, PaletteColour(k));
      m_graph->InvokeMethod16(k, PaletteColour(k));
      m_graph->SetGraphTitle("Hydrograph");
      m_graph->SetXAxisTitle("Time (sec)");
      m_graph->SetYAxisTitle("Discharge (m^3/s)");
      ++k;
    }
  }
  // Set after the loop, when every plotted series has widened the ranges.
  m_graph->InvokeMethod2(x.min, x.max, y.min, y.max);
  if (onRight) {
    // The margin keeps a constant level from collapsing the axis: 10 alone gives 9 to 12.
    // InvokeMethod15 has to follow the loop because PlotHydrographFile sets it to an empty text
    // for each series.
    m_graph->InvokeMethod14(right.min - 1.0, right.max + 2.0);
    m_graph->InvokeMethod15("Water Level (m)");
  }
  m_graph->InvokeMethod30(m_state.m_dShownTime);
}

// Only outlets of flow type 3 are plotted, numbered from 0 in the order of the group.
void CCrossSectionCommands::DrawRatingCurves() {
  if (!m_graph) return;
  m_graph->ClearGraph();
  m_graph->InvokeMethod26(0);
  int k = 0;
  if (CNodeStringGroup* group = m_state.m_pBoundaryGroup)
    for (const auto& string : *group)
      if (string->kind == kOutlet && string->flowBCType == kRatingCurve)
        PlotHydrographFile(string->GetOutletSeriesFile(), "Rating Curve", k++, 1, 0.0, 0.0);
  // These must come after the loop, because each PlotHydrographFile call writes the hydrograph
  // titles over them.
  m_graph->SetGraphTitle("Rating Curve");
  m_graph->SetYAxisTitle("Water Level (m)");
  m_graph->SetXAxisTitle("Discharge (m^3/s)");
  m_graph->InvokeMethod15("Discharge (m^3/s)");
}

// A non-zero mode reads the points from the path and ignores value and endTime; mode 0 ignores the
// path and draws value from time 0 to endTime. Either way the titles of the whole graph are
// rewritten, so a caller wanting others sets them afterwards.
void CCrossSectionCommands::PlotHydrographFile(const std::string& path, const std::string& name,
                                               int series, int mode, double value, double endTime) {
  if (!m_graph) return;
  SectionPoints points;
  if (mode != 0)
    points = ReadPlotSeriesFile(path);
  else
    points = {{0.0, endTime}, {value, value}};
  m_graph->AddSeries(name, series, points.Count(), points.x.data(), points.y.data());
  m_graph->SetGraphTitle("Hydrograph");
  m_graph->SetXAxisTitle("Time (sec)");
  m_graph->SetYAxisTitle("Discharge (m^3/s)");
  m_graph->InvokeMethod15("");
  m_graph->InvokeMethod55(1);
  m_graph->InvokeMethod56(1);
  m_graph->InvokeMethod57(1);
  m_graph->InvokeMethod58(1);
  m_graph->InvokeMethod59(1);
  m_graph->InvokeMethod60(1);
  m_graph->InvokeMethod22(series, 0);
}

// --- the data-type list -----------------------------------------------------------------------

void CCrossSectionCommands::OnSelchangeDataTypeCombo() {
  if (!DataLoaded()) return;
  m_state.m_nXYDataType = m_bar ? m_bar->GetDataTypeSelection() : kCrossSection;
  // The flow types have no section to step through, so the slider is locked and the curves are
  // drawn at once.
  if (m_state.m_nXYDataType > kCrossSection) {
    if (m_bar) m_bar->EnableSectionSlider(false);
    OnChangeSectionNumber();
    return;
  }
  if (m_graph) m_graph->ClearGraph();
  OnSelectICrossSection();
  if (m_bar) m_bar->EnableSectionSlider(true);
}

// Counts the strings that can give flow curves and refills the list. Without data, or with a 3D
// model, the counts, the list and the type all stay as they are.
void CCrossSectionCommands::ResetXYPlotDataTypes() {
  if (!DataLoaded() || Is3DModel()) return;
  m_state.m_nHydrographCount = 0;
  m_state.m_nRatingCurveCount = 0;
  if (CNodeStringGroup* group = m_state.m_pBoundaryGroup)
    for (const auto& string : *group) {
      // OnChangeSectionNumber tests these counts to see whether there is anything to draw. Two
      // inlets and one rating-curve outlet give 2 and 1.
      if (string->kind == kInlet ||
          (string->kind == kOutlet &&
           (string->flowBCType == kWaterLevel || string->flowBCType == kStageHydrograph)))
        ++m_state.m_nHydrographCount;
      if (string->kind == kOutlet && string->flowBCType == kRatingCurve)
        ++m_state.m_nRatingCurveCount;
    }
  if (m_bar) {
    m_bar->ResetDataTypeCombo();
    for (const char* entry : kDataTypes) m_bar->AddDataTypeEntry(entry);
    m_bar->SetDataTypeSelection(kCrossSection);
    m_bar->EnableSectionSlider(true);
  }
  // Set by hand, since selecting the list entry from the program does not reach
  // OnSelchangeDataTypeCombo.
  m_state.m_nXYDataType = kCrossSection;
}

// Stepping through, keeping and deleting sections make no sense over flow curves, so these
// commands are off while one of those types is shown.
void CCrossSectionCommands::OnUpdateCrossSectionCommands(CCmdUI& ui) const {
  ui.Enable(DataLoaded() && m_state.m_nXYDataType == kCrossSection);
}

// Looks up the same set as OnSelectKCrossSection and also asks for at least one line, so an empty
// set leaves the button disabled.
void CCrossSectionCommands::OnUpdateSelectKCrossSection(CCmdUI& ui) const {
  CCaseData* caseData = m_context.dataStore ? m_context.dataStore->GetCaseData(0) : nullptr;
  const CScatterPointSet* measured = caseData ? caseData->GetScatterPointSetById(0) : nullptr;
  ui.Enable(DataLoaded() && m_state.m_nXYDataType == kCrossSection && measured &&
            measured->lineCount >= 1);
}

// --- the resets -------------------------------------------------------------------------------

void CCrossSectionCommands::ResetXYPlot() {
  // Cleared before anything is drawn, so that the first section after a reset appears without
  // markers.
  m_state.m_nSectionMarker = 0;
  if (m_graph) {
    m_graph->ClearGraph();
    m_graph->InvokeMethod49();
    m_graph->InvokeMethod41("Base", 0);
  }
  // The type must be back to cross section before the direction is chosen, because the drawing
  // that follows depends on it.
  ResetXYPlotDataTypes();
  OnSelectICrossSection();
}

// Unlike ResetXYPlot, this aims at the hydrographs, and it leaves the marker count alone.
void CCrossSectionCommands::ResetXYPlotAfterRun() {
  ResetXYPlotDataTypes();
  if (m_bar) {
    m_bar->SetDataTypeSelection(kFlowHydrograph);
    // The type is read back from the bar rather than assumed. Without a bar it keeps its earlier
    // value, and a cross section then takes the lower path.
    m_state.m_nXYDataType = m_bar->GetDataTypeSelection();
  }
  if (m_graph) m_graph->InvokeMethod30(kNoTimeMarker);
  if (m_state.m_nXYDataType > kCrossSection) {
    if (m_bar) m_bar->EnableSectionSlider(false);
    OnChangeSectionNumber();
    return;
  }
  if (m_graph) m_graph->ClearGraph();
  OnSelectICrossSection();
}

// Updates axis and live points in the graph only. It bypasses DrawMeshSection, so the view is not
// redrawn and the marker count does not move.
void CCrossSectionCommands::RedrawLiveSection() {
  const CMeshBlock* mesh = Mesh();
  const int direction = m_state.m_nSectionDirection;
  // The 3D planes' sections are the variable display's own.
  if (!DataLoaded() || Is3DModel() || !mesh || !m_graph || m_state.m_nXYDataType != kCrossSection ||
      (direction != kISections && direction != kJSections))
    return;
  WriteMeshSectionAxis(*mesh, direction);
  SetLiveSectionPoints();
  m_graph->RefreshGraph();
}

// Mesh sections are refilled in place, which keeps the chosen line. Measured sections and flow
// curves have nothing to refill and take the full drawing path, which checks for loaded data
// itself.
void CCrossSectionCommands::OnDistanceAxisSwitched() {
  const CMeshBlock* mesh = Mesh();
  const int direction = m_state.m_nSectionDirection;
  if (!mesh || !m_graph || m_state.m_nXYDataType != kCrossSection ||
      (direction != kISections && direction != kJSections)) {
    OnChangeSectionNumber();
    return;
  }
  if (!DataLoaded()) return;
  // The kept sections follow the axis too, else they stand in node numbers under a distance
  // axis.
  RebuildKeptSections(*mesh, direction);
  RedrawLiveSection();
}

// Hands the time to the graph without storing it; a later DrawHydrographs takes its time from
// m_dShownTime.
void CCrossSectionCommands::ShowTimeInXYPlot(double time) {
  if (m_graph) m_graph->InvokeMethod30(time);
}
