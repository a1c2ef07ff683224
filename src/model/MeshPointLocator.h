#pragma once
// Point location on a mesh block: the nearest node, the cell that contains the point and the
// point's local coordinates in it, written to the block's located-point record.
//
// The block owns one locator, which keeps a bucket grid over the nodes and summaries of runs
// of cells between calls, so that a location costs about the cells around the nearest node.
// Both are built by the first location after a change and dropped by the block's next change
// (Forget); a moved node is followed without a rebuild (NodeMoved). The results are those of
// the plain scans the located-point rules describe.

#include <memory>

class CIntArray;
class CMeshBlock;
class CMeshCellBlocks;
class CMeshNodeSearch;

class CMeshPointLocator {
 public:
  explicit CMeshPointLocator(CMeshBlock& mesh);
  ~CMeshPointLocator();
  CMeshPointLocator(const CMeshPointLocator&) = delete;
  CMeshPointLocator& operator=(const CMeshPointLocator&) = delete;

  // 1 when (x, y) lies inside a cell. Always names the nearest node (the first of equally near
  // ones); fills the cell record on success, sets locatedCell to -1 otherwise. Changes nothing
  // else of the block.
  int LocatePoint(double x, double y);
  void SetLocateResult(int nearestI, int nearestJ, int nearestIndex, int locatedCell, int cellI,
                       int cellJ, double xi, double eta);
  // Locates (x, y) and moves the node nearest to it.
  int MoveNodeNearPoint(double x, double y, double newX, double newY);

  // The block's nodes, cells or sizes changed: the indexes are rebuilt when next needed.
  void Forget();
  // One node of the block moved; the cell list stayed.
  void NodeMoved(int index);

  // -1 when P lies left of A->B, 0 on the line, 1 right of it (tolerance 1e-8 on the cross
  // product, an area, not a distance).
  static int SideOfLine(double px, double py, double ax, double ay, double bx, double by);
  static void IntersectTwoLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double& x, double& y);
  static void IntersectWithSlopeLine(double x1, double y1, double x2, double y2, double slope,
                                     double intercept, double& x, double& y);

 private:
  int FindNearestNode(double x, double y);
  int FindContainingCell(int nearest, double x, double y);
  bool CellHolds(const CIntArray& cell, int nearest, double x, double y) const;
  void SetLocalCoordinates(const CIntArray& cell, double x, double y);

  CMeshBlock& m_mesh;
  std::unique_ptr<CMeshNodeSearch> m_nodeSearch;
  std::unique_ptr<CMeshCellBlocks> m_cellBlocks;
};
