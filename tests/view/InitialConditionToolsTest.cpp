// The initial-condition tools over a 6 x 11 case whose outer ring carries the boundary code:
// values set over a rectangle, the whole domain and inside a polygon, each one step of Undo;
// node types with the cells rebuilt; the input mode each variable asks with; polygons drawn,
// closed, picked, deleted and saved; interpolation along I and J; the commands each displayed
// variable enables.

#include "view/InitialConditionTools.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BoundaryToolsCase.h"
#include "dialogs/InitialConditionDialogsHost.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/MonitorPointIndexing.h"
#include "view/PlaneRebuildHost.h"
#include "view/ToolMode.h"
#include "view/UndoHistory.h"
#include "view/tools/ToolTable.h"

namespace {

class CRecordingValueDialogs : public IInitialConditionDialogsHost {
 public:
  // Logs the caption and input mode, then hands out the oldest queued answer. An empty queue and a
  // queued Cancel both come back as no value, so a test that forgets its answer behaves as if the
  // user had cancelled.
  std::optional<InputValueChoice> RunInputValue(const std::string& caption,
                                                int inputMode) override {
    calls.push_back(caption + " / mode " + std::to_string(inputMode));
    if (answers.empty()) return std::nullopt;
    const std::optional<InputValueChoice> answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Numbers are written in the stream's default format, so zero totals read "volumes 0 0 0", the
  // text one test compares against.
  void RunBedChangeVolume(double deposition, double erosion, double area) override {
    std::ostringstream text;
    text << "volumes " << deposition << " " << erosion << " " << area;
    calls.push_back(text.str());
  }
  // The tests use operation 0 to set the value, 1 to add it and 2 to multiply by it.
  void Answer(double value, int op = 0) { answers.push_back(InputValueChoice{value, op}); }
  void Cancel() { answers.push_back(std::nullopt); }

  std::deque<std::optional<InputValueChoice>> answers;
  std::vector<std::string> calls;
};

// Adds the initial-condition tools, an undo history and scripted dialogs to the shared boundary
// case. Tests queue answers first, then run commands or call the tools at window points, and
// finally compare values, node codes and undo records.
class InitialConditionToolsTest : public BoundaryToolsCase {
 protected:
  InitialConditionToolsTest() {
    tools.Register(router);
    tools.RegisterTools(table);
  }

  // The case shown with `name` (of `parent`) displayed.
  bool ShowVariable(const std::string& name, const std::string& parent = "") {
    // The case must be shown before a variable can be displayed from it. Tests assert the result,
    // since the helpers below rely on loaded data.
    if (!Show()) return false;
    Display(name, parent);
    return true;
  }
  // Name and parent are both stored before the refresh, which would otherwise work with a
  // half-changed selection.
  void Display(const std::string& name, const std::string& parent = "") {
    settings.variableName = name;
    settings.variableParent = parent;
    display.RefreshVariableDisplay();
  }
  // Looks for a plain variable first and then for a component of the parent field. It gives null
  // if neither exists, and the helpers below do not check for that, so they need a displayed name
  // that has values.
  CVariable* Values() {
    if (CVariable* v = Data()->PeekVariable(settings.variableName)) return v;
    CField* field = Data()->PeekField(settings.variableParent);
    return field ? field->GetComponent(settings.variableName) : nullptr;
  }
  // Values are stored row by row with i running fastest: node (2, 3) in the 6-wide grid is index 3
  // x 6 + 2 = 20.
  double Value(int i, int j) { return Values()->GetValue(j * kNI + i); }
  std::vector<double> Row(int j) {
    std::vector<double> row;
    for (int i = 0; i < kNI; ++i) row.push_back(Value(i, j));
    return row;
  }
  // Returns a copy, so a snapshot taken before an edit is not altered by it.
  std::vector<double> AllValues() {
    const auto& v = Values()->GetValues();
    return {v.begin(), v.end()};
  }
  // Writes straight into the data, bypassing the tools, so preparing values this way adds no undo
  // record.
  void SetValue(int i, int j, double value) { Values()->SetValue(j * kNI + i, value); }
  // The second corner opens the value dialog, so its answer has to be queued before this is
  // called.
  void Rectangle(int i1, int j1, int i2, int j2) {
    router.Execute(kDefineRectangularRegion);
    tools.RectangleAt(AtNode(i1, j1));
    tools.RectangleAt(AtNode(i2, j2));
  }
  // A polygon through the model points, closed at the last one.
  void DrawPolygon(const std::vector<std::pair<double, double>>& points) {
    router.Execute(kDefinePolygon);
    // Stops one short of the end because the last point goes to the closing call: four points make
    // three clicks and a close. The list must hold at least one point.
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
      tools.DefinePolygonAt(At(points[k].first, points[k].second));
    tools.ClosePolygonAt(At(points.back().first, points.back().second));
  }
  // A square of model points around nodes (1..3, 2..4).
  std::vector<std::pair<double, double>> SquareAroundBlock() {
    // The corners sit one model unit outside the outer nodes, which keeps those nodes clearly
    // inside instead of on an edge where the result could go either way.
    const CMeshNode& a = Mesh()->Node(1, 2);
    const CMeshNode& b = Mesh()->Node(3, 4);
    return {{a.x - 1, a.y - 1}, {b.x + 1, a.y - 1}, {b.x + 1, b.y + 1}, {a.x - 1, b.y + 1}};
  }
  bool Enabled(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsEnabled();
  }
  bool Checked(int id) {
    CCmdUI ui(id);
    router.Update(ui);
    return ui.IsChecked();
  }
  // The cells a mesh of the same nodes and codes is built with.
  int CellsOfCodes() {
    // Builds a separate mesh from a copy of the nodes, giving a cell count that does not depend on
    // the tool having rebuilt the displayed mesh.
    CMeshBlock fresh;
    fresh.SetUp("fresh", 0, kNI, kNJ, 1,
                LargeVector<CMeshNode>(Mesh()->Nodes().begin(), Mesh()->Nodes().end()));
    fresh.BuildCellList();
    return fresh.cellCount;
  }
  int Records() { return Case()->UndoRecords().GetCount(); }

  CMonitorPointIndexing monitors{context, state};
  CNoPlaneRebuild planes;
  // The history and the tools are handed the members declared above them, so this order must be
  // kept.
  CUndoHistory history{context, state, toolState, monitors, reload, display, planes};
  CRecordingValueDialogs dialogs;
  CInitialConditionTools tools{context, state, toolState, history, display, dialogs};
  CCommandRouter router;
  CToolTable table;
};

}  // namespace

TEST_F(InitialConditionToolsTest, PlusOverTheWholeMeshRaisesEveryValueAndOneUndoRestoresThem) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  const std::vector<double> before = AllValues();
  dialogs.Answer(0.5, 1);
  Rectangle(kNI - 1, kNJ - 1, 0, 0);  // corners in any order
  EXPECT_EQ(dialogs.calls, std::vector<std::string>{"Set Values for Bed Roughness / mode 0"});
  for (std::size_t k = 0; k < before.size(); ++k) ASSERT_DOUBLE_EQ(AllValues()[k], before[k] + 0.5);
  EXPECT_EQ(history.Counters().m_nEditCount, 1);
  ASSERT_NE(Case()->GetUndoRecord("Edit_1"), nullptr);
  // The record kind tells edits apart: the tests expect 10 for values over a rectangle, 11 for
  // values in a polygon and 12 for node codes.
  EXPECT_EQ(Case()->GetUndoRecord("Edit_1")->kind, 10);
  EXPECT_EQ(toolState.m_nRectangleStage, 0);
  EXPECT_FALSE(Highlighted());

  history.OnUndo();
  EXPECT_EQ(AllValues(), before);
}

TEST_F(InitialConditionToolsTest, MultiplyByZeroSetsTheBlockAndWidensTheRangeNeverNarrowing) {
  ASSERT_TRUE(ShowVariable("Initial Bed Elevation"));
  // Remembered to show that the display range can grow but does not shrink: the zeros pull the
  // minimum down while the maximum stays.
  const double shownMax = Layer()->GetDisplayMax();
  dialogs.Answer(0.0, 2);
  Rectangle(1, 1, 2, 3);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(Value(i, j), 0.0);
  // Node (3, 1) is one column outside the block and keeps its 9.8.
  EXPECT_EQ(Value(3, 1), 10.0 - 0.5 + 0.3);
  EXPECT_LE(Layer()->GetDisplayMin(), 0.0);
  EXPECT_EQ(Layer()->GetDisplayMax(), shownMax);
  EXPECT_LE(Values()->GetRangeMin(), 0.0) << "the second range follows the layer's";
}

TEST_F(InitialConditionToolsTest, CancelChangesNoValueCounterOrRecordAndEndsTheHighlight) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  const std::vector<double> before = AllValues();
  dialogs.Cancel();
  Rectangle(1, 1, 3, 3);
  // The whole-domain command asks through the same dialog, so it needs a Cancel of its own.
  dialogs.Cancel();
  router.Execute(kSetValuesForWholeDomain);
  EXPECT_EQ(AllValues(), before);
  EXPECT_EQ(history.Counters().m_nEditCount, 0);
  EXPECT_EQ(Records(), 0);
  EXPECT_FALSE(Highlighted());
  EXPECT_EQ(toolState.m_nRectangleStage, 0);
}

TEST_F(InitialConditionToolsTest, TheFirstCornerIsHighlightedAloneUntilTheSecond) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  router.Execute(kDefineRectangularRegion);
  tools.RectangleAt(AtNode(2, 3));
  EXPECT_TRUE(Highlighted());
  // The block is given as first and last i, then first and last j, counted from 1. Node (2, 3)
  // counted from 0 therefore reads 3, 3, 4, 4.
  EXPECT_EQ(SelectedBlock(), (std::vector<int>{3, 3, 4, 4}));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(InitialConditionToolsTest, BoundaryNodeOnAFiveByFiveBlockRingsItAndKillsItsInterior) {
  ASSERT_TRUE(ShowVariable("Nodal Boundary ID"));
  const int cellsBefore = Mesh()->cellCount;
  dialogs.Answer(-20000.0);
  // Columns 0 to 4 and rows 2 to 6 hold 25 nodes: an outline of 16 that takes the code entered and
  // an interior of 3 x 3 = 9 that goes dead.
  Rectangle(0, 2, 4, 6);
  EXPECT_EQ(dialogs.calls.back(), "Set Values for Nodal Boundary ID / mode 3");
  int special = 0, dead = 0;
  for (int j = 2; j <= 6; ++j)
    for (int i = 0; i <= 4; ++i) {
      const int code = Mesh()->Node(i, j).code;
      // Each comparison adds 1 when it is true, so both counts come from a single pass.
      special += code == -20000;
      dead += code == -10000;
    }
  EXPECT_EQ(special, 16);
  EXPECT_EQ(dead, 9);
  EXPECT_EQ(Case()->GetUndoRecord("Edit_1")->kind, 12);
  // The cells are those of the new codes: the ones at the dead interior go.
  EXPECT_EQ(Mesh()->cellCount, CellsOfCodes());
  // The 9 interior nodes touch 4 x 4 = 16 cells, so more than 9 cells must go.
  EXPECT_LT(Mesh()->cellCount, cellsBefore - 9);
  EXPECT_EQ(Layer()->GetCellCount(), Mesh()->cellCount);

  // Code 0 is applied evenly, with no ring and interior, so the dead nodes come back to life along
  // with their cells.
  dialogs.Answer(0.0);
  Rectangle(0, 2, 4, 6);
  for (int j = 2; j <= 6; ++j)
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(Mesh()->Node(i, j).code, 0) << i << " " << j;
  EXPECT_EQ(Mesh()->cellCount, CellsOfCodes());
  EXPECT_GE(Mesh()->cellCount, cellsBefore);
  history.OnUndo();
  // Node (2, 4) is the centre of the block. One undo takes back the second edit alone, so it is
  // dead again as the first edit left it.
  EXPECT_EQ(Mesh()->Node(2, 4).code, -10000);
}

TEST_F(InitialConditionToolsTest, EachVariableAsksInItsOwnModeAndTakesTheItemsValue) {
  ASSERT_TRUE(Show());
  Data()->AddVariable("Bed Erodibility", 30, kNI, kNJ, 1);
  // Filled with 1 so that node (3, 3), outside the edited block, differs from both answers used
  // below.
  for (int n = 0; n < kNI * kNJ; ++n) Data()->GetVariable("Bed Erodibility")->SetValue(n, 1.0);
  Data()->AddField("Layer Sample", 31, 3, kNI, kNJ, 1);
  for (int c = 0; c < 3; ++c)
    Data()->GetField("Layer Sample")->GetComponent(c)->SetName("Layer " + std::to_string(c + 1));
  // Mode 2 goes with Bed Erodibility, mode 1 with a component of Layer Sample and mode 0 with an
  // ordinary variable. The cases run on the same data, so the second one overwrites the values set
  // by the first.
  const struct {
    const char* name;
    const char* parent;
    double answer;
    const char* asked;
  } cases[] = {
      {"Bed Erodibility", "", 0.0, "Set Values for Bed Erodibility / mode 2"},
      {"Bed Erodibility", "", -2.0, "Set Values for Bed Erodibility / mode 2"},
      {"Layer 2", "Layer Sample", 3.0, "Set Values for Layer 2 / mode 1"},
      {"Initial Water Surface", "", 11.0, "Set Values for Initial Water Surface / mode 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    Display(c.name, c.parent);
    // Cleared so that the comparison below sees the dialog of this case alone.
    dialogs.calls.clear();
    dialogs.Answer(c.answer);
    Rectangle(1, 1, 2, 2);
    EXPECT_EQ(dialogs.calls, std::vector<std::string>{c.asked});
    EXPECT_EQ(Value(1, 1), c.answer);
    EXPECT_EQ(Value(2, 2), c.answer);
    EXPECT_NE(Value(3, 3), c.answer);
  }
  // The polygon's close never offers node types.
  Display("Nodal Boundary ID");
  EXPECT_FALSE(Enabled(kDefinePolygon));
}

TEST_F(InitialConditionToolsTest, ANameWithNoValuesBehindItChangesAndRecordsNothing) {
  ASSERT_TRUE(ShowVariable("Layer 9", "Layer Thickness"));  // no such layer in this case
  // An answer is ready, so it is the missing data and not a Cancel that stops the edit.
  dialogs.Answer(1.0);
  router.Execute(kSetValuesForWholeDomain);
  EXPECT_EQ(history.Counters().m_nEditCount, 0);
  EXPECT_EQ(Records(), 0);
  EXPECT_FALSE(Highlighted());
}

TEST_F(InitialConditionToolsTest, ClosingAPolygonSetsTheValueInsideButNotOnDeadNodes) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  // The middle of the square is made dead, so of its 3 x 3 nodes 8 take the value and this one
  // keeps 0.03.
  ASSERT_TRUE(Mesh()->SetNodeCode(Mesh()->NodeIndex(2, 3), -10000));
  dialogs.Answer(0.035);
  DrawPolygon(SquareAroundBlock());
  int set = 0;
  for (int j = 0; j < kNJ; ++j)
    for (int i = 0; i < kNI; ++i) {
      const bool inside = i >= 1 && i <= 3 && j >= 2 && j <= 4 && !(i == 2 && j == 3);
      EXPECT_EQ(Value(i, j), inside ? 0.035 : 0.03) << i << " " << j;
      set += inside;
    }
  EXPECT_EQ(set, 8);
  EXPECT_EQ(Case()->GetUndoRecord("Edit_1")->kind, 11);
  EXPECT_EQ(toolState.m_nToolMode, kToolNone);
  EXPECT_EQ(toolState.m_bPolygonStarted, 0);
  EXPECT_EQ(toolState.m_nToolStage, 0);
  // The polygon outlives the edit with its three clicked points and the closing one.
  EXPECT_EQ(Layer()->GetPolygons().GetCurrent()->GetVertexCount(), 4);
  history.OnUndo();
  EXPECT_EQ(Value(1, 2), 0.03);
}

TEST_F(InitialConditionToolsTest, ClosingWithCancelOrWithBedChangeRecordsNothingAndEndsTheTool) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  dialogs.Cancel();
  DrawPolygon(SquareAroundBlock());
  EXPECT_EQ(Value(2, 3), 0.03);
  EXPECT_EQ(Records(), 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolNone);

  Data()->AddVariable("Bed Change", 40, kNI, kNJ, 1);
  // Gives the nodes inside the square a nonzero change, so that the computed volumes cannot all be
  // zero.
  for (int j = 2; j <= 4; ++j)
    for (int i = 1; i <= 3; ++i) Data()->GetVariable("Bed Change")->SetValue(j * kNI + i, 0.5);
  Display("Bed Change");
  dialogs.calls.clear();
  // No answer is queued because closing over Bed Change asks for no value: it reports volumes and
  // leaves the data without an undo record.
  DrawPolygon(SquareAroundBlock());
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].rfind("volumes ", 0), 0u);
  EXPECT_NE(dialogs.calls[0], "volumes 0 0 0");
  EXPECT_EQ(Records(), 0);
  EXPECT_EQ(toolState.m_nToolMode, kToolNone);
  EXPECT_EQ(toolState.m_bPolygonStarted, 0);

  // Picking it again shows what was computed; empty space shows nothing.
  const std::string shown = dialogs.calls[0];
  const CMeshNode& inside = Mesh()->Node(2, 3);
  tools.SelectPolygonAt(At(inside.x, inside.y));
  tools.SelectPolygonAt(AtNode(5, 10));
  // Two entries, one from closing and one from the pick inside. The pick at node (5, 10) falls
  // outside the square and adds none.
  EXPECT_EQ(dialogs.calls, (std::vector<std::string>{shown, shown}));
}

TEST_F(InitialConditionToolsTest, UndoAPolygonPointDropsTheLastVertexAndIsOffWithNone) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  router.Execute(kDefinePolygon);
  EXPECT_TRUE(Checked(kDefinePolygon));
  EXPECT_FALSE(Enabled(kUndoPolygonPoint));
  for (const auto& p : {AtNode(1, 1), AtNode(3, 1), AtNode(3, 3)}) tools.DefinePolygonAt(p);
  EXPECT_TRUE(Enabled(kUndoPolygonPoint));
  router.Execute(kUndoPolygonPoint);
  EXPECT_EQ(Layer()->GetPolygons().GetCurrent()->GetVertexCount(), 2);
  // While points are being added the stage matches the number of vertices left, here two of the
  // three.
  EXPECT_EQ(toolState.m_nToolStage, 2);
  router.Execute(kUndoPolygonPoint);
  router.Execute(kUndoPolygonPoint);
  EXPECT_FALSE(Enabled(kUndoPolygonPoint));
  // Run once more with nothing left, to show that the stage stops at 0 and does not go negative.
  router.Execute(kUndoPolygonPoint);
  EXPECT_EQ(toolState.m_nToolStage, 0);
}

TEST_F(InitialConditionToolsTest, DeletingThePolygonBeingDefinedEndsItsDefinition) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  router.Execute(kDefinePolygon);
  // All four points are plain clicks, so the polygon is still open when the delete tool is used on
  // it.
  for (const auto& p : SquareAroundBlock()) tools.DefinePolygonAt(At(p.first, p.second));
  router.Execute(kDeletePolygon);
  const CMeshNode& inside = Mesh()->Node(2, 3);
  // The question is put during the call below, so the reply has to be queued first. No leaves the
  // definition running.
  platform.QueueAnswer(MessageAnswer::No);
  tools.DeletePolygonAt(At(inside.x, inside.y));
  EXPECT_EQ(platform.Messages().back().text, "Do you want to delete this polygon?");
  EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-Delete Polygon");
  EXPECT_EQ(toolState.m_bPolygonStarted, 1);
  platform.QueueAnswer(MessageAnswer::Yes);
  tools.DeletePolygonAt(At(inside.x, inside.y));
  EXPECT_EQ(Layer()->GetPolygons().GetCount(), 0);
  EXPECT_EQ(toolState.m_bPolygonStarted, 0);

  // A new definition must start from an empty polygon: one click gives one polygon with one
  // vertex, and nothing carries over from the deleted one.
  router.Execute(kDefinePolygon);
  tools.DefinePolygonAt(AtNode(1, 1));
  EXPECT_EQ(Layer()->GetPolygons().GetCount(), 1);
  EXPECT_EQ(Layer()->GetPolygons().GetCurrent()->GetVertexCount(), 1);
}

TEST_F(InitialConditionToolsTest, SaveAPolygonWritesTheReportWhereTheDialogSays) {
  ASSERT_TRUE(ShowVariable("Bed Roughness"));
  // Cancelling the value still leaves the closed polygon in place, which is what there is to save.
  dialogs.Cancel();
  // The coordinates show how numbers are written: 10.0 comes out as 10 and 7.25 keeps its
  // decimals.
  DrawPolygon({{1.5, 2.0}, {10.0, 2.0}, {10.0, 7.25}});
  const std::string path = folder.File("polygon.txt");
  // The save dialog takes its file name from this queue, so it must be filled before the command
  // runs.
  platform.QueueFileName(path);
  router.Execute(kSavePolygon);
  ASSERT_FALSE(platform.FileDialogs().empty());
  const FileDialogRecord& asked = platform.FileDialogs().back();
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.request.title, "Save Polygon Information");
  EXPECT_EQ(asked.request.filter, "Text Files (*.txt)|*.txt||");
  EXPECT_EQ(asked.request.defaultExtension, "TXT");
  EXPECT_EQ(CTempFolder::Read(path),
            "-----Polygon-1-----\n"
            "\n"
            "     X             Y\n"
            "1.5\t2\n"
            "10\t2\n"
            "10\t7.25\n"
            "\n"
            "Deposition (m^3) = 0\n"
            "   Erosion (m^3) = 0\n"
            "     Total (m^3) = 0\n"
            "Total Area (m^2) = 0\n"
            "Mean Depth ( m ) = 0\n"
            "\n");
}

TEST_F(InitialConditionToolsTest, TheCommandsFollowTheDisplayedVariable) {
  ASSERT_TRUE(Show());
  // The parent matters as well as the name: Layer 1 can be interpolated under Layer Thickness but
  // not under Layer Sample.
  const struct {
    const char* name;
    const char* parent;
    bool region, polygon, interpolation;
  } cases[] = {
      {"Initial Water Surface", "", true, true, true},
      {"Bed Roughness", "", true, true, true},
      {"Nodal Boundary ID", "", true, false, false},
      {"Bed Erodibility", "", true, true, false},
      {"Maximum Deposition Thickness", "", true, true, true},
      {"Layer 1", "Layer Thickness", true, true, true},
      {"Layer 1", "Layer Sample", true, true, false},
      {"Bed Change", "", false, true, false},
      {"Water Depth", "", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " of " + c.parent);
    // The settings are changed without a display refresh, so the commands have to read the current
    // names each time they are updated.
    settings.variableName = c.name;
    settings.variableParent = c.parent;
    EXPECT_EQ(Enabled(kDefineRectangularRegion), c.region);
    EXPECT_EQ(Enabled(kSetValuesForWholeDomain), c.region);
    EXPECT_EQ(Enabled(kDefinePolygon), c.polygon);
    EXPECT_EQ(Enabled(kInterpolateInI), c.interpolation);
    EXPECT_EQ(Enabled(kInterpolateInJ), c.interpolation);
  }
  // Without polygons their commands are off; one polygon turns them on.
  for (int id : {kDeletePolygon, kSelectPolygon, kShowHidePolygon, kSavePolygon})
    EXPECT_FALSE(Enabled(id)) << id;
  settings.variableName = "Bed Roughness";
  // Starting a definition already creates the polygon, before a point is clicked, and that is
  // enough to turn its commands on.
  router.Execute(kDefinePolygon);
  for (int id : {kDeletePolygon, kSelectPolygon, kShowHidePolygon, kSavePolygon})
    EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_TRUE(Checked(kShowHidePolygon));
  router.Execute(kShowHidePolygon);
  EXPECT_FALSE(Checked(kShowHidePolygon));
  router.Execute(kInterpolateInJ);
  EXPECT_TRUE(Checked(kInterpolateInJ));
  EXPECT_FALSE(Checked(kInterpolateInI));

  // With no data loaded the commands go off, even though a polygon exists and the displayed
  // variable would allow them.
  settings.dataLoaded = 0;
  for (int id : {kDefineRectangularRegion, kSetValuesForWholeDomain, kDefinePolygon, kDeletePolygon,
                 kSelectPolygon, kUndoPolygonPoint, kShowHidePolygon, kSavePolygon, kInterpolateInI,
                 kInterpolateInJ})
    EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(InitialConditionToolsTest, InterpolationFillsEachRowByDistanceInOneUndoableEdit) {
  ASSERT_TRUE(ShowVariable("Initial Water Surface"));
  // Fixed values go in columns 0 and 4 of each row, so rows outside the picks would change too if
  // the tool went beyond its range.
  for (int j = 0; j < kNJ; ++j) {
    SetValue(0, j, 0.0);
    SetValue(4, j, 10.0);
  }
  const std::vector<double> before = AllValues();
  router.Execute(kInterpolateInI);
  tools.InterpolateAt(AtNode(4, 5), 0);  // picks in any order
  tools.InterpolateAt(AtNode(0, 2), 0);
  for (int j = 2; j <= 5; ++j)
    EXPECT_EQ(Row(j), (std::vector<double>{0.0, 2.5, 5.0, 7.5, 10.0, 12.0})) << j;
  EXPECT_EQ(Row(1), (std::vector<double>{0.0, 12.0, 12.0, 12.0, 10.0, 12.0}));
  EXPECT_EQ(history.Counters().m_nEditCount, 1);
  EXPECT_EQ(toolState.m_nToolStage, 0);
  history.OnUndo();
  EXPECT_EQ(AllValues(), before);

  // One column wide: nothing along I, the column filled along J.
  SetValue(2, 0, 0.0);
  SetValue(2, 4, 4.0);
  tools.InterpolateAt(AtNode(2, 0), 0);
  tools.InterpolateAt(AtNode(2, 4), 0);
  EXPECT_EQ(Value(2, 2), 12.0);
  tools.InterpolateAt(AtNode(2, 4), 1);
  tools.InterpolateAt(AtNode(2, 0), 1);
  // Along J the ends 0 and 4 are four rows apart, which gives row j the value j.
  for (int j = 0; j <= 4; ++j) EXPECT_DOUBLE_EQ(Value(2, j), j * 1.0);
}

TEST_F(InitialConditionToolsTest, UnequallySpacedNodesFollowTheCumulativeDistance) {
  GeometryFileContent content = Mesh2D(kNI, kNJ);
  // From column 0 to column 4 the distance is 10 and the value also rises by 10, so each node
  // should read its own offset. Interpolating by index would give 2.5 in column 1 instead of 1.
  const double xs[kNI] = {0.0, 1.0, 4.0, 9.0, 10.0, 20.0};
  for (int j = 0; j < kNJ; ++j)
    for (int i = 0; i < kNI; ++i)
      content.nodes[static_cast<std::size_t>(j) * kNI + i].x = 1000 + xs[i];
  // The altered mesh must be on disk before activation, which reads the geometry from this path.
  WriteMesh(GeometryPath(), content);
  ASSERT_EQ(activation.ActivateDataSet(1, GeometryPath(), 1), 1);
  Display("Initial Water Surface");
  SetValue(0, 3, 0.0);
  SetValue(4, 3, 10.0);
  tools.InterpolateAt(AtNode(0, 3), 0);
  tools.InterpolateAt(AtNode(4, 3), 0);
  EXPECT_EQ(Row(3), (std::vector<double>{0.0, 1.0, 4.0, 9.0, 10.0, 12.0}));
}
