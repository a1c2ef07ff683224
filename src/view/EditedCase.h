#pragma once
// What of the loaded case the mesh edits change: the current case data, its main
// mesh block and its data set (both named with the project base path) and the node-string
// groups in the order the edits shift, snapshot and put them back: the boundary group (id 0),
// "OneLineDike", "WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING", "POINTDISCHARGE". Looked up
// without reordering any list.

#include <array>
#include <string>

class CCaseData;
class CDataSet;
class CMeshBlock;
class CNodeStringGroup;
struct CViewContext;

inline constexpr int kEditedGroupCount = 6;

struct CEditedCase {
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CDataSet* dataSet = nullptr;
  // Null for a group the case does not hold.
  std::array<CNodeStringGroup*, kEditedGroupCount> groups{};

  static CEditedCase Of(const CViewContext& context);
  // The snapshot group of group `group` (0 to 5) for snapshot number n: "Edit_<n>" and its
  // suffixes.
  static std::string SnapshotName(int group, int n);
};
