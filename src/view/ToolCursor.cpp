#include "view/ToolCursor.h"

#include <algorithm>
#include <iterator>

namespace {

using enum CursorLook;
using enum CursorMark;

constexpr CursorShape kShapes[] = {
    {kArrowCursor, Arrow, 0, None, 0, 0},
    {171, Magnifier, 0, None, 9, 8},
    {138, OpenHand, 0, None, 16, 14},
    {179, RotateArrow, 0, None, 0, 0},
    {164, TaggedArrow, 'T', Plus, 0, 0},
    {167, TaggedArrow, 'I', Plus, 0, 0},
    {165, TaggedArrow, 'J', Plus, 0, 0},
    {168, TaggedArrow, 'I', Minus, 0, 0},
    {166, TaggedArrow, 'J', Minus, 0, 0},
    {175, TaggedArrow, 'K', Plus, 0, 0},
    {176, TaggedArrow, 'K', Minus, 0, 0},
    {173, TaggedArrow, 'I', RightArrow, 0, 0},
    {172, TaggedArrow, 'J', RightArrow, 0, 0},
    {178, TaggedArrow, 'K', RightArrow, 0, 0},
    {169, TaggedArrow, 'P', DiagonalArrow, 0, 0},
    {208, TaggedArrow, 'P', Plus, 0, 0},
    {214, TaggedArrow, 'L', Plus, 0, 0},
    {213, TaggedArrow, 'L', Minus, 0, 0},
    {221, TaggedArrow, 'M', Plus, 0, 0},
    {222, TaggedArrow, 'M', Minus, 0, 0},
    {317, TaggedArrow, 'S', Plus, 0, 0},
    {318, TaggedArrow, 'S', Minus, 0, 0},
    {252, FourWayArrow, 0, None, 0, 0},
    {kFirstPointCursor, CrossHair, '1', None, 14, 14},
    {kSecondPointCursor, CrossHair, '2', None, 14, 14},
};

// A tool that picks two points, one click each.
constexpr int kTwoPointTool = -1;

struct ModeCursor {
  int firstMode, lastMode;
  int resource;
};

constexpr ModeCursor kModeCursors[] = {
    {1, 1, 171},              // zoom box
    {2, 2, 138},              // pan
    {4, 4, 179},              // rotate
    {6, 6, 164},              // add text
    {7, 7, kTwoPointTool},    // add node string
    {11, 11, 167},            // add I line
    {12, 12, 165},            // add J line
    {13, 13, 175},            // K+ (no command sets the mode)
    {14, 14, 168},            // delete I line
    {15, 15, 166},            // delete J line
    {16, 16, 176},            // K- (no command sets the mode)
    {17, 17, 173},            // move I line
    {18, 18, 172},            // move J line
    {19, 19, 178},            // move K line
    {20, 20, 169},            // move node
    {21, 21, 252},            // pan image
    {22, 23, kTwoPointTool},  // reference point, rectangular region
    {24, 24, 208},            // define a polygon
    {27, 28, kTwoPointTool},  // interpolate in I or J
    {29, 29, 214},            // add contour label
    {30, 30, 213},            // delete contour label
    {31, 31, 221},            // add monitor point
    {32, 32, 222},            // delete monitor point
    {34, 34, 208},            // extract from polyline
    {35, 35, kTwoPointTool},  // add hydraulic structure
    {37, 37, kTwoPointTool},  // measure distance
    {41, 41, kTwoPointTool},  // add point discharge
    {50, 50, 208},            // generate rectangular mesh
    {51, 51, 317},            // add sand bag
    {52, 52, 318},            // delete sand bag
};

constexpr int kRectangularRegionTool = 23;

int StagedCursor(int stage) {
  if (stage == 0) return kFirstPointCursor;
  if (stage == 1) return kSecondPointCursor;
  return kArrowCursor;
}

}  // namespace

std::span<const CursorShape> CursorShapes() { return kShapes; }

const CursorShape* FindCursorShape(int resource) {
  const auto found =
      std::find_if(std::begin(kShapes), std::end(kShapes),
                   [resource](const CursorShape& s) { return s.resource == resource; });
  return found == std::end(kShapes) ? nullptr : &*found;
}

const CursorShape& CursorForToolMode(int toolMode, int toolStage, int rectangleStage) {
  int resource = kArrowCursor;
  for (const ModeCursor& entry : kModeCursors)
    if (toolMode >= entry.firstMode && toolMode <= entry.lastMode) {
      resource = entry.resource;
      break;
    }
  if (resource == kTwoPointTool)
    resource = StagedCursor(toolMode == kRectangularRegionTool ? rectangleStage : toolStage);
  return *FindCursorShape(resource);
}
