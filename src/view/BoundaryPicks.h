#pragma once
// What the boundary, structure and point-discharge tools share: the mesh and plot layer they
// work on, the node nearest a point, the highlight of the selected block, the point the strings
// are searched with and the case files they write.
//
// One rule places a string, a structure or a point discharge, the one the case readers follow:
// its stored ends and every point it is picked with are model coordinates put through the map
// transform while the mesh is not rotated, and model coordinates as they are while it is (the
// nodes then already lie in map coordinates). What was just added can therefore be picked at
// once, on a shifted or rotated mesh as well as on a plain one.

#include <string>

class CMeshBlock;
class CNodeStringGroup;
class CPlotLayer;
class CProject;
struct CViewContext;
struct CViewState;

// A mesh node: 0-based indices and its model coordinates.
struct CNodePick {
  int i = 0, j = 0;
  double x = 0.0, y = 0.0;
};

// A block of nodes, 0-based, smaller indices first.
struct CNodeBlock {
  int i1 = 0, i2 = 0, j1 = 0, j2 = 0;
  static CNodeBlock Spanning(const CNodePick& a, const CNodePick& b);
};

class CBoundaryPicks {
 public:
  CBoundaryPicks(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  // The project shown and its main mesh block; null while nothing is loaded.
  CProject* Project() const;
  CMeshBlock* MainMesh() const;
  // The case's node-string group of that name; null without one.
  CNodeStringGroup* Group(const char* name) const;
  // The first plot layer of the current layer group; null without one.
  CPlotLayer* Layer() const;

  // The world point plus the coordinate origin.
  void ModelOf(double worldX, double worldY, double& x, double& y) const;
  // The node nearest a model point; false without a mesh or outside it.
  bool Locate(double modelX, double modelY, CNodePick& node) const;
  // Where a model point lies in the coordinates the strings keep (see above).
  void PickPointOf(double modelX, double modelY, double& x, double& y) const;

  // The block shown highlighted, and the highlight switched off.
  void Highlight(const CNodeBlock& block);
  void HighlightOff();
  // The layer's table of boundary records shown.
  void ShowRecords();

  // The shown case's folder, "/" and the project name: what its files are named after.
  std::string CaseStem() const;

 private:
  CViewContext& m_context;
  CViewState& m_state;
};
