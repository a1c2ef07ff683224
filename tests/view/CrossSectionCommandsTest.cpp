// The cross-section bar's commands over a small case built in memory: a 5 x 4 mesh whose nodes
// lie on a bent, unevenly spaced grid (so that distances differ from node numbers), a displayed
// variable of 100 j + i, the XY graph's model and a recording bar that behaves as the real one
// does (nothing the program sets notifies).

#include "view/CrossSectionCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "RecordingSectionBar.h"
#include "TempFolder.h"
#include "dialogs/GraphModel.h"
#include "model/CaseData.h"
#include "model/CrossSectionLine.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/ModelMode.h"
#include "model/NodeStringGroup.h"
#include "model/ScatterPointSet.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionBarHost.h"
#include "view/SeriesPalette.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Notes at every redraw of the view what the picture would show: the section highlight and the
// measured points.
class CWatchingSurface : public CFakeViewSurface {
 public:
  // Must be set before the first redraw, since Redraw reads through it; the fixture does so in its
  // constructor.
  CScene* scene = nullptr;
  std::vector<int> markersSeen;
  std::vector<int> measuredSeen;
  void Redraw() override {
    CFakeViewSurface::Redraw();
    CPlotLayer* layer = scene->GetCurrentPlotLayer();
    // The style is sampled during the redraw because the commands switch the highlight off again
    // afterwards; a test that looked at the layer later would find 0. A missing layer is noted as
    // -1, which differs from both "off" and "on".
    markersSeen.push_back(layer ? layer->GetStyle().markers : -1);
    measuredSeen.push_back(scene->GetMeasuredPointsShown());
  }
};

constexpr int kNI = 5, kNJ = 4;

// Node (i, j) of the bent grid: I steps grow by 1 m each, J steps are 3-4-5 triangles.
double NodeX(int i, int j) { return 10.0 * i + 0.5 * i * i + 3.0 * j; }
double NodeY(int /*i*/, int j) { return 4.0 * j; }

// Copies the values out in point order, so a test can compare a whole curve at once and keep the
// result after the series is redrawn.
std::vector<double> Ys(const SGraphSeries& series) {
  std::vector<double> ys;
  for (const SGraphPoint& point : series.points) ys.push_back(point.y);
  return ys;
}
std::vector<double> Xs(const SGraphSeries& series) {
  std::vector<double> xs;
  for (const SGraphPoint& point : series.points) xs.push_back(point.x);
  return xs;
}

// Wires the commands to a store, a scene, a view state, a bar and a graph that the tests can
// inspect. A test changes the state or the bar, sends a command through the router or calls the
// commands directly, then reads the outcome from the graph's series, the bar's fields and the
// surface's notes. Series 0 is the live section; kept sections are stored under their line number.
class CrossSectionCommandsTest : public testing::Test {
 protected:
  // The sizes are parameters so that a derived fixture can ask for a larger mesh; the default is 5
  // x 4.
  explicit CrossSectionCommandsTest(int ni = kNI, int nj = kNJ) : ni(ni), nj(nj) {
    settings.projectBasePath = folder.File("River");
    settings.dataLoaded = 1;
    settings.modelMode = NumberOf(ModelMode::TwoD);
    settings.variableName = "Initial Bed Elevation";
    // Redirects the global pointer to this fixture's settings. The former value is already in
    // previous, whose initializer runs before this body.
    g_pGlobalSettings = &settings;

    caseData = store.AddCaseData("Case-1", 0);
    const std::string& base = settings.projectBasePath;
    caseData->AddMeshBlock(base, 0, ni, nj, 1);
    mesh = caseData->GetMeshBlock(base);
    {
      // The edit object lives in its own block, so it is gone before the cells are built from the
      // coordinates. Nodes are stored row by row along I: node (2, 1) of the 5 x 4 mesh has index
      // 1 * 5 + 2 = 7.
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < nj; ++j)
        for (int i = 0; i < ni; ++i) nodes[j * ni + i].Set(NodeX(i, j), NodeY(i, j), 0.0, 0);
    }
    mesh->BuildCellList();
    caseData->AddDataSet(base, 0, ni, nj, 1);
    CDataSet* data = caseData->GetDataSet(base);
    data->AddVariable("Initial Bed Elevation", 1, ni, nj, 1);
    variable = data->GetVariable("Initial Bed Elevation");
    FillVariable(0.0);
    caseData->AddNodeStringGroup("Boundary", 0);

    CPlotLayerGroup* group = scene.AddLayerGroup("Mesh", 0);
    layer = group->AddLayer(base, 88888);
    layer->Initialize(base, 0, 88888);

    state.m_pMeshBlock = mesh;
    state.m_pVariable = variable;
    // A raw pointer into the variable's values, taken after they have been filled.
    state.m_pValues = variable->GetValues().data();
    state.m_pBoundaryGroup = caseData->GetNodeStringGroupById(0);
    // This minimum is what the section plot's left axis must start at; it lies below the smallest
    // value, 0, so an axis fitted to the data would be noticed.
    state.m_dValueMin = -5.0;
    state.m_dValueMax = 500.0;
    // The hydrograph test expects this time back from the graph as its time mark.
    state.m_dShownTime = 1800.0;

    surface.scene = &scene;
    context.settings = &settings;
    context.dataStore = &store;
    context.scene = &scene;
    context.surface = &surface;
    // The bar, the graph and the handlers are connected last, when the data and the context they
    // work on are complete.
    commands.SetBar(&bar);
    commands.SetGraph(&graph);
    commands.Register(router);
  }
  // Puts the former settings back, so the global does not point into a destroyed fixture.
  ~CrossSectionCommandsTest() override { g_pGlobalSettings = previous; }

  // 100 j + i + offset at node (i, j).
  void FillVariable(double offset) {
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) variable->SetValue(j * ni + i, 100.0 * j + i + offset);
  }

  // The user moves the slider: the bar writes the number and its change reaches the commands.
  void Slide(int position) {
    // The number has to be in the bar before the command runs, because setting it from the program
    // notifies nobody.
    bar.sliderPos = position;
    router.Execute(kSectionNumber);
  }

  const SGraphSeries& Series(int number) {
    const SGraphSeries* series = graph.FindSeries(number);
    EXPECT_NE(series, nullptr) << "series " << number;
    static const SGraphSeries none;
    return series ? *series : none;
  }

  // Adds a boundary string to the group the state points at. In these tests kind 1 is an inlet and
  // kind 2 an outlet. For an inlet, flow type 2 is a constant discharge and 3 a hydrograph file;
  // for an outlet, 1 is a constant level, 3 a rating curve and 4 a stage file.
  CNodeStringSegment& AddString(int kind, int flowType) {
    CNodeStringSegment* string = state.m_pBoundaryGroup->AddSegment();
    string->kind = kind;
    string->flowBCType = flowType;
    return *string;
  }

  std::string WriteFile(const std::string& name, const std::string& text) {
    const std::string path = folder.File(name);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the path is handed out.
    std::ofstream(path) << text;
    return path;
  }

  const int ni, nj;
  CTempFolder folder;
  CGlobalSettings settings;
  // Initialized before the constructor body replaces the global; the destructor needs this value.
  CGlobalSettings* previous = g_pGlobalSettings;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CVariable* variable = nullptr;
  CScene scene;
  CPlotLayer* layer = nullptr;
  CViewState state;
  CWatchingSurface surface;
  CViewContext context;
  CRecordingSectionBar bar;
  CGraphModel graph;
  CCommandRouter router;
  // Declared last because it is built from context and state; it is therefore also destroyed
  // before them.
  CCrossSectionCommands commands{context, state};
};

TEST_F(CrossSectionCommandsTest,
       OpeningDrawsTheFirstISectionOnceUnhighlightedAndLaterPlotsHighlighted) {
  commands.ResetXYPlot();

  EXPECT_EQ(bar.entries,
            (std::vector<std::string>{"Cross Section", "Flow Hydrograph", "Flow Rating Curve"}));
  EXPECT_EQ(bar.selection, 0);
  EXPECT_TRUE(bar.checks[0]);
  EXPECT_FALSE(bar.checks[1]);
  EXPECT_FALSE(bar.checks[2]);
  EXPECT_EQ(bar.sliderMin, 1);
  EXPECT_EQ(bar.sliderMax, kNI);
  EXPECT_EQ(bar.ticks, 5);
  EXPECT_EQ(bar.numberText, "1");
  EXPECT_EQ(graph.GraphTitle(), "Initial Bed Elevation in I Direction");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "Cross Section Number in I Direction");
  // The axis ends at the number of nodes, 4, although points are numbered from 0 and the last lies
  // at 3.
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).max, kNJ);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).min, -5.0);
  EXPECT_EQ(Series(0).name, "CS I = 1");
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{0, 100, 200, 300}));
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{0, 1, 2, 3}));
  // One plot, drawn once, not highlighted.
  EXPECT_EQ(surface.markersSeen, (std::vector<int>{0}));
  EXPECT_EQ(state.m_nSectionMarker, 1);

  Slide(3);
  Slide(2);
  // Two slides add two redraws, both with the highlight on; the opening plot had it off.
  EXPECT_EQ(surface.markersSeen, (std::vector<int>{0, 1, 1}));
  // The highlight is on during the redraw and is cleared again once the picture is drawn.
  EXPECT_EQ(layer->GetStyle().markers, 0);
  EXPECT_EQ(Series(0).name, "CS I = 2");
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{1, 101, 201, 301}));
  // The layer's ranges count from 1 and include both ends: section I = 2 is the single column 2
  // over rows 1 to 4.
  EXPECT_EQ(layer->GetIFrom(), 2);
  EXPECT_EQ(layer->GetITo(), 2);
  EXPECT_EQ(layer->GetJFrom(), 1);
  EXPECT_EQ(layer->GetJTo(), kNJ);
}

TEST_F(CrossSectionCommandsTest, JSectionsRunAlongIAndMeasureTheDistanceAlongTheLine) {
  commands.ResetXYPlot();
  state.m_bXAxisDistance = 1;
  router.Execute(kSelectJCrossSection);

  EXPECT_EQ(graph.GraphTitle(), "Initial Bed Elevation in J Direction");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "Distance in J Direction");
  // The axis is sized by the mesh's longest J line, so it need not change from one section to the
  // next. On this grid a J line measures 10.5 + 11.5 + 12.5 + 13.5 = 48 m.
  EXPECT_DOUBLE_EQ(graph.Axis(CGraphModel::EAxis::X).max, mesh->longestJLine);
  EXPECT_EQ(bar.sliderMax, kNJ);
  EXPECT_TRUE(bar.checks[1]);
  EXPECT_FALSE(bar.checks[0]);
  Slide(2);
  // J line 2 (j = 1): node steps of 10.5, 11.5, 12.5 and 13.5 m.
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{0, 10.5, 22, 34.5, 48}));
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{100, 101, 102, 103, 104}));
  EXPECT_EQ(layer->GetIFrom(), 1);
  EXPECT_EQ(layer->GetITo(), kNI);
  EXPECT_EQ(layer->GetJFrom(), 2);
  EXPECT_EQ(layer->GetJTo(), 2);
}

TEST_F(CrossSectionCommandsTest, IDistancesSumTheSlantedStepsAlongJ) {
  commands.ResetXYPlot();
  state.m_bXAxisDistance = 1;
  // The flag is set first, and this call redraws the current section with it; the direction stays
  // I.
  commands.OnDistanceAxisSwitched();
  // Each J step is 3 m across and 4 m up: 5 m.
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{0, 5, 10, 15}));
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "Distance in I Direction");
  EXPECT_DOUBLE_EQ(graph.Axis(CGraphModel::EAxis::X).max, 15.0);
}

TEST_F(CrossSectionCommandsTest,
       AddingTwiceAdvancesTheColourAndDeletingAnUnaddedSectionLowersTheCount) {
  commands.ResetXYPlot();
  Slide(2);
  router.Execute(kAddACrossSection);
  EXPECT_EQ(Series(2).name, "CS I = 2");
  EXPECT_EQ(Series(2).lineColour, state.m_crPalette[0]);
  EXPECT_EQ(Ys(Series(2)), (std::vector<double>{1, 101, 201, 301}));
  router.Execute(kAddACrossSection);
  // The live series and series 2: the second add replaced the first because both use the line
  // number as series number.
  EXPECT_EQ(graph.AllSeries().size(), 2u);
  EXPECT_EQ(Series(2).lineColour, state.m_crPalette[1]);
  EXPECT_EQ(Series(2).markerColour, state.m_crPalette[1]);
  EXPECT_EQ(state.m_nISectionSeries, 2);

  Slide(4);
  router.Execute(kDeleteACrossSection);
  EXPECT_EQ(state.m_nISectionSeries, 1);
  EXPECT_NE(graph.FindSeries(2), nullptr);
  Slide(2);
  router.Execute(kDeleteACrossSection);
  EXPECT_EQ(graph.FindSeries(2), nullptr);
  EXPECT_EQ(state.m_nISectionSeries, 0);
}

TEST_F(CrossSectionCommandsTest, ChoosingADirectionRebuildsItsKeptSeriesAndRemovesTheOthers) {
  commands.ResetXYPlot();
  Slide(2);
  router.Execute(kAddACrossSection);
  Slide(4);
  router.Execute(kAddACrossSection);
  FillVariable(1000.0);
  router.Execute(kSelectICrossSection);
  EXPECT_EQ(Ys(Series(2)), (std::vector<double>{1001, 1101, 1201, 1301}));
  EXPECT_EQ(Ys(Series(4)), (std::vector<double>{1003, 1103, 1203, 1303}));
  EXPECT_EQ(Series(4).lineColour, state.m_crPalette[1]);
  EXPECT_EQ(state.m_nISectionSeries, 2);

  router.Execute(kSelectJCrossSection);
  EXPECT_EQ(graph.InvokeMethod50("CS I = 2"), -1);
  EXPECT_EQ(graph.InvokeMethod50("CS I = 4"), -1);
  Slide(3);
  router.Execute(kAddACrossSection);
  EXPECT_EQ(Series(3).name, "CS J = 3");
  EXPECT_EQ(Ys(Series(3)), (std::vector<double>{1200, 1201, 1202, 1203, 1204}));
  router.Execute(kSelectICrossSection);
  EXPECT_EQ(graph.InvokeMethod50("CS J = 3"), -1);
  // Only the live section remains, and the count starts again at 0.
  EXPECT_EQ(graph.AllSeries().size(), 1u);
  EXPECT_EQ(state.m_nISectionSeries, 0);
}

class ManyLinesTest : public CrossSectionCommandsTest {
 protected:
  ManyLinesTest() : CrossSectionCommandsTest(17, 3) {}
};

// Lines are added in order, so line n is the nth add and has n - 1 adds before it. Counts 13 and
// 14 give colours 13 and 14, but count 15 goes back to colour 1, not 0.
TEST_F(ManyLinesTest, TheFifteenthKeptSectionTakesTheLastColourAndTheSixteenthTheSecond) {
  commands.ResetXYPlot();
  for (int line = 1; line <= 16; ++line) {
    Slide(line);
    router.Execute(kAddACrossSection);
  }
  EXPECT_EQ(Series(14).lineColour, state.m_crPalette[13]);
  EXPECT_EQ(Series(15).lineColour, state.m_crPalette[14]);
  EXPECT_EQ(Series(16).lineColour, state.m_crPalette[1]);
}

TEST_F(CrossSectionCommandsTest,
       ASliderLeftBeyondTheMeshDrawsTheLastLineAndForeignValuesDrawNothing) {
  commands.ResetXYPlot();
  Slide(9);
  EXPECT_EQ(Series(0).name, "CS I = 5");
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{4, 104, 204, 304}));

  // A plane's variable of another size: the old points stay, nothing is read past the values.
  CVariable foreign("Plane", 9);
  // Three values for a mesh of 20 nodes. The temporary vector lives until this statement ends,
  // long enough for the call.
  foreign.SetValues(std::vector<double>(3, 7.0).data(), 3);
  state.m_pVariable = &foreign;
  const int redraws = surface.redraws;
  Slide(1);
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{4, 104, 204, 304}));
  // A refused plot must not redraw the view either.
  EXPECT_EQ(surface.redraws, redraws);
}

// RedrawLiveSection recomputes series 0 for the line already chosen. It neither counts as a plot
// nor redraws the view, unlike a move of the slider.
TEST_F(CrossSectionCommandsTest,
       ShowingAnotherVariableRedrawsTheLiveSectionWithoutAPlotOrHighlight) {
  commands.ResetXYPlot();
  Slide(3);
  const int plots = state.m_nSectionMarker;
  const int redraws = surface.redraws;
  FillVariable(50.0);
  commands.RedrawLiveSection();
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{52, 152, 252, 352}));
  EXPECT_EQ(state.m_nSectionMarker, plots);
  EXPECT_EQ(surface.redraws, redraws);
}

// In 3D mode the same call must leave series 0 alone, even though the variable has changed
// underneath it.
TEST_F(CrossSectionCommandsTest, TheThreeDModelLeavesTheLiveSectionToItsPlanes) {
  commands.ResetXYPlot();
  Slide(3);
  // A copy of the values, so the later comparison is with what was drawn before the change.
  const std::vector<double> drawn = Ys(Series(0));
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  FillVariable(50.0);
  commands.RedrawLiveSection();
  EXPECT_EQ(Ys(Series(0)), drawn);
}

// Because the last string added comes first, series 0 is the inlet file, 1 the constant discharge,
// 2 the stage file and 3 the constant level. The specific discharge between them takes neither a
// series number nor a colour.
TEST_F(CrossSectionCommandsTest,
       FlowHydrographPlotsInletFilesAndConstantsAndPutsStagesOnTheRightAxis) {
  // Strings go in at the head of the list: added last to first.
  CNodeStringSegment& level = AddString(2, 1);
  level.bcValue = 12.0;
  CNodeStringSegment& stage = AddString(2, 4);
  stage.SetOutletSeriesFile(WriteFile("out.shg", "2\n0 11.5\n1800 12.25\n"));
  AddString(1, 1);  // specific discharge: counted, not plotted
  CNodeStringSegment& constant = AddString(1, 2);
  constant.bcValue = 30.0;
  CNodeStringSegment& inlet = AddString(1, 3);
  // The first line is the number of rows; a row starts with time and discharge, and the third
  // column does not reach the plot.
  inlet.SetHydrographFile(WriteFile("in.dhg", "3\n0 50 7\n900 120 7\n1800 60 7\n"));
  commands.ResetXYPlot();
  // The count covers the five strings, including the one that is not plotted.
  EXPECT_EQ(state.m_nHydrographCount, 5);

  bar.Pick(1);
  // Picking an entry, like moving the slider, takes effect when its command is executed.
  router.Execute(kDataTypeCombo);
  EXPECT_FALSE(bar.sliderEnabled);
  EXPECT_EQ(graph.PlotKind(), 1);
  EXPECT_EQ(graph.AllSeries().size(), 4u);
  EXPECT_EQ(Series(0).name, "Discharge Hydrograph");
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{0, 900, 1800}));
  EXPECT_EQ(Ys(Series(0)), (std::vector<double>{50, 120, 60}));
  // Without a project's parameter set the run lasts an hour.
  EXPECT_EQ(Xs(Series(1)), (std::vector<double>{0, 3600}));
  EXPECT_EQ(Ys(Series(1)), (std::vector<double>{30, 30}));
  EXPECT_EQ(Series(2).name, "Stage Hydrograph");
  EXPECT_TRUE(Series(2).rightAxis);
  EXPECT_TRUE(Series(3).rightAxis);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Series(k).lineColour, state.m_crPalette[k]) << k;
  EXPECT_EQ(graph.GraphTitle(), "Hydrograph");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "Time (sec)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).title, "Discharge (m^3/s)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).title, "Water Level (m)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).min, 0.0);
  // The constant's hour decides the end of the axis, since the files stop at 1800 s.
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).max, 3600.0);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).min, 30.0);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).max, 120.0);
  // Stages run from 11.5 to 12.25, and the right axis leaves 1 m below and 2 m above: 10.5 and
  // 14.25. The left axis fits the discharges, 30 to 120, without a margin.
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).min, 10.5);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).max, 14.25);
  EXPECT_EQ(graph.Time(), 1800.0);
}

// With no discharge plotted, nothing sets the left range, so it keeps the graph's empty values.
// The right axis still gets its 1 m margin: 12 - 1 = 11.
TEST_F(CrossSectionCommandsTest, OutletsAloneLeaveTheLeftAxisTheEmptyRange) {
  AddString(2, 1).bcValue = 12.0;
  commands.ResetXYPlot();
  bar.Pick(1);
  router.Execute(kDataTypeCombo);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).min, CGraphModel::kEmptyMin);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).max, CGraphModel::kEmptyMax);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).min, 11.0);
}

// Covers a file that does not exist, one that promises 4 rows but has 2, and one whose count is
// not a number. A short file yields no points at all rather than the rows that could be read. The
// string keeps its series in the graph.
TEST_F(CrossSectionCommandsTest, UnreadableOrShortSeriesFilesPlotEmptySeries) {
  AddString(1, 3).SetHydrographFile(folder.File("missing.dhg"));
  AddString(1, 3).SetHydrographFile(WriteFile("short.dhg", "4\n0 1\n10 2\n"));
  AddString(1, 3).SetHydrographFile(WriteFile("count.dhg", "many\n0 1\n"));
  commands.ResetXYPlot();
  bar.Pick(1);
  router.Execute(kDataTypeCombo);
  // Stops here on a wrong count, since the loop below would otherwise look for series that are not
  // there.
  ASSERT_EQ(graph.AllSeries().size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(Series(k).points.empty()) << k;
}

// Without a rating outlet, choosing the entry leaves the section plot as it was. Once such an
// outlet exists, the file's first column, discharge, becomes X and its second, water level,
// becomes Y.
TEST_F(CrossSectionCommandsTest, RatingCurvesPlotOnlyWithRatingOutletsElseTheGraphStays) {
  commands.ResetXYPlot();
  const std::string title = graph.GraphTitle();
  bar.Pick(2);
  router.Execute(kDataTypeCombo);
  EXPECT_EQ(graph.GraphTitle(), title);
  EXPECT_EQ(Series(0).name, "CS I = 1");

  AddString(2, 3).SetOutletSeriesFile(WriteFile("out.rcv", "2\n10 1.5\n80 3.25\n"));
  // Run again after the string is added, before the entry is picked a second time.
  commands.ResetXYPlotDataTypes();
  bar.Pick(2);
  router.Execute(kDataTypeCombo);
  EXPECT_EQ(Series(0).name, "Rating Curve");
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{10, 80}));
  EXPECT_EQ(graph.GraphTitle(), "Rating Curve");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).title, "Water Level (m)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "Discharge (m^3/s)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).title, "Discharge (m^3/s)");
  EXPECT_EQ(graph.PlotKind(), 0);
}

// The measured line comes from the scatter point set, the simulated one from the state's lines.
// Their points differ in number, 3 against 2, so they share an X axis only as distances; by point
// number the measured line stands alone.
TEST_F(CrossSectionCommandsTest, MeasuredSectionsAreComparedWithTheMeshBedOnlyAlongDistances) {
  caseData->AddScatterPointSet("Measured", 0, 0);
  CScatterPointSet* measured = caseData->GetScatterPointSetById(0);
  measured->AllocateLines(1);
  measured->lineCount = 1;
  // A reference to the stored element, because the test later compares the address the scene
  // holds.
  CCrossSectionLine& line = measured->lines[0];
  line.AddPoint(0.0, 0.0, 101.7, 0);
  line.AddPoint(3.0, 4.0, 96.2, 1);
  line.AddPoint(6.0, 8.0, 101.815, 2);
  state.m_pCrossSectionLines.resize(1);
  state.m_pCrossSectionLines[0].AddPoint(0.0, 0.0, 100.0, 0);
  state.m_pCrossSectionLines[0].AddPoint(6.0, 8.0, 97.0, 1);
  commands.ResetXYPlot();
  CCmdUI ui(kSelectKCrossSection);
  router.Update(ui);
  EXPECT_TRUE(ui.IsEnabled());

  router.Execute(kSelectKCrossSection);
  EXPECT_TRUE(bar.checks[2]);
  EXPECT_FALSE(bar.checks[0]);
  EXPECT_EQ(bar.ticks, 2);
  EXPECT_EQ(graph.GraphTitle(), "Measure Cross Section No. 1");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "No.");
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(graph.FindSeries(1), nullptr);
  // The measured points are shown while the view redraws and hidden afterwards, though the scene
  // still holds the line.
  EXPECT_EQ(surface.measuredSeen.back(), 1);
  EXPECT_EQ(scene.GetMeasuredPointsShown(), 0);
  EXPECT_EQ(scene.GetMeasuredPoints(), &line);

  state.m_bXAxisDistance = 1;
  commands.OnDistanceAxisSwitched();
  EXPECT_EQ(graph.GraphTitle(), "Comparison of Cross Section No. 1");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).title, "Distance (m)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).title, "Bed Elevation (m)");
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Right).title, "Bed Elevation (m)");
  // From (0, 0) over (3, 4) to (6, 8) is two steps of 5 m; the simulated line goes the same way in
  // one step of 10.
  EXPECT_EQ(Xs(Series(0)), (std::vector<double>{0, 5, 10}));
  EXPECT_EQ(Series(1).name, "Simulated");
  EXPECT_EQ(Xs(Series(1)), (std::vector<double>{0, 10}));
  EXPECT_EQ(Series(0).lineColour, PackColor(255, 0, 0));
  EXPECT_EQ(Series(1).lineColour, PackColor(0, 0, 255));
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::X).max, 10.0);
  // 96.2 .. 101.815 widened by 5 % and rounded outward: the 101.815 bank point stays inside.
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).min, 95.0);
  EXPECT_EQ(graph.Axis(CGraphModel::EAxis::Left).max, 103.0);
}

// The list must stay untouched whether it already has entries or is empty, hence the two halves.
TEST_F(CrossSectionCommandsTest, TheThreeDModelKeepsTheDataTypeList) {
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  bar.entries = {"kept"};
  bar.selection = 0;
  commands.ResetXYPlotDataTypes();
  EXPECT_EQ(bar.entries, (std::vector<std::string>{"kept"}));
  bar.entries.clear();
  bar.selection = -1;
  commands.ResetXYPlotDataTypes();
  EXPECT_TRUE(bar.entries.empty());
}

// After a run the hydrograph entry is chosen without a pick by the user, and the slider is
// disabled as it would be after one.
TEST_F(CrossSectionCommandsTest, AfterARunTheHydrographIsChosenAndDrawnWithoutTimeMarker) {
  AddString(1, 2).bcValue = 10.0;
  state.m_dShownTime = 0.0;
  commands.ResetXYPlot();
  commands.ResetXYPlotAfterRun();
  EXPECT_EQ(bar.selection, 1);
  EXPECT_EQ(state.m_nXYDataType, 1);
  EXPECT_FALSE(bar.sliderEnabled);
  EXPECT_EQ(Series(0).name, "Discharge Hydrograph");

  // The 3D model never fills the list: nothing to choose, the I sections stay.
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  bar.entries.clear();
  bar.selection = -1;
  commands.ResetXYPlotAfterRun();
  // With an empty list the bar has no selection, and the data type takes over its -1.
  EXPECT_EQ(state.m_nXYDataType, -1);
  EXPECT_EQ(graph.Time(), -100.0);
}

// Section commands need loaded data and data type 0. The measured section needs, in addition, at
// least one measured line, so the second case enables the first four commands but not the last.
TEST_F(CrossSectionCommandsTest, TheUpdateRulesFollowTheDataAndTheDataType) {
  struct Case {
    int loaded, dataType, lines;
    bool sections, measured;
  };
  const Case cases[] = {
      {1, 0, 1, true, true},   {1, 0, 0, true, false},  {1, 1, 1, false, false},
      {0, 0, 1, false, false}, {1, 2, 1, false, false},
  };
  caseData->AddScatterPointSet("Measured", 0, 0);
  CScatterPointSet* measured = caseData->GetScatterPointSetById(0);
  for (const Case& c : cases) {
    settings.dataLoaded = c.loaded;
    state.m_nXYDataType = c.dataType;
    // The count is set without allocating lines here: the rule has to decide by lineCount alone.
    measured->lineCount = c.lines;
    for (int id :
         {kSelectICrossSection, kSelectJCrossSection, kAddACrossSection, kDeleteACrossSection}) {
      CCmdUI ui(id);
      router.Update(ui);
      EXPECT_EQ(ui.IsEnabled(), c.sections)
          << id << " loaded " << c.loaded << " type " << c.dataType;
    }
    CCmdUI ui(kSelectKCrossSection);
    router.Update(ui);
    EXPECT_EQ(ui.IsEnabled(), c.measured) << "lines " << c.lines << " type " << c.dataType;
  }
}

// Without data the reset stops before it fills the list, so the bar, the view and the plot count
// stay untouched.
TEST_F(CrossSectionCommandsTest, NothingIsDrawnWithoutData) {
  settings.dataLoaded = 0;
  commands.ResetXYPlot();
  EXPECT_TRUE(bar.entries.empty());
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_EQ(state.m_nSectionMarker, 0);
}

}  // namespace
