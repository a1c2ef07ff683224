#pragma once
// "Settings for <layer>": the point, line and fill colours as swatches with their "Set Color
// ..." buttons, "Filled with Color", "Pull to Top Layer", the point-size scale and the line
// width. The caller reads the values after OK.

#include <QDialog>

#include "gis/LayerSettingsValues.h"

class QCheckBox;
class QFrame;
class QLineEdit;

class CDLGLayerSettings : public QDialog {
  Q_OBJECT

 public:
  // `values` (kept by the caller) opens with the layer's settings.
  CDLGLayerSettings(CLayerSettingsValues& values, QWidget* parent = nullptr);

  void OnSetColour(CLayerSettingsValues::Swatch swatch);
  void accept() override;

 private:
  void PaintSwatch(CLayerSettingsValues::Swatch swatch);

  CLayerSettingsValues& m_values;
  QFrame* m_swatches[3] = {};
  QCheckBox* m_filled = nullptr;
  QLineEdit* m_pointSizeScale = nullptr;
  QLineEdit* m_lineWidth = nullptr;
};
