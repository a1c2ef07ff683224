#pragma once
// Mode 50: each release while a rectangle is being placed hands its model point on as the next
// corner.

#include <functional>
#include <utility>

#include "view/tools/IMouseTool.h"

struct CToolState;

class CRectangularMeshTool : public IMouseTool {
 public:
  using AddCorner = std::function<void(double x, double y)>;

  CRectangularMeshTool(CToolState& tools, AddCorner addCorner)
      : m_tools(tools), m_addCorner(std::move(addCorner)) {}

  bool OnRelease(const CToolEvent& event) override;

 private:
  CToolState& m_tools;
  AddCorner m_addCorner;
};
