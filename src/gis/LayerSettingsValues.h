#pragma once
// The logic of "Settings for <layer>": one layer's colours, fill, line width and point-size
// scale, taken from its first shape and read back by the caller after OK, with "Pull to Top
// Layer" as a request the caller carries out.

#include <optional>
#include <string>

class CShapeObject;

class CLayerSettingsValues {
 public:
  enum Swatch { kPointColour = 0, kLineColour = 1, kFillColour = 2 };

  CLayerSettingsValues(const CShapeObject& shape, std::string layerTitle);

  std::string Caption() const { return "Settings for " + m_title; }

  // "Set Color ...": the colour dialog preset with the swatch's colour; OK keeps the new one.
  // True when the colour changed hands (the swatch is painted again).
  bool OnSetColour(Swatch swatch);
  int Colour(Swatch swatch) const;
  void OnFilledWithColour() { m_filled = m_filled ? 0 : 1; }
  void OnPullToTop() { m_pullToTop = 1; }

  // OK: the two edits' texts; the message of the first refused (shown by the caller, caption
  // "QOVA_GUI", exclamation), or nothing when both were taken.
  std::optional<std::string> OnOK(const std::string& pointSizeScale, const std::string& lineWidth);

  int pointColour = 0, lineColour = 0, fillColour = 0;
  int LineWidth() const { return m_lineWidth; }
  int Filled() const { return m_filled; }
  int PullToTop() const { return m_pullToTop; }
  double PointSizeScale() const { return m_pointSizeScale; }
  // Texts the edits open with.
  std::string PointSizeScaleText() const;
  std::string LineWidthText() const;

  // Every shape of the layer takes the dialog's settings.
  void ApplyTo(CShapeObject& shape) const;

 private:
  std::string m_title;
  int m_filled = 1;
  int m_pullToTop = 0;
  double m_pointSizeScale = 1.0;
  int m_lineWidth = 0;
};
