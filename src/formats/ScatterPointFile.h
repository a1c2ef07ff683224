#pragma once
// The scatter-point file (.mesh_xyz): a point count n, then n times map x, map y and
// elevation, all separated by any white space. Nothing else: no names, no codes.

#include <string>

#include "formats/FileOutcome.h"
#include "model/LargeArrays.h"
#include "model/MeshNode.h"

class IReadProgress;

struct ScatterPointFileContent {
  // In file order, in map coordinates, each coded with its running number: the form in which
  // the scatter-point set keeps them once turned into the model, so a file of millions of
  // points is not copied on the way.
  LargeVector<CMeshNode> points;
};

// Refused ("File cannot be loaded!", "QOVA_MESH-Error") when the file cannot be opened, when
// its count is negative or more than the file can hold, or when it ends before the last point.
// The progress begins with the point count and steps once per point.
FileRead<ScatterPointFileContent> ReadScatterPointFile(const std::string& path,
                                                       IReadProgress* progress = nullptr);
