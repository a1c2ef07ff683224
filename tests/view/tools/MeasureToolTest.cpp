// Measure Distance: two releases marked as "Dis_1" and "Dis_2", then the distance in map units
// in a message, formatted as "%g"; the georeference transform's scale counts, its turn does
// not; the tool leaves the click counter as it finds it.

#include "view/tools/MeasureTool.h"

#include <gtest/gtest.h>

#include <string>

#include "FakeViewSurface.h"
#include "SettingsScope.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Hands releases straight to the tool, with no mouse dispatch between. The first puts a named node
// into the layer's "ExtractData" list and raises toolState.m_nToolStage to 1; the second gives the
// message, which the test platform records, and clears the list and the counter. Members are built
// in the order of their declaration, so whatever context and tool refer to must stand above them.
class MeasureToolTest : public testing::Test {
 protected:
  MeasureToolTest()
      : settings(*m_scope),
        context{&settings, nullptr, nullptr, &scene, &surface, nullptr},
        tool(context, toolState) {
    // The command is disabled until data is loaded, so the tests start with the flag set.
    settings.dataLoaded = 1;
    layer = scene.AddLayerGroup("river", 0)->AddLayer("river", 0);
    layer->Initialize("river", 0, 0);
    tool.Register(router);
  }

  static CToolEvent At(double x, double y, double z = 0.0) {
    CToolEvent event;
    event.worldX = x, event.worldY = y, event.worldZ = z;
    return event;
  }
  // Two clicks; the message they give.
  std::string Measure(double x1, double y1, double x2, double y2) {
    // Announced before the clicks, because the second release raises the message.
    platform.ExpectNotice();
    tool.OnRelease(At(x1, y1));
    tool.OnRelease(At(x2, y2));
    // Messages pile up when a test measures more than once, so the newest one counts; back() needs
    // an element, hence the empty string when there is none.
    return platform.Messages().empty() ? std::string() : platform.Messages().back().text;
  }
  CNodeList& Points() { return *layer->GetNodeList("ExtractData"); }

  CTestPlatform platform;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CScene scene;
  CFakeViewSurface surface;
  CViewState state;
  CToolState toolState;
  CViewContext context;
  CMeasureTool tool;
  CCommandRouter router;
  CPlotLayer* layer = nullptr;
};

TEST_F(MeasureToolTest, TwoClicksTellTheDistanceAndStartAfresh) {
  ASSERT_TRUE(router.Execute(kMeasureDistance));
  EXPECT_EQ(toolState.m_nToolMode, kToolMeasureDistance);
  tool.OnRelease(At(0.0, 0.0, 2.5));
  EXPECT_EQ(toolState.m_nToolStage, 1);
  EXPECT_EQ(layer->Style().nodeLists, 1);
  ASSERT_EQ(Points().GetCount(), 1);
  EXPECT_EQ(Points().GetHead()->GetName(), "Dis_1");
  EXPECT_EQ(Points().GetHead()->GetNumber(), 1);
  EXPECT_DOUBLE_EQ(Points().GetHead()->GetZ(), 2.5);
  EXPECT_TRUE(platform.Messages().empty());
  platform.ExpectNotice();
  // The two heights differ, 2.5 against 0, and do not count: sqrt(9 + 16) is 5, while with the
  // height it would be about 5.59.
  tool.OnRelease(At(3.0, 4.0));
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "The distance is 5");
  EXPECT_EQ(platform.Messages()[0].caption, "Measure Distance");
  EXPECT_EQ(platform.Messages()[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(platform.Messages()[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(toolState.m_nToolStage, 0);
  EXPECT_EQ(Points().GetCount(), 0);
  EXPECT_EQ(layer->Style().nodeLists, 0);
}

TEST_F(MeasureToolTest, TheDistanceShowsSixSignificantDigitsOrAnExponent) {
  // "%g" keeps six digits and changes to an exponent from 1e+06 upwards and below 1e-04.
  EXPECT_EQ(Measure(0.0, 0.0, 1234567.0, 0.0), "The distance is 1.23457e+06");
  EXPECT_EQ(Measure(0.0, 0.0, 0.0, 0.00001), "The distance is 1e-05");
}

TEST_F(MeasureToolTest, TheTransformsScaleCountsAndItsTurnDoesNot) {
  struct Case {
    double cosine, sine;
    const char* told;
  };
  for (const Case& c :
       {Case{0.6, 0.8, "The distance is 5"}, Case{1.2, 1.6, "The distance is 10"}}) {
    // The scale is the length of (cosine, sine): sqrt(0.36 + 0.64) is 1 and sqrt(1.44 + 2.56) is
    // 2, so 5 becomes 10. The offsets shift both points alike and drop out of the difference.
    settings.geoCos = c.cosine;
    settings.geoSin = c.sine;
    settings.geoX0 = 1000.0;
    settings.geoY0 = -500.0;
    EXPECT_EQ(Measure(0.0, 0.0, 3.0, 4.0), c.told) << c.cosine;
  }
}

TEST_F(MeasureToolTest, AFirstClickLeftByAnotherToolCompletesAMeasurement) {
  // At stage 1 a first point is held, so the next release is the second one: from (6, 8) to (0, 0)
  // is 10.
  toolState.m_nToolStage = 1;
  toolState.m_dFirstPoint = {6.0, 8.0};
  router.Execute(kMeasureDistance);
  EXPECT_EQ(toolState.m_nToolStage, 1) << "choosing the tool keeps the counter";
  platform.ExpectNotice();
  tool.OnRelease(At(0.0, 0.0));
  ASSERT_EQ(platform.Messages().size(), 1u);
  EXPECT_EQ(platform.Messages()[0].text, "The distance is 10");
}

TEST_F(MeasureToolTest, TheCommandWaitsForDataAndIsCheckedInItsTool) {
  settings.dataLoaded = 0;
  CCmdUI off(kMeasureDistance);
  router.Update(off);
  EXPECT_FALSE(off.IsEnabled());
  settings.dataLoaded = 1;
  // The mode is set directly, so the check mark is seen to follow the mode and not the command's
  // execution.
  toolState.m_nToolMode = kToolMeasureDistance;
  CCmdUI on(kMeasureDistance);
  router.Update(on);
  EXPECT_TRUE(on.IsEnabled());
  EXPECT_TRUE(on.IsChecked());
}

}  // namespace
