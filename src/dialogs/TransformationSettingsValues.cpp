/*
 * Turns the three editing steps into edit text and reads them back on OK, storing them only when
 * all three pass.
 */
#include "dialogs/TransformationSettingsValues.h"

#include "dialogs/DataExchange.h"

namespace {

constexpr double kScalingMin = 0.0;
constexpr double kScalingMax = 49.0;

}  // namespace

std::string CTransformationSettingsValues::ScalingText() const { return EditText(m_scaling); }
std::string CTransformationSettingsValues::RotateText() const { return EditText(m_rotate); }
std::string CTransformationSettingsValues::TranslationText() const {
  return EditText(m_translation);
}

std::optional<CTransformationSettingsValues::Refusal> CTransformationSettingsValues::OnOK(
    const std::string& scaling, const std::string& rotate, const std::string& translation) {
  double values[3] = {};
  const std::string* texts[3] = {&scaling, &rotate, &translation};
  for (int edit = 0; edit < 3; ++edit) {
    if (auto failure = ReadNumber(*texts[edit], values[edit]))
      return Refusal{failure->message, edit};
    // The scaling range is checked before the rotate text is read, so with scaling 60 and a rotate
    // text that is no number the refusal names edit 0.
    if (edit == 0)
      if (auto failure = CheckNumberRange(values[0], kScalingMin, kScalingMax))
        return Refusal{failure->message, 0};
  }
  m_scaling = values[0];
  m_rotate = values[1];
  m_translation = values[2];
  return std::nullopt;
}
