/*
 * Shows the stored map coordinates as edit text and takes both back together on OK.
 */
#include "dialogs/TransformImageCoordinatesValues.h"

#include "dialogs/DataExchange.h"

std::string CTransformImageCoordinatesValues::WorldXText() const { return EditText(m_worldX); }
std::string CTransformImageCoordinatesValues::WorldYText() const { return EditText(m_worldY); }

std::optional<CTransformImageCoordinatesValues::Refusal> CTransformImageCoordinatesValues::OnOK(
    const std::string& worldX, const std::string& worldY) {
  // Both texts are read into locals first, so a refused Y leaves the X member unchanged too.
  double x = 0.0, y = 0.0;
  if (auto failure = ReadNumber(worldX, x)) return Refusal{failure->message, 0};
  if (auto failure = ReadNumber(worldY, y)) return Refusal{failure->message, 1};
  m_worldX = x;
  m_worldY = y;
  return std::nullopt;
}
