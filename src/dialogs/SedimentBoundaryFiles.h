#pragma once
// The sediment half of the inlet and outlet pages: the suspended-load and bed-load files of one
// string and its sediment type, their two imports and Delete Sediment BC. The piece works on
// copies and writes them into the string only when its page stores; the files copied into the
// case folder and the settings' current sediment files change at once and stay changed when the
// sheet is cancelled.

#include <array>
#include <cstddef>
#include <string>

#include "dialogs/EditTable.h"

class CNodeStringSegment;

// The piece's edits, top to bottom as the pages show them.
enum class SedimentBoundaryEdit { kSuspendedLoadFile, kBedloadFile };
constexpr std::size_t kSedimentBoundaryEditCount = 2;
using SedimentBoundaryEdits =
    std::array<EditInfo<SedimentBoundaryEdit>, kSedimentBoundaryEditCount>;
using SedimentBoundaryTexts = std::array<std::string, kSedimentBoundaryEditCount>;

// What differs between the pages' sediment halves.
struct SedimentBoundaryPage {
  int importSuspendedLoadId;  // "Import SBC File"
  int importBedloadId;        // "Import BBC File"
  int deleteSedimentId;       // "Delete Sediment BC"
  int suspendedLoadFileId;
  int bedloadFileId;
  // An outlet's bed-load file comes only from a node-string file: its page keeps and stores it,
  // but shows neither the file nor an import of its own.
  bool bedloadShown;
  // What a sediment type outside 0 to 5 leaves the two file edits: the inlet page disables them,
  // the outlet page leaves them enabled.
  bool unknownTypeEnablesFiles;
};

// The enable state of the piece's controls.
struct SedimentBoundaryControls {
  bool suspendedLoadFileEnabled = true;
  bool bedloadFileEnabled = true;
  bool deleteSedimentEnabled = true;
};

class CSedimentBoundaryFiles {
 public:
  explicit CSedimentBoundaryFiles(const SedimentBoundaryPage& page);

  // 0 none, 1 bed load, 2 suspended load, 3 both; a file's 4 and 5 stand for 1 and 2.
  int sedimentType = 0;
  std::string suspendedLoadFile;
  std::string bedloadFile;

  SedimentBoundaryControls controls;

  const SedimentBoundaryPage& Page() const { return m_page; }
  // The two edits with the page's ids, suspended load first.
  const SedimentBoundaryEdits& Edits() const { return m_edits; }

  // The page opens: the string's files and type are copied (none without a string), and the
  // controls follow the type.
  void OnInitDialog(const CNodeStringSegment* segment);

  // The .sbc and .bbc imports; a refused or cancelled import changes nothing. An accepted one
  // makes the type follow the files the piece holds.
  EditChange<SedimentBoundaryEdit> OnImportSBCFile();
  EditChange<SedimentBoundaryEdit> OnImportBBCFile();
  EditChange<SedimentBoundaryEdit> OnDeleteSedimentBC();

  // The files and the type into the string, bed load first.
  void SaveBoundaryCondition(CNodeStringSegment& segment) const;

  std::string Text(SedimentBoundaryEdit edit) const;
  // Both paths taken as typed (texts in the order of Edits()): nothing is refused.
  void ReadEdits(const SedimentBoundaryTexts& texts);

 private:
  void ShowType();
  void TakeSedimentFile(bool suspended, const std::string& path);

  SedimentBoundaryPage m_page;
  SedimentBoundaryEdits m_edits;
};
