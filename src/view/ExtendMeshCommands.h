#pragma once
// Extend Mesh Upstream and Extend Mesh Downstream: after "Extend Mesh" the mesh gains rows in
// front of its first row or behind its last, with the mean spacing of the end rows and the bed
// slope asked for; the data set repeats the end row's values, the node strings follow (a string
// on the first row stays on it upstream, strings across the last row go with it downstream),
// and the edit is recorded with the whole mesh and data set before and after. A number of lines
// below 1, or an end row without live nodes, changes and records nothing.

class CCmdUI;
class CCommandRouter;
class CUndoHistory;
class IMeshEditHost;
struct CViewContext;

class CExtendMeshCommands {
 public:
  CExtendMeshCommands(CViewContext& context, CUndoHistory& history, IMeshEditHost& host)
      : m_context(context), m_history(history), m_host(host) {}

  void Register(CCommandRouter& router);
  void OnExtendMeshUpstream() { Extend(true); }
  void OnExtendMeshDownstream() { Extend(false); }
  void OnUpdateExtendMesh(CCmdUI& ui) const;

 private:
  void Extend(bool upstream);

  CViewContext& m_context;
  CUndoHistory& m_history;
  IMeshEditHost& m_host;
};
