#pragma once
// The mouse cursor of each mouse-tool mode. A cursor is known by its resource number; every
// cursor is 32 x 32 pixels with the hot spot given here. The pictures are drawn by the window
// layer from these descriptions.

#include <span>

enum class CursorLook {
  Arrow,         // the plain arrow, tip at the hot spot
  Magnifier,     // a magnifying glass, its lens centre at the hot spot
  OpenHand,      // an open hand
  RotateArrow,   // the arrow with a circular arrow beside it
  TaggedArrow,   // the arrow with a letter and a mark beside it
  FourWayArrow,  // arrows to the four sides
  CrossHair,     // cross-hairs marked with the number of the point to pick
};

enum class CursorMark { None, Plus, Minus, RightArrow, DiagonalArrow };

struct CursorShape {
  int resource = 0;
  CursorLook look = CursorLook::Arrow;
  char letter = 0;  // of a tagged arrow, or the digit of the cross-hairs
  CursorMark mark = CursorMark::None;
  int hotSpotX = 0;
  int hotSpotY = 0;
};

inline constexpr int kCursorSize = 32;
inline constexpr int kArrowCursor = 180;
inline constexpr int kFirstPointCursor = 195;
inline constexpr int kSecondPointCursor = 196;

std::span<const CursorShape> CursorShapes();
// Null for a number that is no cursor.
const CursorShape* FindCursorShape(int resource);

// The cursor of a tool mode. The two-point tools follow their stage (the rectangle stage for
// the rectangular region, mode 23): 0 the first point, 1 the second, anything else the plain
// arrow. Modes without a cursor of their own show the plain arrow.
const CursorShape& CursorForToolMode(int toolMode, int toolStage, int rectangleStage);
