#pragma once
// The crossing rule of the polygon and text-label hit tests: whether the ray from a point towards
// increasing x crosses one edge. A point is inside a closed outline when an odd number of its
// edges report a crossing.

// 1 when the ray from (px, py) to the right meets the edge from A to B at or ahead of the point,
// else 0. A crossing through a corner counts once over the two edges that meet there: at the
// edge whose other end lies below the ray. A point edge (A = B) is never crossed.
int SegmentsIntersect(const double& px, const double& py, const double& ax, const double& ay,
                      const double& bx, const double& by);
