/*
 * Checks the values behind the layer settings dialog without a window. A CLayerSettingsValues
 * copies the settings out of a shape, changes them through the button handlers and OnOK, and
 * writes them to a shape in ApplyTo. OnOK returns an error text, or nullopt when both entries were
 * accepted.
 */
#include "gis/LayerSettingsValues.h"

#include <gtest/gtest.h>

#include "TestPlatform.h"
#include "model/ShapeObject.h"

namespace {

CShapeObject Layered() {
  CShapeObject shape;
  shape.pointColour = 0x0000ff;
  shape.lineColour = 0x00ff00;
  shape.fillColour = 0xff0000;
  shape.size = 5;
  shape.filled = 1;
  shape.pointSizeScale = 2.5;
  return shape;
}

TEST(LayerSettingsValues, ShowsTheLayersSettingsAndGivesBackTheChanged) {
  CTestPlatform platform;
  CLayerSettingsValues values(Layered(), "counties");
  EXPECT_EQ(values.Caption(), "Settings for counties");
  EXPECT_EQ(values.LineWidthText(), "5");
  EXPECT_EQ(values.PointSizeScaleText(), "2.5");
  platform.QueueColour(0x123456);
  EXPECT_TRUE(values.OnSetColour(CLayerSettingsValues::kFillColour));
  // An empty answer stands for a cancelled colour dialog: the handler returns false and the line
  // colour stays. Each dialog opens with the colour in use, which gives the order 0xff0000,
  // 0x00ff00.
  platform.QueueColour(std::nullopt);
  EXPECT_FALSE(values.OnSetColour(CLayerSettingsValues::kLineColour));
  EXPECT_EQ(platform.ColourDialogs(), (std::vector<int>{0xff0000, 0x00ff00}));
  values.OnFilledWithColour();
  values.OnPullToTop();
  EXPECT_EQ(values.OnOK("0.5", "7"), std::nullopt);

  // A fresh shape shows that ApplyTo carries over the unchanged settings too. Pulling to the top
  // is not part of the shape and is asked for separately.
  CShapeObject shape;
  values.ApplyTo(shape);
  EXPECT_EQ(shape.fillColour, 0x123456);
  EXPECT_EQ(shape.lineColour, 0x00ff00);
  EXPECT_EQ(shape.pointColour, 0x0000ff);
  EXPECT_EQ(shape.filled, 0);
  EXPECT_EQ(shape.size, 7);
  EXPECT_EQ(shape.pointSizeScale, 0.5);
  EXPECT_EQ(values.PullToTop(), 1);
}

TEST(LayerSettingsValues, APointSizeScaleOutsideItsRangeIsRefused) {
  CLayerSettingsValues values(Layered(), "counties");
  const char* const refused[] = {"0.00001", "10.5", "-1"};
  for (const char* text : refused)
    EXPECT_EQ(values.OnOK(text, "5"), "Please enter a number between 0.0001 and 10.") << text;
  EXPECT_EQ(values.OnOK("x", "5"), "Please enter a number.");
  // The scale 1 is valid here and the width is not, so the 2.5 below shows that OnOK checks both
  // entries before it stores either.
  EXPECT_EQ(values.OnOK("1", "wide"), "Please enter an integer.");
  EXPECT_EQ(values.PointSizeScale(), 2.5);  // nothing taken from a refused OK
  EXPECT_EQ(values.OnOK("0.0001", "5"), std::nullopt);
  EXPECT_EQ(values.OnOK("10", "5"), std::nullopt);
}

}  // namespace
