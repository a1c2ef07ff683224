/*
 * Tests the press against each label of the current plot layer, in world or window coordinates as
 * the label's mode says, and redraws even when nothing was hit.
 */
#include "view/tools/ContourLabelEraser.h"

#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/ViewContext.h"

void CContourLabelEraser::OnPress(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  CPlotLayer* layer = scene ? scene->GetCurrentPlotLayer() : nullptr;
  if (!m_context.surface) return;
  if (CTextLabelList* labels = layer ? layer->GetContourLabels() : nullptr) {
    // Labels are tested with y upwards: a press at y 100 in a client 600 high is tested at 500.
    const double x = event.window.x, y = m_context.surface->ClientHeight() - event.window.y;
    for (int n = 0; n < labels->GetCount(); ++n) {
      CTextLabel* label = labels->PeekLabel(n);
      if (!label) continue;
      const int hit = label->GetCoordinateMode() == kWorldPosition
                          ? label->HitTest(event.worldX, event.worldY)
                          : label->HitTest(x, y);
      if (hit) label->SetShown(0);
    }
  }
  m_context.surface->Redraw();
}
