#pragma once
// Keeps the case's monitor points on their mesh nodes when grid lines go in or out. The points
// are the current plot layer's "Monitor" list and, lastingly, the case's monitor-point file
// (the project name with ".mon" in the case folder). While the list is empty (the points were
// never shown) the file's own points are re-indexed, so that an edit never writes an empty
// list over them.
//
// Re-indexing (1-based I, J; L the 0-based line): kind 0 an I line went in after line L (points
// beyond it move on), 1 I line L was deleted (points on it and beyond move back one, those on
// line 0 stay there), 2 and 3 the same for J lines.

#include <vector>

#include "model/UndoRecord.h"

class CNodeList;
struct CViewContext;
struct CViewState;

class CMonitorPointIndexing {
 public:
  enum Change { kILineInserted = 0, kILineDeleted = 1, kJLineInserted = 2, kJLineDeleted = 3 };

  CMonitorPointIndexing(CViewContext& context, CViewState& state)
      : m_context(context), m_state(state) {}

  void ReindexMonitorPoints(int kind, int line);
  // The points as they stand, list first, else the file's; empty when there are none.
  std::vector<CMonitorIndex> Points() const;
  // Puts the points back as an edit found them (list and file); nothing when there were none
  // and none are there now.
  void PutBack(const std::vector<CMonitorIndex>& points);
  // The case's monitor-point file: the project name with ".mon" in the case folder.
  std::string MonitorFile() const;

 private:
  CNodeList* MonitorList() const;
  std::vector<CMonitorIndex> FilePoints() const;
  // The list (when it held points) and the file take the points.
  void Store(const std::vector<CMonitorIndex>& points, bool intoList);

  CViewContext& m_context;
  CViewState& m_state;
};
