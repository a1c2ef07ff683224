#pragma once
// Filling glyph outlines: the contours of a glyph cut into triangles with the GL utility
// library's tessellator, inside where the contours wind non-zero. Plain CPU work: no drawing
// context is needed.

#include <vector>

#include "platform/Fonts.h"

// x, y pairs, three points a triangle; empty for an outline without area.
std::vector<float> TessellateOutline(const std::vector<std::vector<OutlinePoint>>& contours);
