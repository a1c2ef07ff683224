#pragma once
// Small chores shared by the project's mesh, bed and terrain files.

#include <cstdint>
#include <string>

struct FileOutcome;
class CCaseData;
class CCaseDataList;
class CDataSet;
class CMeshBlock;

// Every long load or save shows its progress bar over this share of status pane 0.
constexpr int kProgressWidthPercent = 95;

// Case data 0 of the store, or null.
CCaseData* MainCaseData(CCaseDataList* store);
// The mesh block and data set of case data 0 under that name, or null.
CMeshBlock* NamedMeshBlock(CCaseDataList* store, const std::string& name);
CDataSet* NamedDataSet(CCaseDataList* store, const std::string& name);

// Bytes in the file; 0 when it cannot be read. Bounds the counts a file may claim.
std::uintmax_t FileSizeOf(const std::string& path);

// The file-name part of the settings' project base path ("" without settings).
std::string ProjectBaseName();

// Shows the message a reader or writer left (exclamation icon, OK), when it left one; true when
// the outcome is Done.
bool ReportFileOutcome(const FileOutcome& outcome);
