#pragma once
// Extending a mesh block by whole rows before its first row (upstream) or after its last row
// (downstream), with a given bed slope. Made for one extension by CMeshBlock::ExtendUpstream
// and ExtendDownstream.
//
// The row step is the mean of the live stretch of the end row (dead nodes inside it included)
// to the mean of the same columns one row in; each new row lies that step further out. The new
// outermost row and the two side columns keep the special code of the old end row, the nodes
// between them become normal. A positive bed slope raises the bed upstream and lowers it
// downstream. The old nodes are kept in the block's savedNodes.

class CMeshBlock;

enum class MeshEnd { Upstream, Downstream };

class CMeshExtension {
 public:
  CMeshExtension(CMeshBlock& mesh, MeshEnd end)
      : m_mesh(mesh), m_upstream(end == MeshEnd::Upstream) {}

  // 1 when done; 0 (and nothing changes) for fewer than 1 row, fewer than 2 rows in the mesh,
  // no live node in the end row, or a mesh too large for a node count.
  int Extend(int rows, double bedSlope);

 private:
  CMeshBlock& m_mesh;
  bool m_upstream;
};
