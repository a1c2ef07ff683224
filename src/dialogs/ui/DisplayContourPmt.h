#pragma once
// The "Contour" page of the display options: the colour range and contour levels of the scene's
// current plot layer, how its contours are drawn and the colours and digits of its contour
// labels. The stored range also becomes the scene's display range.

#include <QString>

#include "dialogs/DisplayContourValues.h"
#include "dialogs/ui/DisplayPage.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class CColourCombo;
class CLineWidthCombo;
class CScene;

class CDisplayContourPmt : public CDisplayPage {
  Q_OBJECT

 public:
  // Without a scene (or without a current plot layer) the page shows its own starting values
  // and stores nothing.
  explicit CDisplayContourPmt(CScene* scene, QWidget* parent = nullptr);
  ~CDisplayContourPmt() override;

  bool OnInitDialog() override;
  bool SaveSettings() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void BuildControls();
  void ShowRangeMode();
  void ShowColourMode();
  QLineEdit* EditOf(ContourEdit edit) const;
  // A change of `control` marks the page modified unless the values say it does not.
  void Changed(ContourControl control);

  void OnRangeModeLevels();
  void OnRangeModeInterval();
  void OnConstantColor();
  void OnVariedColor();
  void OnResetRange();
  void OnKeepRange();
  void OnSelchangePlotType();
  void OnSelchangeLineWidth();
  void OnSelchangeLineColor();
  void OnCustomizeColor();
  void OnSelchangeLabelColor();
  void OnSelchangeBackgroundColor();
  // The one change handler of the edits.
  void OnChangeEdit(ContourControl edit);

  CScene* m_scene;
  CDisplayContourValues m_values;

  QRadioButton* m_levelsMode = nullptr;
  QRadioButton* m_intervalMode = nullptr;
  QLineEdit* m_levels = nullptr;
  QLineEdit* m_interval = nullptr;
  QLineEdit* m_originalMinimum = nullptr;
  QLineEdit* m_originalMaximum = nullptr;
  QLineEdit* m_currentMinimum = nullptr;
  QLineEdit* m_currentMaximum = nullptr;
  QAbstractButton* m_resetRange = nullptr;
  QCheckBox* m_keepRange = nullptr;
  QComboBox* m_plotType = nullptr;
  CLineWidthCombo* m_lineWidth = nullptr;
  QRadioButton* m_constantColour = nullptr;
  QRadioButton* m_variedColour = nullptr;
  CColourCombo* m_lineColour = nullptr;
  QAbstractButton* m_customizeColour = nullptr;
  CColourCombo* m_labelColour = nullptr;
  CColourCombo* m_backgroundColour = nullptr;
  QLineEdit* m_digitNumber = nullptr;
};
