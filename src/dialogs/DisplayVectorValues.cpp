/*
 * Carries the Vector page's values from a plot layer to the page's edits and back. Load fills the
 * fields from the layer's style and its streamline style, EditText turns a field into text, and
 * ReadEdit parses text into the same field. Store validates first and then writes every field to
 * the layer, so a refused page leaves the layer untouched. The head length is a percentage here
 * and a fraction in the layer, and is converted on both ways.
 */
#include "dialogs/DisplayVectorValues.h"

#include <cstdio>

#include "dialogs/DisplayChoices.h"
#include "render/PlotLayer.h"

namespace {

// Parses as a double, then narrows to float for the two line widths. The target is assigned only
// after the parse succeeded, so refused text leaves the old width in place.
std::optional<ExchangeFailure> ReadFloat(const std::string& text, float& value) {
  double read = 0.0;
  if (auto failure = ReadNumber(text, read)) return failure;
  value = static_cast<float>(read);
  return std::nullopt;
}

}  // namespace

bool VectorControlMarksModified(VectorControl) { return true; }

// Replaces all fields at once, including any edits not yet stored. Store must write the same set
// of fields.
void CDisplayVectorValues::Load(const CPlotLayer* layer) {
  if (!layer) return;
  const PlotLayerStyle& style = layer->GetStyle();
  const PlotLayerStreamlineStyle& streamline = layer->GetStreamlineStyle();
  headAngle = style.headAngle;
  // A layer fraction of 0.25 becomes 25 in the edit; Store multiplies by 0.01 to undo this.
  headLengthPercent = style.headLength * 100.0;
  arrowLineWidth = style.arrowLineWidth;
  scaleFactor = style.vectorScale;
  iStep = style.iStep;
  jStep = style.jStep;
  headType = style.headType;
  vectorType = style.vectorType;
  vectorColourMode = style.vectorColourMode;
  vectorColour = style.vectorColour;
  streamlineLineWidth = streamline.lineWidth;
  streamlineColourMode = streamline.colourMode;
  streamlineColour = streamline.colour;
  streamlineStepFactor = streamline.stepFactor;
  streamlineBrokenStep = streamline.dashStep;
}

// Each edit is parsed by its field's type: ReadNumber for doubles, ReadFloat for floats,
// ReadInteger for whole numbers. Ranges are not checked here, so a broken step of 1 is taken now
// and refused later by Validate.
std::optional<ExchangeFailure> CDisplayVectorValues::ReadEdit(VectorEdit edit,
                                                              const std::string& text) {
  switch (edit) {
    case VectorEdit::ScaleFactor:
      return ReadNumber(text, scaleFactor);
    case VectorEdit::HeadLength:
      return ReadNumber(text, headLengthPercent);
    case VectorEdit::HeadAngle:
      return ReadNumber(text, headAngle);
    case VectorEdit::ArrowLineWidth:
      return ReadFloat(text, arrowLineWidth);
    case VectorEdit::SkippedILines:
      return ReadInteger(text, iStep);
    case VectorEdit::SkippedJLines:
      return ReadInteger(text, jStep);
    case VectorEdit::StreamlineStepFactor:
      return ReadNumber(text, streamlineStepFactor);
    case VectorEdit::StreamlineBrokenStep:
      return ReadInteger(text, streamlineBrokenStep);
    case VectorEdit::StreamlineLineWidth:
      return ReadFloat(text, streamlineLineWidth);
  }
  return std::nullopt;
}

// The counterpart of ReadEdit, with the same pairing of edits and fields. The leading :: is needed
// because this member hides the free EditText functions inside the class.
std::string CDisplayVectorValues::EditText(VectorEdit edit) const {
  switch (edit) {
    case VectorEdit::ScaleFactor:
      return ::EditText(scaleFactor);
    case VectorEdit::HeadLength:
      return ::EditText(headLengthPercent);
    case VectorEdit::HeadAngle:
      return ::EditText(headAngle);
    case VectorEdit::ArrowLineWidth:
      return ::EditText(arrowLineWidth);
    case VectorEdit::SkippedILines:
      return std::to_string(iStep);
    case VectorEdit::SkippedJLines:
      return std::to_string(jStep);
    case VectorEdit::StreamlineStepFactor:
      return ::EditText(streamlineStepFactor);
    case VectorEdit::StreamlineBrokenStep:
      return std::to_string(streamlineBrokenStep);
    case VectorEdit::StreamlineLineWidth:
      return ::EditText(streamlineLineWidth);
  }
  return {};
}

// Only the broken step has a range here: 1 and 101 are refused, 2 and 100 pass. The refusal names
// the edit, so the caller can tell which control it concerns.
std::optional<VectorRefusal> CDisplayVectorValues::Validate() const {
  if (auto failure =
          CheckIntegerRange(streamlineBrokenStep, kMinimumBrokenStep, kMaximumBrokenStep))
    return VectorRefusal{VectorEdit::StreamlineBrokenStep, *failure};
  return std::nullopt;
}

std::optional<VectorRefusal> CDisplayVectorValues::Store(CPlotLayer* layer) const {
  // Validation comes before the layer check, so an out-of-range broken step is reported even when
  // there is no layer to write to.
  if (auto refusal = Validate()) return refusal;
  if (!layer) return std::nullopt;
  PlotLayerStyle& style = layer->Style();
  PlotLayerStreamlineStyle& streamline = layer->StreamlineStyle();
  style.headAngle = headAngle;
  style.headLength = headLengthPercent * 0.01;
  style.arrowLineWidth = arrowLineWidth;
  style.vectorScale = scaleFactor;
  style.iStep = iStep;
  style.jStep = jStep;
  style.headType = headType;
  style.vectorType = vectorType;
  style.vectorColourMode = vectorColourMode;
  style.vectorColour = vectorColour;
  streamline.lineWidth = streamlineLineWidth;
  streamline.colourMode = streamlineColourMode;
  streamline.colour = streamlineColour;
  streamline.stepFactor = streamlineStepFactor;
  streamline.dashStep = streamlineBrokenStep;
  return std::nullopt;
}

// The current colour is passed as the fallback, which is what keeps it when the index names no
// listed colour.
void CDisplayVectorValues::ChooseVectorColour(int index) {
  vectorColour = ColourOfChoice(index, vectorColour);
}
void CDisplayVectorValues::ChooseStreamlineColour(int index) {
  streamlineColour = ColourOfChoice(index, streamlineColour);
}
int CDisplayVectorValues::VectorColourIndex() const { return ColourChoiceIndex(vectorColour); }
int CDisplayVectorValues::StreamlineColourIndex() const {
  return ColourChoiceIndex(streamlineColour);
}
