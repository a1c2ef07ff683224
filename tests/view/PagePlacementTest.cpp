// The printed picture's place on the page: scaled to fit without distortion and centred, with
// each size cut to whole pixels.

#include "view/PagePlacement.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(PagePlacement, FitsTheWindowToThePageAndCentresIt) {
  struct Case {
    int windowWidth, windowHeight, pageWidth, pageHeight;
    double scale;
    int left, top, width, height;
  };
  const Case cases[] = {
      // Twice as wide as high on a portrait page: the width is filled, centred vertically.
      {400, 200, 1000, 2000, 2.5, 0, 750, 1000, 500},
      // Higher than wide on a landscape page: the height is filled, centred across.
      {300, 500, 2200, 1000, 2.0, 800, 0, 600, 1000},
      // A scale that cuts: 1001 / 333 = 3.006..., the halves are cut apart from the sizes.
      {333, 111, 1001, 1500, 1001.0 / 333.0, 0, 584, 1001, 333},
      // Odd page sizes: integer halves of the page.
      {100, 100, 999, 1501, 9.99, 0, 251, 999, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.windowWidth << "x" << c.windowHeight << " on "
                                    << c.pageWidth << "x" << c.pageHeight);
    const PagePlacement place =
        PlaceOnPage(c.windowWidth, c.windowHeight, c.pageWidth, c.pageHeight);
    EXPECT_DOUBLE_EQ(place.scale, c.scale);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.width, c.width);
    EXPECT_EQ(place.height, c.height);
  }
}

TEST(PagePlacement, AWindowOrPageWithoutAreaPlacesNothing) {
  for (const auto& [w, h, pw, ph] :
       {std::tuple{0, 200, 1000, 2000}, std::tuple{400, 0, 1000, 2000},
        std::tuple{400, 200, 0, 2000}, std::tuple{400, 200, 1000, -1}}) {
    const PagePlacement place = PlaceOnPage(w, h, pw, ph);
    EXPECT_EQ(place.width, 0);
    EXPECT_EQ(place.height, 0);
    EXPECT_EQ(place.scale, 0.0);
  }
}

}  // namespace
