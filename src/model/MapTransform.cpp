#include "model/MapTransform.h"

#include "model/GlobalSettings.h"

MapTransform MapTransform::Of(const CGlobalSettings* settings) {
  if (!settings) return {};
  return {settings->geoCos, settings->geoSin, settings->geoX0, settings->geoY0};
}
