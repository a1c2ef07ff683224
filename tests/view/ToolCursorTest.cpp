// The cursor of each mouse-tool mode and stage, with its hot spot.

#include "view/ToolCursor.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ToolCursor, EachModeAndStageShowsItsCursorWithItsHotSpot) {
  struct Case {
    int mode, toolStage, rectangleStage;
    int cursor, hotX, hotY;
  };
  // One row per mode and stage, as the table of tools reads.
  // clang-format off
  const Case cases[] = {
      {0, 0, 0, 180, 0, 0},    // none
      {1, 0, 0, 171, 9, 8},    // zoom box: magnifier
      {2, 0, 0, 138, 16, 14},  // pan: open hand
      {3, 0, 0, 180, 0, 0},    // no tool of its own
      {4, 0, 0, 179, 0, 0},    // rotate
      {5, 0, 0, 180, 0, 0},    // select
      {6, 0, 0, 164, 0, 0},    // add text
      {7, 0, 0, 195, 14, 14},  // add node string, first point
      {7, 1, 0, 196, 14, 14},  // second point
      {7, 2, 0, 180, 0, 0},    // past the second point
      {7, -1, 0, 180, 0, 0},
      {7, 0, 1, 195, 14, 14},  // the rectangle's stage is not this tool's
      {8, 0, 0, 180, 0, 0},
      {10, 1, 0, 180, 0, 0},
      {11, 0, 0, 167, 0, 0},
      {12, 0, 0, 165, 0, 0},
      {13, 0, 0, 175, 0, 0},  // K+, though no command sets the mode
      {14, 0, 0, 168, 0, 0},
      {15, 0, 0, 166, 0, 0},
      {16, 0, 0, 176, 0, 0},  // K-, likewise
      {17, 0, 0, 173, 0, 0},
      {18, 0, 0, 172, 0, 0},
      {19, 0, 0, 178, 0, 0},
      {20, 0, 0, 169, 0, 0},
      {21, 0, 0, 252, 0, 0},  // four-way arrow: hot spot in the corner
      {22, 1, 0, 196, 14, 14},
      {23, 1, 0, 195, 14, 14},  // the region follows its own stage
      {23, 0, 1, 196, 14, 14},
      {23, 0, 2, 180, 0, 0},
      {24, 0, 0, 208, 0, 0},
      {26, 0, 0, 180, 0, 0},
      {27, 0, 0, 195, 14, 14},
      {28, 1, 0, 196, 14, 14},
      {29, 0, 0, 214, 0, 0},
      {30, 0, 0, 213, 0, 0},
      {31, 0, 0, 221, 0, 0},
      {32, 0, 0, 222, 0, 0},
      {33, 0, 0, 180, 0, 0},
      {34, 0, 0, 208, 0, 0},
      {35, 1, 0, 196, 14, 14},
      {36, 0, 0, 180, 0, 0},
      {37, 0, 0, 195, 14, 14},
      {38, 0, 0, 180, 0, 0},
      {41, 1, 0, 196, 14, 14},
      {42, 0, 0, 180, 0, 0},
      {49, 0, 0, 180, 0, 0},
      {50, 0, 0, 208, 0, 0},
      {51, 0, 0, 317, 0, 0},
      {52, 0, 0, 318, 0, 0},
      {53, 0, 0, 180, 0, 0},
      {54, 0, 0, 180, 0, 0},
      {55, 0, 0, 180, 0, 0},
      {-1, 0, 0, 180, 0, 0},
      {1000, 0, 0, 180, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << ", stages " << c.toolStage << "/" << c.rectangleStage);
    const CursorShape& shape = CursorForToolMode(c.mode, c.toolStage, c.rectangleStage);
    EXPECT_EQ(shape.resource, c.cursor);
    EXPECT_EQ(shape.hotSpotX, c.hotX);
    EXPECT_EQ(shape.hotSpotY, c.hotY);
  }
}

TEST(ToolCursor, TaggedArrowsCarryTheirLetterAndMark) {
  struct Case {
    int resource;
    char letter;
    CursorMark mark;
  } cases[] = {
      {164, 'T', CursorMark::Plus},          {167, 'I', CursorMark::Plus},
      {168, 'I', CursorMark::Minus},         {165, 'J', CursorMark::Plus},
      {166, 'J', CursorMark::Minus},         {173, 'I', CursorMark::RightArrow},
      {172, 'J', CursorMark::RightArrow},    {178, 'K', CursorMark::RightArrow},
      {169, 'P', CursorMark::DiagonalArrow}, {208, 'P', CursorMark::Plus},
      {214, 'L', CursorMark::Plus},          {213, 'L', CursorMark::Minus},
      {221, 'M', CursorMark::Plus},          {222, 'M', CursorMark::Minus},
      {317, 'S', CursorMark::Plus},          {318, 'S', CursorMark::Minus},
      {175, 'K', CursorMark::Plus},          {176, 'K', CursorMark::Minus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    const CursorShape* shape = FindCursorShape(c.resource);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->look, CursorLook::TaggedArrow);
    EXPECT_EQ(shape->letter, c.letter);
    EXPECT_EQ(shape->mark, c.mark);
  }
  EXPECT_EQ(FindCursorShape(195)->letter, '1');
  EXPECT_EQ(FindCursorShape(196)->letter, '2');
  EXPECT_EQ(FindCursorShape(181), nullptr);
}

TEST(ToolCursor, EveryCursorIsKnownOnceAndLiesInsideItsPicture) {
  std::set<int> seen;
  for (const CursorShape& shape : CursorShapes()) {
    SCOPED_TRACE(shape.resource);
    EXPECT_TRUE(seen.insert(shape.resource).second) << "listed twice";
    EXPECT_GE(shape.hotSpotX, 0);
    EXPECT_LT(shape.hotSpotX, kCursorSize);
    EXPECT_GE(shape.hotSpotY, 0);
    EXPECT_LT(shape.hotSpotY, kCursorSize);
  }
  // Every cursor a mode can show has a picture to draw.
  for (int mode = -2; mode <= 60; ++mode)
    for (int stage = -1; stage <= 2; ++stage)
      EXPECT_TRUE(seen.contains(CursorForToolMode(mode, stage, stage).resource));
}

}  // namespace
