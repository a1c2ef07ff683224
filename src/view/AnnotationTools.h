#pragma once
// The click tools over the picture that neither edit the mesh nor its boundaries: notes and
// the select tool (5, 6), contour labels (29, 30), the probe and polyline clicks (33, 34),
// Measure Distance (37) and the shape picks (5, 44 to 47). Owns them and gives them to the
// tool table; the view owns this.

#include <memory>

class CAddTextTool;
class CCommandRouter;
class CContourLabelEraser;
class CContourLabelTool;
class CDisplayToggles;
class CMeasureTool;
class CPolylineTool;
class CProbeCommands;
class CProbeTool;
class CSelectTool;
class CShapeCommands;
class CShapePicking;
class CToolTable;
class IAnnotationHost;
struct CToolState;
struct CViewContext;
struct CViewState;

class CAnnotationTools {
 public:
  // The notes' dialog edits go on to the display toggles, which place them again.
  CAnnotationTools(CViewContext& context, CViewState& state, CToolState& tools,
                   CProbeCommands& probe, CShapeCommands& shapes, CDisplayToggles& toggles,
                   IAnnotationHost& host);
  ~CAnnotationTools();

  void Register(CCommandRouter& router);
  void RegisterTools(CToolTable& table);

  // The shape pick at a world point (kind 0 any, 1 points, 2 lines, 3 polygons).
  void ShowShapeAttributesAt(double worldX, double worldY, int kind);

 private:
  std::unique_ptr<CShapePicking> m_shapePicking;
  std::unique_ptr<CMeasureTool> m_measure;
  std::unique_ptr<CPolylineTool> m_polyline;
  std::unique_ptr<CProbeTool> m_probe;
  std::unique_ptr<CAddTextTool> m_addText;
  std::unique_ptr<CSelectTool> m_select;
  std::unique_ptr<CContourLabelTool> m_contourLabel;
  std::unique_ptr<CContourLabelEraser> m_contourEraser;
};
