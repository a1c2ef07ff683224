#pragma once
// The undoable value edits of the initial-condition tools: values set over a block of grid
// lines, node types set over a block, values set inside the current polygon and values filled
// in by interpolation along I or J. Each opens its edit through the undo history only when it
// will change something: a displayed name with no array behind it, or a block outside the mesh,
// changes and records nothing.

#include <string>

class CDataSet;
class CMeshBlock;
class CPlotLayer;
class CUndoHistory;
class CVariable;
struct CNodeBlock;
struct CViewContext;

class CInitialConditionEdit {
 public:
  CInitialConditionEdit(CViewContext& context, CUndoHistory& history)
      : m_context(context), m_history(history) {}

  // The displayed variable, and the names that say what it is.
  const std::string& Name() const;
  const std::string& Parent() const;
  bool NodeTypesShown() const { return Name() == "Nodal Boundary ID"; }
  // The input mode of "Input Value" for the displayed variable; node types only where asked.
  int InputMode(bool nodeTypesAllowed) const;
  std::string Caption() const { return "Set Values for " + Name(); }

  // The values of the displayed variable: the data set's variable of that name, else the
  // component of that name of the parent field; null when neither exists.
  CVariable* DisplayedValues() const;
  // The first plot layer of the current layer group and the main mesh; null without them.
  CPlotLayer* Layer() const;
  CMeshBlock* Mesh() const;

  // Each true when it made (and recorded) an edit. Blocks are 0-based, smaller ends first.
  bool SetBlock(const CNodeBlock& block, int op, double value);
  // closing: the polygon being defined was closed (the second range then follows the layer's
  // range and the marked nodes stay shown); otherwise the marked nodes are hidden.
  bool SetInPolygon(int op, double value, bool closing);
  bool Interpolate(const CNodeBlock& block, int direction);

 private:
  bool SetNodeTypes(const CNodeBlock& block, double value);
  // The layer's values are the displayed ones; the edits work on the layer's bound copy.
  CVariable* EditedValues() const;
  void CopyRangeToVariable() const;

  CViewContext& m_context;
  CUndoHistory& m_history;
};
