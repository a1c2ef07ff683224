/*
 * Carries the contour settings of the current plot layer to a page and back. Load copies them into
 * public members, which ReadEdit, ResetRange and the Choose functions change without touching the
 * scene. Store checks the members, has the dependent one of interval and level count worked out,
 * and then writes to the layer, the scene and the contour labels. It sees no edit text, so each
 * edit must pass through ReadEdit beforehand.
 */
#include "dialogs/DisplayContourValues.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "dialogs/DisplayChoices.h"
#include "render/ContourLevels.h"
#include "render/PlotLayer.h"
#include "render/PlotLayerGroup.h"
#include "render/Scene.h"
#include "render/TextLabelList.h"

namespace {

// The number of levels an interval gives over a range (as the draw pass derives it), before it
// is known to fit an int.
double LevelsOfInterval(double range, double interval) {
  // A range of 10 with an interval of 2.5 gives 4 + 1 = 5 levels. The result stays a double
  // because a tiny interval can give a count that no int holds.
  return std::trunc(range / interval) + 1.0;
}

}  // namespace

bool ContourControlMarksModified(ContourControl control) {
  return control != ContourControl::DigitNumber;
}

void CDisplayContourValues::Load(const CScene& scene) {
  const CPlotLayer* layer = scene.GetCurrentPlotLayer();
  if (!layer) return;
  const PlotLayerStyle& style = layer->GetStyle();
  // The display range is what the page edits; the data range read below is kept only so that
  // ResetRange can return to it.
  currentMinimum = layer->GetDisplayMin();
  currentMaximum = layer->GetDisplayMax();
  interval = style.contourInterval;
  levelCount = style.contourLevels;
  dataMaximum = layer->GetDataMax();
  dataMinimum = layer->GetDataMin();
  lineColour = style.contourLineColour;
  lineWidth = style.contourLineWidth;
  plotType = style.contourType;
  rangeMode = style.contourRangeMode;
  colourMode = style.contourColourMode;
  labelDigits = style.contourLabelDigits;
  // The check box shows the layer's flag, so that storing the page unchanged keeps it.
  keepRange = style.keepRange;
  if (const CTextLabelList* labels = layer->GetContourLabels()) {
    // Each label overwrites the colours of the one before, and an empty list leaves them as they
    // were. Store gives this single pair to all the labels, so labels that differed become alike.
    for (const auto& label : labels->Labels()) {
      labelColour = label->GetTextColor();
      labelBackgroundColour = label->GetFillColor();
    }
  }
}

std::optional<ExchangeFailure> CDisplayContourValues::ReadEdit(ContourEdit edit,
                                                               const std::string& text) {
  switch (edit) {
    case ContourEdit::Levels:
      return ReadInteger(text, levelCount);
    case ContourEdit::Interval:
      return ReadNumber(text, interval);
    case ContourEdit::CurrentMinimum:
      return ReadNumber(text, currentMinimum);
    case ContourEdit::CurrentMaximum:
      return ReadNumber(text, currentMaximum);
    case ContourEdit::DigitNumber:
      return ReadInteger(text, labelDigits);
  }
  return std::nullopt;
}

std::string CDisplayContourValues::EditText(ContourEdit edit) const {
  switch (edit) {
    case ContourEdit::Levels:
      return std::to_string(levelCount);
    case ContourEdit::Interval:
      // The leading :: selects the free function that formats a number; without it the name would
      // resolve to this member, which takes a ContourEdit.
      return ::EditText(interval);
    case ContourEdit::CurrentMinimum:
      return ::EditText(currentMinimum);
    case ContourEdit::CurrentMaximum:
      return ::EditText(currentMaximum);
    case ContourEdit::DigitNumber:
      return std::to_string(labelDigits);
  }
  return {};
}

std::optional<ContourRefusal> CDisplayContourValues::Validate() const {
  // The digits are checked first and in both range modes, so when several values are bad this is
  // the refusal the user sees.
  if (auto failure = CheckIntegerRange(labelDigits, 0, kContourMaximumDigits))
    return ContourRefusal{ContourEdit::DigitNumber, *failure};
  // Unguarded, one level divides by zero, an interval that is not positive gives no usable
  // number of levels, and more levels than can be drawn only cost time and memory.
  if (rangeMode == 0) {
    // With the level count given, the interval is a result and not an input, so whatever its edit
    // holds is not checked in this mode.
    if (auto failure = CheckIntegerRange(levelCount, kContourMinimumLevels, kMostContourLevels))
      return ContourRefusal{ContourEdit::Levels, *failure};
    return std::nullopt;
  }
  // Written as a negation so that NaN is refused along with zero and negative numbers. It also has
  // to come before the division in LevelsOfInterval.
  if (!(interval > 0.0))
    return ContourRefusal{ContourEdit::Interval, {"Please enter a number greater than 0."}};
  const double levels = LevelsOfInterval(currentMaximum - currentMinimum, interval);
  // The count is compared as a double, before anything treats it as an int. NaN, which an infinite
  // range and interval can produce, fails both comparisons and is refused through the negation.
  if (!(levels >= double(std::numeric_limits<int>::min()) && levels <= kMostContourLevels))
    return ContourRefusal{ContourEdit::Interval,
                          {"Please enter a larger interval: this one gives more than " +
                           std::to_string(kMostContourLevels) + " levels."}};
  return std::nullopt;
}

std::optional<ContourRefusal> CDisplayContourValues::Store(CScene& scene) {
  // Validation comes before the layer is looked up, so bad values are refused even when there is
  // no layer. Good values without a layer return no refusal, although nothing is written.
  if (auto refusal = Validate()) return refusal;
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  if (!layer) return std::nullopt;

  // The draw pass derives the levels by the same rule, so what the page shows is drawn.
  ComputeContourLevels(currentMinimum, currentMaximum, rangeMode, interval, levelCount);

  // Layer and scene are each given the range, so a change to one of these calls has to be made to
  // the others as well.
  layer->SetDisplayRange(currentMinimum, currentMaximum);
  scene.SetDisplayMin(currentMinimum);
  scene.SetDisplayMax(currentMaximum);

  PlotLayerStyle& style = layer->Style();
  style.contourInterval = interval;
  style.contourLevels = levelCount;
  style.contourLineColour = lineColour;
  style.contourLineWidth = lineWidth;
  style.contourType = plotType;
  style.contourRangeMode = rangeMode;
  style.contourColourMode = colourMode;
  style.contourLabelDigits = labelDigits;
  style.keepRange = keepRange;

  if (CTextLabelList* labels = layer->GetContourLabels()) {
    for (auto& label : labels->Labels()) {
      label->SetTextColorOrOrientation(labelColour);
      label->SetFillColor(labelBackgroundColour);
    }
  }
  return std::nullopt;
}

void CDisplayContourValues::ResetRange() {
  // Uses the data range captured by Load, not the layer's present one. The interval and level
  // count are left alone here and are brought into line with the new range by Store.
  currentMinimum = dataMinimum;
  currentMaximum = dataMaximum;
}

// The index goes in unchecked and is stored as index + 1, so the caller must pass a real entry, 0
// to 9.
void CDisplayContourValues::ChooseLineWidth(int index) { lineWidth = LineWidthOfChoice(index); }
void CDisplayContourValues::ChooseLineColour(int index) {
  // Handing in the present colour is what lets "Custom" or an index outside the combo leave it
  // unchanged; the two choices below work the same way.
  lineColour = ColourOfChoice(index, lineColour);
}
void CDisplayContourValues::ChooseLabelColour(int index) {
  labelColour = ColourOfChoice(index, labelColour);
}
void CDisplayContourValues::ChooseBackgroundColour(int index) {
  labelBackgroundColour = ColourOfChoice(index, labelBackgroundColour);
}
int CDisplayContourValues::LineWidthIndex() const { return LineWidthChoiceIndex(lineWidth); }
int CDisplayContourValues::LineColourIndex() const { return ColourChoiceIndex(lineColour); }
int CDisplayContourValues::LabelColourIndex() const { return ColourChoiceIndex(labelColour); }
int CDisplayContourValues::BackgroundColourIndex() const {
  return ColourChoiceIndex(labelBackgroundColour);
}
