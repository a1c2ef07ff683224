#pragma once
// The values of the Contour page of the display options: the colour range and contour levels of
// the current plot layer, how its contours are drawn and the colours and digits of its contour
// labels. The widget page shows these values, reads its controls back into them and leaves the
// loading and storing to this class.

#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CPlotLayer;
class CScene;

// The page's controls by their labels; "Original" and "Current" are the two range groups.
enum class ContourControl {
  LevelsMode,    // "Min, Max, and Number of Levels"
  IntervalMode,  // "Min, Max and Intervals"
  Levels,
  Interval,
  OriginalMinimum,
  OriginalMaximum,
  CurrentMinimum,
  CurrentMaximum,
  ResetRange,
  KeepRange,
  PlotType,
  LineWidth,
  ConstantColour,
  VariedColour,
  LineColour,
  CustomizeColour,
  LabelColour,
  BackgroundColour,
  DigitNumber,
};

// Every change marks the page modified except typing in "Digit Number".
bool ContourControlMarksModified(ContourControl control);

// The edits the page reads back, in the order it reads them.
enum class ContourEdit { Levels, Interval, CurrentMinimum, CurrentMaximum, DigitNumber };

// A refused value and the edit that gets the focus back.
using ContourRefusal = EditRefusal<ContourEdit>;

constexpr int kContourMinimumLevels = 2;
constexpr int kContourMaximumDigits = 10;

class CDisplayContourValues {
 public:
  // The values that stand until the page is loaded from a layer.
  double interval = 0.1;
  int levelCount = 10;
  double dataMaximum = 0.0, dataMinimum = 0.0;
  double currentMaximum = 0.0, currentMinimum = 0.0;
  int labelDigits = 0;
  int lineColour = 0x000000;
  int labelColour = 0x000000;
  int labelBackgroundColour = 0xffffff;
  float lineWidth = 2.0f;
  int plotType = 0;    // 0 "Line", 1 "Flood", 2 "Flood + Line"
  int rangeMode = 0;   // 0 levels given, 1 interval given
  int colourMode = 1;  // 0 constant line colour, 1 varied
  int keepRange = 0;

  // From the scene's current plot layer and its contour labels (the last label's colours);
  // without a layer the values stay as they are.
  void Load(const CScene& scene);

  // Reads the text of one edit back; refused text leaves the value unchanged.
  std::optional<ExchangeFailure> ReadEdit(ContourEdit edit, const std::string& text);
  // What an edit shows.
  std::string EditText(ContourEdit edit) const;

  // The digits range and the levels or interval the range mode derives from; the first refusal.
  std::optional<ContourRefusal> Validate() const;

  // Validates, derives the levels or the interval, then writes the range into the layer and the
  // scene, the contour settings into the layer and the label colours into every contour label.
  // A refused page writes nothing.
  std::optional<ContourRefusal> Store(CScene& scene);

  bool LevelsEditEnabled() const { return rangeMode == 0; }
  bool IntervalEditEnabled() const { return rangeMode != 0; }
  bool LineColourEnabled() const { return colourMode == 0; }

  // "Reset Range": the current range becomes the layer's data range; nothing reaches the layer.
  void ResetRange();

  // Combo entries: what each entry stores and the entry that shows the stored value.
  void ChoosePlotType(int index) { plotType = index; }
  void ChooseLineWidth(int index);
  void ChooseLineColour(int index);
  void ChooseLabelColour(int index);
  void ChooseBackgroundColour(int index);
  int LineWidthIndex() const;
  int LineColourIndex() const;
  int LabelColourIndex() const;
  int BackgroundColourIndex() const;

 private:
};
