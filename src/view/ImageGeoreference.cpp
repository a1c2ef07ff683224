#include "view/ImageGeoreference.h"

#include <array>

#include "formats/GeoreferenceFile.h"
#include "model/GlobalSettings.h"
#include "view/ViewState.h"

std::string ImageGeoreferencePath(const CViewState& state) {
  // A name of its own beats a file named ".grm" in whatever folder the program runs in.
  return state.m_strImageBase.empty() ? GeoreferenceFilePath(state.m_strImageFile)
                                      : state.m_strImageBase + ".grm";
}

bool WriteImageGeoreference(CGlobalSettings& settings, const CViewState& state) {
  const std::array<double, 4>& window = state.m_dImageRect;  // x min, x max, y min, y max
  CGeoreference georeference;
  georeference.right = window[1];
  georeference.left = window[0];
  georeference.top = window[3];
  georeference.bottom = window[2];
  georeference.imageAngle = settings.imageAngle;
  georeference.geoX0 = state.m_dImageX0;
  georeference.geoY0 = state.m_dImageY0;
  georeference.geoCos = state.m_dImageCos;
  georeference.geoSin = state.m_dImageSin;
  georeference.mappingType = settings.mappingType;
  if (!WriteGeoreferenceFile(ImageGeoreferencePath(state), georeference)) return false;
  settings.geoX0 = georeference.geoX0;
  settings.geoY0 = georeference.geoY0;
  settings.geoCos = georeference.geoCos;
  settings.geoSin = georeference.geoSin;
  return true;
}
