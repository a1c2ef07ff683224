#pragma once
// The boundary commands' dialogs run for real, modal over the view: the select dialog, the
// inlet or outlet sheet, the boundary list (whose "Edit BC" comes back here for its sheet) and
// the point-discharge dialog, and the structure tools' "Option".

#include "dialogs/BoundaryDialogsHost.h"
#include "dialogs/StructureDialogsHost.h"

class QWidget;

class CBoundaryDialogsWindow : public IBoundaryDialogsHost, public IStructureDialogsHost {
 public:
  // parent: the view.
  explicit CBoundaryDialogsWindow(QWidget* parent) : m_parent(parent) {}

  std::optional<int> RunSelectBoundary() override;
  bool RunBoundarySheet(const std::string& caption, const std::string& projectName,
                        CNodeStringSegment& segment, CProject* project, int mode) override;
  bool RunBoundaryList(CNodeStringGroup* group, const std::string& caseName,
                       const std::string& projectName, CProject* project,
                       CCaseDataList* caseData) override;
  int RunPointDischarge(CNodeStringSegment& pointDischarge, int ordinates) override;
  std::optional<int> RunStructureOption(int twoDimensionalPick) override;

 private:
  QWidget* m_parent;
};
