#pragma once
// Elevations from a raster-like mesh block (rows of nearly constant y, columns of nearly
// constant x; in practice the DEM block) onto the nodes of another block. Made for one
// interpolation by CMeshBlock::InterpolateElevationsTo on the source block.
//
// The value of a target node comes from the last source cell, in row then column order, whose
// row spans the node's y (judged on the first column) and whose low side spans its x; failing
// that, from the cell of the row with the nearest middle y whose low side has the nearest
// middle x (the first of equally near ones). The four corners are weighted by inverse
// distance; a corner the node sits on gives its own value. Where the rows or a row's nodes run
// strictly one way, binary searches find the same cells as a scan over the whole source.

#include <vector>

class CMeshBlock;
class CMeshNode;

class CElevationInterpolation {
 public:
  // How a sequence of coordinates runs: one way (strictly or weakly, as asked) and finite, or
  // not.
  enum class SequenceRun { Mixed, Up, Down };

  explicit CElevationInterpolation(const CMeshBlock& source) : m_source(source) {}

  // Sets the z of every node of the target's first layer, stepping a progress bar per target
  // row; only z changes. 0 for no target, a target without nodes or a source smaller than
  // 2 x 2.
  int InterpolateTo(CMeshBlock* target);

 private:
  void SurveySource();
  double ValueAt(const CMeshNode& p) const;

  double X(int i, int j) const;
  double FirstColumnY(int j) const { return m_firstColumnY[static_cast<std::size_t>(j)]; }
  double RowMiddle(int j) const { return (FirstColumnY(j) + FirstColumnY(j + 1)) / 2; }
  double CellMiddle(int i, int j) const { return (X(i, j) + X(i + 1, j)) / 2; }
  int Rows() const;
  int CellsInRow() const;
  bool RowSpans(int j, double y) const;
  bool CellSpans(int i, int j, double x) const;
  // The last cell of row j whose low side spans x, or -1.
  int LastSpanningCell(int j, double x) const;
  void FindLastSpanningCell(const CMeshNode& p, int& cellI, int& cellJ) const;
  int NearestRow(double y) const;
  int NearestCell(int j, double x) const;
  double Weighted(const CMeshNode& p, int i, int j) const;

  const CMeshBlock& m_source;
  std::vector<double> m_firstColumnY;
  SequenceRun m_rowRun = SequenceRun::Mixed;
  SequenceRun m_rowMiddleRun = SequenceRun::Mixed;
  std::vector<SequenceRun> m_columnRun;
  std::vector<SequenceRun> m_columnMiddleRun;
};
