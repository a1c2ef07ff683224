/*
 * Keeps a working copy of a label's properties as plain members and moves them both ways.
 * TakeFromLabel fills the copy. The setters change one member and pass it to the label at once,
 * while ReadFields changes only the copy, whose text, angle and scale reach the label through
 * ApplyAll. The index methods turn a member into a list position and the Select methods turn a
 * position into a member, both over the same static tables.
 */
#include "dialogs/AddTextValues.h"

#include "render/TextLabel.h"

namespace {

constexpr double kScaleMin = 1.0, kScaleMax = 100.0;

// The size is cast to int so the comparison stays signed; a position of -1 is then refused instead
// of turning into a huge unsigned number.
template <typename List>
bool Inside(const List& list, int position) {
  return position >= 0 && position < static_cast<int>(list.size());
}

}  // namespace

const std::vector<std::string>& CAddTextValues::FontNames() {
  // The preset constants in the header are positions in these lists, so an entry inserted before
  // "Helvetica" would move the preset to another font.
  static const std::vector<std::string> names{
      "Arial Black", "Arial Narrow", "Helvetica", "Century Gothic", "Georgia", "Times", "Tahoma"};
  return names;
}

const std::vector<int>& CAddTextValues::FontHeights() {
  static const std::vector<int> heights{8, 10, 12, 14, 16, 18, 20, 24};
  return heights;
}

const std::vector<SAddTextWeight>& CAddTextValues::FontWeights() {
  static const std::vector<SAddTextWeight> weights{{"Thin", 100}, {"Normal", 400}, {"Bold", 700}};
  return weights;
}

const std::vector<SAddTextColour>& CAddTextValues::Colours() {
  // The low byte is red, so "Red" is 0x0000FF and "Blue" is 0xFF0000; an entry written in RRGGBB
  // order would show with the two swapped.
  static const std::vector<SAddTextColour> colours{
      {"Black", 0x000000}, {"Red", 0x0000FF},       {"Green", 0x00FF00},  {"Blue", 0xFF0000},
      {"Cyan", 0xFFFF00},  {"Yellow", 0x00FFFF},    {"Purple", 0xFF00FF}, {"White", 0xFFFFFF},
      {"Gray", 0xAFAFAF},  {"Dark Gray", 0x646464},
  };
  return colours;
}

void CAddTextValues::TakeFromLabel() {
  if (!m_label) return;
  text = m_label->GetText();
  textColour = m_label->GetTextColor();
  scale = m_label->GetScale();
  worldCoordinates = m_label->GetCoordinateMode();
  fontType = m_label->GetFontType();
  fontName = m_label->GetFont().face;
  fontHeight = m_label->GetFont().pixelHeight;
  fontWeight = m_label->GetFont().weight;
  boxStyle = m_label->GetBoxStyle();
  frameColour = m_label->GetFrameColor();
  fillColour = m_label->GetFillColor();
  angle = m_label->GetAngle();
}

int CAddTextValues::FontNameIndex() const {
  // The comparison is exact, case included: the initial "HELVETICA" matches no entry and gets
  // position 2 only through the preset.
  const std::vector<std::string>& names = FontNames();
  for (int i = 0; i < static_cast<int>(names.size()); ++i)
    if (names[static_cast<std::size_t>(i)] == fontName) return i;
  return kPresetFontName;
}

int CAddTextValues::FontHeightIndex() const {
  // A result of 3 does not prove the height is 14: a label with height 15 also gives 3, and
  // fontHeight stays 15 until an entry is selected.
  const std::vector<int>& heights = FontHeights();
  for (int i = 0; i < static_cast<int>(heights.size()); ++i)
    if (heights[static_cast<std::size_t>(i)] == fontHeight) return i;
  return kPresetFontHeight;
}

int CAddTextValues::FontWeightIndex() const {
  const std::vector<SAddTextWeight>& weights = FontWeights();
  for (int i = 0; i < static_cast<int>(weights.size()); ++i)
    if (weights[static_cast<std::size_t>(i)].value == fontWeight) return i;
  return kPresetFontWeight;
}

int CAddTextValues::ColourIndex(int colour) {
  const std::vector<SAddTextColour>& colours = Colours();
  for (int i = 0; i < static_cast<int>(colours.size()); ++i)
    if (colours[static_cast<std::size_t>(i)].value == colour) return i;
  return kPresetColour;
}

void CAddTextValues::SetFontType(int type) {
  fontType = type;
  if (m_label) m_label->SetColorMapOrFontType(fontType);
}

void CAddTextValues::SetWorldCoordinates(int world) {
  worldCoordinates = world;
  if (m_label) m_label->SetWorldCoordinates(worldCoordinates);
}

void CAddTextValues::SetBoxStyle(int style) {
  boxStyle = style;
  if (m_label) m_label->SetReverseOrBoxStyle(boxStyle);
}

void CAddTextValues::SelectTextColour(int position) {
  // Position 3 sets 0xFF0000, while -1 leaves the member alone and the label is simply sent its
  // present colour again.
  if (Inside(Colours(), position)) textColour = Colours()[static_cast<std::size_t>(position)].value;
  if (m_label) m_label->SetTextColorOrOrientation(textColour);
}

void CAddTextValues::SelectFontName(int position) {
  if (Inside(FontNames(), position)) fontName = FontNames()[static_cast<std::size_t>(position)];
  if (m_label) m_label->SetFontName(fontName);
}

void CAddTextValues::SelectFontHeight(int position) {
  if (Inside(FontHeights(), position))
    fontHeight = FontHeights()[static_cast<std::size_t>(position)];
  if (m_label) m_label->SetFontHeight(fontHeight);
}

void CAddTextValues::SelectFontWeight(int position) {
  if (Inside(FontWeights(), position))
    fontWeight = FontWeights()[static_cast<std::size_t>(position)].value;
  if (m_label) m_label->SetFontWeight(fontWeight);
}

void CAddTextValues::SelectFrameColour(int position) {
  if (Inside(Colours(), position))
    frameColour = Colours()[static_cast<std::size_t>(position)].value;
  if (m_label) m_label->SetFrameColor(frameColour);
}

void CAddTextValues::SelectFillColour(int position) {
  if (Inside(Colours(), position)) fillColour = Colours()[static_cast<std::size_t>(position)].value;
  if (m_label) m_label->SetFillColor(fillColour);
}

std::optional<ExchangeFailure> CAddTextValues::ReadFields(const std::string& newText,
                                                          const std::string& angleText,
                                                          const std::string& scaleText) {
  // The text is taken before the numbers are looked at, so it changes even when a failure is
  // returned.
  text = newText;
  std::optional<ExchangeFailure> failure;
  double value = 0.0;
  if (auto refused = ReadNumber(angleText, value))
    failure = refused;
  else
    angle = value;
  // The scale is read even after a refused angle. If the angle is refused and the scale reads as
  // 5, scale becomes 5, angle keeps its old value and the angle's failure is returned.
  if (auto refused = ReadNumber(scaleText, value)) {
    if (!failure) failure = refused;
  } else if (auto outside = CheckNumberRange(value, kScaleMin, kScaleMax)) {
    // A scale that reads as a number but lies outside 1 to 100, such as 250, is dropped here; an
    // earlier angle failure still takes precedence.
    if (!failure) failure = outside;
  } else {
    scale = value;
  }
  return failure;
}

void CAddTextValues::ApplyAll() {
  // No value is checked here, so a failure from ReadFields has to be dealt with before this call.
  if (!m_label) return;
  m_label->SetText(text);
  m_label->SetTextColorOrOrientation(textColour);
  m_label->SetWorldCoordinates(worldCoordinates);
  m_label->SetColorMapOrFontType(fontType);
  m_label->SetAngle(angle);
  m_label->SetHeightOrScale(scale);
  m_label->SetFontName(fontName);
  m_label->SetFontHeight(fontHeight);
  m_label->SetFontWeight(fontWeight);
  m_label->SetReverseOrBoxStyle(boxStyle);
  m_label->SetFrameColor(frameColour);
  m_label->SetFillColor(fillColour);
}

std::optional<bool> CAddTextValues::AngleAndScaleEnabled() const {
  if (fontType == 0) return false;
  if (fontType == 1) return true;
  return std::nullopt;
}

std::optional<bool> CAddTextValues::FrameColourEnabled() const {
  if (boxStyle == 0) return false;
  if (boxStyle == 1 || boxStyle == 2) return true;
  return std::nullopt;
}

// Style 0 enables neither colour, style 1 the frame colour alone and style 2 both; for another
// style, such as 3, both methods return nothing.
std::optional<bool> CAddTextValues::FillColourEnabled() const {
  if (boxStyle == 0 || boxStyle == 1) return false;
  if (boxStyle == 2) return true;
  return std::nullopt;
}
