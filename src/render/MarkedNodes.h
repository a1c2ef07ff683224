#pragma once
// The nodes an editing tool marked in the layer's node mask, shown as large black points over
// the mesh so the engineer sees which nodes the last marking or volume computation took.

#include <vector>

#include "render/FrameSettings.h"
#include "render/LayerGrid.h"

// One entry of the mask per node of the grid (entry j * NI + i); every node whose entry is
// not 0 is drawn at its model position less the frame's coordinate origin, 50 size steps large.
void DrawMarkedNodes(const LayerGrid& grid, const std::vector<int>& mask,
                     const FrameSettings& frame);
