#pragma once
// Grid-line changes of the mesh block and its data set by line index, for the undo history:
// the same insertion and deletion the mouse tools make at a located point, here at a known
// cell and fraction or line, and the putting back of a deleted line with its own nodes and
// values. Each returns false, changing nothing, for an index outside the mesh.

#include <vector>

#include "model/MeshNode.h"
#include "model/UndoRecord.h"

class CDataSet;
class CMeshBlock;

// The direction of a grid line: an I line has one I value, a J line one J value.
enum class MeshDirection { I, J };

namespace GridLineChange {

// The number of lines in that direction, and of nodes along one line.
int LineCount(const CMeshBlock& mesh, MeshDirection line);

// A new line behind cell `cell` at fraction t, as the tools insert one (mesh only).
bool InsertMeshLine(CMeshBlock& mesh, MeshDirection line, int cell, double t);
bool DeleteMeshLine(CMeshBlock& mesh, MeshDirection line, int index);
// The nodes of line `index`, along the line.
std::vector<CMeshNode> LineNodes(const CMeshBlock& mesh, MeshDirection line, int index);
// Line `index` (0 to the line count) put back with exactly these nodes.
bool ReinsertMeshLine(CMeshBlock& mesh, MeshDirection line, int index,
                      const std::vector<CMeshNode>& nodes);

// The values of line `index` in every node variable and field component of the data set whose
// values lie on the ni x nj mesh (the data set's own sizes are those it was read with).
std::vector<CLineValues> LineValues(const CDataSet& dataSet, MeshDirection line, int index, int ni,
                                    int nj);
// The data set over the ni x nj mesh gains line `index` again with the values taken before its
// deletion; a variable that was not there keeps the copied neighbour line.
void ReinsertValues(CDataSet& dataSet, MeshDirection line, int index, int ni, int nj,
                    const std::vector<CLineValues>& values);

}  // namespace GridLineChange
