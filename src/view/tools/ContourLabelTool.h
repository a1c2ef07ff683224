#pragma once
// Add Contour Label (tool 29): a press inside a mesh cell labels the contour level nearest the
// value there, where that level's line enters the cell and turned along it, with the layer's
// digits, in a filled box written in outline text placed in the world. Outside the cells, or
// where the level does not cross the cell, nothing is added.

#include "view/tools/IMouseTool.h"

struct CViewContext;

class CContourLabelTool : public IMouseTool {
 public:
  explicit CContourLabelTool(CViewContext& context) : m_context(context) {}

  void OnPress(const CToolEvent& event) override;

 private:
  CViewContext& m_context;
};
