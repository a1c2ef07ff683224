#pragma once
// What the structure and boundary-series files of a project share: the groups of the loaded
// case, the node positions that structures are picked by, and read-only looks into a string's
// series (a writer must not reorder what it writes).

#include <string>

class CCaseData;
class CDataSet;
class CMeshBlock;
class CNodeStringGroup;
class CNodeStringSegment;
class CProject;
class CVariable;

// Case data 0 of the project's data store, or null.
CCaseData* LoadedCase(CProject& project);
CNodeStringGroup* LoadedGroup(CProject& project, const std::string& name);
// The main boundary group (id 0).
CNodeStringGroup* LoadedMainGroup(CProject& project);

// Whether node (i, j), 0-based, is a node of the mesh.
bool MeshHoldsNode(const CMeshBlock* mesh, int i, int j);

// Start and end points of a line structure: nodes (I1, J1) and (I2, J2), put through the map
// transform of the global settings when `mapped`.
void SetLineEnds(CNodeStringSegment& segment, const CMeshBlock& mesh, bool mapped);
// Start and end points of a block structure: the corners of the bounding box of its nodes.
void SetBlockCorners(CNodeStringSegment& segment, const CMeshBlock& mesh, bool mapped);
// The readers map node positions only while the mesh is not rotated.
bool ReadersMapPositions();

const CVariable* FindSeries(const CDataSet* dataSet, const std::string& name);
const CVariable* FindSeriesById(const CDataSet* dataSet, int id);
int SeriesLength(const CVariable* series);
// Entry k of the series, 0 when the series is missing or shorter.
double SeriesValue(const CVariable* series, int k);
