#pragma once
// A tool whose whole work is done when the left button comes up: the family that owns it hands
// the release over, and the release goes on to the common tail.

#include <functional>
#include <utility>

#include "view/tools/IMouseTool.h"

class CReleaseTool : public IMouseTool {
 public:
  using Action = std::function<void(const CToolEvent&)>;

  explicit CReleaseTool(Action action) : m_action(std::move(action)) {}

  bool OnRelease(const CToolEvent& event) override {
    if (m_action) m_action(event);
    return true;
  }

 private:
  Action m_action;
};
