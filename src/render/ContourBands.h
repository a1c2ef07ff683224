#pragma once
// The filled contour bands of a plot layer, cut triangle by triangle exactly at the levels.
// Values are mapped to 64-bit fixed point in which level k of the display range is exactly
// k * kLevelStep, so that whether a value lies on, above or below a level is an integer
// comparison and neighbouring triangles cut their shared edge at the same points.
//
// Made once per build of the layer's geometry: the band colour table depends only on the
// ranges, the number of levels and the ramp.

#include <cstdint>
#include <vector>

#include "model/ColorRamp.h"
#include "render/ContourCorner.h"
#include "render/ContourLevels.h"
#include "render/GeometryBatch.h"

class CContourBands {
 public:
  static constexpr std::int64_t kLevelStep = 100000000;

  // The bands divide the display range evenly by the number of levels less one; the interval
  // is not read, so with levels set by their interval the last band ends at the maximum even
  // where the last level lies below it.
  CContourBands(double displayMin, double displayMax, double dataMin, double dataMax,
                const ContourLevels& levels, int mapType, int reverse,
                double greyFloor = kLayerGreyFloor);

  // The fixed-point form of a value: 0 at the display minimum, T at the display maximum,
  // rounded half away from zero. Values so far outside the range that they would not fit stop at
  // +-kSaturation, where the difference of any two still fits 64 bits.
  std::int64_t K(double value) const;

  // Appends the triangle's band pieces, each a convex polygon in its band's colour, in the
  // winding in which the corners were passed.
  void AddTriangle(const ContourCorner& a, const ContourCorner& b, const ContourCorner& c,
                   CGeometryBatch& triangles) const;

  // Bands 0 (at or below the display minimum) to n + 1 (above the display maximum), with n the
  // number of levels less one; outside them a transparent black.
  Rgba GetColour(int band) const;
  int BandOfLevelMultiple(std::int64_t multiple) const;
  std::int64_t GetT() const { return m_t; }

  static constexpr std::int64_t kSaturation = INT64_MAX / 2;

 private:
  void AddPiece(const Vertex3* corners, int n, bool reverse, int band,
                CGeometryBatch& triangles) const;
  void AddSweep(const ContourCorner& top, const ContourCorner& middle, const ContourCorner& bottom,
                bool sortedReversed, CGeometryBatch& triangles) const;

  double m_min, m_width;
  int m_n;  // number of levels less one: the bands between the levels
  std::int64_t m_t;
  bool m_zeroWidth;
  bool m_ascending;  // values run against the fixed point: the display range is inverted
  std::vector<Rgba> m_colours;
};
