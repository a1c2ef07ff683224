#include "render/PlotLayer.h"

void CPlotLayer::Initialize(const std::string& name, const int& planeIndex, const int& number) {
  SetName(name);
  m_planeIndex = planeIndex;
  SetId(number);
  m_contourLabels = std::make_unique<CTextLabelList>("Contour Labels");
  m_gridDirectionLabels = std::make_unique<CTextLabelList>("IJK");
  m_pointMarkerStyle = std::make_unique<CPointMarkerStyle>();
}

void CPlotLayer::SetGrid(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk) {
  if (!nodes) return;
  m_nodes = nodes;
  m_ni = ni, m_nj = nj, m_nk = nk;
  m_nodeCount = ni * nj * nk;
  m_nodeMask.assign(ni > 0 && nj > 0 ? static_cast<std::size_t>(ni) * nj : 0, 0);
}

void CPlotLayer::DrawTexturedSurface(const int& /*surface*/, const int& /*bedTexture*/,
                                     const int& /*mapping*/) {}

void CPlotLayer::Draw(const int& /*planView*/, const int& /*frame3D*/, const int& /*texturing*/,
                      const int& /*interactive*/, const int& /*vectorPhase*/,
                      const int& /*streamlinePhase*/, const int& /*waterTexture*/) {}

void CPlotLayer::DrawGridDirections() {}
