#pragma once
// Modes 11, 12, 14, 15 (add and delete an I or J line), 17, 18 (move an I or J line) and 20
// (move a node): at the release the edit is made at the model point of the release, the moves
// from the model point of the press. The tool stays on after each edit. Which edit a mode
// makes is the tool's one setting; the edits themselves are CMeshLineEdit's.

#include "view/tools/IMouseTool.h"

class CMeshLineEdit;
struct CToolState;
struct CViewContext;

class CMeshEditTool : public IMouseTool {
 public:
  enum Edit { kAddILine, kAddJLine, kDeleteILine, kDeleteJLine, kMoveILine, kMoveJLine, kMoveNode };

  CMeshEditTool(CViewContext& context, CToolState& tools, CMeshLineEdit& edit, Edit what)
      : m_context(context), m_tools(tools), m_edit(edit), m_what(what) {}

  bool OnRelease(const CToolEvent& event) override;

 private:
  CViewContext& m_context;
  CToolState& m_tools;
  CMeshLineEdit& m_edit;
  Edit m_what;
};
