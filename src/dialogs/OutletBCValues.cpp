#include "dialogs/OutletBCValues.h"

#include "dialogs/BoundarySeriesImport.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringSegment.h"

namespace {

constexpr int kOutletKind = 2;
constexpr int kTwoColumns = 2;

const std::array<OutletEditInfo, kOutletEditCount> kEdits = {{
    {OutletEdit::kFlowAngle, kIdcOutletFlowAngle, true},
    {OutletEdit::kRatingCurveFile, kIdcRatingCurveFile, false},
    {OutletEdit::kStageHydrographFile, kIdcStageHydrographFile, false},
    {OutletEdit::kWaterSurfaceLevel, kIdcWaterLevel, true},
    {OutletEdit::kSuspendedLoadFile, kIdcOutletSuspendedLoadFile, false},
    {OutletEdit::kBedloadFile, kIdcOutletBedloadFile, false},
}};

std::size_t IndexOf(OutletEdit edit) { return static_cast<std::size_t>(edit); }

BoundarySeriesImport Import(BoundarySeriesKind kind) {
  if (!g_pGlobalSettings) return {};
  return ImportBoundarySeriesFile(kind, *g_pGlobalSettings);
}

}  // namespace

const std::array<OutletEditInfo, kOutletEditCount>& OutletEdits() { return kEdits; }

const OutletEditInfo& OutletEditOf(OutletEdit edit) { return kEdits[IndexOf(edit)]; }

void COutletBCValues::CopyFromSegment() {
  if (!segment) return;
  flowAngle = segment->flowAngle;
  flowType = segment->flowBCType;
  bedloadFile = segment->GetBedloadFile();
  suspendedLoadFile = segment->GetSuspendedLoadFile();
  sedimentType = segment->sedimentBCType;
  tidalFlag = segment->tidalFlag;
}

void COutletBCValues::EnableFlowEdits(bool level, bool ratingCurve, bool stageHydrograph) {
  controls.waterLevelEnabled = level;
  controls.ratingCurveFileEnabled = ratingCurve;
  controls.stageHydrographFileEnabled = stageHydrograph;
}

void COutletBCValues::OnInitDialog() {
  controls = OutletControls();
  controls.radiosEnabled = true;
  controls.flowAngleEnabled = true;
  controls.deleteFlowEnabled = true;

  if (segment) segment->SetKind(kOutletKind);
  CopyFromSegment();
  controls.tidalChecked = tidalFlag != 0;
  controls.tidalEnabled = false;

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

  waterSurfaceLevel = segment ? segment->bcValue : 0.0;

  switch (sedimentType) {
    case 0:
      controls.deleteSedimentEnabled = false;
      controls.bedloadFileEnabled = false;
      controls.suspendedLoadFileEnabled = false;
      break;
    case 1:
    case 4:
      controls.bedloadFileEnabled = true;
      controls.suspendedLoadFileEnabled = false;
      break;
    case 2:
    case 5:
      controls.bedloadFileEnabled = false;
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

OutletChange COutletBCValues::OnOpenBoundary() {
  flowType = kOutletOpenBoundary;
  controls.checkedFlowType = kOutletOpenBoundary;
  EnableFlowEdits(false, false, false);
  return {true, {}};
}

OutletChange COutletBCValues::OnWaterSurfaceLevel() {
  flowType = kOutletWaterLevel;
  controls.checkedFlowType = kOutletWaterLevel;
  EnableFlowEdits(true, false, false);
  return {};
}

OutletChange COutletBCValues::OnRatingCurve() {
  OutletChange change;
  controls.checkedFlowType = kOutletRatingCurve;
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kRatingCurve);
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

OutletChange COutletBCValues::OnStageHydrograph() {
  OutletChange change;
  controls.checkedFlowType = kOutletStageHydrograph;
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kStageHydrograph);
  flowType = kOutletStageHydrograph;
  if (imported.accepted) {
    stageHydrographFile = imported.path;
    change.shown.push_back(OutletEdit::kStageHydrographFile);
    ShowBoundarySeries(BoundarySeriesKind::kStageHydrograph, stageHydrographFile, kTwoColumns);
    change.modified = true;
  }
  controls.tidalEnabled = imported.accepted;
  EnableFlowEdits(false, false, true);
  return change;
}

OutletChange COutletBCValues::OnTidalEffects() {
  tidalFlag = tidalFlag == 0 ? 1 : 0;
  controls.tidalChecked = tidalFlag != 0;
  return {true, {}};
}

OutletChange COutletBCValues::OnDeleteFlowBC() {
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
  return {true,
          {OutletEdit::kFlowAngle, OutletEdit::kWaterSurfaceLevel, OutletEdit::kRatingCurveFile,
           OutletEdit::kStageHydrographFile}};
}

void COutletBCValues::TakeSedimentFile(bool suspended, const std::string& path) {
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

OutletChange COutletBCValues::OnImportSBCFile() {
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kSuspendedLoad);
  if (!imported.accepted) return {};
  TakeSedimentFile(true, imported.path);
  return {true, {OutletEdit::kSuspendedLoadFile}};
}

OutletChange COutletBCValues::OnImportBBCFile() {
  const BoundarySeriesImport imported = Import(BoundarySeriesKind::kBedload);
  if (!imported.accepted) return {};
  TakeSedimentFile(false, imported.path);
  return {true, {OutletEdit::kBedloadFile}};
}

OutletChange COutletBCValues::OnDeleteSedimentBC() {
  sedimentType = 0;
  bedloadFile.clear();
  suspendedLoadFile.clear();
  controls.deleteSedimentEnabled = false;
  return {true, {OutletEdit::kSuspendedLoadFile, OutletEdit::kBedloadFile}};
}

std::string COutletBCValues::OutletSeriesFile() const {
  if (flowType == kOutletRatingCurve) return ratingCurveFile;
  if (flowType == kOutletStageHydrograph) return stageHydrographFile;
  return {};
}

bool COutletBCValues::SaveBoundaryCondition() const {
  if (!segment) return true;
  segment->SetTidalFlag(tidalFlag);
  segment->SetFlowAngle(flowAngle);
  segment->SetFlowBCType(flowType);
  segment->SetBedloadFile(bedloadFile);
  segment->SetSuspendedLoadFile(suspendedLoadFile);
  segment->SetSedimentBCType(sedimentType);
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
    case OutletEdit::kSuspendedLoadFile:
      return suspendedLoadFile;
    case OutletEdit::kBedloadFile:
      return bedloadFile;
  }
  return {};
}

std::optional<OutletRefusal> COutletBCValues::ReadEdits(
    const std::array<std::string, kOutletEditCount>& texts) {
  double angle = flowAngle;
  double level = waterSurfaceLevel;
  if (auto failure = ReadNumber(texts[IndexOf(OutletEdit::kFlowAngle)], angle))
    return OutletRefusal{OutletEdit::kFlowAngle, *failure};
  if (auto failure = ReadNumber(texts[IndexOf(OutletEdit::kWaterSurfaceLevel)], level))
    return OutletRefusal{OutletEdit::kWaterSurfaceLevel, *failure};
  flowAngle = angle;
  waterSurfaceLevel = level;
  ratingCurveFile = texts[IndexOf(OutletEdit::kRatingCurveFile)];
  stageHydrographFile = texts[IndexOf(OutletEdit::kStageHydrographFile)];
  suspendedLoadFile = texts[IndexOf(OutletEdit::kSuspendedLoadFile)];
  bedloadFile = texts[IndexOf(OutletEdit::kBedloadFile)];
  return std::nullopt;
}
