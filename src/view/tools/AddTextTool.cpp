/*
 * Puts a text note into the scene on a mouse release, has it edited in a modal dialog, then keeps
 * or deletes it. The label must be in the list before the dialog opens, since the dialog works on
 * it directly, and its number is the handle for finding it afterwards.
 */
#include "view/tools/AddTextTool.h"

#include <cmath>

#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/AnnotationHost.h"
#include "view/DisplayToggles.h"
#include "view/ToolState.h"
#include "view/ViewContext.h"

void StoreWorldCorners(CTextLabel& label, const CViewContext& context) {
  IViewSurface& surface = *context.surface;
  const Corners corners = label.GetWindowCorners();
  for (int k = 0; k < 4; ++k) {
    double x = 0.0, y = 0.0;
    // Label corners count rows from the bottom and ScreenToWorld from the top, in whole pixels,
    // hence the rounding and the flip.
    surface.ScreenToWorld(static_cast<int>(std::lround(corners.x[k])),
                          surface.ClientHeight() - static_cast<int>(std::lround(corners.y[k])), x,
                          y);
    label.SetCorner(x, y, k);
  }
}

bool CAddTextTool::OnRelease(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  if (!scene || !m_context.surface) return true;
  CTextLabelList* texts = scene->GetTextLabelList("Text");
  if (!texts) texts = scene->AddTextLabelList("Text");
  // Read before adding: with notes 0 and 1 present, the new one becomes 2.
  const int number = texts->GetCount();
  CTextLabel* label = texts->AddLabel(m_context.fonts, "", number);
  if (!label) return true;
  double x = 0.0, y = 0.0;
  m_context.surface->ScreenToWorld(m_state.m_ptLast.x, m_state.m_ptLast.y, x, y);
  label->SetWorldPosition(x, y, event.worldZ);
  label->SetPosition(event.window.x, m_context.surface->ClientHeight() - event.window.y, 0.0);
  const bool accepted = m_host.RunAddText(
      *label, [this](CTextLabel* edited) { m_toggles.OnTextLabelChanged(edited); });
  // The dialog ran modally: the list and the label are looked up again rather than trusted.
  texts = scene->GetTextLabelList("Text");
  label = texts ? texts->PeekLabel(number) : nullptr;
  if (!label) return true;
  if (!accepted || label->GetText().empty())
    texts->RemoveLabel(number);
  else
    StoreWorldCorners(*label, m_context);
  return true;
}
