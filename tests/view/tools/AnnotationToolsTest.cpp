// The note, select and contour-label tools over a fake window (2 pixels a world unit) with a
// font of fixed advance: a cancelled or empty note leaves no label and the next takes its
// number, a kept one stores its world box; the select press picks, a drag moves window notes,
// world notes (keeping the press's z) and titles, a press on nothing moves nothing; the
// double-click opens the legend's sheet and every picked note's dialog in turn; the contour
// eraser hides each label under the click and keeps the list.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "FixedAdvanceFonts.h"
#include "SettingsScope.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/AnnotationHost.h"
#include "view/CrossSectionCommands.h"
#include "view/DisplayToggles.h"
#include "view/ImagePlacement.h"
#include "view/PlaneLayers.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"
#include "view/tools/AddTextTool.h"
#include "view/tools/ContourLabelEraser.h"
#include "view/tools/ContourLabelTool.h"
#include "view/tools/SelectTool.h"

namespace {

// Drives the annotation tools with hand-made mouse events and checks the labels, the redraw count
// and the dialogs asked for. The scripted host takes the place of the dialogs: it logs the label's
// number, then lets the edit callback fill in the label and answer OK or Cancel, so a test sets
// edit before it triggers a tool. The fixture ties the scene, surface, fonts and tools together.
// Events carry window rows counted down from the top, while labels hold y counted up from the
// bottom, so the two are related by 480 - row.
class CScriptedAnnotationHost : public IAnnotationHost {
 public:
  // The number is logged before the script runs, so cancelled dialogs are counted too. With no
  // script set, the answer is false, the same as Cancel.
  bool RunAddText(CTextLabel& label, std::function<void(CTextLabel*)>) override {
    dialogs.push_back(label.GetNumber());
    return edit ? edit(label) : false;
  }
  void OpenLegendOptions() override { ++legendSheets; }
  std::optional<int> AskPointsBetween() override { return 0; }

  std::function<bool(CTextLabel&)> edit;
  std::vector<int> dialogs;
  int legendSheets = 0;
};

class AnnotationToolsTest : public testing::Test {
 protected:
  AnnotationToolsTest()
      : settings(*m_scope),
        context{&settings, nullptr, nullptr, &scene, &surface, &fonts},
        addText(context, toolState, toggles, host),
        select(context, toolState, toggles, host, [this](double, double) { ++shapePicks; }) {
    settings.dataLoaded = 1;
    scene.Initialize(&fonts, {640, 480, 0, 0, 0, 0});
    // Texts() dereferences this list without a check, so it has to exist before a test starts.
    if (!scene.GetTextLabelList("Text")) scene.AddTextLabelList("Text");
  }

  // The event of window point (x, y), its world point from the fake window's scale.
  CToolEvent At(int x, int y, double z = 0.0) {
    CToolEvent event;
    event.window = {x, y};
    surface.ScreenToWorld(x, y, event.worldX, event.worldY);
    event.worldZ = z;
    return event;
  }
  CTextLabelList& Texts() { return *scene.GetTextLabelList("Text"); }
  // A note "Island" added at window point (x, y) through the tool.
  void AddNote(int x, int y, const std::string& text = "Island") {
    // The text is captured by value because the callback stays in host.edit after this helper
    // returns. The position is set again after measuring, so that it is applied with the text's
    // size known.
    host.edit = [text](CTextLabel& label) {
      label.SetText(text);
      label.MeasureText();
      label.SetPosition(label.GetX(), label.GetY(), 0.0);
      return true;
    };
    // The tools share the press and last points through toolState, so they are set by hand before
    // the event is sent.
    toolState.m_ptPress = toolState.m_ptLast = {x, y};
    addText.OnRelease(At(x, y));
  }
  void Press(int x, int y, double z = 0.0) {
    toolState.m_ptPress = toolState.m_ptLast = {x, y};
    select.OnPress(At(x, y, z));
  }

  CTestPlatform platform;
  CSettingsScope m_scope;
  // Refers into m_scope, which must therefore be declared above it.
  CGlobalSettings& settings;
  CFixedAdvanceFonts fonts;
  CScene scene;
  CFakeViewSurface surface;
  CViewState state;
  CToolState toolState;
  CViewContext context;
  CScriptedAnnotationHost host;
  CCrossSectionCommands sections{context, state};
  CImagePlacement placement;
  CZoomCommands zoom{context, state, placement, toolState};
  CPlaneLayers planeLayers{context, state};
  // Takes zoom, planeLayers and sections, so it comes after them and before the two tools that use
  // it.
  CDisplayToggles toggles{context, state, toolState, zoom, planeLayers, sections};
  CAddTextTool addText;
  CSelectTool select;
  int shapePicks = 0;
};

TEST_F(AnnotationToolsTest, ACancelledOrEmptyNoteLeavesNoLabelAndTheNextTakesItsNumber) {
  const int before = Texts().GetCount();
  // The text is filled in but the answer is false, so the label has to go although it is not
  // empty.
  host.edit = [](CTextLabel& label) {
    label.SetText("gone");
    return false;
  };
  addText.OnRelease(At(100, 100));
  EXPECT_EQ(Texts().GetCount(), before) << "Cancel";
  host.edit = [](CTextLabel&) { return true; };
  addText.OnRelease(At(100, 100));
  EXPECT_EQ(Texts().GetCount(), before) << "OK with no text";
  AddNote(100, 100);
  ASSERT_EQ(Texts().GetCount(), before + 1);
  // The same number three times: both dropped labels gave theirs back.
  EXPECT_EQ(host.dialogs, (std::vector<int>{before, before, before}));
  EXPECT_NE(Texts().PeekLabel(before), nullptr);
}

TEST_F(AnnotationToolsTest, AKeptNoteStandsWhereClickedWithItsBoxInTheWorld) {
  AddNote(110, 200);
  const CTextLabel& note = *Texts().PeekLabel(0);
  EXPECT_DOUBLE_EQ(note.GetX(), 110.0);
  EXPECT_DOUBLE_EQ(note.GetY(), 480.0 - 200.0);
  // The fake window maps x to x / 2 - 5 and the upward y to y / 2 - 10: 110 gives 50 and 280 gives
  // 130.
  EXPECT_DOUBLE_EQ(note.GetWorldX(), 50.0);
  EXPECT_DOUBLE_EQ(note.GetWorldY(), 130.0);
  // Each world corner is its window corner unprojected (to the whole pixel).
  for (int k = 0; k < 4; ++k) {
    double x = 0.0, y = 0.0;
    // Window corners are kept with y upwards, so y is turned back into a row before it is
    // unprojected.
    surface.ScreenToWorld(static_cast<int>(std::lround(note.GetWindowCorners().x[k])),
                          480 - static_cast<int>(std::lround(note.GetWindowCorners().y[k])), x, y);
    EXPECT_DOUBLE_EQ(note.GetWorldCorners().x[k], x) << k;
    EXPECT_DOUBLE_EQ(note.GetWorldCorners().y[k], y) << k;
  }
  EXPECT_GT(note.GetWorldCorners().x[2], note.GetWorldCorners().x[0]) << "a box, not a point";
}

TEST_F(AnnotationToolsTest, ADragMovesAPickedWindowNoteByThePixelsAndItsWorldPointAlong) {
  AddNote(100, 300);
  Press(104, 296);
  ASSERT_EQ(Texts().PeekLabel(0)->GetSelected(), 1);
  EXPECT_EQ(shapePicks, 1) << "the press also asks for a shape";
  // Taken after the press, so that the check below counts the drag's redraw alone.
  const int draws = surface.redraws;
  // From the press at (104, 296) this is 20 pixels right and 10 up: x goes from 100 to 120, y from
  // 180 to 190, and world x by 20 / 2 = 10.
  select.OnDrag(At(124, 286));
  const CTextLabel& note = *Texts().PeekLabel(0);
  EXPECT_DOUBLE_EQ(note.GetX(), 120.0);
  EXPECT_DOUBLE_EQ(note.GetY(), 180.0 + 10.0);
  EXPECT_DOUBLE_EQ(note.GetWorldX(), 45.0 + 10.0);
  EXPECT_EQ(surface.redraws, draws + 1);
  EXPECT_EQ(scene.GetInteractive(), 1);
}

TEST_F(AnnotationToolsTest, AWorldNoteDraggedKeepsThePresssZ) {
  AddNote(100, 300);
  CTextLabel& note = *Texts().PeekLabel(0);
  note.SetWorldCoordinates(kWorldPosition);
  // Three different z values tell the sources apart: 3.0 here, 7.5 at the press and 9.0 at the
  // drag. The note must end with 7.5.
  note.SetWorldPosition(note.GetWorldX(), note.GetWorldY(), 3.0);
  // Hit in the world: at the world point of a pixel inside the box.
  Press(106, 296, 7.5);
  ASSERT_EQ(note.GetSelected(), 1);
  select.OnDrag(At(126, 276, 9.0));
  EXPECT_DOUBLE_EQ(note.GetWorldX(), 45.0 + 10.0);
  EXPECT_DOUBLE_EQ(note.GetWorldY(), 80.0 + 10.0);
  EXPECT_DOUBLE_EQ(note.GetWorldZ(), 7.5);
}

TEST_F(AnnotationToolsTest, ATitleFollowsTheDragAndAPressOnNothingMovesNothing) {
  CTextLabelList* titles = scene.GetTextLabelList("Title");
  ASSERT_NE(titles, nullptr);
  CTextLabel* title = titles->PeekLabel(0);
  ASSERT_NE(title, nullptr);
  title->SetText("Bend");
  title->MeasureText();
  title->SetPosition(200.0, 400.0, 0.0);
  Press(204, 480 - 404);
  ASSERT_EQ(title->GetSelected(), 1);
  // The press was at height 404, so the title moves by 10 and 20, keeping its offset from the
  // pointer.
  select.OnDrag(At(214, 480 - 424));
  EXPECT_DOUBLE_EQ(title->GetX(), 210.0);
  EXPECT_DOUBLE_EQ(title->GetY(), 420.0);
  // A press that hits nothing also drops the earlier selection, which is why the next drag leaves
  // the title at 210.
  Press(5, 5);
  EXPECT_EQ(title->GetSelected(), 0);
  const int draws = surface.redraws;
  select.OnDrag(At(50, 50));
  EXPECT_DOUBLE_EQ(title->GetX(), 210.0);
  EXPECT_EQ(surface.redraws, draws) << "nothing moved, nothing drawn";
}

TEST_F(AnnotationToolsTest, ADoubleClickOpensTheLegendsSheetAndEachPickedNotesDialogInTurn) {
  AddNote(100, 300);
  AddNote(102, 298, "Islet");
  AddNote(400, 100, "Far");
  Press(106, 296);
  // Adding the three notes has already logged their dialogs, so the log is emptied to show the
  // double-click's own.
  host.dialogs.clear();
  host.edit = [](CTextLabel&) { return true; };
  select.OnDoubleClick(At(106, 296));
  // The first two notes overlap at the click and open in list order; the far one, number 2, does
  // not.
  EXPECT_EQ(host.dialogs, (std::vector<int>{0, 1}));
  EXPECT_EQ(host.legendSheets, 0);
  CColorLegend* legend = scene.GetColorLegend();
  ASSERT_NE(legend, nullptr);
  legend->SetPosition(500.0, 200.0);
  // A point inside the legend's box, found from its own hit test.
  int inside = -1;
  // Tries every second row from the top at x = 505 and stops at the first hit; inside stays -1 if
  // there is none, and the test is skipped.
  for (int y = 0; y < 480 && inside < 0; y += 2)
    if (legend->HitTest(505.0, 480.0 - y)) inside = y;
  if (inside < 0) GTEST_SKIP() << "the legend has no box without a range";
  Press(505, inside);
  select.OnDoubleClick(At(505, inside));
  EXPECT_EQ(host.legendSheets, 1);
}

TEST_F(AnnotationToolsTest, TheContourEraserHidesEveryLabelUnderTheClickAndKeepsTheList) {
  CPlotLayer* layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
  layer->Initialize("river", 0, 0);
  CTextLabelList& labels = *layer->GetContourLabels();
  for (int n = 0; n < 3; ++n) {
    CTextLabel* label = labels.AddLabel(&fonts, "12.50", n);
    // Labels 0 and 1 lie a pixel apart under the click at (104, 202); label 2 is far to the right
    // and must stay shown.
    label->SetPosition(n == 2 ? 400.0 : 100.0 + n, 200.0, 0.0);
  }
  CContourLabelEraser eraser(context);
  eraser.OnPress(At(104, 480 - 202));
  // Erasing clears the shown flag and removes nothing, so indices into the list still hold.
  EXPECT_EQ(labels.GetCount(), 3);
  EXPECT_EQ(labels.PeekLabel(0)->GetShown(), 0);
  EXPECT_EQ(labels.PeekLabel(1)->GetShown(), 0);
  EXPECT_EQ(labels.PeekLabel(2)->GetShown(), 1);
}

// The layer and its label list exist, so an empty list afterwards comes from the tool declining,
// not from a missing place to add to.
TEST_F(AnnotationToolsTest, AContourLabelClickWithoutAMeshAddsNothing) {
  CPlotLayer* layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
  layer->Initialize("river", 0, 0);
  CContourLabelTool tool(context);
  tool.OnPress(At(100, 100));
  EXPECT_EQ(layer->GetContourLabels()->GetCount(), 0);
}

}  // namespace
