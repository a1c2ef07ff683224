#pragma once
// The probe tool (mode 33): a press gives the node nearest it the probe marker, and an open
// probe lists its values.

#include "view/ProbeCommands.h"
#include "view/tools/IMouseTool.h"

class CProbeTool : public IMouseTool {
 public:
  explicit CProbeTool(CProbeCommands& probe) : m_probe(probe) {}

  void OnPress(const CToolEvent& event) override {
    m_probe.ProbeNodeAt(event.modelX, event.modelY);
  }

 private:
  CProbeCommands& m_probe;
};
