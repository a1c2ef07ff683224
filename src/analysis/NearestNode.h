#pragma once
// The mesh node nearest to a point, for the probe's "Probe" button and the view's probe tool.
// The mesh's point location always names a node, node 0 when it finds none; a point it cannot
// place must not move the probe there.

class CMeshBlock;

// The 0-based index of the node nearest to (x, y) in model coordinates, dead nodes included,
// the first in node order among equals, whether or not a cell holds the point; -1 when no
// node can be named: an empty mesh, a point that is no number, or one farther from every node
// than the search reaches (1e10 m).
int NearestNodeOf(CMeshBlock& mesh, double x, double y);
