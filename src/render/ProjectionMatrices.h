#pragma once
// The matrices and viewport that turn model coordinates into window pixels, as OpenGL holds
// them (column-major, viewport in device pixels from the bottom-left corner).

struct CProjectionMatrices {
  double modelView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  double projection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // x, y, width, height; an empty viewport until something has been drawn.
  int viewport[4] = {0, 0, 0, 0};
};

// Those of the current OpenGL context.
CProjectionMatrices ReadCurrentProjection();
