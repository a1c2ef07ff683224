#pragma once
// Where the window's picture goes on a printed page: enlarged by the scale s, the smaller of
// page width / window width and page height / window height, so that it is as large as the
// page allows without distortion, and centred. Sizes are device pixels of each.

struct PagePlacement {
  double scale = 0.0;
  int left = 0, top = 0;
  int width = 0, height = 0;
};

// A window or page without area places nothing (all zero).
PagePlacement PlaceOnPage(int windowWidth, int windowHeight, int pageWidth, int pageHeight);
