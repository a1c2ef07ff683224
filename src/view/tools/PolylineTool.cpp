/*
 * Asks for the in-between points where needed, then passes the click to the probe, whose count
 * names the next one.
 */
#include "view/tools/PolylineTool.h"

#include <optional>
#include <string>

#include "view/AnnotationHost.h"
#include "view/ProbeCommands.h"
#include "view/ToolState.h"

bool CPolylineTool::OnRelease(const CToolEvent& event) {
  if (!m_probe.HasProbe()) return true;
  const int clicks = m_state.m_nToolStage;
  const std::string name = "Poly_" + std::to_string(clicks);
  // Poly_0 has no point before it, so nothing is asked and this stays 0.
  int between = 0;
  if (clicks > 0) {
    const std::optional<int> asked = m_host.AskPointsBetween();
    if (!asked) return true;
    between = *asked;
  }
  // Hands the point over, counts it and redraws.
  m_probe.AddClickedPolylinePoint(name, clicks, between, event.modelX, event.modelY, event.modelZ);
  return true;
}
