#include "dialogs/BoundarySeriesImport.h"

#include <optional>

#include "dialogs/TimeSeriesEditor.h"
#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"
#include "project/CaseFolders.h"

namespace {

const char* ExtensionOf(BoundarySeriesKind kind) {
  switch (kind) {
    case BoundarySeriesKind::kHydrograph:
      return "dhg";
    case BoundarySeriesKind::kRatingCurve:
      return "rcv";
    case BoundarySeriesKind::kStageHydrograph:
      return "shg";
    case BoundarySeriesKind::kSuspendedLoad:
      return "sbc";
    case BoundarySeriesKind::kBedload:
      return "bbc";
  }
  return "";
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The name the copy takes in the case folder: the picked name, with the kind's extension added
// when it lacks it, so that a pick named like a case file (the mesh, the node strings) never
// replaces that file.
std::string CopyNameOf(const std::string& chosen, BoundarySeriesKind kind) {
  const std::string extension = std::string(".") + ExtensionOf(kind);
  std::string name = FileNameOf(chosen);
  if (!EndsWith(name, extension)) name += extension;
  return name;
}

// The copies into the case folder; the path the string is to keep. CopyFileSafely never copies
// a file onto itself, so a file picked inside the case folder stays as it is.
std::string CopyIntoCase(BoundarySeriesKind kind, const std::string& chosen,
                         const CGlobalSettings& settings) {
  const CCaseFolders folders(settings.projectBasePath);
  const std::string caseFolder = folders.CaseFolder(settings.caseNumber);
  // Without a case folder there is nowhere to copy to: the string names the picked file.
  if (caseFolder.empty() || folders.GetProjectName().empty()) return chosen;
  const std::string target = caseFolder + "/" + CopyNameOf(chosen, kind);
  const std::string projectCopy =
      caseFolder + "/" + folders.GetProjectName() + "." + ExtensionOf(kind);
  // The suspended load replaces the case's own file; the bedload only makes one that is missing.
  if (kind == BoundarySeriesKind::kSuspendedLoad ||
      (kind == BoundarySeriesKind::kBedload && !FileExists(projectCopy)))
    CopyFileSafely(chosen, projectCopy);
  CopyFileSafely(chosen, target);
  return target;
}

}  // namespace

FileDialogRequest BoundarySeriesOpenRequest(BoundarySeriesKind kind) {
  FileDialogRequest request;
  switch (kind) {
    case BoundarySeriesKind::kHydrograph:
      request.title = "Open a Discharge Hydrograph File";
      request.filter = "Discharge Hydrograph Files (*.dhg)|*.dhg||";
      break;
    case BoundarySeriesKind::kRatingCurve:
      request.title = "Open a Rating Curve File";
      request.filter = "Rating Curve Files (*.rcv)|*.rcv||";
      break;
    case BoundarySeriesKind::kStageHydrograph:
      request.title = "Open a Stage Hydrograph File";
      request.filter = "Stage Hydrograph Files (*.shg)|*.shg||";
      break;
    case BoundarySeriesKind::kSuspendedLoad:
      request.title = "Open a Suspended Sediment File";
      request.filter = "Suspended Sediment Files (*.sbc)|*.sbc||";
      break;
    case BoundarySeriesKind::kBedload:
      request.title = "Open a Bedload Sediment File";
      request.filter = "Bedload Sediment Files (*.bbc)|*.bbc||";
      break;
  }
  request.defaultExtension = ExtensionOf(kind);
  return request;
}

BoundarySeriesImport ImportBoundarySeriesFile(BoundarySeriesKind kind, CGlobalSettings& settings) {
  BoundarySeriesImport result;
  const std::optional<std::string> picked = AskOpenFileName(BoundarySeriesOpenRequest(kind));
  if (!picked) return result;
  const std::string& chosen = *picked;
  const BoundarySeriesCheck check = CheckBoundarySeriesFile(kind, chosen, settings.sizeClassCount);
  for (const BoundarySeriesMessage& message : check.messages)
    ShowMessage(message.text, message.caption, MessageButtons::Ok, MessageIcon::Exclamation);
  if (!check.accepted) return result;
  result.accepted = true;
  result.path = CopyIntoCase(kind, chosen, settings);
  if (kind == BoundarySeriesKind::kSuspendedLoad) settings.suspendedBcFile = result.path;
  if (kind == BoundarySeriesKind::kBedload) settings.bedloadBcFile = result.path;
  result.columns = check.columns;
  return result;
}

BoundarySeriesImport ImportBoundarySeriesFile(BoundarySeriesKind kind) {
  if (!g_pGlobalSettings) return {};
  return ImportBoundarySeriesFile(kind, *g_pGlobalSettings);
}

BoundaryDisplayNames BoundaryDisplayNamesOf(BoundarySeriesKind kind) {
  switch (kind) {
    case BoundarySeriesKind::kHydrograph:
      return {"Discharge Hydrograph", "f1", "f2"};
    case BoundarySeriesKind::kRatingCurve:
      return {"Rating Curve", "Discharge", "Stage"};
    case BoundarySeriesKind::kStageHydrograph:
      return {"Stage Hydrograph", "Time", "value"};
    case BoundarySeriesKind::kSuspendedLoad:
    case BoundarySeriesKind::kBedload:
      break;
  }
  return {"", "", ""};
}

void ShowBoundarySeries(BoundarySeriesKind kind, const std::string& path, int columns) {
  ITimeSeriesEditor* editor = InstalledTimeSeriesEditor();
  if (!editor) return;
  const BoundaryDisplaySeries series = ReadBoundaryDisplaySeries(kind, path, columns);
  if (series.Rows() == 0) return;
  const BoundaryDisplayNames names = BoundaryDisplayNamesOf(kind);
  // Series of their own, so that whatever the user does in the editor is discarded with them.
  CVariable times;
  CVariable values;
  times.SetUpSeries(names.x, 0, series.Rows());
  values.SetUpSeries(names.y, 1, series.Rows());
  for (int row = 0; row < series.Rows(); ++row) {
    times.SetValue(row, series.x[static_cast<std::size_t>(row)]);
    values.SetValue(row, series.y[static_cast<std::size_t>(row)]);
  }
  TimeSeriesEdit edit;
  edit.rows = series.Rows();
  edit.columns = 2;
  edit.title = names.title;
  edit.times = &times;
  edit.values = &values;
  editor->Edit(edit);
}
