#pragma once
// A tool whose whole work is done when the left button goes down: the family that owns it
// hands the press over.

#include <functional>
#include <utility>

#include "view/tools/IMouseTool.h"

class CPressTool : public IMouseTool {
 public:
  using Action = std::function<void(const CToolEvent&)>;

  explicit CPressTool(Action action) : m_action(std::move(action)) {}

  void OnPress(const CToolEvent& event) override {
    if (m_action) m_action(event);
  }

 private:
  Action m_action;
};
