/*
 * Turns a press into one new contour label: the mesh finds the cell under the model point, the
 * plot layer interpolates level, angle and position in it, and the label is built from those.
 */
#include "view/tools/ContourLabelTool.h"

#include <string>

#include "io/NumberFormat.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/EditedCase.h"
#include "view/ViewContext.h"
#include "view/tools/AddTextTool.h"

namespace {

constexpr int kWhite = 0xffffff;

}  // namespace

void CContourLabelTool::OnPress(const CToolEvent& event) {
  CScene* scene = m_context.scene;
  CPlotLayer* layer = scene ? scene->GetCurrentPlotLayer() : nullptr;
  CMeshBlock* mesh = CEditedCase::Of(m_context).mesh;
  CTextLabelList* labels = layer ? layer->GetContourLabels() : nullptr;
  if (!labels || !mesh || !m_context.surface) return;
  // The answer comes back in locatedCell; a negative one ends the press before InterpolateInCell
  // is asked.
  mesh->LocatePoint(event.modelX, event.modelY);
  const int cell = mesh->locatedCell;
  double level = 0.0, angle = 0.0, x = 0.0, y = 0.0, z = 0.0;
  if (cell < 0 ||
      !layer->InterpolateInCell(cell, event.modelX, event.modelY, level, angle, x, y, z))
    return;
  const std::string text = FormatFixed(level, layer->Style().contourLabelDigits);
  // With three labels in the list the new one gets number 3; labels hidden by the eraser still
  // count.
  const int number = labels->GetCount();
  CTextLabel* label = labels->AddLabel(m_context.fonts, text, number);
  if (!label) return;
  label->SetText(text);
  label->SetReverseOrBoxStyle(kFilledBox);
  label->SetAngle(angle);
  label->SetBoxStyleOrFontDirty(1);
  label->SetFrameColor(kWhite);
  const CGlobalSettings& settings = *m_context.settings;
  // Taking off the origin turns model coordinates into world ones: x 5010 with originX 5000 is
  // stored as 10.
  label->SetWorldPosition(x - settings.originX, y - settings.originY, z - settings.originZ);
  label->SetPosition(event.window.x, m_context.surface->ClientHeight() - event.window.y, 0.0);
  StoreWorldCorners(*label, m_context);
  label->SetHeightOrScale(1.0);
  label->SetWorldCoordinates(kWorldPosition);
  label->SetColorMapOrFontType(kOutlineFont);
  m_context.surface->Redraw();
}
