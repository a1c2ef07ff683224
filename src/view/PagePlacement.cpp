#include "view/PagePlacement.h"

#include <algorithm>

PagePlacement PlaceOnPage(int windowWidth, int windowHeight, int pageWidth, int pageHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || pageWidth <= 0 || pageHeight <= 0) return {};
  PagePlacement place;
  place.scale = std::min(static_cast<double>(pageWidth) / windowWidth,
                         static_cast<double>(pageHeight) / windowHeight);
  const double width = windowWidth * place.scale, height = windowHeight * place.scale;
  // Each size and each half size is cut to whole pixels on its own.
  place.width = static_cast<int>(width);
  place.height = static_cast<int>(height);
  place.left = pageWidth / 2 - static_cast<int>(width * 0.5);
  place.top = pageHeight / 2 - static_cast<int>(height * 0.5);
  return place;
}
