#pragma once
// Small chores shared by the project's mesh, bed and terrain files.

#include <cstdint>
#include <string>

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
