/*
 * Close takes the current polygon of the edited layer, appends the clicked point, branches on the
 * displayed name, and leaves through EndDefinition on every path.
 */
#include "view/PolygonClose.h"

#include <optional>

#include "dialogs/InitialConditionDialogsHost.h"
#include "render/PlotLayer.h"
#include "view/InitialConditionEdit.h"
#include "view/ToolMode.h"
#include "view/ToolState.h"
#include "view/VariableDisplay.h"
#include "view/tools/ToolEvent.h"

void CPolygonClose::Close(const CToolEvent& event) {
  CPlotLayer* layer = m_edit.Layer();
  CPolygon* polygon = layer ? layer->Polygons().GetCurrent() : nullptr;
  if (!polygon) {
    EndDefinition();
    return;
  }
  // An index equal to the vertex count appends: with vertices 0 to 3 present, the point becomes
  // vertex 4.
  polygon->AddVertex(polygon->GetVertexCount(), event.modelX, event.modelY);
  if (m_edit.Name() == "Bed Change")
    ReportVolumes();
  else
    SetValuesInside();
  EndDefinition();
}

void CPolygonClose::ReportVolumes() {
  double deposition = 0.0, erosion = 0.0, area = 0.0;
  // Layer() needs no null test because Close gets here only with a polygon.
  m_edit.Layer()->ComputePolygonVolumes(deposition, erosion, area);
  m_host.RunBedChangeVolume(deposition, erosion, area);
}

void CPolygonClose::SetValuesInside() {
  const std::optional<InputValueChoice> choice =
      m_host.RunInputValue(m_edit.Caption(), m_edit.InputMode(false));
  if (choice) {
    m_edit.SetInPolygon(choice->op, choice->value, true);
    return;
  }
  // No value was chosen: the marked-node style is cleared before the refresh, so the redisplay
  // already uses it.
  m_edit.Layer()->Style().markedNodes = 0;
  m_display.RefreshVariableDisplay();
}

void CPolygonClose::EndDefinition() {
  m_state.m_nToolStage = 0;
  m_state.m_bPolygonStarted = 0;
  m_state.m_nToolMode = kToolNone;
}
