#pragma once
// Grid-line editing on a mesh block: inserting, deleting and moving whole I or J lines through
// the point located last (the block's located-point record). Made for one edit by the block's
// insert, delete and move members.
//
// An insertion splits the located cell at xi (I line) or eta (J line); a deletion removes the
// line through the located nearest node. Both keep the old nodes in the block's savedNodes and
// end with the whole index range shown and the cells rebuilt. A refused edit (no located
// cell, a record outside the mesh, a deletion that would leave a single line) changes nothing.

#include "model/LargeArrays.h"
#include "model/MeshNode.h"

class CMeshBlock;

enum class GridLine { I, J };

class CMeshLineEditor {
 public:
  CMeshLineEditor(CMeshBlock& mesh, GridLine line) : m_mesh(mesh), m_iLine(line == GridLine::I) {}

  // 1 when done, 0 when refused.
  int Insert();
  int Delete();
  // Deletes the line of the point located last, then inserts one in the cell of (x, y). When
  // (x, y) lies in no cell after the deletion, the block is put back as it was before the
  // move (nodes, sizes, shown range, savedNodes and located-point record) and the result is 0.
  int MoveTo(double x, double y);

 private:
  // Everything a line move changes, to put back when the move cannot be completed.
  struct CEditState {
    LargeVector<CMeshNode> nodes;
    LargeVector<CMeshNode> savedNodes;
    int ni, nj, nodeCount;
    int dispI1, dispI2, dispJ1, dispJ2;
    int nearestI, nearestJ, nearestIndex, locatedCell, cellI, cellJ;
    double xi, eta;
  };
  CEditState Save() const;
  void Restore(CEditState state);
  // The code of a node inserted between old nodes a and b (indices into savedNodes).
  int NewNodeCode(int a, int b) const;

  CMeshBlock& m_mesh;
  bool m_iLine;
};
