/*
 * Picks items on the press, moves them on drags and opens their dialogs on a double click. The
 * picked state lives in the items themselves: HitTest settles it, BeginDrag fixes the start
 * position, and OnDrag moves whatever reports GetSelected. New positions are the start plus the
 * total offset from the press, so a drag relies on the press before it.
 */
#include "view/tools/SelectTool.h"

#include <utility>

#include "render/ColorLegend.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/AnnotationHost.h"
#include "view/DisplayToggles.h"
#include "view/ToolState.h"
#include "view/ViewContext.h"
#include "view/tools/AddTextTool.h"

namespace {

// The title and the time label.
constexpr int kTitleLabels = 2;

// A note is hit where its box is: in window pixels or in the world.
void PickNote(CTextLabel& label, double windowX, double windowY, const CToolEvent& event) {
  if (label.GetCoordinateMode() == kWorldPosition)
    label.HitTest(event.worldX, event.worldY);
  else
    label.HitTest(windowX, windowY);
  // Runs for a missed note too; a later drag reads the start only of selected ones.
  label.BeginDrag();
}

}  // namespace

CSelectTool::CSelectTool(CViewContext& context, CToolState& state, CDisplayToggles& toggles,
                         IAnnotationHost& host, ShapePick pickShape)
    : m_context(context),
      m_state(state),
      m_toggles(toggles),
      m_host(host),
      m_pickShape(std::move(pickShape)) {}

// In a client 600 high, y 100 becomes 500.
double CSelectTool::UpwardY(int y) const {
  return static_cast<double>(m_context.surface->ClientHeight() - y);
}

void CSelectTool::OnPress(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  if (!scene || !m_context.surface) return;
  // MoveNote measures the world distance from this point and gives the moved note its z.
  m_pressX = event.worldX, m_pressY = event.worldY, m_pressZ = event.worldZ;
  const double x = event.window.x, y = UpwardY(event.window.y);
  if (CColorLegend* legend = scene->GetColorLegend()) {
    // The result is not needed here, since OnDrag asks the legend itself through GetSelected.
    legend->HitTest(x, y);
    legend->BeginDrag();
  }
  if (CTextLabelList* titles = scene->GetTextLabelList("Title")) {
    for (int n = 0; n < kTitleLabels; ++n) {
      if (CTextLabel* title = titles->PeekLabel(n)) {
        title->HitTest(x, y);
        title->BeginDrag();
      }
    }
  }
  if (CTextLabelList* texts = scene->GetTextLabelList("Text")) {
    for (int n = 0; n < texts->GetCount(); ++n)
      if (CTextLabel* note = texts->PeekLabel(n)) PickNote(*note, x, y, event);
  }
  if (m_pickShape) m_pickShape(event.worldX, event.worldY);
}

void CSelectTool::OnDrag(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  if (!scene || !m_context.surface) return;
  m_state.m_ptLast = event.window;
  const double dx = event.window.x - m_state.m_ptPress.x;
  // Press minus pointer, the reverse of dx, because label positions count y upwards: a move from
  // 300 to 280 gives 20.
  const double dy = m_state.m_ptPress.y - event.window.y;
  bool moved = false;
  if (CColorLegend* legend = scene->GetColorLegend(); legend && legend->GetSelected()) {
    legend->SetPosition(legend->GetDragStartX() + dx, legend->GetDragStartY() + dy);
    moved = true;
  }
  if (CTextLabelList* titles = scene->GetTextLabelList("Title")) {
    for (int n = 0; n < kTitleLabels; ++n) {
      CTextLabel* title = titles->PeekLabel(n);
      if (!title || !title->GetSelected()) continue;
      title->SetPosition(title->GetDragStartX() + dx, title->GetDragStartY() + dy, 0.0);
      moved = true;
    }
  }
  if (CTextLabelList* texts = scene->GetTextLabelList("Text")) {
    for (int n = 0; n < texts->GetCount(); ++n) {
      CTextLabel* note = texts->PeekLabel(n);
      if (!note || !note->GetSelected()) continue;
      MoveNote(*note, dx, dy, event);
      moved = true;
    }
  }
  // With nothing picked the scene is neither switched to interactive mode nor redrawn.
  if (!moved) return;
  scene->SetInteractive(1);
  m_context.surface->Redraw();
}

// Moves the window position by pixels and the world position by world distance, then stores the
// world corners again for the new place.
void CSelectTool::MoveNote(CTextLabel& label, double dx, double dy, const CToolEvent& event) {
  label.SetPosition(label.GetDragStartX() + dx, label.GetDragStartY() + dy, 0.0);
  // A start of 10 with the press at 4 and the pointer at 7 ends at 13.
  label.SetWorldPosition(label.GetDragStartWorldX() + event.worldX - m_pressX,
                         label.GetDragStartWorldY() + event.worldY - m_pressY, m_pressZ);
  StoreWorldCorners(label, m_context);
}

void CSelectTool::OnDoubleClick(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  if (!scene || !m_context.surface) return;
  CColorLegend* legend = scene->GetColorLegend();
  // The hit test runs again, so the options open only when the double click itself is on the
  // legend.
  if (legend && legend->HitTest(event.window.x, UpwardY(event.window.y))) {
    legend->BeginDrag();
    m_host.OpenLegendOptions();
  }
  // Each dialog runs modally: the list and the note are looked up again after each one.
  for (int n = 0;; ++n) {
    CTextLabelList* texts = scene->GetTextLabelList("Text");
    if (!texts || n >= texts->GetCount()) break;
    CTextLabel* note = texts->PeekLabel(n);
    // Relies on the selection left by the earlier press; the double click does not test the notes
    // again.
    if (note && note->GetSelected())
      m_host.RunAddText(*note,
                        [this](CTextLabel* edited) { m_toggles.OnTextLabelChanged(edited); });
  }
}
