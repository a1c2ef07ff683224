#pragma once
// What the Legend page of the display options shows: the legend's layout (orientation, fill
// mode, box, sizes, digits, font size) and its colour map. Loaded from the legend when the page
// opens, written back when the page is stored; the widget page binds its controls over it.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CColorLegend;

class CDisplayLegendValues {
 public:
  enum class Control {
    Horizontal,
    Vertical,
    Contour,
    Shading,
    NoBox,
    Plain,
    Filled,
    FillColour,
    Width,
    Height,
    Digits,
    FontSize,
    ColourMap,
    Reverse,
  };
  // Every control but the colour-map combo enables Apply; a new map alone waits for OK or for
  // another change.
  static bool MarksModified(Control control);

  static constexpr int kFontSizeChoices = 9;  // "8" to "24"
  static const std::array<const char*, 2>& ColourMapChoices();

  // An edit the page could not take, with the framework's message for it.
  struct EditFailure {
    Control edit;
    ExchangeFailure failure;
  };

  // The legend's values and the settings' one font size; a page without a legend keeps its
  // initial values.
  void Load(const CColorLegend* legend);
  // Reads the three edits back, as the page does when it is stored; nothing changes when one
  // is refused (the first refused in the page's order is reported).
  std::optional<EditFailure> ReadEdits(const std::string& width, const std::string& height,
                                       const std::string& digits);
  // Writes into the legend in the page's order, the font size also into the settings.
  void Store(CColorLegend* legend) const;

  std::string WidthText() const;
  std::string HeightText() const;
  std::string DigitsText() const;

  // What the controls show.
  int Orientation() const { return m_orientation; }  // 1 horizontal, 0 vertical
  int FillMode() const { return m_fillMode; }        // 0 contour, 1 shading
  int BoxStyle() const { return m_boxStyle; }        // 0 no box, 1 plain, 2 filled
  int FillColour() const { return m_boxColour; }
  int FillColourIndex() const;
  int FontSize() const { return m_fontSize; }
  // -1 (no entry) for a size the combo does not hold, such as the General page's 26.
  int FontSizeIndex() const;
  int ColourMapIndex() const { return m_colourMap; }
  bool Reversed() const { return m_ascending != 0; }
  int RampReverse() const { return m_reverse; }
  double BoxWidth() const { return m_width; }
  double BoxHeight() const { return m_height; }
  int Digits() const { return m_digits; }

  // What choosing a control stores.
  void ChooseOrientation(int orientation) { m_orientation = orientation; }
  void ChooseFillMode(int mode) { m_fillMode = mode; }
  void ChooseBoxStyle(int style) { m_boxStyle = style; }
  void ChooseFillColour(int index);
  void ChooseCustomFillColour(int colour) { m_boxColour = colour; }
  void ChooseFontSize(int index);
  void ChooseColourMap(int index) { m_colourMap = index; }
  // The one check box turns both flags: reversed colours read best with the labels running
  // from the minimum up.
  void ToggleReverse();

 private:
  double m_height = 150.0;
  int m_digits = 3;
  double m_width = 60.0;
  int m_boxColour = 0xffffff;
  int m_orientation = 0;
  int m_fillMode = 0;
  int m_boxStyle = 1;
  int m_colourMap = 1;
  int m_reverse = 0;
  int m_ascending = 0;
  int m_fontSize = 16;
};
