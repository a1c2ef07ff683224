#pragma once
// The values of the Vector page of the display options: how the current plot layer sizes,
// heads and colours its velocity vectors, which grid lines it skips, and its streamline
// settings. The widget page shows these values, reads its controls back into them and leaves
// the loading and storing to this class.

#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CPlotLayer;

// The page's controls by their labels and groups.
enum class VectorControl {
  ScaledToVelocity,  // "Scale vectors to velocity" (Type)
  UniformSize,       // "Uniform vector size" (Type)
  ScaleFactor,
  VariedColour,    // (Color)
  ConstantColour,  // (Color)
  VectorColour,
  CustomizeColour,
  HeadType,
  HeadLength,  // "Length (%)"
  HeadAngle,   // "Angle (degree)"
  ArrowLineWidth,
  SkippedILines,
  SkippedJLines,
  StreamlineStepFactor,  // "Step Factor ( <= 1)"
  StreamlineBrokenStep,
  StreamlineVariedColour,
  StreamlineConstantColour,
  StreamlineColour,
  StreamlineCustomize,  // "Customize..."
  StreamlineLineWidth,
};

// Every control of this page marks it modified.
bool VectorControlMarksModified(VectorControl control);

// The edits the page reads back, in the order it reads them.
enum class VectorEdit {
  ScaleFactor,
  HeadLength,
  HeadAngle,
  ArrowLineWidth,
  SkippedILines,
  SkippedJLines,
  StreamlineStepFactor,
  StreamlineBrokenStep,
  StreamlineLineWidth,
};

using VectorRefusal = EditRefusal<VectorEdit>;

constexpr int kMinimumBrokenStep = 2;
constexpr int kMaximumBrokenStep = 100;

class CDisplayVectorValues {
 public:
  // The values that stand until the page is loaded from a layer.
  double headAngle = 30.0;          // degrees
  double headLengthPercent = 25.0;  // the layer keeps a fraction of the arrow
  float arrowLineWidth = 2.0f;
  double scaleFactor = 1.0;
  int iStep = 0, jStep = 0;  // "Skipped I Lines", "Skipped J Lines"
  float streamlineLineWidth = 3.0f;
  double streamlineStepFactor = 0.5;
  int streamlineBrokenStep = 4;
  int headType = 1;          // 0 "Plain", 1 "Filled", 2 "Line"
  int vectorType = 1;        // 1 scaled to velocity, 0 uniform size
  int vectorColourMode = 1;  // 1 varied, 0 constant
  int vectorColour = 0x000000;
  int streamlineColour = 0xc00000;
  int streamlineColourMode = 0;  // 1 varied, 0 constant

  // From the layer; without one the values stay as they are.
  void Load(const CPlotLayer* layer);

  // Reads the text of one edit back; refused text leaves the value unchanged.
  std::optional<ExchangeFailure> ReadEdit(VectorEdit edit, const std::string& text);
  // What an edit shows.
  std::string EditText(VectorEdit edit) const;

  // The broken step must lie in 2 to 100.
  std::optional<VectorRefusal> Validate() const;
  // Validates and writes every value into the layer; a refused page writes nothing.
  std::optional<VectorRefusal> Store(CPlotLayer* layer) const;

  // The colour combos and their customize buttons are used only for a constant colour.
  bool VectorColourEnabled() const { return vectorColourMode == 0; }
  bool StreamlineColourEnabled() const { return streamlineColourMode == 0; }

  void ChooseHeadType(int index) { headType = index; }
  void ChooseVectorColour(int index);
  void ChooseStreamlineColour(int index);
  int VectorColourIndex() const;
  int StreamlineColourIndex() const;
};
