#pragma once
// The geometry of a plot layer around the dry line and along the model's borders: the wet part
// of a shaded triangle whose corners are partly dry (with the wall down to the bed when the
// water surface is drawn), the grey patch over the dry part of a triangle, the water side walls
// and boundary walls that close the model in 3D views, and the reddish-grey terrain fan drawn
// under the layers. Each routine appends to the batches it is given and never calls GL, so a
// layer builds all of it once per change.
//
// Every corner and height here is already reduced by the coordinate origin; ranges of heights
// that colour vertices (the side walls' height ramp, the fan's surface-height range) must be
// reduced by the origin z the same way, so that a height and its range are in one frame.

#include "render/GeometryBatch.h"
#include "render/RampColours.h"

// One triangle or cell corner as the drawing reads it: plan position, node (bed) height,
// water surface height, displayed value and water depth.
struct LayerCorner {
  double x = 0.0, y = 0.0, z = 0.0, surface = 0.0, value = 0.0, depth = 0.0;
};

// The point of the edge from a to b where the depth equals the threshold: one parameter
// t = (threshold - depth a) / (depth b - depth a) carries x, y, z, surface and value alike.
// An edge whose two depths are equal has no such point; it gives a.
LayerCorner CrossingPoint(const LayerCorner& a, const LayerCorner& b, double threshold);

// The wet part of the triangle (a, b, c) when one or two of its corners are dry (depth below the
// threshold): the part between the wet corners and the dry line, in the triangle's winding, in
// `triangles` with one normal for all of it, that of (a, b, c). Corners and crossing points sit
// on the water surface (the normal then from 15 x surface) or, without onSurface, on the bed;
// with onSurface the water's face along the dry line, from the surface down to the bed, goes
// into `walls`. A triangle wholly wet or wholly dry adds nothing.
void AddWetPart(const LayerCorner& a, const LayerCorner& b, const LayerCorner& c, double threshold,
                bool onSurface, const CRampColours& ramp, float alpha, CGeometryBatch& triangles,
                CGeometryBatch& walls);

// The grey patch (0.8, 0.8, 0.8, alpha) over the dry part of the triangle (a, b, c), dry here
// meaning a depth not above the threshold, at the bed heights raised by `lift`. The patch's
// texture coordinates run (0, 0), (1, 0), (1, 1), (0, 1) over its corners so that the bed
// texture can be laid on it; a patch of three corners takes the first three.
void AddDryPatch(const LayerCorner& a, const LayerCorner& b, const LayerCorner& c, double threshold,
                 double lift, float alpha, CGeometryBatch& patches);

// The water's face along a border edge (a, b) whose ends are both wet: from each end's surface
// (coloured by its value) down to its bed (coloured by its bed height in `heightRamp`).
void AddSideWall(const LayerCorner& a, const LayerCorner& b, const CRampColours& valueRamp,
                 const CRampColours& heightRamp, float alpha, CGeometryBatch& quads);

// One border edge of the model: the boundary line from a to b in the line colour and, with
// frame3D, the wall below it down to `base` in the wall colour (packed colours, red in the low
// byte), with the normal (dy h, -h dx, 0) and the texture coordinates (0, 0), (1, 0), (1, 1),
// (0, 1) at a, b, b at the base and a at the base.
void AddBoundaryWall(const Vertex3& a, const Vertex3& b, double base, bool frame3D, int lineColour,
                     int wallColour, CGeometryBatch& lines, CGeometryBatch& walls);

// The terrain under the layers for one cell (corners c0, c1, c2, c3): four triangles from each
// edge to the cell's centre, coloured from reddish grey at the top of the surface-height range
// (sMin, sMax) to almost white at its bottom, lowered by d (mode 0) or by d and a hundredth of
// the mesh's z span (mode 1, the whole 3D mesh) so that the layers drawn over it stay visible.
// Any other mode adds nothing.
void AddSurfaceFan(const LayerCorner corners[4], int mode, double d, double meshZSpan, double sMin,
                   double sMax, CGeometryBatch& triangles);

// The fan's colour for a bed height z over the surface-height range; a range of no width
// colours every height as its top.
Rgba SurfaceFanColour(double z, double sMin, double sMax);
