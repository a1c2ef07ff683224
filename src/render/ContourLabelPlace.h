#pragma once
// Where a contour label goes when the engineer clicks into a cell: the level nearest to the value
// at the clicked point, the point where that level's line enters the cell, and the line's
// direction there, so that the label can be written along the line.

#include "render/GeometryBatch.h"

// corners and values are the cell's c0, c1, c2, c3 (model coordinates); (x, y) is the clicked
// point. The levels are derived as the contour drawing derives them and written back to interval
// or levelCount. Returns 1 with level, angle (degrees) and the label point set, otherwise 0: no
// level can be computed (level unchanged), or the nearest level does not cross the cell or meets
// a corner (only level set).
int PlaceContourLabel(const Vertex3 corners[4], const double values[4], double x, double y,
                      double displayMin, double displayMax, int rangeMode, double& interval,
                      int& levelCount, double& level, double& angle, double& labelX, double& labelY,
                      double& labelZ);
