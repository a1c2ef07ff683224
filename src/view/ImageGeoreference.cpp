#include "view/ImageGeoreference.h"

#include <array>

#include "formats/GeoreferenceFile.h"
#include "model/GlobalSettings.h"
#include "view/ImagePlacement.h"

std::string ImageGeoreferencePath(const CImagePlacement& image) {
  // A name of its own beats a file named ".grm" in whatever folder the program runs in.
  return image.m_strImageBase.empty() ? GeoreferenceFilePath(image.m_strImageFile)
                                      : image.m_strImageBase + ".grm";
}

bool WriteImageGeoreference(CGlobalSettings& settings, const CImagePlacement& image) {
  const std::array<double, 4>& window = image.m_dImageRect;  // x min, x max, y min, y max
  CGeoreference georeference;
  georeference.right = window[1];
  georeference.left = window[0];
  georeference.top = window[3];
  georeference.bottom = window[2];
  georeference.imageAngle = settings.imageAngle;
  georeference.geoX0 = image.m_dImageX0;
  georeference.geoY0 = image.m_dImageY0;
  georeference.geoCos = image.m_dImageCos;
  georeference.geoSin = image.m_dImageSin;
  georeference.mappingType = settings.mappingType;
  if (!WriteGeoreferenceFile(ImageGeoreferencePath(image), georeference)) return false;
  settings.geoX0 = georeference.geoX0;
  settings.geoY0 = georeference.geoY0;
  settings.geoCos = georeference.geoCos;
  settings.geoSin = georeference.geoSin;
  return true;
}
