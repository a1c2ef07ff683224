#include "render/PlotLayer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/MeshNode.h"
#include "model/Variable.h"

namespace {

constexpr int kDead = -10000;
constexpr int kSpecial = -20000;

// A plane of NI x NJ nodes with its cells, as a mesh block hands them to the layer.
struct Plane {
  int ni, nj;
  std::vector<CMeshNode> nodes;
  LargeVector<CIntArray> cells;

  Plane(int ni, int nj, std::function<void(int i, int j, CMeshNode&)> place) : ni(ni), nj(nj) {
    nodes.resize(static_cast<std::size_t>(ni) * nj);
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) place(i, j, nodes[static_cast<std::size_t>(j * ni + i)]);
    for (int j = 0; j + 1 < nj; ++j)
      for (int i = 0; i + 1 < ni; ++i) {
        const int k = j * ni + i;
        cells.push_back(CIntArray(std::array<int, 4>{k, k + 1, k + ni + 1, k + ni}));
      }
  }
  // A unit grid.
  Plane(int ni, int nj)
      : Plane(ni, nj, [](int i, int j, CMeshNode& node) { node.Set(i, j, 0.0, 0); }) {}

  CMeshNode& Node(int i, int j) { return nodes[static_cast<std::size_t>(j * ni + i)]; }
  void Bind(CPlotLayer& layer) {
    layer.SetGrid(nodes.data(), ni, nj, 1);
    layer.SetCells(&cells, static_cast<int>(cells.size()));
  }
};

CVariable MakeVariable(const std::vector<double>& values) {
  CVariable variable("Velocity Magnitude", 1);
  variable.SetValues(values.data(), static_cast<int>(values.size()));
  return variable;
}

std::vector<double> ValuesOf(const CVariable& variable) {
  return {variable.GetValues().begin(), variable.GetValues().end()};
}

// --- binding ------------------------------------------------------------------------------

// The values changed after binding are not seen by a second binding of the same variable: the
// range of the first stays, and nothing new is bound for the drawing's cache.
TEST(PlotLayer, BindingTheSameVariableTwiceKeepsTheFirstRange) {
  Plane plane(3, 2);
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  CVariable values = MakeVariable({1, 2, 3, 4, 5, 6});
  CVariable heights = MakeVariable({10, 20, 30, 40, 50, 60});
  layer.SetVariableValues(&values);
  layer.SetElevationValues(&heights);
  const std::uint64_t revision = layer.GetBindingRevision();

  values.SetValue(2, 100.0);
  heights.SetValue(0, -5.0);
  layer.SetVariableValues(&values);
  layer.SetElevationValues(&heights);

  EXPECT_EQ(layer.GetDataMin(), 1.0);
  EXPECT_EQ(layer.GetDataMax(), 6.0);
  EXPECT_EQ(layer.GetSurfaceHeightMin(), 10.0);
  EXPECT_EQ(layer.GetElevationDisplayMin(), 10.0);
  EXPECT_EQ(layer.GetElevationDisplayMax(), 60.0);
  EXPECT_EQ(layer.GetBindingRevision(), revision);
  EXPECT_EQ(layer.GetValues()[2], 100.0) << "the layer reads the variable, not a copy";
}

// The large arrays reuse freed blocks: a variable made where the bound one was is another
// variable and has its range computed.
TEST(PlotLayer, ANewVariableAtAReusedAddressRecomputesTheRange) {
  Plane plane(3, 2);
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  std::optional<CVariable> storage;
  storage.emplace(MakeVariable({1, 2, 3, 4, 5, 6}));
  const CVariable* first = &*storage;
  layer.SetVariableValues(&*storage);
  layer.SetElevationValues(&*storage);
  layer.SetVectorField(&*storage, nullptr, nullptr);
  const std::uint64_t revision = layer.GetBindingRevision();

  storage.reset();
  storage.emplace(MakeVariable({-7, 0, 0, 0, 0, 9}));
  ASSERT_EQ(&*storage, first);
  layer.SetVariableValues(&*storage);
  layer.SetElevationValues(&*storage);
  layer.SetVectorField(&*storage, nullptr, nullptr);

  EXPECT_EQ(layer.GetDataMin(), -7.0);
  EXPECT_EQ(layer.GetDataMax(), 9.0);
  EXPECT_EQ(layer.GetSurfaceHeightMin(), -7.0);
  EXPECT_EQ(layer.GetSurfaceHeightMax(), 9.0);
  EXPECT_EQ(layer.GetVectorMax(), 9.0);
  EXPECT_EQ(layer.GetVectorMin(), 0.0);
  EXPECT_GT(layer.GetBindingRevision(), revision);
}

// Ranges are taken over the nodes that are not dead; special nodes count.
TEST(PlotLayer, RangesLeaveOutDeadNodes) {
  Plane plane(3, 2);
  plane.Node(0, 0).code = kDead;
  plane.Node(2, 1).code = kDead;
  plane.Node(1, 0).code = kSpecial;
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  CVariable values = MakeVariable({-50, 2, 3, 4, 5, 60});
  layer.SetVariableValues(&values);
  EXPECT_EQ(layer.GetDataMin(), 2.0);
  EXPECT_EQ(layer.GetDataMax(), 5.0);

  for (CMeshNode& node : plane.nodes) node.code = kDead;
  CVariable other = MakeVariable({1, 2, 3, 4, 5, 6});
  layer.SetVariableValues(&other);
  layer.SetElevationValues(&other);
  EXPECT_EQ(layer.GetDataMin(), 1e20);
  EXPECT_EQ(layer.GetDataMax(), -1e20);
  EXPECT_EQ(layer.GetSurfaceHeightMin(), 1e20);
  EXPECT_EQ(layer.GetSurfaceHeightMax(), -1e20);
}

// A variable with fewer values than the grid has nodes would be read past its end: it is not
// bound, and one that became short after binding reads as unbound.
TEST(PlotLayer, AVariableShorterThanTheGridIsNotBound) {
  Plane plane(3, 2);
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  CVariable full = MakeVariable({1, 2, 3, 4, 5, 6});
  CVariable velocity = MakeVariable({3, 3, 3, 3, 3, 3});
  CVariable shortOne = MakeVariable({1, 2, 3, 4, 5});
  layer.SetVariableValues(&full);
  layer.SetElevationValues(&full);
  layer.SetWaterDepthValues(&full);
  const std::uint64_t revision = layer.GetBindingRevision();

  layer.SetVariableValues(&shortOne);
  layer.SetElevationValues(&shortOne);
  layer.SetWaterDepthValues(&shortOne);
  EXPECT_EQ(layer.GetVariable(), &full);
  EXPECT_EQ(layer.GetElevationVariable(), &full);
  EXPECT_EQ(layer.GetWaterDepthVariable(), &full);
  EXPECT_EQ(layer.GetDataMax(), 6.0);
  EXPECT_EQ(layer.GetBindingRevision(), revision);

  // A short component is absent, as a null one is.
  layer.SetVectorField(&shortOne, &velocity, nullptr);
  EXPECT_EQ(layer.GetUVariable(), nullptr);
  EXPECT_EQ(layer.GetU(), nullptr);
  EXPECT_EQ(layer.GetVectorMax(), 3.0);

  const double fewer[] = {1, 2, 3, 4, 5};
  full.SetValues(fewer, 5);
  EXPECT_EQ(layer.GetVariable(), &full);
  EXPECT_EQ(layer.GetValues(), nullptr);
  EXPECT_EQ(layer.GetSurfaceHeights(), nullptr);
  EXPECT_EQ(layer.GetWaterDepth(), nullptr);
}

// What the drawing's cache compares rises with every binding that binds something, and only
// then.
TEST(PlotLayer, TheBindingRevisionRisesWithEveryBindingThatBindsSomething) {
  Plane plane(3, 2);
  CVariable a = MakeVariable({1, 2, 3, 4, 5, 6});
  CVariable b = MakeVariable({1, 2, 3, 4, 5, 6});
  struct Case {
    const char* what;
    std::function<void(CPlotLayer&)> call;
    bool rises;
  };
  const Case cases[] = {
      {"SetGrid", [&](CPlotLayer& l) { l.SetGrid(plane.nodes.data(), 3, 2, 1); }, true},
      {"SetGrid without nodes", [](CPlotLayer& l) { l.SetGrid(nullptr, 3, 2, 1); }, false},
      {"SetCells", [&](CPlotLayer& l) { l.SetCells(&plane.cells, 2); }, true},
      {"SetCells without cells", [](CPlotLayer& l) { l.SetCells(nullptr, 2); }, false},
      {"another variable", [&](CPlotLayer& l) { l.SetVariableValues(&b); }, true},
      {"the same variable", [&](CPlotLayer& l) { l.SetVariableValues(&a); }, false},
      {"no variable", [](CPlotLayer& l) { l.SetVariableValues(nullptr); }, false},
      {"other heights", [&](CPlotLayer& l) { l.SetElevationValues(&b); }, true},
      {"the same heights", [&](CPlotLayer& l) { l.SetElevationValues(&a); }, false},
      {"other depths", [&](CPlotLayer& l) { l.SetWaterDepthValues(&b); }, true},
      {"the same depths", [&](CPlotLayer& l) { l.SetWaterDepthValues(&a); }, false},
      {"no depths", [](CPlotLayer& l) { l.SetWaterDepthValues(nullptr); }, true},
      {"another field", [&](CPlotLayer& l) { l.SetVectorField(&a, &b, nullptr); }, true},
      {"the same field", [&](CPlotLayer& l) { l.SetVectorField(&a, &a, nullptr); }, false},
      {"no field", [](CPlotLayer& l) { l.SetVectorField(nullptr, nullptr, nullptr); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPlotLayer layer("Plane_IJ", 0);
    plane.Bind(layer);
    layer.SetVariableValues(&a);
    layer.SetElevationValues(&a);
    layer.SetWaterDepthValues(&a);
    layer.SetVectorField(&a, &a, nullptr);
    const std::uint64_t before = layer.GetBindingRevision();
    c.call(layer);
    EXPECT_EQ(layer.GetBindingRevision() > before, c.rises);
  }
}

// --- vector field --------------------------------------------------------------------------

// Magnitudes over the non-dead nodes; a component below 1e-10 counts as still water, a missing
// component as 0.
TEST(PlotLayer, VectorMagnitudesCountNonDeadNodesAndSkipNoise) {
  Plane plane(2, 2);
  plane.Node(1, 1).code = kDead;
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  CVariable u = MakeVariable({3, 1e-11, 0, 500});
  CVariable v = MakeVariable({4, 2, -6, 500});
  CVariable w = MakeVariable({0, 0, 8, 500});
  layer.SetVectorField(&u, &v, &w);
  EXPECT_DOUBLE_EQ(layer.GetVectorMin(), 2.0);
  EXPECT_DOUBLE_EQ(layer.GetVectorMax(), 10.0);
  EXPECT_DOUBLE_EQ(layer.GetVectorMean(), (5.0 + 2.0 + 10.0) / 3);

  // Three null components after a field: every node counts with magnitude 0.
  layer.SetVectorField(nullptr, nullptr, nullptr);
  EXPECT_EQ(layer.GetU(), nullptr);
  EXPECT_EQ(layer.GetVectorMin(), 0.0);
  EXPECT_EQ(layer.GetVectorMax(), 0.0);
  EXPECT_EQ(layer.GetVectorMean(), 0.0);
}

// A field over dead nodes only has no mean to divide by: it stays 0, the range empty.
TEST(PlotLayer, AVectorFieldWithoutACountedNodeHasMeanZero) {
  Plane plane(2, 2);
  for (CMeshNode& node : plane.nodes) node.code = kDead;
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  CVariable u = MakeVariable({3, 1, 2, 5});
  layer.SetVectorField(&u, nullptr, nullptr);
  EXPECT_EQ(layer.GetVectorMean(), 0.0);
  EXPECT_FALSE(std::isnan(layer.GetVectorMean()));
  EXPECT_EQ(layer.GetVectorMin(), 1e20);
  EXPECT_EQ(layer.GetVectorMax(), -1e20);
}

// The tracer would start from every 15th moving node in order of rising speed, and from every
// 10th normal node beside a special one.
TEST(PlotLayer, StreamlineSeedsFollowSpeedAndBlockedBorders) {
  {
    Plane plane(20, 1);
    CPlotLayer layer("Plane_IJ", 0);
    plane.Bind(layer);
    // Node k moves at 0.1 x ((7 k) mod 20): node 0 stands still, the others all differ.
    std::vector<double> speeds;
    for (int k = 0; k < 20; ++k) speeds.push_back(0.1 * ((7 * k) % 20));
    CVariable u = MakeVariable(speeds);
    layer.SetVectorField(&u, nullptr, nullptr);
    std::vector<int> seeds;
    for (int k = 0; k < 20; ++k)
      if (layer.GetStreamlineSeeds()[k]) seeds.push_back(k);
    // The slowest moving node (0.1, node 3) and the 16th slowest (1.6, node 8).
    EXPECT_EQ(seeds, (std::vector<int>{3, 8}));
  }
  {
    Plane plane(12, 2);
    for (int i = 0; i < 12; ++i) plane.Node(i, 1).code = kSpecial;
    CPlotLayer layer("Plane_IJ", 0);
    plane.Bind(layer);
    CVariable still = MakeVariable(std::vector<double>(24, 0.0));
    layer.SetVectorField(&still, nullptr, nullptr);
    std::vector<int> seeds;
    for (int k = 0; k < 24; ++k)
      if (layer.GetStreamlineSeeds()[k]) seeds.push_back(k);
    EXPECT_EQ(seeds, (std::vector<int>{0, 10}));
  }
}

// --- cells ---------------------------------------------------------------------------------

// Each cell is split along its shorter plan diagonal, along c0-c2 on a tie; the mean cell size
// averages half the first I and J edges over the cells. Heights play no part.
TEST(PlotLayer, CellDiagonalsTakeTheShorterPlanDiagonal) {
  const double x[2][4] = {{0, 1, 2, 4}, {0, 1, 1.5, 5}};
  Plane plane(4, 2, [&](int i, int j, CMeshNode& node) {
    node.Set(x[j][i], j, 100.0 * ((i * 3 + j) % 4), 0);
  });
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  // Cell 0 a unit square (tie), cell 1 shorter along c0-c2, cell 2 shorter along c1-c3.
  EXPECT_EQ(layer.GetCellDiagonals(), (std::vector<std::uint8_t>{1, 1, 0}));
  EXPECT_EQ(layer.GetCellCount(), 3);
  const double third = (std::hypot(0.5, 1.0) + 2.0) / 2;
  EXPECT_DOUBLE_EQ(layer.GetMeanCellSize(), (1.0 + 1.0 + third) / 3);
}

// The I and J directions are the unit plan vectors of the first cell's edges from c0; an edge of
// no length leaves its direction 0 instead of dividing by zero.
TEST(PlotLayer, GridDirectionsComeFromTheFirstCell) {
  Plane plane(2, 2);
  plane.Node(0, 0).Set(1, 1, 7, 0);
  plane.Node(1, 0).Set(4, 5, -3, 0);
  plane.Node(0, 1).Set(-0.2, 2.6, 2, 0);
  CPlotLayer layer("Plane_IJ", 0);
  plane.Bind(layer);
  const CPlotLayer::Direction i = layer.GetIDirection(), j = layer.GetJDirection();
  EXPECT_DOUBLE_EQ(i[0], 0.6);
  EXPECT_DOUBLE_EQ(i[1], 0.8);
  EXPECT_EQ(i[2], 0.0);
  EXPECT_DOUBLE_EQ(j[0], -0.6);
  EXPECT_DOUBLE_EQ(j[1], 0.8);
  EXPECT_EQ(j[2], 0.0);
  EXPECT_EQ(layer.GetKDirection(), (CPlotLayer::Direction{0, 0, 0}));

  plane.Node(1, 0).Set(1, 1, 0, 0);
  layer.SetCells(&plane.cells, 1);
  EXPECT_EQ(layer.GetIDirection(), (CPlotLayer::Direction{0, 0, 0}));
  EXPECT_DOUBLE_EQ(layer.GetJDirection()[0], -0.6);
}

// --- block operations ------------------------------------------------------------------------

// A 4 x 3 grid with value k at node k, block I 2..3, J 2..3 (nodes 5, 6, 9, 10).
struct BlockFixture {
  Plane plane{4, 3};
  CVariable values = MakeVariable({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  CPlotLayer layer{"Plane_IJ", 0};
  BlockFixture() {
    plane.Bind(layer);
    layer.SetVariableValues(&values);
    layer.SetDisplayRange(2.0, 5.0);
  }
};

// Modes 0 to 2 change the block's values in place; every mode widens the display range to the
// block's values and leaves the data range and the variable's ranges as they were.
TEST(PlotLayer, ModifyBlockValuesChangesTheBlockAndWidensTheDisplayRange) {
  struct Case {
    int mode;
    double value;
    std::array<double, 4> block;  // nodes 5, 6, 9, 10 afterwards
    double displayMin, displayMax;
  };
  const Case cases[] = {
      {0, -1.0, {-1, -1, -1, -1}, -1.0, 5.0},
      {1, 0.5, {5.5, 6.5, 9.5, 10.5}, 2.0, 10.5},
      {2, -2.0, {-10, -12, -18, -20}, -20.0, 5.0},
      {3, 100.0, {5, 6, 9, 10}, 2.0, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    BlockFixture f;
    const std::uint64_t revision = f.values.Revision();
    f.layer.SetSelectedBlock(2, 3, 2, 3);
    f.layer.ModifyBlockValues(c.mode, c.value);
    std::vector<double> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    expected[5] = c.block[0], expected[6] = c.block[1], expected[9] = c.block[2],
    expected[10] = c.block[3];
    EXPECT_EQ(ValuesOf(f.values), expected);
    EXPECT_EQ(f.layer.GetDisplayMin(), c.displayMin);
    EXPECT_EQ(f.layer.GetDisplayMax(), c.displayMax);
    EXPECT_EQ(f.layer.GetDataMin(), 0.0);
    EXPECT_EQ(f.layer.GetDataMax(), 11.0);
    EXPECT_EQ(f.values.GetValueMin(), 0.0);
    EXPECT_EQ(f.values.GetValueMax(), 11.0);
    // The drawing sees a change of values only when there was one.
    EXPECT_EQ(f.values.Revision() != revision, c.mode != 3);
  }
}

// A block that does not lie inside the grid would be read and written outside the values: both
// block operations leave everything as it was.
TEST(PlotLayer, BlockOperationsOutsideTheGridChangeNothing) {
  const std::array<int, 4> blocks[] = {
      {0, 2, 1, 2}, {1, 5, 1, 2}, {3, 2, 1, 2}, {1, 2, 0, 2}, {1, 2, 2, 4}, {1, 2, 3, 2},
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(testing::Message() << b[0] << ".." << b[1] << ", " << b[2] << ".." << b[3]);
    BlockFixture f;
    f.layer.SetSelectedBlock(b[0], b[1], b[2], b[3]);
    f.layer.ModifyBlockValues(0, 100.0);
    f.layer.InterpolateBlockValues(0);
    f.layer.InterpolateBlockValues(1);
    EXPECT_EQ(ValuesOf(f.values), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(f.layer.GetDisplayMin(), 2.0);
    EXPECT_EQ(f.layer.GetDisplayMax(), 5.0);
  }
}

// Along a grid line the interior values follow the plan length from the first node; a line whose
// nodes all coincide, a block one line wide and any other direction change nothing.
TEST(PlotLayer, InterpolateBlockValuesFollowsThePlanLengthOfEachLine) {
  // Along J: column 0 at y = 0, 1, 3, 6; column 1 has all its nodes at one point.
  const double y[4] = {0, 1, 3, 6};
  Plane alongJ(2, 4, [&](int i, int j, CMeshNode& node) {
    if (i == 0)
      node.Set(0.0, y[j], 10.0 * j, 0);
    else
      node.Set(5.0, 2.0, 0.0, 0);
  });
  // Along I: the same, transposed.
  Plane alongI(4, 2, [&](int i, int j, CMeshNode& node) {
    if (j == 0)
      node.Set(y[i], 0.0, 0.0, 0);
    else
      node.Set(2.0, 5.0, 0.0, 0);
  });
  struct Case {
    const char* what;
    Plane* plane;
    int direction;
    std::array<int, 4> block;
    std::vector<double> before, after;
  };
  const Case cases[] = {
      {"along J",
       &alongJ,
       1,
       {1, 2, 1, 4},
       {10, 0, 99, 1, 99, 2, 40, 3},
       {10, 0, 15, 1, 25, 2, 40, 3}},
      {"along I",
       &alongI,
       0,
       {1, 4, 1, 2},
       {10, 99, 99, 40, 0, 1, 2, 3},
       {10, 15, 25, 40, 0, 1, 2, 3}},
      {"a part of the line",
       &alongJ,
       1,
       {1, 1, 2, 4},
       {10, 0, 0, 1, 99, 2, 60, 3},
       {10, 0, 0, 1, 24, 2, 60, 3}},
      {"J from = J to",
       &alongJ,
       1,
       {1, 2, 2, 2},
       {10, 0, 99, 1, 99, 2, 40, 3},
       {10, 0, 99, 1, 99, 2, 40, 3}},
      {"I from = I to",
       &alongI,
       0,
       {2, 2, 1, 2},
       {10, 99, 99, 40, 0, 1, 2, 3},
       {10, 99, 99, 40, 0, 1, 2, 3}},
      {"direction 2",
       &alongJ,
       2,
       {1, 2, 1, 4},
       {10, 0, 99, 1, 99, 2, 40, 3},
       {10, 0, 99, 1, 99, 2, 40, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPlotLayer layer("Plane_IJ", 0);
    c.plane->Bind(layer);
    CVariable values = MakeVariable(c.before);
    layer.SetVariableValues(&values);
    layer.SetDisplayRange(0.0, 1.0);
    layer.SetSelectedBlock(c.block[0], c.block[1], c.block[2], c.block[3]);
    layer.InterpolateBlockValues(c.direction);
    const std::vector<double> after = ValuesOf(values);
    ASSERT_EQ(after.size(), c.after.size());
    for (std::size_t k = 0; k < after.size(); ++k) EXPECT_DOUBLE_EQ(after[k], c.after[k]) << k;
    EXPECT_EQ(layer.GetDisplayMax(), 1.0) << "no range follows the interpolation";
  }
}

// --- read-out --------------------------------------------------------------------------------

// A 3 x 2 mesh whose rows lean, with values that print exactly, under a rotated georeference.
struct ProbeFixture {
  Plane plane{3, 2, [](int i, int j, CMeshNode& node) {
                node.Set(10.0 * i + 0.5 * j, 8.0 * j + i, 1.25 + 0.25 * (j * 3 + i), 0);
              }};
  CVariable values = MakeVariable({3.5, 4.25, 5.125, 6.0625, 7.03125, 8.015625});
  CPlotLayer layer{"Plane_IJ", 0};
  const MapTransform map{0.8, 0.6, 100.0, -50.0};
  int dataKind = 1;
  ProbeFixture() {
    layer.Initialize("Plane_IJ", 0, 0);
    plane.Bind(layer);
    layer.SetVariableValues(&values);
  }
  std::string Probe(double x, double y) const { return layer.FormatProbeText(x, y, dataKind, map); }
};

TEST(PlotLayer, FormatProbeTextNamesTheNearestNodeInWorldCoordinates) {
  ProbeFixture f;
  // Nearest to node (1, 1) at (10.5, 9): X = 10.5 x 0.8 - 9 x 0.6 + 100, Y = 10.5 x 0.6 +
  // 9 x 0.8 - 50.
  EXPECT_EQ(f.Probe(10.4, 8.7),
            "I = 2  J = 2  G = 5  X = 103.000  Y = -36.500  Z = 2.250000  Var = 7.031250");
  EXPECT_EQ(f.Probe(25.0, -3.0),
            "I = 3  J = 1  G = 3  X = 114.800  Y = -36.400  Z = 1.750000  Var = 5.125000");
}

TEST(PlotLayer, FormatProbeTextSkipsDeadNodesAndReportsTheFirstOfATie) {
  struct Case {
    const char* what;
    double x, y;
    bool firstDead;
    std::string start;
  };
  const Case cases[] = {
      // At the dead node 0 itself: the nearest living node is node 4 (0.5, 8), not node 0 and
      // not the first living node 2 (10, 1).
      {"at a dead first node", 0.0, 0.0, true, "I = 1  J = 2  G = 4  "},
      {"nearest is the first living node", 9.0, 0.0, true, "I = 2  J = 1  G = 2  "},
      // Halfway between node 2 (10, 1) and node 5 (10.5, 9).
      {"a tie", 10.25, 5.0, false, "I = 2  J = 1  G = 2  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProbeFixture f;
    if (c.firstDead) f.plane.Node(0, 0).code = kDead;
    const std::string text = f.Probe(c.x, c.y);
    EXPECT_EQ(text.substr(0, c.start.size()), c.start) << text;
  }
}

TEST(PlotLayer, FormatProbeTextIsEmptyForChemicalsOtherPlanesAndNoNodes) {
  {
    ProbeFixture f;
    f.dataKind = 5;
    EXPECT_EQ(f.Probe(10.4, 8.7), "");
    f.dataKind = 4;
    EXPECT_NE(f.Probe(10.4, 8.7), "");
  }
  {
    ProbeFixture f;
    f.layer.Initialize("Plane_IJ_2", 2, 55555);
    EXPECT_EQ(f.Probe(10.4, 8.7), "");
  }
  {
    CPlotLayer layer("Plane_IJ", 0);
    EXPECT_EQ(layer.FormatProbeText(0.0, 0.0, 1, MapTransform{}), "");
  }
}

// The layer's grey map starts at a dark grey, not black; reversed it runs the other way.
TEST(PlotLayer, ValueToColorUsesTheLayersOwnRamp) {
  CPlotLayer layer("Plane_IJ", 0);
  float r, g, b;
  layer.ValueToColor(10.0, 10.0, 20.0, r, g, b);
  EXPECT_FLOAT_EQ(b, 1.0f) << "blue to red by default";
  EXPECT_FLOAT_EQ(r, 0.0f);
  layer.Style().colorMapType = 0;
  layer.ValueToColor(10.0, 10.0, 20.0, r, g, b);
  EXPECT_FLOAT_EQ(r, 0.2f);
  EXPECT_FLOAT_EQ(g, 0.2f);
  layer.Style().reverse = 1;
  layer.ValueToColor(10.0, 10.0, 20.0, r, g, b);
  EXPECT_FLOAT_EQ(r, 0.7f);
}

}  // namespace
