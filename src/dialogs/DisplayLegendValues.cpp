/*
 * Keeps a copy of a colour legend's settings while a page edits them. Load fills it from the
 * legend, and the font size from the global settings; ReadEdits, the Choose functions and
 * ToggleReverse change the copy, and Store writes it all back. Store takes the members as they
 * are, so the three edits must be read before it.
 */
#include "dialogs/DisplayLegendValues.h"

#include <cstdio>

#include "dialogs/DisplayChoices.h"
#include "model/GlobalSettings.h"
#include "render/ColorLegend.h"

bool CDisplayLegendValues::MarksModified(Control control) { return control != Control::ColourMap; }

const std::array<const char*, 2>& CDisplayLegendValues::ColourMapChoices() {
  static const std::array<const char*, 2> choices{"Gray Color Map", "Blue to Red Color Map"};
  return choices;
}

void CDisplayLegendValues::Load(const CColorLegend* legend) {
  if (!legend) return;
  m_height = legend->GetBoxHeight();
  m_digits = legend->GetDigits();
  m_width = legend->GetBoxWidth();
  m_boxColour = legend->GetBoxColor();
  m_orientation = legend->GetOrientation();
  m_fillMode = legend->GetFillMode();
  m_boxStyle = legend->GetBoxStyle();
  // Without a settings object the size keeps its former value, and Store still hands that to the
  // legend.
  if (g_pGlobalSettings) m_fontSize = g_pGlobalSettings->titleFontSize;
  m_ascending = legend->GetAscendingLabels();
  m_reverse = legend->GetReverse();
  m_colourMap = legend->GetColorMapType();
}

std::optional<CDisplayLegendValues::EditFailure> CDisplayLegendValues::ReadEdits(
    const std::string& width, const std::string& height, const std::string& digits) {
  // Locals hold the parsed values until all three are good, so refused digits do not leave a new
  // width and height behind.
  double newWidth = m_width, newHeight = m_height;
  int newDigits = m_digits;
  if (auto failure = ReadNumber(width, newWidth)) return EditFailure{Control::Width, *failure};
  if (auto failure = ReadNumber(height, newHeight)) return EditFailure{Control::Height, *failure};
  if (auto failure = ReadInteger(digits, newDigits)) return EditFailure{Control::Digits, *failure};
  m_width = newWidth;
  m_height = newHeight;
  m_digits = newDigits;
  return std::nullopt;
}

void CDisplayLegendValues::Store(CColorLegend* legend) const {
  if (!legend) return;
  // Several setters here have names with two meanings. The matching getter in Load shows which one
  // applies: m_orientation, for instance, is read with GetOrientation.
  legend->SetHeightOrScale(m_height);
  legend->SetDigitsOrNumber(m_digits);
  legend->SetBoxWidth(m_width);
  legend->SetBoxColor(m_boxColour);
  legend->SetTextColorOrOrientation(m_orientation);
  legend->SetNodeIndexOrLegendMode(m_fillMode);
  legend->SetBoxStyleOrFontDirty(m_boxStyle);
  legend->SetFontSize(m_fontSize);
  // The size is shared with the titles, so storing the legend changes the title font size too.
  if (g_pGlobalSettings) g_pGlobalSettings->titleFontSize = m_fontSize;
  legend->SetAscendingLabels(m_ascending);
  legend->SetColorMapOrFontType(m_colourMap);
  legend->SetReverseOrBoxStyle(m_reverse);
}

std::string CDisplayLegendValues::WidthText() const { return EditText(m_width); }
std::string CDisplayLegendValues::HeightText() const { return EditText(m_height); }
std::string CDisplayLegendValues::DigitsText() const { return std::to_string(m_digits); }

int CDisplayLegendValues::FillColourIndex() const { return ColourChoiceIndex(m_boxColour); }

int CDisplayLegendValues::FontSizeIndex() const {
  return FontSizeChoiceIndex(m_fontSize, kFontSizeChoices);
}

void CDisplayLegendValues::ChooseFillColour(int index) {
  m_boxColour = ColourOfChoice(index, m_boxColour);
}

void CDisplayLegendValues::ChooseFontSize(int index) {
  // An index outside the combo keeps the present size.
  if (index >= 0 && index < kFontSizeChoices) m_fontSize = FontSizeOfChoice(index);
}

void CDisplayLegendValues::ToggleReverse() {
  m_ascending = m_ascending ? 0 : 1;
  // Copies the new m_ascending, so both flags agree after a toggle even if Load found them
  // different: ascending 1 with reverse 0 becomes 0 and 0, and the next toggle makes both 1.
  m_reverse = m_ascending;
}
