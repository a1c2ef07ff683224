/*
 * Passes the terrain imports' graph settings and document title on to the window through two
 * callbacks. The frame is looked up again for each graph call, so no graph pointer is kept between
 * calls. While a callback is empty, or there is no frame or graph, the call does nothing.
 */
#include "view/ui/TerrainWindow.h"

#include "dialogs/ui/Graph2DZYX.h"
#include "view/ui/FrameBars.h"

namespace {

// Null when the callback is empty, returns no frame, or the frame has no graph.
CGraph2DZYX* GraphOf(const std::function<IFrameBars*()>& frame) {
  IFrameBars* bars = frame ? frame() : nullptr;
  return bars ? bars->XYPlotGraph() : nullptr;
}

}  // namespace

void CTerrainWindow::ClearXYGraph() {
  if (CGraph2DZYX* graph = GraphOf(m_view.frame)) graph->ClearGraph();
}

void CTerrainWindow::SetXYGraphTitle(const std::string& title) {
  if (CGraph2DZYX* graph = GraphOf(m_view.frame)) graph->SetGraphTitle(title);
}

void CTerrainWindow::SetXYXAxisTitle(const std::string& title) {
  if (CGraph2DZYX* graph = GraphOf(m_view.frame)) graph->SetXAxisTitle(title);
}

void CTerrainWindow::SetXYRanges(double xMin, double xMax, double yMin, double yMax) {
  if (CGraph2DZYX* graph = GraphOf(m_view.frame)) graph->InvokeMethod2(xMin, xMax, yMin, yMax);
}

void CTerrainWindow::SetXYPointCount(int series, int count) {
  if (CGraph2DZYX* graph = GraphOf(m_view.frame)) graph->InvokeMethod42(series, count);
}

void CTerrainWindow::SetDocumentTitle(const std::string& title) {
  if (m_view.setDocumentTitle) m_view.setDocumentTitle(title);
}
