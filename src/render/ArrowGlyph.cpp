/*
 * Draws one arrow with the sizing, head, colour and line width held by the glyph. Draw sets the GL
 * state, collects the arrow in two fresh batches through AddGeometry and submits both. AddGeometry
 * can also be called alone to gather arrows in the caller's batches, in which case line width and
 * blending are the caller's to set.
 */
#include "render/ArrowGlyph.h"

#include <GL/gl.h>

#include <cmath>

#include "model/ColorRamp.h"
#include "render/ArrowGeometry.h"
#include "render/GeometrySubmit.h"
#include "render/GlSizes.h"
#include "render/RampColours.h"

void CArrowGlyph::AddGeometry(const double& baseX, const double& baseY, const double& baseZ,
                              const double& directionX, const double& directionY,
                              const double& directionZ, const double& rampMin,
                              const double& rampMax, const double& zScale, const double& scale,
                              const double& magnitude, CGeometryBatch& lines,
                              CGeometryBatch& triangles) const {
  ArrowShape shape;
  shape.sizingType = m_sizingType == 0 ? 0 : 1;
  shape.length = scale * m_lengthFactor;
  shape.magnitude = magnitude;
  shape.headLength = m_headLength;
  shape.headAngle = m_headAngle;
  shape.zScale = zScale;
  shape.tolerance = kProjectedArrowTolerance;
  const Vertex3 direction{directionX, directionY, directionZ};
  ArrowPoints arrow;
  // No plane is given, so the arrow keeps its direction; one without length adds nothing to either
  // batch.
  if (!ComputeArrow({baseX, baseY, baseZ}, direction, shape, nullptr, arrow)) return;

  Rgba colour = PackedToRgba(m_fixedColour);
  if (m_colourMode != 0) {
    // The ramp is read at the length of the direction as passed in, so sizing type, scale and
    // length factor do not change the colour.
    const double size =
        std::sqrt(directionX * directionX + directionY * directionY + directionZ * directionZ);
    colour = CRampColours(rampMin, rampMax, m_colorMapType, m_reverse, kFullGreyFloor)(size);
  }
  AddArrow(arrow, m_headStyle, colour, lines, triangles);
}

void CArrowGlyph::Draw(const double& baseX, const double& baseY, const double& baseZ,
                       const double& directionX, const double& directionY, const double& directionZ,
                       const double& rampMin, const double& rampMax, const double& zScale,
                       const double& scale, const double& magnitude) const {
  glLineWidth(LineWidthOfSteps(m_lineWidth));
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The offset applies to filled polygons only, not to the lines; its factor and units are
  // whatever glPolygonOffset last set.
  glEnable(GL_POLYGON_OFFSET_FILL);

  CGeometryBatch lines(CGeometryBatch::kLines);
  CGeometryBatch triangles(CGeometryBatch::kTriangles, CGeometryBatch::kNormals);
  AddGeometry(baseX, baseY, baseZ, directionX, directionY, directionZ, rampMin, rampMax, zScale,
              scale, magnitude, lines, triangles);
  DrawBatch(lines);
  DrawBatch(triangles);
}
