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
