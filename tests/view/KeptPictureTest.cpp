// When the view's kept picture may be shown again: while nothing it was drawn from has changed
// and nothing has asked for another picture. A change of what the frame reads, of the scene or
// of the image window needs a new picture; a setting the frame does not read does not.

#include "view/KeptPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "model/GlobalSettings.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewState.h"

namespace {

// What the view draws from besides the settings and the scene.
struct CShownView {
  CViewState state;
  CImagePlacement image;
};

struct Change {
  std::string what;
  std::function<void(CGlobalSettings&, CShownView&, CScene&)> apply;
  bool needsPicture;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

class KeptPictureTest : public ::testing::TestWithParam<Change> {
 protected:
  KeptPictureTest() {
    settings.dataLoaded = 1;
    settings.clientWidth = 400, settings.clientHeight = 300;
    CViewState& state = shown.state;
    state.m_dXMin = 0, state.m_dXMax = 100, state.m_dYMin = 0, state.m_dYMax = 100;
    kept.Keep(Source());
  }
  PictureSource Source() const {
    return ViewPictureSource(&scene, settings, shown.state, shown.image);
  }

  CGlobalSettings settings;
  CShownView shown;
  CScene scene;
  CKeptPicture kept;
};

}  // namespace

TEST_P(KeptPictureTest, ThePictureIsDrawnAgainOnlyForAChangeItShows) {
  EXPECT_TRUE(kept.Shows(Source()));
  GetParam().apply(settings, shown, scene);
  EXPECT_EQ(kept.Shows(Source()), !GetParam().needsPicture);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptPictureTest,
    ::testing::Values(
        Change{"Zoom", [](CGlobalSettings&, CShownView& s, CScene&) { s.state.m_dXMax = 50; },
               true},
        Change{"Resize", [](CGlobalSettings& g, CShownView&, CScene&) { g.clientWidth = 500; },
               true},
        Change{"TitleFont", [](CGlobalSettings& g, CShownView&, CScene&) { g.titleFontSize = 20; },
               true},
        Change{"DataUnloaded", [](CGlobalSettings& g, CShownView&, CScene&) { g.dataLoaded = 0; },
               true},
        Change{"SceneChanged", [](CGlobalSettings&, CShownView&, CScene& c) { c.SetZScale(5.0); },
               true},
        Change{"ImageWindow",
               [](CGlobalSettings&, CShownView& s, CScene&) { s.image.m_dImageRect[1] = 7.0; },
               true},
        Change{"ProjectPath",
               [](CGlobalSettings& g, CShownView&, CScene&) { g.projectBasePath = "/elsewhere"; },
               false},
        Change{"SceneLookedAt",
               [](CGlobalSettings&, CShownView&, CScene& c) { c.GetLayerGroupByNumber(0); },
               false}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.what; });

TEST(KeptPicture, ARequestToDrawForgetsThePicture) {
  CKeptPicture kept;
  const PictureSource source;
  EXPECT_FALSE(kept.Shows(source)) << "nothing drawn yet";
  kept.Keep(source);
  EXPECT_TRUE(kept.Shows(source));
  kept.Forget();
  EXPECT_FALSE(kept.Shows(source));
}
