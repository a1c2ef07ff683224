/*
 * Forwards the variable display's calls to the frame's XY graph and plane bar. Graph() and
 * PlaneBar() ask the view for its frame on every call, so nothing is cached and a frame that
 * arrives later is picked up. Until then the setters do nothing and their values are not kept for
 * later.
 */
#include "view/ui/VariableDisplayWindow.h"

#include "dialogs/ui/Graph2DZYX.h"
#include "view/PlaneBarHost.h"
#include "view/ui/FrameBars.h"
#include "view/ui/QOVA_GUIView.h"

// 0 is returned both for a missing graph and for a count of 0, so a caller can't tell the two
// apart.
int CVariableDisplayWindow::GetXYSeriesCount() { return Graph() ? Graph()->InvokeMethod45() : 0; }

void CVariableDisplayWindow::AddXYSeries(const std::string& name, int series) {
  if (Graph()) Graph()->InvokeMethod41(name, series);
}

void CVariableDisplayWindow::SetXYGraphTitle(const std::string& title) {
  if (Graph()) Graph()->SetGraphTitle(title);
}

void CVariableDisplayWindow::SetXYXAxisTitle(const std::string& title) {
  if (Graph()) Graph()->SetXAxisTitle(title);
}

void CVariableDisplayWindow::SetXYYAxisTitle(const std::string& title) {
  if (Graph()) Graph()->SetYAxisTitle(title);
}

void CVariableDisplayWindow::SetXYRightAxisTitle(const std::string& title) {
  if (Graph()) Graph()->InvokeMethod15(title);
}

void CVariableDisplayWindow::SetXYRanges(double xMin, double xMax, double yMin, double yMax) {
  if (Graph()) Graph()->InvokeMethod2(xMin, xMax, yMin, yMax);
}

void CVariableDisplayWindow::SetXYPointCount(int series, int count) {
  if (Graph()) Graph()->InvokeMethod42(series, count);
}

void CVariableDisplayWindow::SetPlaneSliderPosition(int position) {
  if (PlaneBar()) PlaneBar()->SetPlaneSliderPos(position);
}

void CVariableDisplayWindow::SetPlaneNameText(const std::string& text) {
  if (PlaneBar()) PlaneBar()->SetPlaneNameText(text);
}

// Null while the view has no main frame, so each caller tests the result before using it.
CGraph2DZYX* CVariableDisplayWindow::Graph() const {
  IFrameBars* frame = m_view.GetMainFrame();
  return frame ? frame->XYPlotGraph() : nullptr;
}

IPlaneBarHost* CVariableDisplayWindow::PlaneBar() const {
  IFrameBars* frame = m_view.GetMainFrame();
  return frame ? frame->PlotControlBar() : nullptr;
}
