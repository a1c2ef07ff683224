/*
 * Holds an editable copy of one shape's drawing settings. The constructor takes them from the
 * shape, the colour dialog and OnOK change the copy, and a shape receives it only when ApplyTo is
 * called.
 */
#include "gis/LayerSettingsValues.h"

#include <utility>

#include "dialogs/DataExchange.h"
#include "model/ShapeObject.h"
#include "platform/Platform.h"

CLayerSettingsValues::CLayerSettingsValues(const CShapeObject& shape, std::string layerTitle)
    : pointColour(shape.pointColour),
      lineColour(shape.lineColour),
      fillColour(shape.fillColour),
      m_title(std::move(layerTitle)),
      m_filled(shape.filled),
      m_pointSizeScale(shape.pointSizeScale),
      m_lineWidth(shape.size) {}

int CLayerSettingsValues::Colour(Swatch swatch) const {
  return swatch == kPointColour ? pointColour : swatch == kLineColour ? lineColour : fillColour;
}

bool CLayerSettingsValues::OnSetColour(Swatch swatch) {
  // A cancelled colour dialog yields no value, so the old colour stays and the caller has nothing
  // to repaint.
  const std::optional<int> chosen = AskColour(Colour(swatch));
  if (!chosen) return false;
  (swatch == kPointColour  ? pointColour
   : swatch == kLineColour ? lineColour
                           : fillColour) = *chosen;
  return true;
}

std::string CLayerSettingsValues::PointSizeScaleText() const { return EditText(m_pointSizeScale); }

std::string CLayerSettingsValues::LineWidthText() const { return EditText(m_lineWidth); }

std::optional<std::string> CLayerSettingsValues::OnOK(const std::string& pointSizeScale,
                                                      const std::string& lineWidth) {
  // Both texts are read into locals and stored only once both have passed: if the width is
  // refused, a scale already accepted is dropped too.
  double scale = 0.0;
  if (auto refused = ReadNumber(pointSizeScale, scale)) return refused->message;
  if (auto refused = CheckNumberRange(scale, 0.0001, 10.0)) return refused->message;
  int width = 0;
  if (auto refused = ReadInteger(lineWidth, width)) return refused->message;
  m_pointSizeScale = scale;
  m_lineWidth = width;
  return std::nullopt;
}

// The pull-to-top request is not written here; the caller reads it through PullToTop.
void CLayerSettingsValues::ApplyTo(CShapeObject& shape) const {
  shape.pointColour = pointColour;
  shape.lineColour = lineColour;
  shape.fillColour = fillColour;
  shape.filled = m_filled;
  shape.size = m_lineWidth;
  shape.pointSizeScale = m_pointSizeScale;
}
