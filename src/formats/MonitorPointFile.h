#pragma once
// The monitor-point file (.mon) of a case: the point count, then one line "I<TAB>J" per point,
// 1-based grid indices of the mesh. The plot layer's "Monitor" node list is saved in it and
// loaded from it.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"

class CNodeList;

struct MonitorPoint {
  int i = 0, j = 0;  // 1-based
};

struct MonitorPointFileContent {
  std::vector<MonitorPoint> points;  // in file order
};

// The mesh the points must lie on.
struct MonitorPointFileLimits {
  int ni = 0;
  int nj = 0;
};

// Missing (no message) when the file cannot be opened. Refused ("Fail to load .mon file !",
// "QOVA_GUI-File Error") when it ends early, when its count is negative or more than the mesh
// has nodes, or when a point lies outside the NI x NJ mesh.
FileRead<MonitorPointFileContent> ReadMonitorPointFile(const std::string& path,
                                                       MonitorPointFileLimits limits);
// Written beside the file and moved over it: the old file stays whole unless the new one is
// complete. Missing (no message) when the file cannot be created, Refused when a write fails.
FileOutcome WriteMonitorPointFile(const std::string& path, const MonitorPointFileContent& content);

// The points of the list from the head.
MonitorPointFileContent MonitorPointFileContentOf(const CNodeList& list);

// The node list's saving and loading of its file. Saving: 1 when written; a file that cannot
// be created is not reported. Loading adds the file's points to the list (it is not emptied
// first) as AddNode (i, j, 1, (j - 1) NI + i) in file order, so the last one ends at the head;
// a missing file does nothing, a refused one shows its message and adds nothing. 1 when the
// points were added.
int SaveToFile(const CNodeList& list, const std::string& path);
int LoadFromFile(CNodeList& list, const std::string& path, int ni, int nj);
