#pragma once
// The pictures of the two tree panels, drawn here at 16 x 16 pixels on a transparent ground.
// File View: 0 stacked block (the project), 1 open folder, 2 document page, 3 closed folder,
// 4 stacked sheets, 5 purple diamond. Variable View: 0 stacked block, 1 small hierarchy,
// 2 flow arrows on a tile, 3 sediment lines on a tile, 4 closed folder, 5 open folder, 6 grid
// on a tile, 7 green, 8 blue and 9 yellow diamonds, 10 a tile with the letter B, 11 stacked
// sheets, 12 a tile with W, 13 magenta diamond, 14 a tile with C, 15 a tile with CS, 16 to 28
// diamonds in white, blue, green, cyan, red, magenta, yellow, grey, navy, dark green, teal,
// dark red and purple.

#include <QPixmap>

#include "model/TreeControl.h"

inline constexpr int kTreeIconSize = 16;

int TreeImageCount(TreeImages images);
// A picture of the set; an index outside the set gives an empty (transparent) picture, as an
// image list shows nothing for an image it lacks.
QPixmap TreeImage(TreeImages images, int index);
