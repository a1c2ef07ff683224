/*
 * Turns a press on the picture into a highlighted shape and an open attribute table. Four press
 * tools share one handler and differ only in the kind of shape they hand to the scene's pick. The
 * handler writes the highlight flags into the project's shape array and the selected layer and
 * record into the settings, then rebinds the scene and redraws before the table opens.
 */
#include "view/ShapePicking.h"

#include "model/GlobalSettings.h"
#include "model/ShapeObject.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "render/Scene.h"
#include "view/ShapeCommands.h"
#include "view/ToolMode.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"
#include "view/tools/PressTool.h"
#include "view/tools/ToolTable.h"

namespace {

CProject* CurrentProject(const CViewContext& context) {
  if (!context.projects || !context.settings) return nullptr;
  return context.projects->GetProject(context.settings->projectBasePath);
}

}  // namespace

CShapePicking::CShapePicking(CViewContext& context, CViewState& state, CShapeCommands& shapes)
    : m_context(context), m_state(state), m_shapes(shapes) {
  // Points, lines, polygons, any.
  const int kinds[4] = {1, 2, 3, 0};
  for (int n = 0; n < 4; ++n) {
    const int kind = kinds[n];
    // kind is captured by value, because the tool runs the lambda long after the loop variable is
    // gone.
    m_selectors[n] = std::make_unique<CPressTool>(
        [this, kind](const CToolEvent& e) { ShowShapeAttributesAt(e.worldX, e.worldY, kind); });
  }
}

CShapePicking::~CShapePicking() = default;

void CShapePicking::RegisterTools(CToolTable& table) {
  // Same order as kinds in the constructor: m_selectors[1] was built for lines, so it must go
  // under kToolLineSelector.
  const int modes[4] = {kToolPointSelector, kToolLineSelector, kToolPolygonSelector,
                        kToolShapeSelector};
  for (int n = 0; n < 4; ++n) table.Register(modes[n], *m_selectors[n]);
}

bool CShapePicking::HasShapes() const {
  const CProject* project = CurrentProject(m_context);
  return project && project->Shapes().m_nShapeCount > 0 && !project->Shapes().m_pShapes.empty();
}

void CShapePicking::ShowShapeAttributesAt(double worldX, double worldY, int kind) {
  CProject* project = CurrentProject(m_context);
  CScene* scene = m_context.scene;
  CGlobalSettings& settings = *m_context.settings;
  if (!project || !scene) return;
  std::vector<CShapeObject>& shapes = project->Shapes().m_pShapes;
  const int picked = scene->PickShape(worldX, worldY, kind, MakeViewFrame(settings, m_state));
  if (picked < 0 || picked >= static_cast<int>(shapes.size())) {
    for (CShapeObject& shape : shapes) shape.highlighted = 0;
    m_shapes.RebindShapes();
    if (m_context.surface) m_context.surface->Redraw();
    return;
  }
  const int layer = shapes[static_cast<std::size_t>(picked)].layerNumber;
  settings.selectedShapeFile = layer;
  if (layer < 0) return;
  // The table and the shape commands count records from 1 within the layer.
  int position = -1, counted = 0;
  // The whole array is walked even after the pick is found, since later shapes must lose their
  // highlight. With layer numbers 0, 0, 1, 1, 1 and picked 3, counted is 2 when the picked shape
  // is reached, so position is 2.
  for (std::size_t n = 0; n < shapes.size(); ++n) {
    CShapeObject& shape = shapes[n];
    const bool isPicked = static_cast<int>(n) == picked;
    if (shape.layerNumber == layer) ++counted;
    if (isPicked) position = counted;
    shape.highlighted = isPicked ? 1 : 0;
  }
  settings.selectedShape = position;
  m_shapes.RebindShapes();
  if (m_context.surface) m_context.surface->Redraw();
  m_shapes.OpenAttributesTable(layer, position);
}
