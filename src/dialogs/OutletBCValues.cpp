/*
 * Holds the flow side of an outlet boundary condition while its dialog is open, and passes the
 * sediment side on to its own object. OnInitDialog loads the values from the segment, the handlers
 * change only the copies and the control states, and SaveBoundaryCondition writes the copies back.
 * The flow type drives the rest: it decides which edit is enabled and which series file is saved.
 * Handlers return an EditChange that names the edits whose text must be shown again.
 */
#include "dialogs/OutletBCValues.h"

#include "dialogs/BoundarySeriesImport.h"
#include "model/NodeStringSegment.h"

namespace {

constexpr int kOutletKind = 2;
constexpr int kTwoColumns = 2;

// ReadEdits finds each text through an edit's place in this table, so the caller's array of texts
// must follow the same order.
const std::array<EditInfo<OutletEdit>, kOutletEditCount> kEdits = {{
    {OutletEdit::kFlowAngle, kIdcOutletFlowAngle, "Flow Angle"},
    {OutletEdit::kRatingCurveFile, kIdcRatingCurveFile, "Rating Curve"},
    {OutletEdit::kStageHydrographFile, kIdcStageHydrographFile, "Stage Hydrograph"},
    {OutletEdit::kWaterSurfaceLevel, kIdcWaterLevel, "Water Surface Level (m)"},
}};

std::size_t IndexOf(OutletEdit edit) { return PlaceOf(kEdits, edit); }

}  // namespace

const std::array<EditInfo<OutletEdit>, kOutletEditCount>& OutletEdits() { return kEdits; }

// Without a segment the members keep the values they had.
void COutletBCValues::CopyFromSegment() {
  if (!segment) return;
  flowAngle = segment->flowAngle;
  flowType = segment->flowBCType;
  tidalFlag = segment->tidalFlag;
}

// Sets all three states at once, so choosing one flow type also closes the edits of the others;
// callers open one edit at most.
void COutletBCValues::EnableFlowEdits(bool level, bool ratingCurve, bool stageHydrograph) {
  controls.waterLevelEnabled = level;
  controls.ratingCurveFileEnabled = ratingCurve;
  controls.stageHydrographFileEnabled = stageHydrograph;
}

// Starts from cleared control states, loads the segment and then sets the controls by flow type.
// The kind is set on the segment right here, when the dialog opens, and not on saving.
void COutletBCValues::OnInitDialog() {
  controls = OutletControls();
  controls.radiosEnabled = true;
  controls.flowAngleEnabled = true;
  controls.deleteFlowEnabled = true;

  if (segment) segment->SetKind(kOutletKind);
  CopyFromSegment();
  controls.tidalChecked = tidalFlag != 0;
  // Stays off unless the stage hydrograph case below turns it on.
  controls.tidalEnabled = false;

  // The segment holds one series file name for both file-based types; the flow type decides which
  // member receives it.
  const std::string seriesFile = segment ? segment->GetOutletSeriesFile() : std::string();
  switch (flowType) {
    case kOutletOpenBoundary:
      EnableFlowEdits(false, false, false);
      controls.checkedFlowType = kOutletOpenBoundary;
      break;
    case kOutletWaterLevel:
      EnableFlowEdits(true, false, false);
      controls.checkedFlowType = kOutletWaterLevel;
      break;
    case kOutletRatingCurve:
      EnableFlowEdits(false, true, false);
      controls.checkedFlowType = kOutletRatingCurve;
      ratingCurveFile = seriesFile;
      ShowBoundarySeries(BoundarySeriesKind::kRatingCurve, ratingCurveFile, kTwoColumns);
      break;
    case kOutletStageHydrograph:
      EnableFlowEdits(false, false, true);
      controls.checkedFlowType = kOutletStageHydrograph;
      controls.tidalEnabled = true;
      stageHydrographFile = seriesFile;
      ShowBoundarySeries(BoundarySeriesKind::kStageHydrograph, stageHydrographFile, kTwoColumns);
      break;
    default:
      // A new outlet starts as a water surface level, whose level can be typed at once.
      controls.deleteFlowEnabled = false;
      controls.checkedFlowType = kOutletWaterLevel;
      flowType = kOutletWaterLevel;
      EnableFlowEdits(true, false, false);
      break;
  }

  // Loaded for every flow type, not just the water level, because saving writes it back for every
  // type.
  waterSurfaceLevel = segment ? segment->bcValue : 0.0;

  sediment.OnInitDialog(segment);
}

EditChange<OutletEdit> COutletBCValues::OnOpenBoundary() {
  flowType = kOutletOpenBoundary;
  controls.checkedFlowType = kOutletOpenBoundary;
  EnableFlowEdits(false, false, false);
  return {true, {}};
}

EditChange<OutletEdit> COutletBCValues::OnWaterSurfaceLevel() {
  flowType = kOutletWaterLevel;
  controls.checkedFlowType = kOutletWaterLevel;
  EnableFlowEdits(true, false, false);
  return {};
}

// The flow type switches whether or not the import is accepted. Only an accepted import replaces
// the path, shows the series and reports a change; otherwise the earlier path stays.
EditChange<OutletEdit> COutletBCValues::OnRatingCurve() {
  EditChange<OutletEdit> change;
  controls.checkedFlowType = kOutletRatingCurve;
  const BoundarySeriesImport imported = ImportBoundarySeriesFile(BoundarySeriesKind::kRatingCurve);
  flowType = kOutletRatingCurve;
  if (imported.accepted) {
    ratingCurveFile = imported.path;
    change.shown.push_back(OutletEdit::kRatingCurveFile);
    ShowBoundarySeries(BoundarySeriesKind::kRatingCurve, ratingCurveFile, kTwoColumns);
    change.modified = true;
  }
  EnableFlowEdits(false, true, false);
  return change;
}

EditChange<OutletEdit> COutletBCValues::OnStageHydrograph() {
  EditChange<OutletEdit> change;
  controls.checkedFlowType = kOutletStageHydrograph;
  const BoundarySeriesImport imported =
      ImportBoundarySeriesFile(BoundarySeriesKind::kStageHydrograph);
  flowType = kOutletStageHydrograph;
  if (imported.accepted) {
    stageHydrographFile = imported.path;
    change.shown.push_back(OutletEdit::kStageHydrographFile);
    ShowBoundarySeries(BoundarySeriesKind::kStageHydrograph, stageHydrographFile, kTwoColumns);
    change.modified = true;
  }
  // The tidal check box opens only when a hydrograph has just been accepted; a failed import
  // closes it, even if an earlier path is still held.
  controls.tidalEnabled = imported.accepted;
  EnableFlowEdits(false, false, true);
  return change;
}

EditChange<OutletEdit> COutletBCValues::OnTidalEffects() {
  // Any value other than 0 counts as on and is turned to 0.
  tidalFlag = tidalFlag == 0 ? 1 : 0;
  controls.tidalChecked = tidalFlag != 0;
  return {true, {}};
}

// Returns the flow values to those of a new outlet, a water surface level of 0. The segment is not
// touched until SaveBoundaryCondition, and the sediment values stay as they are.
EditChange<OutletEdit> COutletBCValues::OnDeleteFlowBC() {
  flowType = kOutletWaterLevel;
  waterSurfaceLevel = 0.0;
  flowAngle = 0.0;
  ratingCurveFile.clear();
  stageHydrographFile.clear();
  tidalFlag = 0;
  controls.tidalChecked = false;
  controls.tidalEnabled = false;
  controls.checkedFlowType = kOutletWaterLevel;
  EnableFlowEdits(true, false, false);
  controls.deleteFlowEnabled = false;
  // All four edits are listed because each of their values was reset.
  return {true,
          {OutletEdit::kFlowAngle, OutletEdit::kWaterSurfaceLevel, OutletEdit::kRatingCurveFile,
           OutletEdit::kStageHydrographFile}};
}

// Only the file of the current type is returned. For an open boundary or a water level it is
// empty, so saving then clears the segment's file name even if a path is still held here.
std::string COutletBCValues::OutletSeriesFile() const {
  if (flowType == kOutletRatingCurve) return ratingCurveFile;
  if (flowType == kOutletStageHydrograph) return stageHydrographFile;
  return {};
}

// With no segment there is nothing to write, and that counts as success.
bool COutletBCValues::SaveBoundaryCondition() const {
  if (!segment) return true;
  segment->SetTidalFlag(tidalFlag);
  segment->SetFlowAngle(flowAngle);
  segment->SetFlowBCType(flowType);
  sediment.SaveBoundaryCondition(*segment);
  segment->SetOutletSeriesFile(OutletSeriesFile());
  segment->SetBCValue(waterSurfaceLevel);
  return true;
}

std::string COutletBCValues::Text(OutletEdit edit) const {
  switch (edit) {
    case OutletEdit::kFlowAngle:
      return EditText(flowAngle);
    case OutletEdit::kRatingCurveFile:
      return ratingCurveFile;
    case OutletEdit::kStageHydrographFile:
      return stageHydrographFile;
    case OutletEdit::kWaterSurfaceLevel:
      return EditText(waterSurfaceLevel);
  }
  return {};
}

// Both numbers are read into locals first, so a refused level also leaves the angle and the file
// names unchanged. The angle is checked first, so it is the one named when both are bad.
std::optional<EditRefusal<OutletEdit>> COutletBCValues::ReadEdits(
    const std::array<std::string, kOutletEditCount>& texts) {
  double angle = flowAngle;
  double level = waterSurfaceLevel;
  if (auto failure = ReadNumber(texts[IndexOf(OutletEdit::kFlowAngle)], angle))
    return EditRefusal<OutletEdit>{OutletEdit::kFlowAngle, *failure};
  if (auto failure = ReadNumber(texts[IndexOf(OutletEdit::kWaterSurfaceLevel)], level))
    return EditRefusal<OutletEdit>{OutletEdit::kWaterSurfaceLevel, *failure};
  flowAngle = angle;
  waterSurfaceLevel = level;
  // The file names are taken as typed and cannot be refused, so they are stored last, once both
  // numbers have passed.
  ratingCurveFile = texts[IndexOf(OutletEdit::kRatingCurveFile)];
  stageHydrographFile = texts[IndexOf(OutletEdit::kStageHydrographFile)];
  return std::nullopt;
}
