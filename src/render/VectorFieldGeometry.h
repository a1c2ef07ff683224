#pragma once
// The velocity arrows of a plot layer, one per visited node, built into batches once per change
// of the field, the settings or the vector phase. Plain code.
//
// Visited are every J step-th row and every I step-th node in it; vector phase 1 leaves out the
// odd rows and phase 2 the even ones (the rows blink in turn), phase 0 draws all. Dead nodes
// carry no arrow. Velocities are in the georeferenced frame and are turned back into the
// model frame; positions are model coordinates less the coordinate origin.

#include "render/GeometryBatch.h"
#include "render/LayerGrid.h"

struct PlotLayerStyle;

struct VectorFieldInput {
  LayerGrid grid;
  const double* u = nullptr;  // a component that is not bound counts as 0
  const double* v = nullptr;
  const double* w = nullptr;
  const double* surfaceHeights = nullptr;
  double magnitudeMin = 0.0, magnitudeMax = 0.0;  // the range of the colours by magnitude
  double meanMagnitude = 0.0;                     // a scaled arrow of this speed is full length
  double meanGridSpacing = 1.0;
  double zScale = 1.0;
  int vectorPhase = 0;
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  // The settings' georeference rotation.
  double geoCos = 1.0, geoSin = 0.0;
};

struct VectorFieldGeometry {
  CGeometryBatch lines{CGeometryBatch::kLines};
  CGeometryBatch triangles{CGeometryBatch::kTriangles, CGeometryBatch::kNormals};
};

// The arrows with the style's vector settings and ramp. Draw the lines with the arrow line width.
VectorFieldGeometry BuildVectorField(const VectorFieldInput& input, const PlotLayerStyle& style);
