#pragma once
// One structured, curvilinear quadrilateral mesh of NI x NJ nodes (times NK layers for a stack
// of planes), with its drawable cells and the located-point record of the editing tools.
// Node (i, j) is entry j * NI + i of the node array (I fastest). The cell whose first corner is
// node n has the corners n, n + 1, n + NI + 1, n + NI.
//
// The block is the face the rest of the program sees; the algorithms live in classes of their
// own (point location, line editing, extension, generation, elevation interpolation, quality)
// that work through the public members below.
//
// Nodes are read through Nodes() and Node(i, j) and written through an edit (EditNodes), which
// on closing rebuilds the cell list, drops the search indexes that LocatePoint keeps and
// raises the revision. Every change of nodes, codes or sizes raises the revision, which is
// what drawing caches compare; looking (LocatePoint) does not.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/IntArray.h"
#include "model/LargeArrays.h"
#include "model/MeshNode.h"
#include "model/NamedList.h"
#include "model/Revision.h"

class CMeshBlock;
class CMeshPointLocator;

// Write access to the nodes of a mesh block for as long as it lives; when it goes, the block
// rebuilds its cells and drops its search indexes, and its revision rises. Hold one edit over
// a whole loop: each edit ends with a rebuild of the cell list.
class CMeshNodeEdit {
 public:
  explicit CMeshNodeEdit(CMeshBlock& mesh) : m_mesh(mesh) {}
  ~CMeshNodeEdit();
  CMeshNodeEdit(const CMeshNodeEdit&) = delete;
  CMeshNodeEdit& operator=(const CMeshNodeEdit&) = delete;

  CMeshNode& operator[](std::size_t n);
  CMeshNode& Node(int i, int j);
  std::size_t size() const;
  CMeshNode* begin();
  CMeshNode* end();

 private:
  CMeshBlock& m_mesh;
};

class CMeshBlock : public CNamedItem {
 public:
  CMeshBlock();
  CMeshBlock(const std::string& name, int id);
  ~CMeshBlock() override;
  CMeshBlock(const CMeshBlock&) = delete;
  CMeshBlock& operator=(const CMeshBlock&) = delete;

  // --- set-up, cells, codes, frame ----------------------------------------------------------
  // Allocates NI x NJ x NK zero nodes and shows the whole index range; the cell list is left
  // for BuildCellList once the nodes are filled. A dimension below 0 counts as 0; dimensions
  // too large for a node count give an empty block.
  void SetUp(const std::string& name, int id, int ni, int nj, int nk);
  // The same with nodes filled elsewhere, taken whole when there are NI x NJ x NK of them (else
  // zeros): a loader that fills its arrays first gives them over without a copy.
  void SetUp(const std::string& name, int id, int ni, int nj, int nk, LargeVector<CMeshNode> nodes);
  // Rebuilds the cells from the nodes, sizes and codes. Nothing to do (and the revision stays)
  // when none of them changed since the last build, so a caller that still calls it after an
  // edit costs nothing.
  void BuildCellList();
  // 0-based inclusive node indices. Normal and dead fill the rectangle; special marks its
  // border and kills its interior; other codes change nothing. 0 when the rectangle does not
  // lie in the mesh (then nothing changes).
  int SetNodeCodeInRange(int i1, int j1, int i2, int j2, int code);
  double LocalToGlobalX(double localX, double localY) const;
  double LocalToGlobalY(double localX, double localY) const;
  // Keeps the global position of every node; 0 (nothing changes) for a frame whose cosA and
  // sinA are both 0.
  int ChangeLocalFrame(double newX0, double newY0, double newCosA, double newSinA);
  // Takes the codes, dimensions, shown range and nodes of the other block; keeps its own name,
  // id and frame.
  CMeshBlock& CopyFrom(const CMeshBlock& other);

  // Whether a mesh of these dimensions has a node count that an int holds.
  static bool IsNodeCountInRange(long long ni, long long nj, long long nk = 1);

  // --- reading and writing the nodes --------------------------------------------------------
  int NodeIndex(int i, int j) const { return j * ni + i; }
  const LargeVector<CMeshNode>& Nodes() const { return m_nodes; }
  const CMeshNode& Node(int i, int j) const {
    return m_nodes[static_cast<std::size_t>(NodeIndex(i, j))];
  }
  CMeshNodeEdit EditNodes() { return CMeshNodeEdit(*this); }
  std::uint64_t Revision() const { return m_revision.Value(); }
  // The nodes of the first layer that the array really holds: NI x NJ, or 0 when the array is
  // shorter (a caller between SetNodes and setting the dimensions).
  int LayerNodeCount() const;
  // Replaces the nodes and the sizes in one step, as one layer of NI x NJ nodes: nodeCount
  // becomes NI x NJ, the cells are rebuilt, the revision rises. The shown range is the
  // caller's.
  void ReplaceNodes(LargeVector<CMeshNode> newNodes, int newNi, int newNj);
  // Gives the nodes away and keeps none: the block is left an empty mesh of 0 x 0 nodes, so that
  // a loader reading the same mesh again takes over their memory instead of filling new.
  LargeVector<CMeshNode> TakeNodes();
  // Shows the index range 1..NI, 1..NJ.
  void ShowWholeMesh();
  // Gives node `index` of the first layer a new plane position and keeps the cell list, as a
  // node drag does; the search indexes follow the node. 0 for an index outside the layer.
  int MoveNode(int index, double x, double y);
  // Gives node `index` of the first layer a new code, as a mark on it does. The cells are built
  // again only when the node becomes dead or normal or stops being so; the search indexes stay.
  // 0 for an index outside the layer.
  int SetNodeCode(int index, int code);

  // --- point location and grid-line editing -------------------------------------------------
  // 1 when (x, y) lies inside a cell. Always names the nearest node (the first of equally near
  // ones); fills the cell record on success, sets locatedCell to -1 otherwise.
  int LocatePoint(double x, double y);
  void SetLocateResult(int newNearestI, int newNearestJ, int newNearestIndex, int newLocatedCell,
                       int newCellI, int newCellJ, double newXi, double newEta);
  // The insertions split the located cell at xi (I line) or eta (J line); the deletions remove
  // the line through the located nearest node. Each returns 1 when done, 0 when refused (no
  // located cell, a record outside the mesh, or a deletion that would leave a single line);
  // a refused edit changes nothing.
  int InsertILineAtPoint(double x, double y);
  int InsertJLineAtPoint(double x, double y);
  int DeleteLocatedILine(double x, double y);
  int DeleteLocatedJLine(double x, double y);
  // Gives the node nearest to (x, y) the position (newX, newY); the cell list is not rebuilt.
  int MoveNodeNearPoint(double x, double y, double newX, double newY);
  // Deletes the line of the point located last, then inserts one in the cell of (x, y). When
  // (x, y) lies in no cell the deleted line is put back and the result is 0.
  int MoveILineToPoint(double fromX, double fromY, double x, double y);
  int MoveJLineToPoint(double fromX, double fromY, double x, double y);
  // Replaces the node array by copies (undo and redo) and rebuilds the cells with the sizes
  // as they stand; NI, NJ and nodeCount are the caller's (ReplaceNodes sets all in one step).
  void SetNodes(std::span<const CMeshNode> newNodes);

  // -1 when P lies left of A->B, 0 on the line, 1 right of it (tolerance 1e-8 on the cross
  // product).
  static int SideOfLine(double px, double py, double ax, double ay, double bx, double by);
  static void IntersectTwoLines(double x1, double y1, double x2, double y2, double x3, double y3,
                                double x4, double y4, double& x, double& y);
  // The line through (x1, y1), (x2, y2) against y = slope * x + intercept.
  static void IntersectWithSlopeLine(double x1, double y1, double x2, double y2, double slope,
                                     double intercept, double& x, double& y);

  // --- whole-block operations ---------------------------------------------------------------
  // Add rows with the given bed slope before J = 0 or after the last row; 0 (and nothing
  // changes) for fewer than 1 row, fewer than 2 rows in the mesh or no live node in the end row.
  int ExtendUpstream(int rows, double bedSlope);
  int ExtendDownstream(int rows, double bedSlope);
  // Replaces the block by an NI x NJ mesh inside the four corners (pick order); 0 when a corner
  // list holds fewer than 4 values or NI or NJ is below 3.
  int GenerateFromQuadrilateral(std::span<const double> cornerX, std::span<const double> cornerY,
                                int newNi, int newNj);
  // Sets the z of every node of the target from this raster-like block (at least 2 x 2).
  int InterpolateElevationsTo(CMeshBlock* target) const;
  void EvaluateQuality();

  // --- data ---------------------------------------------------------------------------------
  int normalCode = 0;
  int deadCode = -10000;
  int specialCode = -20000;
  int nodeCount = 0;
  int cellCount = 0;
  int ni = 0;
  int nj = 0;
  int nk = 0;
  LargeVector<CIntArray> cells;
  LargeVector<CMeshNode> savedNodes;  // the nodes before the last line edit or extension

  // The located-point record.
  int nearestI = 0;
  int nearestJ = 0;
  int nearestIndex = 0;
  int locatedCell = 0;
  int cellI = 0;
  int cellJ = 0;
  double xi = 0.0;
  double eta = 0.0;

  // Mesh quality, filled by EvaluateQuality.
  double maxAngleDeviation = 0.0;
  double meanAngleDeviation = 0.0;
  double maxAspectRatio = 0.0;
  double meanAspectRatio = 0.0;
  double maxJEdge = 0.0;
  double minJEdge = 0.0;
  double maxIEdge = 0.0;
  double minIEdge = 0.0;

  // The index range shown, 1-based inclusive.
  int dispI1 = 0;
  int dispI2 = 0;
  int dispJ1 = 0;
  int dispJ2 = 0;

  // Entry j + 1: the number of cells in rows 0..j; entry 0 holds 1.
  std::vector<int> rowCellStart;

  // Local frame: global x = cosA x - sinA y + x0, global y = sinA x + cosA y + y0.
  double x0 = 0.0;
  double y0 = 0.0;
  double cosA = 1.0;
  double sinA = 0.0;

  double longestILine = 0.0;  // longest line of constant I, summed along J
  double longestJLine = 0.0;  // longest line of constant J, summed along I

 private:
  friend class CMeshNodeEdit;

  // What the cell list was built from. The sizes and codes are public fields that a caller
  // may set before calling BuildCellList, so they are compared beside the revision.
  struct CCellListSource {
    std::uint64_t revision = 0;
    int ni = 0, nj = 0, normalCode = 0, deadCode = 0;
    bool operator==(const CCellListSource&) const = default;
  };
  CCellListSource CurrentCellListSource() const {
    return {m_revision.Value(), ni, nj, normalCode, deadCode};
  }
  void CountLineLengths();
  // Every change of the nodes, codes or sizes passes here: the revision rises and the search
  // indexes go.
  void Changed();

  LargeVector<CMeshNode> m_nodes;
  CRevision m_revision;
  bool m_cellListBuilt = false;
  CCellListSource m_cellListSource;
  // Point location with the search indexes it keeps between calls.
  std::unique_ptr<CMeshPointLocator> m_locator;
};

inline CMeshNode& CMeshNodeEdit::operator[](std::size_t n) { return m_mesh.m_nodes[n]; }
inline CMeshNode& CMeshNodeEdit::Node(int i, int j) {
  return m_mesh.m_nodes[static_cast<std::size_t>(m_mesh.NodeIndex(i, j))];
}
inline std::size_t CMeshNodeEdit::size() const { return m_mesh.m_nodes.size(); }
inline CMeshNode* CMeshNodeEdit::begin() { return m_mesh.m_nodes.data(); }
inline CMeshNode* CMeshNodeEdit::end() { return m_mesh.m_nodes.data() + m_mesh.m_nodes.size(); }
