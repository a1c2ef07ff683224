/*
 * Declares a page that stands between its controls and one CColorLegend, with m_values as the copy
 * both sides work on. Handlers change the copy and SaveSettings writes it to the legend.
 */
#pragma once
// The "Legend" page of the display options: the legend's orientation, fill, box, size, digits
// and font size, and the colour map, over CDisplayLegendValues.

#include <optional>

#include "dialogs/DisplayLegendValues.h"
#include "dialogs/ui/DisplayPage.h"

class CColorLegend;
class CFontSizeCombo;
class CColourCombo;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDisplayLegendPmt : public CDisplayPage {
  Q_OBJECT

 public:
  explicit CDisplayLegendPmt(CColorLegend* legend, QWidget* parent = nullptr);
  ~CDisplayLegendPmt() override;

  bool OnInitDialog() override;
  bool SaveSettings() override;

  // What the controls do when the user changes them.
  void OnHorizontal();
  void OnVertical();
  void OnContour();
  void OnShading();
  void OnNoBox();
  void OnPlain();
  void OnFilled();
  void OnSelchangeFilledColor();
  void OnSelchangeFontSize();
  void OnSelchangeColorMap();
  void OnReverseOrder();
  void OnChangeEdit();

 protected:
  // Saving reads just the three line edits and names the refused one; showing fills all the
  // controls from m_values.
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  using Control = CDisplayLegendValues::Control;

  void BuildControls();
  void WireHandlers();
  void ChoiceMade(Control control);

  // Not owned: the page does not delete the legend, which must still exist when SaveSettings runs.
  CColorLegend* m_legend;
  CDisplayLegendValues m_values;

  // The widgets below are null until OnInitDialog has run, and Qt's parent and child tree deletes
  // them.
  QButtonGroup* m_orientation = nullptr;
  QButtonGroup* m_fillMode = nullptr;
  QButtonGroup* m_boxStyle = nullptr;
  QRadioButton* m_horizontal = nullptr;
  QRadioButton* m_vertical = nullptr;
  QRadioButton* m_contour = nullptr;
  QRadioButton* m_shading = nullptr;
  QRadioButton* m_noBox = nullptr;
  QRadioButton* m_plain = nullptr;
  QRadioButton* m_filled = nullptr;
  CColourCombo* m_fillColour = nullptr;
  QLineEdit* m_width = nullptr;
  QLineEdit* m_height = nullptr;
  QLineEdit* m_digits = nullptr;
  CFontSizeCombo* m_fontSize = nullptr;
  QComboBox* m_colourMap = nullptr;
  QCheckBox* m_reverse = nullptr;
};
