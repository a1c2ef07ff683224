#pragma once
// Timer 1's step: the running solver reports a step of its sand-bag and levee process by a
// negative count in the case's ".sandbg10"; the view then lists the mesh nodes it has marked
// (node code above 0) with their initial bed elevation in ".leveebed", takes the mark off
// them (code less 30000), draws the mesh again and acknowledges the step in ".sandbg10".
//
// Files the solver reads are written beside and moved over, so it never reads half of one;
// the acknowledgement goes out only once the levee-bed file is in place, and a first line that
// is not three numbers yet is read again at the next tick.

struct CViewContext;
struct CViewState;

class CSandBagExchange {
 public:
  // The mark that the tools add to a node's code, and take off once it is reported.
  static constexpr int kMarkedCodeOffset = 30000;

  CSandBagExchange(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  void OnMeshTimer();

 private:
  CViewContext& m_context;
  CViewState& m_state;
};
