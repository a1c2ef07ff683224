#pragma once
// The logic of "Transformation settings": the background image's three editing steps, shown
// on opening and read back after OK. The scaling step is a percentage of the image window taken
// off (or added to) each side, so it must leave the window some width: 0 to 49.

#include <optional>
#include <string>

class CTransformationSettingsValues {
 public:
  CTransformationSettingsValues(double scalingStep, double rotateStep, double translationStep)
      : m_scaling(scalingStep), m_rotate(rotateStep), m_translation(translationStep) {}

  // What the three edits open with.
  std::string ScalingText() const;
  std::string RotateText() const;
  std::string TranslationText() const;

  // OK with the three edits' texts: the message of the first refused (caption "QOVA_GUI",
  // exclamation) and the index of its edit (0 scaling, 1 rotate, 2 translation), or nothing
  // once all three are taken. A refusal keeps the old values.
  struct Refusal {
    std::string message;
    int edit = 0;
  };
  std::optional<Refusal> OnOK(const std::string& scaling, const std::string& rotate,
                              const std::string& translation);

  double ScalingStep() const { return m_scaling; }
  double RotateStep() const { return m_rotate; }
  double TranslationStep() const { return m_translation; }

 private:
  double m_scaling;
  double m_rotate;
  double m_translation;
};
