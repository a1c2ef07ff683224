#pragma once
// Generating a mesh block inside four picked corners: NI x NJ nodes spaced evenly between
// them, z = 0, the outer ring special and the interior normal. The J direction follows the
// longer of the two sides that meet at the first corner, and every cell's corners run
// counterclockwise, whichever way the corners were picked. Made for one generation by the
// block's GenerateFromQuadrilateral.

#include <span>

class CMeshBlock;

class CQuadrilateralMeshGenerator {
 public:
  explicit CQuadrilateralMeshGenerator(CMeshBlock& mesh) : m_mesh(mesh) {}

  // Replaces the block's nodes and sizes; the shown range is kept where it fits the new mesh.
  // 0 (nothing changes) when a corner list holds fewer than 4 values or NI or NJ is below 3.
  int Generate(std::span<const double> cornerX, std::span<const double> cornerY, int ni, int nj);

 private:
  CMeshBlock& m_mesh;
};
