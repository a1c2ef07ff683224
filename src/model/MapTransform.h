#pragma once
// The map transform of the settings (geoCos, geoSin, geoX0, geoY0) as a value: the files that
// hold map coordinates (terrain imports, sand bags) are read and written through it, and the
// methods that read the settings pass it down.
//   to the map:   X = x a - y b + x0,  Y = x b + y a + y0
//   to the model: x = (a (X - x0) + b (Y - y0)) / D,  y = (a (Y - y0) - b (X - x0)) / D,
//                 D = a^2 + b^2

#include <optional>

class CGlobalSettings;

struct MapTransform {
  double cosine = 1.0;  // a
  double sine = 0.0;    // b
  double x0 = 0.0;
  double y0 = 0.0;

  // The transform of the settings; the identity without settings.
  static MapTransform Of(const CGlobalSettings* settings);
  // Makes it the transform of the settings.
  void ApplyTo(CGlobalSettings& settings) const;

  // A transform whose cosine and sine are both 0 maps every point onto one.
  bool IsInvertible() const { return Norm() != 0.0; }
  double Norm() const { return cosine * cosine + sine * sine; }

  void ToMap(double x, double y, double& mapX, double& mapY) const {
    mapX = x * cosine - y * sine + x0;
    mapY = x * sine + y * cosine + y0;
  }
  // The similarity that takes the image points (x1, y1) and (x2, y2) exactly onto the map points
  // (X1, Y1) and (X2, Y2); its cosine and sine carry the scale. Nothing for two image points
  // closer than 1e-4 (squared distance at most 1e-8).
  static std::optional<MapTransform> FromTwoPoints(double x1, double y1, double x2, double y2,
                                                   double mapX1, double mapY1, double mapX2,
                                                   double mapY2);

  // Dividing by 1 changes nothing, so the common transform without scaling skips it.
  void ToModel(double mapX, double mapY, double& x, double& y) const {
    const double norm = Norm();
    x = cosine * (mapX - x0) + sine * (mapY - y0);
    y = cosine * (mapY - y0) - sine * (mapX - x0);
    if (norm != 1.0) x /= norm, y /= norm;
  }
};
