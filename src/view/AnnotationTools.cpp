/*
 * Builds the click tools once, from the context and state shared by the view, and enters each in
 * the tool table under its mode number. After that the table routes the clicks and this class
 * takes little further part. Two paths lead to the shape picker: the select tool's callback, and
 * the forwarding call open to other code.
 */
#include "view/AnnotationTools.h"

#include "view/ShapePicking.h"
#include "view/ToolMode.h"
#include "view/tools/AddTextTool.h"
#include "view/tools/ContourLabelEraser.h"
#include "view/tools/ContourLabelTool.h"
#include "view/tools/MeasureTool.h"
#include "view/tools/PolylineTool.h"
#include "view/tools/ProbeTool.h"
#include "view/tools/SelectTool.h"
#include "view/tools/ToolTable.h"

// Members are built in the order the header declares them, not the order written here, and
// destroyed in reverse. The shape picker stands first there, so it exists before the select tool
// whose callback uses it and outlives that tool.
CAnnotationTools::CAnnotationTools(CViewContext& context, CViewState& state, CToolState& tools,
                                   CProbeCommands& probe, CShapeCommands& shapes,
                                   CDisplayToggles& toggles, IAnnotationHost& host)
    : m_shapePicking(std::make_unique<CShapePicking>(context, state, shapes)),
      m_measure(std::make_unique<CMeasureTool>(context, tools)),
      m_polyline(std::make_unique<CPolylineTool>(tools, probe, host)),
      m_probe(std::make_unique<CProbeTool>(probe)),
      m_addText(std::make_unique<CAddTextTool>(context, tools, toggles, host)),
      m_select(std::make_unique<CSelectTool>(context, tools, toggles, host,
                                             [this](double x, double y) {
                                               // Kind 0 accepts any shape type, and with no shapes
                                               // loaded the callback does nothing.
                                               if (m_shapePicking->HasShapes())
                                                 m_shapePicking->ShowShapeAttributesAt(x, y, 0);
                                             })),
      m_contourLabel(std::make_unique<CContourLabelTool>(context)),
      m_contourEraser(std::make_unique<CContourLabelEraser>(context)) {}

// Defined here and not in the header because the unique_ptr members need the complete tool types
// to delete them.
CAnnotationTools::~CAnnotationTools() = default;

void CAnnotationTools::Register(CCommandRouter& router) { m_measure->Register(router); }

void CAnnotationTools::RegisterTools(CToolTable& table) {
  table.Register(kToolSelect, *m_select);
  table.Register(kToolAddText, *m_addText);
  table.Register(kToolAddContourLabel, *m_contourLabel);
  table.Register(kToolDeleteContourLabel, *m_contourEraser);
  table.Register(kToolProbe, *m_probe);
  table.Register(kToolPolyline, *m_polyline);
  table.Register(kToolMeasureDistance, *m_measure);
  // The shape picker enters its own modes, since one object serves several of them.
  m_shapePicking->RegisterTools(table);
}

void CAnnotationTools::ShowShapeAttributesAt(double worldX, double worldY, int kind) {
  m_shapePicking->ShowShapeAttributesAt(worldX, worldY, kind);
}
