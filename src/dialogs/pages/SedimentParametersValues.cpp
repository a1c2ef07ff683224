/*
 * Carries the sediment settings from a model record to the page's edits and back. Load and Store
 * are plain copies of the same eight values, ReadEdits turns the edit texts into members, and
 * EditTexts does the reverse. The two check boxes decide whether the width and rock erosion edits
 * are enabled, and ReadEdits passes over a disabled one.
 */
#include "dialogs/pages/SedimentParametersValues.h"

#include "formats/ModelParameterSet.h"
#include "io/TextFields.h"

namespace {

// Both ends are allowed; ToggleCurvature uses these bounds to decide whether a width may stay in
// the disabled edit.
constexpr double kWidthMinimum = 0.0;
constexpr double kWidthMaximum = 1e15;

}  // namespace

const std::array<SedimentControl, kSedimentEditCount>& SedimentEdits() {
  // Kept in SedimentEdit order, as are the arrays in ReadEdits and EditTexts, since the enum's
  // values serve as indices.
  static const std::array<SedimentControl, kSedimentEditCount> edits = {{
      {1166, "Average channel width (m)"},
      {1162, "Erosion/Deposition limit (0.01-0.05 of depth)"},
      {1163, "Sediment specific gravity"},
      {1161, "Time steps to adjust flow"},
      {1164, "Rock Erosion Coefficient"},
  }};
  return edits;
}

void CSedimentParametersValues::Load(const CModelParameterSet& record) {
  curvatureOption = record.curvatureOption;
  timeStepFactor = record.timeStepFactor;
  timeAdjust = record.timeAdjust;
  bedChangeLimit = record.bedChangeLimit;
  specificGravity = record.specificGravity;
  averageWidth = record.averageWidth;
  bedRockOption = record.bedRockOption;
  rockErosionCoefficient = record.rockErosionCoefficient;
}

void CSedimentParametersValues::Store(CModelParameterSet& record) const {
  record.curvatureOption = curvatureOption;
  record.timeStepFactor = timeStepFactor;
  record.timeAdjust = timeAdjust;
  record.bedChangeLimit = bedChangeLimit;
  record.specificGravity = specificGravity;
  record.averageWidth = averageWidth;
  record.bedRockOption = bedRockOption;
  record.rockErosionCoefficient = rockErosionCoefficient;
}

std::optional<SedimentRefusal> CSedimentParametersValues::ReadEdits(
    const std::array<std::string, kSedimentEditCount>& texts) {
  // Present values go in first so that a disabled edit gets its own number back. The 0.0 only
  // fills the place of the time steps, which are an integer and are read into readTimeAdjust
  // instead.
  std::array<double, kSedimentEditCount> read = {averageWidth, bedChangeLimit, specificGravity, 0.0,
                                                 rockErosionCoefficient};
  int readTimeAdjust = timeAdjust;
  for (int edit = 0; edit < kSedimentEditCount; ++edit) {
    const auto index = static_cast<std::size_t>(edit);
    const auto which = static_cast<SedimentEdit>(edit);
    if (!EditEnabled(which)) continue;
    auto failure = which == kTimeAdjustEdit ? ReadInteger(texts[index], readTimeAdjust)
                                            : ReadNumber(texts[index], read[index]);
    if (!failure && which == kRockErosionEdit)
      failure = CheckNumberRange(read[index], kRockErosionMinimum, kRockErosionMaximum);
    // Leaving here keeps every member as it was, since the assignments come only after the last
    // edit has passed.
    if (failure) return SedimentRefusal{which, *failure};
  }
  averageWidth = read[kAverageWidthEdit];
  bedChangeLimit = read[kBedChangeLimitEdit];
  specificGravity = read[kSpecificGravityEdit];
  timeAdjust = readTimeAdjust;
  rockErosionCoefficient = read[kRockErosionEdit];
  return std::nullopt;
}

bool CSedimentParametersValues::EditEnabled(SedimentEdit edit) const {
  // Only these two edits hang on a check box; the other three can always be edited.
  if (edit == kAverageWidthEdit) return WidthEditEnabled();
  if (edit == kRockErosionEdit) return RockErosionEditEnabled();
  return true;
}

std::array<std::string, kSedimentEditCount> CSedimentParametersValues::EditTexts() const {
  return {EditText(averageWidth), EditText(bedChangeLimit), EditText(specificGravity),
          EditText(timeAdjust), EditText(rockErosionCoefficient)};
}

std::string CSedimentParametersValues::ToggleCurvature(const std::string& widthText) {
  // Only option 1 counts as checked, so a click on any other value switches curvature on.
  if (CurvatureChecked()) {
    curvatureOption = 0;
    // The width is judged before the edit is disabled: 250 keeps its text, while -5 is shown as
    // "0" and averageWidth becomes 0.
    const double width = ParseDouble(widthText);
    // The disabled edit should not show what the user can no longer correct.
    const std::string shown =
        width < kWidthMinimum || width > kWidthMaximum ? std::string("0") : widthText;
    double kept = 0.0;
    // ReadNumber gives a failure or nothing, so the negation means success; a text it refuses
    // leaves averageWidth unchanged.
    if (!ReadNumber(shown, kept)) averageWidth = kept;
    return shown;
  }
  // The member is not touched when switching on, because the enabled edit is read by the next
  // ReadEdits.
  curvatureOption = 1;
  return widthText;
}
