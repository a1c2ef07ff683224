#pragma once
// Small meshes for the mesh-block tests.

#include <vector>

#include "model/MeshBlock.h"

// An axis-parallel NI x NJ mesh, node (i, j) at (i * dx, j * dy) with elevation z, every node
// normal, cell list built.
inline void MakeRectangle(CMeshBlock& block, int ni, int nj, double dx = 1.0, double dy = 1.0,
                          double z = 0.0) {
  block.SetUp("mesh", 0, ni, nj, 1);
  auto nodes = block.EditNodes();
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i) nodes.Node(i, j).Set(i * dx, j * dy, z, block.normalCode);
}

// The same with the outer ring special.
inline void MakeRingedRectangle(CMeshBlock& block, int ni, int nj, double dx = 1.0, double dy = 1.0,
                                double z = 0.0) {
  MakeRectangle(block, ni, nj, dx, dy, z);
  auto nodes = block.EditNodes();
  for (int j = 0; j < nj; ++j)
    for (int i = 0; i < ni; ++i)
      if (i == 0 || j == 0 || i == ni - 1 || j == nj - 1) nodes.Node(i, j).code = block.specialCode;
}

inline std::vector<int> Codes(const CMeshBlock& block) {
  std::vector<int> codes;
  for (int n = 0; n < block.ni * block.nj; ++n) codes.push_back(block.Nodes()[n].code);
  return codes;
}

inline std::vector<int> Corners(const CMeshBlock& block, int cell) {
  return block.cells[static_cast<std::size_t>(cell)].ToVector();
}
