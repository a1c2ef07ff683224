#pragma once
// The boundary conditions as the view opens them: the inlet or outlet sheet of one node string
// (asking first which of the two it is, for a string just drawn or of no kind yet), the list of
// the case's boundary conditions that the File View opens, and a point discharge's dialog.
// What the tools and the tree action do around them (adding or deleting the string, writing
// the files) stays with them; the commands say how the dialogs ended.

#include <optional>
#include <string>

class CNodeStringGroup;
class CNodeStringSegment;
class CProject;
class IBoundaryDialogsHost;
struct CViewContext;

class CBoundaryCommands {
 public:
  // How a string's edit ended.
  struct SegmentEdit {
    bool kindChosen = false;  // "Select Inlet/OutLet Boundary" closed with OK
    int kind = 0;             // 1 inlet, 2 outlet: the sheet that opened; 0 for none
    bool accepted = false;    // the sheet closed with OK
  };
  // Ordinates of a point discharge whose series are not made yet.
  static constexpr int kDefaultOrdinates = 10;

  CBoundaryCommands(CViewContext& context, IBoundaryDialogsHost& host)
      : m_context(context), m_host(host) {}

  // Asks whether the string is an inlet or an outlet, then opens that sheet on it. A string
  // the node-string tool has just drawn is withdrawn unless `accepted`.
  SegmentEdit EditSegmentBoundary(CNodeStringSegment& segment);
  // The question alone, for a tool that adds its string only once it is answered: the kind
  // chosen (1 inlet, 2 outlet, 0 none) or nothing after Cancel.
  std::optional<int> ChooseBoundaryKind();
  // The sheet of a string known to be an inlet (kind 1) or an outlet (kind 2); any other kind
  // opens nothing. True after OK.
  bool OpenBoundarySheet(CNodeStringSegment& segment, int kind);
  // The "Boundary Conditions" list over the case's boundary group; true when "Save BC" closed
  // it, and the opener writes the boundary files. Nothing opens without a case loaded.
  bool OnBoundaryConditions(const std::string& caseName, const std::string& projectName);
  // "View/Edit Point Discharge"; the type the point discharge was left with.
  int EditPointDischarge(CNodeStringSegment& pointDischarge, int ordinates);
  // The number of times of the point discharge's series, or kDefaultOrdinates for none.
  static int OrdinatesOf(const CNodeStringSegment* pointDischarge);

  // "Case-" and the settings' case number.
  std::string CaseName() const;

 private:
  // The project the settings name; null without data or project.
  CProject* CurrentProject() const;
  std::string ProjectName() const;
  // The node-string group with id 0 of case data 0, null without one.
  CNodeStringGroup* MainBoundaryGroup() const;

  CViewContext& m_context;
  IBoundaryDialogsHost& m_host;
};
