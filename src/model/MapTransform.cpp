#include "model/MapTransform.h"

#include "model/GlobalSettings.h"

MapTransform MapTransform::Of(const CGlobalSettings* settings) {
  if (!settings) return {};
  return {settings->geoCos, settings->geoSin, settings->geoX0, settings->geoY0};
}

void MapTransform::ApplyTo(CGlobalSettings& settings) const {
  settings.geoCos = cosine;
  settings.geoSin = sine;
  settings.geoX0 = x0;
  settings.geoY0 = y0;
}

std::optional<MapTransform> MapTransform::FromTwoPoints(double x1, double y1, double x2, double y2,
                                                        double mapX1, double mapY1, double mapX2,
                                                        double mapY2) {
  const double dx = x1 - x2, dy = y1 - y2;
  const double d2 = dx * dx + dy * dy;
  if (d2 <= 1e-8) return std::nullopt;
  const double mapDx = mapX1 - mapX2, mapDy = mapY1 - mapY2;
  MapTransform t;
  t.cosine = (mapDx * dx + mapDy * dy) / d2;
  t.sine = (mapDy * dx - mapDx * dy) / d2;
  t.x0 = mapX1 - (t.cosine * x1 - t.sine * y1);
  t.y0 = mapY1 - (t.cosine * y1 + t.sine * x1);
  return t;
}
