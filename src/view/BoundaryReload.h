#pragma once
// ReloadBoundaryData: the boundary data of the loaded case read again from its folder (node
// strings with their conditions, one-line dikes, levees, the boundary series and the point
// discharges), then the current plot layer's marker table rebuilt from the node-string groups:
// the inlets and outlets first, then the dikes and levees, then the point discharges, each group
// in its list order. With reload 0 only the table is rebuilt.

#include <string>

struct CViewContext;
struct CViewState;

class CBoundaryReload {
 public:
  CBoundaryReload(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  // path: the case's node-string file (folder, project name, ".nsg"); the other files are the
  // project name with their extensions in the same folder.
  void ReloadBoundaryData(const std::string& path, const int& reload);

 private:
  void ReloadFiles(const std::string& path);
  void RebuildMarkerTable();

  CViewContext& m_context;
  CViewState& m_state;
};
