#pragma once
// The edit counters of the loaded case, kept by its undo history: how many edits were made since
// the mesh was activated or saved, the number Undo takes back next, the one Restore Previous Undo
// re-applies, and whether an edit changed the mesh size (the case's results then no longer fit).

struct CEditCounters {
  int m_nRedoEdit = 0;
  int m_nCurrentEdit = 0;
  int m_nEditCount = 0;
  int m_bMeshSizeChanged = 0;
};
