/*
 * Mouse and key messages are turned into tool events and passed to the tool registered for the
 * current mode. A press sets the button flag and saves the view, drags need that flag, and the
 * release clears it and decides between a full redraw and a repaint of the overlay. The tool state
 * is shared with the commands that choose a mode, so a mode change takes effect at the next
 * lookup.
 */
#include "view/MouseDispatch.h"

#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/MouseHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"
#include "view/tools/IMouseTool.h"
#include "view/tools/ToolTable.h"

CMouseDispatch::CMouseDispatch(CViewContext& context, CViewState& view, CToolState& tools,
                               const CToolTable& table, CZoomCommands& zoom, IMouseHost& host)
    : m_context(context),
      m_view(view),
      m_tools(tools),
      m_table(table),
      m_zoom(zoom),
      m_host(host) {}

bool CMouseDispatch::DataLoaded() const { return m_context.settings->dataLoaded != 0; }

// Looked up at each message and null for a mode without a tool. If a press changes the mode, the
// release goes to the new mode's tool.
IMouseTool* CMouseDispatch::CurrentTool() const { return m_table.Find(m_tools.m_nToolMode); }

// World coordinates are relative to the case's origin, so adding it gives model coordinates: world
// x 100 with originX 5000 is model x 5100.
CToolEvent CMouseDispatch::MakeEvent(int x, int y, bool leftButton) const {
  CToolEvent event;
  event.window = {x, y};
  event.leftButton = leftButton;
  m_host.WindowToWorld(x, y, event.worldX, event.worldY, event.worldZ);
  const CGlobalSettings& settings = *m_context.settings;
  event.modelX = event.worldX + settings.originX;
  event.modelY = event.worldY + settings.originY;
  event.modelZ = event.worldZ + settings.originZ;
  return event;
}

// Keeps the view as it was at the press. The extents are saved for panning only, the image
// placement for both pan modes, and the rotation angles in every mode when there is a scene.
void CMouseDispatch::SavePress() {
  CToolState& t = m_tools;
  if (t.m_nToolMode == kToolPan)
    t.m_dPressExtent = {m_view.m_dXMin, m_view.m_dXMax, m_view.m_dYMin,
                        m_view.m_dYMax, m_view.m_dZMin, m_view.m_dZMax};
  if (t.m_nToolMode == kToolPan || t.m_nToolMode == kToolPanImage) {
    const CImagePlacement& image = m_zoom.Image();
    t.m_dPressImageRect = image.m_dImageRect;
    t.m_dPressImageExtent = image.m_dImageExtent;
  }
  if (const CScene* scene = m_context.scene)
    t.m_dPressAngles = {scene->GetRotationX(), scene->GetRotationY(), scene->GetRotationZ()};
}

void CMouseDispatch::OnLButtonDown(int x, int y) {
  if (!DataLoaded() || m_tools.m_nToolMode == kToolNone) return;
  m_tools.m_bLButtonDown = 1;
  m_tools.m_ptPress = m_tools.m_ptLast = {x, y};
  // Saved before the tool hears of the press, so that a tool which changes the view cannot alter
  // the saved start.
  SavePress();
  if (IMouseTool* tool = CurrentTool()) tool->OnPress(MakeEvent(x, y, true));
  m_host.UpdateCursor();
}

void CMouseDispatch::OnMouseMove(int x, int y, bool leftButton) {
  if (!DataLoaded()) return;
  const CToolEvent event = MakeEvent(x, y, leftButton);
  // Both tests are needed: leftButton says the button is down now, the flag that its press was
  // accepted here. A button pressed in mode 0 therefore never drags.
  if (leftButton && m_tools.m_bLButtonDown == 1)
    if (IMouseTool* tool = CurrentTool()) tool->OnDrag(event);
  ShowReadOut(event);
}

void CMouseDispatch::OnLButtonUp(int x, int y) {
  if (!DataLoaded()) return;
  // Read before the flag is cleared, because the choice of repaint below still needs it.
  const bool pressed = m_tools.m_bLButtonDown == 1;
  m_tools.m_bLButtonDown = 0;
  // Stays true without a tool, so interactive mode still ends; a tool that returns false from
  // OnRelease keeps it on.
  bool tail = true;
  if (IMouseTool* tool = CurrentTool()) tail = tool->OnRelease(MakeEvent(x, y, false));
  if (tail && m_context.scene && m_context.scene->GetInteractive()) {
    m_context.scene->SetInteractive(0);
    m_context.surface->Redraw();
  } else if (pressed) {
    // Whatever the tool drew over the picture while the button was down goes.
    m_host.RepaintOverlay();
  }
  m_host.UpdateCursor();
}

void CMouseDispatch::OnLButtonDblClk(int x, int y) {
  if (!DataLoaded()) return;
  if (IMouseTool* tool = CurrentTool()) tool->OnDoubleClick(MakeEvent(x, y, true));
  m_host.UpdateCursor();
}

void CMouseDispatch::OnRButtonUp(int, int) {}

void CMouseDispatch::OnMouseWheel(int delta) { m_zoom.OnMouseWheel(delta); }

void CMouseDispatch::OnKeyDown(int key) {
  if (IMouseTool* tool = CurrentTool()) tool->OnKey(key);
}

void CMouseDispatch::DrawOverlay(IOverlayPainter& painter) const {
  if (const IMouseTool* tool = CurrentTool()) tool->DrawOverlay(painter);
}

std::string CMouseDispatch::ReadOutAt(double modelX, double modelY) const {
  const CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  // Without a layer the empty text clears the pane.
  if (!layer) return {};
  const CGlobalSettings& settings = *m_context.settings;
  return layer->FormatProbeText(modelX, modelY, settings.dataKind,
                                MapTransform::Of(m_context.settings));
}

void CMouseDispatch::ShowReadOut(const CToolEvent& event) {
  m_host.SetCursorPaneText(ReadOutAt(event.modelX, event.modelY));
}
