// The polyline tool hands each release to an open probe as "Poly_<n>": the first point asks
// nothing, each later one asks once how many points go between, Cancel drops the click, and
// without a probe nothing happens.

#include "view/tools/PolylineTool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeViewSurface.h"
#include "SettingsScope.h"
#include "TestPlatform.h"
#include "model/GlobalSettings.h"
#include "view/AnnotationHost.h"
#include "view/ProbeCommands.h"
#include "view/ProbeHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

// Replaces the probe window. A flag answers whether a probe is open, and each polyline point is
// written down as one string of name, number, points between and coordinates, so a test can
// compare a whole call at once.
class CPolylineProbe : public IProbeHost {
 public:
  bool HasProbe() const override { return open; }
  void OpenProbe(CCaseData*, CNodeList*, int, int, int) override { open = true; }
  void FocusProbe() override {}
  void DestroyProbe() override { open = false; }
  std::optional<ProbeNode> ReadProbeNode() override { return std::nullopt; }
  void ShowProbeNode(const ProbeNode&) override {}
  void AddProbePolylinePoint(const std::string& name, int number, int between, double x, double y,
                             double z) override {
    // std::to_string writes a double with six decimals, so 10 appears as 10.000000 in the expected
    // strings.
    points.push_back(name + " " + std::to_string(number) + " " + std::to_string(between) + " " +
                     std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z));
  }
  void CloseWizard() override {}
  void CloseHistoryPlayer() override {}

  bool open = true;
  std::vector<std::string> points;
};

class CCountingHost : public IAnnotationHost {
 public:
  bool RunAddText(CTextLabel&, std::function<void(CTextLabel*)>) override { return false; }
  void OpenLegendOptions() override {}
  std::optional<int> AskPointsBetween() override {
    ++asked;
    return answer;
  }
  int asked = 0;
  // An empty optional plays the part of Cancel; the value 3 is the reply until a test changes it.
  std::optional<int> answer = 3;
};

// A click runs from the tool through the probe commands to probeHost, while the question about the
// count goes to host. The probe commands and the tool refer to both hosts, so these are declared
// first.
class PolylineToolTest : public testing::Test {
 protected:
  PolylineToolTest()
      : settings(*m_scope),
        context{&settings, nullptr, nullptr, nullptr, &surface, nullptr},
        probe(context, state, toolState, probeHost),
        tool(toolState, probe, host) {}

  void Click(double x, double y) {
    CToolEvent event;
    // This tool is tested on the model coordinates; the world ones are left as the event has them.
    // The fixed height of 7 shows that z is passed on.
    event.modelX = x, event.modelY = y, event.modelZ = 7.0;
    tool.OnRelease(event);
  }

  CTestPlatform platform;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CFakeViewSurface surface;
  CViewState state;
  CToolState toolState;
  CViewContext context;
  CPolylineProbe probeHost;
  CProbeCommands probe;
  CCountingHost host;
  CPolylineTool tool;
};

TEST_F(PolylineToolTest, TheFirstPointAsksNothingAndTheSecondAsksOnce) {
  Click(10.0, 20.0);
  EXPECT_EQ(host.asked, 0);
  EXPECT_EQ(toolState.m_nToolStage, 1);
  Click(30.0, 40.0);
  EXPECT_EQ(host.asked, 1);
  EXPECT_EQ(toolState.m_nToolStage, 2);
  ASSERT_EQ(probeHost.points.size(), 2u);
  // The counter before the click gives both the name and the number: 0 for the first point, 1 for
  // the second. The third figure is the count between, 0 where nothing was asked and then the
  // host's 3.
  EXPECT_EQ(probeHost.points[0], "Poly_0 0 0 10.000000 20.000000 7.000000");
  EXPECT_EQ(probeHost.points[1], "Poly_1 1 3 30.000000 40.000000 7.000000");
}

TEST_F(PolylineToolTest, CancellingTheCountDropsTheClickAndKeepsTheCounter) {
  Click(10.0, 20.0);
  host.answer = std::nullopt;
  Click(30.0, 40.0);
  EXPECT_EQ(probeHost.points.size(), 1u);
  // The counter stays at 1, so the next click is again the second point and takes the name
  // "Poly_1".
  EXPECT_EQ(toolState.m_nToolStage, 1);
}

TEST_F(PolylineToolTest, WithoutAnOpenProbeAClickDoesNothing) {
  probeHost.open = false;
  // With a counter of 2 a click would normally ask for the count, so the zero below shows that the
  // missing probe is noticed before the question.
  toolState.m_nToolStage = 2;
  Click(10.0, 20.0);
  EXPECT_EQ(host.asked, 0);
  EXPECT_TRUE(probeHost.points.empty());
  EXPECT_EQ(toolState.m_nToolStage, 2);
}

}  // namespace
