#pragma once
// Drawing of node lists and polygons in the current OpenGL context (fixed pipeline), in model
// coordinates under the scene's projection. Point and line sizes are counted in steps of the
// driver's granularity above its smallest size.

class CNodeList;
class CPolygon;

// The points as black dots of 40 size steps, in list order; nothing when the list is hidden.
void DrawPoints(const CNodeList& list);
// The same dots whatever the list's visible flag, joined into a black polyline of width 1.0.
void DrawPointsAndLines(const CNodeList& list);
// The closed outline (10 width steps) and then the vertices (40 size steps), less the polygon's
// drawing offset, in `colour`: packed RGB with red in the lowest byte.
void Draw(const CPolygon& polygon, int colour);
