#pragma once
// Delete Contour Label (tool 30): a press hides every contour label whose box holds it; hidden
// labels stay in the layer's list.

#include "view/tools/IMouseTool.h"

struct CViewContext;

class CContourLabelEraser : public IMouseTool {
 public:
  explicit CContourLabelEraser(CViewContext& context) : m_context(context) {}

  void OnPress(const CToolEvent& event) override;

 private:
  CViewContext& m_context;
};
