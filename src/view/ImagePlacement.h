#pragma once
// The background image's placement, kept by the image family: the image file and the base name
// its georeference file goes by, the image window (the rectangle of the image plane the view
// shows) with its home window and the window it was loaded with, the fitted transform from the
// image plane to the map, and the steps of the Image Editing bar. The navigation tools move the
// image window with the view; the project's files read and write the paths.

#include <array>
#include <string>

struct CImagePlacement {
  std::string m_strImageBase;
  std::string m_strImageFile;
  // x min, x max, y min, y max each
  std::array<double, 4> m_dImageExtent{0.0, 100.0, 0.0, 100.0};
  std::array<double, 4> m_dImageRect{0.0, 100.0, 0.0, 100.0};
  std::array<double, 4> m_dImageRectLoaded{0.0, 100.0, 0.0, 100.0};
  double m_dImageX0 = 0.0, m_dImageY0 = 0.0, m_dImageCos = 1.0, m_dImageSin = 0.0;
  double m_dImageRotateStep = 1.0;
  double m_dImageZoomStep = 0.1;
  double m_dImageMoveStep = 10.0;
};
