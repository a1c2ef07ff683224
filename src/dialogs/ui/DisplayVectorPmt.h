#pragma once
// The "Vector" page of the display options: how the current plot layer sizes, heads and colours
// its velocity vectors, which grid lines it skips, and how it draws its streamlines.

#include <QString>

#include "dialogs/DisplayVectorValues.h"
#include "dialogs/ui/DisplayPage.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QRadioButton;
class CColourCombo;
class CPlotLayer;

class CDisplayVectorPmt : public CDisplayPage {
  Q_OBJECT

 public:
  // Without a layer the page shows its own starting values and stores nothing.
  explicit CDisplayVectorPmt(CPlotLayer* layer, QWidget* parent = nullptr);
  ~CDisplayVectorPmt() override;

  bool OnInitDialog() override;
  bool SaveSettings() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void BuildControls();
  void ShowVectorType();
  void ShowVectorColourMode();
  void ShowStreamlineColourMode();
  QLineEdit* EditOf(VectorEdit edit) const;
  void Changed(VectorControl control);

  void OnScaledToVelocity();
  void OnUniformSize();
  void OnVariedColor();
  void OnConstantColor();
  void OnSelchangeVectorColor();
  void OnCustomizeColor();
  void OnSelchangeHeadType();
  void OnStreamlineVariedColor();
  void OnStreamlineConstantColor();
  void OnSelchangeStreamlineColor();
  void OnCustomizeStreamlineColor();
  // The one change handler of the edits.
  void OnChangeEdit(VectorControl edit);

  CPlotLayer* m_layer;
  CDisplayVectorValues m_values;

  QRadioButton* m_scaledToVelocity = nullptr;
  QRadioButton* m_uniformSize = nullptr;
  QLineEdit* m_scaleFactor = nullptr;
  QRadioButton* m_variedColour = nullptr;
  QRadioButton* m_constantColour = nullptr;
  CColourCombo* m_vectorColour = nullptr;
  QAbstractButton* m_customizeColour = nullptr;
  QComboBox* m_headType = nullptr;
  QLineEdit* m_headLength = nullptr;
  QLineEdit* m_headAngle = nullptr;
  QLineEdit* m_arrowLineWidth = nullptr;
  QLineEdit* m_skippedILines = nullptr;
  QLineEdit* m_skippedJLines = nullptr;
  QLineEdit* m_streamlineStepFactor = nullptr;
  QLineEdit* m_streamlineBrokenStep = nullptr;
  QRadioButton* m_streamlineVariedColour = nullptr;
  QRadioButton* m_streamlineConstantColour = nullptr;
  CColourCombo* m_streamlineColour = nullptr;
  QAbstractButton* m_streamlineCustomize = nullptr;
  QLineEdit* m_streamlineLineWidth = nullptr;
};
