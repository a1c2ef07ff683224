#pragma once
// Mode 4: dragging turns the 3D picture from the turns saved at the press, a tenth of a degree
// per pixel: right about Z, down about X; the turn about Y stays.

#include "view/tools/IMouseTool.h"

struct CToolState;
struct CViewContext;

class CRotateTool : public IMouseTool {
 public:
  CRotateTool(CViewContext& context, CToolState& tools) : m_context(context), m_tools(tools) {}

  void OnDrag(const CToolEvent& event) override;

 private:
  CViewContext& m_context;
  CToolState& m_tools;
};
