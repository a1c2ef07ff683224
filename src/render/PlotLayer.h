#pragma once
// One displayed variable on one grid plane of the structured mesh, as the scene sees it: its
// name (the plane name) and number, whether it is shown, the grid it is bound to, its label
// lists ("Contour Labels", "IJK") and its point-marker style, and the entry points of its
// drawing, which the scene calls in every frame.
//
// Numbers: 0 the mesh layer of a 2D model, 88888 the whole 3D mesh, 55555, 66666 and 77777 the
// working planes IJ, JK and KI, -n the layer of bank mesh n.

#include <memory>
#include <string>
#include <vector>

#include "model/NamedList.h"
#include "render/PointMarkerStyle.h"
#include "render/TextLabelList.h"

class CMeshNode;

constexpr int kWholeMeshLayer = 88888;

class CPlotLayer : public CNamedItem {
 public:
  CPlotLayer(const std::string& planeName, int number) : CNamedItem(planeName, number) {}

  // Keeps the plane name, plane index and number; new, empty label lists "Contour Labels" and
  // "IJK"; a new point-marker style.
  void Initialize(const std::string& name, const int& planeIndex, const int& number);
  // Binds the grid of NI x NJ x NK nodes (ignored for a null array) and a new node mask of
  // NI x NJ entries.
  void SetGrid(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk);

  void SetVisible(const int& visible) { m_visible = visible; }
  void SetZScale(const double& zScale) { m_zScale = zScale; }
  void SetMeanGridSpacing(const double& spacing) { m_meanGridSpacing = spacing; }
  void SetSurfaceHeightRange(const double& minimum, const double& maximum) {
    m_surfaceHeightMin = minimum;
    m_surfaceHeightMax = maximum;
  }
  void SetContourShown(const int& shown) { m_contourShown = shown; }

  std::string GetPlaneName() const { return GetName(); }
  int GetNumber() const { return GetId(); }
  int GetPlaneIndex() const { return m_planeIndex; }
  int GetVisible() const { return m_visible; }
  double GetZScale() const { return m_zScale; }
  double GetMeanGridSpacing() const { return m_meanGridSpacing; }
  double GetSurfaceHeightMin() const { return m_surfaceHeightMin; }
  double GetSurfaceHeightMax() const { return m_surfaceHeightMax; }
  int GetContourShown() const { return m_contourShown; }
  const CMeshNode* GetNodes() const { return m_nodes; }
  int GetNI() const { return m_ni; }
  int GetNJ() const { return m_nj; }
  int GetNK() const { return m_nk; }
  int GetNodeCount() const { return m_nodeCount; }
  const std::vector<int>& GetNodeMask() const { return m_nodeMask; }
  // Null before Initialize.
  CTextLabelList* GetContourLabels() const { return m_contourLabels.get(); }
  CTextLabelList* GetGridDirectionLabels() const { return m_gridDirectionLabels.get(); }
  const CPointMarkerStyle* GetPointMarkerStyle() const { return m_pointMarkerStyle.get(); }

  // The drawing of the layer, in the scene's projection (filled in by the layer's drawing).
  void DrawTexturedSurface(const int& surface, const int& bedTexture, const int& mapping);
  void Draw(const int& planView, const int& frame3D, const int& texturing, const int& interactive,
            const int& vectorPhase, const int& streamlinePhase, const int& waterTexture);
  // The I and J direction arrows in window pixels; places the "IJK" labels beside them.
  void DrawGridDirections();

 private:
  int m_visible = 1;
  int m_planeIndex = 0;
  double m_zScale = 1.0;
  double m_meanGridSpacing = 1.0;
  double m_surfaceHeightMin = 0.0, m_surfaceHeightMax = 0.0;
  int m_contourShown = 0;
  const CMeshNode* m_nodes = nullptr;
  int m_ni = 0, m_nj = 0, m_nk = 0;
  int m_nodeCount = 0;
  std::vector<int> m_nodeMask;
  std::unique_ptr<CPointMarkerStyle> m_pointMarkerStyle;
  std::unique_ptr<CTextLabelList> m_contourLabels;
  std::unique_ptr<CTextLabelList> m_gridDirectionLabels;
};
