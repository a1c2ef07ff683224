#pragma once
// The polyline tool (mode 34): each release while the probe is open hands the clicked model
// point to the probe's polyline as "Poly_<n>", n the clicks so far. From the second point on
// the user says how many points go between it and the one before; Cancel drops the click.

#include "view/tools/IMouseTool.h"

class CProbeCommands;
class IAnnotationHost;

class CPolylineTool : public IMouseTool {
 public:
  CPolylineTool(CToolState& state, CProbeCommands& probe, IAnnotationHost& host)
      : m_state(state), m_probe(probe), m_host(host) {}

  bool OnRelease(const CToolEvent& event) override;

 private:
  CToolState& m_state;
  CProbeCommands& m_probe;
  IAnnotationHost& m_host;
};
