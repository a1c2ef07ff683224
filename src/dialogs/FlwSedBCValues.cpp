/*
 * Moves an inlet's flow values between the node-string segment, the page's own copies and the edit
 * texts. OnInitDialog fills the copies from the segment and sets the controls to suit the flow
 * type; the button handlers then alter copies and controls and report which edits need showing
 * again. ReadEdits takes the typed texts into the copies, and SaveBoundaryCondition writes the
 * copies to the segment, so typed text is stored only if ReadEdits has succeeded first.
 */
#include "dialogs/FlwSedBCValues.h"

#include "dialogs/BoundarySeriesImport.h"
#include "formats/InletOutletSeriesFiles.h"
#include "model/NodeStringSegment.h"

namespace {

constexpr int kInletKind = 1;
constexpr int kNoFlow = 0;
constexpr int kTotalDischargeType = 2;
constexpr int kHydrographType = 3;

const std::array<EditInfo<FlwSedEdit>, kFlwSedEditCount> kEdits = {{
    {FlwSedEdit::kFlowAngle, kIdcInletFlowAngle, "Flow Angle"},
    {FlwSedEdit::kHydrographFile, kIdcHydrographFile, "Discharge Hydrograph"},
    {FlwSedEdit::kTotalDischarge, kIdcTotalDischarge, "Total Discharge (m^3/s)"},
}};

// The place in kEdits is also the index of that edit's text in the array ReadEdits receives.
std::size_t IndexOf(FlwSedEdit edit) { return PlaceOf(kEdits, edit); }

}  // namespace

const std::array<EditInfo<FlwSedEdit>, kFlwSedEditCount>& FlwSedEdits() { return kEdits; }

void CFlwSedBCValues::CopyFromSegment() {
  // Without a segment the copies keep the values they had.
  if (!segment) return;
  flowAngle = segment->flowAngle;
  flowType = segment->flowBCType;
  totalDischarge = segment->bcValue;
  hydrographFile = segment->GetHydrographFile();
}

void CFlwSedBCValues::ShowHydrograph(int columns) const {
  ShowBoundarySeries(BoundarySeriesKind::kHydrograph, hydrographFile, columns);
}

void CFlwSedBCValues::OnInitDialog() {
  controls = FlwSedControls();
  controls.deleteFlowEnabled = true;
  // Both edits start disabled so that the switch below enables just the one belonging to the flow
  // type.
  controls.totalDischargeEnabled = false;
  controls.hydrographFileEnabled = false;

  if (segment) segment->SetKind(kInletKind);
  CopyFromSegment();
  controls.totalDischargeChecked = true;

  switch (flowType) {
    case kNoFlow:
      controls.deleteFlowEnabled = false;
      break;
    case kTotalDischargeType:
      controls.totalDischargeChecked = true;
      controls.hydrographChecked = false;
      controls.totalDischargeEnabled = true;
      break;
    case kHydrographType:
      controls.totalDischargeChecked = false;
      controls.hydrographChecked = true;
      controls.hydrographFileEnabled = true;
      ShowHydrograph(StoredHydrographColumns(hydrographFile));
      break;
    // Type 1 ends here: neither edit is enabled, the total-discharge button stays checked from
    // above, and flowType is kept, so an untouched page saves type 1 again.
    default:
      break;
  }

  // A new inlet starts as a total discharge.
  if (flowType == kNoFlow) {
    controls.totalDischargeChecked = true;
    flowType = kTotalDischargeType;
    controls.totalDischargeEnabled = true;
  }

  sediment.OnInitDialog(segment);
}

EditChange<FlwSedEdit> CFlwSedBCValues::OnTotalDischarge() {
  flowType = kTotalDischargeType;
  controls.totalDischargeChecked = true;
  controls.hydrographChecked = false;
  controls.hydrographFileEnabled = false;
  controls.totalDischargeEnabled = true;
  return {};
}

EditChange<FlwSedEdit> CFlwSedBCValues::OnDischargeHydrograph() {
  EditChange<FlwSedEdit> change;
  controls.hydrographChecked = true;
  controls.totalDischargeChecked = false;
  controls.hydrographFileEnabled = true;
  controls.totalDischargeEnabled = false;
  const BoundarySeriesImport imported = ImportBoundarySeriesFile(BoundarySeriesKind::kHydrograph);
  // The path edit is listed for showing only when the path was replaced; the column count comes
  // from the import here, whereas opening and plotting derive it from the stored file.
  if (imported.accepted) {
    hydrographFile = imported.path;
    change.shown.push_back(FlwSedEdit::kHydrographFile);
    ShowHydrograph(imported.columns);
  }
  flowType = kHydrographType;
  change.modified = true;
  controls.totalDischargeEnabled = false;
  return change;
}

// Only the copies are cleared; the segment keeps its condition until SaveBoundaryCondition writes
// type 0 to it.
EditChange<FlwSedEdit> CFlwSedBCValues::OnDeleteFlowBC() {
  flowAngle = 0.0;
  totalDischarge = 0.0;
  flowType = kNoFlow;
  hydrographFile.clear();
  controls.deleteFlowEnabled = false;
  controls.totalDischargeChecked = true;
  controls.totalDischargeEnabled = true;
  controls.hydrographFileEnabled = false;
  return {true, {FlwSedEdit::kFlowAngle, FlwSedEdit::kTotalDischarge, FlwSedEdit::kHydrographFile}};
}

void CFlwSedBCValues::OnPlotHydrograph() const {
  ShowHydrograph(StoredHydrographColumns(hydrographFile));
}

bool CFlwSedBCValues::SaveBoundaryCondition() const {
  // With no segment there is nothing to store, which counts as success; the check also guards the
  // dereference passed to the sediment files.
  if (!segment) return true;
  segment->SetFlowAngle(flowAngle);
  segment->SetFlowBCType(flowType);
  segment->SetBCValue(totalDischarge);
  segment->SetHydrographFile(hydrographFile);
  sediment.SaveBoundaryCondition(*segment);
  return true;
}

std::string CFlwSedBCValues::Text(FlwSedEdit edit) const {
  switch (edit) {
    case FlwSedEdit::kFlowAngle:
      return EditText(flowAngle);
    case FlwSedEdit::kHydrographFile:
      return hydrographFile;
    case FlwSedEdit::kTotalDischarge:
      return EditText(totalDischarge);
  }
  return {};
}

std::optional<EditRefusal<FlwSedEdit>> CFlwSedBCValues::ReadEdits(
    const std::array<std::string, kFlwSedEditCount>& texts) {
  // Both numbers are read into locals first, so if the angle reads as 30 but the discharge is
  // refused, flowAngle still holds its former value.
  double angle = flowAngle;
  double discharge = totalDischarge;
  if (auto failure = ReadNumber(texts[IndexOf(FlwSedEdit::kFlowAngle)], angle))
    return EditRefusal<FlwSedEdit>{FlwSedEdit::kFlowAngle, *failure};
  if (auto failure = ReadNumber(texts[IndexOf(FlwSedEdit::kTotalDischarge)], discharge))
    return EditRefusal<FlwSedEdit>{FlwSedEdit::kTotalDischarge, *failure};
  flowAngle = angle;
  totalDischarge = discharge;
  // The path is taken as typed and cannot be refused here, so it waits until both numbers have
  // passed.
  hydrographFile = texts[IndexOf(FlwSedEdit::kHydrographFile)];
  return std::nullopt;
}
