#pragma once
// What the Add Text dialog holds and does to the text label it edits, without a window: the
// label's text and style as members, the font, height, weight and colour lists, what opening
// the dialog takes from the label and selects, and the setters each control calls on the label
// at once (the dialog then asks the view to draw again).

#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"

class CTextLabel;

struct SAddTextColour {
  const char* name;
  int value;  // 0x00BBGGRR
};

struct SAddTextWeight {
  const char* name;
  int value;
};

class CAddTextValues {
 public:
  static const std::vector<std::string>& FontNames();
  static const std::vector<int>& FontHeights();
  static const std::vector<SAddTextWeight>& FontWeights();
  static const std::vector<SAddTextColour>& Colours();
  // The entries shown before the label's own are looked for.
  static constexpr int kPresetFontName = 2;    // "Helvetica"
  static constexpr int kPresetFontHeight = 3;  // "14"
  static constexpr int kPresetFontWeight = 1;  // "Normal"
  static constexpr int kPresetColour = 0;      // "Black"

  // The label is not owned and may be null (nothing is then written anywhere).
  explicit CAddTextValues(CTextLabel* label) : m_label(label) {}

  // Opening: every property of the label into the members.
  void TakeFromLabel();
  // The list entries opening selects: the member's entry, or the preset one when the member is
  // not in the list (the member stays as it is).
  int FontNameIndex() const;
  int FontHeightIndex() const;
  int FontWeightIndex() const;
  static int ColourIndex(int colour);

  // The radio buttons: the member, and its one setter on the label.
  void SetFontType(int type);
  void SetWorldCoordinates(int world);
  void SetBoxStyle(int style);
  // The lists: a position inside the list takes its value; any other (no selection) keeps the
  // member; the one setter is called either way.
  void SelectTextColour(int position);
  void SelectFontName(int position);
  void SelectFontHeight(int position);
  void SelectFontWeight(int position);
  void SelectFrameColour(int position);
  void SelectFillColour(int position);

  // The three edits, as read from the fields; a refused field keeps its member. The first
  // refusal, if any, is returned (OK then stays open).
  std::optional<ExchangeFailure> ReadFields(const std::string& text, const std::string& angle,
                                            const std::string& scale);
  // All twelve properties into the label, in the order the label expects them.
  void ApplyAll();

  // The controls' enabling by font type and box style; nothing for a value that names none.
  std::optional<bool> AngleAndScaleEnabled() const;
  std::optional<bool> FrameColourEnabled() const;
  std::optional<bool> FillColourEnabled() const;

  CTextLabel* Label() const { return m_label; }

  double angle = 0.0;
  double scale = 1.0;
  std::string text;
  int boxStyle = 2;
  int frameColour = 0x000000;
  int fillColour = 0xFFFFFF;
  int textColour = 0x000000;
  int worldCoordinates = 0;
  int fontType = 0;
  std::string fontName = "HELVETICA";
  int fontHeight = 14;
  int fontWeight = 400;

 private:
  CTextLabel* m_label;
};
