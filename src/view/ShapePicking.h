#pragma once
// Picking a shapefile shape on the picture (the select tool's press, and the selector presses
// of modes 44 to 47): the shape under the point is highlighted alone and the attribute table
// of its layer opens at its record, counted from 1 within the layer; a pick on nothing takes
// every highlight away.

#include <memory>

class CPressTool;
class CShapeCommands;
class CToolTable;
struct CViewContext;
struct CViewState;

class CShapePicking {
 public:
  CShapePicking(CViewContext& context, CViewState& state, CShapeCommands& shapes);
  ~CShapePicking();

  // The unreachable selector presses, 44 to 47.
  void RegisterTools(CToolTable& table);

  // True while the current project holds shapes: the select tool picks only then.
  bool HasShapes() const;
  // kind: 0 any shape, 1 points, 2 lines, 3 polygons.
  void ShowShapeAttributesAt(double worldX, double worldY, int kind);

 private:
  CViewContext& m_context;
  CViewState& m_state;
  CShapeCommands& m_shapes;
  std::unique_ptr<CPressTool> m_selectors[4];
};
