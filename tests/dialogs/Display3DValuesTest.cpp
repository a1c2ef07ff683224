/*
 * Checks the values behind a page of three rotation angles: they are loaded from a scene, changed
 * through typed text, sliders or plane presets, and written back. The fixture gives every test a
 * scene turned to three different angles, so a mixed-up axis shows. Typed angles and presets wait
 * in the values object until Store, while a slider move reaches the scene at once. ReadEdits
 * returns a failure or nothing, which is why success is asserted as false.
 */
#include "dialogs/Display3DValues.h"

#include <gtest/gtest.h>

#include <limits>

#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "render/Scene.h"

namespace {

using Axis = CDisplay3DValues::Axis;
using Control = CDisplay3DValues::Control;

class Display3DValuesTest : public ::testing::Test {
 protected:
  Display3DValuesTest() {
    m_scene.Initialize(nullptr, SettingsWindow());
    // With plan view on, Load leaves the controls disabled, so the fixture starts with it off and
    // the plan view test turns it on itself.
    m_scene.SetPlanView(0);
    // The fractions are exact in binary, so comparing them as text and as doubles brings in no
    // rounding.
    Turn(12.5, -33.25, 170.0);
  }

  void Turn(double x, double y, double z) {
    m_scene.SetRotationX(x);
    m_scene.SetRotationY(y);
    m_scene.SetRotationZ(z);
  }
  void ExpectTurned(double x, double y, double z) {
    EXPECT_DOUBLE_EQ(m_scene.GetRotationX(), x);
    EXPECT_DOUBLE_EQ(m_scene.GetRotationY(), y);
    EXPECT_DOUBLE_EQ(m_scene.GetRotationZ(), z);
  }
  // Reads the edits back as they show and stores, as the page does when its edits are untouched.
  void StoreAsShown(CDisplay3DValues& values) {
    // A failed ASSERT leaves just this helper: Store is skipped, but the calling test carries on
    // and its next checks fail too.
    ASSERT_FALSE(values.ReadEdits(values.AngleText(Axis::X), values.AngleText(Axis::Y),
                                  values.AngleText(Axis::Z)));
    values.Store(&m_scene);
  }

  // Members are built in this order and destroyed in reverse, so the settings scope outlives the
  // scene.
  CSettingsScope m_settings;
  CScene m_scene;
};

TEST_F(Display3DValuesTest, LoadThenStoreWithoutChangesWritesBackWhatWasLoaded) {
  CDisplay3DValues values;
  values.Load(&m_scene);
  EXPECT_TRUE(values.ControlsEnabled());
  EXPECT_EQ(values.AngleText(Axis::Y), "-33.25");
  EXPECT_EQ(values.SliderPosition(Axis::X), 12);
  EXPECT_EQ(values.SliderPosition(Axis::Y), -33);
  EXPECT_EQ(values.SliderPosition(Axis::Z), 170);
  // Moves the scene away from the loaded angles. Without this the last check would pass even if
  // Store did nothing.
  Turn(1.0, 2.0, 3.0);
  StoreAsShown(values);
  ExpectTurned(12.5, -33.25, 170.0);
}

TEST_F(Display3DValuesTest, TypedAngleStoresAsTypedAndReopensWithTheSliderTruncated) {
  CDisplay3DValues values;
  values.Load(&m_scene);
  ASSERT_FALSE(values.ReadEdits("30.7", "-30.7", "0"));
  values.Store(&m_scene);
  ExpectTurned(30.7, -30.7, 0.0);

  CDisplay3DValues reopened;
  reopened.Load(&m_scene);
  EXPECT_EQ(reopened.SliderPosition(Axis::X), 30);
  EXPECT_EQ(reopened.SliderPosition(Axis::Y), -30);  // towards zero, not down
  EXPECT_EQ(reopened.AngleText(Axis::X), "30.7");
}

TEST_F(Display3DValuesTest, SlidersStayInsideTheirRangeForAnyAngle) {
  EXPECT_EQ(CDisplay3DValues::kSliderMinimum, -180);
  EXPECT_EQ(CDisplay3DValues::kSliderMaximum, 180);
  EXPECT_EQ(CDisplay3DValues::kSliderTickSpacing, 10);
  // Out-of-range angles stop at the nearest end instead of wrapping: 270.5 gives 180, not -89.5.
  // -1e300 does not fit an int, so the limit has to be applied before the conversion. NaN compares
  // false with both limits and needs its own result, 0.
  const struct {
    double angle;
    int position;
  } cases[] = {{180.0, 180},
               {-180.0, -180},
               {270.5, 180},
               {-1e300, -180},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    Turn(c.angle, 0.0, 0.0);
    CDisplay3DValues values;
    values.Load(&m_scene);
    EXPECT_EQ(values.SliderPosition(Axis::X), c.position);
  }
}

TEST_F(Display3DValuesTest, SliderMoveTurnsTheSceneAtOnceAboutItsAxisOnly) {
  CDisplay3DValues values;
  values.Load(&m_scene);
  // No Store follows, since the move itself writes to the scene. Y and Z keep their fractional or
  // loaded angles, so moving one slider must not round the others.
  values.MoveSlider(Axis::X, 45, &m_scene);
  ExpectTurned(45.0, -33.25, 170.0);
  EXPECT_EQ(values.AngleText(Axis::X), "45");
  values.MoveSlider(Axis::Z, -120, &m_scene);
  ExpectTurned(45.0, -33.25, -120.0);
  values.MoveSlider(Axis::Y, 7, &m_scene);
  ExpectTurned(45.0, 7.0, -120.0);
}

TEST_F(Display3DValuesTest, PlanePresetsSetTheAnglesAndTurnTheSceneOnlyWhenStored) {
  // Indices start at 1 because entry 0 is the empty one.
  const struct {
    int index;
    const char* name;
    double x, y, z;
  } cases[] = {
      {1, "XY Plane", 0, 0, 0},    {2, "-XY Plane", 180, 0, 0}, {3, "YZ Plane", 0, 90, 0},
      {4, "-YZ Plane", 0, -90, 0}, {5, "XZ Plane", 90, 0, 0},   {6, "-XZ Plane", -90, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The pass before stored its preset in the scene, so the starting angles are set again for the
    // check made ahead of Store.
    Turn(12.5, -33.25, 170.0);
    CDisplay3DValues values;
    values.Load(&m_scene);
    EXPECT_STREQ(CDisplay3DValues::PlaneChoices()[static_cast<std::size_t>(c.index)].name, c.name);
    values.ChoosePlane(c.index);
    EXPECT_DOUBLE_EQ(values.Angle(Axis::X), c.x);
    EXPECT_DOUBLE_EQ(values.Angle(Axis::Y), c.y);
    EXPECT_DOUBLE_EQ(values.Angle(Axis::Z), c.z);
    EXPECT_EQ(values.SliderPosition(Axis::X), static_cast<int>(c.x));
    EXPECT_EQ(values.SliderPosition(Axis::Y), static_cast<int>(c.y));
    ExpectTurned(12.5, -33.25, 170.0);
    StoreAsShown(values);
    ExpectTurned(c.x, c.y, c.z);
  }
}

TEST_F(Display3DValuesTest, EmptyPlaneEntryChangesNothing) {
  CDisplay3DValues values;
  values.Load(&m_scene);
  EXPECT_STREQ(CDisplay3DValues::PlaneChoices()[0].name, "");
  // Preset 4 puts Y at -90, away from the loaded -33.25, so keeping the preset can be told from
  // going back to the loaded angle.
  values.ChoosePlane(4);
  values.ChoosePlane(0);
  EXPECT_EQ(values.AngleText(Axis::Y), "-90") << "the empty entry keeps the last preset";
  // Indices on either side of the table, 0 to 6, are ignored.
  values.ChoosePlane(-1);
  values.ChoosePlane(7);
  EXPECT_EQ(values.AngleText(Axis::Y), "-90");
}

TEST_F(Display3DValuesTest, PlanViewDisablesEveryControlAndStoresTheAnglesUnchanged) {
  m_scene.SetPlanView(1);
  CDisplay3DValues values;
  values.Load(&m_scene);
  EXPECT_FALSE(values.ControlsEnabled());
  StoreAsShown(values);
  ExpectTurned(12.5, -33.25, 170.0);
  for (Control control : {Control::SliderX, Control::EditX, Control::SliderY, Control::EditY,
                          Control::SliderZ, Control::EditZ, Control::Plane}) {
    SCOPED_TRACE(static_cast<int>(control));
    EXPECT_TRUE(CDisplay3DValues::MarksModified(control));
  }
}

TEST_F(Display3DValuesTest, RefusedEditNamesItsAxisAndStoresNoAngle) {
  CDisplay3DValues values;
  values.Load(&m_scene);
  // The bad text sits between two good ones. X stays at 12.5 although "10" is valid, so all three
  // texts must be read before an angle is replaced.
  const auto failure = values.ReadEdits("10", "abc", "20");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->axis, Axis::Y);
  EXPECT_EQ(failure->failure.message, "Please enter a number.");
  EXPECT_DOUBLE_EQ(values.Angle(Axis::X), 12.5);
  EXPECT_DOUBLE_EQ(values.Angle(Axis::Z), 170.0);
}

}  // namespace
