/*
 * Checks polygons drawn over a mesh layer: which points they contain, how they are picked and
 * deleted, how they change node values, and how the volumes inside them are summed and reported.
 * CLayerPolygons keeps its polygons in a list with a current one at the head; adding a polygon or
 * picking one at a point makes it current. Marking and volume computation work on that current
 * polygon, so the order of adding, picking and computing decides which one they use. Volumes are
 * stored in the polygon and read back later by the query at a point and by the report.
 * CGridFixture supplies the nodes, the values and the mask that marking and computing write to.
 */
#include "render/LayerPolygons.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "MessageExpectations.h"
#include "ScriptedPlatform.h"
#include "TempFolder.h"
#include "model/MeshNode.h"
#include "model/Variable.h"

namespace {

// The fixture sets the grid's nodes and sizes but not its node codes, so these three values have
// to agree with the codes a default LayerGrid holds.
constexpr int kNormal = 0;
constexpr int kDead = -10000;
constexpr int kSpecial = -20000;

using Outline = std::vector<std::pair<double, double>>;

// Adds at the head of the list and leaves the new outline current. GetCurrent is read after
// AddPolygon for that reason, and each vertex goes in at the present count, which appends it.
void AddOutline(CLayerPolygons& polygons, const Outline& outline) {
  polygons.AddPolygon();
  CPolygon& polygon = *polygons.GetCurrent();
  for (const auto& [x, y] : outline) polygon.AddVertex(polygon.GetVertexCount(), x, y);
}

// Builds a polygon outside any list, for testing containment alone. The first vertex is not
// repeated at the end: the edge from the last vertex back to the first is implied.
CPolygon MakePolygon(const Outline& outline) {
  CPolygon polygon;
  for (const auto& [x, y] : outline) polygon.AddVertex(polygon.GetVertexCount(), x, y);
  return polygon;
}

// A grid through the given grid-line positions, its border nodes special and the others
// normal, as a generated mesh has them.
class CGridFixture {
 public:
  CGridFixture(std::vector<double> xs, std::vector<double> ys) : m_xs(std::move(xs)), m_ys(ys) {
    // The sizes come from the members because xs has been moved from by now and may be empty.
    const int ni = static_cast<int>(m_xs.size()), nj = static_cast<int>(m_ys.size());
    m_nodes.resize(static_cast<std::size_t>(ni * nj));
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        const bool border = i == 0 || j == 0 || i == ni - 1 || j == nj - 1;
        // Nodes are stored row by row, i running fastest: with ni = 5, node (2, 1) is entry 7.
        m_nodes[j * ni + i].Set(m_xs[i], m_ys[j], 0.0, border ? kSpecial : kNormal);
      }
    // The grid points into m_nodes, so that vector must not be resized after this. SetCode changes
    // what the grid sees through the same pointer.
    m_grid.nodes = m_nodes.data();
    m_grid.ni = ni;
    m_grid.nj = nj;
    m_values.SetUp("Bed Change", 1, ni, nj, 1);
    m_mask.assign(m_nodes.size(), 0);
  }
  // Unit cells, n x n nodes from (0, 0).
  static CGridFixture Unit(int n) {
    std::vector<double> lines;
    for (int k = 0; k < n; ++k) lines.push_back(k);
    // Returned as a temporary that initialises the caller's object directly, so the grid's node
    // pointer stays with the vector it was taken from.
    return CGridFixture(lines, lines);
  }

  void SetCode(int i, int j, int code) { m_nodes[m_grid.Index(i, j)].code = code; }
  void SetValue(int i, int j, double value) { m_values.SetValue(m_grid.Index(i, j), value); }
  // Writes dead nodes too, so a test that wants a special value at one node has to set it after
  // this call.
  void FillValues(double value) {
    for (std::size_t k = 0; k < m_nodes.size(); ++k) m_values.SetValue(static_cast<int>(k), value);
  }
  double Value(int i, int j) const { return m_values.GetValue(m_grid.Index(i, j)); }
  int Mask(int i, int j) const { return m_mask[m_grid.Index(i, j)]; }
  // The grid positions whose mask entry is set, in node order.
  std::vector<std::pair<int, int>> Marked() const {
    // Rows are the outer loop, so expected lists name (2, 1) before (1, 2).
    std::vector<std::pair<int, int>> marked;
    for (int j = 0; j < m_grid.nj; ++j)
      for (int i = 0; i < m_grid.ni; ++i)
        if (Mask(i, j)) marked.emplace_back(i, j);
    return marked;
  }

  const LayerGrid& Grid() const { return m_grid; }
  CVariable& Values() { return m_values; }
  // Handed out for writing, so that a test can leave old marks in the mask before a call.
  std::vector<int>& NodeMask() { return m_mask; }

 private:
  std::vector<double> m_xs, m_ys;
  std::vector<CMeshNode> m_nodes;
  LayerGrid m_grid;
  CVariable m_values;
  std::vector<int> m_mask;
};

// Counter-clockwise from the lower left corner.
const Outline kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

// Containment is the parity of the crossings of a ray running right from the point. From (1.0,
// 0.5) it meets the right edge once, which is odd and so inside; from (0.0, 0.5) it meets both the
// left and the right edge, which is even and so outside.
TEST(LayerPolygonsInsideTest, UnitSquareCountsTheBottomAndRightEdgesInAndTheOthersOut) {
  const CPolygon square = MakePolygon(kUnitSquare);
  const struct {
    double x, y;
    bool inside;
  } cases[] = {
      {0.5, 0.5, true},
      {1.5, 0.5, false},
      {-0.5, 0.5, false},
      {0.5, 0.0, true},
      {0.5, 1.0, false},
      {0.5, -0.01, false},
      {0.999, 0.999, true},
      // A crossing level with the point counts, so the right edge is in and the left out.
      {1.0, 0.5, true},
      {0.0, 0.5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(PolygonContains(square, c.x, c.y), c.inside);
  }
}

// The valley and the peak are each tried twice, with the ray through the vertex and with it moved
// 0.0001 off. The moved ray fixes the right answer: just above the valley it crosses the two
// sloping edges and the far side, three in all, so the point is inside; just below the peak it
// crosses two, so it is outside.
TEST(LayerPolygonsInsideTest, ARayThroughAVertexKeepsTheParityOfARayThatMissesIt) {
  const struct {
    const char* what;
    Outline outline;
    double x, y;
    bool inside;
  } cases[] = {
      // The ray meets (2, 1), where an edge going down meets one going up: once.
      {"one edge up, one down", {{0, 0}, {2, 1}, {0, 2}}, 1.0, 1.0, true},
      // A valley at (2, 1): both edges go up, so it counts not at all; the far side once.
      {"both edges up", {{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}}, 1.0, 1.0, true},
      {"both edges up, ray just above",
       {{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}},
       1.0,
       1.0001,
       true},
      // A peak at (2, 1): both edges go down, so it counts twice and the point stays outside.
      {"both edges down", {{0, 0}, {2, 1}, {4, 0}, {4, -1}, {0, -1}}, 1.0, 1.0, false},
      {"both edges down, ray just below",
       {{0, 0}, {2, 1}, {4, 0}, {4, -1}, {0, -1}},
       1.0,
       0.9999,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PolygonContains(MakePolygon(c.outline), c.x, c.y), c.inside);
  }
}

TEST(LayerPolygonsInsideTest, ARepeatedVertexAndAShortOutlineContainNothingExtra) {
  // The repeated corner (1, 0.3) makes an edge of no length beside the ray from the centre;
  // were it counted, the centre would fall outside.
  const CPolygon repeated = MakePolygon({{0, 0}, {1, 0}, {1, 0.3}, {1, 0.3}, {1, 1}, {0, 1}});
  EXPECT_TRUE(PolygonContains(repeated, 0.5, 0.5));
  // Here the ray passes through the doubled corner itself. The two edges of the right side that
  // meet there, with the empty edge between them, must still count as one crossing.
  EXPECT_TRUE(PolygonContains(repeated, 0.5, 0.3));

  // The point lies on the segment between the two vertices, yet an outline that encloses no area
  // contains nothing. The outline without vertices must give the same answer without a vertex
  // being read.
  EXPECT_FALSE(PolygonContains(MakePolygon({{0, 0}, {1, 0}}), 0.5, 0.0));
  EXPECT_FALSE(PolygonContains(MakePolygon({}), 0.0, 0.0));
}

TEST(LayerPolygonsPickTest, ThePolygonNearerTheHeadIsPickedAndMovesToTheHead) {
  CLayerPolygons polygons;
  AddOutline(polygons, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});  // A
  AddOutline(polygons, {{2, 2}, {6, 2}, {6, 6}, {2, 6}});  // B, over A's corner
  AddOutline(polygons, {{10, 10}, {11, 10}, {11, 11}});    // C, away from both
  ASSERT_EQ(polygons.GetCount(), 3);
  std::vector<const CPolygon*> order;
  for (const auto& p : polygons.Polygons()) order.push_back(p.get());
  // Each new polygon goes to the head, so the list runs in reverse order of adding: C, B, A.
  const CPolygon *c = order[0], *b = order[1], *a = order[2];

  // (3, 3) lies in both A and B, and B is nearer the head. The pick turns C, B, A into B, C, A,
  // and the later pick at (1, 1) gives A, B, C. Comparing addresses shows that the polygons
  // themselves move, not copies of them.
  ASSERT_EQ(polygons.FindPolygonAt(3.0, 3.0), 1);
  EXPECT_EQ(polygons.GetCurrent(), b);
  EXPECT_EQ(polygons.FindPolygonAt(3.0, 3.0), 1);  // again the same one
  EXPECT_EQ(polygons.GetCurrent(), b);
  ASSERT_EQ(polygons.FindPolygonAt(1.0, 1.0), 1);  // only in A
  std::vector<const CPolygon*> after;
  for (const auto& p : polygons.Polygons()) after.push_back(p.get());
  EXPECT_EQ(after, (std::vector<const CPolygon*>{a, b, c}));

  // A miss returns 0 and leaves both the order and the current polygon as the last hit left them.
  EXPECT_EQ(polygons.FindPolygonAt(8.0, 8.0), 0);
  EXPECT_EQ(polygons.GetCurrent(), a);
  EXPECT_EQ(polygons.GetCount(), 3);

  CLayerPolygons none;
  EXPECT_EQ(none.FindPolygonAt(0.0, 0.0), 0);
  EXPECT_EQ(none.GetCurrent(), nullptr);
}

TEST(LayerPolygonsPickTest, ResultsAtAPointAreThoseOfThePolygonPickedThere) {
  CGridFixture fixture = CGridFixture::Unit(5);
  fixture.FillValues(0.1);
  CLayerPolygons polygons;
  AddOutline(polygons, {{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}});  // four nodes
  double deposition = 0.0, erosion = 0.0, area = 0.0;
  // Must run before the second outline is added, since the results are stored in whichever polygon
  // is current.
  polygons.ComputePolygonVolumes(deposition, erosion, area, fixture.Grid(), &fixture.Values(),
                                 fixture.NodeMask());
  AddOutline(polygons, {{10, 10}, {11, 10}, {11, 11}});

  // Marker values that no result here could produce: after a miss the caller's variables must
  // still hold them.
  deposition = erosion = area = -7.0;
  EXPECT_EQ(polygons.GetPolygonResultsAt(8.0, 8.0, deposition, erosion, area), 0);
  EXPECT_EQ(deposition, -7.0);
  EXPECT_EQ(erosion, -7.0);
  EXPECT_EQ(area, -7.0);

  // Four inner nodes with an area of 1 each and a change of 0.1 give 0.4. The call also picks: the
  // current polygon is now the one with four vertices, not the triangle added last.
  ASSERT_EQ(polygons.GetPolygonResultsAt(1.0, 1.0, deposition, erosion, area), 1);
  EXPECT_NEAR(deposition, 0.4, 1e-12);
  EXPECT_EQ(erosion, 0.0);
  EXPECT_NEAR(area, 4.0, 1e-12);
  EXPECT_EQ(polygons.GetCurrent()->GetVertexCount(), 4);
}

// Two polygons, of which the one under the point (1, 1) is not the current one at the start, so a
// test can tell from GetCurrent whether a pick took place. The platform's callback fails the test
// if it is called.
class LayerPolygonsDeleteTest : public testing::Test {
 protected:
  LayerPolygonsDeleteTest() : m_platform([](const std::string& what) { ADD_FAILURE() << what; }) {
    AddOutline(m_polygons, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    m_picked = m_polygons.GetCurrent();
    AddOutline(m_polygons, {{10, 10}, {11, 10}, {11, 11}});
  }

  // The count is asserted first because the check after it reads message 0. A failed ASSERT leaves
  // this helper but not the test that called it.
  void ExpectTheQuestion() {
    ASSERT_EQ(m_platform.Messages().size(), 1u);
    ExpectMessage(m_platform, 0, "Do you want to delete this polygon?", "QOVA_GUI-Delete Polygon",
                  MessageButtons::YesNo, MessageIcon::Question);
  }

  CScriptedPlatform m_platform;
  CLayerPolygons m_polygons;
  const CPolygon* m_picked = nullptr;
};

TEST_F(LayerPolygonsDeleteTest, YesDeletesThePolygonUnderThePoint) {
  // The answer has to be queued before the call, which asks the question and acts on the reply
  // before it returns.
  m_platform.QueueAnswer(MessageAnswer::Yes);
  m_polygons.DeletePolygonAt(1.0, 1.0);
  ExpectTheQuestion();
  ASSERT_EQ(m_polygons.GetCount(), 1);
  // The survivor is known by its three vertices. m_picked is not used here, as the polygon it
  // pointed to has been deleted.
  EXPECT_EQ(m_polygons.GetCurrent()->GetVertexCount(), 3);
  EXPECT_EQ(m_polygons.FindPolygonAt(1.0, 1.0), 0);
}

// The pick happens before the question is asked, so answering No still leaves the polygon under
// the point as the current one.
TEST_F(LayerPolygonsDeleteTest, NoKeepsThePolygonAsTheCurrentOne) {
  m_platform.QueueAnswer(MessageAnswer::No);
  m_polygons.DeletePolygonAt(1.0, 1.0);
  ExpectTheQuestion();
  EXPECT_EQ(m_polygons.GetCount(), 2);
  EXPECT_EQ(m_polygons.GetCurrent(), m_picked);
}

// No answer is queued, since no question may come. The triangle added last stays current.
TEST_F(LayerPolygonsDeleteTest, APointOutsideEveryPolygonAsksNothing) {
  m_polygons.DeletePolygonAt(7.0, 7.0);
  EXPECT_TRUE(m_platform.Messages().empty());
  EXPECT_EQ(m_polygons.GetCount(), 2);
  EXPECT_NE(m_polygons.GetCurrent(), m_picked);
}

// Operator 0 sets the value, 1 adds it and 2 multiplies by it; other numbers leave the values
// alone but still mark the nodes. The display range grows to take in a new value and never
// shrinks: 2.0 + 0.5 lies within [1, 3] and changes nothing, while 2.0 - 1.5 = 0.5 lowers the
// minimum.
TEST(LayerPolygonsMarkTest, OperatorsChangeTheLiveNodesInsideAndWidenTheDisplayRange) {
  const struct {
    int op;
    double value;
    double expected;  // at the live nodes inside, from 2.0
    double min, max;  // the display range after, from [1, 3]
  } cases[] = {
      {0, 5.0, 5.0, 1.0, 5.0},  {1, 0.5, 2.5, 1.0, 3.0}, {1, -1.5, 0.5, 0.5, 3.0},
      {2, 0.0, 0.0, 0.0, 3.0},  {2, 2.0, 4.0, 1.0, 4.0}, {7, 9.0, 2.0, 1.0, 3.0},
      {-1, 9.0, 2.0, 1.0, 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "operator " << c.op << " with " << c.value);
    CGridFixture fixture = CGridFixture::Unit(4);
    fixture.FillValues(2.0);
    fixture.SetCode(2, 2, kDead);
    // Set after the filling, which would overwrite it. At 8.0 the dead node would also push the
    // display maximum past the expected values if it took part in the range.
    fixture.SetValue(2, 2, 8.0);
    // Marking has to clear the old entries: the expected list below holds three nodes, not
    // sixteen.
    fixture.NodeMask().assign(16, 1);  // left from an earlier marking
    CLayerPolygons polygons;
    AddOutline(polygons, {{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}});
    double displayMin = 1.0, displayMax = 3.0;
    // Read after the values are in place, so that a later difference could come from the marking
    // alone.
    const double variableMin = fixture.Values().GetValueMin();
    const double variableMax = fixture.Values().GetValueMax();

    polygons.MarkNodesInPolygon(c.op, c.value, fixture.Grid(), &fixture.Values(),
                                fixture.NodeMask(), displayMin, displayMax);

    // Only the layer's display range follows the values; the variable keeps its own range.
    EXPECT_EQ(fixture.Values().GetValueMin(), variableMin);
    EXPECT_EQ(fixture.Values().GetValueMax(), variableMax);

    for (const auto& [i, j] : {std::pair{1, 1}, {2, 1}, {1, 2}})
      EXPECT_EQ(fixture.Value(i, j), c.expected);
    EXPECT_EQ(fixture.Value(2, 2), 8.0);  // dead, though inside
    EXPECT_EQ(fixture.Value(0, 0), 2.0);  // outside
    EXPECT_EQ(fixture.Value(3, 3), 2.0);
    EXPECT_EQ(fixture.Marked(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {1, 2}}));
    EXPECT_EQ(displayMin, c.min);
    EXPECT_EQ(displayMax, c.max);
  }
}

// The crossing rule takes a meeting point up to about 7e-6 of an edge's length off the edge,
// so a node 5e-6 below a bottom edge of unit length counts as inside. Marking walks many nodes
// and passes over those far from the polygon: it must still agree with the rule there.
TEST(LayerPolygonsMarkTest, NodesJustOutsideTheOutlineAreMarkedAsTheCrossingRuleCountsThem) {
  CGridFixture fixture = CGridFixture::Unit(3);
  CLayerPolygons polygons;
  AddOutline(polygons, {{0.5, 1.000005}, {1.5, 1.000005}, {1.5, 1.5}, {0.5, 1.5}});
  AddOutline(polygons, {{0.5, 1.00002}, {1.5, 1.00002}, {1.5, 1.5}, {0.5, 1.5}});
  // The outline added last is at the head, so the first one added is the second entry.
  const CPolygon& near = **std::next(polygons.Polygons().begin());
  const CPolygon& far = *polygons.GetCurrent();
  // The two bottom edges lie 5e-6 and 2e-5 above the node (1, 1), one on each side of the rule's
  // tolerance. Without both of these the marking below would prove nothing.
  ASSERT_TRUE(PolygonContains(near, 1.0, 1.0));
  ASSERT_FALSE(PolygonContains(far, 1.0, 1.0));
  double displayMin = 0.0, displayMax = 0.0;

  // Works on the outline added last, whose edge is too far from the node for it to count as
  // inside.
  polygons.MarkNodesInPolygon(1, 1.0, fixture.Grid(), &fixture.Values(), fixture.NodeMask(),
                              displayMin, displayMax);
  EXPECT_TRUE(fixture.Marked().empty());

  // The outline at the head does not contain the point, so the search goes on to the second and
  // makes it current for the next marking.
  ASSERT_EQ(polygons.FindPolygonAt(1.0, 1.0), 1);
  ASSERT_EQ(polygons.GetCurrent(), &near);
  polygons.MarkNodesInPolygon(1, 1.0, fixture.Grid(), &fixture.Values(), fixture.NodeMask(),
                              displayMin, displayMax);
  EXPECT_EQ(fixture.Marked(), (std::vector<std::pair<int, int>>{{1, 1}}));
}

// With no polygon, neither call clears the mask: the old marks stay as they were.
TEST(LayerPolygonsMarkTest, WithoutACurrentPolygonNothingChanges) {
  CGridFixture fixture = CGridFixture::Unit(3);
  fixture.FillValues(2.0);
  fixture.NodeMask().assign(9, 1);
  CLayerPolygons polygons;
  double displayMin = 1.0, displayMax = 3.0;
  polygons.MarkNodesInPolygon(0, 0.0, fixture.Grid(), &fixture.Values(), fixture.NodeMask(),
                              displayMin, displayMax);
  EXPECT_EQ(fixture.Value(1, 1), 2.0);
  EXPECT_EQ(fixture.NodeMask(), std::vector<int>(9, 1));
  EXPECT_EQ(displayMin, 1.0);

  // Starting from 5.0 shows that zeros are written. This differs from a missed
  // GetPolygonResultsAt, which leaves its outputs alone.
  double deposition = 5.0, erosion = 5.0, area = 5.0;
  polygons.ComputePolygonVolumes(deposition, erosion, area, fixture.Grid(), &fixture.Values(),
                                 fixture.NodeMask());
  EXPECT_EQ(deposition, 0.0);
  EXPECT_EQ(erosion, 0.0);
  EXPECT_EQ(area, 0.0);
  EXPECT_EQ(fixture.NodeMask(), std::vector<int>(9, 1));
}

// Grid lines at uneven spacings, so that each rule's cells show in its area: the cells
// around node (2, 2) are 2 (lower left), 3 (lower right), 4 (upper left) and 6 (upper right).
TEST(LayerPolygonsControlAreaTest, EachNodeTakesTheShareOfTheCellsItsPositionAndCodesGive) {
  // The cells are 1, 2, 3 and 4 wide and 2, 1, 2 and 4 high, which gives the four cells around (2,
  // 2) different areas: 2 x 1, 3 x 1, 2 x 2 and 3 x 2. A rule that took the wrong cell would
  // therefore show in the sum.
  const std::vector<double> xs = {0, 1, 3, 6, 10}, ys = {0, 2, 3, 5, 9};
  const struct {
    const char* what;
    int i, j;
    // The code of the node itself. On the border the position decides the share, whatever this is;
    // inside, a special node's share depends on the codes of its four diagonal neighbours.
    int code;
    std::vector<std::pair<std::pair<int, int>, int>> neighbours;  // (i, j) and code
    double area;
  } cases[] = {
      {"normal inside: between the cell centres", 2, 2, kNormal, {}, 2.5 * 1.5},
      {"normal inside, off centre", 1, 1, kNormal, {}, 1.5 * 1.5},
      {"corner south-west: the whole cell", 0, 0, kSpecial, {}, 1.0 * 2.0},
      {"corner south-east", 4, 0, kSpecial, {}, 4.0 * 2.0},
      {"corner north-west", 0, 4, kSpecial, {}, 1.0 * 4.0},
      {"corner north-east", 4, 4, kSpecial, {}, 4.0 * 4.0},
      {"south edge", 2, 0, kSpecial, {}, 2.5 * 1.0},
      {"north edge", 2, 4, kSpecial, {}, 2.5 * 2.0},
      {"west edge", 0, 2, kSpecial, {}, 0.5 * 1.5},
      {"east edge", 4, 2, kSpecial, {}, 2.0 * 1.5},
      {"normal node on the south edge: the border rule", 2, 0, kNormal, {}, 2.5 * 1.0},
      {"normal node in a corner", 4, 4, kNormal, {}, 4.0 * 4.0},
      {"1: lower and upper right not normal",
       2,
       2,
       kSpecial,
       {{{3, 1}, kSpecial}, {{3, 3}, kDead}},
       (2.0 + 4.0) / 4},
      {"2: lower and upper left not normal",
       2,
       2,
       kSpecial,
       {{{1, 1}, kSpecial}, {{1, 3}, kSpecial}},
       (3.0 + 6.0) / 4},
      {"3: both lower not normal",
       2,
       2,
       kSpecial,
       {{{1, 1}, kSpecial}, {{3, 1}, kSpecial}},
       (4.0 + 6.0) / 4},
      {"4: both upper not normal",
       2,
       2,
       kSpecial,
       {{{1, 3}, kSpecial}, {{3, 3}, kSpecial}},
       (2.0 + 3.0) / 4},
      {"5: lower right dead", 2, 2, kSpecial, {{{3, 1}, kDead}}, (2.0 + 4.0 + 6.0) / 4},
      {"6: lower left dead", 2, 2, kSpecial, {{{1, 1}, kDead}}, (3.0 + 4.0 + 6.0) / 4},
      {"7: upper left dead", 2, 2, kSpecial, {{{1, 3}, kDead}}, (2.0 + 3.0 + 6.0) / 4},
      {"8: upper right dead", 2, 2, kSpecial, {{{3, 3}, kDead}}, (2.0 + 3.0 + 4.0) / 4},
      {"9: every diagonal normal", 2, 2, kSpecial, {}, 0.0},
      {"9: one special diagonal is not a dead one", 2, 2, kSpecial, {{{3, 1}, kSpecial}}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CGridFixture fixture(xs, ys);
    for (int j = 1; j < 4; ++j)
      for (int i = 1; i < 4; ++i) fixture.SetCode(i, j, kNormal);
    // Replaces the code the constructor gave, so that a border node can be tried as a normal one
    // too.
    fixture.SetCode(c.i, c.j, c.code);
    for (const auto& [position, code] : c.neighbours)
      fixture.SetCode(position.first, position.second, code);
    EXPECT_DOUBLE_EQ(NodeControlArea(fixture.Grid(), c.i, c.j), c.area);
  }
}

TEST(LayerPolygonsControlAreaTest, AGridOfOneLineHasNoAreaAndReadsNoFurther) {
  // With one row or one column there is no cell to take a share of, and a neighbour in the missing
  // direction would lie outside the node array.
  CGridFixture row({0, 1, 2, 3}, {0});
  CGridFixture column({0}, {0, 1, 2});
  EXPECT_EQ(NodeControlArea(row.Grid(), 0, 0), 0.0);
  EXPECT_EQ(NodeControlArea(row.Grid(), 3, 0), 0.0);
  EXPECT_EQ(NodeControlArea(column.Grid(), 0, 1), 0.0);
  // Columns run from 0 to 2 here, so i = 3 is one past the last.
  EXPECT_EQ(NodeControlArea(CGridFixture::Unit(3).Grid(), 3, 0), 0.0);  // not on the grid
}

// The outline takes in the nodes 1 to 3 in each direction. Nine areas of 1 at 0.1 give a volume of
// 0.9, and the mean is the net volume over the area, 0.9 / 9 = 0.1.
TEST(LayerPolygonsVolumeTest, UniformBedChangeOverNormalNodesGivesAUnitAreaEach) {
  CGridFixture fixture = CGridFixture::Unit(5);
  fixture.FillValues(0.1);
  CLayerPolygons polygons;
  AddOutline(polygons, {{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}});
  double deposition = 0.0, erosion = 0.0, area = 0.0;

  polygons.ComputePolygonVolumes(deposition, erosion, area, fixture.Grid(), &fixture.Values(),
                                 fixture.NodeMask());

  EXPECT_NEAR(deposition, 0.9, 1e-12);
  EXPECT_EQ(erosion, 0.0);
  EXPECT_NEAR(area, 9.0, 1e-12);
  // The results go both to the caller's variables and into the polygon, where the later queries
  // and the report find them.
  const CPolygon& stored = *polygons.GetCurrent();
  EXPECT_EQ(stored.GetDepositionVolume(), deposition);
  EXPECT_EQ(stored.GetErosionVolume(), 0.0);
  EXPECT_NEAR(stored.GetNetVolume(), 0.9, 1e-12);
  EXPECT_NEAR(stored.GetArea(), 9.0, 1e-12);
  EXPECT_NEAR(stored.GetMeanBedChange(), 0.1, 1e-12);
  EXPECT_EQ(fixture.Marked().size(), 9u);
  EXPECT_EQ(fixture.Mask(0, 0), 0);
  EXPECT_EQ(fixture.Mask(2, 2), 1);
}

TEST(LayerPolygonsVolumeTest, ErosionSumsTheLoweredNodesAndDeadNodesStayOut) {
  CGridFixture fixture = CGridFixture::Unit(5);
  fixture.FillValues(0.1);
  fixture.SetValue(1, 1, -0.3);
  fixture.SetValue(3, 3, 0.0);  // no change counts with the erosion, adding nothing
  fixture.SetCode(2, 2, kDead);
  // If the dead node were counted, its value would add 50 to the deposition.
  fixture.SetValue(2, 2, 50.0);
  CLayerPolygons polygons;
  // The whole grid: the corners stand for their whole cell, the edges for half cells.
  AddOutline(polygons, {{-0.5, -0.5}, {4.5, -0.5}, {4.5, 4.5}, {-0.5, 4.5}});
  double deposition = 0.0, erosion = 0.0, area = 0.0;

  polygons.ComputePolygonVolumes(deposition, erosion, area, fixture.Grid(), &fixture.Values(),
                                 fixture.NodeMask());

  // 4 corners x 1 + 12 edge nodes x 0.5 + 8 live inner nodes; the dead centre is left out.
  EXPECT_NEAR(area, 4.0 + 6.0 + 8.0, 1e-12);
  // Erosion keeps its negative sign, so the net volume is the sum of the two parts, not their
  // difference.
  EXPECT_NEAR(erosion, -0.3, 1e-12);
  // Of the nine inner nodes, the dead centre, the lowered (1, 1) and the unchanged (3, 3) add
  // nothing here, which leaves six. The area above still includes the latter two.
  EXPECT_NEAR(deposition, 0.1 * (4.0 + 6.0 + 6.0), 1e-12);
  EXPECT_NEAR(polygons.GetCurrent()->GetNetVolume(), 1.6 - 0.3, 1e-12);
  EXPECT_EQ(fixture.Marked().size(), 24u);
  EXPECT_EQ(fixture.Mask(2, 2), 0);
}

TEST(LayerPolygonsReportTest, EveryPolygonFromTheHeadWithItsStoredResults) {
  CTempFolder folder;
  CGridFixture fixture = CGridFixture::Unit(5);
  fixture.FillValues(0.1);
  CLayerPolygons polygons;
  AddOutline(polygons, {{0.5, 0.5}, {3.5, 0.5}, {3.5, 3.5}, {0.5, 3.5}});
  double deposition = 0.0, erosion = 0.0, area = 0.0;
  polygons.ComputePolygonVolumes(deposition, erosion, area, fixture.Grid(), &fixture.Values(),
                                 fixture.NodeMask());
  // Large model coordinates keep six digits only.
  AddOutline(polygons, {{612345.678, 4123456.5}, {612400.25, 4123456.5}, {612400.25, 4123500}});

  const std::string first = folder.File("report.txt");
  polygons.WritePolygonReport(first);
  // The numbers in the headings are places in the list at the time of writing: the outline added
  // last is at the head and becomes Polygon-1.
  EXPECT_EQ(CTempFolder::Read(first),
            "-----Polygon-1-----\n"
            "\n"
            "     X             Y\n"
            "612346\t4.12346e+06\n"
            "612400\t4.12346e+06\n"
            "612400\t4.1235e+06\n"
            "\n"
            "Deposition (m^3) = 0\n"
            "   Erosion (m^3) = 0\n"
            "     Total (m^3) = 0\n"
            "Total Area (m^2) = 0\n"
            "Mean Depth ( m ) = 0\n"
            "\n"
            "-----Polygon-2-----\n"
            "\n"
            "     X             Y\n"
            "0.5\t0.5\n"
            "3.5\t0.5\n"
            "3.5\t3.5\n"
            "0.5\t3.5\n"
            "\n"
            "Deposition (m^3) = 0.9\n"
            "   Erosion (m^3) = 0\n"
            "     Total (m^3) = 0.9\n"
            "Total Area (m^2) = 9\n"
            "Mean Depth ( m ) = 0.1\n"
            "\n");

  // After a pick the picked polygon comes first; an existing report is overwritten.
  ASSERT_EQ(polygons.FindPolygonAt(2.0, 2.0), 1);
  polygons.WritePolygonReport(first);
  const std::string after = CTempFolder::Read(first);
  // Searching backwards from position 0 can match at the very start and nowhere else, so this also
  // shows the overwriting: in an appended file the old report, with the large coordinates, would
  // come first.
  EXPECT_EQ(after.rfind("-----Polygon-1-----\n\n     X             Y\n0.5\t0.5\n", 0), 0u);
  EXPECT_NE(after.find("-----Polygon-2-----\n\n     X             Y\n612346\t"), std::string::npos);
}

TEST(LayerPolygonsReportTest, APathThatCannotBeOpenedLeavesNoFileAndNoMessage) {
  CScriptedPlatform platform([](const std::string& what) { ADD_FAILURE() << what; });
  CTempFolder folder;
  CLayerPolygons polygons;
  AddOutline(polygons, kUnitSquare);
  // The folder "missing" does not exist, and opening a file for writing does not create it.
  const std::string path = folder.File("missing/report.txt");
  polygons.WritePolygonReport(path);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(platform.Messages().empty());

  CLayerPolygons none;  // no polygons: an empty report
  const std::string empty = folder.File("empty.txt");
  none.WritePolygonReport(empty);
  // The file is created even when there is nothing to write into it.
  EXPECT_TRUE(std::filesystem::exists(empty));
  EXPECT_EQ(CTempFolder::Read(empty), "");
}
