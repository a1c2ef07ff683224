// The boundary-conditions list over strings in memory: the rows' texts, the selection a click
// makes, the sheet that "Edit BC" opens, and what "Delete BC" removes from the case.

#include "dialogs/BoundaryListValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoundaryListCase.h"
#include "RecordingSheetRunner.h"
#include "SettingsScope.h"
#include "project/Project.h"

namespace {

using Row = CBoundaryListValues::Row;
using Range = CBoundaryListCase::Range;

// An inlet up column 0, an outlet along the last row and an inlet up the last column of a
// 5 x 11 mesh.
const BoundaryString kFirstInlet{1, 0, 0, 0, 4, 2, 1, 150.0, 0.0};
// The values stand in the order kind, start, end, flow type, sediment type, value and angle, with
// node indices from zero: 0, 10 shows as "(1,11)". The sediment type of 3 is set on purpose, since
// an outlet's row must leave that text empty.
const BoundaryString kOutlet{2, 0, 10, 4, 10, 1, 3, 12.5, 0.0};
// 0.000125 is 1.25e-4, the smallest power of ten that general notation still writes without an
// exponent, so the row shows it as typed.
const BoundaryString kSecondInlet{1, 4, 2, 4, 8, 3, 2, 0.000125, 45.5};
// Along row 0 from the first inlet's corner node.
const BoundaryString kCornerOutlet{2, 0, 0, 4, 0, 2, 0, 3.0, 0.0};

// Each test fills `boundary`, builds the values over its main group and store, and lets `runner`
// stand in for the sheets, so that what "Edit BC" would open is recorded and nothing appears on
// screen.
class BoundaryListValues : public testing::Test {
 protected:
  // The result points into the fixture's group and store and doesn't hold rows of its own making,
  // so a test may change the group through it and look at `boundary` afterwards. Without a
  // project, a deletion has only the store to work with.
  CBoundaryListValues MakeValues(CProject* project = nullptr) {
    return CBoundaryListValues(&boundary.Main(), "Case-1", "river", project, &boundary.store);
  }

  CSettingsScope settings;
  CBoundaryListCase boundary;
  CRecordingSheetRunner runner;
};

}  // namespace

// The three strings cover both kinds, three flow types and two sediment types. The number before
// the kind is the place in the list, counted over inlets and outlets together, so the second inlet
// is "3. Inlet".
TEST_F(BoundaryListValues, RowsShowEachStringsPositionRangeAndConditionInListOrder) {
  boundary.Fill({kFirstInlet, kOutlet, kSecondInlet});
  const std::vector<Row> expected = {
      {"1. Inlet", "(1,1)", "(1,5)", "Total Discharge", "150", "0", "Bed Load"},
      {"2. Outlet", "(1,11)", "(5,11)", "Water Level", "12.5", "0", ""},
      {"3. Inlet", "(5,3)", "(5,9)", "Hydrograph", "0.000125", "45.5", "Suspended Load"},
  };
  EXPECT_EQ(MakeValues().Rows(), expected);
  EXPECT_EQ(MakeValues().Caption(), "Boundary Conditions (Case-1)");
}

TEST_F(BoundaryListValues, AStringOfNoKindHasNoLabelButKeepsItsPlace) {
  // The middle string carries flow type 2 and sediment type 1, which would give texts on an inlet.
  // With kind 0 the label and both type texts are empty, while the range and the value 7 still
  // show. The outlet after it is numbered 3, because a row without a label still counts.
  boundary.Fill({kFirstInlet, {0, 4, 2, 4, 8, 2, 1, 7.0, 0.0}, kOutlet});
  const std::vector<Row> rows = MakeValues().Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], (Row{"", "(5,3)", "(5,9)", "", "7", "0", ""}));
  EXPECT_EQ(rows[2][0], "3. Outlet");
}

// A type code has a meaning only together with its kind: 1 is "Specific Discharge" on an inlet and
// "Water Level" on an outlet. Sediment texts belong to kind 1 alone. The codes just outside each
// range, 0 and 4 for inlets and 5 for outlets, must give empty texts.
TEST_F(BoundaryListValues, TypeTextsFollowTheKindAndLeaveUnknownCodesEmpty) {
  const struct {
    int kind, type;
    const char* flow;
    const char* sediment;
  } cases[] = {
      {1, 0, "", ""},
      {1, 1, "Specific Discharge", "Bed Load"},
      {1, 2, "Total Discharge", "Suspended Load"},
      {1, 3, "Hydrograph", "Total Load"},
      {1, 4, "", ""},
      {2, 1, "Water Level", ""},
      {2, 2, "Open Boundary", ""},
      {2, 3, "Rating Curve", ""},
      {2, 4, "Stage Hydrograph", ""},
      {2, 5, "", ""},
      {0, 1, "", ""},
      {-2, 2, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", type " << c.type);
    EXPECT_EQ(CBoundaryListValues::FlowTypeText(c.kind, c.type), c.flow);
    EXPECT_EQ(CBoundaryListValues::SedimentTypeText(c.kind, c.type), c.sediment);
  }
}

// General notation keeps six significant digits and drops trailing zeros. 1234567 needs seven
// digits before the point, so it turns into 1.23457e+06, while 150.0 loses its decimals. Value and
// angle go through the same cases, as both columns follow one format.
TEST_F(BoundaryListValues, ValueAndAngleAreShownInGeneralNotation) {
  CNodeStringSegment segment;
  segment.kind = 1;
  const struct {
    double value;
    const char* text;
  } cases[] = {{150.0, "150"}, {0.0, "0"}, {-2.75, "-2.75"}, {1234567.0, "1.23457e+06"}};
  for (const auto& c : cases) {
    segment.bcValue = segment.flowAngle = c.value;
    const Row row = CBoundaryListValues::RowOf(segment, 1);
    EXPECT_EQ(row[4], c.text);
    EXPECT_EQ(row[5], c.text);
  }
}

// Before the first click nothing is selected and the buttons are off. A click on a valid row sets
// the string, the row and the buttons together.
TEST_F(BoundaryListValues, AClickSelectsTheStringOfItsRowAndTheButtonsFollow) {
  boundary.Fill({kFirstInlet, kOutlet, kSecondInlet});
  CBoundaryListValues values = MakeValues();
  EXPECT_FALSE(values.AreButtonsEnabled());
  EXPECT_EQ(values.SelectedString(), nullptr);

  values.OnClickList(1);
  EXPECT_EQ(values.SelectedString(), boundary.At(1));
  EXPECT_EQ(values.SelectedRow(), 1);
  EXPECT_TRUE(values.AreButtonsEnabled());

  // -1 and 3 lie just outside the rows 0 to 2. The first of them has to undo the selection of row
  // 1, so a click on empty space clears an earlier choice and doesn't keep it.
  for (int row : {-1, 3}) {
    values.OnClickList(row);
    EXPECT_EQ(values.SelectedString(), nullptr);
    EXPECT_EQ(values.SelectedRow(), -1);
    EXPECT_FALSE(values.AreButtonsEnabled());
  }
}

// The selected string's kind decides caption and mode: an inlet opens mode 0, an outlet mode 1.
// Both sheets get the segment itself, so edits made there act on the string in the list.
TEST_F(BoundaryListValues, EditOpensTheInletOrOutletSheetWithTheCaseInItsCaption) {
  boundary.Fill({kFirstInlet, kOutlet});
  CProject project;
  CBoundaryListValues values = MakeValues(&project);

  values.OnClickList(0);
  EXPECT_TRUE(values.OnEditBC(runner));
  values.OnClickList(1);
  // The runner's answer becomes the result of `OnEditBC`. The second call therefore returns false
  // although its sheet did open, which the count of two openings below confirms.
  runner.answer = false;
  EXPECT_FALSE(values.OnEditBC(runner));

  ASSERT_EQ(runner.openings.size(), 2u);
  EXPECT_EQ(runner.openings[0].caption, "Inlet B.C.---Case-1");
  EXPECT_EQ(runner.openings[0].mode, 0);
  EXPECT_EQ(runner.openings[0].segment, boundary.At(0));
  EXPECT_EQ(runner.openings[1].caption, "Outlet B.C.---Case-1");
  EXPECT_EQ(runner.openings[1].mode, 1);
  EXPECT_EQ(runner.openings[1].segment, boundary.At(1));
  for (const auto& opening : runner.openings) {
    EXPECT_EQ(opening.projectName, "river");
    EXPECT_EQ(opening.project, &project);
  }
}

// Two different reasons lead to the same refusal: at first no row has been clicked, then row 1 is
// selected but its kind is 0, for which there is no sheet.
TEST_F(BoundaryListValues, EditOpensNothingWithoutASelectedInletOrOutlet) {
  boundary.Fill({kFirstInlet, {0, 4, 2, 4, 8}});
  CBoundaryListValues values = MakeValues();
  EXPECT_FALSE(values.OnEditBC(runner));
  values.OnClickList(1);
  EXPECT_FALSE(values.OnEditBC(runner));
  EXPECT_TRUE(runner.openings.empty());
}

// The selected string lies between two others, so the test notices a deletion that takes the wrong
// neighbour as well as one that takes too much.
TEST_F(BoundaryListValues, DeleteRemovesTheSelectedStringWithItsCompanionsOnly) {
  boundary.Fill({kFirstInlet, kSecondInlet, kOutlet});
  CBoundaryListValues values = MakeValues();
  values.OnClickList(1);
  EXPECT_TRUE(values.OnDeleteBC());

  EXPECT_EQ(CBoundaryListCase::Ranges(boundary.Main()),
            (std::vector<Range>{{0, 0, 0, 4}, {0, 10, 4, 10}}));
  // After the deletion each companion group holds only the first inlet's range. The outlet has no
  // entry there, so the second inlet's companion is the one that went.
  for (CNodeStringGroup* group : {&boundary.WaterQuality(), &boundary.Chemical()})
    EXPECT_EQ(CBoundaryListCase::Ranges(*group), (std::vector<Range>{{0, 0, 0, 4}}));
  // The rows come from the group as it is now: the same object that listed three strings lists
  // two, and the outlet moves from number 3 to number 2.
  const std::vector<Row> rows = values.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "1. Inlet");
  EXPECT_EQ(rows[1][0], "2. Outlet");

  // Nothing is selected any more, though the buttons stay as the last click left them.
  EXPECT_EQ(values.SelectedString(), nullptr);
  // An enabled button is thus no proof of a selection. Both handlers have to check for a selected
  // string themselves, and the calls below show that they return false and leave the two strings
  // in place.
  EXPECT_TRUE(values.AreButtonsEnabled());
  EXPECT_FALSE(values.OnDeleteBC());
  EXPECT_FALSE(values.OnEditBC(runner));
  EXPECT_EQ(boundary.Main().GetSegmentCount(), 2);
}

// The inlet runs from (0,0) to (0,4) and the outlet from (0,0) to (4,0). A search by start point
// would meet the inlet first and delete it, although row 1 was clicked.
TEST_F(BoundaryListValues, DeleteTakesTheClickedStringNotAnotherAtItsStartPoint) {
  // Both strings start at the corner node (1,1).
  boundary.Fill({kFirstInlet, kCornerOutlet});
  CBoundaryListValues values = MakeValues();
  values.OnClickList(1);
  ASSERT_TRUE(values.OnDeleteBC());
  EXPECT_EQ(CBoundaryListCase::Ranges(boundary.Main()), (std::vector<Range>{{0, 0, 0, 4}}));
  // The inlet's companions share no range with the outlet and stay.
  EXPECT_EQ(boundary.WaterQuality().GetSegmentCount(), 1);
  EXPECT_EQ(boundary.Chemical().GetSegmentCount(), 1);
}

// With a project present, its picking state may hold the address of the string being deleted. The
// deletion has to clear that pointer as well, or later picking commands would work on a string
// that has left the group.
TEST_F(BoundaryListValues, DeleteThroughTheProjectLeavesNoCurrentStringPointingAtIt) {
  boundary.Fill({kFirstInlet, kSecondInlet, kOutlet});
  CProject project;
  // The project must share the fixture's store, so that a deletion made through it reaches the
  // same groups that the assertions read.
  project.SetDataStore(&boundary.store);
  CNodeStringSegment* second = boundary.At(1);
  project.Picking().m_pCurrentNodeString = second;
  CBoundaryListValues values = MakeValues(&project);
  values.OnClickList(1);
  ASSERT_TRUE(values.OnDeleteBC());
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr);
  // After the deletion `second` serves only as an address to search for; the test doesn't read its
  // fields any more.
  EXPECT_FALSE(boundary.Main().Contains(second));
  EXPECT_EQ(boundary.WaterQuality().GetSegmentCount(), 1);
  EXPECT_EQ(boundary.Chemical().GetSegmentCount(), 1);
}

TEST_F(BoundaryListValues, DeleteOfOneOfTwoStringsOfOneRangeTakesTheClickedOne) {
  // A file may hold a range twice: the second row's string goes, the first stays.
  for (const bool withProject : {false, true}) {
    SCOPED_TRACE(withProject ? "through the project" : "without a project");
    // Each pass builds its own case, since the deletion uses up the pair of strings and the second
    // way of deleting needs both again.
    CBoundaryListCase twice;
    twice.Fill({kFirstInlet, {2, 0, 0, 0, 4, 1, 0, 9.0, 0.0}}, false);
    CProject project;
    project.SetDataStore(&twice.store);
    // The two strings have equal ranges, so a comparison of ranges couldn't tell which one is
    // left. The address of the first string can.
    CNodeStringSegment* first = twice.At(0);
    CBoundaryListValues values(&twice.Main(), "Case-1", "river", withProject ? &project : nullptr,
                               &twice.store);
    values.OnClickList(1);
    ASSERT_TRUE(values.OnDeleteBC());
    ASSERT_EQ(twice.Main().GetSegmentCount(), 1);
    EXPECT_EQ(twice.At(0), first);
  }
}

// With neither project nor store, the values know only the main group. The inlet goes from there,
// and its water-quality companion stays because nothing leads to it.
TEST_F(BoundaryListValues, WithoutCaseDataOnlyTheStringGoes) {
  boundary.Fill({kFirstInlet, kOutlet});
  CBoundaryListValues values(&boundary.Main(), "Case-1", "river", nullptr, nullptr);
  values.OnClickList(0);
  ASSERT_TRUE(values.OnDeleteBC());
  EXPECT_EQ(boundary.Main().GetSegmentCount(), 1);
  EXPECT_EQ(boundary.WaterQuality().GetSegmentCount(), 1);
}

// A null group has to act like an empty one: no rows, no selection from a click on row 0, and
// false from both button handlers without a sheet being opened.
TEST_F(BoundaryListValues, AnEmptyOrMissingGroupListsNothingAndSelectsNothing) {
  CBoundaryListValues empty = MakeValues();
  CBoundaryListValues missing(nullptr, "Case-1", "river", nullptr, &boundary.store);
  for (CBoundaryListValues* values : {&empty, &missing}) {
    EXPECT_TRUE(values->Rows().empty());
    values->OnClickList(0);
    EXPECT_FALSE(values->AreButtonsEnabled());
    EXPECT_FALSE(values->OnEditBC(runner));
    EXPECT_FALSE(values->OnDeleteBC());
  }
  EXPECT_TRUE(runner.openings.empty());
}
