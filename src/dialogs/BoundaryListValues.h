#pragma once
// The boundary-conditions list: every inlet and outlet string of the case's boundary group, one
// row each in the group's order, with its flow and sediment condition. A mouse click on a row
// selects that string; "Edit BC" opens the boundary-condition sheet on it and "Delete BC"
// removes it from the case with its water-quality and chemical companions. Everything changes
// the strings in memory only: the opener writes the files after "Save BC".
//
// Rows stand for strings by position, so the row a user clicked is the string that is edited or
// deleted, whatever its kind or its neighbours' end points.

#include <array>
#include <string>
#include <vector>

class CCaseDataList;
class CNodeStringGroup;
class CNodeStringSegment;
class CProject;
class IBoundarySheetRunner;

class CBoundaryListValues {
 public:
  static constexpr int kColumnCount = 7;
  using Row = std::array<std::string, kColumnCount>;

  struct Column {
    const char* title;
    int width;  // pixels
  };
  static const std::array<Column, kColumnCount> kColumns;

  // Nothing is owned; a null group lists nothing.
  CBoundaryListValues(CNodeStringGroup* group, const std::string& caseName,
                      const std::string& projectName, CProject* project, CCaseDataList* caseData);

  // "Boundary Conditions (" + case name + ")".
  std::string Caption() const;
  const std::string& CaseName() const { return m_caseName; }

  // The rows of the list, one per string of the group in its order.
  std::vector<Row> Rows() const;
  // The seven cells of the string at `position` (1 for the first).
  static Row RowOf(const CNodeStringSegment& segment, int position);
  // "1. Inlet", "2. Outlet"; empty for a string that is neither.
  static std::string RowLabel(const CNodeStringSegment& segment, int position);
  static std::string FlowTypeText(int kind, int flowType);
  // Inlets only: an outlet's sediment cell stays empty.
  static std::string SedimentTypeText(int kind, int sedimentType);

  // A mouse click in the list, with the row then selected (-1 for none): that row's string
  // becomes the selected one, and the buttons follow whether there is one.
  void OnClickList(int row);
  // The selected string, null for none (or when it has left the group meanwhile).
  CNodeStringSegment* SelectedString() const;
  // The row of the selected string, -1 for none.
  int SelectedRow() const;
  // "Edit BC", "Delete BC" and "Save BC": set by the last click, kept until the next one.
  bool AreButtonsEnabled() const { return m_buttonsEnabled; }

  // The sheet on the selected inlet (mode 0) or outlet (mode 1). True when the sheet closed
  // with OK, and the list must be filled again.
  bool OnEditBC(IBoundarySheetRunner& runner);
  // Removes the selected string and its companions; no string is selected afterwards. True
  // when a string was removed, and the list must be filled again.
  bool OnDeleteBC();

 private:
  // The first string of the group with the segment's index range (its companion in another
  // group), found without moving it to the front.
  static CNodeStringSegment* FirstOfRange(CNodeStringGroup& group,
                                          const CNodeStringSegment& segment);
  void RemoveFromGroup(CNodeStringGroup& group, CNodeStringSegment* segment);

  CNodeStringGroup* m_group;
  std::string m_caseName;
  std::string m_projectName;
  CProject* m_project;
  CCaseDataList* m_caseData;
  CNodeStringSegment* m_selected = nullptr;
  bool m_buttonsEnabled = false;
};
