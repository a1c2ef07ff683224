// After the display options sheet: the layer's new range reaches the displayed variable and the
// legend, and in the 3D model the plane layers.

#include "view/DisplayOptionsFollowUp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FixedAdvanceFonts.h"
#include "SettingsWindow.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "model/Variable.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"

namespace {

constexpr const char* kProject = "/data/river";
// Both bounds differ from the ranges the fixture gives the variables (-1 to 1 and -2 to 2), the
// elevation (-4 to 4) and the legend (-50 to 50), so a copied bound can't be mistaken for an
// untouched one.
constexpr double kLayerMin = 0.25, kLayerMax = 7.5;

// The pair that the settings hold for the shown variable. A parent equal to the name means a plain
// variable; otherwise the parent names the field whose component is meant.
struct Displayed {
  const char* name;
  const char* parent;
};
// A plain variable, and a component of a field that is no plain variable.
constexpr Displayed kDepth{"Water Depth", "Water Depth"};
constexpr Displayed kSecondLayer{"Layer Thickness 2", "Layer Thickness"};

// A project's data set with two variables and a field of three bed layers, and a scene whose
// current plot layer shows 0.25 to 7.5 in 9 levels. Built anew for every case of a table.
class FollowUpWorld {
 public:
  // One project path ties the settings, the layer group and the data set together. The scene is
  // initialized before the legend is touched, because a scene without that step may have no legend
  // to return.
  FollowUpWorld() {
    settings.projectBasePath = kProject;
    scene.Initialize(&fonts, SettingsWindow());
    layer = scene.AddLayerGroup(kProject, 0)->AddLayer(kProject, 0);
    layer->SetDisplayRange(kLayerMin, kLayerMax);
    layer->SetElevationDisplayRange(-4.0, 4.0);
    layer->Style().contourLevels = 9;
    legend().SetRange(-50.0, 50.0);

    CCaseData* caseData = cases.AddCaseData(kProject, 0);
    caseData->AddDataSet(kProject, 0, 3, 2, 1);
    dataSet = caseData->GetDataSet(kProject);
    dataSet->AddVariable("Water Depth", 0, 3, 2, 1);
    dataSet->AddVariable("Initial Bed Elevation", 1, 3, 2, 1);
    dataSet->AddField("Layer Thickness", 0, 3, 3, 2, 1);
    CField* field = dataSet->GetField("Layer Thickness");
    // Components start named after their field; the loaders name each one by its bed layer.
    for (int k = 0; k < 3; ++k)
      field->GetComponent(k)->SetName("Layer Thickness " + std::to_string(k + 1));
    // Runs after the last variable and component exist, so that none misses its starting values.
    // The two pairs differ, which lets a test tell which of them was written.
    for (CVariable* variable : AllVariables()) {
      variable->SetRange(-1.0, 1.0);
      variable->SetInitialRange(-2.0, 2.0);
    }
  }

  // Two plain variables, then the three components of the field: five in all.
  std::vector<CVariable*> AllVariables() {
    std::vector<CVariable*> all{dataSet->GetVariable("Water Depth"),
                                dataSet->GetVariable("Initial Bed Elevation")};
    CField* field = dataSet->GetField("Layer Thickness");
    for (int k = 0; k < field->GetComponentCount(); ++k) all.push_back(field->GetComponent(k));
    return all;
  }
  // Looks among the plain variables first, then among the components of the parent field. Call it
  // only with a pair the data set holds, since the field is used without a null check.
  CVariable* Find(const Displayed& displayed) {
    CVariable* variable = dataSet->GetVariable(displayed.name);
    return variable ? variable : dataSet->GetField(displayed.parent)->GetComponent(displayed.name);
  }
  // Writes the names and nothing more. The code under test has to find the variable from them by
  // itself, as no variable is bound to the layer here.
  void Show(const Displayed& displayed) {
    settings.variableName = displayed.name;
    settings.variableParent = displayed.parent;
  }
  CColorLegend& legend() { return *scene.GetColorLegend(); }

  // Every variable other than target still has the ranges the fixture gave it.
  void ExpectOthersUntouched(const CVariable* target) {
    // With a null target no variable is skipped, so the check then says that nothing in the data
    // set was written.
    for (CVariable* variable : AllVariables()) {
      if (variable == target) continue;
      SCOPED_TRACE(variable->GetName());
      EXPECT_EQ(variable->GetRangeMin(), -1.0);
      EXPECT_EQ(variable->GetRangeMax(), 1.0);
      EXPECT_EQ(variable->GetInitialMin(), -2.0);
      EXPECT_EQ(variable->GetInitialMax(), 2.0);
    }
  }

  CGlobalSettings settings;
  // Declared before the scene, which is given its address: members are destroyed in reverse order,
  // so the fonts outlive the scene.
  CFixedAdvanceFonts fonts;
  CScene scene;
  CCaseDataList cases;
  // This pointer and the layer below are borrowed from the case list and the scene, and are valid
  // as long as this object lives.
  CDataSet* dataSet = nullptr;
  CPlotLayer* layer = nullptr;
  PlaneLayers noPlanes;
};

// Apply moves the pair read by GetRangeMin and GetRangeMax from -1 and 1 to 0.25 and 7.5. The
// initial pair must stay at -2 and 2, even for a component that is found through its field.
TEST(DisplayOptionsFollowUp, ApplyCopiesTheLayerRangeIntoTheSecondRangeAndSetsTheLevels) {
  for (const Displayed& displayed : {kDepth, kSecondLayer}) {
    SCOPED_TRACE(displayed.name);
    FollowUpWorld w;
    // In the 3D model too: Apply leaves the spread over the plane layers to OK.
    w.settings.modelMode = NumberOf(ModelMode::ThreeD);
    w.Show(displayed);
    AfterDisplayOptionsApplied(w.scene, w.cases, w.settings);
    CVariable* target = w.Find(displayed);
    EXPECT_EQ(target->GetRangeMin(), kLayerMin);
    EXPECT_EQ(target->GetRangeMax(), kLayerMax);
    EXPECT_EQ(target->GetInitialMin(), -2.0);
    EXPECT_EQ(target->GetInitialMax(), 2.0);
    w.ExpectOthersUntouched(target);
    // The 9 was set as contourLevels in the layer's style, so it shows the levels going from layer
    // to legend.
    EXPECT_EQ(w.legend().GetLevelCount(), 9);
    // The legend's range is OK's to set.
    EXPECT_EQ(w.legend().GetMinimum(), -50.0);
  }
}

// The lookup finds nothing in three ways: no variable of that name, a parent field the data set
// lacks, and a field's own name. None of these may stop the levels from being set.
TEST(DisplayOptionsFollowUp, ApplyWithNoDisplayedVariableStillSetsTheLevels) {
  const Displayed missing[] = {
      {"Velocity Magnitude", "Velocity Magnitude"},
      {"Layer Thickness 9", "Bed Composition"},
      // A name equal to its parent is no component, even of a field of that name.
      {"Layer Thickness", "Layer Thickness"},
  };
  for (const Displayed& displayed : missing) {
    SCOPED_TRACE(displayed.name);
    FollowUpWorld w;
    w.Show(displayed);
    AfterDisplayOptionsApplied(w.scene, w.cases, w.settings);
    w.ExpectOthersUntouched(nullptr);
    EXPECT_EQ(w.legend().GetLevelCount(), 9);
  }
}

// The initial pair is written when the global range is chosen and kind and stage also match. With
// {2, 3, global} the range stays -1 to 1 and the initial pair becomes 0.25 to 7.5; with {2, 2,
// global} the range takes those values and the initial pair stays -2 to 2.
TEST(DisplayOptionsFollowUp, AfterOkPlaybackOnTheGlobalRangeWritesTheThirdPair) {
  struct Case {
    int dataKind, dataStage, historyRangeMode;
    // True when the layer's range is expected in the initial pair, false when it is expected in
    // the ordinary one. The pair not chosen must keep its fixture values.
    bool thirdPair;
  };
  const Case table[] = {
      {2, 3, kGlobalHistoryRange, true},
      {3, 4, kGlobalHistoryRange, true},
      {4, 0, kGlobalHistoryRange, true},
      {2, 3, 0, false},
      {4, 1, 0, false},
      {2, 2, kGlobalHistoryRange, false},
      {7, 0, kGlobalHistoryRange, false},
  };
  for (const Displayed& displayed : {kDepth, kSecondLayer}) {
    for (const Case& c : table) {
      SCOPED_TRACE(::testing::Message() << displayed.name << " kind " << c.dataKind << " stage "
                                        << c.dataStage << " mode " << c.historyRangeMode);
      // Built inside the inner loop because the call changes the ranges; a world kept from the row
      // before would start with 0.25 to 7.5 already written.
      FollowUpWorld w;
      w.Show(displayed);
      w.settings.dataKind = c.dataKind;
      w.settings.dataStage = c.dataStage;
      AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, c.historyRangeMode, w.noPlanes);
      CVariable* target = w.Find(displayed);
      EXPECT_EQ(target->GetRangeMin(), c.thirdPair ? -1.0 : kLayerMin);
      EXPECT_EQ(target->GetRangeMax(), c.thirdPair ? 1.0 : kLayerMax);
      EXPECT_EQ(target->GetInitialMin(), c.thirdPair ? kLayerMin : -2.0);
      EXPECT_EQ(target->GetInitialMax(), c.thirdPair ? kLayerMax : 2.0);
      w.ExpectOthersUntouched(target);
      // The legend takes the layer's range whichever pair of the variable was written.
      EXPECT_EQ(w.legend().GetMinimum(), kLayerMin);
      EXPECT_EQ(w.legend().GetMaximum(), kLayerMax);
    }
  }
}

// The elevation range is separate from the layer's display range. It leaves -4 to 4 for 0.25 to
// 7.5 when the bed is shown, and must not move for another plain variable or for a component.
TEST(DisplayOptionsFollowUp, AfterOkOnlyInitialBedElevationMovesTheElevationRange) {
  const struct {
    Displayed displayed;
    bool follows;
  } table[] = {
      {{"Initial Bed Elevation", "Initial Bed Elevation"}, true},
      {kDepth, false},
      {kSecondLayer, false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.displayed.name);
    FollowUpWorld w;
    w.Show(c.displayed);
    AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.noPlanes);
    EXPECT_EQ(w.layer->GetElevationDisplayMin(), c.follows ? kLayerMin : -4.0);
    EXPECT_EQ(w.layer->GetElevationDisplayMax(), c.follows ? kLayerMax : 4.0);
  }
}

// Both calls use the same world. The first runs without the flag and must leave the other name
// alone; the second differs only in the flag and replaces the name.
TEST(DisplayOptionsFollowUp, AfterOkTheKeepRangeFlagNamesTheDisplayedVariable) {
  FollowUpWorld w;
  w.Show(kDepth);
  w.settings.keepRangeName = "Velocity Magnitude";
  AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.noPlanes);
  EXPECT_EQ(w.settings.keepRangeName, "Velocity Magnitude");

  w.layer->Style().keepRange = 1;
  AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.noPlanes);
  EXPECT_EQ(w.settings.keepRangeName, "Water Depth");
}

TEST(DisplayOptionsFollowUp, AfterOkTheLegendsColoursReachTheLayerAndItsLevelsTheLegend) {
  FollowUpWorld w;
  // With no displayed variable nothing goes into the legend's range, but the colours and the
  // levels still do.
  w.Show({"Velocity Magnitude", "Velocity Magnitude"});
  // Set on the legend and read back from the layer's style below, while the 9 levels go the other
  // way.
  w.legend().SetColorMapOrFontType(0);
  w.legend().SetReverseOrBoxStyle(1);
  AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.noPlanes);
  EXPECT_EQ(w.layer->GetStyle().colorMapType, 0);
  EXPECT_EQ(w.layer->GetStyle().reverse, 1);
  EXPECT_EQ(w.legend().GetLevelCount(), 9);
  // These are still the fixture's -50 and 50, not the layer's 0.25 and 7.5.
  EXPECT_EQ(w.legend().GetMinimum(), -50.0);
  EXPECT_EQ(w.legend().GetMaximum(), 50.0);
  w.ExpectOthersUntouched(nullptr);
}

// The scene is never initialized and has no layer group, so there is neither layer nor legend to
// work on. The 3D model and the global history range are chosen so that those branches, too, must
// cope with the missing layer.
TEST(DisplayOptionsFollowUp, WithoutACurrentPlotLayerNothingIsTouched) {
  CGlobalSettings settings;
  settings.modelMode = NumberOf(ModelMode::ThreeD);
  CScene scene;
  CCaseDataList cases;
  AfterDisplayOptionsApplied(scene, cases, settings);
  AfterDisplayOptionsAccepted(scene, cases, settings, kGlobalHistoryRange, PlaneLayers{});
  EXPECT_EQ(scene.GetColorLegend(), nullptr);
  EXPECT_TRUE(settings.keepRangeName.empty());
}

// empty slot, a KI array shorter than the settings' count.
class PlaneLayerWorld : public FollowUpWorld {
 public:
  // The counts in the settings disagree with the arrays on purpose: 2 levels against three IJ
  // layers, and 4 KI planes against two layers. The spread therefore has to respect both the count
  // and the array size, and skip the null JK slot.
  PlaneLayerWorld() {
    settings.modelMode = NumberOf(ModelMode::ThreeD);
    settings.levelCount = 2;
    settings.planeCountJK = 3;
    settings.planeCountKI = 4;
    planes.ij = {Make(), Make(), Make()};
    planes.jk = {Make(), nullptr, Make()};
    planes.ki = {Make(), Make()};
    planes.workingPlanes = {Make(), Make(), Make()};
    // Orientation 1 selects the middle entry of currentPlane. Plane numbers start at 1, so its 3
    // means jk[2].
    planes.orientation = 1;
    planes.currentPlane = {1, 3, 2};

    // A scene range unlike the layer's 0.25 to 7.5 shows which of the two a plane or the legend
    // received.
    scene.SetDisplayMin(-3.0);
    scene.SetDisplayMax(12.0);
    legend().SetColorMapOrFontType(0);
    legend().SetReverseOrBoxStyle(1);
    // Set on the current layer alone, so a plane that shows these values must have got them from
    // it.
    PlotLayerStyle& style = layer->Style();
    style.iStep = 2;
    style.jStep = 3;
    style.vectorType = 0;
    style.vectorScale = 1.5;
    style.headAngle = 30.0;
    style.headLength = 0.35;
    style.vectorColourMode = 1;
    style.vectorColour = 0x00ff00;
    style.arrowLineWidth = 6.0f;
    style.headType = 1;
    layer->StreamlineStyle().colour = 0x123456;
    Show(kDepth);
  }
  // The plane arrays hold raw pointers, and the owned list keeps the layers alive. The list may
  // grow without moving a layer, since it stores unique_ptr. The starting range of 0 to 1 marks a
  // plane whose range was not set.
  CPlotLayer* Make() {
    owned.push_back(std::make_unique<CPlotLayer>("Plane", static_cast<int>(owned.size())));
    owned.back()->SetDisplayRange(0.0, 1.0);
    return owned.back().get();
  }
  // Gathers the ten arrow settings so that one comparison covers them. The colour map and the
  // reverse flag are left out and checked separately.
  static auto VectorSettings(const PlotLayerStyle& s) {
    return std::make_tuple(s.iStep, s.jStep, s.vectorType, s.vectorScale, s.headAngle, s.headLength,
                           s.vectorColourMode, s.vectorColour, s.arrowLineWidth, s.headType);
  }

  std::vector<std::unique_ptr<CPlotLayer>> owned;
  PlaneLayers planes;
};

TEST(DisplayOptionsFollowUpPlanes, In3DTheRangeAndArrowsReachThePlanesButNotTheStreamlineColour) {
  PlaneLayerWorld w;
  AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.planes);

  const PlaneLayers& planes = w.planes;
  // Nine of the ten layers made: ij[2] is left out because levelCount is 2, and jk[1] because it
  // is null.
  const std::vector<CPlotLayer*> reached = {planes.ij[0],
                                            planes.ij[1],
                                            planes.jk[0],
                                            planes.jk[2],
                                            planes.ki[0],
                                            planes.ki[1],
                                            planes.workingPlanes[0],
                                            planes.workingPlanes[1],
                                            planes.workingPlanes[2]};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    SCOPED_TRACE(i);
    const CPlotLayer& plane = *reached[i];
    EXPECT_EQ(PlaneLayerWorld::VectorSettings(plane.GetStyle()),
              PlaneLayerWorld::VectorSettings(w.layer->GetStyle()));
    // The fixture set this 0 and the 1 below on the legend, so the legend's choices have travelled
    // on to the planes.
    EXPECT_EQ(plane.GetStyle().colorMapType, 0);
    EXPECT_EQ(plane.GetStyle().reverse, 1);
    // Compared with a default style, because the current layer's 0x123456 must not be copied.
    EXPECT_EQ(plane.GetStreamlineStyle().colour, PlotLayerStreamlineStyle().colour);
  }
  // The third IJ plane lies beyond the vertical levels.
  EXPECT_EQ(planes.ij[2]->GetStyle(), PlotLayerStyle());

  // The scene's range goes to the legend, the current JK plane (the third) and the working
  // planes; the other planes keep theirs.
  EXPECT_EQ(w.legend().GetMinimum(), -3.0);
  EXPECT_EQ(w.legend().GetMaximum(), 12.0);
  for (CPlotLayer* ranged :
       {planes.jk[2], planes.workingPlanes[0], planes.workingPlanes[1], planes.workingPlanes[2]}) {
    EXPECT_EQ(ranged->GetDisplayMin(), -3.0);
    EXPECT_EQ(ranged->GetDisplayMax(), 12.0);
  }
  // ij[0] and ki[1] are the current planes of their own directions, yet they keep 0 to 1 because
  // the orientation selects JK.
  for (CPlotLayer* other :
       {planes.ij[0], planes.ij[1], planes.ij[2], planes.jk[0], planes.ki[0], planes.ki[1]}) {
    EXPECT_EQ(other->GetDisplayMin(), 0.0);
    EXPECT_EQ(other->GetDisplayMax(), 1.0);
  }
  // The displayed variable and the current layer keep the layer's own range.
  EXPECT_EQ(w.dataSet->GetVariable("Water Depth")->GetRangeMax(), kLayerMax);
  // The layer stays at 7.5 although the legend now ends at 12: in 3D the scene's range replaces
  // the layer's in the legend, not in the layer itself.
  EXPECT_EQ(w.layer->GetDisplayMax(), kLayerMax);
}

TEST(DisplayOptionsFollowUpPlanes, ACurrentPlaneWithoutALayerIsSkipped) {
  // The empty slot, a plane number below 1 and one past the array.
  for (int current : {2, 0, 4}) {
    SCOPED_TRACE(current);
    PlaneLayerWorld w;
    // Just the middle number varies, since the orientation is still 1. Counting from 1, the values
    // give index 1 (null), index -1 and index 3 in an array of three.
    w.planes.currentPlane = {1, current, 1};
    AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.planes);
    for (const auto& plane : w.owned) {
      const bool working = plane.get() == w.planes.workingPlanes[0] ||
                           plane.get() == w.planes.workingPlanes[1] ||
                           plane.get() == w.planes.workingPlanes[2];
      // The working planes get the scene's 12 even when the current plane is skipped. The others
      // keep 1, including jk[2], which plane number 3 would have selected.
      EXPECT_EQ(plane->GetDisplayMax(), working ? 12.0 : 1.0);
    }
  }
}

// The same planes are passed in, so the model mode alone must hold back the spread. A plane's
// whole style is compared with the default, not just its arrow settings.
TEST(DisplayOptionsFollowUpPlanes, OutsideThe3DModelThePlaneLayersStayAsTheyWere) {
  PlaneLayerWorld w;
  w.settings.modelMode = NumberOf(ModelMode::TwoD);
  AfterDisplayOptionsAccepted(w.scene, w.cases, w.settings, 0, w.planes);
  for (const auto& plane : w.owned) {
    EXPECT_EQ(plane->GetStyle(), PlotLayerStyle());
    EXPECT_EQ(plane->GetDisplayMax(), 1.0);
  }
  // Without the 3D model the legend keeps the layer's 0.25 to 7.5 and ignores the scene's -3 to
  // 12.
  EXPECT_EQ(w.legend().GetMinimum(), kLayerMin);
  EXPECT_EQ(w.legend().GetMaximum(), kLayerMax);
}

}  // namespace
