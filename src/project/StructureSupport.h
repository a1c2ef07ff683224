#pragma once
// What the structure and boundary-series files of a project share: the groups of the loaded
// case, the node positions that structures are picked by, and read-only looks into a string's
// series (a writer must not reorder what it writes).

#include <string>

class CCaseData;
class CDataSet;
class CGlobalSettings;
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

// Where the start and end points of a structure are put: the node positions through the map
// transform (x' = x cos - y sin + x0, y' = y cos + x sin + y0), or as they are.
struct StructurePointMapping {
  bool mapped = false;
  double x0 = 0.0, y0 = 0.0, cosine = 1.0, sine = 0.0;
};
// A structure added from picked points is placed in map coordinates (as they are without
// settings).
StructurePointMapping PickedStructureMapping(const CGlobalSettings* settings);
// The readers map node positions only while the mesh is not rotated.
StructurePointMapping ReadStructureMapping(const CGlobalSettings* settings);

// Start and end points of a line structure: nodes (I1, J1) and (I2, J2).
void SetLineEnds(CNodeStringSegment& segment, const CMeshBlock& mesh,
                 const StructurePointMapping& mapping);
// Start and end points of a block structure: the corners of the bounding box of its nodes.
void SetBlockCorners(CNodeStringSegment& segment, const CMeshBlock& mesh,
                     const StructurePointMapping& mapping);

const CVariable* FindSeries(const CDataSet* dataSet, const std::string& name);
const CVariable* FindSeriesById(const CDataSet* dataSet, int id);
int SeriesLength(const CVariable* series);
// Entry k of the series, 0 when the series is missing or shorter.
double SeriesValue(const CVariable* series, int k);
