/*
 * Runs a two-click measurement on the shared counter m_nToolStage: the first release stores and
 * marks a point, the second does the same and calls TellDistance, which reports, clears the marks
 * and sets the counter back to 0. The points are kept in world coordinates and converted to map
 * units only for the result.
 */
#include "view/tools/MeasureTool.h"

#include <cmath>
#include <string>

#include "io/NumberFormat.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "model/NodeList.h"
#include "platform/Platform.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolMode.h"
#include "view/ToolState.h"
#include "view/ViewContext.h"

void CMeasureTool::Register(CCommandRouter& router) {
  router.Register(
      kMeasureDistance, [this] { OnMeasureDistance(); },
      [this](CCmdUI& ui) { OnUpdateMeasureDistance(ui); });
}

CNodeList* CMeasureTool::Points() const {
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  return layer ? layer->GetNodeList("ExtractData") : nullptr;
}

void CMeasureTool::ShowPoints(int shown) {
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  if (layer) layer->Style().nodeLists = shown;
}

void CMeasureTool::OnMeasureDistance() {
  // Clears the marks of a measurement left half done, so that they do not show beside the new
  // ones.
  if (CNodeList* points = Points()) points->RemoveAll();
  m_state.m_nToolMode = kToolMeasureDistance;
}

void CMeasureTool::OnUpdateMeasureDistance(CCmdUI& ui) const {
  ui.Enable(m_context.settings->dataLoaded != 0);
  ui.SetCheck(m_state.m_nToolMode == kToolMeasureDistance);
}

void CMeasureTool::Mark(int number, const CToolEvent& event) {
  CNodeList* points = Points();
  if (!points) return;
  const std::string name = "Dis_" + std::to_string(number);
  points->AddNamedNode(name, number);
  // AddNamedNode is not given the coordinates, so the point is looked up by name and number, and
  // each one with that key gets them.
  for (CNodePoint& point : *points)
    if (point.HasKey(name, number)) point.SetXYZ(event.worldX, event.worldY, event.worldZ);
}

bool CMeasureTool::OnRelease(const CToolEvent& event) {
  const int click = ++m_state.m_nToolStage;
  if (click == 1) {
    m_state.m_dFirstPoint = {event.worldX, event.worldY};
    Mark(1, event);
    ShowPoints(1);
    if (m_context.surface) m_context.surface->Redraw();
  } else if (click == 2) {
    m_state.m_dSecondPoint = {event.worldX, event.worldY};
    Mark(2, event);
    if (m_context.surface) m_context.surface->Redraw();
    TellDistance();
  }
  return true;
}

void CMeasureTool::TellDistance() {
  const MapTransform transform = MapTransform::Of(m_context.settings);
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  transform.ToMap(m_state.m_dFirstPoint[0], m_state.m_dFirstPoint[1], x1, y1);
  transform.ToMap(m_state.m_dSecondPoint[0], m_state.m_dSecondPoint[1], x2, y2);
  // The distance is a straight line in the map plane: (0, 0) and (3, 4) give 5, and worldZ plays
  // no part.
  const double distance = std::hypot(x1 - x2, y1 - y2);
  ShowMessage("The distance is " + FormatGeneral(distance), "Measure Distance", MessageButtons::Ok,
              MessageIcon::Exclamation);
  ShowPoints(0);
  // The next release counts as a first click again.
  m_state.m_nToolStage = 0;
  if (CNodeList* points = Points()) points->RemoveAll();
}
