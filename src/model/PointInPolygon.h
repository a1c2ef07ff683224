#pragma once
// Whether a point lies inside a polygon given by its corner arrays.

// Even-odd ray crossing: 1 when (x, y) is inside the polygon of `count` corners (xs[k], ys[k]),
// 0 outside or when count is below 1. The polygon closes by itself from the last corner back to
// the first.
int IsPointInPolygon(int count, double x, double y, const double* xs, const double* ys);
