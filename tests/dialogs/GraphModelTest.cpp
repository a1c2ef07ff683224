// The graph's operations and what each leaves in its state: the series by number, their points,
// colours, markers and axis, the ranges the axes are drawn with, the time line and the switches.

#include "dialogs/GraphModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using EAxis = CGraphModel::EAxis;

// One series a line: "number name set/total line/marker colours mStyle L|R", "|" between series.
std::string Describe(const CGraphModel& graph) {
  // Series come out in the order of their numbers, whatever order they were added in, so the
  // expected texts list them that way.
  std::string text;
  for (const auto& [number, series] : graph.AllSeries()) {
    // A point counts as set only when both coordinates are finite. Points that merely have room
    // made for them do not, which is how 2/3 arises: two set out of three.
    int set = 0;
    for (const SGraphPoint& point : series.points)
      set += std::isfinite(point.x) && std::isfinite(point.y);
    char line[160];
    // Colours print as six hex digits with red in the lowest byte, so 0000ff is red and ff0000 is
    // blue. The line's colour comes before the markers'.
    std::snprintf(line, sizeof line, "%d %s %d/%zu %06x/%06x m%d %c", number, series.name.c_str(),
                  set, series.points.size(), series.lineColour, series.markerColour,
                  series.markerStyle, series.rightAxis ? 'R' : 'L');
    if (!text.empty()) text += " | ";
    text += line;
  }
  return text;
}

// The %g format drops trailing zeros, so a range from 0.0 to 5.0 reads [0,5] in the expected
// texts.
std::string Describe(const SGraphRange& range) {
  char text[64];
  std::snprintf(text, sizeof text, "[%g,%g]", range.min, range.max);
  return text;
}

// What the axes are drawn with: "x[..] L[..] R[..]", and "+R" while the right axis shows.
std::string DescribeAxes(const CGraphModel& graph) {
  // The right axis's range is written even while that axis is hidden, so the cases can also check
  // what it falls back to.
  std::string text = "x" + Describe(graph.DisplayedRange(EAxis::X)) + " L" +
                     Describe(graph.DisplayedRange(EAxis::Left)) + " R" +
                     Describe(graph.DisplayedRange(EAxis::Right));
  if (graph.ShowsRightAxis()) text += " +R";
  return text;
}

// The live section after a few points (two of its three set, in the graph's colour for 0) and
// one kept section added whole, coloured red. Their x and y spans differ, so a range taken from
// the wrong series shows.
CGraphModel SectionGraph() {
  // The order matters: [41] creates series 0, [42] makes room for three points, and [38] then sets
  // points 0 and 1. Point 2 stays unset, which gives 2/3.
  CGraphModel graph;
  graph.InvokeMethod41("Base", 0);
  graph.InvokeMethod42(0, 3);
  graph.InvokeMethod38(0, 0, 0.0, 1.0);
  graph.InvokeMethod38(0, 1, 1.0, 4.0);
  const double x[] = {2.0, 5.0};
  const double y[] = {-1.0, 3.0};
  graph.AddSeries("CS I = 2", 2, 2, x, y);
  // Only the line turns red. The markers keep the colour that number 2 was given when added, hence
  // 0000ff/008000 in kKept.
  graph.SetSeriesColor(2, 0x0000FF);
  return graph;
}

// These two texts describe SectionGraph untouched. A case reuses the one its operation must leave
// alone and spells out the other.
const std::string kBase = "0 Base 2/3 ff0000/ff0000 m1 L";
const std::string kKept = "2 CS I = 2 2/2 0000ff/008000 m0 L";

// An operation is run on a graph, and the expected text is compared with Describe or DescribeAxes,
// depending on the test. The revision test leaves it empty and compares revisions instead.
struct SOperationCase {
  const char* what;
  std::function<void(CGraphModel&)> operation;
  std::string expected;
};

}  // namespace

TEST(GraphModel, EachSeriesOperationLeavesItsSeries) {
  // The starting state is asserted first, because the expected texts below are built from kBase
  // and kKept and would mislead if it were different.
  ASSERT_EQ(Describe(SectionGraph()), kBase + " | " + kKept);
  // The lambdas capture these arrays by reference, so they must live as long as the table. They
  // hold three points, but the count passed decides how many are taken: Rating Curve passes 1 and
  // gets 1/1.
  const double x[] = {10.0, 20.0, 30.0};
  const double y[] = {1.0, 2.0, 3.0};
  const std::vector<SOperationCase> cases = {
      {"[9] adds a whole series under a new number",
       [&](CGraphModel& g) { g.AddSeries("Value", 1, 3, x, y); },
       kBase + " | 1 Value 3/3 0000ff/0000ff m0 L | " + kKept},
      {"[9] takes the place of the series of its number, colour and all",
       [&](CGraphModel& g) { g.AddSeries("Rating Curve", 2, 1, x, y); },
       kBase + " | 2 Rating Curve 1/1 008000/008000 m0 L"},
      {"[9] without points or arrays gives an empty series",
       [&](CGraphModel& g) {
         // Two ways to have no points: a count of 0 with good arrays, and a count of 5 with the x
         // array missing. Both series are still created, as 0/0.
         g.AddSeries("Value", 1, 0, x, y);
         g.AddSeries("Value_0", 3, 5, nullptr, y);
       },
       kBase + " | 1 Value 0/0 0000ff/0000ff m0 L | " + kKept +
           " | 3 Value_0 0/0 0080ff/0080ff m0 L"},
      {"[24] redefines a series with points not yet set, keeping its colours",
       [](CGraphModel& g) { g.InvokeMethod24("CS I = 3", 2, 4); },
       kBase + " | 2 CS I = 3 0/4 0000ff/008000 m0 L"},
      {"[24] defines a new series with markers",
       [](CGraphModel& g) { g.InvokeMethod24("CS J = 5", 5, 2); },
       kBase + " | " + kKept + " | 5 CS J = 5 0/2 808000/808000 m1 L"},
      {"[38] sets a point made room for", [](CGraphModel& g) { g.InvokeMethod38(0, 2, 2.0, 9.0); },
       "0 Base 3/3 ff0000/ff0000 m1 L | " + kKept},
      {"[38] past the end makes room for the point",
       [](CGraphModel& g) { g.InvokeMethod38(2, 4, 6.0, 0.0); },
       kBase + " | 2 CS I = 2 3/5 0000ff/008000 m0 L"},
      {"[38] on a missing series or at a negative point changes nothing",
       [](CGraphModel& g) {
         // Series 7 does not exist and point -1 cannot, so neither call may create anything.
         g.InvokeMethod38(7, 0, 1.0, 1.0);
         g.InvokeMethod38(0, -1, 1.0, 1.0);
       },
       kBase + " | " + kKept},
      {"[39] removes every series", [](CGraphModel& g) { g.ClearGraph(); }, ""},
      {"[41] leaves an existing series 0 alone", [](CGraphModel& g) { g.InvokeMethod41("CS", 0); },
       kBase + " | " + kKept},
      {"[41] creates the base series of an empty graph",
       [](CGraphModel& g) {
         // The clear is needed first, since [41] does nothing while a series 0 exists. The new one
         // starts without points, 0/0.
         g.ClearGraph();
         g.InvokeMethod41("Base", 0);
       },
       "0 Base 0/0 ff0000/ff0000 m1 L"},
      {"[42] cuts the section series to the new count",
       [](CGraphModel& g) { g.InvokeMethod42(0, 1); }, "0 Base 1/1 ff0000/ff0000 m1 L | " + kKept},
      {"[42] extends it with points not yet set", [](CGraphModel& g) { g.InvokeMethod42(0, 5); },
       "0 Base 2/5 ff0000/ff0000 m1 L | " + kKept},
      {"[43] renames a series", [](CGraphModel& g) { g.InvokeMethod43(0, "CS I = 7"); },
       "0 CS I = 7 2/3 ff0000/ff0000 m1 L | " + kKept},
      {"[46] adds an empty named series", [](CGraphModel& g) { g.InvokeMethod46("CS I = 4", 4); },
       kBase + " | " + kKept + " | 4 CS I = 4 0/0 800080/800080 m1 L"},
      {"[46] takes the place of the series of its number",
       [](CGraphModel& g) { g.InvokeMethod46("CS I = 2", 2); },
       kBase + " | 2 CS I = 2 0/0 008000/008000 m1 L"},
      {"[47] removes a kept series of the name but never series 0",
       [](CGraphModel& g) {
         // Series 0 and 2 now share a name, so the removal by name matches both. Only series 2
         // goes.
         g.InvokeMethod43(0, "CS I = 2");
         g.InvokeMethod47("CS I = 2");
       },
       "0 CS I = 2 2/3 ff0000/ff0000 m1 L"},
      {"[54] removes the series of its number when the name matches",
       [](CGraphModel& g) { g.InvokeMethod54("CS I = 2", 2); }, kBase},
      {"[54] keeps a series of another name", [](CGraphModel& g) { g.InvokeMethod54("Base", 2); },
       kBase + " | " + kKept},
      {"[54] removes series 0 as well", [](CGraphModel& g) { g.InvokeMethod54("Base", 0); }, kKept},
      {"[64] moves a series to the right axis and back",
       [](CGraphModel& g) {
         // Series 0 goes to the right and comes back while series 2 stays there, so only the
         // latter ends with R.
         g.InvokeMethod64(0, 1);
         g.InvokeMethod64(2, 1);
         g.InvokeMethod64(0, 0);
       },
       kBase + " | 2 CS I = 2 2/2 0000ff/008000 m0 R"},
      {"[69] moves every series of the name",
       [&](CGraphModel& g) {
         // Where [64] picks one series by its number, [69] goes by name: series 0 and 3 both move
         // and series 2, named otherwise, stays on the left.
         g.InvokeMethod43(0, "Stage Hydrograph");
         g.AddSeries("Stage Hydrograph", 3, 3, x, y);
         g.InvokeMethod69("Stage Hydrograph", 1);
       },
       "0 Stage Hydrograph 2/3 ff0000/ff0000 m1 R | " + kKept +
           " | 3 Stage Hydrograph 3/3 0080ff/0080ff m0 R"},
      {"[20] colours the line and [16] the markers",
       [](CGraphModel& g) {
         // The line and the markers take different colours here, so a setter that touched both
         // would show in the text.
         g.SetSeriesColor(0, 0x00FF00);
         g.InvokeMethod16(0, 0x9664C8);
       },
       "0 Base 2/3 00ff00/9664c8 m1 L | " + kKept},
      {"[22] sets the marker style", [](CGraphModel& g) { g.InvokeMethod22(0, 0); },
       "0 Base 2/3 ff0000/ff0000 m0 L | " + kKept},
      {"[16], [20], [22] and [43] on a missing series change nothing",
       [](CGraphModel& g) {
         // No series has the number 9. The setters must neither add one nor touch the two that
         // exist.
         g.InvokeMethod16(9, 0x123456);
         g.SetSeriesColor(9, 0x123456);
         g.InvokeMethod22(9, 3);
         g.InvokeMethod43(9, "CS");
       },
       kBase + " | " + kKept},
  };
  for (const SOperationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a graph of its own, so no operation sees what an earlier one left behind.
    CGraphModel graph = SectionGraph();
    c.operation(graph);
    EXPECT_EQ(Describe(graph), c.expected);
  }
}

// The view removes a section with [47] then [54]; the live section 0 carries the same name as
// the section shown, so a delete of a section never added must leave the live one.
TEST(GraphModel, RemovingASectionByNameKeepsTheLiveSection) {
  CGraphModel graph = SectionGraph();
  // The live section now carries the name of a section that was never added under number 4. [47]
  // spares series 0 and [54] finds no number 4, so both removals change nothing.
  graph.InvokeMethod43(0, "CS I = 4");
  graph.InvokeMethod47("CS I = 4");
  graph.InvokeMethod54("CS I = 4", 4);
  EXPECT_EQ(Describe(graph), "0 CS I = 4 2/3 ff0000/ff0000 m1 L | " + kKept);

  // This time the section is really added, with room for three points. [47] already removes it by
  // name, and [54] after it must cope with the number being gone.
  graph.InvokeMethod46("CS I = 4", 4);
  graph.InvokeMethod24("CS I = 4", 4, 3);
  graph.InvokeMethod47("CS I = 4");
  graph.InvokeMethod54("CS I = 4", 4);
  EXPECT_EQ(Describe(graph), "0 CS I = 4 2/3 ff0000/ff0000 m1 L | " + kKept);
}

TEST(GraphModel, QueriesAnswerFromTheSetPoints) {
  CGraphModel graph = SectionGraph();
  // The answer is the number of series, 2, not the highest number in use.
  EXPECT_EQ(graph.InvokeMethod45(), 2);
  EXPECT_EQ(graph.InvokeMethod50("CS I = 2"), 0);
  EXPECT_EQ(graph.InvokeMethod50("Base"), 0);
  // The lookup answers 0 for a name that exists and something else for one that does not, so it
  // must not be read as a true or false answer.
  EXPECT_NE(graph.InvokeMethod50("CS I = 3"), 0);

  // A series without points has no extent. It must answer with the same empty limits as series 9,
  // which does not exist.
  graph.InvokeMethod46("Empty", 4);
  struct SExtentCase {
    int series;
    double xMin, xMax, yMin, yMax;
  };
  const double emptyMin = CGraphModel::kEmptyMin;
  const double emptyMax = CGraphModel::kEmptyMax;
  // Series 0 has a third point not yet set: it counts for nothing.
  for (const SExtentCase& c :
       {SExtentCase{0, 0.0, 1.0, 1.0, 4.0}, SExtentCase{2, 2.0, 5.0, -1.0, 3.0},
        SExtentCase{4, emptyMin, emptyMax, emptyMin, emptyMax},
        SExtentCase{9, emptyMin, emptyMax, emptyMin, emptyMax}}) {
    SCOPED_TRACE(c.series);
    // For series 0 the set points are (0,1) and (1,4), so the four answers are 0, 1, 1 and 4.
    EXPECT_EQ(graph.InvokeMethod65(c.series), c.xMin);
    EXPECT_EQ(graph.InvokeMethod66(c.series), c.xMax);
    EXPECT_EQ(graph.InvokeMethod67(c.series), c.yMin);
    EXPECT_EQ(graph.InvokeMethod68(c.series), c.yMax);
  }
  // The empty series counts as well, so the number went from 2 to 3.
  EXPECT_EQ(graph.InvokeMethod45(), 3);
  graph.ClearGraph();
  EXPECT_EQ(graph.InvokeMethod45(), 0);
  EXPECT_NE(graph.InvokeMethod50("Base"), 0);
}

// With nothing set, x spans 0 to 1 of series 0 and 2 to 5 of series 2, giving [0,5]. The left axis
// likewise joins [1,4] and [-1,3] to [-1,4], and the right axis, having no series, repeats the
// left.
TEST(GraphModel, AxesAreDrawnWithTheRangeSetOrTheSpanOfTheirSeries) {
  // One bound that is not a number is enough to drop the whole range: x is tried with a bad
  // minimum and y with a bad maximum.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<SOperationCase> cases = {
      {"nothing set: the span of the series", [](CGraphModel&) {}, "x[0,5] L[-1,4] R[-1,4]"},
      {"[2] sets x and the left axis; the right one follows the left",
       [](CGraphModel& g) { g.InvokeMethod2(0.0, 10.0, -5.0, 5.0); }, "x[0,10] L[-5,5] R[-5,5]"},
      {"[3] sets x alone", [](CGraphModel& g) { g.InvokeMethod3(1.0, 2.0); },
       "x[1,2] L[-1,4] R[-1,4]"},
      {"[4] sets the left axis alone", [](CGraphModel& g) { g.InvokeMethod4(0.0, 8.0); },
       "x[0,5] L[0,8] R[0,8]"},
      {"a series on the right leaves the left axis to the others",
       [](CGraphModel& g) { g.InvokeMethod64(2, 1); }, "x[0,5] L[1,4] R[-1,3] +R"},
      {"[14] sets the right axis",
       [](CGraphModel& g) {
         // Moving series 2 leaves the left axis with series 0 alone, [1,4]. The right axis would
         // then span [-1,3], but the range set by the next call wins.
         g.InvokeMethod64(2, 1);
         g.InvokeMethod14(90.0, 100.0);
       },
       "x[0,5] L[1,4] R[90,100] +R"},
      {"[15] a right title alone shows the right axis; an empty one hides it again",
       [](CGraphModel& g) {
         // The last title decides, so the empty one in between has no lasting effect. A title only
         // makes the axis visible; its range still follows the left one.
         g.InvokeMethod15("Discharge (m^3/s)");
         g.InvokeMethod15("");
         g.InvokeMethod15("Water Level (m)");
       },
       "x[0,5] L[-1,4] R[-1,4] +R"},
      {"the empty range goes by the series",
       [](CGraphModel& g) {
         // A minimum above the maximum, as in 1e20 to -1e20, counts as no range at all, so the
         // axis returns to the span of its series.
         g.InvokeMethod2(1e20, -1e20, CGraphModel::kEmptyMin, CGraphModel::kEmptyMax);
       },
       "x[0,5] L[-1,4] R[-1,4]"},
      {"a range that is not a number goes by the series",
       [nan](CGraphModel& g) { g.InvokeMethod2(nan, 3.0, 0.0, nan); }, "x[0,5] L[-1,4] R[-1,4]"},
      {"a range of one value is widened", [](CGraphModel& g) { g.InvokeMethod4(3.0, 3.0); },
       "x[0,5] L[2,4] R[2,4]"},
      {"a span of one point is widened",
       [](CGraphModel& g) {
         // The only point is (2,7). Each side is widened by 1, giving x from 1 to 3 and y from 6
         // to 8, so the axis never has zero length.
         g.ClearGraph();
         g.InvokeMethod41("CS", 0);
         g.InvokeMethod38(0, 0, 2.0, 7.0);
       },
       "x[1,3] L[6,8] R[6,8]"},
      {"no series: the unit range", [](CGraphModel& g) { g.ClearGraph(); }, "x[0,1] L[0,1] R[0,1]"},
      {"[39] lets the axes follow the data again",
       [](CGraphModel& g) {
         // Both ranges are set before the clear and must not survive it. The new series then gives
         // x[3,4] and L[30,40], and the right axis follows the left instead of staying at 90 to
         // 100.
         g.InvokeMethod2(0.0, 10.0, -5.0, 5.0);
         g.InvokeMethod14(90.0, 100.0);
         g.ClearGraph();
         const double x[] = {3.0, 4.0};
         const double y[] = {30.0, 40.0};
         g.AddSeries("Value", 0, 2, x, y);
       },
       "x[3,4] L[30,40] R[30,40]"},
  };
  for (const SOperationCase& c : cases) {
    SCOPED_TRACE(c.what);
    CGraphModel graph = SectionGraph();
    c.operation(graph);
    EXPECT_EQ(DescribeAxes(graph), c.expected);
  }
}

TEST(GraphModel, TitlesOutlastAClear) {
  CGraphModel graph = SectionGraph();
  graph.SetGraphTitle("Hydrograph");
  graph.SetXAxisTitle("Time (sec)");
  graph.SetYAxisTitle("Discharge (m^3/s)");
  graph.InvokeMethod15("Water Level (m)");
  // The clear drops the series and the ranges, but all four titles must still be there afterwards.
  graph.ClearGraph();
  EXPECT_EQ(graph.GraphTitle(), "Hydrograph");
  EXPECT_EQ(graph.Axis(EAxis::X).title, "Time (sec)");
  EXPECT_EQ(graph.Axis(EAxis::Left).title, "Discharge (m^3/s)");
  EXPECT_EQ(graph.Axis(EAxis::Right).title, "Water Level (m)");
}

TEST(GraphModel, TheTimeLineShowsInAHydrographWithinTheXRange) {
  struct STimeCase {
    const char* what;
    int plotKind;
    double time;
    bool xRangeSet;
    bool shown;
  };
  for (const STimeCase& c : {
           // With the range set to 0 to 10, the end itself still counts as inside: 10.0 shows the
           // line and 10.5 does not.
           STimeCase{"a hydrograph, time inside", 1, 5.0, true, true},
           STimeCase{"a hydrograph, time at the end of the axis", 1, 10.0, true, true},
           STimeCase{"a hydrograph, time past the axis", 1, 10.5, true, false},
           STimeCase{"a hydrograph before a run (the run hands over -100)", 1, -100.0, true, false},
           STimeCase{"a hydrograph whose axis follows its series", 1, 3.0, false, true},
           STimeCase{"a cross section", 0, 5.0, true, false},
       }) {
    SCOPED_TRACE(c.what);
    CGraphModel graph = SectionGraph();
    // Without a set range the axis spans the series, [0,5], so the time 3 in that case lies
    // inside.
    if (c.xRangeSet) graph.InvokeMethod3(0.0, 10.0);
    graph.InvokeMethod26(c.plotKind);
    graph.InvokeMethod30(c.time);
    EXPECT_EQ(graph.PlotKind(), c.plotKind);
    EXPECT_EQ(graph.Time(), c.time);
    EXPECT_EQ(graph.ShowsTimeLine(), c.shown);
  }
  // A clear ends neither the hydrograph nor its time.
  CGraphModel graph;
  // An empty graph draws x with the unit range, so 0.5 lies inside and the line can still show
  // after the clear.
  graph.InvokeMethod26(1);
  graph.InvokeMethod30(0.5);
  graph.ClearGraph();
  EXPECT_TRUE(graph.ShowsTimeLine());
}

TEST(GraphModel, DisplaySwitchesKeepTheirValue) {
  CGraphModel graph;
  for (int id = 55; id <= 61; ++id) EXPECT_EQ(graph.DisplaySwitch(id), 0);
  graph.InvokeMethod55(1);
  graph.InvokeMethod56(1);
  graph.InvokeMethod57(1);
  // This switch is written twice, first 0 and then 3. The later value stays, and it is kept as
  // given rather than reduced to on or off.
  graph.InvokeMethod58(0);
  graph.InvokeMethod59(1);
  graph.InvokeMethod60(1);
  graph.InvokeMethod61(2);
  graph.InvokeMethod58(3);
  // The entries belong to the switches 55 to 61 in order, which is why the loop subtracts 55.
  const int expected[] = {1, 1, 1, 3, 1, 1, 2};
  for (int id = 55; id <= 61; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(graph.DisplaySwitch(id), expected[id - 55]);
  }
  graph.InvokeMethod42(0, 37);
  EXPECT_EQ(graph.SectionPointCount(), 37) << "kept even without a series 0";
  // Two calls must count as two, so each reset can be told from the one before.
  graph.InvokeMethod49();
  graph.InvokeMethod49();
  EXPECT_EQ(graph.ResetCount(), 2);
}

TEST(GraphModel, ChangesAndRefreshesReachTheirHandlers) {
  CGraphModel graph;
  int changes = 0;
  int refreshes = 0;
  graph.SetChangeHandler([&] { ++changes; });
  graph.SetRefreshHandler([&] { ++refreshes; });
  graph.InvokeMethod30(12.0);
  // Adding a series without points still counts as a change, so with the time set before it the
  // count is 2.
  graph.AddSeries("Value", 0, 0, nullptr, nullptr);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(refreshes, 0);
  graph.InvokeMethod45();
  graph.InvokeMethod65(0);
  // The refresh calls its own handler and leaves the change count at 2.
  graph.RefreshGraph();
  EXPECT_EQ(changes, 2) << "queries and the refresh change nothing";
  EXPECT_EQ(refreshes, 1);
}

TEST(GraphModel, ChangedPointsRaiseTheSeriesRevision) {
  CGraphModel graph = SectionGraph();
  // The found series is dereferenced unchecked, so this may only be asked for a series that
  // exists; series 0 does throughout this test.
  const auto revision = [&](int series) {
    return graph.FindSeries(series)->pointsRevision.Value();
  };
  const std::vector<SOperationCase> cases = {
      {"[38]", [](CGraphModel& g) { g.InvokeMethod38(0, 2, 1.0, 1.0); }, ""},
      {"[42]", [](CGraphModel& g) { g.InvokeMethod42(0, 4); }, ""},
      {"[24]", [](CGraphModel& g) { g.InvokeMethod24("Base", 0, 3); }, ""},
      {"[9]", [](CGraphModel& g) { g.AddSeries("Base", 0, 0, nullptr, nullptr); }, ""},
  };
  for (const SOperationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one graph, so the revision is read again before each. For [9] the replacing
    // series must also differ from the one it replaces, or a drawing kept by revision would look
    // current.
    const auto before = revision(0);
    c.operation(graph);
    EXPECT_NE(revision(0), before);
  }
  const auto before = revision(0);
  graph.InvokeMethod43(0, "CS");
  graph.SetSeriesColor(0, 0xFF);
  EXPECT_EQ(revision(0), before) << "a name or a colour leaves the points as drawn";
}
