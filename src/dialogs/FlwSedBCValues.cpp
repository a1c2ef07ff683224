#include "dialogs/FlwSedBCValues.h"

#include "dialogs/BoundarySeriesImport.h"
#include "formats/InletOutletSeriesFiles.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringSegment.h"

namespace {

constexpr int kInletKind = 1;
constexpr int kNoFlow = 0;
constexpr int kTotalDischargeType = 2;
constexpr int kHydrographType = 3;

const std::array<FlwSedEditInfo, kFlwSedEditCount> kEdits = {{
    {FlwSedEdit::kFlowAngle, kIdcInletFlowAngle, true},
    {FlwSedEdit::kBedloadFile, kIdcInletBedloadFile, false},
    {FlwSedEdit::kHydrographFile, kIdcHydrographFile, false},
    {FlwSedEdit::kSuspendedLoadFile, kIdcInletSuspendedLoadFile, false},
    {FlwSedEdit::kTotalDischarge, kIdcTotalDischarge, true},
}};

std::size_t IndexOf(FlwSedEdit edit) { return static_cast<std::size_t>(edit); }

BoundarySeriesImport Import(BoundarySeriesKind kind) {
  if (!g_pGlobalSettings) return {};
  return ImportBoundarySeriesFile(kind, *g_pGlobalSettings);
}

}  // namespace

const std::array<FlwSedEditInfo, kFlwSedEditCount>& FlwSedEdits() { return kEdits; }

const FlwSedEditInfo& FlwSedEditOf(FlwSedEdit edit) { return kEdits[IndexOf(edit)]; }

void CFlwSedBCValues::CopyFromSegment() {
  if (!segment) return;
  flowAngle = segment->flowAngle;
  flowType = segment->flowBCType;
  totalDischarge = segment->bcValue;
  hydrographFile = segment->GetHydrographFile();
  bedloadFile = segment->GetBedloadFile();
  suspendedLoadFile = segment->GetSuspendedLoadFile();
  sedimentType = segment->sedimentBCType;
}

void CFlwSedBCValues::ShowHydrograph(int columns) const {
  ShowBoundarySeries(BoundarySeriesKind::kHydrograph, hydrographFile, columns);
}

void CFlwSedBCValues::OnInitDialog() {
  controls = FlwSedControls();
  controls.deleteFlowEnabled = true;
  controls.deleteSedimentEnabled = true;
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
    default:
      break;
  }

  controls.bedloadFileEnabled = false;
  controls.suspendedLoadFileEnabled = false;

  // A new inlet starts as a total discharge.
  if (flowType == kNoFlow) {
    controls.totalDischargeChecked = true;
    flowType = kTotalDischargeType;
    controls.totalDischargeEnabled = true;
  }

  switch (sedimentType) {
    case 0:
      controls.deleteSedimentEnabled = false;
      break;
    case 1:
    case 4:
      controls.bedloadFileEnabled = true;
      break;
    case 2:
    case 5:
      controls.suspendedLoadFileEnabled = true;
      break;
    case 3:
      controls.bedloadFileEnabled = true;
      controls.suspendedLoadFileEnabled = true;
      break;
    default:
      break;
  }
}

FlwSedChange CFlwSedBCValues::OnTotalDischarge() {
  flowType = kTotalDischargeType;
  controls.totalDischargeChecked = true;
  controls.hydrographChecked = false;
  controls.hydrographFileEnabled = false;
  controls.totalDischargeEnabled = true;
  return {};
}

FlwSedChange CFlwSedBCValues::OnDischargeHydrograph() {
  FlwSedChange change;
  controls.hydrographChecked = true;
  controls.totalDischargeChecked = false;
  controls.hydrographFileEnabled = true;
  controls.totalDischargeEnabled = false;
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kHydrograph);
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

FlwSedChange CFlwSedBCValues::OnDeleteFlowBC() {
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

void CFlwSedBCValues::TakeSedimentFile(bool suspended, const std::string& path) {
  if (suspended) {
    controls.suspendedLoadFileEnabled = true;
    suspendedLoadFile = path;
    sedimentType = bedloadFile.empty() ? 2 : 3;
  } else {
    controls.bedloadFileEnabled = true;
    bedloadFile = path;
    sedimentType = suspendedLoadFile.empty() ? 1 : 3;
  }
  controls.deleteSedimentEnabled = true;
}

FlwSedChange CFlwSedBCValues::OnImportSBCFile() {
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kSuspendedLoad);
  if (!imported.accepted) return {};
  TakeSedimentFile(true, imported.path);
  return {true, {FlwSedEdit::kSuspendedLoadFile}};
}

FlwSedChange CFlwSedBCValues::OnImportBBCFile() {
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kBedload);
  if (!imported.accepted) return {};
  TakeSedimentFile(false, imported.path);
  return {true, {FlwSedEdit::kBedloadFile}};
}

FlwSedChange CFlwSedBCValues::OnDeleteSedimentBC() {
  sedimentType = 0;
  bedloadFile.clear();
  suspendedLoadFile.clear();
  controls.deleteSedimentEnabled = false;
  return {true, {FlwSedEdit::kBedloadFile, FlwSedEdit::kSuspendedLoadFile}};
}

void CFlwSedBCValues::OnPlotHydrograph() const {
  ShowHydrograph(StoredHydrographColumns(hydrographFile));
}

bool CFlwSedBCValues::SaveBoundaryCondition() const {
  if (!segment) return true;
  segment->SetFlowAngle(flowAngle);
  segment->SetFlowBCType(flowType);
  segment->SetBCValue(totalDischarge);
  segment->SetHydrographFile(hydrographFile);
  segment->SetBedloadFile(bedloadFile);
  segment->SetSuspendedLoadFile(suspendedLoadFile);
  segment->SetSedimentBCType(sedimentType);
  return true;
}

std::string CFlwSedBCValues::Text(FlwSedEdit edit) const {
  switch (edit) {
    case FlwSedEdit::kFlowAngle:
      return EditText(flowAngle);
    case FlwSedEdit::kBedloadFile:
      return bedloadFile;
    case FlwSedEdit::kHydrographFile:
      return hydrographFile;
    case FlwSedEdit::kSuspendedLoadFile:
      return suspendedLoadFile;
    case FlwSedEdit::kTotalDischarge:
      return EditText(totalDischarge);
  }
  return {};
}

std::optional<FlwSedRefusal> CFlwSedBCValues::ReadEdits(
    const std::array<std::string, kFlwSedEditCount>& texts) {
  double angle = flowAngle;
  double discharge = totalDischarge;
  if (auto failure = ReadNumber(texts[IndexOf(FlwSedEdit::kFlowAngle)], angle))
    return FlwSedRefusal{FlwSedEdit::kFlowAngle, *failure};
  if (auto failure = ReadNumber(texts[IndexOf(FlwSedEdit::kTotalDischarge)], discharge))
    return FlwSedRefusal{FlwSedEdit::kTotalDischarge, *failure};
  flowAngle = angle;
  totalDischarge = discharge;
  bedloadFile = texts[IndexOf(FlwSedEdit::kBedloadFile)];
  hydrographFile = texts[IndexOf(FlwSedEdit::kHydrographFile)];
  suspendedLoadFile = texts[IndexOf(FlwSedEdit::kSuspendedLoadFile)];
  return std::nullopt;
}
