/*
 * Carries one string's sediment files and type from the opening of a page to its store. Opening
 * copies them from the segment and derives the enable states from the type. The imports and the
 * delete change paths, type and controls together and return the edits they touched, while
 * ReadEdits replaces the two paths alone. Nothing reaches the segment before
 * SaveBoundaryCondition.
 */
#include "dialogs/SedimentBoundaryFiles.h"

#include "dialogs/BoundarySeriesImport.h"
#include "model/NodeStringSegment.h"

namespace {

constexpr int kNoSediment = 0;
constexpr int kBedloadOnly = 1;
constexpr int kSuspendedLoadOnly = 2;
constexpr int kBothLoads = 3;
// What a node-string file writes for bed load alone and suspended load alone.
constexpr int kFileBedloadOnly = 4;
constexpr int kFileSuspendedLoadOnly = 5;

// The enumerator's value doubles as the index into the texts, so the enum, m_edits and the texts
// must keep the same order.
std::size_t PlaceOf(SedimentBoundaryEdit edit) { return static_cast<std::size_t>(edit); }

}  // namespace

CSedimentBoundaryFiles::CSedimentBoundaryFiles(const SedimentBoundaryPage& page)
    : m_page(page),
      m_edits{
          {{SedimentBoundaryEdit::kSuspendedLoadFile, page.suspendedLoadFileId, "Suspended Load"},
           {SedimentBoundaryEdit::kBedloadFile, page.bedloadFileId, "Bedload"}}} {}

// Without a segment the members keep what they held; on a new object that is type 0 with empty
// paths, and ShowType then disables all three controls.
void CSedimentBoundaryFiles::OnInitDialog(const CNodeStringSegment* segment) {
  if (segment) {
    bedloadFile = segment->GetBedloadFile();
    suspendedLoadFile = segment->GetSuspendedLoadFile();
    sedimentType = segment->sedimentBCType;
  }
  ShowType();
}

void CSedimentBoundaryFiles::ShowType() {
  const bool unknownType = m_page.unknownTypeEnablesFiles;
  // This state stands only for types outside 0 to 5, since each known type below overwrites what
  // it needs. Delete starts enabled, and only type 0 turns it off.
  controls = {unknownType, unknownType, true};
  switch (sedimentType) {
    case kNoSediment:
      controls = {false, false, false};
      break;
    case kBedloadOnly:
    // Codes 4 and 5 are shown like 1 and 2 but not converted: a string opened with 4 is stored
    // with 4 again unless an import or the delete changes the type.
    case kFileBedloadOnly:
      controls.suspendedLoadFileEnabled = false;
      controls.bedloadFileEnabled = true;
      break;
    case kSuspendedLoadOnly:
    case kFileSuspendedLoadOnly:
      controls.suspendedLoadFileEnabled = true;
      controls.bedloadFileEnabled = false;
      break;
    case kBothLoads:
      controls.suspendedLoadFileEnabled = true;
      controls.bedloadFileEnabled = true;
      break;
    default:
      break;
  }
}

void CSedimentBoundaryFiles::TakeSedimentFile(bool suspended, const std::string& path) {
  if (suspended) {
    controls.suspendedLoadFileEnabled = true;
    suspendedLoadFile = path;
    // The other path decides the type: with a bed-load file already held, a suspended-load import
    // gives 3, without one 2. A 4 or 5 from a file is replaced here as well.
    sedimentType = bedloadFile.empty() ? kSuspendedLoadOnly : kBothLoads;
  } else {
    controls.bedloadFileEnabled = true;
    bedloadFile = path;
    sedimentType = suspendedLoadFile.empty() ? kBedloadOnly : kBothLoads;
  }
  controls.deleteSedimentEnabled = true;
}

EditChange<SedimentBoundaryEdit> CSedimentBoundaryFiles::OnImportSBCFile() {
  const BoundarySeriesImport imported =
      ImportBoundarySeriesFile(BoundarySeriesKind::kSuspendedLoad);
  if (!imported.accepted) return {};
  TakeSedimentFile(true, imported.path);
  return {true, {SedimentBoundaryEdit::kSuspendedLoadFile}};
}

EditChange<SedimentBoundaryEdit> CSedimentBoundaryFiles::OnImportBBCFile() {
  const BoundarySeriesImport imported = ImportBoundarySeriesFile(BoundarySeriesKind::kBedload);
  if (!imported.accepted) return {};
  TakeSedimentFile(false, imported.path);
  return {true, {SedimentBoundaryEdit::kBedloadFile}};
}

EditChange<SedimentBoundaryEdit> CSedimentBoundaryFiles::OnDeleteSedimentBC() {
  sedimentType = kNoSediment;
  bedloadFile.clear();
  suspendedLoadFile.clear();
  controls.deleteSedimentEnabled = false;
  return {true, {SedimentBoundaryEdit::kSuspendedLoadFile, SedimentBoundaryEdit::kBedloadFile}};
}

void CSedimentBoundaryFiles::SaveBoundaryCondition(CNodeStringSegment& segment) const {
  segment.SetBedloadFile(bedloadFile);
  segment.SetSuspendedLoadFile(suspendedLoadFile);
  segment.SetSedimentBCType(sedimentType);
}

std::string CSedimentBoundaryFiles::Text(SedimentBoundaryEdit edit) const {
  return edit == SedimentBoundaryEdit::kSuspendedLoadFile ? suspendedLoadFile : bedloadFile;
}

void CSedimentBoundaryFiles::ReadEdits(const SedimentBoundaryTexts& texts) {
  suspendedLoadFile = texts[PlaceOf(SedimentBoundaryEdit::kSuspendedLoadFile)];
  bedloadFile = texts[PlaceOf(SedimentBoundaryEdit::kBedloadFile)];
}
