#pragma once
// The polygons a plot layer keeps: the regions the engineer draws over the mesh to set the
// displayed variable inside them, to measure the deposition and erosion volumes inside them,
// or to outline a new mesh. The head of the list is the current polygon: a new polygon enters
// at the head and every successful pick moves the polygon picked there. The layer passes in
// what the operations read and change of it: its grid, its values, its node mask and its
// display range.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "model/Polygon.h"
#include "render/LayerGrid.h"

class CVariable;

// Whether (x, y) lies inside the polygon: an odd number of its edges, the closing edge
// included, are crossed by the ray from the point towards increasing x (SegmentsIntersect).
// A polygon of fewer than three vertices contains no point.
bool PolygonContains(const CPolygon& polygon, double x, double y);

// The area node (i, j) stands for in the volume sums: the quadrilateral through the centres
// of the cells around it, or for a node on the grid's border or next to blocked regions the
// share of the cells that its position and its diagonal neighbours' codes give. Nothing
// outside the grid is read; a grid of fewer than two lines either way has no area.
double NodeControlArea(const LayerGrid& grid, int i, int j);

class CLayerPolygons {
 public:
  using List = std::list<std::unique_ptr<CPolygon>>;

  // A new empty polygon at the head; the tools add its vertices.
  void AddPolygon();

  // 1 when a polygon contains the point; the first one from the head that does becomes the
  // head. 0 and nothing moves otherwise.
  int FindPolygonAt(const double& x, const double& y);
  // As FindPolygonAt; on 1 the found polygon's stored volumes and area are copied out, on 0
  // the outputs are left as they are.
  int GetPolygonResultsAt(const double& x, const double& y, double& deposition, double& erosion,
                          double& area);
  // Picks the polygon under the point and asks whether to delete it; only Yes deletes. On No
  // the polygon stays, now the current one. Nothing is redrawn here.
  void DeletePolygonAt(const double& x, const double& y);

  // Every polygon from the head on, numbered from 1, with its vertices and the results of its
  // last volume computation. A path that cannot be opened writes nothing and tells nobody.
  void WritePolygonReport(const std::string& path) const;

  // Applies the operator to every live node inside the current polygon (0 sets the value,
  // 1 adds it, 2 multiplies by it, any other leaves the node's value) and marks those nodes in
  // the mask; the display range widens to every value inside. Without a current polygon
  // nothing changes.
  void MarkNodesInPolygon(const int& op, const double& value, const LayerGrid& grid,
                          CVariable* values, std::vector<int>& mask, double& displayMin,
                          double& displayMax);
  // The deposition (positive values) and erosion (negative values) volumes and the area of
  // the live nodes inside the current polygon, each node standing for its control area;
  // returned and stored in the polygon, and those nodes marked in the mask. Without a current
  // polygon the outputs are 0 and nothing else changes.
  void ComputePolygonVolumes(double& deposition, double& erosion, double& area,
                             const LayerGrid& grid, const CVariable* values,
                             std::vector<int>& mask);

  // The current polygon: the head, or null when there is none.
  CPolygon* GetCurrent() const { return m_polygons.empty() ? nullptr : m_polygons.front().get(); }
  int GetCount() const { return static_cast<int>(m_polygons.size()); }
  int GetVisible() const { return m_visible; }
  void SetVisible(const int& visible) { m_visible = visible; }
  // From the head: the draw pass takes the first as the current polygon.
  const List& Polygons() const { return m_polygons; }

 private:
  int Pick(double x, double y);

  List m_polygons;
  int m_visible = 1;
};
