#pragma once
// The mesh-quality statistics of a mesh block, written to its quality fields: the extremes of
// the I and J edges between live nodes, and at every normal node the aspect ratio of the grid
// spacings and the deviation of the grid directions from a right angle. Made for one
// evaluation by CMeshBlock::EvaluateQuality.
//
// The grid direction at a node is the central difference of its neighbours; a normal node on
// the outer ring, which lacks a neighbour, takes the one-sided difference to the neighbour it
// has. A node whose spacing collapses to nothing has neither a ratio nor an angle and is not
// counted.

class CMeshBlock;

class CMeshQuality {
 public:
  explicit CMeshQuality(CMeshBlock& mesh) : m_mesh(mesh) {}

  void Evaluate();

 private:
  void MeasureEdges();
  void MeasureNodes();

  CMeshBlock& m_mesh;
};
