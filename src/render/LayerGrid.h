#pragma once
// The grid plane a plot layer is bound to, as its drawing and its tools read it: NI x NJ nodes
// stored row by row with I fastest (node (i, j) is entry j * NI + i), model coordinates, and the
// mesh block's three node codes.

#include "model/MeshNode.h"

struct LayerGrid {
  const CMeshNode* nodes = nullptr;
  int ni = 0, nj = 0;
  int normalCode = 0, deadCode = -10000, specialCode = -20000;

  bool IsBound() const { return nodes && ni > 0 && nj > 0; }
  int Index(int i, int j) const { return j * ni + i; }
  bool Contains(int i, int j) const { return i >= 0 && i < ni && j >= 0 && j < nj; }
  const CMeshNode& Node(int i, int j) const { return nodes[Index(i, j)]; }
};
