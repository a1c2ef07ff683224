#pragma once
// One displayed variable on one grid plane of the structured mesh: the grid and the variables
// it is bound to (owned by the mesh block and the data store, never by the layer), the ranges
// computed when they are bound, the drawing settings of the display pages, the selected block
// of the editing tools, its label lists and the entry points of its drawing.
//
// Numbers: 0 the mesh layer of a 2D model, 88888 the whole 3D mesh, 55555, 66666 and 77777 the
// working planes IJ, JK and KI, -n the layer of bank mesh n.
//
// Variables are known by their serial, not their address: the large arrays reuse freed blocks,
// so a new variable often sits where the old one was, and its ranges must still be computed.
// Binding the variable that is already bound keeps the ranges computed the first time.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/IntArray.h"
#include "model/LargeArrays.h"
#include "model/MapTransform.h"
#include "model/NamedList.h"
#include "render/BoundaryRecordTable.h"
#include "render/FrameSettings.h"
#include "render/LayerGrid.h"
#include "render/LayerPolygons.h"
#include "render/NearestNodeIndex.h"
#include "render/NodeListRegistry.h"
#include "render/PlotLayerStyle.h"
#include "render/PointMarkerStyle.h"
#include "render/TextLabelList.h"

class CMeshNode;
class CPlotLayerDrawing;
class CVariable;

constexpr int kWholeMeshLayer = 88888;

// The streamline tracer's settings, which the Vector page sets and shows; no command turns the
// tracer on (the style's streamlines switch stays 0), so nothing draws with them yet.
struct PlotLayerStreamlineStyle {
  int colourMode = 0;  // 0 constant, 1 by vector magnitude
  int colour = 0xc00000;
  float lineWidth = 3.0f;
  double stepFactor = 0.5;
  int dashStep = 4;

  bool operator==(const PlotLayerStreamlineStyle&) const = default;
};

class CPlotLayer : public CNamedItem {
 public:
  using Direction = std::array<double, 3>;
  static constexpr double kEmptyMin = 1e20;
  static constexpr double kEmptyMax = -1e20;

  CPlotLayer(const std::string& planeName, int number);
  ~CPlotLayer() override;
  CPlotLayer(const CPlotLayer&) = delete;
  CPlotLayer& operator=(const CPlotLayer&) = delete;

  // --- life cycle and binding -------------------------------------------------------------
  // Keeps the plane name, plane index and number; new, empty label lists "Contour Labels" and
  // "IJK"; a new point-marker style.
  void Initialize(const std::string& name, const int& planeIndex, const int& number);
  // Binds the grid of NI x NJ x NK nodes (ignored for a null array) and a new, cleared node mask
  // of NI x NJ entries.
  void SetGrid(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk);
  // The mesh block's node codes (normal, dead, special).
  void SetNodeCodes(const int& normalCode, const int& deadCode, const int& specialCode);
  // Binds the mesh block's cells (ignored for null), takes the I and J directions from the first
  // cell and rebuilds the cell diagonals.
  void SetCells(const LargeVector<CIntArray>* cells, const int& count);
  // One flag per cell, 1 when the cell is split along c0-c2 (its shorter diagonal, c0-c2 on a
  // tie), else 0; and the mean cell size of the streamline tracer.
  void ComputeCellDiagonals();

  // Each of these binds a variable with at least one value per node and computes its ranges.
  // Null, a variable with fewer values than nodes and the variable already bound change nothing.
  // The displayed values are writable: the block operations change them in place.
  void SetVariableValues(CVariable* values);
  // Also copies the surface-height range into the elevation display range.
  void SetElevationValues(const CVariable* heights);
  // Null unbinds the water depth; no range is kept for it.
  void SetWaterDepthValues(const CVariable* depth);
  // Each component may be null (or too short) and then counts as 0 everywhere. Computes the
  // magnitude range and mean over the non-dead nodes and the streamline seeds.
  void SetVectorField(const CVariable* u, const CVariable* v, const CVariable* w);
  // The arrows' scaling: the style's length factor and the mean grid spacing, which multiply
  // every arrow's length, and the mean magnitude, which divides it when arrows are scaled to
  // velocity. The 3D planes share one, so that arrows keep one scale on every plane.
  std::array<double, 3> GetVectorScaling() const {
    return {m_style.vectorScale, m_meanGridSpacing, m_vectorMean};
  }
  void SetVectorScaling(const std::array<double, 3>& scaling) {
    m_style.vectorScale = scaling[0];
    m_meanGridSpacing = scaling[1];
    m_vectorMean = scaling[2];
  }
  // Raised by every SetGrid, SetCells and binding that binds something: with the bound
  // variables' own revisions and the style, what the drawing's cache compares.
  std::uint64_t GetBindingRevision() const { return m_bindingRevision; }
  // Raised by SetGrid, SetNodeCodes, SetCells and ComputeCellDiagonals only: what the drawing's
  // grid geometry compares, so that binding other values keeps it.
  std::uint64_t GetGridRevision() const { return m_gridRevision; }

  // --- ranges and simple settings -----------------------------------------------------------
  void SetDisplayRange(const double& minimum, const double& maximum) {
    m_displayMin = minimum;
    m_displayMax = maximum;
  }
  // The range of the values found when they were bound, as a project file brings it back;
  // the next binding works it out again.
  void SetDataRange(const double& minimum, const double& maximum) {
    m_dataMin = minimum;
    m_dataMax = maximum;
  }
  void SetElevationDisplayRange(const double& minimum, const double& maximum) {
    m_elevationDisplayMin = minimum;
    m_elevationDisplayMax = maximum;
  }
  void SetSurfaceHeightRange(const double& minimum, const double& maximum) {
    m_surfaceHeightMin = minimum;
    m_surfaceHeightMax = maximum;
  }
  void SetVisible(const int& visible) { m_visible = visible; }
  void SetVariableName(const std::string& name) { m_variableName = name; }
  void SetZScale(const double& zScale) { m_zScale = zScale; }
  void SetMeanGridSpacing(const double& spacing) { m_meanGridSpacing = spacing; }
  void SetContourShown(const int& shown) { m_style.contour = shown; }
  PlotLayerStyle& Style() { return m_style; }
  const PlotLayerStyle& GetStyle() const { return m_style; }
  PlotLayerStreamlineStyle& StreamlineStyle() { return m_streamlineStyle; }
  const PlotLayerStreamlineStyle& GetStreamlineStyle() const { return m_streamlineStyle; }

  // --- selected block and its values ------------------------------------------------------
  // 1-based grid-line numbers, both ends included.
  void SetSelectedBlock(const int& iFrom, const int& iTo, const int& jFrom, const int& jTo);
  // Over the selected block: mode 0 sets the value, 1 adds it, 2 multiplies by it, any other
  // mode leaves the values; the display range widens to every value of the block, the data range
  // stays. Nothing happens for a block outside the grid or without bound values.
  void ModifyBlockValues(const int& mode, const double& value);
  // Direction 1 along J, 0 along I: the interior of every grid line of the block follows the
  // line's plan length from its first to its last value. A line of zero length and any other
  // direction change nothing; no range is updated.
  void InterpolateBlockValues(const int& direction);

  // --- read-out and colours -----------------------------------------------------------------
  // The read-out of the non-dead node nearest to the model point (x, y), as the status bar shows
  // it, in map coordinates by `map`; empty while chemicals are displayed (data kind 5), for a
  // plane other than 0 and without nodes.
  std::string FormatProbeText(const double& x, const double& y, const int& dataKind,
                              const MapTransform& map) const;
  // The colour ramp with the layer's map type and reverse flag; the grey map starts at 0.2.
  void ValueToColor(const double& value, const double& minimum, const double& maximum, float& red,
                    float& green, float& blue) const;

  // --- polygons, node lists and boundary records -----------------------------------------
  // Points are model coordinates.
  void AddPolygon() { m_polygons.AddPolygon(); }
  int FindPolygonAt(const double& x, const double& y) { return m_polygons.FindPolygonAt(x, y); }
  int GetPolygonResultsAt(const double& x, const double& y, double& deposition, double& erosion,
                          double& area) {
    return m_polygons.GetPolygonResultsAt(x, y, deposition, erosion, area);
  }
  void DeletePolygonAt(const double& x, const double& y) { m_polygons.DeletePolygonAt(x, y); }
  void WritePolygonReport(const std::string& path) const { m_polygons.WritePolygonReport(path); }
  void MarkNodesInPolygon(const int& op, const double& value) {
    m_polygons.MarkNodesInPolygon(op, value, GetGrid(), m_variable.variable, m_nodeMask,
                                  m_displayMin, m_displayMax);
  }
  void ComputePolygonVolumes(double& deposition, double& erosion, double& area) {
    m_polygons.ComputePolygonVolumes(deposition, erosion, area, GetGrid(), m_variable.variable,
                                     m_nodeMask);
  }
  CLayerPolygons& Polygons() { return m_polygons; }
  const CLayerPolygons& GetPolygons() const { return m_polygons; }

  void AddNodeList(const std::string& name) { m_nodeLists.AddNodeList(name); }
  int FindNodeList(const std::string& name) { return m_nodeLists.FindNodeList(name); }
  CNodeList* GetNodeList(const std::string& name) { return m_nodeLists.GetNodeList(name); }
  const CNodeListRegistry& GetNodeLists() const { return m_nodeLists; }

  void AllocRecordTable(const int& count) { m_records.AllocRecordTable(count); }
  void SetRecord(const int& index, const int& kind, const int& i1, const int& j1, const int& i2,
                 const int& j2) {
    m_records.SetRecord(index, kind, i1, j1, i2, j2);
  }
  CBoundaryRecordTable& RecordTable() { return m_records; }
  const CBoundaryRecordTable& GetRecordTable() const { return m_records; }

  // The label place of a click in cell `cell` (model coordinates): 1 with the nearest level,
  // the angle of its line in degrees and the point where it enters the cell; 0 for no label.
  int InterpolateInCell(const int& cell, const double& x, const double& y, double& level,
                        double& angle, double& labelX, double& labelY, double& labelZ);

  // --- drawing -----------------------------------------------------------------------------
  void DrawTexturedSurface(const FrameSettings& frame, unsigned int bedTextureName,
                           const int& surface, const int& bedTexture, const int& mapping);
  // The streamline phase and the water texture switch change nothing in the layer's picture, so
  // the flags leave them out.
  void Draw(const FrameSettings& frame, const LayerFrameFlags& flags);
  // The I and J direction arrows in window pixels, from near the top-right corner of the frame's
  // window.
  void DrawGridDirections(const FrameSettings& frame) const;
  // An "IJK" label as a window of this size shows it: "I" (number 0) at the end of the I arrow,
  // "J" (number 1) at the end of the J arrow, with its font built; other numbers stay.
  void PlaceGridDirectionLabel(CTextLabel& label, const WindowMargins& window) const;
  // The layer's own "I" and "J" labels placed so; the view does this for its own window.
  void PlaceGridDirectionLabels(const WindowMargins& window);
  // The layer's built geometry; null until the first frame. Freed with the layer, so a layer
  // that has been drawn goes with the context that drew it current.
  const CPlotLayerDrawing* GetDrawing() const { return m_drawing.get(); }

  // --- getters --------------------------------------------------------------------------------
  const std::string& GetVariableName() const { return m_variableName; }
  std::string GetPlaneName() const { return GetName(); }
  int GetNumber() const { return GetId(); }
  int GetPlaneIndex() const { return m_planeIndex; }
  int GetVisible() const { return m_visible; }
  double GetZScale() const { return m_zScale; }
  int GetContourShown() const { return m_style.contour; }

  int GetNormalCode() const { return m_normalCode; }
  int GetDeadCode() const { return m_deadCode; }
  int GetSpecialCode() const { return m_specialCode; }
  int GetNI() const { return m_ni; }
  int GetNJ() const { return m_nj; }
  int GetNK() const { return m_nk; }
  int GetNodeCount() const { return m_nodeCount; }
  int GetCellCount() const { return m_cellCount; }
  const CMeshNode* GetNodes() const { return m_nodes; }
  const LargeVector<CIntArray>* GetCells() const { return m_cells; }
  // The plane as the drawing reads it: nodes, NI, NJ and the node codes.
  LayerGrid GetGrid() const {
    return {m_nodes, m_ni, m_nj, m_normalCode, m_deadCode, m_specialCode};
  }

  // The bound variables (null when none). A bound variable that has since become shorter than
  // the grid (a mesh edit not yet followed by its variables) reads as unbound through the value
  // getters, so that nothing is read past its end.
  CVariable* GetVariable() const { return m_variable.variable; }
  const CVariable* GetElevationVariable() const { return m_elevation.variable; }
  const CVariable* GetWaterDepthVariable() const { return m_waterDepth.variable; }
  const CVariable* GetUVariable() const { return m_u.variable; }
  const CVariable* GetVVariable() const { return m_v.variable; }
  const CVariable* GetWVariable() const { return m_w.variable; }
  const double* GetValues() const { return ValuesOf(m_variable.variable); }
  const double* GetSurfaceHeights() const { return ValuesOf(m_elevation.variable); }
  const double* GetWaterDepth() const { return ValuesOf(m_waterDepth.variable); }
  const double* GetU() const { return ValuesOf(m_u.variable); }
  const double* GetV() const { return ValuesOf(m_v.variable); }
  const double* GetW() const { return ValuesOf(m_w.variable); }

  double GetElevationDisplayMin() const { return m_elevationDisplayMin; }
  double GetElevationDisplayMax() const { return m_elevationDisplayMax; }
  double GetSurfaceHeightMin() const { return m_surfaceHeightMin; }
  double GetSurfaceHeightMax() const { return m_surfaceHeightMax; }
  double GetDataMin() const { return m_dataMin; }
  double GetDataMax() const { return m_dataMax; }
  double GetDisplayMin() const { return m_displayMin; }
  double GetDisplayMax() const { return m_displayMax; }

  int GetIFrom() const { return m_iFrom; }
  int GetITo() const { return m_iTo; }
  int GetJFrom() const { return m_jFrom; }
  int GetJTo() const { return m_jTo; }

  double GetVectorMin() const { return m_vectorMin; }
  double GetVectorMax() const { return m_vectorMax; }
  double GetVectorMean() const { return m_vectorMean; }
  double GetMeanGridSpacing() const { return m_meanGridSpacing; }
  // Unit vectors in the plan (z stays 0); a direction whose first edge has no length is 0.
  const Direction& GetIDirection() const { return m_iDirection; }
  const Direction& GetJDirection() const { return m_jDirection; }
  const Direction& GetKDirection() const { return m_kDirection; }
  const std::vector<std::uint8_t>& GetCellDiagonals() const { return m_cellDiagonals; }
  double GetMeanCellSize() const { return m_meanCellSize; }
  // NI x NJ entries, I fastest; the editing tools mark nodes in it.
  std::vector<int>& NodeMask() { return m_nodeMask; }
  const std::vector<int>& GetNodeMask() const { return m_nodeMask; }
  // One flag per node: where the streamline tracer would start.
  const std::vector<std::uint8_t>& GetStreamlineSeeds() const { return m_streamlineSeeds; }

  // Null before Initialize.
  CTextLabelList* GetContourLabels() const { return m_contourLabels.get(); }
  CTextLabelList* GetGridDirectionLabels() const { return m_gridDirectionLabels.get(); }
  const CPointMarkerStyle* GetPointMarkerStyle() const { return m_pointMarkerStyle.get(); }

 private:
  // A bound variable and the serial it had when it was bound: the address alone may already
  // belong to another variable, so it is never read to tell whether a variable is new.
  template <typename Variable>
  struct Binding {
    Variable* variable = nullptr;
    std::uint64_t serial = 0;
  };

  // Null for a variable with fewer values than the grid has nodes.
  const double* ValuesOf(const CVariable* variable) const;
  bool CoversGrid(const CVariable* variable) const;
  bool IsDead(int node) const;
  // The range of the values over the non-dead nodes, (1e20, -1e20) when there are none.
  void ComputeRange(const CVariable& variable, double& minimum, double& maximum) const;
  void ComputeVectorMagnitudes();
  void ComputeStreamlineSeeds(const std::vector<double>& speeds);
  void ComputeGridDirections();
  // The start and the ends of the I and J arrows: x, y of each.
  std::array<double, 6> GridDirectionArrows(const WindowMargins& window) const;
  // The four corner nodes of a cell, false when the cell has fewer or one lies off the nodes.
  bool CellCorners(int cell, std::array<int, 4>& corners) const;
  // The selected block in 0-based indices, false when it does not lie inside the grid.
  bool BlockInGrid(int& i0, int& i1, int& j0, int& j1) const;
  double PlanDistance(int from, int to) const;
  CPlotLayerDrawing& Drawing();

  PlotLayerStyle m_style;
  PlotLayerStreamlineStyle m_streamlineStyle;
  std::string m_variableName;
  int m_visible = 1;
  int m_planeIndex = 0;
  double m_zScale = 1.0;
  int m_normalCode = 0, m_deadCode = -10000, m_specialCode = -20000;
  int m_ni = 0, m_nj = 0, m_nk = 0;
  int m_nodeCount = 0;
  int m_cellCount = 0;
  const CMeshNode* m_nodes = nullptr;
  const LargeVector<CIntArray>* m_cells = nullptr;

  Binding<CVariable> m_variable;
  Binding<const CVariable> m_elevation;
  Binding<const CVariable> m_waterDepth;
  Binding<const CVariable> m_u, m_v, m_w;
  std::uint64_t m_bindingRevision = 0;
  std::uint64_t m_gridRevision = 0;

  double m_elevationDisplayMin = 0.0, m_elevationDisplayMax = 0.0;
  double m_surfaceHeightMin = 0.0, m_surfaceHeightMax = 0.0;
  double m_dataMin = kEmptyMin, m_dataMax = kEmptyMax;
  double m_displayMin = 0.0, m_displayMax = 0.0;
  int m_iFrom = 0, m_iTo = 0, m_jFrom = 0, m_jTo = 0;
  double m_vectorMin = kEmptyMin, m_vectorMax = kEmptyMax, m_vectorMean = 0.0;
  double m_meanGridSpacing = 1.0;
  Direction m_iDirection{}, m_jDirection{}, m_kDirection{};
  std::vector<std::uint8_t> m_cellDiagonals;
  double m_meanCellSize = 0.0;
  std::vector<int> m_nodeMask;
  std::vector<std::uint8_t> m_streamlineSeeds;

  std::unique_ptr<CPointMarkerStyle> m_pointMarkerStyle;
  std::unique_ptr<CTextLabelList> m_contourLabels;
  std::unique_ptr<CTextLabelList> m_gridDirectionLabels;
  CLayerPolygons m_polygons;
  CNodeListRegistry m_nodeLists;
  CBoundaryRecordTable m_records;
  std::unique_ptr<CPlotLayerDrawing> m_drawing;
  // The read-out's search index over the bound plane, built at the first read-out of a grid.
  mutable CNearestNodeIndex m_nearestNode;
};
